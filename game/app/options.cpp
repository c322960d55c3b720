/*
 * Keeps the options in one global and saves them as Lua assignments, built as a single text so the
 * file is replaced in one write. Without a user file system nothing is written.
 */
#include "game/app/options.h"

#include <string>

#include "engine/core/z_fstreams.h"
#include "engine/core/z_platform.h"

GameOptionsState GameOptions;

namespace {

// The file keeps the step number of the mouse speed; steps 1..10.
constexpr float kMouseSpeeds[] = {0.6f, 0.8f, 1.1f, 1.4f, 1.7f, 2.0f, 2.3f, 2.6f, 2.9f, 3.2f};

// Compares exactly, so only a speed equal to a table entry finds its step: 2.0f gives 6, while
// 1.5f falls back to 1.
int MouseStep(float speed) {
    for (int i = 0; i < 10; ++i)
        if (kMouseSpeeds[i] == speed) return i + 1;
    return 1;
}

}  // namespace

void SetOptionDefaults() { GameOptions = GameOptionsState{}; }

void SaveOptions() {
    z_engine::FileSystem* fs = EngineCore::GetUserFileSystem();
    if (!fs) return;
    std::string text = "mouse_sen = " + std::to_string(MouseStep(GameOptions.mouse_speed)) + ";\n";
    text += "sound_volume = " + std::to_string(GameOptions.sound_volume) + ";\n";
    text += "music_volume = " + std::to_string(GameOptions.music_volume) + ";\n";
    text += "ambient_volume = " + std::to_string(GameOptions.ambient_volume) + ";\n";
    text += std::string("is_cursor_system = ") + (GameOptions.system_cursor ? "true" : "false") + ";\n";
    (void)z_engine::WriteFileAtomic(fs->FullPath(L"options.lua"), text);
}

void LoadOptions() {}
