/*
 * Tests the board of a field: the stacks of elements in its cells, and the loader that fills them
 * from a Lua description. The cell tests build a board by hand with Put or AddEl, which give back
 * the index of the element's record, then query or change it through Field(). The load tests hand
 * LoadField a text defining a lea_N table and look at the cells, at the extra lists kept off the
 * board, and at the log. Tests that loop over several loads clear the log before each one, so that
 * GetLine(0) speaks of that load alone.
 */
#include <gtest/gtest.h>

#include <string>

#include <boost/format.hpp>

#include "tests/game/field/field_fixture.h"

namespace {

class CellTest : public ztest::FieldTest {};

TEST_F(CellTest, ATenthElementIsLoggedOnceAndStandsOnNoStack) {
    int last = -1;
    // A cell stacks at most nine elements: i = 0 to 8 fill it and the tenth is turned away, so
    // num_el stays 9.
    for (int i = 0; i < 10; ++i) last = Put(ElId::kTile, 4, 4, i);
    const S_CELL& c = Field().cell[4][4];
    EXPECT_EQ(c.num_el, 9);
    EXPECT_EQ(ScreenLogCount("_S_GF::AddElToGF: gf[4][4].num_el = 10"), 1);
    // The tenth keeps its record and its node under the field root.
    EXPECT_EQ(Rec(last).in_use, 1);
    EXPECT_EQ(Rec(last).holder->GetParent(), Field().root.get());
    for (int i = 0; i < c.num_el; ++i) EXPECT_NE(c.el[i], last);
}

TEST_F(CellTest, RemovalsShiftTheStackAndFreeOnRequest) {
    const int tile = Put(ElId::kTile, 2, 3);
    const int chip1 = Put(ElId::kChip, 2, 3, 1);
    const int chip2 = Put(ElId::kChip, 2, 3, 2);
    // One match is taken from the bottom of the stack, so the second chip slides from slot 2 to
    // slot 1. el_id must shift in step with el, or a slot would report the wrong kind.
    Field().DelElFromGF(2, 3, ElId::kChip, true);  // only the lowest chip
    const S_CELL& c = Field().cell[2][3];
    ASSERT_EQ(c.num_el, 2);
    EXPECT_EQ(c.el[0], tile);
    EXPECT_EQ(c.el[1], chip2);
    EXPECT_EQ(c.el_id[1], ElId::kChip);
    EXPECT_EQ(Rec(chip1).in_use, 0);
    EXPECT_EQ(Rec(chip1).holder->GetParent(), nullptr);

    // Kind -1 means every element. With the last argument false the cell lets go of them but their
    // records stay in use and can still be reached by index.
    Field().DelElFromGF(2, 3, -1, false);  // everything, records kept
    EXPECT_EQ(c.num_el, 0);
    EXPECT_EQ(Rec(tile).in_use, 1);

    const int a = Put(ElId::kChip, 5, 5, 1);
    const int rope = Put(ElId::kRope, 5, 5, 1);
    const int b = Put(ElId::kChip, 5, 5, 2);
    // The fourth argument names an element to spare: both chips are of the class, but b stays and
    // a goes. Passing -1, as in the layer call below, spares none.
    Field().DelElOfClass(5, 5, ElClass::kChip, b, true);
    EXPECT_EQ(Field().cell[5][5].num_el, 2);
    EXPECT_EQ(Rec(a).in_use, 0);
    Field().DelElOfLayer(5, 5, ElLayer::kRope, -1, true);
    EXPECT_EQ(Field().cell[5][5].num_el, 1);
    EXPECT_EQ(Field().cell[5][5].el[0], b);
    EXPECT_EQ(Rec(rope).in_use, 0);
}

TEST_F(CellTest, MoveTakesAnElementToTheTopOfAnotherCellAndReseatsIt) {
    Put(ElId::kCell, 6, 6);
    const int chip = Put(ElId::kChip, 6, 5, 3);
    Put(ElId::kCell, 6, 5);
    Field().MoveEl(6, 5, 0, 6, 6);
    EXPECT_EQ(Field().cell[6][5].num_el, 1);
    ASSERT_EQ(Field().cell[6][6].num_el, 2);
    EXPECT_EQ(Field().cell[6][6].el[1], chip);
    // Moving must update more than the two stacks: the record's row, the holder's draw layer and
    // its position all follow the cell. A stale layer would leave the chip in the drawing order of
    // row 5.
    EXPECT_EQ(Rec(chip).row, 6);
    EXPECT_EQ(Rec(chip).holder->GetLayer(), s_geom.draw_layer[ElClass::kChip][6][6]);
    EXPECT_EQ(Rec(chip).holder->GetPosition(), Field().cell[6][6].pos);
}

TEST_F(CellTest, BordersSeparateFromEitherSide) {
    // A border's add is the side it stands on. From (4, 5), an even column, up-right is (5, 4), so
    // this one piece separates that pair in both directions.
    Put(ElId::kBorder, 4, 5, kDirUpRight);
    EXPECT_TRUE(Field().IsSeparated(4, 5, 5, 4, -1));
    EXPECT_TRUE(Field().IsSeparated(5, 4, 4, 5, -1));  // seen from the other cell
    // The last argument decides whether borders count: true denies the neighbourhood across one,
    // false looks at the grid alone.
    EXPECT_FALSE(Field().IsNeighbour(4, 5, 5, 4, true));
    EXPECT_TRUE(Field().IsNeighbour(4, 5, 5, 4, false));
    EXPECT_FALSE(Field().IsSeparated(4, 5, 4, 4, -1));

    Field().DelElFromGF(4, 5, -1, true);
    // The same edge described from its other side: down-left of (5, 4), an odd column, is (4, 5).
    Put(ElId::kBorder, 5, 4, kDirDownLeft);
    EXPECT_TRUE(Field().IsSeparated(4, 5, 5, 4, -1));
    EXPECT_FALSE(Field().IsSeparated(4, 5, 6, 4, -1));  // no neighbours
    EXPECT_FALSE(Field().IsSeparated(17, 5, 16, 5, -1));
}

TEST_F(CellTest, SelectableElementByClassOrder) {
    struct Case {
        const char* what;
        int kinds[3];
        int adds[3];
        int expected_slot;  // -1 none
        int colour;
    };
    // The chip in slot 1 wins over the coin below it, while a cloud shuts the whole cell. The
    // colour is the piece's add, 0 included, but a lone coin reports -1.
    const Case cases[] = {
        {"cloud over a chip", {ElId::kChip, ElId::kCloud, 0}, {2, 0, 0}, -1, 0},
        {"coin and chip", {ElId::kCoin, ElId::kChip, 0}, {0, 4, 0}, 1, 4},
        {"wings alone", {ElId::kWings, 0, 0}, {3, 0, 0}, 0, 3},
        {"coin alone", {ElId::kCoin, 0, 0}, {0, 0, 0}, 0, -1},
        {"colour 0 chip", {ElId::kChip, 0, 0}, {0, 0, 0}, 0, 0},
        {"tile only", {ElId::kTile, 0, 0}, {1, 0, 0}, -1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Field().DelElFromGF(3, 3, -1, true);
        int ids[3] = {-1, -1, -1};
        for (int i = 0; i < 3 && k.kinds[i] != 0; ++i) ids[i] = Put(k.kinds[i], 3, 3, k.adds[i]);
        // No case expects 99, so a colour left unwritten fails the comparison.
        int colour = 99;
        const int got = Field().GetSelectable(3, 3, colour);
        if (k.expected_slot == -1) {
            EXPECT_EQ(got, -1);
            continue;
        }
        EXPECT_EQ(got, ids[k.expected_slot]);
        EXPECT_EQ(colour, k.colour);
    }
    Field().SetCellBusy(3, 3, 1);
    int colour = 0;
    EXPECT_EQ(Field().GetSelectable(3, 3, colour), -1);
    EXPECT_EQ(Field().GetSelectable(-1, 3, colour), -1);
}

TEST_F(CellTest, FindElFiltersColourZeroWhileCountElFreeCountsEveryColour) {
    Put(ElId::kChip, 1, 1, 0);
    const int red = Put(ElId::kChip, 2, 1, 2);
    Put(ElId::kChip, 3, 1, 2);
    // FindEl takes 0 as a colour of its own and -1 as any colour, whereas CountElFree takes 0 as
    // any. Mixing up the two conventions would miss chips or count too many.
    EXPECT_EQ(Field().FindEl(ElId::kChip, 0, 2, 1), -1);
    EXPECT_EQ(Field().FindEl(ElId::kChip, -1, 2, 1), red);
    EXPECT_EQ(Field().CountElFree(ElId::kChip, 0, 0, true), 3);
    EXPECT_EQ(Field().CountElFree(ElId::kChip, 2, 0, true), 2);

    // Cover modes hide matches under clouds, ropes and top pieces.
    Put(ElId::kCloud, 2, 1);
    Put(ElId::kRope, 3, 1);
    // Of the three chips (1, 1) is open, (2, 1) lies under a cloud and (3, 1) under a rope. Mode 1
    // hides one of the two covered chips, mode 2 hides both.
    EXPECT_EQ(Field().CountElFree(ElId::kChip, 0, 1, true), 2);
    EXPECT_EQ(Field().CountElFree(ElId::kChip, 0, 2, true), 1);

    // A busy cell is skipped on request; without skipping its element counts as uncovered.
    Field().SetCellBusy(2, 1, 1);
    EXPECT_EQ(Field().CountElFree(ElId::kChip, 0, 2, true), 1);
    EXPECT_EQ(Field().CountElFree(ElId::kChip, 0, 2, false), 2);

    int col = -1;
    int row = -1;
    // The third argument counts matches from 0. The chips stand in columns 1, 2 and 3, and with
    // (2, 1) busy the numbers 0 and 1 lead to columns 1 and 3, while 2 finds nothing.
    EXPECT_NE(Field().FindNthEl(ElId::kChip, 0, 0, col, row, 0), -1);
    EXPECT_EQ(col, 1);
    EXPECT_NE(Field().FindNthEl(ElId::kChip, 0, 1, col, row, 0), -1);
    EXPECT_EQ(col, 3);  // the busy cell is passed
    EXPECT_EQ(Field().FindNthEl(ElId::kChip, 0, 2, col, row, 0), -1);
    int slot = 0;
    EXPECT_EQ(Field().FindFirstEl(ElId::kChip, 2, 0, slot, col, row), 1);
    EXPECT_EQ(col, 3);
    EXPECT_EQ(Field().FindFirstEl(ElId::kBomb, 0, 0, slot, col, row), 0);
    // A miss resets the slot to -1, so the slot of the earlier hit cannot be taken for a new one.
    EXPECT_EQ(slot, -1);
}

TEST_F(CellTest, CountElCountsContentsLaterCellsAndExtraLists) {
    const int chest = Field().AddEl(ElId::kChest, 1, 1, 0, 2, 0, 0, 0);
    Rec(chest).id2 = ElId::kKey;
    // A chest's contents count when its two amounts agree: 5 and 5 give 5 keys, while 5 and 4 add
    // nothing.
    Rec(chest).amount[0] = Rec(chest).amount[1] = 5;
    EXPECT_EQ(Field().CountEl(ElId::kKey, -1, 0), 5);
    Rec(chest).amount[1] = 4;
    EXPECT_EQ(Field().CountEl(ElId::kKey, -1, 0), 0);

    const int mono = Field().AddEl(ElId::kMono, 2, 2, 0, 1, 1, 0, 0);
    Rec(mono).id2 = ElId::kKey;
    Rec(mono).add2 = 3;
    EXPECT_EQ(Field().CountEl(ElId::kKey, 3, 0), 1);
    EXPECT_EQ(Field().CountEl(ElId::kKey, 2, 0), 0);
    EXPECT_EQ(Field().mark[2][2], 0);
    EXPECT_EQ(Field().CountEl(ElId::kKey, 3, 1), 0);  // contents count in mode 0 only

    Put(ElId::kKey, 4, 4, 1);
    // Mode 0 includes a cell that comes later and sets mark where it found the key. Modes 1 and 2
    // leave such a cell out, which is why the key on (5, 5) alone makes 1 in mode 2 below.
    Field().SetCellLater(4, 4, true);
    EXPECT_EQ(Field().CountEl(ElId::kKey, 1, 0), 1);
    EXPECT_EQ(Field().mark[4][4], 1);
    EXPECT_EQ(Field().CountEl(ElId::kKey, 1, 1), 0);

    Put(ElId::kKey, 5, 5, 1);
    EXPECT_EQ(Field().CountEl(ElId::kKey, 1, 2), 1);
    Put(ElId::kRope, 5, 5);
    EXPECT_EQ(Field().CountEl(ElId::kKey, 1, 2), 0);

    // extra is indexed by list, record and field. The first record is a key of colour 1, the
    // second a monolith holding a key, and both count. The rope on (5, 5) hides its key in mode 2
    // but not in mode 0, hence four in all.
    Field().extra_amount = 1;
    Field().extra_num[0] = 2;
    Field().extra[0][0][Staging::kId] = ElId::kKey;
    Field().extra[0][0][Staging::kAdd] = 1;
    Field().extra[0][1][Staging::kId] = ElId::kMono;
    Field().extra[0][1][Staging::kId2] = ElId::kKey;
    EXPECT_EQ(Field().CountEl(ElId::kKey, 1, 0), 1 + 1 + 1 + 1);  // later cell, (5,5), two extras
}

TEST_F(CellTest, LaterCellsHideTheirElementsUntilTheyComeIntoPlay) {
    // The state is set before Put, so the chip enters a cell not yet in play: in_use becomes 2,
    // its holder is hidden, and HasLayer passes over it while HasLayerAny still sees it.
    // SetCellLater with false turns all of this back.
    Field().cell[7][7].state = CellState::kLater;
    const int chip = Put(ElId::kChip, 7, 7, 1);
    EXPECT_EQ(Rec(chip).in_use, 2);
    EXPECT_FALSE(Rec(chip).holder->IsVisible());
    EXPECT_FALSE(Field().CellExists(7, 7));
    EXPECT_TRUE(Field().HasLayerAny(ElLayer::kPiece, 7, 7));
    EXPECT_FALSE(Field().HasLayer(ElLayer::kPiece, 7, 7));
    Field().SetCellLater(7, 7, false);
    EXPECT_EQ(Rec(chip).in_use, 1);
    EXPECT_TRUE(Rec(chip).holder->IsVisible());
    EXPECT_TRUE(Field().HasLayer(ElLayer::kPiece, 7, 7));
}

TEST_F(CellTest, RayStepsStopAtBordersAndBlockingPieces) {
    // 0 lets the ray go on, 1 means the target cell holds a piece that blocks, and 2 means that a
    // border lies between the cells or the grid ends.
    EXPECT_EQ(Field().RayStep(8, 5, 8, 4, kDirUp), 0);
    Put(ElId::kBorder, 8, 5, kDirUp);
    EXPECT_EQ(Field().RayStep(8, 5, 8, 4, kDirUp), 2);
    Put(ElId::kBorder, 8, 3, kDirUp);  // on the far cell, facing the other way
    // Going up from (8, 4) the ray enters (8, 3) through its lower edge, so a border on the upper
    // edge is not in the way of this step.
    EXPECT_EQ(Field().RayStep(8, 4, 8, 3, kDirUp), 0);
    Put(ElId::kBorder, 8, 2, kDirDown);
    EXPECT_EQ(Field().RayStep(8, 3, 8, 2, kDirUp), 2);
    Put(ElId::kPlant, 9, 5);
    EXPECT_EQ(Field().RayStep(8, 5, 9, 5, kDirDownRight), 1);
    Field().cell[10][5].state = CellState::kNone;
    EXPECT_EQ(Field().RayStep(9, 5, 10, 5, kDirUpRight), 0);  // an absent cell is passed over
    EXPECT_EQ(Field().RayStep(16, 5, 17, 5, kDirUpRight), 2);
}

TEST_F(CellTest, ChainMarkShakesPiecesAndSwapsARopeForItsShakeNode) {
    const int chip = Put(ElId::kChip, 2, 2, 1);
    Field().MarkCell(true, 2, 2);
    ASSERT_TRUE(Rec(chip).holder->GetFx());
    // Imitates a shake caught halfway: unmarking must put the holder back on the cell's exact
    // position rather than leave it where it had been moved.
    Rec(chip).holder->SetPosition(5, 5, false);
    Field().MarkCell(false, 2, 2);
    EXPECT_EQ(Rec(chip).holder->GetPosition(), Field().cell[2][2].pos);

    const int rope = Put(ElId::kRope, 3, 3, 2);
    // A rope has a second node for shaking, hidden until its cell is marked. Marking swaps the
    // visibility of the two, so that the rope is not drawn twice.
    ASSERT_TRUE(Rec(rope).extra_node[0]);
    EXPECT_FALSE(Rec(rope).extra_node[0]->IsVisible());
    Field().MarkCell(true, 3, 3);
    EXPECT_FALSE(Rec(rope).node->IsVisible());
    EXPECT_TRUE(Rec(rope).extra_node[0]->IsVisible());
    Field().MarkCell(false, 3, 3);
    EXPECT_TRUE(Rec(rope).node->IsVisible());
}

TEST_F(CellTest, CellsOutsideTheGridAnswerNothing) {
    EXPECT_FALSE(Field().CellExists(17, 0));
    EXPECT_FALSE(Field().IsCellBusy(-1, 0));
    EXPECT_EQ(Field().FindEl(ElId::kChip, -1, 0, 11), -1);
    EXPECT_EQ(Field().GetEdgePos(0, 11, 0), hgeVector(0, 0));
    // Calls that change the board must also do nothing here: row 11, column -1 and column 99 all
    // lie outside the 17 by 11 grid, and using them as indexes would write to foreign memory.
    Field().SetCellBusy(0, 11, 1);
    Field().DelElFromGF(-1, -1, -1, true);
    Field().SetCellLater(99, 99, true);
    EXPECT_EQ(Field().GetEdgePos(8, 5, kDirUp), hgeVector(0, -31));
}

class LoadTest : public ztest::FieldTest {};

TEST_F(LoadTest, LoadPlacesTheRootCellsElementsAndEmptyMarksOfItsArrangement) {
    // Kind 10 creates a cell and kind 1 marks one to be kept empty without adding an element, so
    // (3, 3) ends with one element and (4, 4) with two. The table number is one above the field
    // index: field 1 reads lea_2.
    const std::string records = Record(10, 3, 3) + Record(1, 3, 3) + Record(10, 4, 4) + Record(100, 4, 4, 2);
    ASSERT_TRUE(LoadField(1, "lea_2 = { pos = { 400.5, 300 }, el = { " + records + " } }"));
    const S_GF& f = s_gf[1];
    EXPECT_EQ(f.gf, 1);
    EXPECT_EQ(f.root->GetPosition(), hgeVector(400.5f, 300));
    EXPECT_EQ(f.root->GetFx()->GetAlpha(), 0);  // hidden until the field appears
    EXPECT_TRUE(f.CellExists(3, 3));
    EXPECT_EQ(f.keep_empty[3][3], 1);
    ASSERT_EQ(f.cell[3][3].num_el, 1);  // the cell's own picture, no piece
    EXPECT_EQ(f.cell[3][3].el_id[0], ElId::kCell);
    ASSERT_EQ(f.cell[4][4].num_el, 2);
    EXPECT_EQ(s_el[1].el[f.cell[4][4].el[1]].add, 2);
    EXPECT_EQ(s_el[1].el[f.cell[4][4].el[1]].holder->GetParent(), f.root.get());
    EXPECT_FALSE(f.CellExists(5, 5));
    EXPECT_EQ(f.extra_amount, 0);
}

TEST_F(LoadTest, ExtraListsAreClampedAndKeptOffTheBoard) {
    std::string lists;
    for (int k = 1; k <= 25; ++k) lists += (boost::format("extra_%1% = { %2% },") % k % Record(203, k % 17, 1, k)).str();
    std::string long_list;
    for (int i = 0; i < 600; ++i) long_list += Record(100, i % 17, i % 11, 1 + i % 10);
    // extra_3 stands twice in the constructor and the long list is the one read: 600 records, cut
    // to 500. The last one kept has index 499 and so add 1 + 499 % 10 = 10. Lists are numbered
    // from 1 in the data and from 0 in extra.
    ASSERT_TRUE(LoadField(0, Lea(1, Record(10, 0, 0), "extra_amount = 25, " + lists + " extra_3 = { " + long_list + " }")));
    EXPECT_EQ(Field().extra_amount, 20);
    EXPECT_EQ(Field().extra_num[0], 1);
    EXPECT_EQ(Field().extra_num[2], 500);
    EXPECT_EQ(Field().extra[1][0][Staging::kId], 203);
    EXPECT_EQ(Field().extra[1][0][Staging::kAdd], 2);
    EXPECT_EQ(Field().extra[1][0][Staging::kId2], 1);  // the game's default
    EXPECT_EQ(Field().extra[2][499][Staging::kAdd], 1 + 499 % 10);
    EXPECT_EQ(Field().cell[1][1].num_el, 0);  // nothing of the lists on the board
    EXPECT_FALSE(Field().CellExists(1, 1));

    // A negative count reads as no lists, even with extra_1 filled in, and the 20 of the load
    // before must not survive.
    ASSERT_TRUE(LoadField(0, Lea(1, Record(10, 0, 0), "extra_amount = -3, extra_1 = { " + Record(100, 1, 1) + " }")));
    EXPECT_EQ(Field().extra_amount, 0);
}

TEST_F(LoadTest, CellsThatComeLaterAreHiddenAndOutlinedAsHoles) {
    const std::string records = Record(10, 5, 1) + Record(10, 5, 2) + Record(100, 5, 2, 4) + Record(10, 5, 3);
    // A kind 8 record in an extra list names a cell that comes later. (5, 2) is on the board
    // already and is withdrawn with its elements, (9, 9) is created by the list, and column 30
    // must not reach the cell array.
    ASSERT_TRUE(LoadField(0, Lea(1, records, "extra_amount = 1, extra_1 = { " + Record(8, 5, 2) + Record(8, 9, 9) +
                                                  Record(8, 30, 2) + " }")));
    EXPECT_EQ(Field().cell[5][2].state, CellState::kLater);
    EXPECT_EQ(Field().cell[9][9].state, CellState::kLater);  // named by the list alone
    const S_CELL& later = Field().cell[5][2];
    for (int i = 0; i < later.num_el; ++i) {
        EXPECT_EQ(Rec(later.el[i]).in_use, 2);
        EXPECT_FALSE(Rec(later.el[i]).holder->IsVisible());
    }
    // The cells above and below face the later cell with an edge, as they would a hole.
    EXPECT_EQ(s_edge[0].has_edge[kDirDown][5][1], 1);
    EXPECT_EQ(s_edge[0].has_edge[kDirUp][5][3], 1);
    EXPECT_EQ(s_edge[0].has_edge[kDirUp][5][2], 0);
}

TEST_F(LoadTest, ARecordOutsideTheGridIsSkippedBeforeItMarksAnything) {
    // These records would index past an array: column 17 of keep_empty, column -1 and row 11 of
    // cell. The sweeps below show that only (2, 2) got through. Log lines number the records from
    // 1.
    const std::string records = Record(1, 17, 3) + Record(10, -1, 0) + Record(100, 2, 11) + Record(10, 2, 2);
    ASSERT_TRUE(LoadField(0, Lea(1, records)));
    EXPECT_EQ(ScreenLogCount("_S_GF::Load: lea_1 record 1 on (17, 3) outside the field"), 1);
    EXPECT_EQ(ScreenLogCount("_S_GF::Load: lea_1 record 3 on (2, 11) outside the field"), 1);
    int present = 0;
    for (int c = 0; c < kFieldCols; ++c)
        for (int r = 0; r < kFieldRows; ++r) present += Field().cell[c][r].state != CellState::kNone;
    EXPECT_EQ(present, 1);
    for (const auto& column : Field().keep_empty)
        for (int v : column) EXPECT_EQ(v, 0);
}

TEST_F(LoadTest, TheFieldsPositionIsKeptWhereTheBoardStillShows) {
    struct Case {
        const char* pos;
        hgeVector taken;
        const char* logged;  // nullptr: nothing
    };
    // Each axis has its own limits, both included: x from -230 to 1254 and y from -178 to 946.
    // What is no number, NaN or a string, becomes the middle instead: (-230 + 1254) / 2 = 512.
    // Infinity can still be compared, so it goes to its limit, 946.
    const Case cases[] = {
        {"{ 400.5, 300 }", hgeVector(400.5f, 300), nullptr},
        {"{ 0, 768 }", hgeVector(0, 768), nullptr},
        {"{}", hgeVector(0, 0), nullptr},  // a missing number reads 0
        {"{ -230, 946 }", hgeVector(-230, 946), nullptr},  // a quarter of the board still shows
        {"{ 1e30, -1e30 }", hgeVector(1254, -178), "pos = { 1e+30, -1e+30 } is off the screen, taken as { 1254, -178 }"},
        {"{ -230.5, 946.5 }", hgeVector(-230, 946), "pos = { -230.5, 946.5 } is off the screen, taken as { -230, 946 }"},
        {"{ 0/0, 1/0 }", hgeVector(512, 946), "pos = { nan, inf } is off the screen, taken as { 512, 946 }"},
        {"{ 'x', 10 }", hgeVector(512, 10), "pos = { (no number), 10 } is off the screen, taken as { 512, 10 }"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.pos);
        ScreenLog::Clear();
        ASSERT_TRUE(LoadField(0, std::string("lea_1 = { pos = ") + k.pos + ", el = { " + Record(10, 8, 5) + " } }"));
        EXPECT_EQ(Field().root->GetPosition(), k.taken);
        EXPECT_EQ(ScreenLog::GetLine(0), k.logged ? std::string("_S_GF::Load: lea_1: ") + k.logged : "");
    }
}

TEST_F(LoadTest, RecordsOfNoCellAreDroppedAndTheRestOfTheLevelLoads) {
    // A fractional position is dropped, not truncated; cutting 3.5 to 3 would put a chip on (3,
    // 4), which has no cell.
    const std::string records = Record(10, 3, 3) + "{ id = 100, pos = { 3.5, 4 }, add = 1, flag = { 0, 0 } }," +
                                Record(100, 3, 3, 2);
    const std::string list = "{ id = 100, pos = { 2, 99 }, add = 1, flag = { 0, 0 } }," + Record(100, 2, 2, 4) +
                             "{ id = 100, pos = { 2, 2.5 }, add = 1, flag = { 0, 0 } },";
    std::string long_list;
    for (int i = 0; i < 501; ++i) long_list += Record(100, 1, 1, 1);
    ASSERT_TRUE(LoadField(
        0, Lea(1, records, "extra_amount = 2, extra_1 = { " + list + " }, extra_2 = { " + long_list + " }")));
    EXPECT_TRUE(Field().CellExists(3, 3));
    ASSERT_EQ(Field().cell[3][3].num_el, 2);
    EXPECT_EQ(Field().cell[3][3].el_id[1], ElId::kChip);
    EXPECT_FALSE(Field().CellExists(3, 4));
    // Of the list only the record with a kind and a cell is kept.
    ASSERT_EQ(Field().extra_num[0], 1);
    // Dropped records leave no gap: the second record of the list, the one with add 4, moves up to
    // index 0.
    EXPECT_EQ(Field().extra[0][0][Staging::kAdd], 4);
    EXPECT_EQ(Field().extra_num[1], 500);
    // GetLine(0) is the latest line, so this list runs backwards through the load, from extra_2 to
    // the board's own record.
    const char* logged[] = {
        "_S_GF::Load: lea_1: extra_2 holds 501 records, the first 500 are read",
        "_S_EL::ReadRecord: lea_1 extra_1 record 3: pos = { 2, 2.5 } is no cell, the record is dropped",
        "_S_GF::Load: lea_1 extra_1 record 1 on (2, 99) outside the field",
        "_S_GF::Load: lea_1 record 2 on (3.5, 4) outside the field",
    };
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ScreenLog::GetLine(i), logged[i]);
    EXPECT_EQ(ScreenLog::GetLine(4), "");
}

// An element id the game does not know, among the board's records or in a list of later ones:
// the field is refused and the log names the id.
TEST_F(LoadTest, ARecordOfAnUnknownKindRefusesTheFieldNamingIt) {
    struct Case {
        std::string text;
        const char* logged;
    };
    // Both id and id2 are checked, on the board and in the extra lists. A bad position costs just
    // the one record, but an unknown kind makes LoadField return false.
    const Case cases[] = {
        {Lea(1, Record(10, 3, 3) + "{ id = 77, pos = { 3, 3 }, flag = { 0, 0 } },"),
         "_S_EL::ReadRecord: lea_1 record 2: id = 77 is no element kind the game knows"},
        {Lea(1, Record(99999, 3, 3)), "_S_EL::ReadRecord: lea_1 record 1: id = 99999 is no element kind the game knows"},
        {Lea(1, Record(10, 3, 3), "extra_amount = 1, extra_1 = { { id = 0/0, pos = { 2, 2 }, flag = { 0, 0 } } }"),
         "_S_EL::ReadRecord: lea_1 extra_1 record 1: id = nan is no element kind the game knows"},
        // The prize a monolith shows in its window, or a chest sprays.
        {Lea(1, Record(10, 3, 3) + "{ id = 600, pos = { 3, 3 }, num = 1, add = 2, id2 = 99999, flag = { 0, 0 } },"),
         "_S_EL::ReadRecord: lea_1 record 2: id2 = 99999 is no element kind the game knows"},
        {Lea(1, Record(10, 3, 3),
             "extra_amount = 1, extra_1 = { { id = 201, pos = { 3, 3 }, num = 2, id2 = 99999, amount = { 3, 3 }, "
             "flag = { 0, 0 } } }"),
         "_S_EL::ReadRecord: lea_1 extra_1 record 1: id2 = 99999 is no element kind the game knows"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.logged);
        ScreenLog::Clear();
        EXPECT_FALSE(LoadField(0, k.text));
        EXPECT_EQ(ScreenLog::GetLine(0), k.logged);
    }
}

// A prize the loaded data draws no picture for: a monolith would stand unseen on its cell, a
// chest's or an exploding monolith's prize would fly and land unseen. The field is refused and the
// log names the record and the node it lacks; a prize the data draws is played.
TEST_F(LoadTest, APrizeTheDataDrawsNoPictureForRefusesTheFieldNamingIt) {
    // As the game's data: windows on chips 1..10 and on the coin at cracks 1..5, the pieces.
    RunLua("NODES = {} local function node(id) NODES[id] = { type = 0, id = id } end "
           "for add = 1, 5 do for c = 1, 10 do node('s_mono_' .. add .. '_100_' .. c) end "
           "node('s_mono_' .. add .. '_101_0') end "
           "for c = 1, 10 do node('s_chip_' .. c) end for n = 1, 4 do node('s_key_' .. n) end node('s_coin') "
           "node('s_chest') node('s_mono_num0_2_1') node('s_mono_num2_2_1')");
    struct Case {
        const char* record;  // on cell (3, 3)
        const char* logged;  // after "_S_EL::ReadRecord: lea_1 record 2: "; nullptr: the field loads
        const char* node;    // the node it is drawn with once loaded
    };
    // num decides which picture a prize needs. A monolith with num 1 needs the window node built
    // from add, id2 and add2; with num 2 or 3, or in a chest with num 2 or 3 and amounts, the
    // prize's own node is looked up. Windows are defined for add 1 to 5, so add 6 asks for
    // s_mono_6_100_5 and is refused. Kind 401 has no node name, so its message ends without one.
    const Case cases[] = {
        {"id = 600, num = 1, add = 2, id2 = 100, add2 = 5", nullptr, "s_mono_2_100_5"},
        {"id = 600, num = 1, add = 5, id2 = 101", nullptr, "s_mono_5_101_0"},
        {"id = 600, num = 1, add = 2, id2 = 100, add2 = 0",
         "prize id2 = 100, add2 = 0 has no picture: node [s_mono_2_100_0] is not in the data", nullptr},
        {"id = 600, num = 1, add = 2, id2 = 101, add2 = 3",
         "prize id2 = 101, add2 = 3 has no picture: node [s_mono_2_101_3] is not in the data", nullptr},
        {"id = 600, num = 1, add = 6, id2 = 100, add2 = 5",
         "prize id2 = 100, add2 = 5 has no picture: node [s_mono_6_100_5] is not in the data", nullptr},
        {"id = 600, num = 1, add = 0, id2 = 100, add2 = 5",
         "prize id2 = 100, add2 = 5 has no picture: node [s_mono_0_100_5] is not in the data", nullptr},
        // A kind the data draws in no window; none at all.
        {"id = 600, num = 1, add = 1, id2 = 203, add2 = 1",
         "prize id2 = 203, add2 = 1 has no picture: node [s_mono_1_203_1] is not in the data", nullptr},
        {"id = 600, num = 1, add = 1", "prize id2 = 1, add2 = 0 has no picture: node [s_mono_1_1_0] is not in the data",
         nullptr},
        // Thrown by an exploding monolith, sprayed by a chest: the piece itself flies.
        {"id = 600, num = 2, add = 2, skin = 1, id2 = 101", nullptr, "s_mono_num2_2_1"},
        {"id = 600, num = 3, add = 2, id2 = 203, add2 = 0",
         "prize id2 = 203, add2 = 0 has no picture: node [s_key_0] is not in the data", nullptr},
        {"id = 201, num = 2, id2 = 100, add2 = 7, amount = { 2, 4 }", nullptr, "s_chest"},
        {"id = 201, num = 3, id2 = 100, add2 = 0, amount = { 2, 4 }",
         "prize id2 = 100, add2 = 0 has no picture: node [s_chip_0] is not in the data", nullptr},
        {"id = 201, num = 2, id2 = 401, amount = { 1, 1 }", "prize id2 = 401, add2 = 0 has no picture", nullptr},
        // A chest of gold, a chest that sprays nothing, a monolith without window show no prize.
        {"id = 201, num = 1, id2 = 100, add2 = 0, amount = { 2, 4 }", nullptr, "s_chest"},
        {"id = 201, num = 2, id2 = 100, add2 = 0", nullptr, "s_chest"},
        {"id = 600, num = 0, add = 2, skin = 1, id2 = 100, add2 = 0", nullptr, "s_mono_num0_2_1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.record);
        ScreenLog::Clear();
        // The cases carry no pos or flag; both are supplied here, since a record lacking either is
        // refused for that reason and the prize would not be what is tested.
        const std::string record = std::string("{ pos = { 3, 3 }, flag = { 0, 0 }, ") + k.record + " },";
        const bool loaded = LoadField(0, Lea(1, Record(10, 3, 3) + record));
        if (k.logged) {
            EXPECT_FALSE(loaded);
            EXPECT_EQ(ScreenLog::GetLine(0), std::string("_S_EL::ReadRecord: lea_1 record 2: ") + k.logged);
            continue;
        }
        ASSERT_TRUE(loaded) << ScreenLog::GetLine(0);
        EXPECT_EQ(ScreenLog::GetLine(0), "");
        ASSERT_EQ(Field().cell[3][3].num_el, 2);
        EXPECT_EQ(Rec(Field().cell[3][3].el[1]).node->GetId(), k.node);
    }
}

TEST_F(LoadTest, ALevelLackingATableTheReaderIndexesIsRefusedWithItsReason) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // The checks go from the outside in, and pos is asked for before flag: { id = 10 } lacks both
    // and is reported for pos. The bare number 5 is no table and gets the same reason.
    const Case cases[] = {
        {"lea_1 = 7", "_S_GF::Load: lea_1 is not a table"},
        {"x = 1", "_S_GF::Load: lea_1 is not a table"},
        {"lea_1 = { el = {} }", "_S_GF::Load: lea_1 has no pos"},
        {"lea_1 = { pos = 'here', el = {} }", "_S_GF::Load: lea_1 has no pos"},
        {"lea_1 = { pos = { 1, 2 }, el = { { id = 10 } } }", "_S_GF::Load: lea_1 record 1 has no pos"},
        {"lea_1 = { pos = { 1, 2 }, el = { 5 } }", "_S_GF::Load: lea_1 record 1 has no pos"},
        {"lea_1 = { pos = { 1, 2 }, el = { { id = 100, pos = { 1, 1 } } } }", "_S_EL::ReadRecord: element 100 has no flag"},
        {"lea_1 = { pos = { 1, 2 }, el = {}, extra_amount = 1, extra_1 = { { id = 8, pos = { 1, 1 } } } }",
         "_S_EL::ReadRecord: element 8 has no flag"},
        {"lea_1 = { pos = { 1, 2 }, el = {}, extra_amount = 1, extra_1 = 'abc' }", nullptr},
        {"lea_1 = { pos = { 1, 2 }, el = 'abcdef' }", nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        ScreenLog::Clear();
        const bool loaded = LoadField(0, k.text);
        if (k.logged == nullptr) {
            // A string where a list stands reads as no list.
            EXPECT_TRUE(loaded);
            continue;
        }
        EXPECT_FALSE(loaded);
        EXPECT_EQ(ScreenLog::GetLine(0), k.logged);
    }
}

}  // namespace
