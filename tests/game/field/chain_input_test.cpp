// Chain input with a scripted mouse on a board of field 0 whose every cell is present: only the
// cells given pieces can be hovered, so the pointer may rest between pieces on empty cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <boost/format.hpp>

#include "tests/game/field/field_fixture.h"

namespace {

using Cell = std::pair<int, int>;

class ChainTest : public ztest::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // Every template names itself, so a copy tells what it was made from.
        RunLua("NODES = {} local function named(name) NODES[name] = { type = 0, id = name, node_data = { hscale = 1, "
               "vscale = 1, color = { 255, 255, 255, 255 } } } end "
               "for _, n in ipairs({ 's_input_cell', 's_bomb_mark', 's_chain_coin_fx', 'empty' }) do named(n) end "
               "for s = 1, 16 do for d = 1, 6 do named('s_arrow_' .. (s < 16 and s or 100) .. '_' .. d) end end "
               "FX.s_bomb_mark_app = { stopflags = 1, lifetime = 50 } FX.s_bomb_mark_dis = { stopflags = 1, lifetime = 100 } "
               "FX.s_chain_coin_fx_app = { stopflags = 1, lifetime = 50 } FX.s_chip_wave = { stopflags = 1, lifetime = 50 }");
        s_input.Init();
        QuietHints();
        s_am.Init();
    }

    // One frame of the pointer at (x, y), the button held or not.
    void Mouse(float x, float y, bool down) {
        Hge().SetMouse(x, y);
        Hge().SetKey(HGEK_LBUTTON, down);
        Step();
    }
    // One frame: the platform hands on what came since the last, the chain takes it.
    void Step() {
        Hge().StepFrame();
        InputState::Update();
        s_input.Input();
    }
    void At(Cell cell, bool down = true) {
        const hgeVector p = Field().GetCellPos(cell.first, cell.second);
        Mouse(p.x, p.y, down);
    }
    // Presses on the first cell and drags over the others, button still held.
    void Drag(const std::vector<Cell>& cells) {
        for (const Cell& c : cells) At(c);
    }
    void Release() { At(Cell(0, 0), false); }
    // The pointer reported on its way, as a real window reports each motion; no frame runs.
    void MoveTo(Cell cell) {
        const hgeVector p = Field().GetCellPos(cell.first, cell.second);
        Hge().MoveMouse(p.x, p.y);
    }
    void Button(bool down) { Hge().SetKey(HGEK_LBUTTON, down); }

    static std::vector<Cell> Chain() {
        std::vector<Cell> out;
        for (int k = 0; k < s_input.len; ++k) out.emplace_back(s_input.cols[k], s_input.rows[k]);
        return out;
    }
    // The cells of the active work items of a kind, by index.
    static std::vector<Cell> Queued(int kind) {
        std::vector<Cell> out;
        for (const AmWork& w : s_am.work)
            if (w.active && w.kind == kind) out.emplace_back(w.col, w.row);
        return out;
    }
    static std::string Link(int k) { return s_input.link_nodes[k] ? s_input.link_nodes[k]->GetId() : ""; }
    static std::string Arrow(int set, int dir) { return (boost::format("s_arrow_%1%_%2%") % set % (dir + 1)).str(); }
    int Sounds(const std::string& prefix) const { return CountLog("sound not found [" + prefix); }
    static int CoinsShown() {
        int n = 0;
        for (bool shown : s_input.coin_shown) n += shown;
        return n;
    }
    static std::vector<Cell> Column(int col, int first, int last) {
        std::vector<Cell> out;
        for (int r = first; r <= last; ++r) out.emplace_back(col, r);
        return out;
    }
};

TEST_F(ChainTest, AChainOfColourlessPiecesIsNeverScored) {
    for (const Cell& c : Column(5, 4, 6)) Put(ElId::kCoin, c.first, c.second);
    Drag(Column(5, 4, 6));
    EXPECT_EQ(s_input.len, 3);
    EXPECT_EQ(s_input.colour, -1);
    EXPECT_FALSE(s_input.ready);
    EXPECT_EQ(Link(2), Arrow(100, kDirDown));
    Release();
    EXPECT_FALSE(s_input.selecting);
    EXPECT_EQ(s_input.len, 0);
    EXPECT_TRUE(Queued(AmKind::kHit).empty());
    EXPECT_TRUE(Queued(AmKind::kHitNear).empty());
    EXPECT_EQ(board.chains, 0);
    EXPECT_FALSE(s_gen.run_request);  // no move made
    EXPECT_EQ(Sounds("g_chain_"), 0);
    EXPECT_EQ(Field().root->GetChildCount(), 3);  // the coins' holders alone: no mark or arrow
}

TEST_F(ChainTest, ColourZeroIsAColourDrawnWithTheArrowsOfNone) {
    for (const Cell& c : Column(5, 4, 6)) Put(ElId::kChip, c.first, c.second, 0);
    Drag(Column(5, 4, 6));
    EXPECT_EQ(s_input.colour, 0);
    EXPECT_TRUE(s_input.ready);
    EXPECT_EQ(Link(2), Arrow(100, kDirDown));
    Release();
    EXPECT_EQ(Queued(AmKind::kHit), Column(5, 4, 6));
}

TEST_F(ChainTest, TheFirstColouredCellColoursTheChainAndRepaintsItsArrows) {
    Put(ElId::kCoin, 5, 4);
    Put(ElId::kChip, 5, 5, 6);
    Put(ElId::kChip, 6, 5, 6);
    Drag({{5, 4}});
    EXPECT_EQ(Link(0), "empty");
    Drag({{5, 5}});
    EXPECT_EQ(s_input.colour, 6);
    EXPECT_EQ(s_input.colours[1], 6);
    EXPECT_EQ(Link(1), Arrow(6, kDirDown));  // drawn after the colour came
    Drag({{6, 5}});
    EXPECT_EQ(Link(2), Arrow(6, kDirUpRight));
    EXPECT_TRUE(s_input.ready);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(s_input.marked[k]) << k;
    EXPECT_EQ(s_input.mark_nodes[2]->GetLayer(), 10 + 17 * 5 + 6);

    // The other way round: two coins, then the colour, which repaints the coins' arrow too.
    Release();
    Put(ElId::kCoin, 10, 4);
    Put(ElId::kCoin, 10, 5);
    Put(ElId::kChip, 10, 6, 6);
    Drag({{10, 4}, {10, 5}});
    EXPECT_EQ(Link(1), Arrow(100, kDirDown));
    Drag({{10, 6}});
    EXPECT_EQ(Link(1), Arrow(6, kDirDown));
    EXPECT_EQ(Link(2), Arrow(6, kDirDown));
}

TEST_F(ChainTest, MovingBackOntoTheChainCutsItAndAColourlessRestLosesItsColour) {
    const std::vector<Cell> cells = Column(5, 2, 8);
    for (int k = 0; k < 7; ++k) Put(k < 3 ? ElId::kCoin : ElId::kChip, 5, 2 + k, 2);
    Drag(cells);
    ASSERT_EQ(s_input.len, 7);
    EXPECT_EQ(s_input.colour, 2);
    EXPECT_EQ(CoinsShown(), 2);
    const int selects = Sounds("g_select_");
    EXPECT_EQ(selects, 7);

    At({5, 8});  // the chain's own end again: nothing changes
    EXPECT_EQ(s_input.len, 7);
    At({5, 4});
    EXPECT_EQ(Chain(), Column(5, 2, 4));
    EXPECT_EQ(Sounds("g_select_"), selects + 1);
    EXPECT_EQ(s_input.colour, -1);
    EXPECT_FALSE(s_input.ready);
    for (int k = 1; k < 3; ++k) EXPECT_EQ(Link(k), Arrow(100, kDirDown)) << k;
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(s_input.marked[k]) << k;
    for (int r = 5; r <= 8; ++r) {
        EXPECT_EQ(s_input.chain_index[5][r], -1);
        EXPECT_EQ(Rec(Field().cell[5][r].el[0]).holder->GetFx()->GetLifetime(), 0.0f);  // "nofx": still again
    }
    EXPECT_EQ(CoinsShown(), 0);
}

TEST_F(ChainTest, AFastDragFillsInOneSkippedMatchingCellFirst) {
    struct Case {
        const char* what;
        int middle;  // colour of the skipped cell
        int target;  // colour of the cell jumped to
        std::vector<Cell> chain;
    };
    const Case cases[] = {
        {"both match", 2, 2, {{5, 5}, {5, 6}, {5, 7}}},
        {"a coin between", -1, 2, {{5, 5}, {5, 6}, {5, 7}}},
        {"the skipped cell differs", 3, 2, {{5, 5}}},
        {"the target differs", 2, 3, {{5, 5}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Release();
        for (int r = 5; r <= 7; ++r) Field().DelElFromGF(5, r, -1, true);
        Put(ElId::kChip, 5, 5, 2);
        if (k.middle == -1)
            Put(ElId::kCoin, 5, 6);
        else
            Put(ElId::kChip, 5, 6, k.middle);
        Put(ElId::kChip, 5, 7, k.target);
        Drag({{5, 5}, {5, 7}});
        EXPECT_EQ(Chain(), k.chain);
    }
}

// A drag that starts on a coin and winds over six gems of one colour on a full board, frame by
// frame across each edge, past cells the chain already holds, is scored whole: the coin's chain
// takes the gems' colour.
TEST_F(ChainTest, ACoinFirstDragWindingOverSixGemsOfOneColourIsScored) {
    const std::vector<Cell> path = {{4, 5}, {5, 5}, {6, 5}, {7, 4}, {7, 5}, {6, 6}, {5, 6}};
    for (int c = 2; c <= 9; ++c)
        for (int r = 2; r <= 8; ++r) {
            if (std::find(path.begin(), path.end(), Cell(c, r)) != path.end()) continue;
            Put(ElId::kChip, c, r, 2 + (c + r) % 2);
        }
    Put(ElId::kCoin, 4, 5);
    for (std::size_t k = 1; k < path.size(); ++k) Put(ElId::kChip, path[k].first, path[k].second, 1);
    At(path[0]);
    for (std::size_t k = 1; k < path.size(); ++k) {
        const hgeVector from = Field().GetCellPos(path[k - 1].first, path[k - 1].second);
        const hgeVector to = Field().GetCellPos(path[k].first, path[k].second);
        for (int step = 1; step <= 4; ++step)
            Mouse(from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4, true);
    }
    EXPECT_EQ(Chain(), path);
    EXPECT_EQ(s_input.colour, 1);
    Release();
    EXPECT_EQ(Queued(AmKind::kHit), path);
    EXPECT_EQ(board.chains, 1);
    EXPECT_EQ(board.chain_coins, 1);
}

// However long the frame, the chain follows the pointer's whole path: every place reported within
// it, and the cells between two places far apart, with the chain's rules as in a slow drag.
TEST_F(ChainTest, ADragWithinOneFrameTakesTheCellsOfItsWholePath) {
    struct Case {
        const char* what;
        std::vector<Cell> before;  // reported with the button up, before the press
        Cell press;
        std::vector<Cell> moves;   // reported with the button held, all in the press's frame
        std::vector<Cell> chain;
    };
    const Case cases[] = {
        {"every cell reported", {}, {5, 3}, {{5, 4}, {5, 5}, {5, 6}}, Column(5, 3, 6)},
        {"only the far end reported", {}, {5, 3}, {{5, 6}}, Column(5, 3, 6)},
        {"a turn between two reports", {}, {5, 3}, {{5, 5}, {7, 5}}, {{5, 3}, {5, 4}, {5, 5}, {6, 5}, {7, 5}}},
        {"back over the chain cuts it", {}, {5, 3}, {{5, 4}, {5, 5}, {5, 6}, {5, 4}}, Column(5, 3, 4)},
        {"a gem of another colour on the way stops it", {}, {5, 3}, {{5, 8}}, Column(5, 3, 6)},
        {"moves before the press draw nothing", {{5, 1}, {5, 2}}, {5, 3}, {{5, 4}, {5, 5}}, Column(5, 3, 5)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Release();
        for (int c = 4; c <= 8; ++c)
            for (int r = 0; r <= 9; ++r) Field().DelElFromGF(c, r, -1, true);
        for (int r = 0; r <= 9; ++r) Put(ElId::kChip, 5, r, r == 7 ? 3 : 2);
        Put(ElId::kChip, 6, 5, 2);  // (6, 5) and (7, 5) lie beside (5, 5), up-right of it
        Put(ElId::kChip, 7, 5, 2);
        for (const Cell& c : k.before) MoveTo(c);
        MoveTo(k.press);
        Button(true);
        for (const Cell& c : k.moves) MoveTo(c);
        Step();
        EXPECT_EQ(Chain(), k.chain);
    }
}

// At a few frames a second the moves before a release come in the release's frame: they join the
// chain before it is scored, not after it was dropped.
TEST_F(ChainTest, TheMovesBeforeAReleaseInItsFrameJoinTheChainThatIsScored) {
    for (const Cell& c : Column(5, 3, 6)) Put(ElId::kChip, c.first, c.second, 2);
    MoveTo({5, 3});
    Button(true);
    Step();
    MoveTo({5, 4});
    Step();
    ASSERT_EQ(Chain(), Column(5, 3, 4));
    MoveTo({5, 5});
    MoveTo({5, 6});
    Button(false);
    Step();
    EXPECT_FALSE(s_input.selecting);
    EXPECT_EQ(Queued(AmKind::kHit), Column(5, 3, 6));
    EXPECT_EQ(board.chains, 1);
    EXPECT_EQ(board.chain_length, 4);
}

// A whole drag, press to release, however the long frames cut it: the pressed cell is the chain's
// first and the four cells are scored as one chain.
TEST_F(ChainTest, ADragCutIntoFewLongFramesIsScoredWholeFromThePressedCell) {
    enum What { kPress, kMove, kLetGo };
    struct Event {
        What what;
        int row;  // on column 5
    };
    using Frame = std::vector<Event>;
    const struct Case {
        const char* what;
        std::vector<Frame> frames;
    } cases[] = {
        // A click within one frame counts as held through it: the release is read in the next.
        {"all in one frame", {{{kPress, 3}, {kMove, 4}, {kMove, 5}, {kMove, 6}, {kLetGo, 6}}, {}}},
        {"press alone, the rest in the next", {{{kPress, 3}}, {{kMove, 4}, {kMove, 5}, {kMove, 6}, {kLetGo, 6}}}},
        {"press and a move, the rest in the next", {{{kPress, 3}, {kMove, 4}}, {{kMove, 5}, {kMove, 6}, {kLetGo, 6}}}},
        {"two frames of moves, the release in a third",
         {{{kPress, 3}, {kMove, 4}, {kMove, 5}}, {{kMove, 6}}, {{kLetGo, 6}}}},
        {"only the far end reported, in the release's frame", {{{kPress, 3}}, {{kMove, 6}, {kLetGo, 6}}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Release();
        Step();
        s_am.Init();
        const int chains = board.chains, length = board.chain_length;
        for (const Cell& c : Column(5, 3, 6)) {
            Field().DelElFromGF(c.first, c.second, -1, true);
            Put(ElId::kChip, c.first, c.second, 2);
        }
        for (const Frame& frame : k.frames) {
            for (const Event& e : frame) {
                MoveTo({5, e.row});
                if (e.what != kMove) Button(e.what == kPress);
            }
            Step();
        }
        EXPECT_FALSE(s_input.selecting);
        EXPECT_EQ(Queued(AmKind::kHit), Column(5, 3, 6));
        EXPECT_EQ(board.chains - chains, 1);
        EXPECT_EQ(board.chain_length - length, 4);
    }
}

TEST_F(ChainTest, APointerBetweenPiecesTakesAMatchingNeighbourWithin55Pixels) {
    Put(ElId::kChip, 8, 5, 2);
    Put(ElId::kChip, 8, 4, 2);  // the cells around stay empty
    const hgeVector n = Field().GetCellPos(8, 4);
    for (const int dx : {54, 55}) {
        SCOPED_TRACE(dx);
        Release();
        Drag({{8, 5}});
        Mouse(n.x + dx, n.y, true);
        EXPECT_EQ(s_input.len, dx < 55 ? 2 : 1);
        Mouse(n.x + dx, n.y, true);  // held there: still only the one neighbour
        EXPECT_EQ(s_input.len, dx < 55 ? 2 : 1);
    }
}

TEST_F(ChainTest, ABorderKeepsTwoCellsApartAndTheCellBehindItFromANeighbourHit) {
    // The border on the up-right side of (4, 5) stands between it and (5, 4).
    for (const Cell& c : std::vector<Cell>{{4, 5}, {4, 6}, {4, 7}, {5, 4}}) Put(ElId::kChip, c.first, c.second, 2);
    Put(ElId::kBorder, 4, 5, kDirUpRight);
    Drag({{4, 5}, {5, 4}});
    EXPECT_EQ(Chain(), std::vector<Cell>({{4, 5}}));
    const hgeVector empty = Field().GetCellPos(5, 5);
    Mouse(empty.x, empty.y - 15, true);  // on the empty (5, 5), 47 pixels from (5, 4): the border keeps it out
    EXPECT_EQ(s_input.len, 1);

    Release();
    Drag({{4, 5}, {4, 6}, {4, 7}});
    Release();
    const std::vector<Cell> near = Queued(AmKind::kHitNear);
    EXPECT_EQ(std::count(near.begin(), near.end(), Cell(5, 4)), 0);
    EXPECT_EQ(std::count(near.begin(), near.end(), Cell(5, 5)), 1);  // the cell beside it, no border between
    EXPECT_EQ(std::count(near.begin(), near.end(), Cell(4, 4)), 1);
}

TEST_F(ChainTest, AReadyChainOfNineHitsItsCellsAndNeighboursAndLeavesThreeCoins) {
    // A straight chain down column 5; its last cell a coin under a rope (no coin there), a rope
    // over a chip at (5, 7) (a coin there, on a rope).
    const std::vector<Cell> cells = Column(5, 1, 9);
    for (int r = 1; r <= 8; ++r) Put(ElId::kChip, 5, r, 2);
    Put(ElId::kCoin, 5, 9);
    Put(ElId::kRope, 5, 9, 1);
    Put(ElId::kRope, 5, 7, 1);
    s_gen.count = 1;
    s_gen.el[0] = ElId::kChip;
    s_gen.add[0] = 2;
    s_gen.scen_weight[0][0] = 100;
    Drag(cells);
    ASSERT_EQ(s_input.len, 9);
    EXPECT_EQ(CoinsShown(), 3);
    Release();

    EXPECT_EQ(Queued(AmKind::kHit), cells);
    for (const AmWork& w : s_am.work) {
        if (w.active && (w.kind == AmKind::kHit || w.kind == AmKind::kHitNear)) {
            EXPECT_EQ(w.value2, 2);
        }
    }
    // The neighbours of an odd column: (5, 0), (5, 10), and rows 1..10 on both sides; row by row.
    const std::vector<Cell> near = Queued(AmKind::kHitNear);
    std::vector<Cell> expected = {{5, 0}};
    for (int r = 1; r <= 10; ++r) {
        expected.emplace_back(4, r);
        if (r == 10) expected.emplace_back(5, 10);
        expected.emplace_back(6, r);
    }
    EXPECT_EQ(near, expected);

    EXPECT_EQ(Queued(AmKind::kCoinCreate), std::vector<Cell>({{5, 8}, {5, 7}, {5, 6}}));
    for (const AmWork& w : s_am.work) {
        if (w.active && w.kind == AmKind::kCoinCreate) {
            EXPECT_EQ(w.flag2, w.row == 7 ? 1 : 0) << w.row;
        }
    }
    EXPECT_EQ(board.chains, 1);
    EXPECT_EQ(board.chain_length, 9);
    EXPECT_EQ(board.chain_coins, 1);
    EXPECT_EQ(Sounds("g_chain_"), 1);
    // One move: the generator stepped and its set built again from its one entry.
    EXPECT_TRUE(s_gen.run_request);
    EXPECT_EQ(s_gen.set_count[0], 1);
    EXPECT_EQ(CoinsShown(), 0);
    EXPECT_FALSE(s_input.selecting);
    for (const Cell& c : cells) EXPECT_EQ(s_input.chain_index[c.first][c.second], -1);
}

TEST_F(ChainTest, CoinPreviewsGrowWithTheChainOnItsLastCells) {
    struct Case {
        int cells;
        int previews;
    };
    for (int r = 0; r <= 10; ++r) Put(ElId::kChip, 7, r, 4);
    for (const Case k : {Case{4, 0}, Case{5, 1}, Case{7, 2}, Case{9, 3}}) {
        SCOPED_TRACE(k.cells);
        Release();
        Drag(Column(7, 0, k.cells - 1));
        EXPECT_EQ(CoinsShown(), k.previews);
        for (int i = 0; i < k.previews; ++i) {
            const int row = k.cells - 1 - i;
            EXPECT_EQ(s_input.coin_nodes[i]->GetPosition(), Field().cell[7][row].pos);
            EXPECT_EQ(s_input.coin_nodes[i]->GetLayer(), 1659 + 17 * row + 7);
        }
    }
}

TEST_F(ChainTest, ALightningPreviewsItsRaysUpToABorderAndOntoACloudAndKeepsItsMarksWhileShown) {
    Put(ElId::kLightning, 8, 5, 1);  // up and down
    Put(ElId::kBorder, 8, 2, kDirDown);
    Put(ElId::kCloud, 8, 8);
    Drag({{8, 5}});
    std::vector<Cell> marked;
    for (int r = 0; r < kFieldRows; ++r)
        for (int c = 0; c < kFieldCols; ++c)
            if (s_input.blast_mark[c][r] != -1) marked.emplace_back(c, r);
    EXPECT_EQ(marked, std::vector<Cell>({{8, 3}, {8, 4}, {8, 6}, {8, 7}, {8, 8}}));
    const int slot = s_input.blast_mark[8][3];
    EXPECT_EQ(s_freenode.node[slot]->GetLayer(), 1896 + 17 * 3 + 8);

    // Long after the marks' appear effect the pool still holds them.
    for (int i = 0; i < 5; ++i) {
        FrameMs(40);
        s_freenode.Render();
        z_engine::UpdateAndDrawNode(Field().root);
    }
    EXPECT_EQ(s_freenode.state[slot], 1);
    Release();
    EXPECT_EQ(s_input.blast_mark[8][3], -1);
    for (int i = 0; i < 5; ++i) {
        FrameMs(40);
        z_engine::UpdateAndDrawNode(Field().root);
        s_freenode.Render();
    }
    EXPECT_EQ(s_freenode.state[slot], 0);  // freed once its fade has ended
}

TEST_F(ChainTest, APieceWavesOnceWhenThePointerComesOntoItsChip) {
    Put(ElId::kChip, 5, 5, 3);
    Put(ElId::kCoin, 6, 5);
    const auto waves = [] {
        int n = 0;
        for (int s : s_freenode.state) n += s != 0;
        return n;
    };
    At({5, 5}, false);
    EXPECT_EQ(waves(), 1);
    At({5, 5}, false);
    EXPECT_EQ(waves(), 1);
    At({6, 5}, false);
    EXPECT_EQ(waves(), 1);
    EXPECT_EQ(s_input.hover_col, 6);
    Mouse(0, 0, false);
    EXPECT_EQ(s_input.hover_col, -1);
    EXPECT_EQ(s_am.CountWork(AmKind::kChipWave), 0);
}

}  // namespace
