// libFuzzer target: arbitrary bytes as the player's "options.lua", "profile_list.lua" and
// "profile_0.lua", read by the game's loaders from a scratch user-data folder. Any crash, hang or
// sanitizer report is a fault; a file that does not load must leave the game able to go on.
// Built and run by tools/fuzz.
#include <boost/make_shared.hpp>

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
    std::error_code ec;
    for (const char* name : {"options.lua", "profile_list.lua", "profile_0.lua"}) {
        std::filesystem::remove(Folder() / (std::string(name) + ".bad"), ec);
        Put(name, text);
    }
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
    return 0;
}
