/*
 * These tests build whole levels from small Lua texts or files and drive the board through its
 * per-frame calls. InitLevel or S_Init turns a level into fields, and the tests then read the
 * outcome from shared globals such as s_field, s_gf, s_am and the screen log. Time moves only when
 * a test advances the frame clock, so a step that waits for its delay has to be given that delay
 * first. A second fixture reads level files with out-of-range numbers from the disk, checks what
 * the load made of them, and plays the board with pointer input and hits.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/field/field_fixture.h"

namespace {

using Cell = std::pair<int, int>;

class FacadeTest : public ztest::FieldTest {
protected:
    // Hex distance of every cell of the grid from a cell, over the grid's neighbours.
    static std::vector<std::vector<int>> Distances(int col, int row) {
        // The value -1 marks a cell not reached yet. The search is breadth-first, so the first
        // distance written to a cell is its shortest and is never overwritten.
        std::vector<std::vector<int>> dist(kFieldCols, std::vector<int>(kFieldRows, -1));
        std::deque<Cell> queue{{col, row}};
        dist[col][row] = 0;
        while (!queue.empty()) {
            const auto [c, r] = queue.front();
            queue.pop_front();
            for (int d = 0; d < 6; ++d) {
                const int nc = s_geom.nb_col[d][c][r];
                const int nr = s_geom.nb_row[d][c][r];
                // A neighbour column of -1 means there is no cell on that side. It has to be
                // tested first, because dist[nc] with -1 would read outside the vector.
                if (nc == -1 || dist[nc][nr] != -1) continue;
                dist[nc][nr] = dist[c][r] + 1;
                queue.push_back({nc, nr});
            }
        }
        return dist;
    }
    // The lifetime (ms) of the effect on a cell's first element: 0 for the held "noalpha".
    int CellFxMs(int col, int row) {
        const S_CELL& c = s_gf[cur_field].cell[col][row];
        // An empty cell gives -1, as does an element without an effect, so neither can be mistaken
        // for the 0 of a held element.
        if (c.num_el == 0) return -1;
        const auto fx = s_el[cur_field].el[c.el[0]].holder->GetFx();
        // Lifetimes are float seconds; adding 0.5 before the cast rounds to the nearest
        // millisecond, so 0.1f gives 100 even if the product falls slightly below it.
        return fx ? static_cast<int>(fx->GetLifetime() * 1000 + 0.5f) : -1;
    }
    // Three joined cells down a column from (col, row): the least board that can hold a chain.
    static std::string Three(int col, int row) {
        return Record(10, col, row) + Record(10, col, row + 1) + Record(10, col, row + 2);
    }
    // One appear step after its 100 ms.
    void AppearStep() {
        // One millisecond more than the step's delay, so that the step is due whatever the
        // rounding of the frame time.
        FrameMs(101);
        S_FieldAppearStep();
    }
};

TEST_F(FacadeTest, ALevelBuildsItsFieldsFromItsFileAndTheGameData) {
    // Everything the build has to reset is first set to a wrong value; otherwise the checks below
    // would pass on a build that resets nothing.
    s_field.field_busy = s_field.fly_busy = s_field.input_locked = s_field.fall_pending = true;
    cur_field = 3;
    // The two boards use different cells, (1, 1) and (2, 2), so a field loaded from the wrong
    // table would show up.
    ASSERT_TRUE(InitLevel("lea_amount = 2\n" + Lea(1, Three(1, 1)) + Lea(2, Three(2, 2))));
    EXPECT_EQ(lea_amount, 2);
    EXPECT_EQ(cur_field, 0);
    EXPECT_TRUE(s_gf[0].CellExists(1, 1));
    EXPECT_TRUE(s_gf[1].CellExists(2, 2));
    EXPECT_EQ(s_field.chip_num, 2);
    EXPECT_EQ(s_field.chip_skin[0], 3);
    EXPECT_EQ(s_field.chip_skin[1], 5);
    EXPECT_FALSE(s_field.field_busy || s_field.fly_busy || s_field.input_locked || s_field.fall_pending);
    EXPECT_TRUE(s_field.fall_sound_ready);
    // The generator loads the level's colours and fills the empty cells; the hero powers (not
    // built yet) are reached once; the chain input and the animation manager start clean, the
    // manager with its items for the level.
    EXPECT_EQ(s_gen.set_count[0], 2);
    EXPECT_TRUE(s_gf[0].HasClass(ElClass::kChip, 1, 1));
    EXPECT_TRUE(s_gf[1].HasClass(ElClass::kChip, 2, 2));
    EXPECT_EQ(s_power.init_calls, 1);
    EXPECT_FALSE(s_input.selecting);
    EXPECT_TRUE(s_input.start_node);
    EXPECT_EQ(s_am.CountWork(AmKind::kFall), 1);
}

TEST_F(FacadeTest, TheNumberOfFieldsIsCheckedBeforeAnyIsLoaded) {
    struct Case {
        std::string text;
        // Whether the build succeeds is kept apart from the field count: in the last case the
        // build fails although lea_amount is left at 1, since the first field had loaded before
        // lea_2 was found missing.
        bool built;
        int fields;
        const char* logged;  // nullptr: nothing
    };
    // Both boards can hold a chain, so in the cases that use them only the number decides. A count
    // above the range falls back to 1 (5 gives 1), a fraction is cut (2.5 gives 2), and whatever
    // ends below 1 is refused (0.5 gives 0).
    const std::string two = Lea(1, Three(1, 1)) + Lea(2, Three(1, 1));
    const Case cases[] = {
        {"lea_amount = 2\n" + two, true, 2, nullptr},
        {"lea_amount = 5\n" + two, true, 1, "S_InitDyn: s_lea_amount = 5"},
        {"lea_amount = 0\n" + two, false, 0, "S_InitDyn: s_lea_amount = 0"},
        {"lea_amount = -2\n" + two, false, 0, "S_InitDyn: s_lea_amount = -2"},
        {"lea_amount = 1e30\n" + two, true, 1, "S_InitDyn: s_lea_amount = 1e+30"},
        {"lea_amount = 1/0\n" + two, true, 1, "S_InitDyn: s_lea_amount = inf"},
        {"lea_amount = -1/0\n" + two, false, 0, "S_InitDyn: s_lea_amount = -inf"},
        {"lea_amount = 0/0\n" + two, false, 0, "S_InitDyn: s_lea_amount = nan"},
        {"lea_amount = 2.5\n" + two, true, 2, "S_InitDyn: s_lea_amount = 2.5"},
        {"lea_amount = 0.5\n" + two, false, 0, "S_InitDyn: s_lea_amount = 0.5"},
        {"lea_amount = '2'\n" + two, false, 0, "S_InitDyn: s_lea_amount = \"2\""},
        {two, false, 0, "S_InitDyn: s_lea_amount = 0"},
        {"lea_amount = 2\n" + Lea(1, Record(10, 1, 1)), false, 1, "_S_GF::Load: lea_2 is not a table"},
    };
    for (const Case& k : cases) {
        // The first 16 characters are "lea_amount = " and three more, enough to tell most cases
        // apart without printing the whole board.
        SCOPED_TRACE(k.text.substr(0, 16));
        ScreenLog::Clear();
        EXPECT_EQ(InitLevel(k.text), k.built);
        EXPECT_EQ(lea_amount, k.fields);
        EXPECT_EQ(ScreenLog::GetLine(0), k.logged ? k.logged : "");
    }
}

// A board that can never hold a chain would leave a goal that can neither be reached nor run out:
// a first board without a cell in play, or any board without three joined cells (there from the
// start or coming later), is refused as a level without a field is.
TEST_F(FacadeTest, ALevelWhoseBoardsCanNeverHoldAChainIsRefused) {
    struct Case {
        const char* what;
        std::string text;
        const char* logged;  // nullptr: built
    };
    const char* const no_cell = "S_InitDyn: lea_1 has no cell to play";
    const char* const no_three_1 = "S_InitDyn: lea_1 has no three joined cells to chain";
    const char* const no_three_2 = "S_InitDyn: lea_2 has no three joined cells to chain";
    // In each record one coordinate is whole and the other is not; a single fractional coordinate
    // is enough for the record to give no cell.
    const std::string fractional = "{ id = 10, pos = { 1.5, 1 }, flag = { 0, 0 } }, { id = 10, pos = { 2, 0.5 }, flag = { 0, 0 } },";
    // Cell (4, 6) continues the column of (4, 4) and (4, 5), so the three are joined only once
    // this list has come.
    const std::string later = "extra_amount = 1, extra_1 = { { id = 8, pos = { 4, 6 }, flag = { 0, 0 } } }";
    const Case cases[] = {
        {"every record at a fractional cell", "lea_amount = 1\n" + Lea(1, fractional), no_cell},
        {"no record", "lea_amount = 1\n" + Lea(1, ""), no_cell},
        {"every record off the grid", "lea_amount = 1\n" + Lea(1, Record(10, 17, 0) + Record(10, -1, 3)), no_cell},
        {"only a cell that comes later",
         "lea_amount = 1\n" + Lea(1, "", "extra_amount = 1, extra_1 = { { id = 8, pos = { 3, 3 }, flag = { 0, 0 } } }"),
         no_cell},
        {"the second board full, the first empty", "lea_amount = 2\n" + Lea(1, fractional) + Lea(2, EveryCell(10)), no_cell},
        {"one whole cell among the fractional ones", "lea_amount = 1\n" + Lea(1, fractional + Record(10, 4, 4)), no_three_1},
        {"one cell with a gem", "lea_amount = 1\n" + Lea(1, Record(10, 4, 4) + Record(200, 4, 4)), no_three_1},
        {"two joined cells and one apart",
         "lea_amount = 1\n" + Lea(1, Record(10, 4, 4) + Record(10, 4, 5) + Record(10, 8, 8)), no_three_1},
        {"the second board of two cells", "lea_amount = 2\n" + Lea(1, Three(4, 4)) + Lea(2, Record(10, 4, 4) + Record(10, 5, 4)),
         no_three_2},
        {"the second board empty", "lea_amount = 2\n" + Lea(1, Three(4, 4)) + Lea(2, fractional), no_three_2},
        {"three joined cells", "lea_amount = 1\n" + Lea(1, Three(4, 4)), nullptr},
        {"three joined, one of them kept empty", "lea_amount = 1\n" + Lea(1, Three(4, 3) + Record(ElId::kEmpty, 4, 5)), nullptr},
        {"two joined cells and a third that comes later", "lea_amount = 1\n" + Lea(1, Record(10, 4, 4) + Record(10, 4, 5), later),
         nullptr},
        // Two cells of a column and one of the next: joined across the columns' offset.
        {"three joined over two columns", "lea_amount = 1\n" + Lea(1, Record(10, 4, 4) + Record(10, 4, 5) + Record(10, 5, 4)),
         nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ScreenLog::Clear();
        // The message doubles as the expected result: a null pointer means that the level is built
        // and that nothing is logged.
        EXPECT_EQ(InitLevel(k.text), k.logged == nullptr);
        EXPECT_EQ(ScreenLog::GetLine(0), k.logged ? k.logged : "");
    }
}

TEST_F(FacadeTest, TheLevelsChipSkinsComeFromItsEntryWhichMustExist) {
    struct Case {
        const char* table;
        bool built;
        int num;
        // The skin at index num - 1 after the load. For num = 12 the count is cut to 10, so this
        // is the tenth entry, 10, and not the twelfth.
        int last_skin;
        const char* logged;
    };
    const Case cases[] = {
        {"{ t = { num = 12, skin = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 } } }", true, 10, 10, ""},
        {"{ t = { num = 3, skin = { 7 } } }", true, 3, 0, ""},  // missing entries read 0
        {"{ t = {} }", true, 0, 0, ""},
        {"{ t = { num = 2 } }", false, 0, 0, "S_InitDyn: levels_chips of level [t] has no skin list"},
        {"{ other = { num = 2, skin = { 1, 2 } } }", false, 0, 0, "S_InitDyn: levels_chips has no entry for level [t]"},
        {"nil", false, 0, 0, "S_InitDyn: levels_chips has no entry for level [t]"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.table);
        ScreenLog::Clear();
        // The global table is replaced before the build, which looks up the entry of level "t".
        // The text "nil" removes the table altogether and must give the same message as a table
        // without that entry.
        GameData().DoString(std::string("levels_chips = ") + k.table);
        EXPECT_EQ(InitLevel("lea_amount = 1\n" + Lea(1, Three(1, 1))), k.built);
        EXPECT_EQ(s_field.chip_num, k.num);
        // With no chips the index would be -1.
        if (k.num > 0) {
            EXPECT_EQ(s_field.chip_skin[k.num - 1], k.last_skin);
        }
        EXPECT_EQ(ScreenLog::GetLine(0), k.logged);
    }
}

TEST_F(FacadeTest, StartCountsLeaveChipsOutAndCountKeysWhereverTheyWait) {
    RunLua("NODES = { s_key_1 = { type = 0 } }");  // the key the chests spray
    // Its amount runs from 3 to 3, so the number of keys is certain and all three count from the
    // start.
    const std::string chest =
        "{ id = 201, pos = { 3, 3 }, num = 2, id2 = 203, add2 = 1, amount = { 3, 3 }, flag = { 0, 0 } },";
    // With an amount from 3 to 4 the number is not known at the start, so this chest adds no keys;
    // it still counts as a chest.
    const std::string unsure =
        "{ id = 201, pos = { 4, 3 }, num = 2, id2 = 203, add2 = 1, amount = { 3, 4 }, flag = { 0, 0 } },";
    const std::string board = EveryCell(10) + EveryCell(100, 2) + Record(203, 1, 1, 1) + Record(203, 2, 1, 2) + chest +
                              unsure;
    // The list that comes later carries a chip next to its key, so the chip count of 0 below
    // covers waiting chips as well.
    const std::string keys = Record(203, 5, 5, 1) + Record(100, 6, 6, 1);
    ASSERT_TRUE(InitLevel("lea_amount = 2\n" + Lea(1, board, "extra_amount = 1, extra_1 = { " + keys + " }") +
                          Lea(2, Three(0, 0) + Record(203, 0, 0, 3))));
    EXPECT_EQ(s_field.start_count[ElId::kChip], 0);
    EXPECT_EQ(s_field.start_count[ElId::kCell], 0);
    EXPECT_EQ(s_field.start_count[ElId::kKey], 2 + 3 + 1 + 1);  // board, a sure chest, the list, field 2
    EXPECT_EQ(s_field.start_count[ElId::kChest], 2);
}

TEST_F(FacadeTest, ARequestHoldsItsFlagThroughTheNextFramesInput) {
    struct Case {
        const char* what;
        void (*request)();
        // A pointer to the member lets one loop check three flags that follow the same rule.
        bool S_FIELD_STATE::*flag;
    };
    const Case cases[] = {
        {"busy", &S_SetBusy, &S_FIELD_STATE::field_busy},
        {"flight", &S_SetFlyBusy, &S_FIELD_STATE::fly_busy},
        {"input lock", &S_LockInput, &S_FIELD_STATE::input_locked},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A fresh state keeps a request left by the previous case from holding this one's flag.
        s_field = S_FIELD_STATE{};
        k.request();  // frame N, input step
        EXPECT_TRUE(s_field.*k.flag);
        // This update uses up the request and keeps the flag standing. The next one finds no new
        // request and drops it, so a single request covers the rest of its own frame and the input
        // step of the following one.
        S_Update();  // frame N, update
        EXPECT_TRUE(s_field.*k.flag);
        // Only the busy flag takes the board out of idle; the flight flag and the input lock leave
        // field_idle true.
        EXPECT_EQ(s_field.field_idle, k.flag != &S_FIELD_STATE::field_busy);
        EXPECT_TRUE(s_field.*k.flag);  // frame N + 1, input step
        S_Update();
        EXPECT_FALSE(s_field.*k.flag);
        EXPECT_TRUE(s_field.field_idle);
        for (int frame = 0; frame < 3; ++frame) {  // requested every frame, it holds
            k.request();
            S_Update();
            EXPECT_TRUE(s_field.*k.flag);
        }
    }
}

TEST_F(FacadeTest, LockingInputCancelsTheChainAndHoldsThePointerStepBack) {
    s_input.Init();
    QuietHints();
    for (int r = 4; r <= 6; ++r) Put(ElId::kChip, 5, r, 2);
    // The button state is refreshed before S_Input, which would otherwise work with the pointer of
    // the previous call. The button is never let go in this test, so each call is a drag onto the
    // given row.
    const auto press = [&](int row) {
        const hgeVector at = Field().GetCellPos(5, row);
        Hge().SetMouse(at.x, at.y);
        Hge().SetKey(HGEK_LBUTTON, true);
        InputState::Update();
        S_Input();
    };
    press(4);
    press(5);
    ASSERT_EQ(s_input.len, 2);
    S_LockInput();
    EXPECT_FALSE(s_input.selecting);  // dropped, not scored
    EXPECT_EQ(board.chains, 0);
    // Pressed in the frame of the lock. The press after the first update falls into the following
    // frame and is still refused; only the second update lifts the lock.
    press(6);
    S_Update();
    press(6);
    EXPECT_FALSE(s_input.selecting);
    S_Update();
    press(6);
    // The button is still held from before, and that is enough to begin a new chain on the cell
    // under the pointer once the lock is gone.
    EXPECT_TRUE(s_input.selecting);
}

TEST_F(FacadeTest, TheSpreadStartsFromTheLevelsCellsClampedOrFromTheCorners) {
    struct Case {
        const char* table;
        std::vector<Cell> starts;
        bool logged;
    };
    // The corners of the 17 by 11 grid. Their order matters, as the starts are compared index by
    // index.
    const std::vector<Cell> corners = {{0, 0}, {16, 0}, {16, 10}, {0, 10}};
    const Case cases[] = {
        {"{}", corners, true},
        {"{ t = {} }", corners, false},
        {"{ t = { field_appear = {} } }", corners, false},
        {"{ t = { field_appear = { { 5, 5 } } } }", {{5, 5}}, false},
        {"{ t = { field_appear = { { 20, -3 }, { 1, 2 }, { 3, 4 }, { 6, 6 } } } }", {{16, 0}, {1, 2}, {3, 4}}, false},
    };
    // The board is built once and the spread is started again for each case, so S_FieldAppear has
    // to replace the starts and states of the run before. The last case also shows its bounds:
    // (20, -3) is clamped to (16, 0), and the fourth start is dropped.
    ASSERT_TRUE(InitLevel("lea_amount = 1\n" + Lea(1, EveryCell(10))));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.table);
        ScreenLog::Clear();
        GameData().DoString(std::string("levels_fieldappear = ") + k.table);
        S_FieldAppear();
        ASSERT_EQ(s_field.appear_start_count, static_cast<int>(k.starts.size()));
        for (std::size_t i = 0; i < k.starts.size(); ++i) {
            EXPECT_EQ(Cell(s_field.appear_start[i][0], s_field.appear_start[i][1]), k.starts[i]);
            EXPECT_EQ(s_field.appear_state[k.starts[i].first][k.starts[i].second], AppearState::kFrontShown);
            EXPECT_EQ(CellFxMs(k.starts[i].first, k.starts[i].second), 100);
        }
        // For the cases that expect no message this only shows that the newest line is not this
        // one; other lines would not be noticed.
        EXPECT_EQ(ScreenLog::GetLine(0) == "S_FieldAppear: levels_fieldappear has no entry for level [t]", k.logged);
        EXPECT_TRUE(s_field.appear_active);
    }
}

TEST_F(FacadeTest, TheBoardLightsUpRingByRingThroughItsHolesAndEndsAStepAfterTheLastRing) {
    // Column 10 is a wall of holes, one cell of it comes later; (8, 5) is a hole the spread starts in.
    std::string records;
    // Leaves out the whole of column 10 and the cell (8, 5), so the spread starts on a hole and
    // has to cross a full column of holes to reach the right side.
    for (int r = 0; r < kFieldRows; ++r)
        for (int c = 0; c < kFieldCols; ++c)
            if (c != 10 && !(c == 8 && r == 5)) records += Record(10, c, r);
    // The cell is in the board's own list and again in the list that comes later, so during the
    // spread it still counts as a hole.
    records += Record(10, 10, 4);
    GameData().DoString("levels_fieldappear = { t = { field_appear = { { 8, 5 } } } }");
    ASSERT_TRUE(InitLevel("lea_amount = 1\n" + Lea(1, records, "extra_amount = 1, extra_1 = { " + Record(8, 10, 4) + " }")));
    S_FieldAppear();
    EXPECT_EQ(s_gf[0].root->GetFx()->GetLifetime(), 0.1f);
    EXPECT_EQ(s_field.appear_state[8][5], AppearState::kFrontHole);
    EXPECT_EQ(CellFxMs(0, 0), 0);  // held invisible

    // The distances follow the grid's neighbours and ignore whether a cell exists, which is how
    // the spread is expected to pass the wall. The largest one tells how many steps are needed to
    // light the last ring.
    const auto dist = Distances(8, 5);
    int farthest = 0;
    for (const auto& column : dist)
        for (int d : column) farthest = std::max(farthest, d);
    for (int step = 1; step <= farthest; ++step) {
        AppearStep();
        SCOPED_TRACE(step);
        for (int c = 0; c < kFieldCols; ++c) {
            for (int r = 0; r < kFieldRows; ++r) {
                const bool shown = s_gf[0].CellExists(c, r);
                const int d = dist[c][r];
                const int state = s_field.appear_state[c][r];
                // After step n the cells at distance n are the front, nearer ones are done and
                // farther ones wait. After step 2, for instance, distance 2 is the front, 0 and 1
                // are done, and 3 and above wait.
                if (d > step) {
                    EXPECT_EQ(state, AppearState::kWaiting);
                }
                if (d == step) {
    EXPECT_EQ(state, shown ? AppearState::kFrontShown : AppearState::kFrontHole);
}
                if (d < step) {
                    EXPECT_EQ(state, shown ? AppearState::kDoneShown : AppearState::kDoneHole);
                }
                // A done cell keeps the 100 ms effect it was lit with, so every ring up to this
                // step reads 100 and the rest still read 0.
                if (shown) {
    EXPECT_EQ(CellFxMs(c, r), d <= step ? 100 : 0);
}
            }
        }
        EXPECT_TRUE(s_field.appear_active);
    }
    // Edges of a lit cell light with it.
    const int slot = s_edge[0].edge_slot[kDirUpRight][9][4];
    ASSERT_GE(slot, 0);
    EXPECT_EQ(s_edge[0].nodes[slot]->GetFx()->GetLifetime(), 0.1f);

    // Only 50 of the 100 ms have passed since the last step, so the call has to change nothing.
    // The spread ends, and the fall pass is asked for, on the next due step, which has no ring
    // left to light.
    FrameMs(50);
    S_FieldAppearStep();  // not yet due
    EXPECT_TRUE(s_field.appear_active);
    EXPECT_FALSE(s_field.fall_pending);
    AppearStep();
    EXPECT_FALSE(s_field.appear_active);
    EXPECT_TRUE(s_field.fall_pending);
    EXPECT_EQ(s_field.appear_state[10][4], AppearState::kDoneHole);  // the later cell stays dark
    EXPECT_EQ(CellFxMs(10, 4), 0);
}

TEST_F(FacadeTest, ARestartShowsTheRebuiltBoardAtOnceAndKeepsThePuzzlesRefillOff) {
    struct Case {
        const char* mode;
        bool refill;
    };
    for (const Case k : {Case{"puzzle", false}, Case{"gold", true}}) {
        SCOPED_TRACE(k.mode);
        // The mode is set before S_Init, which derives refill_enabled from it; the restart further
        // down has to arrive at the same value.
        CurrentLevel.mode = k.mode;
        level_ = z_engine::LoadLuaData("lea_amount = 1\n" + Lea(1, Three(1, 1)), "level");
        ASSERT_TRUE(S_Init(level_.Globals()));
        EXPECT_EQ(s_field.refill_enabled, k.refill);
        S_RestartDis();
        EXPECT_EQ(s_gf[0].root->GetFx()->GetAlpha(), 255);
        // The restart rebuilds from the same Lua globals. No spread runs afterwards, so the fall
        // pass is wanted immediately instead of after the last ring.
        ASSERT_TRUE(S_RestartField(level_.Globals()));
        EXPECT_EQ(s_field.refill_enabled, k.refill);
        EXPECT_TRUE(s_field.fall_pending);
        EXPECT_FALSE(s_field.appear_active);
        EXPECT_EQ(s_gf[0].root->GetFx()->GetLifetime(), 0.1f);
        EXPECT_EQ(CellFxMs(1, 1), 0);  // the cells keep no appear effect of their own
    }
}

TEST_F(FacadeTest, TheBoardsStartUpAloneInstallsTheHandlersThatStartItsWork) {
    // A program that has built no board yet: no handler, and a door queued does not start.
    for (int kind = 0; kind < kAmKinds; ++kind) S_AM::SetHandler(kind, nullptr);
    S_SetTriggerMoved(nullptr);
    // The same call is made again after S_Init with equal arguments, so the difference between
    // stage 0 here and stage 1 there comes from the start-up alone.
    const int early = s_am.AddWorkDoor(2, 100);
    ASSERT_NE(early, -1);
    EXPECT_EQ(s_am.work[early].stage, 0);
    EXPECT_FALSE(s_field.busy_request);

    level_ = z_engine::LoadLuaData("lea_amount = 1\n" + Lea(1, Three(1, 1)), "level");
    ASSERT_TRUE(S_Init(level_.Globals()));
    const int door = s_am.AddWorkDoor(2, 100);
    ASSERT_NE(door, -1);
    // The door's first stage ran as it was queued: it holds the board and borrowed a grid.
    EXPECT_EQ(s_am.work[door].stage, 1);
    EXPECT_TRUE(s_field.busy_request);
    EXPECT_EQ(s_am.grid_used[s_am.work[door].grid], 1);
}

TEST_F(FacadeTest, TheCalmBoardsWantedFallPassSettlesAtOnceWhileAHeldBoardWaits) {
    s_am.Init();  // the level's fall item
    s_field.fall_pending = true;
    // One request holds the board for two updates, because the second still runs its fall pass
    // before the flag drops. The pending fall therefore settles in the third.
    S_SetBusy();
    S_Update();
    EXPECT_TRUE(s_field.fall_pending);
    S_Update();  // the busy flag still stands in this frame's fall pass
    EXPECT_TRUE(s_field.fall_pending);
    S_Update();
    EXPECT_FALSE(s_field.fall_pending);
}

// ---------------------------------------------------------------------------------------------
// Level files whose numbers leave their ranges, read from the disk as the level screen reads them
// and then played: a click, a chain, and every cell hit until the board is calm again.

struct OutOfRangeCase {
    // A name inside the "levels" folder of the test fixtures.
    const char* file;
    bool built;
    const char* first_logged;  // the oldest line of the load
    const char* second_logged;
    int logged;  // lines the load wrote: one a number
    // Where the field's root has to stand once the load has clamped or accepted the position in
    // the file.
    hgeVector field_pos;
    int extra_lists;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of the struct.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const OutOfRangeCase& k, std::ostream* os) { *os << k.file; }

class OutOfRangeLevelTest : public ztest::FieldTest, public ::testing::WithParamInterface<OutOfRangeCase> {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // Falls, flights and bursts get short lives that end by themselves, because the board
        // counts as calm only once the flags they hold have dropped. At 10 ms a frame, a lifetime
        // of 300 lasts about 30 frames.
        RunLua("local fall = { stopflags = 3, lifetime = 300, motion = { type = 1 }, velocity = { data = { 0, 620, 620 } } } "
               "FX.s_falling_0_start = fall FX.s_falling_1_continue = fall FX.s_falling_3_new = fall "
               "FX.s_falling_2_end = { stopflags = 1, lifetime = 100 } "
               // The flights, bursts and chests of the pieces end after 100 ms.
               "for _, n in ipairs({ 's_lightning_fire_move_0_create', 's_lightning_fire_move_1_start', "
               "'s_lightning_fire_move_2_move', 's_lightning_fire_move_3_end', 's_lightning_fireland', "
               "'s_am_flyel_move_left', 's_am_flyel_move_right', 's_am_flyel_move_left_chest', "
               "'s_am_flyel_move_right_chest', 's_am_mon45_expl', 'g_levelwin_res_win_boom', 'g_fly_chest_start', "
               "'g_fly_key_dis', 'g_fly_chest_show_right_short', 'g_fly_chest_show_right', "
               "'g_fly_chest_show_left_short', 'g_fly_chest_show_left' }) "
               "do FX[n] = { stopflags = 1, lifetime = 100 } end");
    }
    void Frame() {
        // The clock moves first, then input, update and drawing follow, so each part of a frame
        // sees the same time.
        FrameMs(10);
        S_Input();
        S_Update();
        S_Render();
    }
    // Frames until the board has stayed calm a while (or a generous limit passed).
    void Settle() {
        // Calm means 20 quiet frames in a row, 200 ms, and one busy frame starts the count again;
        // this bridges short gaps between two pieces of work. The limit is 4000 frames, or 40
        // seconds of game time, and reaching it reports nothing, so callers have to check the
        // state themselves.
        for (int k = 0, calm = 0; k < 4000 && calm < 20; ++k) {
            Frame();
            const bool busy = s_field.field_busy || s_field.fall_pending || s_field.input_locked || s_field.fly_busy;
            calm = busy ? 0 : calm + 1;
        }
    }
    void Pointer(int col, int row, bool down) {
        const hgeVector p = Field().GetCellPos(col, row);
        Hge().SetMouse(p.x, p.y);
        Hge().SetKey(HGEK_LBUTTON, down);
        InputState::Update();
        Frame();
    }
    // The screen log's lines, oldest first.
    static std::vector<std::string> Logged() {
        std::vector<std::string> lines;
        // Index 0 is the newest line, hence the walk downwards. At most kLines lines can be
        // returned, so a load that writes more would be counted short.
        for (int i = ScreenLog::kLines - 1; i >= 0; --i)
            if (!ScreenLog::GetLine(i).empty()) lines.push_back(ScreenLog::GetLine(i));
        return lines;
    }
    // Whether the numbers of a record stand in the ranges the board works with.
    static bool InRange(int id, int add, int num, int skin, const int (&flag)[2], int extra, int id2,
                        const int (&pos2)[2], const int (&flag2)[2], const int (&amount)[2]) {
        const auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
        // The pair (-1, -1) stands for no second cell. Any other pair must lie in the grid, so a
        // half-set one such as (-1, 3) fails.
        const bool second_cell = (pos2[0] == -1 && pos2[1] == -1) || S_GEOM::InGrid(pos2[0], pos2[1]);
        // An id2 of 0 means no second element. The upper bound of amount[1] depends on the kind:
        // 60000 for kTrans and 30 for the others.
        return S_GEOM::KnownKind(id) && in(add, 0, 10) && in(num, 0, 5) && in(skin, 0, 5) && in(flag[0], 0, 30) &&
               in(flag[1], -2, 9) && in(extra, 0, 20) && (id2 == 0 || S_GEOM::KnownKind(id2)) && second_cell &&
               in(flag2[0], 0, 30) && in(flag2[1], -2, 9) && in(amount[0], 0, 30) &&
               in(amount[1], 0, id == ElId::kTrans ? 60000 : 30);
    }
};

TEST_P(OutOfRangeLevelTest, LoadsRefusedOrClampedWithAMessageEachAndPlays) {
    const OutOfRangeCase& k = GetParam();
    CurrentLevel.hint_delay = CurrentLevel.no_move_delay = 1000000;
    const z_engine::LuaData data =
        z_engine::LoadLuaDataFile((std::filesystem::path(ZE_TEST_FIXTURE_DIR) / "levels" / k.file).string());
    // The files must be valid Lua; only their numbers are out of range. A syntax error would
    // otherwise look like a refused level.
    ASSERT_TRUE(data.Ok()) << data.Error();
    ASSERT_EQ(S_Init(data.Globals()), k.built);
    const std::vector<std::string> logged = Logged();
    ASSERT_EQ(static_cast<int>(logged.size()), k.logged) << ::testing::PrintToString(logged);
    EXPECT_EQ(logged[0], k.first_logged);
    // The refused file writes a single line, so logged[1] does not exist for it.
    if (k.logged > 1) {
        EXPECT_EQ(logged[1], k.second_logged);
    }
    if (!k.built) return;

    EXPECT_EQ(lea_amount, 1);
    EXPECT_EQ(Field().root->GetPosition(), k.field_pos);
    EXPECT_EQ(Field().extra_amount, k.extra_lists);
    EXPECT_EQ(Field().extra_num[0], 1);  // the cell that comes later; the record off the grid is gone
    EXPECT_EQ(Field().cell[14][5].state, CellState::kLater);
    int records = 0;
    for (const ElRecord& r : Store().el) {
        // Free records hold no element, so their numbers say nothing about the load.
        if (r.in_use == 0) continue;
        ++records;
        EXPECT_TRUE(InRange(r.id, r.add, r.num, r.skin, r.flag, r.extra, r.id2, r.pos2, r.flag2, r.amount)) << r.id;
        EXPECT_TRUE(S_GEOM::InGrid(r.col, r.row));
    }
    // The grid has 17 * 11 = 187 cells, so more records than that means some were kept beyond one
    // for each cell.
    EXPECT_GT(records, kFieldCols * kFieldRows);

    // A click on the chain's first chip, the chain dragged down and let go.
    Settle();
    // The button stays down over rows 8, 9 and 10 of column 2, which makes a chain of three. It is
    // scored only after the release on the last cell.
    for (int row = 8; row <= 10; ++row) Pointer(2, row, true);
    EXPECT_EQ(s_input.len, 3);
    Pointer(2, 10, false);
    Settle();
    EXPECT_EQ(board.chains, 1);
    // Every cell hit, twice over, as chains and blasts would.
    for (int round = 0; round < 2; ++round) {
        for (int c = 0; c < kFieldCols; ++c)
            for (int r = 0; r < kFieldRows; ++r)
                if (Field().CellExists(c, r) && !Field().IsCellBusy(c, r)) s_am.HitCell(c, r, HitCause::kChain, 0);
        Settle();
    }
    // Settle also returns when its limit runs out, so this is what catches a board that stays busy
    // for good.
    EXPECT_FALSE(s_field.field_busy);
}

// Positions beyond the limits end at them, 1254 to the right and -178 at the top, while nan
// becomes 512. The fractional position 512.5, 384.5 is kept as it is. An amount of -1 refuses the
// level before its records are read, hence the single line.
INSTANTIATE_TEST_SUITE_P(
    Files, OutOfRangeLevelTest,
    ::testing::Values(
        OutOfRangeCase{"numbers_huge.lua", true, "S_InitDyn: s_lea_amount = 1e+30",
                       "_S_GF::Load: lea_1: pos = { 1e+30, -1e+30 } is off the screen, taken as { 1254, -178 }", 35,
                       hgeVector(1254, -178), 20},
        OutOfRangeCase{"numbers_infinite.lua", true, "S_InitDyn: s_lea_amount = inf",
                       "_S_GF::Load: lea_1: pos = { nan, -inf } is off the screen, taken as { 512, -178 }", 35,
                       hgeVector(512, -178), 20},
        OutOfRangeCase{"numbers_fraction.lua", true, "S_InitDyn: s_lea_amount = 1.5",
                       "_S_EL::ReadRecord: lea_1 record 191: add = 2.5 is not a whole number in 0..10, taken as 2", 34,
                       hgeVector(512.5f, 384.5f), 1},
        OutOfRangeCase{"numbers_negative.lua", false, "S_InitDyn: s_lea_amount = -1", "", 1, hgeVector(), 0}));

}  // namespace
