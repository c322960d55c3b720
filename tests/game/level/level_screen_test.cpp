// The level flow as far as the field needs it: entering runs the level file as plain data in a
// state of its own and builds the field, or logs why not and leaves the level; a goal or the time
// running out waits for a calm board; and the real game, started over its own data, plays into the
// test level through its appear and draws the board where its layout puts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <boost/format.hpp>

#include "engine/core/z_lua.h"
#include "engine/fx/z_fx.h"
#include "game/app/logo_screen.h"
#include "game/app/screen_transition.h"
#include "game/app/wide_screen.h"
#include "game/editor/level_file.h"
#include "game/field/chain_input.h"
#include "game/field/s_edge.h"
#include "game/field/s_el.h"
#include "game/field/s_field.h"
#include "game/field/s_gen.h"
#include "game/field/s_geom.h"
#include "game/field/s_gf.h"
#include "game/level/a14_abort_confirm.h"
#include "game/level/a36_level_failed.h"
#include "game/level/a4_ingame_menu.h"
#include "game/level/a50_pause_overlay.h"
#include "game/level/a8_tip_window.h"
#include "game/level/int_menu.h"
#include "game/level/int_res.h"
#include "game/level/int_timer.h"
#include "game/level/interface.h"
#include "game/level/level_screen.h"
#include "game/level/level_sequences.h"
#include "game/level/level_stat.h"
#include "game/level/level_win.h"
#include "game/level/tip_catalogue.h"
#include "game/map/a6_collection_counter.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"
#include "game/save/game_data.h"
#include "game/save/help_topics.h"
#include "game/save/level_records.h"
#include "game/scenery/level_background.h"
#include "game/services/game_keys.h"
#include "game/services/screen_log.h"
#include "game/services/shell_flight_request.h"
#include "game/services/window_registry.h"
#include "tests/engine/scene/scene_fixture.h"
#include "tests/game/app/game_run_fixture.h"
#include "tests/support/largest_level.h"
#include "tests/support/test_levels.h"

namespace {

using enum TransitionId;

namespace fs = std::filesystem;

class LevelFlowTest : public ztest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RunLua("dir_leveldata = [[" + dir_.Str() + "/]] FX = { s_level_win_gf_dis = { stopflags = 1, lifetime = 800 }, "
               "win_scrool_dis_norm = { stopflags = 1, lifetime = 100 }, win_scrool_app_norm = { stopflags = 1, lifetime = 100 }, "
               "win_scrool_app2_norm = { stopflags = 1, lifetime = 100 }, g_levelwin_res_fly_2 = { stopflags = 1, lifetime = 400 } }");
        GameData().DoString("levels_chips = { t = {} } levels_mode = {}");
        CurrentLevel = CurrentLevelState{};
        CurrentLevel.name = "t";
        WindowRegistry::Init();
        InitTransition();
        InstallShellFlight(&A6_CaFly);  // as the program does
        ScreenLog::Clear();
    }
    void TearDown() override {
        LevelLeave();
        InitTransition();
        InstallShellFlight(nullptr);
        GameData().DoString("levels_chips = nil levels_mode = nil");
        RunLua("dir_leveldata = nil");
        for (int i = 0; i < kFieldCount; ++i) {
            s_gf[i].root.reset();
            for (ElRecord& r : s_el[i].el) r = ElRecord{};
            for (NodePtr& n : s_edge[i].nodes) n.reset();
        }
        SceneTest::TearDown();
    }
    void WriteLevel(const std::string& name, const std::string& text) { dir_.Write(name + ".lua", text); }
    // Enters the level of that name; whether its field was built.
    static bool Enter(const std::string& name) {
        CurrentLevel.name = name;
        GameData().DoString("levels_chips['" + name + "'] = {} levels_mode['" + name + "'] = { name = 'gold' }");
        LevelEnter();
        return IsLevelLoaded();
    }
    static bool Logged(const std::string& start) {
        for (int i = 0; i < ScreenLog::kLines; ++i)
            if (ScreenLog::GetLine(i).rfind(start, 0) == 0) return true;
        return false;
    }

    ztest::TempDir dir_;
};

// One board of three joined cells, the least that can hold a chain.
constexpr const char* kOneField =
    "lea_amount = 1 lea_1 = { pos = { 512, 384 }, el = { { id = 10, pos = { 1, 1 }, flag = { 0, 0 } }, "
    "{ id = 10, pos = { 1, 2 }, flag = { 0, 0 } }, { id = 10, pos = { 1, 3 }, flag = { 0, 0 } } } }";

TEST_F(LevelFlowTest, AHostileOrBrokenLevelFileIsLoggedAndTheLevelLeftForTheMap) {
    const std::string marker = (dir_.Path() / "ran").string();
    struct Case {
        const char* what;
        std::string text;  // empty: no file
        const char* logged;
    };
    const Case cases[] = {
        {"no file", "", "LevelEnter: can't load level ["},
        {"syntax error", "lea_amount = = 1", "LevelEnter: can't load level ["},
        {"endless loop", "while true do end", "LevelEnter: can't load level ["},
        {"memory bomb", "local s = 'x' for i = 1, 40 do s = s .. s end", "LevelEnter: can't load level ["},
        {"bytecode", std::string("\x1bLuaQ\0\x01\x04\x08\x04\x08\0", 12), "LevelEnter: can't load level ["},
        {"a command", "os.execute('touch " + marker + "') lea_amount = 1", "LevelEnter: can't load level ["},
        {"a library", "lea_amount = 1 lea_1 = { pos = { 1, 2 }, el = {} } lea_1.x = string.rep('x', 4)",
         "LevelEnter: can't load level ["},
        {"lea_1 a number", "lea_amount = 1 lea_1 = 5", "LevelEnter: level [t] can't be played"},
        {"no pos", "lea_amount = 1 lea_1 = { el = {} }", "LevelEnter: level [t] can't be played"},
        {"no field", "lea_amount = 0", "LevelEnter: level [t] can't be played"},
        {"every cell fractional",
         "lea_amount = 1 lea_1 = { pos = { 512, 384 }, el = { { id = 10, pos = { 1.5, 1 }, flag = { 0, 0 } } } }",
         "LevelEnter: level [t] can't be played"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ScreenLog::Clear();
        InitTransition();
        fs::remove(dir_.Path() / "t.lua");
        if (!k.text.empty()) WriteLevel("t", k.text);
        EXPECT_FALSE(Enter("t"));
        EXPECT_TRUE(Logged(k.logged)) << ScreenLog::GetLine(0);
        EXPECT_TRUE(WindowRegistry::IsOpen(1));
        EXPECT_TRUE(IsLevelRefused());  // the map tells the player
        // The frame goes on without a board, and the level is left as soon as the router takes it.
        LevelInput();
        LevelRender();
        LevelUpdate();
        EXPECT_EQ(TransitionTarget(), AbortToMap);
        LevelLeave();
        EXPECT_FALSE(IsLevelRefused());
    }
    WriteLevel("t", kOneField);
    EXPECT_TRUE(Enter("t"));
    EXPECT_FALSE(IsLevelRefused());
    EXPECT_FALSE(fs::exists(marker));
}

TEST_F(LevelFlowTest, EveryLoadRunsTheFileInAFreshState) {
    const std::string cell = "el = { { id = 10, pos = { 1, 1 }, flag = { 0, 0 } }, { id = 10, pos = { 1, 2 }, flag = { 0, 0 } }, "
                             "{ id = 10, pos = { 1, 3 }, flag = { 0, 0 } } }";
    WriteLevel("a", "lea_amount = 2 lea_1 = { pos = { 1, 2 }, " + cell + " } lea_2 = { pos = { 1, 2 }, " + cell + " }");
    WriteLevel("b", "lea_amount = 2 lea_1 = { pos = { 1, 2 }, " + cell + " }");
    ASSERT_TRUE(Enter("a"));
    LevelLeave();
    EXPECT_FALSE(Enter("b"));  // an earlier level's lea_2 is gone
    EXPECT_EQ(ScreenLog::GetLine(1), "_S_GF::Load: lea_2 is not a table");
}

TEST_F(LevelFlowTest, EnteringOpensTheHelpPagesOfTheLevelAndOfHowItWasChosen) {
    GameData().DoString("a44_gamehelp = { mode_1 = { max_pages = 4, "
                        "order = { 'mode_gold', 'mode_puzzle', 'mode_extra', 'mode_crystal' }, "
                        "open_level = { 'g', 'any_puzzle_level', 'any_extra_level', 'any_gx_level' } } }");
    WriteLevel("g", kOneField);
    struct Case {
        const char* mode;
        bool extra, edition;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"gold", false, false, {"mode_gold"}},
        {"puzzle", true, false, {"mode_gold", "mode_puzzle", "mode_extra"}},
        {"crystal", false, true, {"mode_gold", "mode_crystal"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        std::fill(std::begin(PlayerProfile.is_gamehelp), std::end(PlayerProfile.is_gamehelp), false);
        LevelChoice = LevelChoiceState{};
        LevelChoice.extra = c.extra;
        LevelChoice.edition = c.edition;
        CurrentLevel.mode = c.mode;
        ASSERT_TRUE(Enter("g"));
        std::vector<std::string> opened;
        for (const char* topic : {"mode_gold", "mode_puzzle", "mode_extra", "mode_crystal"})
            if (PlayerProfile.is_gamehelp[A44_TopicIndex(topic)]) opened.push_back(topic);
        EXPECT_EQ(opened, c.opened);
        LevelLeave();
    }
    LevelChoice = LevelChoiceState{};
    GameData().DoString("a44_gamehelp = nil");
}

TEST_F(LevelFlowTest, TheLargestLevelLoadsWithinTheLoadersBounds) {
    const std::string text = ztest::LargestLevelText();
    ASSERT_GT(text.size(), 7u * 1000 * 1000);
    WriteLevel("t", text);
    RunLua("NODES = { s_key_1 = { type = 0 } }");  // the key its chests spray
    ASSERT_TRUE(Enter("t")) << ScreenLog::GetLine(0);
    EXPECT_EQ(lea_amount, 4);
    EXPECT_EQ(s_gf[3].cell[16][10].num_el, kStackMax);
    EXPECT_EQ(s_gf[3].extra_amount, 20);
    EXPECT_EQ(s_gf[3].extra_num[19], kExtraRecords);
    EXPECT_EQ(s_gf[3].extra[19][499][Staging::kAmount1], 5);
}

// The sequences run on 10 ms frames; a step's time is measured from the frame its predecessor ran
// in to the frame it runs in.
class LevelSequenceTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        for (KeyBinding* k : {&key_click, &key_any, &key_escape, &key_screenshot, &key_screen_log}) k->Clear();
        BindKeys();
        LevelChoice = LevelChoiceState{};
        WriteLevel("t", kOneField);
    }
    void TearDown() override {
        A36_Close();
        A4_Close();
        LevelFlowTest::TearDown();
    }
    // One frame of 10 ms; a click released in it when asked.
    void Tick(bool click = false) {
        if (click) {
            Hge().SetKey(HGEK_LBUTTON, true);
            InputState::Update();
            Hge().SetKey(HGEK_LBUTTON, false);
        }
        FrameMs(10);
        InputState::Update();
        LevelUpdate();
        LevelRender();
        now_ += 10;
    }
    // Frames until the phase is left or the time is up; the time each step ran at (its successor
    // set), and the first time each named sound was asked for.
    void RunPhase(int phase, int max_ms, const std::vector<std::string>& sounds = {}) {
        ran_.assign(16, -1);
        heard_.assign(sounds.size(), -1);
        std::vector<int> before_count;
        for (const std::string& n : sounds) before_count.push_back(Sounds(n));
        for (int ms = 0; ms < max_ms && CurrentLevel.phase == phase && !CurrentLevel.overlay_open; ms += 10) {
            const int before = CurrentLevel.step;
            Tick();
            for (int k = before; k < CurrentLevel.step && k < 16; ++k)
                if (ran_[k] < 0) ran_[k] = now_;
            if (CurrentLevel.phase != phase && ran_[before] < 0) ran_[before] = now_;
            for (size_t i = 0; i < sounds.size(); ++i)
                if (heard_[i] < 0 && Sounds(sounds[i]) > before_count[i]) heard_[i] = now_;
        }
    }
    int Sounds(const std::string& name) const { return CountLog("sound not found [" + name + "]"); }
    void EnterAndPlay(const std::string& mode = "gold") {
        CurrentLevel.mode = mode;
        ASSERT_TRUE(Enter("t"));
        RunPhase(kLevelStart, 4000);
        ASSERT_EQ(CurrentLevel.phase, kLevelPlay);
    }
    // A delayed sound counts the frames' own time (10.5 ms each here): within 5 %.
    static ::testing::AssertionResult NearSound(int got, int want) {
        if (got >= want * 95 / 100 - 10 && got <= want + 20) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << got << " is not " << want;
    }
    static ::testing::AssertionResult Near(int got, int want) {
        if (got >= want && got <= want + 20) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << got << " is not " << want;
    }

    int now_ = 0;
    std::vector<int> ran_, heard_;
};

TEST_F(LevelSequenceTest, TheStartRunsItsStepsOnTimeAndHandsTheBoardToThePlayer) {
    CurrentLevel.mode = "gold";
    ASSERT_TRUE(Enter("t"));
    EXPECT_FALSE(CurrentLevel.field_shown);
    const int set = now_;
    RunPhase(kLevelStart, 4000, {"g_start_start", "g_start_go"});
    ASSERT_EQ(CurrentLevel.phase, kLevelPlay);
    EXPECT_TRUE(Near(ran_[0] - set, 10));
    EXPECT_TRUE(Near(ran_[1] - ran_[0], 0));  // 10 ms: within the same 10 ms frame
    EXPECT_TRUE(Near(ran_[2] - ran_[1], 500));
    EXPECT_TRUE(Near(ran_[3] - ran_[2], 1700));
    EXPECT_TRUE(NearSound(heard_[0] - ran_[1], 50));
    EXPECT_TRUE(NearSound(heard_[1] - ran_[1], 1750));
    EXPECT_TRUE(CurrentLevel.input_allowed);
    EXPECT_TRUE(CurrentLevel.field_shown);
    EXPECT_TRUE(g_int_menu.shown);
    EXPECT_FALSE(IsLevelBusy());

    // The board's input ends with the idle poll, which restarts its stopped timer.
    s_input.poll_timer = CountdownTimer();
    LevelInput();
    EXPECT_TRUE(s_input.poll_timer.IsActive());
    s_input.poll_timer = CountdownTimer();
    CurrentLevel.overlay_open = true;  // a window over the level holds the board's input back
    LevelInput();
    EXPECT_TRUE(IsLevelBusy());
    CurrentLevel.overlay_open = false;
    EXPECT_FALSE(s_input.poll_timer.IsActive());
}

TEST_F(LevelSequenceTest, ARestartRunsAllItsStepsFromTheMenuAndSkipsTheFirstFromTheFailedWindow) {
    EnterAndPlay();
    CurrentLevel.gold_earned = 9;
    // The banner that names the goal plays again (this data has no such node: its lookup is logged).
    const std::string banner = "node [" + LevelStartTextNode(CurrentLevel.mode, g_int_res.task_type) + "] not found";
    const int banners = CountLog(banner);
    SetLevelPhaseRestart(0);
    int set = now_;
    RunPhase(kLevelRestart, 4000, {"g_start_go"});
    ASSERT_EQ(CurrentLevel.phase, kLevelPlay);
    EXPECT_EQ(CountLog(banner), banners + 1);
    EXPECT_TRUE(Near(ran_[0] - set, 10));
    EXPECT_TRUE(Near(ran_[1] - ran_[0], 500));
    EXPECT_TRUE(Near(ran_[2] - ran_[1], 100));
    EXPECT_TRUE(Near(ran_[3] - ran_[2], 100));
    EXPECT_TRUE(Near(ran_[4] - ran_[3], 800));
    EXPECT_TRUE(NearSound(heard_[0] - ran_[2], 650));
    EXPECT_EQ(CurrentLevel.gold_earned, 0);
    EXPECT_TRUE(CurrentLevel.input_allowed);

    SetLevelPhaseRestart(1);
    set = now_;
    RunPhase(kLevelRestart, 4000);
    EXPECT_EQ(ran_[0], -1);
    EXPECT_TRUE(Near(ran_[1] - set, 10));
    EXPECT_EQ(CurrentLevel.phase, kLevelPlay);
}

TEST_F(LevelSequenceTest, AFailShowsItsTextByModeTakesThePanelsAndOpensTheFailedWindow) {
    struct Case {
        const char* mode;
        int panels_ms;  // from the phase's setting to the panels leaving
        int window_ms;  // from there to the window
        const char* sound;
        int sounds;
    };
    const Case cases[] = {
        {"gold", 3710, 900, "g_level_failed", 1},
        {"crystal", 3710, 900, "g_level_failed", 1},
        {"puzzle", 760, 1500, "g_no_moves", 1},
        {"bonus", 3710, 900, "g_level_failed", 0},
        {"battle", 3710, 900, "g_level_failed", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        EnterAndPlay(k.mode);
        const int heard = Sounds(k.sound);
        SetLevelPhaseFail();
        const int set = now_;
        RunPhase(kLevelFail, 8000);
        EXPECT_TRUE(Near(ran_[2] - set, k.panels_ms));
        EXPECT_TRUE(Near(ran_[3] - ran_[2], k.window_ms));
        EXPECT_TRUE(WindowRegistry::IsOpen(36));
        EXPECT_TRUE(CurrentLevel.overlay_open);
        EXPECT_FALSE(CurrentLevel.input_allowed);
        EXPECT_EQ(Sounds(k.sound) - heard, k.sounds);
        EXPECT_EQ(A36_Variant(), std::string(k.mode) == "puzzle" ? "puzzle" : "normal_no_skip");
        // The level stands still under the window.
        const int step = CurrentLevel.step;
        Tick();
        EXPECT_EQ(CurrentLevel.step, step);
        A36_Close();
        LevelLeave();
    }
}

TEST_F(LevelSequenceTest, ASkipWithoutAShellCollectsItAndRecordsOneWinThenTheSkip) {
    GameData().DoString("levels_levels = { main = {} }");
    LevelChoice.extra = true;
    extra_levels[0][0] = LevelRecord{};
    extra_levels[0][0].status = 12;
    const int shells = shell_count;
    shell_count = 1;
    CurrentLevel.shell = 0;
    EnterAndPlay("puzzle");
    EXPECT_FALSE(IsShellCollected(0));
    SetLevelPhaseSkip();
    RunPhase(kLevelSkip, 8000);
    EXPECT_TRUE(IsShellCollected(0));  // its flight to the collection counter
    EXPECT_EQ(extra_levels[0][0].status, 3);
    EXPECT_EQ(TransitionTarget(), WinToMap);
    shell_count = shells;
    extra_levels[0][0] = LevelRecord{};
}

TEST_F(LevelSequenceTest, AClickInTheBannerEndsItOneSecondAfterItBeganAndTheWinIsRecorded) {
    EnterAndPlay();
    CurrentLevel.goal_reached = true;
    Tick();
    ASSERT_EQ(CurrentLevel.phase, kLevelWin);
    int begun = -1;
    for (int ms = 0; ms < 3000 && CurrentLevel.step <= 3; ms += 10) {
        Tick(begun >= 0 && now_ - begun == 300);
        if (begun < 0 && CurrentLevel.step == 2) begun = now_;
    }
    ASSERT_GE(begun, 0);
    EXPECT_EQ(CurrentLevel.win_skip, 1);
    EXPECT_TRUE(Near(now_ - begun, 1000));
    EXPECT_EQ(CurrentLevel.step, 4);  // step 3 followed in the same frame
    EXPECT_TRUE(WinNodes().root != nullptr);
    for (int ms = 0; ms < 120000 && !TransitionTarget(); ms += 10) Tick(ms % 500 == 0);
    EXPECT_EQ(TransitionTarget(), WinToMap);
}

// Where the win counts a gold level's prize in the goal panel, the number stands beside the gold's
// icon: beside the goal's icon and check it would read as that many tiles, jewels or phoenixes.
TEST_F(LevelSequenceTest, AGoldLevelsPrizeIsCountedBesideTheGoldsIconWhereOtherLevelsKeepTheirGoals) {
    RunLua("NODES = NODES or {} for _, k in ipairs({ 'tile', 'gem', 'gold', 'phoenix', 'plant' }) do "
           "NODES['g_int_res_icon_' .. k] = { type = 0, id = k } end "
           "NODES.g_int_res_icon_completed = { type = 0, id = 'check' }");
    struct Case {
        const char* mode;
        int task;
        const char* goal_icon;
        std::vector<std::string> counted_beside;  // the panel's icons while the prize is counted
    };
    const Case cases[] = {
        {"gold", 0, "tile", {"gold"}},
        {"gold", 1, "gem", {"gold"}},
        {"gold", 4, "phoenix", {"gold"}},
        {"crash", 10, "plant", {"plant", "check"}},
    };
    const auto icons = [] {
        std::vector<std::string> ids;
        for (int i = 0; i < g_int_res.main->GetChildCount(); ++i) {
            const std::string& id = g_int_res.main->GetChild(i)->GetId();
            if (!id.empty()) ids.push_back(id);
        }
        return ids;
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode + std::string(" ") + k.goal_icon);
        GameData().DoString("levels_task = { t = { { type = " + std::to_string(k.task) + ", num = 5 } } } levels_mode.t = { name = '" +
                            k.mode + "' }");
        CurrentLevel.name = "t";
        CurrentLevel.mode = k.mode;
        LevelEnter();
        ASSERT_TRUE(IsLevelLoaded());
        RunPhase(kLevelStart, 4000);
        ASSERT_EQ(CurrentLevel.phase, kLevelPlay);
        EXPECT_EQ(icons(), std::vector<std::string>{k.goal_icon});
        g_int_res.AddGold(5);
        for (int ms = 0; ms < 20000 && (CurrentLevel.phase != kLevelWin || CurrentLevel.step < 5); ms += 10) Tick();
        ASSERT_EQ(CurrentLevel.phase, kLevelWin);
        ASSERT_GE(CurrentLevel.step, 5) << "the prize never flew from the panel";
        EXPECT_EQ(icons(), k.counted_beside);
        EXPECT_EQ(g_int_res.completed_text->IsVisible(), k.counted_beside.size() > 1) << "the goal's count under the prize";
        LevelLeave();
        InitTransition();
    }
    GameData().DoString("levels_task = nil");
}

TEST(LevelWinLook, ThePrizeChoosesTheWindowTheNumberAndTheText) {
    struct Case {
        int kind, amount;
        const char* root;
        const char* number;
        const char* body;
    };
    const Case cases[] = {
        {3, 7, "g_int_levelwin_normal_gold1", "nt_g_levelwin_num1", "levelwin_text_gold_m"},
        {3, 1500, "g_int_levelwin_normal_gold4", "nt_g_levelwin_num4", "levelwin_text_gold_m"},
        {3, 1, "g_int_levelwin_normal_gold1", "nt_g_levelwin_num1", "levelwin_text_gold_m"},
        {2, 1, "g_int_levelwin_normal_weapon", "nt_g_levelwin_num1", "levelwin_text_weapon_o"},
        {2, 2, "g_int_levelwin_normal_weapon", "nt_g_levelwin_num1", "levelwin_text_weapon_m"},
        {1, 120, "g_int_levelwin_normal_crash", "nt_g_levelwin_num3", "levelwin_text_crash_m"},
        {4, 1, "g_int_levelwin_normal_object", "nt_g_levelwin_num1", "levelwin_text_object_o"},
        {0, 99, "g_int_levelwin_normal_crystal", "nt_g_levelwin_num2", "levelwin_text_crystal_m"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.amount);
        EXPECT_EQ(WinRootName(k.kind, k.amount), k.root);
        EXPECT_EQ(WinNumberName(k.amount), k.number);
        EXPECT_EQ(WinBodyKey(k.kind, k.amount), k.body);
    }
    // 12 units take 125 ms each; 3 would take 500, capped at 300; none or thousands never divide by 0.
    EXPECT_EQ(WinCountUnitMs(12), 125);
    EXPECT_EQ(WinCountUnitMs(3), 300);
    EXPECT_EQ(WinCountUnitMs(0), 300);
    EXPECT_EQ(WinCountUnitMs(1501), 1);
}

TEST_F(LevelSequenceTest, BonusGoldComesInTurnThenItsLastAndAnEmptyListGivesNothing) {
    struct Case {
        const char* mode;
        const char* list;
        std::vector<int> values;
    };
    const Case cases[] = {
        {"bonus", "{ 5, 10, 20 }", {5, 10, 20, 20}},
        {"bonus", "{}", {0, 0}},
        {"gold", "{ 5, 10, 20 }", {0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.mode) + k.list);
        GameData().DoString(std::string("g_interface = { bonus_gold = ") + k.list + " }");
        CurrentLevel.mode = k.mode;
        ResetLevelState();
        for (int v : k.values) EXPECT_EQ(NextBonusGold(), v);
    }
    std::string many = "g_interface = { bonus_gold = { ";
    for (int i = 1; i <= 150; ++i) many += std::to_string(i) + ", ";
    GameData().DoString(many + "} }");
    CurrentLevel.mode = "bonus";
    ResetLevelState();
    EXPECT_EQ(CurrentLevel.bonus_gold_count, 100);
    GameData().DoString("g_interface = nil");
}

TEST_F(LevelSequenceTest, AGoalWaitsForACalmBoardAndLocksInputAfterFiveSeconds) {
    EnterAndPlay();
    CurrentLevel.time_over = true;
    S_SetFlyBusy();
    FrameMs(100);
    LevelUpdate();  // the wait begins; its 5000 ms count from the next frame
    for (int ms = 0; ms < 5000; ms += 100) {
        S_SetFlyBusy();  // a tool still flies
        FrameMs(100);
        LevelUpdate();
    }
    EXPECT_FALSE(s_field.input_locked);
    S_SetFlyBusy();
    FrameMs(100);
    LevelUpdate();
    EXPECT_TRUE(s_field.input_locked);
    EXPECT_EQ(CurrentLevelPhase(), kLevelPlay);
    for (int i = 0; i < 3; ++i) LevelUpdate();  // the flight is over
    EXPECT_EQ(CurrentLevelPhase(), kLevelFail);
    // The goal and the time-out in one frame: the win.
    SetLevelPhaseStart();
    CurrentLevel.phase = kLevelPlay;
    CurrentLevel.goal_reached = CurrentLevel.time_over = true;
    LevelUpdate();
    EXPECT_EQ(CurrentLevelPhase(), kLevelWin);
}

TEST_F(LevelSequenceTest, TheMenuHasTheButtonsOfTheModeAndCountsAPuzzleRestartAsAFailure) {
    EXPECT_STREQ(A4_MenuOf("gold").menu, "a4_ingame_normal_1");
    EXPECT_STREQ(A4_MenuOf("shell").restart, "a4_restart_normal_1");
    EXPECT_STREQ(A4_MenuOf("puzzle").restart, "a4_restart_puzzle");
    EXPECT_EQ(A4_MenuOf("bonus").restart, nullptr);
    EXPECT_STREQ(A4_MenuOf("bonus").resume, "a4_resume_normal_timed");
    EXPECT_EQ(A4_MenuOf("battle").restart, nullptr);
    EXPECT_EQ(A4_MenuOf("p_ispy").menu, nullptr);
    const std::pair<int, int> counts[] = {{1, 11}, {11, 12}, {18, 19}, {19, 19}, {0, 0}, {2, 2}, {3, 3}, {10, 10}};
    for (const auto& c : counts) EXPECT_EQ(CountedPuzzleFailure(c.first), c.second) << c.first;

    // The menu holds the level; its restart comes after the vanish.
    LevelChoice.extra = true;
    extra_levels[0][0] = LevelRecord{};
    extra_levels[0][0].status = 1;
    EnterAndPlay("puzzle");
    A4_Open(0);
    EXPECT_TRUE(CurrentLevel.overlay_open);
    EXPECT_TRUE(IsLevelBusy());
    A4_OnRestart(nullptr);
    for (int i = 0; i < 300 && WindowRegistry::IsOpen(4); ++i) {
        FrameMs(10);
        A4_Update();
        A4_Render();
    }
    EXPECT_FALSE(WindowRegistry::IsOpen(4));
    EXPECT_FALSE(CurrentLevel.overlay_open);
    EXPECT_EQ(CurrentLevel.phase, kLevelRestart);
    EXPECT_EQ(extra_levels[0][0].status, 11);
    extra_levels[0][0] = LevelRecord{};
}

// Aborting a level, or leaving it failed, returns to where the player chose it.
TEST_F(LevelSequenceTest, AbortingOrLeavingAFailedLevelReturnsWhereItWasChosen) {
    struct Case {
        const char* what;
        bool extra, edition;
        TransitionId abort, fail;
    };
    const Case cases[] = {
        {"the map", false, false, AbortToMap, FailToMap},
        {"the levels window's extra list", true, false, AbortToLevels, LevelEndToLevels},
        {"the extras screen's levels", false, true, AbortToExtras, LevelEndToExtras},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        LevelChoice = LevelChoiceState{};
        LevelChoice.extra = k.extra;
        LevelChoice.edition = k.edition;
        EnterAndPlay("gold");
        InitTransition();
        A14_OnYes(nullptr);
        EXPECT_EQ(TransitionTarget(), k.abort);
        InitTransition();
        A36_OnMenu(nullptr);
        EXPECT_EQ(TransitionTarget(), k.fail);
        InitTransition();
        LevelLeave();
    }
}

TEST_F(LevelSequenceTest, TheSecondCountedFailureOfAnExtraPuzzleOffersTheSkip) {
    LevelChoice.extra = true;
    extra_levels[0][0] = LevelRecord{};
    extra_levels[0][0].status = 1;
    const char* variants[] = {"puzzle", "puzzle_skip", "puzzle_skip"};
    for (const char* v : variants) {
        CurrentLevel.mode = "puzzle";
        A36_Open();
        EXPECT_EQ(A36_Variant(), v);
        A36_Close();
    }
    EXPECT_EQ(extra_levels[0][0].status, 13);
    extra_levels[0][0] = LevelRecord{};
}

TEST_F(LevelSequenceTest, ThePauseOverlayHoldsTheTimerAndIgnoresClicksForItsFade) {
    A50_Open(false);
    EXPECT_TRUE(CurrentLevel.timer_held);
    const auto click = [this] {
        Hge().SetKey(HGEK_LBUTTON, true);
        InputState::Update();
        Hge().SetKey(HGEK_LBUTTON, false);
        FrameMs(100);
        InputState::Update();
        A50_Input();
        A50_Update();
    };
    for (int i = 0; i < 4; ++i) click();  // the fade-in takes more than 300 ms
    EXPECT_FALSE(A50_Vanishing());
    click();
    EXPECT_TRUE(A50_Vanishing());
    for (int i = 0; i < 4; ++i) click();
    EXPECT_FALSE(WindowRegistry::IsOpen(50));
    EXPECT_FALSE(CurrentLevel.timer_held);
}

TEST(BackgroundShift, NarrowerScreensMoveTheShiftedNodesByTheirFactor) {
    EXPECT_FLOAT_EQ(100 - BackgroundScenario::ShiftedX(100, 100, 0), 171.0f);
    EXPECT_FLOAT_EQ(100 - BackgroundScenario::ShiftedX(100, 50, 0), 85.5f);
    EXPECT_FLOAT_EQ(BackgroundScenario::ShiftedX(100, -20, 0) - 100, 34.2f);
    EXPECT_FLOAT_EQ(BackgroundScenario::ShiftedX(100, 100, 171), 100.0f);
    EXPECT_FLOAT_EQ(BackgroundScenario::ShiftedX(100, 100, 200), 100.0f);
    EXPECT_FLOAT_EQ(100 - BackgroundScenario::ShiftedX(100, 50, 170), 0.5f);
}

// The real game over its shipped data, started from the title with the debug start level.
class LevelRunTest : public ztest::LevelFromTitleTest {
protected:
    // Plays from the title into the test level; the set-up runs once the game has read its data.
    void PlayTestLevel(const std::function<void(HeadlessHge&, int)>& in_play, int max_frames,
                       const std::function<void()>& before = nullptr) {
        PlayFromTitle(
            "",
            [&] {
                ztest::StartTestLevel("test_level");
                if (before) before();
            },
            [this](HeadlessHge&, int) { saw_appear_ = saw_appear_ || s_field.appear_active; }, in_play, max_frames);
    }

    // The chain of three blue stars that takes the flower below them, t frames after it begins: the
    // button down on each star in turn, two frames apart, then up.
    static void DragStars(HeadlessHge& hge, int t) {
        static const int kStars[3][2] = {{12, 5}, {12, 6}, {13, 6}};
        if (t < 0 || t >= 8) return;
        if (t / 2 == 3) {
            hge.SetKey(HGEK_LBUTTON, false);
            return;
        }
        const hgeVector at = OnCanvas(kStars[t / 2][0], kStars[t / 2][1]);
        hge.SetMouse(at.x, at.y);
        hge.SetKey(HGEK_LBUTTON, true);
    }

    bool saw_appear_ = false;
};

struct Seen {
    float x, y, w, h;
};

TEST_F(LevelRunTest, TheTestLevelAppearsFromTheTitleAndDrawsItsBoardWhereTheLayoutPutsIt) {
    std::vector<Seen> quads;
    PlayTestLevel(
        [&](HeadlessHge& hge, int in_play) {
            // The cells' pop effects have ended and the first fill has settled.
            if (in_play < 40 || s_field.fall_pending || !quads.empty()) return;
            for (const hgeQuad& q : hge.Quads()) {
                const float x1 = std::min({q.v[0].x, q.v[1].x, q.v[2].x, q.v[3].x});
                const float x2 = std::max({q.v[0].x, q.v[1].x, q.v[2].x, q.v[3].x});
                const float y1 = std::min({q.v[0].y, q.v[1].y, q.v[2].y, q.v[3].y});
                const float y2 = std::max({q.v[0].y, q.v[1].y, q.v[2].y, q.v[3].y});
                quads.push_back({(x1 + x2) / 2, (y1 + y2) / 2, x2 - x1, y2 - y1});
            }
            EngineCore::RequestExit();
        },
        2000);
    ASSERT_GE(play_frame_, 0) << "the level never came into play";
    EXPECT_TRUE(saw_appear_);
    EXPECT_EQ(CurrentLevel.name, "test_level");
    ASSERT_EQ(lea_amount, 2);

    // The backdrop lies under it all, centred on the wide screen's design: the margin is the
    // offset of everything drawn.
    const auto backdrop = std::find_if(quads.begin(), quads.end(), [](const Seen& s) { return s.w == 1366 && s.h == 768; });
    ASSERT_NE(backdrop, quads.end());
    EXPECT_EQ(backdrop - quads.begin(), 0);
    const float margin = backdrop->x - 512;
    EXPECT_EQ(backdrop->y, 384);

    // Every present cell of the first field shows its cell, and its chip where it holds one; the
    // cells that come later show nothing; the outline stands on the board's rim.
    const auto count_at = [&](float x, float y, float w, float h) {
        return std::count_if(quads.begin(), quads.end(), [&](const Seen& s) {
            return std::fabs(s.x - margin - x) < 1 && std::fabs(s.y - y) < 1 && std::fabs(s.w - w) < 1 &&
                   std::fabs(s.h - h) < 1;
        });
    };
    const S_GF& f = s_gf[0];
    int cells = 0;
    for (int c = 0; c < kFieldCols; ++c) {
        for (int r = 0; r < kFieldRows; ++r) {
            const hgeVector at = f.GetCellPos(c, r);
            const bool shown = f.CellExists(c, r);
            SCOPED_TRACE(::testing::Message() << c << "," << r);
            EXPECT_EQ(count_at(at.x, at.y, 72, 62) >= 1, shown);  // the cell (and a tile under the piece)
            const S_CELL& cell = f.cell[c][r];
            const bool chip = std::count(cell.el_id, cell.el_id + cell.num_el, ElId::kChip) > 0;
            if (chip || !shown || f.keep_empty[c][r]) {
                EXPECT_EQ(count_at(at.x, at.y, 64, 64), shown && chip ? 1 : 0);
            }
            int edges = 0;
            for (int d = 0; d < 6; ++d) edges += s_edge[0].has_edge[d][c][r];
            EXPECT_EQ(count_at(at.x, at.y, 96, 86), shown ? edges : 0);
            cells += shown;
        }
    }
    EXPECT_GT(cells, 100);
    EXPECT_EQ(f.cell[8][4].state, CellState::kLater);
    EXPECT_EQ(f.GetCellPos(8, 5), hgeVector(512, 384));
}

// A board that has settled: nothing could fall into or be generated in any empty present cell (its
// upper neighbour present and holding nothing that falls, or a border between them).
::testing::AssertionResult Settled(const S_GF& f) {
    for (int r = 0; r < kFieldRows; ++r) {
        for (int c = 0; c < kFieldCols; ++c) {
            const S_CELL& cell = f.cell[c][r];
            if (cell.state != CellState::kPresent || f.IsCellBusy(c, r)) continue;
            bool piece = false;
            for (int i = 0; i < cell.num_el; ++i) piece = piece || s_el[f.gf].el[cell.el[i]].layer == ElLayer::kPiece;
            if (piece || f.HasLayer(ElLayer::kCloud, c, r)) continue;
            const int ac = s_geom.nb_col[kDirUp][c][r], ar = s_geom.nb_row[kDirUp][c][r];
            const bool above = ar >= 0 && f.CellExists(ac, ar) && !f.IsCellBusy(ac, ar);
            if (f.IsSeparated(c, r, ac, ar, kDirUp)) continue;
            if (!above || const_cast<S_GF&>(f).GetFallClass(ac, ar) != -1)
                return ::testing::AssertionFailure() << "(" << c << ", " << r << ") is empty";
        }
    }
    return ::testing::AssertionSuccess();
}

// Scripted chains on the test level: a drag over three blue stars shows its marks and arrows and,
// released, takes its chips, turns the black chip beside it into a chip of their colour and takes
// the plant below it; once the board has settled, a drag along the row of eight to its coin
// leaves two coins at its end. The emptied cells are refilled, except the one under a border.
TEST_F(LevelRunTest, ScriptedChainsEmptyTheirCellsBreakTheirNeighboursAndLeaveCoins) {
    const std::vector<Cell> stars = {{12, 5}, {12, 6}, {13, 6}};
    std::vector<Cell> row;
    for (int c = 3; c <= 10; ++c) row.emplace_back(c, 1);
    int len = 0;
    bool ready = false;
    std::string links[3];
    int second = -1, done = -1;
    PlayTestLevel(
        [&](HeadlessHge& hge, int in_play) {
            Drag(hge, in_play - 5, stars);
            if (in_play == 11) {
                len = s_input.len;
                ready = s_input.ready;
                for (int k = 0; k < 3; ++k) links[k] = s_input.link_nodes[k] ? s_input.link_nodes[k]->GetId() : "";
            }
            if (second < 0 && in_play > 20 && !s_field.fall_pending && !s_field.field_busy) second = in_play;
            if (second >= 0) Drag(hge, in_play - second, row);
            if (second >= 0 && done < 0 && in_play > second + 30 && !s_field.fall_pending && !s_field.field_busy) {
                done = in_play;
                EngineCore::RequestExit();
            }
        },
        4000);
    ASSERT_GE(play_frame_, 0) << "the level never came into play";
    ASSERT_GE(done, 0) << "the board never settled";
    EXPECT_EQ(len, 3);
    EXPECT_TRUE(ready);
    EXPECT_EQ(links[1], "s_arrow_5_2");  // down
    EXPECT_EQ(links[2], "s_arrow_5_6");  // down-right

    S_GF& f = s_gf[0];
    for (const Cell& c : stars) EXPECT_NE(f.GetChainable(c.first, c.second), -1) << c.first;  // refilled
    EXPECT_EQ(f.FindElAny(ElId::kBlackChip, -1, 11, 6), -1);
    const int chip = f.FindElAny(ElId::kChip, -1, 11, 6);
    ASSERT_NE(chip, -1);
    EXPECT_EQ(s_el[0].el[chip].add, 5);
    EXPECT_EQ(f.FindElAny(ElId::kPlant, -1, 13, 7), -1);
    EXPECT_EQ(g_level_stat.Of(BoardTally::kPlant).total, 1);

    for (int c = 3; c <= 7; ++c) EXPECT_NE(f.FindElAny(ElId::kChip, -1, c, 1), -1) << c;
    EXPECT_EQ(f.cell[8][1].num_el, 1);  // the cell alone: a border on the lower side of the one above
    for (int c = 9; c <= 10; ++c) EXPECT_NE(f.FindElAny(ElId::kCoin, -1, c, 1), -1) << c;
    EXPECT_EQ(g_level_stat.chain_lengths.calls, 2);
    EXPECT_EQ(g_level_stat.chain_lengths.total, 3 + 8);
    EXPECT_EQ(g_level_stat.chain_coins.total, 1);
    EXPECT_FALSE(s_input.selecting);
    EXPECT_TRUE(Settled(f));
}

// The test level played by a script that looks for a chain of three on the settled board, drags
// it, and waits for the board to settle again, many times over: no fault is logged and every
// settled board is full wherever a piece can reach. New pieces come in the level's first two
// colours, so a chain is always there to find.
TEST_F(LevelRunTest, ScriptedChainsRefillTheBoardAgainAndAgain) {
    using Cell = std::pair<int, int>;
    constexpr int kChains = 15;
    std::vector<Cell> chain;
    int start = -1, settled_boards = 0;
    std::string fault;
    int missing_art = -1;
    // Three neighbouring pieces of one chip colour, or coins beside a chip, with no border between.
    const auto find_chain = [&chain]() {
        S_GF& f = s_gf[0];
        const auto colour = [&f](int c, int r) {
            int k = -2;
            if (!S_GEOM::InGrid(c, r) || f.GetSelectable(c, r, k) == -1) return -2;
            return k;
        };
        const auto joins = [&](int c, int r, int k) {
            const int own = colour(c, r);
            return own == k || (own == -1 && f.GetChainable(c, r) != -1);
        };
        for (int r = kFieldRows - 1; r >= 0; --r) {
            for (int c = 0; c < kFieldCols; ++c) {
                const int k = colour(c, r);
                if (k < 0 || f.FindElAny(ElId::kChip, -1, c, r) == -1) continue;
                for (int d = 0; d < 6; ++d) {
                    const int c2 = s_geom.nb_col[d][c][r], r2 = s_geom.nb_row[d][c][r];
                    if (!joins(c2, r2, k) || !f.IsNeighbour(c, r, c2, r2, true)) continue;
                    for (int e = 0; e < 6; ++e) {
                        const int c3 = s_geom.nb_col[e][c2][r2], r3 = s_geom.nb_row[e][c2][r2];
                        if ((c3 == c && r3 == r) || !joins(c3, r3, k) || !f.IsNeighbour(c2, r2, c3, r3, true)) continue;
                        chain = {{c, r}, {c2, r2}, {c3, r3}};
                        return true;
                    }
                }
            }
        }
        return false;
    };
    PlayTestLevel(
        [&](HeadlessHge& hge, int in_play) {
            // New pieces in two colours, so that a chain is always found.
            if (in_play == 0 && play_frame_ >= 0 && lea_amount > 0 && s_field.chip_num != 2) {
                s_field.chip_num = 2;
                s_gen.Rebuild();
            }
            const bool calm = !s_field.fall_pending && !s_field.field_busy && !s_field.input_locked;
            if (start < 0) {
                if (in_play < 40 || !calm) return;
                if (!Settled(s_gf[0]) && fault.empty()) fault = Settled(s_gf[0]).message();
                ++settled_boards;
                if (g_level_stat.chain_lengths.calls >= kChains || !find_chain()) {
                    missing_art = 0;
                    for (const std::string& line : hge.LogLines())
                        missing_art += line.find("fx descriptor [s_fall") != std::string::npos ||
                                       line.find("sound not found [g_") != std::string::npos;
                    EngineCore::RequestExit();
                    return;
                }
                start = in_play;
            }
            const int t = in_play - start, k = t / 2;
            if (t % 2 != 0) return;
            if (k == static_cast<int>(chain.size())) {
                hge.SetKey(HGEK_LBUTTON, false);
            } else if (k > static_cast<int>(chain.size())) {
                if (t > 12) start = -1;
            } else {
                const hgeVector at = OnCanvas(chain[k].first, chain[k].second);
                hge.SetMouse(at.x, at.y);
                hge.SetKey(HGEK_LBUTTON, true);
            }
        },
        12000);
    ASSERT_GE(play_frame_, 0) << "the level never came into play";
    EXPECT_EQ(g_level_stat.chain_lengths.calls, kChains);
    EXPECT_GT(settled_boards, kChains);
    EXPECT_EQ(fault, "");
    for (int i = 0; i < ScreenLog::kLines; ++i) EXPECT_EQ(ScreenLog::GetLine(i).rfind("_S_", 0), std::string::npos) << ScreenLog::GetLine(i);
    EXPECT_EQ(missing_art, 0);
}

// The panels in the real game: a timed test level whose task is one flower; the chain of three
// stars takes the flower, which flies to the resources panel and reaches the goal there.
TEST_F(LevelRunTest, ChainsUntilTheGoalRaiseItWhileTheSandHasSunkAndTheTimerStands) {
    bool shown = false, goal = false, frozen = false, sunk = false;
    float left = 0;
    int goal_frame = -1;
    PlayTestLevel(
        [&](HeadlessHge& hge, int in_play) {
            if (in_play == 0) shown = g_int_timer.shown && g_int_res.shown && g_int_menu.shown;
            DragStars(hge, in_play - 150);  // once the sand has risen
            if (goal_frame < 0 && CurrentLevel.goal_reached) {
                goal_frame = in_play;
                goal = true;
                frozen = g_int_timer.frozen;
                left = g_int_timer.time_left;
                sunk = left < static_cast<float>(g_int_timer.time_total);
            }
            if (goal_frame >= 0 && in_play == goal_frame + 30) {
                left = g_int_timer.time_left - left;  // how far it moved since
                EngineCore::RequestExit();
            }
        },
        4000, [] {
            GameData().DoString("levels_task.test_level = { { type = 10, num = 1 } }");
            PlayerProfile.is_time = true;
        });
    ASSERT_GE(play_frame_, 0) << "the level never came into play";
    EXPECT_TRUE(shown);
    ASSERT_TRUE(goal) << "the goal was never reached";
    EXPECT_TRUE(frozen);
    EXPECT_TRUE(sunk);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(g_int_res.count, 1);
    EXPECT_EQ(g_interface.hover.Name(), "");  // a gold level with a flower task has no hover set
}

TEST_F(LevelRunTest, ATimedLevelRunsFromItsFirstChainUntilItsTimeIsOver) {
    int over_frame = -1, chain_frame = 150;
    PlayTestLevel(
        [&](HeadlessHge& hge, int in_play) {
            DragStars(hge, in_play - chain_frame);
            if (over_frame < 0 && CurrentLevel.time_over) over_frame = in_play;
            if (over_frame >= 0 && in_play == over_frame + 10) EngineCore::RequestExit();
        },
        4000, [] {
            GameData().DoString("levels_timer.test_level = { ttime1 = 1 }");
            PlayerProfile.is_time = true;
        });
    ASSERT_GE(play_frame_, 0) << "the level never came into play";
    ASSERT_GE(over_frame, 0) << "the time never ran out";
    EXPECT_GT(over_frame, chain_frame + 60);  // a second of play, at least
    EXPECT_FALSE(CurrentLevel.goal_reached);
    EXPECT_GT(g_int_timer.played_ms, 1000);
    EXPECT_FALSE(g_int_timer.gold_kept);
    EXPECT_EQ(CurrentLevelPhase(), kLevelFail);
}

// The sand's warning is a tip shown every time its condition holds: closed by its OK while the
// sand keeps running out, it does not come back at once for good, and the time runs out into the
// failed window.
TEST_F(LevelRunTest, TheHurryTipClosedByItsOkLetsTheTimeRunOutIntoTheFailedWindow) {
    const int kHurry = 63;
    ASSERT_EQ(TipName(kHurry), "TIP_G_TIMER");
    WindowHandlersOf(8) = WindowHandlers{&A8_Input, &A8_Update, &A8_Render};
    const int chain_frame = 150;
    int showings = 0, shown_at = -1, press_at = -1, failed_window_at = -1;
    bool showing = false;
    PlayTestLevel(
        [&](HeadlessHge& hge, int in_play) {
            // The player has seen every tip but this one and is past the first level (the profile
            // is the game's by now).
            if (in_play == 0) {
                PlayerProfile.level_num = 1;
                std::fill(std::begin(PlayerProfile.is_tip), std::end(PlayerProfile.is_tip), false);
                PlayerProfile.is_tip[kHurry] = true;
                PlayerProfile.is_show_tips = true;
            }
            DragStars(hge, in_play - chain_frame);
            const bool now = A8_IsShowing(kHurry);
            if (now && !showing) {
                ++showings;
                shown_at = in_play;
            }
            showing = now;
            // Its OK clicked once the window has come in: pointer on it, press, release.
            const TipWindowState& tip = A8_State();
            if (showing && !tip.appearing && !tip.vanishing && tip.ok_button && press_at < 0 && in_play > shown_at + 30) {
                const hgeRect& r = tip.ok_button->GetHitRect();
                hge.SetMouse((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
                press_at = in_play + 2;
            }
            if (press_at >= 0 && in_play == press_at) hge.SetKey(HGEK_LBUTTON, true);
            if (press_at >= 0 && in_play == press_at + 2) {
                hge.SetKey(HGEK_LBUTTON, false);
                if (showing) press_at = -1;  // still there after the click: given again once it stands
            }
            if (failed_window_at < 0 && WindowRegistry::IsOpen(36)) failed_window_at = in_play;
            if (failed_window_at >= 0 && in_play == failed_window_at + 10) EngineCore::RequestExit();
        },
        9000, [&] {
            GameData().DoString("levels_timer.test_level = { ttime1 = 6 }");
            PlayerProfile.is_time = true;
        });
    ASSERT_GE(play_frame_, 0) << "the level never came into play";
    EXPECT_EQ(showings, 1) << "the hurry tip came back after its OK";
    EXPECT_TRUE(CurrentLevel.time_over) << "the time never ran out";
    EXPECT_GE(failed_window_at, 0) << "the failed window never opened";
    EXPECT_EQ(CurrentLevelPhase(), kLevelFail);
}

}  // namespace
