// The game's initialisation and its first screen on the headless backend: the wide-screen
// offsets, the switches, links and positions read from the game data, a start that survives
// missing links and title files, and a whole run through the logo screen's loading steps, its
// prompt and the transition to the first real screen.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/core/z_lua.h"
#include "game/app/game_init.h"
#include "game/app/game_screen.h"
#include "game/app/logo_screen.h"
#include "game/app/screen_transition.h"
#include "game/app/wide_screen.h"
#include "game/save/game_data.h"
#include "tests/game/app/game_run_fixture.h"

namespace {

struct OffsetCase {
    int width, height, desktop_width, desktop_height;
    int offset;
};

class WideScreenOffsetTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(WideScreenOffsetTest, CentresTheDesignOnWideScreensOnly) {
    const OffsetCase& c = GetParam();
    EXPECT_EQ(WideScreenOffset(c.width, c.height, c.desktop_width, c.desktop_height), c.offset);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WideScreenOffsetTest,
                         ::testing::Values(OffsetCase{1920, 1080, 1920, 1080, 170}, OffsetCase{1366, 768, 1366, 768, 171},
                                           OffsetCase{1280, 720, 1280, 720, 170}, OffsetCase{1280, 1024, 1280, 1024, 0},
                                           OffsetCase{1024, 768, 1024, 768, 0},
                                           // windows on a wide desktop
                                           OffsetCase{1366, 768, 1920, 1080, 171}, OffsetCase{1024, 768, 1366, 768, 0},
                                           // a portrait desktop gives 0 whatever the window
                                           OffsetCase{1366, 768, 768, 1366, 0}, OffsetCase{768, 1366, 768, 1366, 0}));

constexpr const char* kGameData = R"(
debug = { is_gamelog = true, is_cheats = true, a0_is_show_fps = true, a49_is_mode3_empty = true,
          a49_time = { 11, 22, 33, 44 }, play_level = "" }
a13_intro = { time_go = 500 }
a3_map = { play_hide_pos = { 10, 700 }, play_show_pos = { 20, 650 }, exit_hide_pos = { 30, 700 },
           exit_show_pos = { 40, 650 }, view_hide_pos = { 900, 700 }, view_show_pos = { 910, 650 },
           levels_hide_pos = { 950, 700 }, levels_show_pos = { 960, 650 } }
g_interface = { timer_pos_hide = { 5, 6 }, res_pos_show = { 1000, 60 } }
)";

class GameInitTest : public ztest::GameRunTest {
protected:
    void SetUp() override {
        GameRunTest::SetUp();
        // The game data and title states live for the whole process.
        GameData().DoString("debug = nil a13_intro = nil a3_map = nil g_interface = nil");
        GameLinks().DoString("a24_gamelinks = nil");
    }
    void TearDown() override {
        z_engine::Lua::Instance().DoString("TITLE = nil");
        GameRunTest::TearDown();
    }
};

TEST_F(GameInitTest, ReadsSwitchesLinksAndPositionsAndPlacesThemForTheFullScreenOffset) {
    WriteGameData(kGameData);
    // "veldra_3" is set empty: it counts as missing.
    root_.Write("program/game_links.lua",
                "a24_gamelinks = { veldra_5 = 'https://five.example', veldra_3 = '', veldra_2 = 'https://two.example' }\n");
    ASSERT_EQ(Run([](HeadlessHge&, int) { EngineCore::RequestExit(); }), 0);

    EXPECT_FALSE(GameDebug.cheats);
    EXPECT_TRUE(GameDebug.edition);
    EXPECT_TRUE(GameDebug.show_fps);
    EXPECT_TRUE(GameDebug.name_card_empty);
    EXPECT_EQ(std::vector<int>(GameDebug.name_card_times, GameDebug.name_card_times + 4),
              (std::vector<int>{11, 22, 33, 44}));
    EXPECT_EQ(GameVersion, "1.0");

    std::vector<bool> available;
    for (const GameLinkRow& row : GameLinkRows.rows) available.push_back(row.available);
    EXPECT_EQ(available, (std::vector<bool>{true, false, false, true, false}));
    EXPECT_EQ(GameLinkRows.rows[0].link, "https://five.example");
    EXPECT_EQ(GameLinkRows.available_count, 2);

    // 1920x1080 full screen: 170 design units on each side.
    EXPECT_EQ(GameScreen.fullscreen_offset, 170);
    EXPECT_EQ(CurrentWideScreenOffset(), 170);
    EXPECT_FLOAT_EQ(MapButtonPositions.play_show.base.x, 20);
    EXPECT_FLOAT_EQ(MapButtonPositions.play_show.pos.x, 20 - 170);
    EXPECT_FLOAT_EQ(MapButtonPositions.play_show.pos.y, 650);
    EXPECT_FLOAT_EQ(MapButtonPositions.levels_show.pos.x, 960 + 170);
    EXPECT_FLOAT_EQ(InLevelPanelPositions.timer_hide.pos.x, 5 - 170);
    EXPECT_FLOAT_EQ(InLevelPanelPositions.res_show.pos.x, 1000 + 170);

    // Back to the window: the positions follow from their bases.
    GameScreen.window_offset = 0;
    ApplyWideScreenOffset(false);
    EXPECT_FLOAT_EQ(MapButtonPositions.play_show.pos.x, 20);
    EXPECT_FLOAT_EQ(MapButtonPositions.levels_show.pos.x, 960);

    const std::string log = ReadUserFile("gameplay.log");
    EXPECT_EQ(log.rfind("\n==================== START GAME ( ", 0), 0u) << log;
    EXPECT_NE(log.find(" ) ver: 1.0 ====================\n"), std::string::npos) << log;
    EXPECT_NE(log.find("| ========== EXIT GAME - a0_close ==========\n"), std::string::npos) << log;
}

TEST_F(GameInitTest, StartsWithoutLinksOrTitleFileAndOpensTheLogoScreen) {
    std::filesystem::remove(Path("program/z_title.lua"));
    root_.Write("program/game_links.lua", "this is not lua\n");
    bool logo_open = false;
    const int result = Run([&](HeadlessHge&, int) {
        logo_open = WindowRegistry::IsOpen(13);
        EngineCore::RequestExit();
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(logo_open);
    EXPECT_EQ(GameVersion, "");
    EXPECT_EQ(GameLinkRows.available_count, 0);
    EXPECT_FALSE(std::filesystem::exists(UserFile("gameplay.log")));
}

TEST_F(GameInitTest, RunsFromTheTitleThroughTheLoadingStepsAndThePromptToTheNewPlayersIntro) {
    WriteGameData("a13_intro = { time_go = 100000 }\n");
    UseLogoScreen();
    std::vector<int> states;  // the loading state at every frame of the loading phase
    int prompt_frame = -1, key_frame = -1, intro_frame = -1;
    Run(
        [&](HeadlessHge& hge, int frame) {
            const LogoScreenPhase phase = A13_Phase();
            if (phase.loading_active) states.push_back(LoadingSequence::State());
            if (phase.press_active && prompt_frame < 0) {
                prompt_frame = frame;
                key_frame = frame + 3;
            }
            if (frame == key_frame) hge.SetKey(HGEK_SPACE, true);
            if (frame == key_frame + 1) hge.SetKey(HGEK_SPACE, false);
            if (intro_frame < 0 && WindowRegistry::IsOpen(23)) intro_frame = frame;
            if (intro_frame >= 0 && !IsTransitionActive()) EngineCore::RequestExit();
        },
        400);
    // Without logos the title shows at once; loading waits for its 1200 ms delay, then one step
    // per frame from 0 to 110; the frame that reaches 110 begins the prompt, which shows 100.
    ASSERT_FALSE(states.empty());
    std::vector<int> steps;
    for (int s : states)
        if (steps.empty() ? s != 0 : s != steps.back()) steps.push_back(s);
    EXPECT_EQ(steps, (std::vector<int>{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95,
                                       100}));
    EXPECT_GT(states.size(), 60u);  // the delay: more than a second of frames at 60 a second
    ASSERT_GT(prompt_frame, 0);
    // The fresh player is a temporary one: the key leads to the introduction, and the logo
    // screen closes with the switch.
    ASSERT_GT(intro_frame, key_frame);
    EXPECT_FALSE(WindowRegistry::IsOpen(13));
}

TEST_F(GameInitTest, ThePromptLeavesByItselfAfterItsTime) {
    WriteGameData("a13_intro = { time_go = 200 }\n");
    UseLogoScreen();
    int prompt_frame = -1, leave_frame = -1;
    Run(
        [&](HeadlessHge&, int frame) {
            if (prompt_frame < 0 && A13_Phase().press_active) prompt_frame = frame;
            if (leave_frame < 0 && prompt_frame >= 0 && IsTransitionActive()) leave_frame = frame;
            if (leave_frame >= 0) EngineCore::RequestExit();
        },
        400);
    ASSERT_GT(prompt_frame, 0);
    ASSERT_GT(leave_frame, 0);
    // 200 ms at 60 frames a second: the frame after the thirteenth.
    EXPECT_NEAR(leave_frame - prompt_frame, 13, 1);
}

// The prompt reads "Click or press any key to play": a click, Space, a letter, a digit or an
// arrow leaves it; a modifier (held for chords such as Alt+Tab) and the screenshot key do not.
struct PromptKeyCase {
    int code;
    const char* name;
    bool leaves;
};

class PromptKeyTest : public GameInitTest, public ::testing::WithParamInterface<PromptKeyCase> {};

TEST_P(PromptKeyTest, TheKeyLeavesThePromptAsItPromises) {
    const PromptKeyCase& c = GetParam();
    WriteGameData("a13_intro = { time_go = 100000 }\n");
    UseLogoScreen();
    int key_frame = -1, leave_frame = -1;
    Run(
        [&](HeadlessHge& hge, int frame) {
            if (key_frame < 0 && A13_Phase().press_active) key_frame = frame + 2;
            if (frame == key_frame) hge.SetKey(c.code, true);
            if (frame == key_frame + 1) hge.SetKey(c.code, false);
            if (leave_frame < 0 && key_frame >= 0 && !A13_Phase().press_active) leave_frame = frame;
            if (leave_frame >= 0 || (key_frame >= 0 && frame > key_frame + 20)) EngineCore::RequestExit();
        },
        400);
    ASSERT_GT(key_frame, 0) << "the prompt never showed";
    if (c.leaves) {
        EXPECT_GT(leave_frame, key_frame) << c.name;
        EXPECT_LE(leave_frame, key_frame + 3) << c.name;
    } else {
        EXPECT_LT(leave_frame, 0) << c.name << " left the prompt";
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, PromptKeyTest,
                         ::testing::Values(PromptKeyCase{HGEK_LBUTTON, "click", true}, PromptKeyCase{HGEK_SPACE, "Space", true},
                                           PromptKeyCase{'A', "A", true}, PromptKeyCase{'7', "7", true},
                                           PromptKeyCase{HGEK_LEFT, "left arrow", true},
                                           PromptKeyCase{HGEK_SHIFT, "Shift", false}, PromptKeyCase{HGEK_ALT, "Alt", false},
                                           PromptKeyCase{HGEK_F1 + 1, "F2", false}),
                         [](const ::testing::TestParamInfo<PromptKeyCase>& key) {
                             std::string name;
                             for (const char* p = key.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

// The game lays its screens out in units of the 1024x768 design: on each window size it may
// choose, the platform's margin left and right of the design is the window's wide-screen offset,
// so that the edge-anchored panels, moved by the offset, stand at the window's edges.
struct LayoutCase {
    int work_w, work_h;  // a desktop of this size without panels
    int width, height;   // the window chosen
    int offset;
};

class GameLayoutTest : public GameInitTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(GameLayoutTest, TheDesignIsCentredWithTheWideScreenOffsetAsItsMargin) {
    const LayoutCase& c = GetParam();
    SetDesktop(c.work_w, c.work_h, c.work_w, c.work_h);
    WriteUserFile("config.lua", "CONFIG = { fullscreen = 0 }\n");
    hgeVector top_left, bottom_right;
    ASSERT_EQ(Run([&](HeadlessHge& hge, int) {
                  // The pointer at the window's corners, as the engine reads it.
                  hge.SetMouse(0, 0);
                  top_left = InputState::GetMousePos();
                  hge.SetMouse(static_cast<float>(c.width), static_cast<float>(c.height));
                  bottom_right = InputState::GetMousePos();
                  EngineCore::RequestExit();
              }),
              0);
    EXPECT_EQ(GameScreen.window_width, c.width);
    EXPECT_EQ(GameScreen.window_height, c.height);
    EXPECT_EQ(GameScreen.window_offset, c.offset);
    EXPECT_EQ(CurrentWideScreenOffset(), c.offset);
    // The margins, truncated as the offset is.
    EXPECT_EQ(static_cast<int>(-top_left.x), c.offset);
    EXPECT_EQ(static_cast<int>(bottom_right.x - 1024), c.offset);
    EXPECT_NEAR(top_left.y, 0, 1e-3f);
    EXPECT_NEAR(bottom_right.y, 768, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, GameLayoutTest,
                         ::testing::Values(LayoutCase{1366, 768, 1366, 768, 171}, LayoutCase{1365, 768, 1360, 768, 168},
                                           LayoutCase{1300, 800, 1280, 768, 128}, LayoutCase{1300, 760, 1280, 720, 170},
                                           LayoutCase{1100, 768, 1024, 768, 0}, LayoutCase{1000, 700, 800, 600, 0},
                                           LayoutCase{1080, 1920, 1024, 768, 0}));

}  // namespace
