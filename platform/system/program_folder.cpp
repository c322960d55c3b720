/*
 * Finds the program's folder, from the backend or else the kernel's link, and sets the working
 * folder.
 */
#include "platform/system/program_folder.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/hge/hge_backend.h"

namespace platform {

std::string GetProgramFolder() {
    const HgeBackend* backend = InstalledHgeBackend();
    std::string folder = backend && backend->program_folder ? backend->program_folder() : std::string();
    if (folder.empty()) {
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        // With the link unreadable the result is "./", whose meaning shifts with any later
        // SetWorkingFolder.
        folder = ec ? std::string(".") : exe.parent_path().string();
    }
    // "/opt/game" becomes "/opt/game/", while a root "/" stays single.
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

bool SetWorkingFolder(const std::string& folder) { return ::chdir(folder.c_str()) == 0; }

}  // namespace platform
