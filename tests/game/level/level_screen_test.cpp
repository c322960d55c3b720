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
#include "game/level/int_menu.h"
#include "game/level/int_res.h"
#include "game/level/int_timer.h"
#include "game/level/interface.h"
#include "game/level/level_screen.h"
#include "game/level/level_stat.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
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

    // The board's input ends with the idle poll, which restarts its stopped timer.
    s_input.poll_timer = CountdownTimer();
    LevelInput();
    EXPECT_TRUE(s_input.poll_timer.IsActive());
    s_input.poll_timer = CountdownTimer();
    LevelOverlayFlag = true;  // a window over the level holds the board's input back
    LevelInput();
    EXPECT_TRUE(IsLevelBusy());
    LevelOverlayFlag = false;
    EXPECT_FALSE(s_input.poll_timer.IsActive());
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
    // Plays from the title into the test level as a player would (a key skips the logo, a click
    // at the title's prompt leads in); from the frame its board is in play, the script gets the
    // frames counted from there. The set-up runs once the game has read its data.
    void PlayTestLevel(const std::function<void(HeadlessHge&, int)>& in_play, int max_frames,
                       const std::function<void()>& before = nullptr) {
        Run(
            [&](HeadlessHge& hge, int frame) {
                if (frame == 1) {
                    GameData().DoString("debug.play_level = 'test_level'");
                    if (before) before();
                }
                const LogoScreenPhase phase = A13_Phase();
                if (phase.logos_active && !IsTransitionActive() && skip_frame_ < 0) skip_frame_ = frame;
                if (frame == skip_frame_) hge.SetKey(HGEK_ENTER, true);
                if (frame == skip_frame_ + 1) hge.SetKey(HGEK_ENTER, false);
                if (phase.press_active && key_frame_ < 0) key_frame_ = frame + 2;
                if (frame == key_frame_) hge.SetKey(HGEK_LBUTTON, true);
                if (frame == key_frame_ + 1) hge.SetKey(HGEK_LBUTTON, false);
                saw_appear_ = saw_appear_ || s_field.appear_active;
                // An earlier run's level may still count as loaded until this run enters its own.
                if (play_frame_ < 0 && WindowRegistry::IsOpen(1) && IsLevelLoaded() && CurrentLevelPhase() == kLevelPlay)
                    play_frame_ = frame;
                // The scripted chains play on a board no tip stands over.
                if (play_frame_ == frame) std::fill(std::begin(PlayerProfile.is_tip), std::end(PlayerProfile.is_tip), false);
                if (play_frame_ >= 0) in_play(hge, frame - play_frame_);
            },
            max_frames);
    }
    // Where a cell of the current field is on the canvas: its place in the design and the margin
    // of the wide screen.
    static hgeVector OnCanvas(int col, int row) {
        const hgeVector at = s_gf[cur_field].GetCellPos(col, row);
        return hgeVector(at.x + static_cast<float>(CurrentWideScreenOffset()), at.y);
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

    int skip_frame_ = -1, key_frame_ = -1, play_frame_ = -1;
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
    using Cell = std::pair<int, int>;
    const std::vector<Cell> stars = {{12, 5}, {12, 6}, {13, 6}};
    std::vector<Cell> row;
    for (int c = 3; c <= 10; ++c) row.emplace_back(c, 1);
    // A drag: the button goes down on the first cell, the pointer moves on every second frame, and
    // two frames after the last cell the button comes up.
    const auto drag = [](HeadlessHge& hge, int t, const std::vector<Cell>& cells) {
        const int k = t / 2;
        if (t < 0 || t % 2 != 0 || k > static_cast<int>(cells.size())) return;
        if (k == static_cast<int>(cells.size())) {
            hge.SetKey(HGEK_LBUTTON, false);
            return;
        }
        const hgeVector at = OnCanvas(cells[k].first, cells[k].second);
        hge.SetMouse(at.x, at.y);
        hge.SetKey(HGEK_LBUTTON, true);
    };
    int len = 0;
    bool ready = false;
    std::string links[3];
    int second = -1, done = -1;
    PlayTestLevel(
        [&](HeadlessHge& hge, int in_play) {
            drag(hge, in_play - 5, stars);
            if (in_play == 11) {
                len = s_input.len;
                ready = s_input.ready;
                for (int k = 0; k < 3; ++k) links[k] = s_input.link_nodes[k] ? s_input.link_nodes[k]->GetId() : "";
            }
            if (second < 0 && in_play > 20 && !s_field.fall_pending && !s_field.field_busy) second = in_play;
            if (second >= 0) drag(hge, in_play - second, row);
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
    EXPECT_EQ(g_level_stat.total[LevelStatEvent::kPlant], 1);

    for (int c = 3; c <= 7; ++c) EXPECT_NE(f.FindElAny(ElId::kChip, -1, c, 1), -1) << c;
    EXPECT_EQ(f.cell[8][1].num_el, 1);  // the cell alone: a border on the lower side of the one above
    for (int c = 9; c <= 10; ++c) EXPECT_NE(f.FindElAny(ElId::kCoin, -1, c, 1), -1) << c;
    EXPECT_EQ(g_level_stat.calls[LevelStatEvent::kChain], 2);
    EXPECT_EQ(g_level_stat.total[LevelStatEvent::kChain], 3 + 8);
    EXPECT_EQ(g_level_stat.total[LevelStatEvent::kChainCoins], 1);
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
                if (g_level_stat.calls[LevelStatEvent::kChain] >= kChains || !find_chain()) {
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
    EXPECT_EQ(g_level_stat.calls[LevelStatEvent::kChain], kChains);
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

}  // namespace
