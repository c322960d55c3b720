/*
 * Checks how the factory turns Lua descriptors into elements, and the mouse behaviour those
 * elements share. The first group uses small descriptors of its own: lookups that succeed or fail,
 * then a plain text element stepped through covering, pressing and disabling. Each step compares
 * the mouse with the rectangle left by the step before, so the tests take one step just to
 * establish it. The second group loads the engine's shipped descriptors and expects each one to
 * build and react with an empty log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/z_sound.h"
#include "engine/gui/z_gui_button.h"
#include "engine/gui/z_gui_factory.h"
#include "engine/gui/z_gui_menu.h"
#include "engine/gui/z_gui_value.h"
#include "engine/resources/z_fnt.h"
#include "engine/resources/z_texture.h"
#include "tests/engine/gui/gui_fixture.h"

using z_engine::NodePtr;
namespace Gui = z_engine::Gui;
namespace CM = z_engine::CursorManager;

namespace {

// Besides the plain element, the descriptors cover the irregular cases: no size, an unregistered
// type, no type at all, and parts given with a number, nothing or only a name where a placement
// belongs.
class GuiFactoryTest : public ztest::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // A text element has no behaviour of its own: it shows the base's alone. 40 x 20 at (100, 50).
        RunLua(R"(
            GUI.plain = { type = 7, name = "plain", width = 40, height = 20, node_data = at(100, 50),
                          text_node = "label", cover_sound = "p_cover", uncover_sound = "p_uncover",
                          down_sound = "p_down", up_sound = "p_up", cover_cursor = "hand" }
            GUI.no_size = { type = 7, name = "no_size", node_data = at(0, 0), text_node = "label" }
            GUI.menu = { type = 6, "ok" }
            GUI.odd = { type = 9 }
            GUI.untyped = { name = "untyped" }
            GUI.text_pair = { type = 4, button_checked = { "ok", 5 }, button_unchecked = "ok", text = { "label" } }
        )");
    }
    // Places the element but does not step it, so it has no hit rectangle until the caller's first
    // step.
    NodePtr Plain() {
        const NodePtr e = Factory().GetElement("plain");
        Place(e);
        return e;
    }
};

TEST_F(GuiFactoryTest, LookupsBuildAFreshElementOfTheDescribedClassEveryTime) {
    const NodePtr a = Factory().GetElement("ok");
    const NodePtr b = Factory().GetElement("ok");
    ASSERT_TRUE(a && b);
    // Both handles are still held, so different addresses really mean two objects.
    EXPECT_NE(a.get(), b.get());
    EXPECT_TRUE(dynamic_cast<Gui::Button*>(a.get()));
    EXPECT_EQ(AsElement(a).GetName(), "ok");

    const boost::shared_ptr<Gui::Button> button = Factory().GetElementAs<Gui::Button>("ok");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->GetState(), Gui::Button::kReleased);
    EXPECT_TRUE(Factory().GetElementAs<Gui::Menu>("menu"));
    // Create takes the type and the descriptor table directly, without looking up a name.
    EXPECT_TRUE(dynamic_cast<Gui::Text*>(Factory().Create(7, z_engine::Lua::Instance().GetGlobal("GUI")["plain"]).get()));
}

TEST_F(GuiFactoryTest, FailedLookupsLogTheirLineAndGiveAnEmptyHandle) {
    struct Case {
        const char* what;
        NodePtr (*lookup)(z_engine::GuiFactory&);
        const char* line;
    };
    // Both lookups of a missing name log the same sentence; only the number at the end, 117 or
    // 147, tells which path ran. GetElementAs for a button asks for type 1, and the menu has type
    // 6. A missing type reads as 0, and that row matches only the middle of the line.
    const Case cases[] = {
        {"missing name", [](z_engine::GuiFactory& f) { return f.GetElement("nope"); },
         "Error     | gui element [nope] not found. | at z_gui_factory:117"},
        {"missing name of a type", [](z_engine::GuiFactory& f) { return f.GetElementOfType(1, "nope"); },
         "Error     | gui element [nope] not found. | at z_gui_factory:147"},
        {"button asked of a menu", [](z_engine::GuiFactory& f) { return NodePtr(f.GetElementAs<Gui::Button>("menu")); },
         "Error     | gui element [menu] has type 6, required type 1. | at z_gui_factory:142"},
        {"unregistered type", [](z_engine::GuiFactory& f) { return f.GetElement("odd"); },
         "Critical  | gui element with id 9 not registered in factory. | at z_gui_factory:89"},
        {"no type", [](z_engine::GuiFactory& f) { return f.GetElement("untyped"); },
         "gui element with id 0 not registered in factory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count below must see this row's line alone, and CountLog would otherwise add up the
        // earlier ones.
        Hge().ClearLog();
        EXPECT_FALSE(c.lookup(Factory()));
        EXPECT_EQ(CountLog(c.line), 1) << LogText();
    }

    // Without a "GUI" table every name is missing; nothing is thrown.
    RunLua("GUI = 5");
    EXPECT_FALSE(Factory().GetElement("ok"));
    EXPECT_FALSE(Factory().GetElementAs<Gui::Button>("ok"));
    EXPECT_EQ(CountLog("gui element [ok] not found"), 2);
}

TEST_F(GuiFactoryTest, AReferencePairWithoutPlacementKeepsThePartWhereItIs) {
    NodePtr box;
    ASSERT_NO_THROW(box = Factory().GetElement("text_pair"));
    ASSERT_TRUE(box);
    const auto& check = static_cast<Gui::CheckBox&>(*box);
    ASSERT_TRUE(check.GetCheckedButton() && check.GetUncheckedButton());
    // Without a usable placement the "ok" buttons keep their own position (200, 100), whether
    // given as a pair with 5 or as a bare name. A bad placement costs a log line, not the part.
    EXPECT_EQ(check.GetCheckedButton()->GetPosition(), hgeVector(200, 100));
    EXPECT_EQ(check.GetUncheckedButton()->GetPosition(), hgeVector(200, 100));
    EXPECT_EQ(CountLog("\"button_checked\" has no node_data table"), 1);
    EXPECT_EQ(CountLog("\"text\" has no node_data table"), 1);
}

TEST_F(GuiFactoryTest, TheHitRectangleIsTheOneOfThePreviousStepWithItsLeftAndTopBordersInside) {
    const NodePtr e = Plain();  // x 80..120, y 40..60
    Step(e, 100, 50, false);
    EXPECT_FALSE(AsElement(e).IsCovered()) << "the first step has no rectangle yet";
    struct Case {
        float x, y;
        bool covered;
    };
    // A size of 40 x 20 around (100, 50) gives 80 to 120 and 40 to 60. The borders at 80 and 40
    // belong to the element, those at 120 and 60 do not, so elements placed edge to edge do not
    // both claim the shared border.
    const Case cases[] = {{80, 40, true}, {119.9f, 59.9f, true}, {120, 50, false}, {100, 60, false},
                          {79.9f, 50, false}, {100, 39.9f, false}, {100, 50, true}};
    for (const Case& c : cases) {
        Step(e, c.x, c.y, false);
        EXPECT_EQ(AsElement(e).IsCovered(), c.covered) << c.x << ", " << c.y;
    }

    // Moved this frame: tested at the old place, then at the new one.
    e->SetPosition(300, 50, false);
    e->UpdateTransform(true);
    // The mouse is already at the new centre, but this step still tests 80 to 120 and misses. It
    // also stores the new rectangle, 280 to 320, which the next step hits.
    Step(e, 300, 50, false);
    EXPECT_FALSE(AsElement(e).IsCovered());
    Step(e, 300, 50, false);
    EXPECT_TRUE(AsElement(e).IsCovered());
    EXPECT_EQ(AsElement(e).GetHitRect().x1, 280.0f);

    const NodePtr no_size = Factory().GetElement("no_size");
    // The mouse sits exactly on the element's position. More than one step is needed, because the
    // first could not cover it even with a size.
    for (int i = 0; i < 3; ++i) Step(no_size, 0, 0, false);
    EXPECT_FALSE(AsElement(no_size).IsCovered());
}

TEST_F(GuiFactoryTest, EnteringAndLeavingPlayTheSoundsMoveTheCursorAndRunTheCallbacksWithTheOldFlag) {
    const NodePtr e = Plain();
    std::vector<std::string> events;
    // The flag changes only after the callback returns, so entering reports 0 and leaving reports
    // 1. Code in a callback must not read IsCovered as the new state.
    AsElement(e).SetOnCover([&](Gui::Element* el) { events.push_back(el->IsCovered() ? "cover(1)" : "cover(0)"); });
    AsElement(e).SetOnUncover([&](Gui::Element* el) { events.push_back(el->IsCovered() ? "uncover(1)" : "uncover(0)"); });
    // Cursor stack sizes are compared with this starting size, so entries already on the stack do
    // not matter.
    const int base = CM::GetStackSize();

    Step(e, 0, 0, false);
    Step(e, 100, 50, false);
    EXPECT_EQ(Sounds("p_cover"), 1);
    EXPECT_EQ(CM::GetStackSize(), base + 1);
    Step(e, 101, 50, false);  // staying over it repeats nothing
    EXPECT_EQ(Sounds("p_cover"), 1);
    EXPECT_EQ(CM::GetStackSize(), base + 1);

    Step(e, 0, 0, false);
    EXPECT_EQ(Sounds("p_uncover"), 1);
    EXPECT_EQ(CM::GetStackSize(), base);
    EXPECT_EQ(events, (std::vector<std::string>{"cover(0)", "uncover(1)"}));
}

// Down and up are independent of each other for a plain element: a release over it runs the up
// step even if the press began outside. Here one press and one release end up counted, though they
// belong to different mouse presses.
TEST_F(GuiFactoryTest, PressAndReleaseStepsRunOnlyWhileCovered) {
    const NodePtr e = Plain();
    Step(e, 0, 0, false);
    // Entering with the button going down: the cover step, then the down step, in one call.
    Step(e, 100, 50, true);
    EXPECT_EQ(Sounds("p_cover"), 1);
    EXPECT_EQ(Sounds("p_down"), 1);
    Step(e, 0, 0, true);   // leaves while held
    Step(e, 0, 0, false);  // released outside
    EXPECT_EQ(Sounds("p_up"), 0);
    Step(e, 0, 0, true);     // pressed outside
    Step(e, 100, 50, true);  // enters held: no down step
    Step(e, 100, 50, false);
    EXPECT_EQ(Sounds("p_down"), 1);
    EXPECT_EQ(Sounds("p_up"), 1);
}

TEST_F(GuiFactoryTest, ADisabledElementDoesNothingAndKeepsItsCursorPushed) {
    const NodePtr e = Plain();
    Step(e, 0, 0, false);
    Step(e, 100, 50, false);
    const int stack = CM::GetStackSize();
    AsElement(e).SetEnabled(false);
    // A press and a release away from the element would normally uncover it first. Disabled, it
    // keeps its covered flag and its pushed cursor.
    Step(e, 0, 0, true);
    Step(e, 0, 0, false);
    EXPECT_TRUE(AsElement(e).IsCovered());
    EXPECT_EQ(CM::GetStackSize(), stack);
    EXPECT_EQ(Sounds("p_uncover") + Sounds("p_down") + Sounds("p_up"), 0);

    AsElement(e).SetEnabled(true);
    // The first step after enabling notices that the mouse is gone and runs the leaving that was
    // held back, which takes the cursor off the stack. Without it the push would stay unbalanced.
    Step(e, 0, 0, false);
    EXPECT_FALSE(AsElement(e).IsCovered());
    EXPECT_EQ(CM::GetStackSize(), stack - 1);
}

}  // namespace

namespace {

// The engine's own descriptors in data/z_engine.lua.
class ShippedGuiTest : public ztest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The working directory belongs to the whole process, so the old one is saved here and put
        // back in TearDown for the tests that follow.
        cwd_ = std::filesystem::current_path();
        std::filesystem::current_path(ZE_TEST_DATA_DIR);  // texture files are named from here
        z_engine::InitTextures();
        z_engine::ClearFonts();
    }
    void TearDown() override {
        z_engine::SoundManager::Release();
        std::filesystem::current_path(cwd_);
        z_engine::ClearFonts();
        // The Lua state is shared through Instance, so the tables loaded by the test have to be
        // removed or later tests would find them.
        RunLua("TEXTURES = nil FONTS = nil GUI = nil CURSOR = nil SOUNDS = nil PS = nil");
        SceneTest::TearDown();
    }
    std::filesystem::path cwd_;
};

TEST_F(ShippedGuiTest, EveryShippedElementBuildsAndReactsWithoutALogLine) {
    ASSERT_EQ(z_engine::Lua::Instance().DoFile("z_engine.lua"), 0) << LogText();
    // Has to follow the script, which supplies the descriptors it reads.
    z_engine::LoadTextureDescriptors();
    // Elements play the hover and click sounds they name, as in the game.
    ASSERT_TRUE(z_engine::SoundManager::Init()) << LogText();
    Hge().ClearLog();  // the device notices
    const std::vector<std::string> names = z_engine::Lua::Instance().GetGlobal("GUI").Keys();
    // An empty table would let the loop pass without testing anything.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const NodePtr e = z_engine::GuiFactory::Instance().GetElement(name);
        ASSERT_TRUE(e);
        EXPECT_EQ(static_cast<Gui::Element&>(*e).GetName(), name);
        e->UpdateTransform(true);
        // Over it, pressed, released and away again: every effect it names is loaded.
        for (const bool over : {true, true, true, true, false, false}) {
            Hge().SetMouse(over ? 0.0f : 900.0f, 0);
            Hge().StepFrame();
            // The input is sampled after the mouse has moved and before the element updates, so
            // the element reacts to this frame's position.
            InputState::Update();
            static_cast<Gui::Element&>(*e).UpdateElement();
            e->Tick(true);
            e->UpdateTransform(true);
        }
    }
    // The log gathers over all elements and is checked once, outside the trace scope, so the
    // printed text has to show which one complained.
    EXPECT_TRUE(LogText().empty()) << LogText();
}

}  // namespace
