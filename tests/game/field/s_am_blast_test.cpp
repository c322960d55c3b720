// What goes off on the board, on field 0 with every cell present: bombs and megabombs, lightnings
// and their balls, the no-moves re-deal and monolith explosions.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/z_input.h"
#include "engine/core/z_random.h"
#include "engine/scene/z_node_factory.h"
#include "game/field/field_node.h"
#include "tests/game/field/field_fixture.h"

namespace {

using Cell = std::pair<int, int>;
constexpr int kRed = 1;

// Drives the work manager s_am by hand: a test calls Init, puts pieces, adds a work item for them
// and then steps time with Run. What happened is read back from the cells without a chip, the log
// lines of sounds and the items still active.
class BlastTest : public ztest::AmFieldTest {
protected:
    void SetUp() override {
        AmFieldTest::SetUp();
        // A fixed seed makes the random draws the same on each run, so exact counts and times can
        // be expected.
        EngineRandom::Seed(3);
        Init();
        // The moves of balls and sparks end after 100 ms; their templates are plain nodes.
        RunLua("local function ends() return { stopflags = 1, lifetime = 100 } end "
               "for _, n in ipairs({ 's_lightning_fire_move_0_create', 's_lightning_fire_move_1_start', "
               "'s_lightning_fire_move_2_move', 's_lightning_fire_move_3_end', 's_lightning_fireland', "
               "'s_am_flyel_move_left', 's_am_flyel_move_right', 's_am_mon45_expl', 'g_levelwin_res_win_boom' }) "
               "do FX[n] = ends() end");
    }

    // The manager set up for the level, without its fall pass: what the work empties stays empty.
    static void Init() {
        // Looped tests call this again for each case, so items still active from the case before
        // are not counted in the next one.
        s_am.Init();
        for (int i = 0; i < kAmWorks; ++i)
            if (s_am.work[i].active && s_am.work[i].kind == AmKind::kFall) s_am.FreeWork(i);
    }
    static const AmWork& Item(int kind) {
        for (const AmWork& w : s_am.work)
            if (w.active && w.kind == kind) return w;
        // When no item of the kind is active the caller gets a default item. It is static because
        // the function returns a reference, which has to outlive the call.
        static const AmWork none;
        return none;
    }
    // Frames of 10 ms: the work, then the free nodes drawn (which runs their effects).
    void Run(int ms) {
        // Time moves before the update, so a timer of 10 ms has run out by the end of Run(20). A
        // length that is no multiple of 10 is rounded up: Run(15) makes two frames.
        for (int t = 0; t < ms; t += 10) {
            FrameMs(10);
            s_am.Update();
            s_freenode.Render();
        }
    }
    // Runs until no item of the kind is left: the milliseconds it took.
    int RunUntilGone(int kind, int limit = 5000) {
        int ms = 0;
        // The limit keeps an item that never ends from hanging the test. With no item of the kind
        // to begin with the result is 0 at once, so the item must already exist when this is
        // called.
        while (s_am.CountWork(kind) > 0 && ms < limit) {
            Run(10);
            ms += 10;
        }
        return ms;
    }
    // Colours follow 1 + (c + 2 * r) % 4, so (0, 0), (0, 1), (1, 0) and (1, 1) get 1, 3, 2 and 4.
    // A step of one row changes the sum by 2 and a step of one column by an odd number, whatever
    // the row, so no two neighbours match. Cells that already hold a chip are left as they are.
    static void FillChips() {
        for (int c = 0; c < kFieldCols; ++c)
            for (int r = 0; r < kFieldRows; ++r)
                if (Field().FindElAny(ElId::kChip, -1, c, r) == -1) Put(ElId::kChip, c, r, 1 + (c + 2 * r) % 4);
    }
    // A cell counts as soon as no chip of any colour is found on it, even if another piece stands
    // there. Tests must therefore allow for the cell of the bomb or lightning itself.
    static std::set<Cell> WithoutChip() {
        std::set<Cell> out;
        for (int c = 0; c < kFieldCols; ++c)
            for (int r = 0; r < kFieldRows; ++r)
                if (Field().FindElAny(ElId::kChip, -1, c, r) == -1) out.insert({c, r});
        return out;
    }
    // The geometry table holds -1 for a direction that leads off the grid, so cells at an edge
    // give fewer than six neighbours.
    static std::set<Cell> Neighbours(int col, int row) {
        std::set<Cell> out;
        for (int d = 0; d < 6; ++d)
            if (s_geom.nb_col[d][col][row] != -1) out.insert({s_geom.nb_col[d][col][row], s_geom.nb_row[d][col][row]});
        return out;
    }
    // Both ends are included: Column(8, 5, 7) is the three cells (8, 5), (8, 6) and (8, 7).
    static std::set<Cell> Column(int col, int first, int last) {
        std::set<Cell> out;
        for (int r = first; r <= last; ++r) out.insert({col, r});
        return out;
    }
    // The sounds have no data here, so each attempt to play one leaves a line in the log, and
    // counting those lines counts the plays. The count grows through the whole test, so looped
    // cases compare it with the value taken before the blast.
    int Sounds(const std::string& name) const { return CountLog("sound not found [" + name + "]"); }
    // Gives the flag of the first active field effect, which tells the effects apart, or -1 when
    // none is running.
    static int GFEffect() {
        for (const AmWork& w : s_am.work)
            if (w.active && w.kind == AmKind::kGFEffect) return w.flag;
        return -1;
    }
    // The piece has to be on the board first, because the work item is given its element index.
    // The default delay of 10 ms lets the bomb go off within a following Run(20).
    static int Bomb(int kind, int col, int row, int delay = 10) {
        const int e = Put(kind, col, row);
        return s_am.AddWorkBomb(kind, e, col, row, delay);
    }
    // The value add picks the set of directions: 1 is the vertical pair, and 5 sends six balls.
    static int Lightning(int add, int col, int row) {
        const int e = Put(ElId::kLightning, col, row, add);
        return s_am.AddWorkLightning(ElId::kLightning, e, col, row, 10);
    }
};

// ---------------------------------------------------------------------------------------------
// Bombs

TEST_F(BlastTest, ABombBlowsUpItsRingAndAMegabombTwoRings) {
    // The field cells is the number of chips lost besides the bomb's own cell, and effect is the
    // flag expected from GFEffect.
    struct Case {
        const char* what;
        int kind, col, row;
        int cells;
        const char* sound;
        int effect;
    };
    // A full ring has 6 cells and the second one 12 more, which makes 18 for the megabomb. At (0,
    // 0) only 2 neighbours are on the grid, and at (5, 10), in the last row, only 3.
    const Case cases[] = {{"bomb", ElId::kBomb, 8, 5, 6, "g_bomb_expl", 0},
                          {"megabomb", ElId::kMegabomb, 8, 5, 18, "g_megabomb_expl", 1},
                          {"bomb in a corner", ElId::kBomb, 0, 0, 2, "g_bomb_expl", 0},
                          {"bomb on the bottom edge", ElId::kBomb, 5, 10, 3, "g_bomb_expl", 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Init();
        // The board is emptied for each case because FillChips skips cells that have a chip, and
        // pieces of the last case would otherwise stay.
        for (int c = 0; c < kFieldCols; ++c)
            for (int r = 0; r < kFieldRows; ++r) Field().DelElFromGF(c, r, -1, true);
        FillChips();
        Field().DelElFromGF(k.col, k.row, ElId::kChip, true);
        const int sounds = Sounds(k.sound);
        Bomb(k.kind, k.col, k.row);
        EXPECT_TRUE(Field().IsCellBusy(k.col, k.row));
        Run(20);
        std::set<Cell> gone = WithoutChip();
        // The chip under the bomb was taken off by hand, so its cell is in the set without being a
        // hit. It is removed before counting, and the result 1 confirms that it was there.
        EXPECT_EQ(gone.erase({k.col, k.row}), 1u);
        EXPECT_EQ(static_cast<int>(gone.size()), k.cells);
        // Neighbours knows only the first ring, so the exact cells are compared for the plain
        // bomb, and the megabomb is checked by its count.
        if (k.kind == ElId::kBomb) {
            EXPECT_EQ(gone, Neighbours(k.col, k.row));
        }
        EXPECT_EQ(Field().FindElAny(k.kind, -1, k.col, k.row), -1);
        EXPECT_FALSE(Field().IsCellBusy(k.col, k.row));
        EXPECT_EQ(s_am.CountWork(AmKind::kBomb), 0);
        EXPECT_EQ(Sounds(k.sound), sounds + 1);
        EXPECT_EQ(GFEffect(), k.effect);
    }
    // The tally runs on over all four cases, as Init does not reset it. The sum 29 also shows that
    // chips deleted by hand are not tallied, only those the blasts hit.
    EXPECT_EQ(board.Tallied(BoardTally::kChip), 6 + 18 + 2 + 3);
}

TEST_F(BlastTest, ABombGoneBeforeItsTimerSetsNothingOff) {
    FillChips();
    Field().DelElFromGF(8, 5, ElId::kChip, true);
    const int e = Put(ElId::kBomb, 8, 5);
    s_am.AddWorkBomb(ElId::kBomb, e, 8, 5, 100);
    Run(50);
    // The busy mark is lifted for the delete and then put back, so when the timer ends the item
    // finds a busy cell without its bomb. It must then free the cell and finish without a blast; a
    // mark left behind would keep the cell busy with nothing to release it.
    Field().SetCellBusy(8, 5, 0);
    Field().DelElFromGF(8, 5, ElId::kBomb, true);
    Field().SetCellBusy(8, 5, 1);
    Run(100);
    EXPECT_EQ(s_am.CountWork(AmKind::kBomb), 0);
    EXPECT_EQ(WithoutChip(), (std::set<Cell>{{8, 5}}));
    EXPECT_FALSE(Field().IsCellBusy(8, 5));
    EXPECT_EQ(Sounds("g_bomb_expl"), 0);
}

TEST_F(BlastTest, ABombBesideABombSetsItOff700MsLater) {
    Bomb(ElId::kBomb, 8, 5);
    Put(ElId::kBomb, 8, 4);
    Run(20);
    // The second bomb is not removed when it is hit. It stays on its cell with an item of its own,
    // which is the one counted here, and goes off when that item's delay ends.
    ASSERT_EQ(s_am.CountWork(AmKind::kBomb), 1);
    EXPECT_NE(Field().FindElAny(ElId::kBomb, -1, 8, 4), -1);
    const int ms = RunUntilGone(AmKind::kBomb);
    // The window around 700 ms allows for the 10 ms frames and for the part of the delay that
    // already passed inside Run(20).
    EXPECT_GE(ms, 690);
    EXPECT_LE(ms, 720);
    EXPECT_EQ(Field().FindElAny(ElId::kBomb, -1, 8, 4), -1);
    EXPECT_EQ(Sounds("g_bomb_expl"), 2);
}

TEST_F(BlastTest, AChainThroughTheBlastIsDroppedAndOneElsewhereKept) {
    for (int r = 0; r < 3; ++r) Put(ElId::kChip, 2, r, kRed);
    for (int r = 3; r < 6; ++r) Put(ElId::kChip, 9, r, kRed);
    s_input.Init();
    QuietHints();
    // Each cell gets its own frame of input with the button held, so the chain grows by one chip
    // per step. The mouse and key are set first and InputState::Update runs before s_input.Input,
    // which would otherwise work from the previous position.
    const auto drag = [this](int col, int first, int last) {
        for (int r = first; r <= last; ++r) {
            const hgeVector p = Field().GetCellPos(col, r);
            Hge().SetMouse(p.x, p.y);
            Hge().SetKey(HGEK_LBUTTON, true);
            InputState::Update();
            s_input.Input();
        }
    };
    drag(2, 0, 2);
    ASSERT_EQ(s_input.len, 3);
    Bomb(ElId::kBomb, 14, 8);
    Run(20);
    // The blast at (14, 8) is far from column 2, so the chain lives on. Release(false) then ends
    // it without playing it, which is why board.chains is still 0 at the end.
    EXPECT_TRUE(s_input.selecting);
    s_input.Release(false);
    drag(9, 3, 5);
    ASSERT_EQ(s_input.len, 3);
    Bomb(ElId::kBomb, 8, 6);  // (9, 5) is in its ring
    Run(20);
    EXPECT_FALSE(s_input.selecting);
    EXPECT_EQ(board.chains, 0);
}

// ---------------------------------------------------------------------------------------------
// The bomb node

class BombNodeTest : public BlastTest {};

TEST_F(BombNodeTest, APartFollowsTheAnimationFrameByFrameThroughItsOwnPoints) {
    z_engine::NodeFactory::Instance().RegisterNode(RiviRUvidazeDaza::kTypeId, &CreateRiviRUvidazeDaza);
    RunLua("COUNTER = { fuse = { 0, 0, 0, 7, 0, -10000, 0, 1, false, 100 } } "
           "NODES = { fuse_anim = { type = 2, counter = 'fuse' }, spark = { type = 0 }, glow = { type = 0 }, "
           "bomb = { type = 100, bomb_node = 'fuse_anim', framedata = { "
           "{ node = 'spark', displacement = { { 1, 2 }, { 3, 4 }, { 5, 6 } } }, { node = 'glow' } } } }");
    const NodePtr node = z_engine::NodeFactory::Instance().GetNode("bomb");
    auto* bomb = dynamic_cast<RiviRUvidazeDaza*>(node.get());
    ASSERT_NE(bomb, nullptr);
    // The template asks for type 100, yet the finished node reports type 0.
    EXPECT_EQ(node->GetType(), 0);
    ASSERT_EQ(bomb->frames.size(), 2u);
    EXPECT_EQ(bomb->bomb_node->GetParent(), bomb);
    EXPECT_EQ(bomb->frames[0].node->GetParent(), bomb);
    // The point of the first part at each frame of the animation; the second part has none.
    std::map<int, int> point_at;
    for (int i = 0; i < 30; ++i) {
        FrameMs(60);
        node->Tick(true);
        const int frame = bomb->bomb_node->GetCounter().GetFrame();
        // The three points have x values 1, 3 and 5, and whole-number division by 2 turns them
        // into the indexes 0, 1 and 2. The map thus records which point was in use at each
        // animation frame.
        point_at[frame] = static_cast<int>(bomb->frames[0].node->GetPosition().x) / 2;
        EXPECT_EQ(bomb->frames[1].node->GetPosition().x, 0.0f);
    }
    // Eight frames share three points, so the point is the frame modulo 3: frame 3 starts again at
    // point 0, and frame 7 uses point 1.
    EXPECT_EQ(point_at, (std::map<int, int>{{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 1}, {5, 2}, {6, 0}, {7, 1}}));

    // A copy needs its own parts and its own animation, both parented to the copy. If they were
    // shared, ticking one bomb would move the parts of the other.
    const NodePtr copy = node->Clone();
    auto* twin = dynamic_cast<RiviRUvidazeDaza*>(copy.get());
    ASSERT_NE(twin, nullptr);
    ASSERT_EQ(twin->frames.size(), 2u);
    EXPECT_NE(twin->frames[0].node, bomb->frames[0].node);
    EXPECT_NE(twin->bomb_node, bomb->bomb_node);
    EXPECT_EQ(twin->frames[0].displacement.size(), 3u);
    EXPECT_EQ(twin->frames[0].node->GetParent(), twin);
    EXPECT_EQ(twin->bomb_node->GetParent(), twin);
}

// ---------------------------------------------------------------------------------------------
// Lightning

TEST_F(BlastTest, AVerticalLightningHitsItsWholeColumnAndItsBallsFlyOff) {
    FillChips();
    Field().DelElFromGF(8, 5, ElId::kChip, true);
    Lightning(1, 8, 5);
    Run(20);
    // One ball flies up and one down. The lightning piece is already gone at this point, while its
    // balls are still on their way.
    EXPECT_EQ(s_am.CountWork(AmKind::kLightningMove), 2);
    EXPECT_EQ(Field().FindElAny(ElId::kLightning, -1, 8, 5), -1);
    EXPECT_EQ(Sounds("g_lightning"), 1);
    EXPECT_EQ(GFEffect(), 2);
    RunUntilGone(AmKind::kLightningMove);
    // The lightning's own cell (8, 5) is part of the column because its chip was removed before
    // the shot.
    EXPECT_EQ(WithoutChip(), Column(8, 0, 10));
    EXPECT_EQ(s_am.CountWork(AmKind::kLightningMove), 0);
    // Both balls left the board: every free node they held is back.
    for (int i = 0; i < kFreeNodes; ++i) EXPECT_EQ(s_freenode.state[i] != 0 && s_freenode.standalone[i] == 1, false);
}

TEST_F(BlastTest, WhatStopsABall) {
    struct Case {
        const char* what;
        int kind, col, row, add;  // put on the column of the lightning at (8, 8), above it
        std::set<Cell> hit;       // the chips gone above the lightning
        bool blocker_hit;
    };
    // The border stops the ball before it enters (8, 4) and is not hit itself. The other blockers
    // take the hit, are removed by it and end the flight there, so a chip under a cloud, rope or
    // monolith survives.
    const Case cases[] = {
        {"a border under (8, 4)", ElId::kBorder, 8, 4, kDirDown, Column(8, 5, 7), false},
        {"a firestone on (8, 4)", ElId::kFirestone, 8, 4, 1, Column(8, 5, 7), true},
        {"a cloud on (8, 4)", ElId::kCloud, 8, 4, 1, Column(8, 5, 7), true},
        {"a rope on (8, 4)", ElId::kRope, 8, 4, 1, Column(8, 5, 7), true},
        {"a monolith on (8, 4)", ElId::kMono, 8, 4, 1, Column(8, 5, 7), true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Init();
        for (int c = 0; c < kFieldCols; ++c)
            for (int r = 0; r < kFieldRows; ++r) Field().DelElFromGF(c, r, -1, true);
        FillChips();
        Field().DelElFromGF(8, 8, ElId::kChip, true);
        // The firestone stands in place of a chip. Its cell therefore has no chip even without a
        // hit, and it is left out of the set compared below.
        if (k.kind == ElId::kFirestone) Field().DelElFromGF(8, 4, ElId::kChip, true);
        const int blocker = Put(k.kind, k.col, k.row, k.add);
        (void)blocker;
        Lightning(1, 8, 8);
        // The order of the two waits matters: the balls exist only after the lightning's item has
        // ended. Waiting for the balls first would find none and return at once.
        RunUntilGone(AmKind::kLightning);
        RunUntilGone(AmKind::kLightningMove);
        std::set<Cell> above;
        for (const Cell& c : WithoutChip())
            if (c.second < 8 && !(k.kind == ElId::kFirestone && c == Cell(8, 4))) above.insert(c);
        EXPECT_EQ(above, k.hit);
        if (k.blocker_hit) {
            EXPECT_EQ(Field().FindElAny(k.kind, -1, k.col, k.row), -1);
        }
        // The ball down the column still runs to the edge.
        EXPECT_EQ(Field().FindElAny(ElId::kChip, -1, 8, 10), -1);
        EXPECT_EQ(s_am.CountWork(AmKind::kLightningMove), 0);
    }
}

TEST_F(BlastTest, ALightningGoneBeforeItsTimerSendsNothing) {
    const int e = Put(ElId::kLightning, 8, 5, 5);
    s_am.AddWorkLightning(ElId::kLightning, e, 8, 5, 100);
    // As with the bomb, the cell is left busy without its piece. The piece was of set 5, so six
    // balls would show up here if the item did not check that it is still there.
    Field().SetCellBusy(8, 5, 0);
    Field().DelElFromGF(8, 5, ElId::kLightning, true);
    Field().SetCellBusy(8, 5, 1);
    Run(150);
    EXPECT_EQ(s_am.CountWork(AmKind::kLightning), 0);
    EXPECT_EQ(s_am.CountWork(AmKind::kLightningMove), 0);
    EXPECT_FALSE(Field().IsCellBusy(8, 5));
    EXPECT_EQ(Sounds("g_lightning"), 0);
}

TEST_F(BlastTest, EachSetSendsItsBallsAndAFullPoolSkipsADirection) {
    const int expected[] = {2, 2, 2, 4, 6, 2};  // adds 1..5, then 7 read as 1
    const int adds[] = {1, 2, 3, 4, 5, 7};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(adds[k]);
        Init();
        // Gives back the free nodes held by the balls of the case before. They would otherwise be
        // counted again below and leave fewer for this case.
        s_freenode.Reset();
        Lightning(adds[k], 8, 5);
        Run(30);
        EXPECT_EQ(s_am.CountWork(AmKind::kLightningMove), expected[k]);
        int balls = 0;
        // Each ball in flight holds one standalone free node, so this count has to agree with the
        // number of move items.
        for (int i = 0; i < kFreeNodes; ++i) balls += s_freenode.state[i] != 0 && s_freenode.standalone[i] == 1;
        EXPECT_EQ(balls, expected[k]);
    }
    // Every free node but one taken: one ball of the two comes.
    Init();
    s_freenode.Reset();
    // All slots but the last are marked as taken by hand, with standalone 0 so that they do not
    // look like balls. The vertical pair needs two slots and finds one, so one direction gets
    // neither a node nor a move item.
    for (int i = 0; i < kFreeNodes - 1; ++i) {
        s_freenode.state[i] = 1;
        s_freenode.standalone[i] = 0;
        s_freenode.keep[i] = 1;
    }
    Lightning(1, 8, 5);
    Run(30);
    EXPECT_EQ(s_am.CountWork(AmKind::kLightningMove), 1);
    // The pool is global, so the marks made by hand are dropped before another test uses it.
    s_freenode.Reset();
}

// ---------------------------------------------------------------------------------------------
// No moves

TEST_F(BlastTest, TheNoMovesReDealReplacesTheChipsOfTheMarkedCellsInItsStages) {
    // A board without any move: no two neighbours share a colour.
    GameData().DoString("levels_ver = nil");
    // The generator gets the same four colours, 1 to 4, that FillChips deals.
    s_field.chip_num = 4;
    for (int k = 0; k < 4; ++k) s_field.chip_skin[k] = k + 1;
    s_gen.Load();
    for (int c = 0; c < kFieldCols; ++c)
        for (int r = 0; r < kFieldRows; ++r) Field().DelElFromGF(c, r, -1, true);
    FillChips();
    // The test makes sense only on a stuck board, so this is checked before the re-deal is asked
    // for.
    ASSERT_EQ(s_input.ScanGroups(true), 0);
    s_am.AddWorkNoMoves();
    EXPECT_EQ(Sounds("g_no_moves"), 1);
    EXPECT_TRUE(s_field.input_locked);
    std::vector<int> before(kFieldCols * kFieldRows);
    // Keeps the element index of each chip, stored column by column at c * kFieldRows + r.
    // Comparing indexes later shows that an unmarked cell kept the very same piece, not just one
    // of the same colour.
    for (int c = 0; c < kFieldCols; ++c)
        for (int r = 0; r < kFieldRows; ++r) before[c * kFieldRows + r] = Field().FindElAny(ElId::kChip, -1, c, r);
    Run(1000);
    // The first two stage changes each come just after 1000 ms: stage 1 still holds at 1000 and
    // stage 2 is there at 1020, then 3 at 2020 and 4 at 2040.
    EXPECT_EQ(Item(AmKind::kNoMoves).stage, 1);
    Run(20);
    EXPECT_EQ(Item(AmKind::kNoMoves).stage, 2);
    EXPECT_EQ(GFEffect(), 6);
    std::set<Cell> marked;
    // States 2 and 3 of the generator's mix table are the cells whose chips will be replaced. They
    // are noted now, at stage 2, while those chips are about to go.
    for (int c = 0; c < kFieldCols; ++c)
        for (int r = 0; r < kFieldRows; ++r)
            if (s_gen.mix_state[c][r] == 2 || s_gen.mix_state[c][r] == 3) marked.insert({c, r});
    EXPECT_FALSE(marked.empty());
    Run(1000);
    EXPECT_EQ(Item(AmKind::kNoMoves).stage, 3);
    // At stage 3 the marked cells are empty. The new chips arrive with stage 4, so the board has
    // gaps for a moment and input must stay locked.
    for (const Cell& c : marked) {
        EXPECT_EQ(Field().FindElAny(ElId::kChip, -1, c.first, c.second), -1);
    }
    Run(20);
    EXPECT_EQ(Item(AmKind::kNoMoves).stage, 4);
    EXPECT_EQ(Sounds("a6_shellnew_fly"), 1);
    for (int c = 0; c < kFieldCols; ++c) {
        for (int r = 0; r < kFieldRows; ++r) {
            const int e = Field().FindElAny(ElId::kChip, -1, c, r);
            ASSERT_NE(e, -1);
            if (!marked.count({c, r})) {
                EXPECT_EQ(e, before[c * kFieldRows + r]);
            }
        }
    }
    const int ms = RunUntilGone(AmKind::kNoMoves);
    EXPECT_GE(ms, 490);
    EXPECT_LE(ms, 520);
}

// ---------------------------------------------------------------------------------------------
// Monolith explosions

class MonolithTest : public BlastTest {
protected:
    // The extra list 0 of field 0: trigger entries changing cells into chips of colour 3.
    static void Entries(const std::vector<Cell>& cells) {
        S_GF& f = Field();
        f.extra_amount = 1;
        // Replaces list 0 as a whole. Columns and rows are stored as given, with no range check,
        // which lets a test enter cells off the grid.
        f.extra_num[0] = static_cast<int>(cells.size());
        for (std::size_t k = 0; k < cells.size(); ++k) {
            int* rec = f.extra[0][k];
            // The whole record is zeroed first, so no value of an earlier entry remains in the
            // slots that are not set here.
            std::fill(rec, rec + kStagingSize, 0);
            rec[Staging::kId] = ElId::kChip;
            rec[Staging::kAdd] = 3;
            rec[Staging::kCol] = cells[k].first;
            rec[Staging::kRow] = cells[k].second;
        }
    }
    // Sparks are known by the start of their node name: rfind with position 0 matches only there,
    // so s_am_mon45_tail4 and s_am_mon45_tail5 both count.
    static int Sparks() {
        int n = 0;
        for (int i = 0; i < kFreeNodes; ++i)
            n += s_freenode.state[i] != 0 && s_freenode.node_name[i].rfind("s_am_mon45_tail", 0) == 0;
        return n;
    }
    // The marks are 0 or 1, so their sum is the number of grids taken. Each spark in flight holds
    // one.
    static int GridsUsed() {
        int n = 0;
        for (unsigned char used : s_am.grid_used) n += used;
        return n;
    }
};

TEST_F(MonolithTest, ItBurstsAndEachSparkChangesItsCellWhenItLands) {
    // Five entries give two sparks: (2, 2) is listed twice but shares one, and columns 20 and -1
    // are not on the grid.
    Entries({{2, 2}, {14, 8}, {2, 2}, {20, 3}, {-1, 0}});
    s_am.AddWorkMon45(8, 5, 1, 4);
    EXPECT_EQ(Sounds("g_mon45_expl"), 1);
    EXPECT_EQ(GFEffect(), 7);
    EXPECT_TRUE(s_field.input_locked);
    Run(20);
    // One spark per cell on the grid; the cells off it are passed over.
    EXPECT_EQ(Sparks(), 2);
    EXPECT_EQ(Sounds("g_levelwin_fly1"), 2);
    EXPECT_EQ(GridsUsed(), 2);
    // The spark is still flying, so its cell has not changed yet. The change belongs to the
    // landing, not to the burst.
    EXPECT_EQ(Field().FindElAny(ElId::kChip, -1, 2, 2), -1);
    const int ms = RunUntilGone(AmKind::kMon45);
    EXPECT_GT(ms, 100);
    EXPECT_EQ(GridsUsed(), 0);
    EXPECT_EQ(Sparks(), 0);
    // Two landings make two booms but three cell actions, two for (2, 2) and one for (14, 8).
    EXPECT_EQ(Sounds("g_am_flyel_boom"), 2);
    // Both entries of (2, 2) applied when its one spark landed.
    EXPECT_EQ(CountLog("sound not found [g_trigger_cell_action]"), 3);
    EXPECT_NE(Field().FindElAny(ElId::kChip, 3, 2, 2), -1);
    EXPECT_NE(Field().FindElAny(ElId::kChip, 3, 14, 8), -1);
}

TEST_F(MonolithTest, AFartherSparkFliesFaster) {
    Entries({{9, 5}, {16, 0}});
    s_am.AddWorkMon45(8, 5, 1, 5);
    Run(20);
    ASSERT_EQ(Sparks(), 2);
    // Each time is noted at the first frame that shows the new chip, and -1 means not landed yet.
    // The cell (9, 5) is next to the monolith and (16, 0) far from it, yet the far spark must land
    // first, so its speed has to grow by more than its distance.
    int near_ms = -1, far_ms = -1;
    for (int ms = 0; ms < 3000 && (near_ms < 0 || far_ms < 0); ms += 10) {
        Run(10);
        if (near_ms < 0 && Field().FindElAny(ElId::kChip, 3, 9, 5) != -1) near_ms = ms;
        if (far_ms < 0 && Field().FindElAny(ElId::kChip, 3, 16, 0) != -1) far_ms = ms;
    }
    ASSERT_GE(near_ms, 0);
    ASSERT_GE(far_ms, 0);
    EXPECT_LT(far_ms, near_ms);
}

TEST_F(MonolithTest, WithoutItsListOrGridsItBurstsWithoutSparks) {
    struct Case {
        const char* what;
        int list;  // the list number plus 1
        int grids_taken;
    };
    // List 0 means no list, and 2 means the second list while the field has one. With 20 grids
    // taken none is free, and with 19 the single free grid is still not enough for a spark.
    const Case cases[] = {{"list 0", 0, 0}, {"beyond the field's lists", 2, 0}, {"no grid left", 1, 20},
                          {"one grid left", 1, 19}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Init();
        Entries({{2, 2}});
        for (int g = 0; g < k.grids_taken; ++g) s_am.grid_used[g] = 1;
        const int sounds = Sounds("g_mon45_expl");
        s_am.AddWorkMon45(8, 5, k.list, 4);
        EXPECT_EQ(Sounds("g_mon45_expl"), sounds + 1);
        RunUntilGone(AmKind::kMon45);
        EXPECT_EQ(Sparks(), 0);
        // A burst without sparks must neither take a grid nor release one marked by others.
        EXPECT_EQ(GridsUsed(), k.grids_taken);
        EXPECT_EQ(Field().FindElAny(ElId::kChip, -1, 2, 2), -1);
        // Clears the marks made by hand, so the next case starts with all grids free.
        for (unsigned char& used : s_am.grid_used) used = 0;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The shipped test level played without a window: its bombs, lightnings and monolith set off,
// then left idle, then left without a move.

namespace {

// Plays a whole level through S_Input, S_Update and S_Render instead of stepping s_am alone, so
// falling, refilling, hints and the re-deal work together with the blasts.
class TestLevelRun : public BlastTest {
protected:
    void SetUp() override {
        BlastTest::SetUp();
        RunLua("local fall = { stopflags = 3, lifetime = 2000, motion = { type = 1 }, velocity = { data = { 0, 620, 620 } } } "
               "FX.s_falling_0_start = fall FX.s_falling_1_continue = fall FX.s_falling_3_new = fall "
               "FX.s_falling_2_end = { stopflags = 1, lifetime = 270 }");
        // The pictures of its monolith's prize, a chip of colour 9, as the game's data has them.
        RunLua("NODES = { s_mono_1_100_9 = { type = 0 }, s_chip_9 = { type = 0 } }");
        const std::string text = ztest::ReadWholeFile(std::filesystem::path(ZE_TEST_DATA_DIR) / "levels/test_level.lua");
        ASSERT_TRUE(InitLevel(text));
        s_input.hint_ms = 300;
        // The hint comes after 300 ms of idling, but the no-move check waits 100 seconds, so no
        // re-deal starts during the earlier parts of the test. Both timers are started again below
        // because Start is what takes the interval.
        s_input.nomove_ms = 100000;
        s_input.hint_timer.Start(s_input.hint_ms);
        s_input.nomove_timer.Start(s_input.nomove_ms);
    }
    // One frame of the level: the board's input, its update and its drawing.
    void Frame() {
        FrameMs(10);
        S_Input();
        // Cleared between input and update, so the value of the last frame is not carried into
        // this update.
        board.field_idle = false;
        S_Update();
        S_Render();
    }
    // Falls and field effects are left out, so this reaches 0 while the board may still be
    // refilling.
    static int Going() {
        return s_am.CountWork(AmKind::kBomb) + s_am.CountWork(AmKind::kLightning) +
               s_am.CountWork(AmKind::kLightningMove) + s_am.CountWork(AmKind::kMon45);
    }
};

TEST_F(TestLevelRun, ItsBlastsHoldTheBoardUntilTheLastSparkThenItRefillsShowsAHintAndReDealsAStuckBoard) {
    ASSERT_NE(Field().FindEl(ElId::kBomb, -1, 2, 2), -1);
    ASSERT_NE(Field().FindEl(ElId::kLightning, -1, 3, 3), -1);
    ASSERT_EQ(Field().extra_amount, 2);
    // Scripted chains reach a bomb, a pair of bombs, a lightning and the bursting monolith.
    for (const Cell& c : std::vector<Cell>{{2, 2}, {3, 6}, {3, 3}, {9, 8}, {5, 3}}) s_am.HitCell(c.first, c.second, HitCause::kChain, 0);
    // The cap of 10000 ms is 1000 frames; reaching it means that some blast never ended.
    int ms = 0;
    bool busy_throughout = true;
    for (; Going() > 0 && ms < 10000; ms += 10) {
        Frame();
        // A ball flying off the board no longer holds it, but still asks for the fall.
        bool leaving_only = true;
        for (const AmWork& w : s_am.work)
            if (w.active && (w.kind == AmKind::kBomb || w.kind == AmKind::kLightning || w.kind == AmKind::kMon45 ||
                             (w.kind == AmKind::kLightningMove && w.stage != 3)))
                leaving_only = false;
        // One bad frame is enough to turn the result false for good. The fall must be pending in
        // each frame, while the board must be busy unless only balls at stage 3, already flying
        // off, are left.
        busy_throughout = busy_throughout && s_field.fall_pending && (s_field.field_busy || leaving_only);
    }
    EXPECT_LT(ms, 10000);
    EXPECT_TRUE(busy_throughout);
    // The bomb at (2, 2) and the pair reached through (3, 6) make three.
    EXPECT_EQ(Sounds("g_bomb_expl"), 3);
    EXPECT_GE(Sounds("g_lightning"), 2);
    EXPECT_EQ(Sounds("g_mon45_expl"), 1);
    EXPECT_EQ(Sounds("g_am_flyel_boom"), 3);
    // Then it falls and refills.
    for (int k = 0; k < 1000 && (s_field.field_busy || s_field.fall_pending); ++k) Frame();
    EXPECT_FALSE(s_field.field_busy);
    // The cells the first bomb and the vertical lightning emptied hold pieces again.
    std::set<Cell> refilled = Neighbours(2, 2);
    // The lightning at (3, 3) swept its column, so column 3 is checked along with the ring of the
    // first bomb.
    for (int r = 0; r < kFieldRows; ++r) refilled.insert({3, r});
    for (const Cell& c : refilled) {
        // The level does not have a cell at every position, and a gap in the board never gets a
        // piece.
        if (!Field().CellExists(c.first, c.second)) continue;
        int colour = 0;
        EXPECT_NE(Field().GetSelectable(c.first, c.second, colour), -1) << c.first << ", " << c.second;
    }

    // The panels take what flew to them.
    board.to_resources.clear();

    // Left idle: a hint.
    const int hints = Sounds("g_hint");
    // Up to 100 frames are 1000 ms, well past the hint interval of 300 ms.
    for (int k = 0; k < 100 && Sounds("g_hint") == hints; ++k) Frame();
    EXPECT_EQ(Sounds("g_hint"), hints + 1);

    // Without a move: every colourless piece gone and the chips in colours no neighbours share.
    for (int c = 0; c < kFieldCols; ++c)
        for (int r = 0; r < kFieldRows; ++r) {
            Field().DelElOfClass(c, r, ElClass::kBonus, -1, true);
            const int e = Field().FindElAny(ElId::kChip, -1, c, r);
            // The colour is written straight into the chip's record with the pattern of FillChips,
            // so no two neighbouring chips match and the scan below finds no group.
            if (e != -1) Rec(e).add = 1 + (c + 2 * r) % 4;
            const int w = Field().FindElAny(ElId::kWings, -1, c, r);
            if (w != -1) Field().DelElFromGF(c, r, ElId::kWings, true);
        }
    ASSERT_EQ(s_input.ScanGroups(true), 0);
    // Only now is the no-move interval cut to 300 ms, so the re-deal starts on this stuck board.
    // The second wait of 400 frames, 4000 ms, leaves room for its stages of about 2.5 seconds.
    s_input.nomove_ms = 300;
    s_input.nomove_timer.Start(300);
    for (int k = 0; k < 100 && s_am.CountWork(AmKind::kNoMoves) == 0; ++k) Frame();
    ASSERT_EQ(s_am.CountWork(AmKind::kNoMoves), 1);
    for (int k = 0; k < 400 && s_am.CountWork(AmKind::kNoMoves) > 0; ++k) Frame();
    EXPECT_EQ(s_am.CountWork(AmKind::kNoMoves), 0);
    // The re-deal has to leave at least one move, or the board would be stuck again.
    EXPECT_GT(s_input.ScanGroups(true), 0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The shipped art: the pieces, balls, bursts and sparks the handlers name, and their effects.

namespace {

class ShippedBlastArt : public BlastTest {};

TEST_F(ShippedBlastArt, EveryNodeAndEffectTheBlastsNameIsInTheGameData) {
    z_engine::Lua& lua = z_engine::Lua::Instance();
    const std::filesystem::path cwd = std::filesystem::current_path();
    // The script is run from the data directory. The old directory is restored before the result
    // is checked, so a failed load does not leave later tests in the wrong place.
    std::filesystem::current_path(ZE_TEST_DATA_DIR);
    const int loaded = lua.DoFile("z_engine.lua");
    std::filesystem::current_path(cwd);
    ASSERT_EQ(loaded, 0);
    // The factory must know the bomb node's type before GetNode builds s_bomb and s_megabomb
    // below.
    z_engine::NodeFactory::Instance().RegisterNode(RiviRUvidazeDaza::kTypeId, &CreateRiviRUvidazeDaza);

    for (const char* name : {"s_bomb", "s_megabomb"}) {
        SCOPED_TRACE(name);
        const NodePtr node = z_engine::NodeFactory::Instance().GetNode(name);
        auto* bomb = dynamic_cast<RiviRUvidazeDaza*>(node.get());
        ASSERT_NE(bomb, nullptr);
        EXPECT_EQ(bomb->frames.size(), 3u);
        EXPECT_TRUE(bomb->bomb_node->GetCounter().IsLoaded());
    }
    // A lightning's arrows show its directions: two, two, two, four and six.
    const int arrows[] = {2, 2, 2, 4, 6};
    // The node has one child besides its arrows, so set 1 has 3 children and set 5 has 7.
    for (int add = 1; add <= 5; ++add)
        EXPECT_EQ(z_engine::NodeFactory::Instance().GetNode("s_lightning_" + std::to_string(add))->GetChildCount(),
                  1 + arrows[add - 1]);
    std::vector<std::string> nodes = {"s_bomb_expl", "s_megabomb_expl", "nt_g_int_no_moves", "s_am_mon45_expl4",
                                      "s_am_mon45_expl5", "s_am_mon45_tail4", "s_am_mon45_tail5",
                                      "s_am_flyel_boom_light", "s_am_flyel_boom_dark"};
    // The names count directions from 1 to 6, which adds twelve names to the list.
    for (int d = 1; d <= 6; ++d) {
        nodes.push_back("s_lightning_fire_" + std::to_string(d));
        nodes.push_back("s_lightning_fireland_" + std::to_string(d));
    }
    const z_engine::LuaRef all_nodes = lua.GetGlobal("NODES");
    // A missing name does not stop the loop and is printed with the failure, so one run lists all
    // that are absent.
    for (const std::string& n : nodes) EXPECT_TRUE(all_nodes[n].IsTable()) << n;
    const z_engine::LuaRef fx = lua.GetGlobal("FX");
    for (const char* n : {"s_bomb_expl", "s_lightning_fire_move_0_create", "s_lightning_fire_move_1_start",
                          "s_lightning_fire_move_2_move", "s_lightning_fire_move_3_end", "s_lightning_fireland", "noalpha",
                          "s_hint", "nt_g_int_no_moves", "s_nomove_dis", "s_nomove_app", "s_am_mon45_expl",
                          "s_am_flyel_move_left", "s_am_flyel_move_right", "g_levelwin_res_win_boom"})
        EXPECT_TRUE(fx[n].IsTable()) << n;
    const z_engine::LuaRef sounds = lua.GetGlobal("SOUNDS");
    for (const char* n : {"g_bomb_expl", "g_megabomb_expl", "g_lightning", "g_lightning_delete", "g_hint", "g_no_moves",
                          "a6_shellnew_fly", "g_mon45_expl", "g_levelwin_fly1", "g_am_flyel_boom"})
        EXPECT_TRUE(sounds[n].IsTable()) << n;
}

}  // namespace
