/*
 * Probes numbered names in order and captures to the first unused one; without a folder or a free
 * number nothing is saved.
 */
#include "game/app/screenshot.h"

#include <cstdio>
#include <filesystem>

#include "engine/frame/z_core.h"
#include "engine/core/z_platform.h"

void TakeGameScreenshot() {
    const std::wstring& folder = EngineCore::GetUserDataFolder();
    if (folder.empty()) return;
    for (int i = 1; i <= 999; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "shot%03d.png", i);
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        std::error_code ec;
        // A failed check counts as taken, so a file that may exist is not overwritten.
        if (std::filesystem::exists(path, ec) || ec) continue;
        EngineCore::TakeScreenshot(path.string());
        return;
    }
}
