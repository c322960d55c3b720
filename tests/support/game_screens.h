// What the real-window tests look for on the test level's board, read from a screenshot of the
// game's window, and the named player they start with.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "game/save/game_data.h"
#include "game/save/game_tables.h"
#include "game/save/level_records.h"
#include "game/save/profile_file.h"
#include "game/save/profile_reset.h"
#include "platform/system/image_decode.h"
#include "tests/support/game_window_fixture.h"
#include "tests/support/x_server.h"

namespace ztest {

// The test level's board on its backdrop, as the 1024x768 design places it: the first chips of
// the level in their colours on the left, a cell kept empty in the cells' blue, the gold outline
// at the board's left rim, and the sky above the board.
inline bool ShowsTheBoard(const platform::DecodedImage& window) {
    const auto near = [&](int x, int y, int r, int g, int b, int tolerance) {
        return ztest::CountColor(Crop(window, {x - 2, y - 2, 5, 5}), r, g, b, tolerance) >= 20;
    };
    // Chips of (1, 6), (2, 4) and (2, 6), read below their symbols (the cell (1, 3), which the level
    // file keeps empty, takes a new piece from the gap above it); the rim along the board's left
    // side, whichever variants its edges drew.
    return near(134, 477 + 17, 0, 150, 110, 60) && near(188, 322 + 17, 190, 85, 0, 60) &&
           near(188, 446 + 17, 66, 68, 80, 40) &&
           ztest::CountColor(Crop(window, {86, 250, 30, 200}), 214, 150, 48, 60) > 400 &&
           ztest::MeanBrightness(Crop(window, {400, 0, 200, 20})) > 100;
}

// A story reel's speech panel across the lower middle of the screen, and where its OK is.
inline bool ShowsASpeech(const platform::DecodedImage& window) {
    return ztest::CountColor(Crop(window, {420, 490, 380, 140}), 245, 232, 200, 30) > 380 * 140 / 2;
}
inline constexpr int kSpeechOkX = 712, kSpeechOkY = 622;
inline constexpr Rect kSpeechPanel{420, 490, 380, 140};

// A reel's hero page: its parchment on the left, the rays' gold on the right; and where its OK is.
inline bool ShowsAHeroPage(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {100, 330, 440, 180}), 245, 232, 200, 30) > 440 * 180 / 2 &&
           ztest::CountColor(Crop(w, {640, 200, 260, 260}), 250, 210, 110, 60) > 400;
}
inline constexpr int kHeroOkX = 900, kHeroOkY = 712;
inline constexpr Rect kHeroPage{100, 330, 440, 180};
// Around the hero page's OK, which slides in after the page.
inline constexpr Rect kHeroOkArea{820, 660, 160, 100};

// The map's buttons in place, as a reel that hid them gives them back at its end: the purple of
// the extras button at the top (the 1024x768 design).
inline bool ShowsTheMapsButtons(const platform::DecodedImage& w) {
    int purple = 0;
    for (std::uint32_t p : Crop(w, {284, 12, 60, 60}).texels) {
        const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        purple += b > r + 20 && r > g + 30 && b > 180;
    }
    return purple > 300;
}

// The intro comic's page: a dark blue margin at the top right (the close button comes in at the
// top left) and the first panel's sky over its castle.
inline bool ShowsTheComic(const platform::DecodedImage& w) {
    const auto count = [](const platform::DecodedImage& part, bool (*test)(int, int, int)) {
        int n = 0;
        for (std::uint32_t p : part.texels) n += test((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        return n;
    };
    return count(Crop(w, {964, 0, 60, 40}), [](int r, int g, int b) { return b > r + 20 && r + g + b < 240; }) > 60 * 40 * 3 / 4 &&
           count(Crop(w, {120, 80, 320, 100}), [](int r, int g, int b) { return b > 200 && r > 100 && r < 240 && g > 170; }) >
               320 * 100 / 3;
}

// Every tip counts as seen: what a test drags plays on a board no tip stands over.
inline void SeeEveryTip() { std::fill(std::begin(PlayerProfile.is_tip), std::end(PlayerProfile.is_tip), false); }

// A player list of one player, of the name given, in the first slot.
inline void WritePlayerList(const std::filesystem::path& user, const std::string& name) {
    std::filesystem::create_directories(user);
    std::ofstream(user / "profile_list.lua") << "next_uin = 2;\nactive_num = 0;\nis_live = { 1,0,0,0,0,0 };\n"
                                                "name = { \"" << name << "\",\"\",\"\",\"\",\"\",\"\" };\nslot = { 0,1,2,3,4,5 };";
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
    WritePlayerList(user, "Ann");
}

// The real game started straight into a level, as the named player above who has seen every tip.
class RealLevelTest : public RealGameTest {
protected:
    // The debug start names the level (one on no list is put first on the main one), the title's
    // prompt waits; the game starts in a window on the 1024x768 server. Where the window is once
    // it has that size; nothing, with the failure added, when the server, the data, the start or
    // the window failed.
    std::optional<Rect> StartInLevel(const XServer& x, const std::string& level) {
        KeepThePromptWaiting();
        ChangeGameData("play_level = \"\"", "play_level = \"" + level + "\"");
        if (HasFatalFailure()) return std::nullopt;
        PlayInAWindow();
        WriteNamedPlayer(program_, UserFolder(), &SeeEveryTip);
        if (HasFatalFailure()) return std::nullopt;
        return StartInAWindow(x, 1024, 768);
    }
};

}  // namespace ztest
