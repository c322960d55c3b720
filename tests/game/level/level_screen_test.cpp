// The level flow as far as the field needs it: entering runs the level file as plain data in a
// state of its own and builds the field, or logs why not and leaves the level; a goal or the time
// running out waits for a calm board; and the real game, started over its own data, plays into the
// test level through its appear and draws the board where its layout puts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <boost/format.hpp>

#include "engine/core/z_lua.h"
#include "engine/fx/z_fx.h"
#include "game/app/logo_screen.h"
#include "game/app/screen_transition.h"
#include "game/editor/level_file.h"
#include "game/field/chain_input.h"
#include "game/field/s_edge.h"
#include "game/field/s_el.h"
#include "game/field/s_field.h"
#include "game/field/s_gf.h"
#include "game/level/level_screen.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/services/screen_log.h"
#include "game/services/window_registry.h"
#include "tests/engine/scene/scene_fixture.h"
#include "tests/game/app/game_run_fixture.h"
#include "tests/support/largest_level.h"

namespace {

namespace fs = std::filesystem;

class LevelFlowTest : public ztest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RunLua("dir_leveldata = [[" + dir_.Str() + "/]] FX = { s_level_win_gf_dis = { stopflags = 1, lifetime = 800 } }");
        GameData().DoString("levels_chips = { t = {} }");
        CurrentLevel = CurrentLevelState{};
        CurrentLevel.name = "t";
        WindowRegistry::Init();
        InitTransition();
        ScreenLog::Clear();
    }
    void TearDown() override {
        LevelLeave();
        InitTransition();
        GameData().DoString("levels_chips = nil");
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
        GameData().DoString("levels_chips['" + name + "'] = {}");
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

constexpr const char* kOneField = "lea_amount = 1 lea_1 = { pos = { 512, 384 }, el = { { id = 10, pos = { 1, 1 }, flag = { 0, 0 } } } }";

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
        // The frame goes on without a board, and the level is left as soon as the router takes it.
        LevelInput();
        LevelRender();
        LevelUpdate();
        EXPECT_EQ(TransitionTarget(), FailToMap);
        LevelLeave();
    }
    EXPECT_FALSE(fs::exists(marker));
}

TEST_F(LevelFlowTest, EveryLoadRunsTheFileInAFreshState) {
    WriteLevel("a", "lea_amount = 2 lea_1 = { pos = { 1, 2 }, el = {} } lea_2 = { pos = { 1, 2 }, el = {} }");
    WriteLevel("b", "lea_amount = 2 lea_1 = { pos = { 1, 2 }, el = {} }");
    ASSERT_TRUE(Enter("a"));
    LevelLeave();
    EXPECT_FALSE(Enter("b"));  // an earlier level's lea_2 is gone
    EXPECT_EQ(ScreenLog::GetLine(1), "_S_GF::Load: lea_2 is not a table");
}

TEST_F(LevelFlowTest, TheLargestLevelLoadsWithinTheLoadersBounds) {
    const std::string text = ztest::LargestLevelText();
    ASSERT_GT(text.size(), 7u * 1000 * 1000);
    WriteLevel("t", text);
    ASSERT_TRUE(Enter("t")) << ScreenLog::GetLine(0);
    EXPECT_EQ(lea_amount, 4);
    EXPECT_EQ(s_gf[3].cell[16][10].num_el, kStackMax);
    EXPECT_EQ(s_gf[3].extra_amount, 20);
    EXPECT_EQ(s_gf[3].extra_num[19], kExtraRecords);
    EXPECT_EQ(s_gf[3].extra[19][499][Staging::kAmount1], 5);
}

TEST_F(LevelFlowTest, TheBoardAppearsOnceTheScreenIsUncoveredThenTakesInput) {
    WriteLevel("t", kOneField);
    StartTransition(LogoToLevel);  // a cover still runs
    ASSERT_TRUE(Enter("t"));
    LevelUpdate();
    EXPECT_EQ(CurrentLevelPhase(), kLevelStart);
    EXPECT_FALSE(s_field.appear_active);
    InitTransition();
    LevelUpdate();
    EXPECT_TRUE(s_field.appear_active);
    EXPECT_FALSE(CurrentLevel.input_allowed);
    for (int i = 0; i < 20 && CurrentLevelPhase() != kLevelPlay; ++i) {
        FrameMs(101);
        LevelUpdate();
    }
    EXPECT_EQ(CurrentLevelPhase(), kLevelPlay);
    EXPECT_TRUE(CurrentLevel.input_allowed);
    EXPECT_FALSE(IsLevelBusy());

    const int before = s_input.hint_calls;
    LevelInput();
    EXPECT_EQ(s_input.hint_calls, before + 1);
    LevelOverlayFlag = true;  // a window over the level holds the board's input back
    LevelInput();
    EXPECT_TRUE(IsLevelBusy());
    LevelOverlayFlag = false;
    EXPECT_EQ(s_input.hint_calls, before + 1);
}

TEST_F(LevelFlowTest, AGoalWaitsForACalmBoardAndLocksInputAfterFiveSeconds) {
    WriteLevel("t", kOneField);
    ASSERT_TRUE(Enter("t"));
    for (int i = 0; i < 20 && CurrentLevelPhase() != kLevelPlay; ++i) {
        FrameMs(101);
        LevelUpdate();
    }
    ASSERT_EQ(CurrentLevelPhase(), kLevelPlay);
    CurrentLevel.time_over = true;
    S_SetFlyBusy();  // a tool still flies
    FrameMs(100);
    LevelUpdate();
    EXPECT_EQ(CurrentLevelPhase(), kLevelPlay);
    for (int ms = 100; ms < 5000; ms += 100) {
        S_SetFlyBusy();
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
    EXPECT_FALSE(CurrentLevel.input_allowed);
    EXPECT_EQ(s_gf[0].root->GetFx()->GetLifetime(), 0.8f);  // "s_level_win_gf_dis"
    for (int i = 0; i < 20 && TransitionTarget() == -1; ++i) {
        FrameMs(100);
        LevelUpdate();
    }
    EXPECT_EQ(TransitionTarget(), FailToMap);
}

// The real game over its shipped data, started from the title with the debug start level.
class LevelRunTest : public ztest::ShippedGameRunTest {
protected:
    void SetUp() override {
        ShippedGameRunTest::SetUp();
        UseLogoScreen();
        WindowHandlersOf(1) = WindowHandlers{&LevelInput, &LevelUpdate, &LevelRender};
    }
};

struct Seen {
    float x, y, w, h;
};

TEST_F(LevelRunTest, TheTestLevelAppearsFromTheTitleAndDrawsItsBoardWhereTheLayoutPutsIt) {
    int skip_frame = -1, key_frame = -1, play_frame = -1;
    bool saw_appear = false;
    std::vector<Seen> quads;
    Run(
        [&](HeadlessHge& hge, int frame) {
            if (frame == 1) GameData().DoString("debug.play_level = 'test_level'");
            const LogoScreenPhase phase = A13_Phase();
            // A key skips the logo, and at the title's prompt a click leads in.
            if (phase.logos_active && !IsTransitionActive() && skip_frame < 0) skip_frame = frame;
            if (frame == skip_frame) hge.SetKey(HGEK_ENTER, true);
            if (frame == skip_frame + 1) hge.SetKey(HGEK_ENTER, false);
            if (phase.press_active && key_frame < 0) key_frame = frame + 2;
            if (frame == key_frame) hge.SetKey(HGEK_LBUTTON, true);
            if (frame == key_frame + 1) hge.SetKey(HGEK_LBUTTON, false);
            saw_appear = saw_appear || s_field.appear_active;
            if (play_frame < 0 && IsLevelLoaded() && CurrentLevelPhase() == kLevelPlay) play_frame = frame;
            if (play_frame >= 0 && frame == play_frame + 40) {  // the cells' pop effects have ended
                for (const hgeQuad& q : hge.Quads()) {
                    const float x1 = std::min({q.v[0].x, q.v[1].x, q.v[2].x, q.v[3].x});
                    const float x2 = std::max({q.v[0].x, q.v[1].x, q.v[2].x, q.v[3].x});
                    const float y1 = std::min({q.v[0].y, q.v[1].y, q.v[2].y, q.v[3].y});
                    const float y2 = std::max({q.v[0].y, q.v[1].y, q.v[2].y, q.v[3].y});
                    quads.push_back({(x1 + x2) / 2, (y1 + y2) / 2, x2 - x1, y2 - y1});
                }
                EngineCore::RequestExit();
            }
        },
        2000);
    ASSERT_GE(play_frame, 0) << "the level never came into play";
    EXPECT_TRUE(saw_appear);
    EXPECT_EQ(CurrentLevel.name, "test_level");
    ASSERT_EQ(lea_amount, 2);

    // The backdrop lies under it all, centred on the wide screen's design: the margin is the
    // offset of everything drawn.
    const auto backdrop = std::find_if(quads.begin(), quads.end(), [](const Seen& s) { return s.w == 1366 && s.h == 768; });
    ASSERT_NE(backdrop, quads.end());
    EXPECT_EQ(backdrop - quads.begin(), 0);
    const float margin = backdrop->x - 512;
    EXPECT_EQ(backdrop->y, 384);

    // Every present cell of the first field shows its cell and, unless kept empty, its chip; the
    // cells that come later show nothing; the outline stands on the board's rim.
    const auto count_at = [&](float x, float y, float w, float h) {
        return std::count_if(quads.begin(), quads.end(), [&](const Seen& s) {
            return std::fabs(s.x - margin - x) < 1 && std::fabs(s.y - y) < 1 && std::fabs(s.w - w) < 1 &&
                   std::fabs(s.h - h) < 1;
        });
    };
    const S_GF& f = s_gf[0];
    int cells = 0, chips = 0;
    for (int c = 0; c < kFieldCols; ++c) {
        for (int r = 0; r < kFieldRows; ++r) {
            const hgeVector at = f.GetCellPos(c, r);
            const bool shown = f.CellExists(c, r);
            SCOPED_TRACE(::testing::Message() << c << "," << r);
            EXPECT_EQ(count_at(at.x, at.y, 72, 62) >= 1, shown);  // the cell (and a tile under the piece)
            EXPECT_EQ(count_at(at.x, at.y, 64, 64), shown && !f.keep_empty[c][r] ? 1 : 0);
            int edges = 0;
            for (int d = 0; d < 6; ++d) edges += s_edge[0].has_edge[d][c][r];
            EXPECT_EQ(count_at(at.x, at.y, 96, 86), shown ? edges : 0);
            cells += shown;
            chips += shown && !f.keep_empty[c][r];
        }
    }
    EXPECT_GT(cells, 100);
    EXPECT_EQ(f.cell[8][4].state, CellState::kLater);
    EXPECT_EQ(f.GetCellPos(8, 5), hgeVector(512, 384));
}

}  // namespace
