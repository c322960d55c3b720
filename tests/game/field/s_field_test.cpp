#include <gtest/gtest.h>

#include <deque>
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
        std::vector<std::vector<int>> dist(kFieldCols, std::vector<int>(kFieldRows, -1));
        std::deque<Cell> queue{{col, row}};
        dist[col][row] = 0;
        while (!queue.empty()) {
            const auto [c, r] = queue.front();
            queue.pop_front();
            for (int d = 0; d < 6; ++d) {
                const int nc = s_geom.nb_col[d][c][r];
                const int nr = s_geom.nb_row[d][c][r];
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
        if (c.num_el == 0) return -1;
        const auto fx = s_el[cur_field].el[c.el[0]].holder->GetFx();
        return fx ? static_cast<int>(fx->GetLifetime() * 1000 + 0.5f) : -1;
    }
    // One appear step after its 100 ms.
    void AppearStep() {
        FrameMs(101);
        S_FieldAppearStep();
    }
};

TEST_F(FacadeTest, ALevelBuildsItsFieldsFromItsFileAndTheGameData) {
    s_field.field_busy = s_field.fly_busy = s_field.input_locked = s_field.fall_pending = true;
    cur_field = 3;
    ASSERT_TRUE(InitLevel("lea_amount = 2\n" + Lea(1, Record(10, 1, 1)) + Lea(2, Record(10, 2, 2))));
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
        bool built;
        int fields;
        const char* logged;  // nullptr: nothing
    };
    const std::string two = Lea(1, Record(10, 1, 1)) + Lea(2, Record(10, 1, 1));
    const Case cases[] = {
        {"lea_amount = 2\n" + two, true, 2, nullptr},
        {"lea_amount = 5\n" + two, true, 1, "S_InitDyn: s_lea_amount = 5"},
        {"lea_amount = 0\n" + two, false, 0, "S_InitDyn: s_lea_amount = 0"},
        {"lea_amount = -2\n" + two, false, 0, "S_InitDyn: s_lea_amount = -2"},
        {two, false, 0, "S_InitDyn: s_lea_amount = 0"},
        {"lea_amount = 2\n" + Lea(1, Record(10, 1, 1)), false, 1, "_S_GF::Load: lea_2 is not a table"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text.substr(0, 16));
        ScreenLog::Clear();
        EXPECT_EQ(InitLevel(k.text), k.built);
        EXPECT_EQ(lea_amount, k.fields);
        EXPECT_EQ(ScreenLog::GetLine(0), k.logged ? k.logged : "");
    }
}

TEST_F(FacadeTest, TheLevelsChipSkinsComeFromItsEntryWhichMustExist) {
    struct Case {
        const char* table;
        bool built;
        int num;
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
        GameData().DoString(std::string("levels_chips = ") + k.table);
        EXPECT_EQ(InitLevel("lea_amount = 1\n" + Lea(1, Record(10, 1, 1))), k.built);
        EXPECT_EQ(s_field.chip_num, k.num);
        if (k.num > 0) {
            EXPECT_EQ(s_field.chip_skin[k.num - 1], k.last_skin);
        }
        EXPECT_EQ(ScreenLog::GetLine(0), k.logged);
    }
}

TEST_F(FacadeTest, StartCountsLeaveChipsOutAndCountKeysWhereverTheyWait) {
    const std::string chest = "{ id = 201, pos = { 3, 3 }, num = 2, id2 = 203, amount = { 3, 3 }, flag = { 0, 0 } },";
    const std::string unsure = "{ id = 201, pos = { 4, 3 }, num = 2, id2 = 203, amount = { 3, 4 }, flag = { 0, 0 } },";
    const std::string board = EveryCell(10) + EveryCell(100, 2) + Record(203, 1, 1, 1) + Record(203, 2, 1, 2) + chest +
                              unsure;
    const std::string keys = Record(203, 5, 5, 1) + Record(100, 6, 6, 1);
    ASSERT_TRUE(InitLevel("lea_amount = 2\n" + Lea(1, board, "extra_amount = 1, extra_1 = { " + keys + " }") +
                          Lea(2, Record(10, 0, 0) + Record(203, 0, 0, 3))));
    EXPECT_EQ(s_field.start_count[ElId::kChip], 0);
    EXPECT_EQ(s_field.start_count[ElId::kCell], 0);
    EXPECT_EQ(s_field.start_count[ElId::kKey], 2 + 3 + 1 + 1);  // board, a sure chest, the list, field 2
    EXPECT_EQ(s_field.start_count[ElId::kChest], 2);
}

TEST_F(FacadeTest, ARequestHoldsItsFlagThroughTheNextFramesInput) {
    struct Case {
        const char* what;
        void (*request)();
        bool S_FIELD_STATE::*flag;
    };
    const Case cases[] = {
        {"busy", &S_SetBusy, &S_FIELD_STATE::field_busy},
        {"flight", &S_SetFlyBusy, &S_FIELD_STATE::fly_busy},
        {"input lock", &S_LockInput, &S_FIELD_STATE::input_locked},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        s_field = S_FIELD_STATE{};
        k.request();  // frame N, input step
        EXPECT_TRUE(s_field.*k.flag);
        S_Update();  // frame N, update
        EXPECT_TRUE(s_field.*k.flag);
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
    press(6);
    S_Update();
    press(6);
    EXPECT_FALSE(s_input.selecting);
    S_Update();
    press(6);
    EXPECT_TRUE(s_input.selecting);
}

TEST_F(FacadeTest, TheSpreadStartsFromTheLevelsCellsClampedOrFromTheCorners) {
    struct Case {
        const char* table;
        std::vector<Cell> starts;
        bool logged;
    };
    const std::vector<Cell> corners = {{0, 0}, {16, 0}, {16, 10}, {0, 10}};
    const Case cases[] = {
        {"{}", corners, true},
        {"{ t = {} }", corners, false},
        {"{ t = { field_appear = {} } }", corners, false},
        {"{ t = { field_appear = { { 5, 5 } } } }", {{5, 5}}, false},
        {"{ t = { field_appear = { { 20, -3 }, { 1, 2 }, { 3, 4 }, { 6, 6 } } } }", {{16, 0}, {1, 2}, {3, 4}}, false},
    };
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
        EXPECT_EQ(ScreenLog::GetLine(0) == "S_FieldAppear: levels_fieldappear has no entry for level [t]", k.logged);
        EXPECT_TRUE(s_field.appear_active);
    }
}

TEST_F(FacadeTest, TheBoardLightsUpRingByRingThroughItsHolesAndEndsAStepAfterTheLastRing) {
    // Column 10 is a wall of holes, one cell of it comes later; (8, 5) is a hole the spread starts in.
    std::string records;
    for (int r = 0; r < kFieldRows; ++r)
        for (int c = 0; c < kFieldCols; ++c)
            if (c != 10 && !(c == 8 && r == 5)) records += Record(10, c, r);
    records += Record(10, 10, 4);
    GameData().DoString("levels_fieldappear = { t = { field_appear = { { 8, 5 } } } }");
    ASSERT_TRUE(InitLevel("lea_amount = 1\n" + Lea(1, records, "extra_amount = 1, extra_1 = { " + Record(8, 10, 4) + " }")));
    S_FieldAppear();
    EXPECT_EQ(s_gf[0].root->GetFx()->GetLifetime(), 0.1f);
    EXPECT_EQ(s_field.appear_state[8][5], AppearState::kFrontHole);
    EXPECT_EQ(CellFxMs(0, 0), 0);  // held invisible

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
                if (d > step) {
                    EXPECT_EQ(state, AppearState::kWaiting);
                }
                if (d == step) {
    EXPECT_EQ(state, shown ? AppearState::kFrontShown : AppearState::kFrontHole);
}
                if (d < step) {
                    EXPECT_EQ(state, shown ? AppearState::kDoneShown : AppearState::kDoneHole);
                }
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
        CurrentLevel.mode = k.mode;
        level_ = z_engine::LoadLuaData("lea_amount = 1\n" + Lea(1, Record(10, 1, 1)), "level");
        ASSERT_TRUE(S_Init(level_.Globals()));
        EXPECT_EQ(s_field.refill_enabled, k.refill);
        S_RestartDis();
        EXPECT_EQ(s_gf[0].root->GetFx()->GetAlpha(), 255);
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
    const int early = s_am.AddWorkDoor(2, 100);
    ASSERT_NE(early, -1);
    EXPECT_EQ(s_am.work[early].stage, 0);
    EXPECT_FALSE(s_field.busy_request);

    level_ = z_engine::LoadLuaData("lea_amount = 1\n" + Lea(1, Record(10, 1, 1)), "level");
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
    S_SetBusy();
    S_Update();
    EXPECT_TRUE(s_field.fall_pending);
    S_Update();  // the busy flag still stands in this frame's fall pass
    EXPECT_TRUE(s_field.fall_pending);
    S_Update();
    EXPECT_FALSE(s_field.fall_pending);
}

}  // namespace
