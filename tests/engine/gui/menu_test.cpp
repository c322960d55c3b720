/*
 * Builds menus and text elements from Lua descriptor tables through the factory and checks which
 * items a menu holds, how a lookup by name resolves and which text a caption shows. Mouse input
 * goes in through the fixture's Step, which updates just the element it is given, so whatever the
 * items do has been passed down by the menu. Place has to run before the first Step, and results
 * are read from callbacks, covered states and log lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/z_gui_button.h"
#include "engine/gui/z_gui_menu.h"
#include "tests/engine/gui/gui_fixture.h"

using z_engine::NodePtr;
namespace Gui = z_engine::Gui;

namespace {

class MenuTest : public ztest::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The base set-up must run first, because this script calls its button() and at() and adds
        // to its GUI table. Two entries have different keys but the same name "twin", which
        // separates the key a menu lists an item by from the name GetElement searches for.
        RunLua(R"(
            GUI.first = button("twin", 100, 100)
            GUI.second = button("twin", 300, 100)
            GUI.other = button("other", 500, 100)
            GUI.main = { type = 6, name = "main", node_data = at(0, 0), "first", "missing", "other", "second" }
            GUI.empty = { type = 6, width = 20, height = 20, node_data = at(10, 10), cover_sound = "m_cover" }
            GUI.caption = { type = 7, name = "caption", text_node = "label", text = "Play" }
            GUI.own_caption = { type = 7, text_node = "label" }
            GUI.no_node = { type = 7, text_node = "nothing" }
        )");
    }
};

TEST_F(MenuTest, BuildsItsItemsByNameSkippingMissingOnesAndFindsTheLastItemOfAName) {
    const auto menu = Factory().GetElementAs<Gui::Menu>("main");
    ASSERT_TRUE(menu);
    EXPECT_EQ(CountLog("gui element [missing] not found"), 1);
    ASSERT_EQ(menu->GetItems().size(), 3u);
    EXPECT_EQ(menu->GetChildCount(), 3);
    EXPECT_EQ(menu->GetChild(2), menu->GetItems()[2]);

    // The unknown key leaves no gap: "first", "other" and "second" land at indices 0, 1 and 2, so
    // the last "twin" is item 2.
    const auto twin = menu->GetElementAs<Gui::Button>("twin");
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin, menu->GetItems()[2]);
    EXPECT_EQ(menu->GetElement("other"), menu->GetItems()[1]);
    // Emptied so that the count below covers this lookup alone: an unknown name gives null without
    // a log line, unlike an unknown key while building.
    Hge().ClearLog();
    EXPECT_FALSE(menu->GetElement("nobody"));
    EXPECT_EQ(Hge().LogLines().size(), 0u);
}

TEST_F(MenuTest, SteppingTheMenuStepsEveryItemInOrder) {
    const auto menu = Factory().GetElementAs<Gui::Menu>("main");
    std::vector<std::string> covered;
    for (const NodePtr& item : menu->GetItems())
        AsElement(item).SetOnCover([&covered](Gui::Element* e) { covered.push_back(e->GetName()); });
    int clicks = 0;
    menu->GetElementAs<Gui::Button>("other")->SetOnClick([&](Gui::Button*) { ++clicks; });
    Place(menu);
    Step(menu, 500, 100, false);
    Step(menu, 500, 100, true);
    Step(menu, 500, 100, false);
    EXPECT_EQ(clicks, 1);
    // Going from x = 500 to 300 leaves "other" and enters "second". The twin at x = 100 is not
    // touched, so the name is recorded once.
    Step(menu, 300, 100, false);
    EXPECT_EQ(covered, (std::vector<std::string>{"other", "twin"}));
    EXPECT_TRUE(AsElement(menu->GetItems()[2]).IsCovered());
    EXPECT_FALSE(AsElement(menu).IsCovered()) << "a menu without a size has an empty rectangle";

    const auto empty = Factory().GetElementAs<Gui::Menu>("empty");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->GetItems().empty());
    Place(empty);
    Step(empty, 10, 10, false);
    // A second frame at the same place must not repeat the cover sound, which belongs to entering
    // the rectangle.
    Step(empty, 10, 10, false);
    EXPECT_TRUE(empty->IsCovered());
    EXPECT_EQ(Sounds("m_cover"), 1);
}

TEST_F(MenuTest, ATextElementShowsItsTextNodeWithTheGivenOrItsOwnText) {
    struct Case {
        const char* name;
        const wchar_t* text;
    };
    // Without a "text" key the node keeps its own "own"; with an unknown node the element still
    // has one child, a text node with empty text.
    for (const Case& c : {Case{"caption", L"Play"}, Case{"own_caption", L"own"}, Case{"no_node", L""}}) {
        SCOPED_TRACE(c.name);
        const NodePtr e = Factory().GetElement(c.name);
        ASSERT_TRUE(e);
        const auto& text = static_cast<Gui::Text&>(*e);
        ASSERT_EQ(e->GetChildCount(), 1);
        EXPECT_EQ(e->GetChild(0), text.GetTextNode());
        EXPECT_EQ(text.GetTextNode()->GetText(), c.text);
    }
    EXPECT_EQ(CountLog("node [nothing] not found"), 1);

    const auto caption = boost::static_pointer_cast<Gui::Text>(Factory().GetElement("caption"));
    caption->SetText("Quit");
    caption->SetHAlign(z_engine::TextNode::kRight);
    caption->SetVAlign(z_engine::TextNode::kBottom);
    EXPECT_EQ(caption->GetTextNode()->GetText(), L"Quit");
    EXPECT_EQ(caption->GetTextNode()->GetHAlign(), z_engine::TextNode::kRight);
    EXPECT_EQ(caption->GetTextNode()->GetVAlign(), z_engine::TextNode::kBottom);
}

}  // namespace
