/*
 * Converts the player's options between the global GameOptions and a short Lua text. Saving turns
 * the mouse speed into a step number and writes it with the volumes and the cursor flag; loading
 * runs the numbers through a RangeCheck and stores them one by one. SetOptionDefaults puts back
 * the struct's initial values.
 */
#include "game/save/options.h"

#include <boost/format.hpp>

#include "engine/core/z_lua.h"
#include "game/save/save_file.h"
#include "game/save/save_ranges.h"

GameOptionsState GameOptions;

namespace {

// The file keeps the step number of the mouse speed; steps 1..10.
constexpr float kMouseSpeeds[] = {0.6f, 0.8f, 1.1f, 1.4f, 1.7f, 2.0f, 2.3f, 2.6f, 2.9f, 3.2f};

// The exact float comparison works for speeds copied from the table: 2.0 sits at index 5 and is
// saved as step 6. A speed that is not in the table is saved as step 1.
int MouseStep(float speed) {
    for (int i = 0; i < 10; ++i)
        if (kMouseSpeeds[i] == speed) return i + 1;
    return 1;
}

// A value outside the key's range leaves the field as it was.
void ReadVolume(const SaveData& data, RangeCheck& ranges, const char* key, int& out) {
    const LuaRef v = data.Global(key);
    if (v.IsNil()) return;
    const int value = v.ToInt();
    if (ranges.Inside(key, value)) out = value;
}

}  // namespace

void SetOptionDefaults() { GameOptions = GameOptionsState{}; }

std::string OptionsText() {
    std::string text = (boost::format("mouse_sen = %1%;\n") % MouseStep(GameOptions.mouse_speed)).str();
    text += (boost::format("sound_volume = %1%;\n") % GameOptions.sound_volume).str();
    text += (boost::format("music_volume = %1%;\n") % GameOptions.music_volume).str();
    text += (boost::format("ambient_volume = %1%;\n") % GameOptions.ambient_volume).str();
    text += std::string("is_cursor_system = ") + (GameOptions.system_cursor ? "true" : "false") + ";\n";
    return text;
}

void SaveOptions() { SaveFile::Write(L"options.lua", OptionsText()); }

void LoadOptions() {
    SaveData data = LoadSaveData(L"options.lua");
    if (!data.Ok()) {
        SaveFile::SetAside(L"options.lua");
        return;
    }
    RangeCheck ranges(L"options.lua");
    try {
        const LuaRef sen = data.Global("mouse_sen");
        if (!sen.IsNil()) {
            const int step = sen.ToInt();
            // The check has to come before the indexing: step 6 reads kMouseSpeeds[5], while step
            // 0 would read in front of the array.
            if (ranges.Inside("mouse_sen", step)) GameOptions.mouse_speed = kMouseSpeeds[step - 1];
        }
        ReadVolume(data, ranges, "sound_volume", GameOptions.sound_volume);
        ReadVolume(data, ranges, "music_volume", GameOptions.music_volume);
        ReadVolume(data, ranges, "ambient_volume", GameOptions.ambient_volume);
        const LuaRef cursor = data.Global("is_cursor_system");
        GameOptions.system_cursor = cursor.IsNil() ? true : cursor.ToBool();
    } catch (const z_engine::Lua::Error&) {
    }
    // Stands after the catch, so range findings made before a Lua error are still reported.
    ranges.Report();
}
