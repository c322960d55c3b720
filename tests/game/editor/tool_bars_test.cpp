// The tool bars over an opened level: lists are added with Shift and a click past the last, and
// deleted with Shift and a right click, renumbering the records that release them; the kit's
// short cuts and its fall-back from cell markers in the main list; a new arrangement; the draw
// bar's switches; saving marks its button for half a second.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/editor/editor_fixture.h"

namespace {

using namespace RecordField;

class ToolBarsTest : public ztest::EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        WriteLevel("lv",
                   "lea_amount = 1 lea_1 = { pos = { 512, 354 }, extra_amount = 3, "
                   "el = { { id = 10, pos = { 1, 1 }, flag = { 0, 0 }, extra = 2 }, "
                   "{ id = 10, pos = { 2, 1 }, flag = { 0, 0 }, extra = 3 }, { id = 10, pos = { 3, 1 }, flag = { 0, 0 }, extra = 1 } }, "
                   "extra_1 = {}, extra_2 = { { id = 100, pos = { 4, 4 }, flag = { 0, 0 }, add = 2 } }, "
                   "extra_3 = { { id = 100, pos = { 5, 4 }, flag = { 0, 0 }, add = 3 } } }");
        Open("lv");
        ASSERT_TRUE(e_screen.can_save) << e_screen.message;
        MouseTo(-500, -500);
    }
    void ShiftClick(const EditorButton& b, int button = 1) {
        Key(16, true);
        Click(b, button);
        Key(16, false);
        EditorFrame();
    }
    static int Extra(int main_record) { return g_editor_model.arr[0].records[0][main_record].n[kExtra]; }
};

TEST_F(ToolBarsTest, ShiftAndAClickPastTheLastListAddsTheNextNumber) {
    EditorModel& m = g_editor_model;
    ShiftClick(g_list_bar.buttons[4]);
    ASSERT_EQ(m.list_count[0], 5);
    EXPECT_EQ(m.cur_list, 4);
    ShiftClick(g_list_bar.buttons[6]);
    EXPECT_EQ(m.list_count[0], 6);
    EXPECT_EQ(m.cur_list, 5);
    EXPECT_EQ(g_list_bar.buttons[5].Text(), "5");
    Click(g_list_bar.buttons[7]);  // without Shift nothing
    EXPECT_EQ(m.list_count[0], 6);
    ShiftClick(g_list_bar.buttons[0], 2);  // list 0 is never deleted
    EXPECT_EQ(m.list_count[0], 6);
}

TEST_F(ToolBarsTest, DeletingAListRenumbersTheRecordsThatReleaseTheListsAfterIt) {
    EditorModel& m = g_editor_model;
    Click(g_list_bar.buttons[3]);
    EXPECT_EQ(m.cur_list, 3);
    ShiftClick(g_list_bar.buttons[2], 2);
    EXPECT_EQ(m.list_count[0], 3);
    EXPECT_EQ(m.cur_list, 0);
    EXPECT_EQ(Extra(1), 0);  // pointed at list 2
    EXPECT_EQ(Extra(2), 2);  // list 3 is now list 2
    EXPECT_EQ(Extra(3), 1);
    ASSERT_TRUE(E_SaveEditedLevel());
    const std::string text = ReadLevel("lv");
    EXPECT_NE(text.find("extra_amount\t=\t2;"), std::string::npos);
    EXPECT_NE(text.find("add = 3"), std::string::npos);  // the old third list's chip
    EXPECT_EQ(text.find("add = 2"), std::string::npos);
}

TEST_F(ToolBarsTest, KitShortCutsAndTheFallBackFromCellMarkersInTheMainList) {
    EXPECT_EQ(g_kit_bar.chosen, 3);
    Tap(87);  // W
    EXPECT_EQ(g_kit_bar.chosen, 4);
    Tap(87);
    EXPECT_EQ(g_kit_bar.chosen, 3);
    Tap(69);  // E
    EXPECT_EQ(g_kit_bar.chosen, 5);
    Tap(81);  // Q
    EXPECT_EQ(g_kit_bar.chosen, 0);
    Tap(81);
    EXPECT_EQ(g_kit_bar.chosen, 5);
    // A cell marker only in a further list; back in the main list the default brush returns.
    Click(g_list_bar.buttons[1]);
    Click(g_kit_bar.buttons[8]);
    EXPECT_EQ(e_screen.brush[kId], 8);
    Click(g_list_bar.buttons[0]);
    EXPECT_EQ(g_kit_bar.chosen, 3);
    EXPECT_EQ(e_screen.brush[kId], 100);
}

TEST_F(ToolBarsTest, AShortKitDefaultsToItsLastAndAnEmptyOneGivesNoBrush) {
    GameData().DoString("e_main.bar_kit = { e_main.bar_kit[1], e_main.bar_kit[2] }");
    Open("lv");
    EXPECT_EQ(g_kit_bar.chosen, 1);
    EXPECT_TRUE(e_screen.has_brush);
    GameData().DoString("e_main.bar_kit = {}");
    Open("lv");
    EXPECT_FALSE(e_screen.has_brush);
    const size_t before = InUse().size();
    const hgeVector cell = e_screen.cells[8][8];
    MouseTo(cell.x, cell.y);
    Tap(1);
    EXPECT_EQ(InUse().size(), before);
}

TEST_F(ToolBarsTest, ANewArrangementStandsAtTheMiddleWithOneEmptyList) {
    EditorModel& m = g_editor_model;
    ShiftClick(g_arrangement_bar.buttons[3]);
    ASSERT_EQ(m.count, 2);
    EXPECT_EQ(m.cur_arr, 1);
    EXPECT_EQ(m.pos[1], hgeVector(512, 354));
    EXPECT_EQ(m.list_count[1], 1);
    EXPECT_TRUE(InUse().empty());
    Click(g_arrangement_bar.buttons[0]);
    EXPECT_EQ(m.cur_arr, 0);
    ShiftClick(g_arrangement_bar.buttons[1], 2);
    EXPECT_EQ(m.count, 1);
}

TEST_F(ToolBarsTest, TheDrawBarSwitchesAndTheSaveMark) {
    EditorModel& m = g_editor_model;
    Tap(49);
    EXPECT_FALSE(m.layer_visible[0]);
    Click(g_draw_bar.buttons[3]);
    EXPECT_FALSE(m.layer_visible[3] || m.layer_visible[4] || m.layer_visible[5]);
    Click(g_draw_bar.buttons[4], 2);
    EXPECT_FALSE(m.show_empty);
    EXPECT_FALSE(g_draw_bar.buttons[4].IsMarked());

    Key(17, true);
    Tap(83);
    Key(17, false);
    EXPECT_TRUE(g_system_bar.save.IsMarked());
    EXPECT_NE(e_screen.message.find("saved"), std::string::npos);
    for (int i = 0; i < 20; ++i) EditorFrame();
    EXPECT_FALSE(g_system_bar.save.IsMarked());
}

}  // namespace
