#include "engine/core/z_config.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include <boost/format.hpp>

#include "engine/core/z_platform.h"
#include "engine/core/z_fstreams.h"
#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_string.h"

namespace EngineConfig {

int screen_width = 1024;
int screen_height = 768;
int screen_bpp = 32;
bool fullscreen = true;
bool custom_cursor = false;
int sound_volume = 50;
int music_volume = 50;
int fullscreen_width = -1;
int fullscreen_height = -1;
int current_width = 1024;
int current_height = 768;

namespace {

const wchar_t* const kFileName = L"config.lua";

void UseFallbackValues() {
    Z_LOG(EngineLog::Warning, "something wrong with config file");
    screen_bpp = 32;
    fullscreen = true;
    custom_cursor = false;
    sound_volume = 50;
    music_volume = 50;
}

// Whether Load found the file broken. Save writes the defaults over it at exit and keeps the broken
// one beside it first (the latest broken file wins), so that the user's settings are never lost
// without a trace; a start that ends before the save leaves the file where it was.
bool loaded_file_broken = false;

void SetAside(const std::string& path) {
    const std::string bad = path + ".bad";
    if (std::rename(path.c_str(), bad.c_str()) == 0)
        Z_LOGF(EngineLog::Warning, boost::format("broken config file kept as [%1%]") % bad);
}

bool IsVolume(int v) { return v >= 0 && v <= 100; }

std::string SaveText() {
    std::string text = "CONFIG = {\n";
    const auto line = [&text](const char* pattern, int value) { text += (boost::format(pattern) % value).str(); };
    line("screen_width = %1%;\n", screen_width);
    line("screen_heigth = %1%;\n", screen_height);
    line("screen_bpp = %1%;\n", screen_bpp);
    line("fullscreen = %1%;\n", fullscreen ? 1 : 0);
    line("custom_cursor = %1%;\n", custom_cursor ? 1 : 0);
    line("sound_volume = %1%;\n", sound_volume);
    line("music_volume = %1%;\n", music_volume);
    if (fullscreen_width != -1 && fullscreen_height != -1) {
        line("fullscreen_width = %1%;\n", fullscreen_width);
        line("fullscreen_height = %1%;\n", fullscreen_height);
    }
    text += "};\n";
    return text;
}

}  // namespace

void SetDefaults() {
    screen_width = 1024;
    screen_height = 768;
    screen_bpp = 32;
    fullscreen = true;
    custom_cursor = false;
    sound_volume = 50;
    music_volume = 50;
    fullscreen_width = -1;
    fullscreen_height = -1;
    current_width = screen_width;
    current_height = screen_height;
}

void Load() {
    loaded_file_broken = false;
    z_engine::FileSystem* fs = EngineCore::GetUserFileSystem();
    if (!fs) {
        UseFallbackValues();
        return;
    }
    // The file is the user's: it runs alone, with no library, and only its table is read.
    const std::string path = z_engine::ToNarrow(fs->FullPath(kFileName));
    const z_engine::LuaData data = z_engine::LoadLuaDataStream(fs->OpenRead(kFileName), path);
    if (data.Status() == 6) {
        UseFallbackValues();
        return;
    }
    if (!data.Ok()) Z_LOGF(EngineLog::Error, boost::format("can't do lua file [%1%]. error: %2%") % path % data.Error());
    // A chunk that runs but leaves no table is as broken as one that fails.
    const LuaRef config = data.Ok() ? data.Global("CONFIG") : LuaRef(nullptr, 0);
    if (!data.Ok() || !config.IsTable()) {
        UseFallbackValues();
        loaded_file_broken = true;
        return;
    }
    const auto present = [](const LuaRef& value) { return !value.IsNil(); };

    const LuaRef bpp = config["screen_bpp"];
    const int bpp_value = present(bpp) ? bpp.ToInt() : 32;
    if (bpp_value == 32 || bpp_value == 16) screen_bpp = bpp_value;

    const LuaRef full = config["fullscreen"];
    fullscreen = present(full) ? full.ToBool() : true;

    const LuaRef cursor = config["custom_cursor"];
    custom_cursor = present(cursor) ? cursor.ToBool() : false;

    const LuaRef sound = config["sound_volume"];
    const int sound_value = present(sound) ? sound.ToInt() : 50;
    if (IsVolume(sound_value)) sound_volume = sound_value;

    const LuaRef music = config["music_volume"];
    const int music_value = present(music) ? music.ToInt() : 50;
    if (IsVolume(music_value)) music_volume = music_value;
}

void Save() {
    z_engine::FileSystem* fs = EngineCore::GetUserFileSystem();
    if (!fs) return;
    const std::wstring path = fs->FullPath(kFileName);
    if (loaded_file_broken) {
        SetAside(z_engine::ToNarrow(path));
        loaded_file_broken = false;
    }
    // Replaced whole, so that a crash or a full disk leaves the previous settings readable. A failure
    // is shown as the game's own saves show theirs: the settings of this run are lost.
    errno = 0;
    if (z_engine::WriteFileAtomic(path, SaveText())) return;
    const int error = errno;
    Z_LOGF(EngineLog::Error, boost::format("can't save config file [%1%]") % z_engine::ToNarrow(path));
    z_engine::ShowFailedSave(z_engine::ToNarrow(path), error);
}

}  // namespace EngineConfig
