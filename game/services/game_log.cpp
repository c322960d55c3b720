/*
 * Appends entries to the log, opening the file anew for each one, so that no handle stays open
 * between entries.
 */
#include "game/services/game_log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/z_platform.h"
#include "engine/core/z_random.h"

namespace GameLog {

namespace {
bool g_enabled = false;
}  // namespace

void SetEnabled(bool enabled) { g_enabled = enabled; }
bool IsEnabled() { return g_enabled; }

void Write(const std::string& text, bool stamped) {
    if (!g_enabled) return;
    const std::wstring& folder = EngineCore::GetUserDataFolder();
    if (folder.empty()) return;
    // Binary mode writes line ends exactly as the caller gives them; none is added here.
    std::ofstream out(std::filesystem::path(folder) / "gameplay.log", std::ios::app | std::ios::binary);
    if (!out) return;
    if (stamped) {
        const int ms = EngineTime::GetTimeMs();
        // For 754321 ms this is 12, leaving 34321 ms or 34 seconds: "012:34| ".
        const int minutes = ms / 60000;
        const int seconds = (ms - minutes * 60000) / 1000;
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%03d:%02d| ", minutes, seconds);
        out << stamp;
    }
    out << text;
}

}  // namespace GameLog
