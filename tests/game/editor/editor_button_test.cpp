// The editor's buttons: laid out from a template found by name (template 0 for an unknown one),
// 171 pixels left of their given place; a release of a mouse button over the rectangle, edges
// included, latches a click for the owner; a blocked button takes none unless it works while
// blocked; a broken layout entry is logged, never thrown.
#include <gtest/gtest.h>

#include "tests/game/editor/editor_fixture.h"

namespace {

class EditorButtonTest : public ztest::EditorTest {
protected:
    // One frame with the mouse at (x, y) and the left button released there.
    void ReleaseAt(EditorButton& b, int x, int y, int key = 1) {
        EditorMouseX = x;
        EditorMouseY = y;
        Key(key, true);
        Step();
        Key(key, false);
        Step();
        b.Poll();
    }
};

TEST_F(EditorButtonTest, TemplatesByNameAndTheWideShift) {
    EditorButton b;
    b.Init("small", "", 200, 50);
    EXPECT_EQ(b.Width(), 30);
    EXPECT_EQ(b.Height(), 28);
    EXPECT_EQ(b.X(), 29);
    EXPECT_EQ(b.Y(), 50);
    EditorButton unknown;
    unknown.Init("no such template", "", 171, 0);
    EXPECT_EQ(unknown.Template(), 0);
    EXPECT_EQ(unknown.Width(), e_button_templates[0].width);
    EXPECT_EQ(unknown.X(), 0);
}

TEST_F(EditorButtonTest, TheRightAndBottomEdgesCountAndOneOffDoesNot) {
    struct Case {
        int x, y;
        bool clicked;
    };
    const Case cases[] = {{100, 100, true}, {130, 128, true}, {131, 110, false}, {110, 129, false}, {99, 110, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.x << "," << k.y);
        EditorButton b;
        b.Init("small", "", 271, 100);  // 30 x 28 at (100, 100)
        ReleaseAt(b, k.x, k.y);
        EXPECT_EQ(b.TakeClick(), k.clicked);
        EXPECT_FALSE(b.TakeClick());  // taken once
    }
    EditorButton b;
    b.Init("small", "", 271, 100);
    ReleaseAt(b, 110, 110, 2);
    EXPECT_TRUE(b.TakeRightClick());
    EXPECT_FALSE(b.TakeClick());
}

TEST_F(EditorButtonTest, ABlockedButtonIgnoresClicksAndKeysUnlessItWorksWhileBlocked) {
    EditorButton b;
    b.Init("small", "", 271, 100);
    b.SetBlock(1, false);
    ReleaseAt(b, 110, 110);
    b.Click();
    EXPECT_FALSE(b.TakeClick());
    EXPECT_FALSE(b.IsHovered());
    b.SetSelect(true);
    EXPECT_FALSE(b.IsSelected());

    b.SetBlock(2, true);
    EXPECT_TRUE(b.IsBlockedUp());
    ReleaseAt(b, 110, 110);
    EXPECT_TRUE(b.TakeClick());
    b.Click();
    EXPECT_TRUE(b.TakeClick());
    b.SetBlock(9, false);  // no such mode: nothing changes
    EXPECT_TRUE(b.IsBlockedUp());
    b.SetBlock(0, false);
    EXPECT_FALSE(b.IsBlocked() || b.IsBlockedUp());
}

TEST_F(EditorButtonTest, BrokenEntriesAreLoggedAndLeaveTheButtonUnloaded) {
    GameData().DoString("t_bad = { 5, { but = 'small' }, { but = 'small', pos = 3 } }");
    const z_engine::LuaRef bad = GameData().GetGlobal("t_bad");
    for (int i = 1; i <= 3; ++i) {
        EditorButton b;
        EXPECT_FALSE(b.Load(bad[i]));
        EXPECT_FALSE(b.IsLoaded());
        b.Render();
        b.Click();
        EXPECT_FALSE(b.TakeClick());
    }
    EXPECT_GE(CountLog("EditorButton::Load"), 3);
    GameData().DoString("t_bad = nil");
}

TEST_F(EditorButtonTest, MoreThanTenTemplatesKeepTheFirstTen) {
    GameData().DoString(
        "e_main.buttons = {} for i = 1, 12 do e_main.buttons[i] = { name = 't' .. i, size = { i, i } } end "
        "e_main.buttons[3] = { name = 'no size' }");
    E_LoadButtonTemplates();
    EXPECT_EQ(e_button_template_count, 10);
    EXPECT_EQ(e_button_templates[9].name, "t11");  // the sizeless one is skipped
    EXPECT_GE(CountLog("the first 10 kept"), 1);
}

}  // namespace
