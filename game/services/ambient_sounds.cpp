/*
 * Loads a scene's sound list and replays each sound on its own timer. Load draws an interval and a
 * starting elapsed time for each sound; Update adds the frame's milliseconds to each and plays
 * those that have run past their interval. Until Load has run, Update returns at once.
 */
#include "game/services/ambient_sounds.h"

#include <algorithm>

#include "engine/core/z_log.h"
#include "engine/core/z_random.h"
#include "engine/core/z_sound.h"
#include "game/services/game_random.h"

void AmbientSounds::Load(const LuaRef& pack) {
    enabled_ = true;
    count_ = 0;
    try {
        if (!pack.IsTable()) return;
        const LuaRef names = pack["name"];
        const LuaRef times = pack["ttime"];
        count_ = names.IsTable() ? std::min(names.Length(), kSounds) : 0;
        for (int i = 0; i < count_; ++i) {
            name_[i] = names[i + 1].ToString();
            min_[i] = max_[i] = 0;
            const LuaRef range = times.IsTable() ? times[i + 1] : times;
            if (range.IsTable()) {
                min_[i] = range[1].ToInt();
                max_[i] = range[2].ToInt();
            } else {
                Z_LOG(EngineLog::Error, "ambient sound [" + name_[i] + "] has no ttime range");
            }
            interval_[i] = RandomRange(min_[i], max_[i]);
            // Starting partway in staggers the first plays: interval 4000 with elapsed 3000 plays
            // after just over 1000 ms.
            elapsed_[i] = RandomRange(min_[i], max_[i]);
        }
    } catch (const z_engine::Lua::Error&) {
    }
}

void AmbientSounds::Update(int volume) {
    if (!enabled_) return;
    const int dt = EngineTime::GetDeltaMs();
    for (int i = 0; i < count_; ++i) {
        elapsed_[i] += dt;
        if (elapsed_[i] > interval_[i]) {
            z_engine::SoundManager::PlayEx(name_[i], volume, -1000, -1000);
            elapsed_[i] = 0;
            // A fresh draw after every play keeps the rhythm irregular.
            interval_[i] = RandomRange(min_[i], max_[i]);
        }
    }
}
