#include "platform/system/program_folder.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace platform {

namespace {
std::string g_override;
}

std::string GetProgramFolder() {
    std::string folder = g_override;
    if (folder.empty()) {
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        folder = ec ? std::string(".") : exe.parent_path().string();
    }
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

void SetProgramFolderOverride(const std::string& folder) { g_override = folder; }

bool SetWorkingFolder(const std::string& folder) { return ::chdir(folder.c_str()) == 0; }

}  // namespace platform
