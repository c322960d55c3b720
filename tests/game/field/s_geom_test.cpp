/*
 * Checks the hexagonal field's geometry through the global s_geom: neighbour tables, drawing
 * order, blast and power areas, hit testing, and the tables that give a kind its layer, class,
 * skins and node name. An area test calls a Calc method, which leaves its marks in s_geom.area,
 * and reads them back through Area() as a map from (column, row) to value. The areas also depend
 * on the cell states in Field(), so switching a cell to kNone changes the next result.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "tests/game/field/field_fixture.h"

namespace {

using Cell = std::pair<int, int>;

class GeomTest : public ztest::FieldTest {
protected:
    // Collects the marked cells of s_geom.area, where -1 means unmarked. Comparing whole maps also
    // catches a mark left over from an earlier Calc call, which single lookups would miss.
    static std::map<Cell, int> Area() {
        std::map<Cell, int> out;
        for (int c = 0; c < kFieldCols; ++c)
            for (int r = 0; r < kFieldRows; ++r)
                if (s_geom.area[c][r] != -1) out[{c, r}] = s_geom.area[c][r];
        return out;
    }
    static Cell Nb(int d, int c, int r) { return {s_geom.nb_col[d][c][r], s_geom.nb_row[d][c][r]}; }
};

TEST_F(GeomTest, NeighboursFollowTheColumnParity) {
    struct Case {
        int col, row;
        Cell up, down, up_left, up_right, down_left, down_right;
    };
    // Even columns sit half a row higher than odd ones, so the diagonals differ: from (8, 5)
    // up-right is (9, 4), one row less, while from (7, 5) it is (8, 5), the same row.
    const Case cases[] = {
        {8, 5, {8, 4}, {8, 6}, {7, 4}, {9, 4}, {7, 5}, {9, 5}},            // even column
        {7, 5, {7, 4}, {7, 6}, {6, 5}, {8, 5}, {6, 6}, {8, 6}},            // odd column
        {8, 0, {-1, -1}, {8, 1}, {-1, -1}, {-1, -1}, {7, 0}, {9, 0}},      // even column, top row
        {7, 10, {7, 9}, {-1, -1}, {6, 10}, {8, 10}, {-1, -1}, {-1, -1}},   // odd column, bottom row
        {0, 4, {0, 3}, {0, 5}, {-1, -1}, {1, 3}, {-1, -1}, {1, 4}},        // left edge
        {16, 4, {16, 3}, {16, 5}, {15, 3}, {-1, -1}, {15, 4}, {-1, -1}},   // right edge
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "cell " << k.col << "," << k.row);
        EXPECT_EQ(Nb(kDirUp, k.col, k.row), k.up);
        EXPECT_EQ(Nb(kDirDown, k.col, k.row), k.down);
        EXPECT_EQ(Nb(kDirUpLeft, k.col, k.row), k.up_left);
        EXPECT_EQ(Nb(kDirUpRight, k.col, k.row), k.up_right);
        EXPECT_EQ(Nb(kDirDownLeft, k.col, k.row), k.down_left);
        EXPECT_EQ(Nb(kDirDownRight, k.col, k.row), k.down_right);
    }
    // Every neighbour relation is symmetric through the opposite direction.
    for (int c = 0; c < kFieldCols; ++c)
        for (int r = 0; r < kFieldRows; ++r)
            for (int d = 0; d < 6; ++d) {
                const Cell n = Nb(d, c, r);
                // Column -1 marks a missing neighbour; passing it on would index the tables below
                // their start.
                if (n.first == -1) continue;
                EXPECT_EQ(Nb(s_geom.opposite[d], n.first, n.second), Cell(c, r));
                EXPECT_EQ(s_geom.GetDir(c, r, n.first, n.second), d);
            }
}

TEST_F(GeomTest, DrawLayersStackRowsAndSlots) {
    EXPECT_EQ(s_geom.draw_layer[0][0][0], 10);
    // A layer is the class's base plus 17 * row + column, so lower rows get higher numbers: 237 +
    // 170 + 16 = 423 for the last cell.
    EXPECT_EQ(s_geom.draw_layer[2][16][10], 237 + 17 * 10 + 16);
    EXPECT_EQ(s_geom.draw_layer[8][3][2], 711 + 34 + 3);
    EXPECT_EQ(s_geom.draw_layer[7][3][2], 948 + 34 + 3);
    EXPECT_LT(s_geom.draw_layer[2][16][10], s_geom.draw_layer[3][0][0]);  // a slot fits below the next base
}

TEST_F(GeomTest, BombReachesTheSixNeighboursMarkedWithTheirDirection) {
    s_geom.CalcBlastArea(ElId::kBomb, 8, 5);
    // Each value is the direction from the centre to that cell: (7, 4) holds 2, up-left of (8, 5),
    // and (8, 6) holds 1, straight down.
    const std::map<Cell, int> expected = {{{7, 4}, 2}, {{8, 4}, 0}, {{9, 4}, 3}, {{7, 5}, 4}, {{9, 5}, 5}, {{8, 6}, 1}};
    EXPECT_EQ(Area(), expected);
}

TEST_F(GeomTest, MegabombReachesBothRings) {
    s_geom.CalcBlastArea(ElId::kMegabomb, 8, 5);
    const auto area = Area();
    EXPECT_EQ(area.size(), 18u);
    EXPECT_EQ(area.count({8, 5}), 0u);  // the centre is left out
    EXPECT_EQ(area.at({8, 3}), 0);      // two up
    EXPECT_EQ(area.at({8, 7}), 1);      // two down
    EXPECT_EQ(area.at({6, 4}), 2);      // two up-left
}

TEST_F(GeomTest, BlastsInTheCornerMarkOnlyCellsThatExist) {
    s_geom.CalcBlastArea(ElId::kBomb, 0, 0);
    EXPECT_EQ(Area(), (std::map<Cell, int>{{{0, 1}, 1}, {{1, 0}, 5}}));
    s_geom.CalcBlastArea(ElId::kMegabomb, 0, 0);
    const auto mega = Area();
    EXPECT_EQ(mega.count({0, 0}), 0u);
    EXPECT_EQ(mega.at({0, 2}), 1);
    // Both cells are reached through (1, 0), an odd column: its up-right is (2, 0), marked 3, and
    // its down-right is (2, 1), marked 5. The direction stored here is that of the second step.
    EXPECT_EQ(mega.at({2, 0}), 3);
    EXPECT_EQ(mega.at({2, 1}), 5);
    EXPECT_EQ(mega.size(), 6u);  // (0,1) (1,0) and the second ring (0,2) (1,1) (2,0) (2,1)

    // An absent neighbour is not entered.
    Field().cell[0][1].state = CellState::kNone;
    // With (0, 1) gone only (1, 0) is left, and the marks of the megabomb before it must have been
    // cleared too.
    s_geom.CalcBlastArea(ElId::kBomb, 0, 0);
    EXPECT_EQ(Area(), (std::map<Cell, int>{{{1, 0}, 5}}));
}

TEST_F(GeomTest, OtherKindsAndCellsOutsideTheGridBlastNothing) {
    s_geom.CalcBlastArea(ElId::kLightning, 8, 5);
    EXPECT_TRUE(Area().empty());
    s_geom.CalcBlastArea(ElId::kBomb, 17, 5);
    EXPECT_TRUE(Area().empty());
}

TEST_F(GeomTest, PowerAreaByModeAndNothingOnAnAbsentCell) {
    s_geom.CalcPowerArea(0, 8, 5);
    EXPECT_EQ(Area(), (std::map<Cell, int>{{{8, 5}, 0}}));
    s_geom.CalcPowerArea(1, 8, 5);
    // Mode 1 adds the three upper neighbours to the centre, mode 3 all six for 7 cells, and mode 4
    // marks nothing. The centre holds 0, the same number as straight up.
    EXPECT_EQ(Area(), (std::map<Cell, int>{{{8, 5}, 0}, {{8, 4}, 0}, {{7, 4}, 2}, {{9, 4}, 3}}));
    s_geom.CalcPowerArea(3, 8, 5);
    EXPECT_EQ(Area().size(), 7u);
    s_geom.CalcPowerArea(4, 8, 5);
    EXPECT_TRUE(Area().empty());
    Field().cell[8][5].state = CellState::kNone;
    s_geom.CalcPowerArea(3, 8, 5);
    EXPECT_TRUE(Area().empty());
}

TEST_F(GeomTest, PointInCellFollowsTheHexagon) {
    Field().pos = hgeVector(500, 400);
    Field().Layout();
    // (8, 5) sits at the root; (9, 5) half a row lower, one column right.
    EXPECT_EQ(Field().GetCellPos(8, 5), hgeVector(500, 400));
    EXPECT_EQ(Field().GetCellPos(9, 5), hgeVector(554, 431));
    EXPECT_EQ(Field().GetCellPos(17, 0), hgeVector(0, 0));
    struct Case {
        int x, y;
        bool inside;
    };
    // Vertically the cell takes 370 to 431 and the one below starts at 432, so a pixel on the
    // shared edge belongs to one cell only. At x = 534 the half-height is 2 x (35 - 34) = 2; at
    // 535 it is 0 and no pixel fits.
    const Case cases[] = {
        {500, 400, true},  {500, 431, true},   // the bottom edge belongs to the cell
        {500, 369, false},                      // the top edge does not
        {500, 432, false}, {500, 368, false},  // one pixel beyond
        {534, 400, true},  {535, 400, false},  // the side corners
        {530, 391, true},  {530, 390, false},  // the slanted part: half-height 2 x (35 - 30) = 10
    };
    for (const Case& k : cases)
        EXPECT_EQ(s_geom.PointInCell(k.x, k.y, 8, 5), k.inside) << k.x << "," << k.y;
    EXPECT_TRUE(s_geom.IsAboveCentre(0, 399, 8, 5));
    EXPECT_FALSE(s_geom.IsAboveCentre(0, 400, 8, 5));
}

TEST_F(GeomTest, GetDirAnswersMinusOneForNoNeighbour) {
    EXPECT_EQ(s_geom.GetDir(8, 5, 8, 5), -1);
    EXPECT_EQ(s_geom.GetDir(8, 5, 10, 5), -1);
    EXPECT_EQ(s_geom.GetDir(-1, 5, 8, 5), -1);
    EXPECT_EQ(s_geom.GetDir(8, 5, 9, 4), kDirUpRight);
    EXPECT_EQ(s_geom.GetDir(17, 5, 16, 5), -1);
}

TEST_F(GeomTest, KindTablesGiveLayerClassAndSkinRanges) {
    struct Case {
        int kind, layer, el_class, skins;
    };
    const Case cases[] = {
        {10, 0, 0, 0},    {11, 1, 1, 0},    {100, 2, 2, 0},  {103, 2, 3, 0},  {200, 2, 4, 10}, {206, 2, 4, 0},
        {300, 2, 5, 5},   {400, 2, 6, 5},   {500, 2, 7, 0},  {600, 2, 8, 3},  {605, 2, 8, 2},  {700, 3, 9, 0},
        {800, 4, 10, 0},  {900, 5, 11, 5},  {1000, 6, 12, 3}, {1, 2, -1, 0},  {8, 6, -1, 0},   {401, 1, -1, 0},
        {12345, 1, -1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        EXPECT_EQ(S_GEOM::GetLayer(k.kind), k.layer);
        EXPECT_EQ(S_GEOM::GetClass(k.kind), k.el_class);
        if (k.skins == 0) {
            EXPECT_EQ(S_GEOM::RandomSkin(k.kind), 0);
            continue;
        }
        bool seen[11] = {};
        // With even odds a given skin out of ten is missed in 200 draws with probability 0.9^200,
        // below one in a billion.
        for (int i = 0; i < 200; ++i) {
            const int s = S_GEOM::RandomSkin(k.kind);
            ASSERT_GE(s, 1);
            ASSERT_LE(s, k.skins);
            seen[s] = true;
        }
        for (int s = 1; s <= k.skins; ++s) EXPECT_TRUE(seen[s]) << s;
    }
}

TEST_F(GeomTest, NodeNamesByKind) {
    struct Case {
        int kind, add, num, skin, id2, add2;
        const char* name;
    };
    // For kind 600 num picks the pattern: 1 uses add, id2 and add2, while 0 and 5 use num, add and
    // skin, and 6 has no name. Kind 605 puts the skin before num, so num 3 and skin 2 give
    // s_crystal_2_3.
    const Case cases[] = {
        {10, 0, 0, 0, 0, 0, "s_cell"},
        {100, 0, 0, 0, 0, 0, "s_chip_0"},
        {1000, 0, 0, 2, 0, 0, "s_border_1_2"},
        {600, 2, 1, 0, 100, 3, "s_mono_2_100_3"},
        {600, 2, 0, 3, 0, 0, "s_mono_num0_2_3"},
        {600, 2, 5, 3, 0, 0, "s_mono_num5_2_3"},
        {600, 2, 6, 3, 0, 0, ""},
        {605, 0, 3, 2, 0, 0, "s_crystal_2_3"},
        {300, 4, 0, 5, 0, 0, "s_plant_5"},
        {800, 3, 0, 0, 0, 0, "s_rope_3"},
        {401, 0, 0, 0, 0, 0, ""},
        {12345, 0, 0, 0, 0, 0, ""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(S_GEOM::GetNodeName(k.kind, k.add, k.num, k.skin, k.id2, k.add2), k.name) << k.kind;
}

}  // namespace
