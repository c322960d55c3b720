// The element bar edits the brush field by field: the flag value steps through its cycle, the
// list number runs over the arrangement's lists, the amounts step by 1 or 5 and wrap, a trans
// shows the count of its group's "+" flags; the paged sets are cut to 10 pages of 100 buttons,
// the arrows wrap, and choosing a paired piece clears flag2.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/editor/editor_fixture.h"

namespace {

using namespace RecordField;
using ztest::Rec;

class ElementBarTest : public ztest::EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        LevelDescription level;
        level.count = 1;
        level.arrangements[0].list_count = 3;
        g_editor_model.FromDescription(level);
        g_element_bar.Start();
    }
    void Brush(const LevelFileRecord& b) {
        e_screen.brush = b;
        g_element_bar.Rebuild();
    }
    // Clicks a button as the next frame's input takes it.
    void Press(EditorButton& b, bool right = false) {
        Step();
        if (right)
            b.RightClick();
        else
            b.Click();
        g_element_bar.Input();
    }
    // An arrow key pressed in one frame and released in the next.
    void Arrow(int code) {
        Key(code, true);
        Step();
        g_element_bar.Input();
        Key(code, false);
        Step();
        g_element_bar.Input();
    }
    ElementBar& Bar() { return g_element_bar; }
    int B(int field) const { return e_screen.brush[field]; }
};

TEST_F(ElementBarTest, TheFlagValueStepsThroughItsCycleAndTheGroupPast30ToZero) {
    Brush(Rec(100, 0, 0, 1));
    ASSERT_TRUE(Bar().flag_on);
    std::vector<int> seen;
    for (int i = 0; i < 13; ++i) {
        Press(Bar().flag_data);
        seen.push_back(B(kFlag1));
    }
    EXPECT_EQ(seen, (std::vector<int>{-1, -2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, -1}));
    EXPECT_EQ(Bar().flag_data.Text(), "+");
    e_screen.brush[kFlag0] = 30;
    Press(Bar().flag_num);
    EXPECT_EQ(B(kFlag0), 0);
    Press(Bar().flag_num);
    EXPECT_EQ(B(kFlag0), 1);
    Press(Bar().flag_data, true);
    EXPECT_EQ(B(kFlag0), 0);
    EXPECT_EQ(B(kFlag1), 0);
    // Tab held edits flag2.
    Key(9, true);
    Press(Bar().flag_num);
    Key(9, false);
    EXPECT_EQ(B(kFlag20), 1);
    EXPECT_EQ(B(kFlag0), 0);
}

TEST_F(ElementBarTest, TheListNumberRunsOverTheListsAndAMonolithBlocksIt) {
    Brush(Rec(100, 0, 0, 1));
    e_screen.brush[kExtra] = 2;
    Press(Bar().extra);
    EXPECT_EQ(B(kExtra), 0);
    Press(Bar().extra);
    EXPECT_EQ(B(kExtra), 1);
    EXPECT_EQ(Bar().extra.Text(), "1");
    Press(Bar().extra, true);
    EXPECT_EQ(B(kExtra), 0);
    LevelFileRecord mono = Rec(600, 0, 0, 0, 1);
    mono[kExtra] = 2;
    Brush(mono);
    Step();
    Bar().Input();
    EXPECT_TRUE(Bar().extra.IsBlocked());
    EXPECT_EQ(B(kExtra), 0);
    Press(Bar().extra);
    EXPECT_EQ(B(kExtra), 0);
}

TEST_F(ElementBarTest, AmountsStepByFiveWithControlAndWrapPast30) {
    LevelFileRecord chest = Rec(201, 0, 0, 0, 1);
    chest[kAmount0] = chest[kAmount1] = 1;
    Brush(chest);
    ASSERT_TRUE(Bar().amount_on);
    Press(Bar().amount2);
    EXPECT_EQ(B(kAmount1), 2);
    Key(17, true);
    for (int i = 0; i < 6; ++i) Press(Bar().amount2);
    EXPECT_EQ(B(kAmount1), 1);  // 32 is past 30: b becomes a
    e_screen.brush[kAmount1] = 30;
    for (int i = 0; i < 5; ++i) Press(Bar().amount1);
    EXPECT_EQ(B(kAmount0), 26);
    Press(Bar().amount1);
    EXPECT_EQ(B(kAmount0), 1);
    Key(17, false);
    e_screen.brush[kAmount1] = 3;
    e_screen.brush[kAmount0] = 3;
    Press(Bar().amount1);
    EXPECT_EQ(B(kAmount0), 1);  // past b
    Press(Bar().amount2, true);
    EXPECT_EQ(B(kAmount0), 1);
    EXPECT_EQ(B(kAmount1), 1);
}

TEST_F(ElementBarTest, ATransShowsTheCountOfItsGroup) {
    LevelDescription level;
    level.count = 1;
    LevelFileRecord plus = Rec(100, 1, 1, 1);
    plus[kFlag0] = 4;
    plus[kFlag1] = -1;
    LevelFileRecord other = plus;
    other[kCol] = 2;
    level.arrangements[0].lists[0] = {plus, other};
    g_editor_model.FromDescription(level);
    E_CountFlagGroups();
    LevelFileRecord trans = Rec(501, 0, 0, 1);
    trans[kAmount0] = 3;
    Brush(trans);
    Press(Bar().amount1);
    EXPECT_EQ(B(kAmount0), 4);
    EXPECT_EQ(B(kAmount1), 2);
    EXPECT_EQ(Bar().amount2.Text(), "2");
    e_screen.brush[kAmount0] = 30;
    Press(Bar().amount1);
    EXPECT_EQ(B(kAmount0), 0);
    EXPECT_EQ(B(kAmount1), 0);
}

TEST_F(ElementBarTest, PagesAreCutToTenOfAHundredAndArrowsWrap) {
    GameData().DoString(R"(
        local page = {}
        for i = 1, 120 do page[i] = { but = 'el', pos = { 0, 0 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = i } } end
        local pages = {}
        for p = 1, 12 do pages[p] = page end
        e_main.bar_el.chip = { add_buttons = pages }
        local small = {}
        for i = 1, 7 do small[i] = { but = 'el', pos = { 0, 0 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = i } } end
        e_main.bar_el.gem = { add_buttons = { small } }
    )");
    Brush(Rec(100, 0, 0, 3));
    EXPECT_EQ(Bar().sets[kAddSet].page_count, 10);
    EXPECT_EQ(Bar().sets[kAddSet].count[9], 100);
    EXPECT_EQ(Bar().sets[kAddSet].selection, 2);
    EXPECT_FALSE(Bar().flag_on);

    Brush(Rec(200, 0, 0, 7));  // the last of seven
    EXPECT_EQ(Bar().sets[kAddSet].selection, 6);
    Arrow(39);  // right wraps to the first
    EXPECT_EQ(B(kAdd), 1);
    Arrow(37);  // left wraps to the last
    EXPECT_EQ(B(kAdd), 7);
    Arrow(38);  // up five
    EXPECT_EQ(B(kAdd), 2);
    Arrow(38);  // would leave the page: stays
    EXPECT_EQ(B(kAdd), 2);
    Arrow(40);
    EXPECT_EQ(B(kAdd), 7);
    Arrow(40);
    EXPECT_EQ(B(kAdd), 7);
}

TEST_F(ElementBarTest, APairedPieceClearsFlag2AndSwitchesFollowTheirPage) {
    LevelFileRecord chest = Rec(201, 0, 0, 0, 2);
    chest[kFlag20] = 5;
    chest[kFlag21] = -1;
    Brush(chest);
    ElementButtonSet& el2 = Bar().sets[kEl2Set];
    ASSERT_GT(el2.count[0], 2);
    EXPECT_EQ(B(kFlag20), 5);
    Press(el2.buttons[0][2]);
    EXPECT_EQ(B(kId2), el2.data[0][2][kId]);
    EXPECT_EQ(B(kFlag20), 0);
    EXPECT_EQ(B(kFlag21), 0);
    EXPECT_TRUE(el2.buttons[0][2].IsSelected());
    EXPECT_FALSE(el2.buttons[0][0].IsSelected());
    // A switch to a set without pages keeps that set's page.
    GameData().DoString(
        "e_main.bar_el.chip = { add_buttons = { { { but = 'el', pos = { 0, 0 }, switch = { 'num', 4 }, "
        "data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 1 } } } } }");
    Brush(Rec(100, 0, 0, 1));
    Press(Bar().sets[kAddSet].buttons[0][0]);
    EXPECT_EQ(Bar().sets[kNumSet].page, 0);
}

TEST_F(ElementBarTest, AKindWithoutATableIsLoggedAndShowsNothing) {
    GameData().DoString("e_main.bar_el.chip = nil");
    Brush(Rec(100, 0, 0, 1));
    EXPECT_FALSE(Bar().flag_on || Bar().extra_on || Bar().amount_on || Bar().el2pos_on);
    EXPECT_EQ(Bar().sets[kAddSet].page_count, 0);
    EXPECT_GE(CountLog("ElementBar::Rebuild: e_main.bar_el has no table for [chip]"), 1);
    Bar().Input();
    Scene([] { g_element_bar.Render(); });
}

}  // namespace
