// What the real-window tests look for on the game's screens: the world map and the test level's
// board, read from a screenshot of the game's window.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>

#include "game/save/game_data.h"
#include "game/save/game_tables.h"
#include "game/save/profile_file.h"
#include "game/save/profile_reset.h"
#include "platform/system/image_decode.h"
#include "tests/support/game_window_fixture.h"
#include "tests/support/x_server.h"

namespace ztest {

// The world map: the sky above (between the interface's panels) and the land's green below.
inline bool ShowsTheMap(const platform::DecodedImage& window) {
    int green = 0, sky = 0;
    for (int y = 0; y < window.height; ++y) {
        for (int x = 0; x < window.width; ++x) {
            const std::uint32_t p = window.texels[static_cast<std::size_t>(y) * window.width + x];
            const int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF), b = static_cast<int>(p & 0xFF);
            if (y > window.height / 2 && g > r + 25 && g > b + 25) ++green;
            if (y < window.height / 6 && b > r + 40) ++sky;
        }
    }
    return green > window.width * window.height / 8 && sky > window.width * window.height / 40;
}

// The test level's board on its backdrop, as the 1024x768 design places it: the first chips of
// the level in their colours on the left, a cell kept empty in the cells' blue, the gold outline
// at the board's left rim, and the sky above the board.
inline bool ShowsTheBoard(const platform::DecodedImage& window) {
    const auto near = [&](int x, int y, int r, int g, int b, int tolerance) {
        return ztest::CountColor(Crop(window, {x - 2, y - 2, 5, 5}), r, g, b, tolerance) >= 20;
    };
    // Chips of (1, 6), (2, 4) and (2, 6), read below their symbols; the empty cell (1, 3); the rim
    // along the board's left side, whichever variants its edges drew.
    return near(134, 477 + 17, 0, 150, 110, 60) && near(188, 322 + 17, 190, 85, 0, 60) &&
           near(188, 446 + 17, 66, 68, 80, 40) && near(134, 291, 146, 180, 222, 40) &&
           ztest::CountColor(Crop(window, {86, 250, 30, 200}), 214, 150, 48, 60) > 400 &&
           ztest::MeanBrightness(Crop(window, {400, 0, 200, 20})) > 100;
}

// One named player, Ann, with a new game's profile of the program's data, changed by `adjust`
// before it is written as the game writes it.
inline void WriteNamedPlayer(const std::filesystem::path& program, const std::filesystem::path& user,
                             const std::function<void()>& adjust) {
    ASSERT_EQ(GameData().DoFile((program / "z_game.lua").string()), 0);
    LoadGameTables(GameData());
    ResetProfileState();
    adjust();
    std::filesystem::create_directories(user);
    std::ofstream(user / "profile_0.lua") << ProfileText();
    std::ofstream(user / "profile_list.lua") << "next_uin = 2;\nactive_num = 0;\nis_live = { 1,0,0,0,0,0 };\n"
                                                "name = { \"Ann\",\"\",\"\",\"\",\"\",\"\" };\nslot = { 0,1,2,3,4,5 };";
}

}  // namespace ztest
