// The program folder: the installed backend's when it names one, else the executable's.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/hge/hge_backend.h"
#include "platform/system/program_folder.h"

namespace {

std::string Elsewhere() { return "/srv/game"; }
std::string Nowhere() { return ""; }

TEST(ProgramFolderTest, TheBackendsFolderOrElseTheExecutables) {
    // The link names the running test binary; parent_path drops the file name and the slash before
    // it, so the slash is added back.
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
    const HgeBackend elsewhere{.name = "elsewhere", .program_folder = &Elsewhere};
    const HgeBackend nowhere{.name = "nowhere", .program_folder = &Nowhere};
    const HgeBackend* previous = InstallHgeBackend(nullptr);
    EXPECT_EQ(platform::GetProgramFolder(), exe);
    InstallHgeBackend(&elsewhere);
    // Elsewhere gives no trailing slash, yet the result must end in one.
    EXPECT_EQ(platform::GetProgramFolder(), "/srv/game/");
    // An empty folder counts as none named, giving the same result as no backend.
    InstallHgeBackend(&nowhere);
    EXPECT_EQ(platform::GetProgramFolder(), exe);
    InstallHgeBackend(previous);
}

}  // namespace
