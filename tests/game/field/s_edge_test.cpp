/*
 * Checks how edge nodes around present cells are placed, reused and faded out. A test writes cell
 * states straight into the field, calls Build, then follows has_edge and edge_slot, both indexed
 * by side, column and row, to the node and state of a slot. Build(false) leaves the nodes without
 * effects. Build(true) starts fades, and Update has to run after a fade-out ends before its slot
 * is free again.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include <boost/format.hpp>

#include "tests/game/field/field_fixture.h"

namespace {

class EdgeTest : public ztest::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // Edge descriptors that carry their names.
        std::string nodes = "NODES = {";
        // Six sides by three variants give 18 descriptors. Each id repeats its table key, so a
        // test can tell from a node which descriptor was drawn for it.
        for (int d = 1; d <= 6; ++d)
            for (int v = 1; v <= 3; ++v)
                nodes += (boost::format(" s_edge_%1%_%2% = { id = 's_edge_%1%_%2%' },") % d % v).str();
        RunLua(nodes + " }");
        for (int c = 0; c < kFieldCols; ++c)
            for (int r = 0; r < kFieldRows; ++r) Field().cell[c][r].state = CellState::kNone;
    }
    static S_EDGE& Edges() { return s_edge[0]; }
    // Edges still fading in are counted; a vanishing slot is not, although its node is still there
    // playing the fade-out.
    static int Shown() {
        int n = 0;
        for (int s : Edges().slot_state) n += s == EdgeSlot::kShown;
        return n;
    }
};

TEST_F(EdgeTest, AFullFieldIsEdgedOnlyWhereItsCellsFaceOutOfTheGrid) {
    for (int c = 0; c < kFieldCols; ++c)
        for (int r = 0; r < kFieldRows; ++r) Field().cell[c][r].state = CellState::kPresent;
    Edges().Build(false);
    int outward = 0;
    for (int c = 0; c < kFieldCols; ++c) {
        for (int r = 0; r < kFieldRows; ++r) {
            for (int d = 0; d < 6; ++d) {
                // A neighbour column of -1 means the side has no cell beyond it. With every cell
                // present, only those sides may carry an edge.
                const bool out = s_geom.nb_col[d][c][r] == -1;
                outward += out;
                EXPECT_EQ(Edges().has_edge[d][c][r], out ? 1 : 0) << c << "," << r << " side " << d;
                if (!out) continue;
                const NodePtr& node = Edges().nodes[Edges().edge_slot[d][c][r]];
                EXPECT_EQ(node->GetPosition(), Field().cell[c][r].pos);
                EXPECT_EQ(node->GetLayer(), s_geom.draw_layer[1][c][r]);
                EXPECT_EQ(node->GetParent(), Field().root.get());
            }
        }
    }
    EXPECT_EQ(Shown(), outward);
    // The top and bottom rows, four sides of each outer column, and the corners of the columns between.
    EXPECT_EQ(outward, 2 * 17 + 4 * 11 + 4 * 8);
}

TEST_F(EdgeTest, ALoneCellGetsSixEdgesNamedBySideAndRandomVariant) {
    Field().cell[6][6].state = CellState::kPresent;
    Edges().Build(false);
    const std::regex name("s_edge_([1-6])_([1-3])");
    std::set<int> sides;
    for (int d = 0; d < 6; ++d) {
        ASSERT_EQ(Edges().has_edge[d][6][6], 1);
        const std::string id = Edges().nodes[Edges().edge_slot[d][6][6]]->GetId();
        std::smatch m;
        ASSERT_TRUE(std::regex_match(id, m, name)) << id;
        EXPECT_EQ(std::stoi(m[1]), d + 1);
        sides.insert(d);
    }
    EXPECT_EQ(sides.size(), 6u);
    // Another build of the same cells changes nothing; a cell without edges plays nothing.
    Edges().Build(false);
    EXPECT_EQ(Shown(), 6);
    // Cell (2, 2) is absent and has no edges, and (-1, 40) is off the grid; neither call may start
    // an effect on the lone cell's nodes.
    Edges().PlayFx(2, 2, "s_edge_dis");
    Edges().PlayFx(-1, 40, "s_edge_dis");
    for (const NodePtr& n : Edges().nodes)
        if (n) {
            EXPECT_FALSE(n->GetFx());
        }
}

TEST_F(EdgeTest, PastFourHundredEdgesEachMissingOneIsLoggedAndTriedAgainLater) {
    for (int c = 0; c < kFieldCols; c += 2)
        for (int r = 0; r < kFieldRows; ++r) Field().cell[c][r].state = CellState::kPresent;
    Edges().Build(false);  // 9 columns x 11 cells x 4 sides, and the tops and bottoms: 414
    EXPECT_EQ(Shown(), kEdgeSlots);
    EXPECT_EQ(ScreenLogCount("_S_EDGE::LoadNode: full"), 14);
    int missing = 0;
    // The || is evaluated before the ?:. Sides 0 and 1 are up and down and need an edge only at
    // the rim; the other four face an empty column or the rim.
    for (int c = 0; c < kFieldCols; c += 2)
        for (int r = 0; r < kFieldRows; ++r)
            for (int d = 0; d < 6; ++d) missing += s_geom.nb_col[d][c][r] == -1 || (d >= 2) ? !Edges().has_edge[d][c][r] : 0;
    EXPECT_EQ(missing, 14);

    // Closing a column frees slots; the next build places the missing edges.
    for (int r = 0; r < kFieldRows; ++r) Field().cell[1][r].state = CellState::kPresent;
    ScreenLog::Clear();
    // Filling column 1 removes the edges of columns 0 and 2 that faced it, far more than the 14
    // that were missing, so nothing is logged this time.
    Edges().Build(false);
    EXPECT_EQ(ScreenLog::GetLine(0), "");
    for (int r = 0; r < kFieldRows; ++r)
        for (int d = 0; d < 6; ++d)
            if (s_geom.nb_col[d][16][r] == -1 || d >= 2) {
                EXPECT_EQ(Edges().has_edge[d][16][r], 1) << r << " " << d;
            }
}

TEST_F(EdgeTest, ACellComingIntoPlayFadesItsNeighboursFacingEdgesOutAndItsOwnIn) {
    for (const auto& [c, r] : {std::pair{4, 4}, std::pair{4, 6}}) Field().cell[c][r].state = CellState::kPresent;
    Field().cell[4][5].state = CellState::kLater;
    Edges().Build(false);
    // The slot numbers are taken before the second build, which clears has_edge for these sides
    // while their nodes stay in the slots to fade.
    const int above = Edges().edge_slot[kDirDown][4][4];
    const int below = Edges().edge_slot[kDirUp][4][6];
    ASSERT_EQ(Shown(), 12);

    Field().cell[4][5].state = CellState::kPresent;
    Edges().Build(true);
    EXPECT_EQ(Edges().has_edge[kDirDown][4][4], 0);
    EXPECT_EQ(Edges().slot_state[above], EdgeSlot::kVanishing);
    EXPECT_EQ(Edges().slot_state[below], EdgeSlot::kVanishing);
    EXPECT_EQ(Edges().nodes[above]->GetFx()->GetAlpha(), 255);  // "s_edge_dis" starts opaque
    EXPECT_TRUE(Edges().vanishing);
    for (int d : {kDirUpLeft, kDirUpRight, kDirDownLeft, kDirDownRight}) {
        ASSERT_EQ(Edges().has_edge[d][4][5], 1);
        EXPECT_EQ(Edges().nodes[Edges().edge_slot[d][4][5]]->GetFx()->GetAlpha(), 0);  // "s_edge_app"
    }
    EXPECT_EQ(Edges().has_edge[kDirUp][4][5], 0);

    Edges().Update();  // the fade-out still plays
    EXPECT_EQ(Edges().slot_state[above], EdgeSlot::kVanishing);
    // The effects are stepped by hand here: Update only notices that a fade-out has ended and then
    // frees its slot.
    Edges().nodes[above]->GetFx()->Update(0.2f);
    Edges().nodes[below]->GetFx()->Update(0.2f);
    Edges().Update();
    EXPECT_EQ(Edges().slot_state[above], EdgeSlot::kFree);
    EXPECT_EQ(Edges().slot_state[below], EdgeSlot::kFree);
    EXPECT_TRUE(Edges().vanishing);  // cleared by the next pass that finds none
    Edges().Update();
    EXPECT_FALSE(Edges().vanishing);
    // The two facing edges are gone and the new cell adds its four slanted sides, which makes 14.
    EXPECT_EQ(Shown(), 12 - 2 + 4);
}

}  // namespace
