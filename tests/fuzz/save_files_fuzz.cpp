// libFuzzer target: arbitrary bytes as the player's "options.lua", "profile_list.lua" and
// "profile_0.lua", read by the game's loaders from a scratch user-data folder, then the start-up
// of the profiles over them: the list loaded or rebuilt from the profile files, and the active
// profile loaded or recovered. Any crash, hang or sanitizer report is a fault; a file that does
// not load must leave the game able to go on. Built and run by tools/fuzz.
#include <boost/make_shared.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/z_fstreams.h"
#include "engine/core/z_platform.h"
#include "engine/core/z_string.h"
#include "game/save/level_records.h"
#include "game/save/options.h"
#include "game/save/profile_file.h"
#include "game/save/profile_list.h"
#include "game/save/profile_reset.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        const auto p = std::filesystem::temp_directory_path() / ("save_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        z_engine::Context().user_fs = boost::make_shared<z_engine::FileSystem>(z_engine::ToWide(p.string() + "/"));
        main_level_count = 3;
        shell_count = 2;
        return p;
    }();
    return folder;
}

void Put(const char* name, const std::string& text) {
    std::ofstream(Folder() / name, std::ios::binary) << text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Every run starts from an empty folder: what a run set aside or saved must not feed the next.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
    for (const char* name : {"options.lua", "profile_list.lua", "profile_0.lua"}) Put(name, text);
    SetOptionDefaults();
    LoadOptions();
    if (GameOptions.sound_volume < 0 || GameOptions.sound_volume > 100) std::abort();

    ClearProfileList();
    if (LoadProfileList()) {
        for (int i = 0; i < kProfileSlots; ++i)
            if (ProfileList.is_live[i] && (ProfileList.slot[i] < 0 || ProfileList.slot[i] >= kProfileSlots)) std::abort();
    }
    ClearProfileList();
    ProfileList.is_live[0] = true;
    ProfileList.active_num = 0;
    PlayerProfile = PlayerProfileState{};
    (void)LoadProfile();
    // Whatever the file held, what was taken from it lies inside its keys' ranges.
    for (int i = 0; i < main_level_count; ++i)
        if (main_levels[i].status < 0 || main_levels[i].status > 3 || main_levels[i].medal < 0 || main_levels[i].medal > 5)
            std::abort();
    if (PlayerProfile.level_num < 0 || PlayerProfile.level_num > std::max(main_level_count - 1, 0)) std::abort();

    // Start-up: the list is read or rebuilt (a list that does not load is the usual case here, the
    // profile file the same bytes), then the active player's profile is made current.
    Put("profile_0.lua", text);
    StartProfiles();
    ActivateProfile();
    const int active = ProfileList.active_num;
    if (active < 0 || active >= kProfileSlots || !ProfileList.is_live[active]) std::abort();
    // The list the game ends with is one it reads back.
    SaveProfileList();
    ClearProfileList();
    if (!LoadProfileList() || ProfileList.active_num != active) std::abort();
    return 0;
}
