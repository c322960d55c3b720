// A scene's background sounds (birds, wind, water), each played again and again after a random
// interval at the volume its scene gives (the player's ambient volume). A pack names up to 20 sounds with their interval ranges.
#pragma once

#include <string>

#include "engine/core/z_lua.h"

class AmbientSounds {
public:
    static constexpr int kSounds = 20;

    // Takes a pack { name = { ... }, ttime = { { min, max }, ... } }; a missing interval range
    // reads as 0..0 (the sound then plays every frame it is due).
    void Load(const LuaRef& pack);
    void Update(int volume);

    bool Enabled() const { return enabled_; }
    int Count() const { return count_; }
    int Interval(int i) const { return interval_[i]; }
    int Elapsed(int i) const { return elapsed_[i]; }

private:
    bool enabled_ = false;
    int count_ = 0;
    std::string name_[kSounds];
    int min_[kSounds] = {};
    int max_[kSounds] = {};
    int interval_[kSounds] = {};
    int elapsed_[kSounds] = {};
};
