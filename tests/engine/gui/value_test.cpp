/*
 * Drives check boxes, sliders and lists with scripted mouse frames and with direct setter calls,
 * and compares the value, the layout and the change callbacks after them. The descriptors extend
 * the button table of the base fixture, so the parts of these elements are ordinary buttons, nodes
 * and captions placed relative to their owner. Get builds and places an element, Click and Step
 * then feed it input, and vectors filled by the callbacks record how often and with what a change
 * was reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/z_gui_value.h"
#include "tests/engine/gui/gui_fixture.h"

using z_engine::NodePtr;
namespace Gui = z_engine::Gui;

namespace {

// The check box's two buttons stand at different places; the slider's track is 200 wide over
// 0..100 at (400, 300) with a 200 x 10 foreground frame; the list has three captions.
const char* const kValueData = R"(
IMAGES = { fill = { x = 0, y = 0, w = 200, h = 10, hot_spot = { 0, 0 } } }
NODES.track = { type = 1, image = "fill", node_data = at(0, 0) }
NODES.fill = { type = 1, image = "fill", node_data = at(0, 0) }
NODES.frame = { type = 0, id = "frame", node_data = at(0, 0) }
GUI.knob = button("knob", 0, 5)
GUI.knob.width = 20
GUI.knob.height = 20
GUI.box = { type = 4, node_data = at(100, 100),
            button_checked = { "ok", at(-50, 0) }, button_unchecked = { "ok", at(50, 0) }, text = { "label", at(0, 30) } }
GUI.volume = { type = 3, node_data = at(400, 300), button = "knob", background = "track", foreground = "fill",
               width = 200, min_value = 0, max_value = 100 }
GUI.choice = { type = 2, node_data = at(400, 500), background = { "frame", at(0, 0) },
               button_left = { "ok", at(-100, 0) }, button_right = { "ok", at(100, 0) }, text = { "label", at(0, 0) },
               caption = { "one", "two", "three" } }
GUI.bare_list = { type = 2, node_data = at(0, 0), button_left = { "ok", at(-100, 0) }, button_right = { "ok", at(100, 0) },
                  text = { "label", at(0, 0) } }
)";

class ValueTest : public ztest::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        RunLua(kValueData);
    }
    void TearDown() override {
        // The script in the base TearDown does not reset IMAGES, which this fixture added.
        RunLua("IMAGES = nil");
        GuiTest::TearDown();
    }
    // Builds the element and places it, so that the first Step already tests the mouse against its
    // real position. The cast is unchecked: T has to match the "type" of the table. If the factory
    // returns null, the failure is recorded and null is passed on.
    template <class T>
    boost::shared_ptr<T> Get(const std::string& name) {
        const NodePtr e = Factory().GetElement(name);
        EXPECT_TRUE(e) << name;
        if (e) Place(e);
        return boost::static_pointer_cast<T>(e);
    }
    // A click takes three frames: the mouse arrives with the button up, presses, and releases at
    // the same place. The first frame lets the button become covered before the press.
    void Click(const NodePtr& root, float x, float y) {
        Step(root, x, y, false);
        Step(root, x, y, true);
        Step(root, x, y, false);
    }
    // The slider shows its value by cutting the texture rectangle of the foreground sprite, so the
    // width is read from there and not from the node's scale.
    static float ForegroundWidth(const Gui::Slider& s) {
        float x, y, w, h;
        s.GetForeground()->sprite.GetTextureRect(&x, &y, &w, &h);
        return w;
    }
};

TEST_F(ValueTest, ACheckBoxShowsOneButtonAtItsPlaceAndClickingItToggles) {
    const auto box = Get<Gui::CheckBox>("box");
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(box->GetCheckedButton()->GetPosition(), hgeVector(-50, 0));
    EXPECT_EQ(box->GetUncheckedButton()->GetPosition(), hgeVector(50, 0));
    EXPECT_EQ(box->GetTextNode()->GetPosition(), hgeVector(0, 30));
    EXPECT_EQ(box->GetChild(2), box->GetTextNode());
    std::vector<bool> changes;
    box->SetOnChange([&](Gui::CheckBox*, bool v) { changes.push_back(v); });

    // The box is at (100, 100) and its buttons at -50 and +50, so on screen the checked one is at
    // x = 50 and the unchecked one at x = 150.
    Step(box, 0, 0, false);
    Click(box, 50, 100);  // the checked button's place is dead while unchecked
    EXPECT_TRUE(changes.empty());
    Click(box, 150, 100);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_TRUE(box->GetCheckedButton()->IsVisible());
    EXPECT_FALSE(box->GetUncheckedButton()->IsVisible());
    Click(box, 50, 100);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    // The callback follows each SetChecked call, even one that leaves the state as it was, so two
    // calls add two entries.
    box->SetChecked(true);
    box->SetChecked(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, true}));
}

TEST_F(ValueTest, DraggingTheKnobMapsTheMouseAlongTheTrackAndReportsEveryFrame) {
    const auto slider = Get<Gui::Slider>("volume");
    EXPECT_EQ(slider->GetValue(), 0);
    // Value 0 is at the left end of the 200 wide track, which is centred on the slider: x = -200 /
    // 2 = -100. The y of 5 comes from the knob's own descriptor, so on screen the knob is at (300,
    // 305).
    EXPECT_EQ(slider->GetButton()->GetPosition(), hgeVector(-100, 5));
    EXPECT_EQ(ForegroundWidth(*slider), 0.0f);
    std::vector<int> values;
    slider->SetOnChange([&](Gui::Slider*, int v) { values.push_back(v); });

    Step(slider, 300, 305, false);
    Step(slider, 300, 305, true);  // the knob at the track's start goes down
    EXPECT_TRUE(slider->IsDragging());
    // The track runs from 300 to 500, so the value is (mouse_x - 300) / 2. 450 gives 75, 401 gives
    // 50.5 and is rounded to 51, and 100 and 900 lie outside and are held at 0 and 100.
    struct Case {
        float mouse_x;
        int value;
    };
    // Centre at 400; the vertical position plays no part.
    for (const Case& c : {Case{450, 75}, Case{450, 75}, Case{401, 51}, Case{100, 0}, Case{900, 100}, Case{400, 50}}) {
        Step(slider, c.mouse_x, 20, true);
        EXPECT_EQ(slider->GetValue(), c.value) << c.mouse_x;
    }
    // The repeated 75 shows that a held knob reports in frames without movement too, and the press
    // itself reported nothing.
    EXPECT_EQ(values, (std::vector<int>{75, 75, 51, 0, 100, 50}));
    EXPECT_EQ(slider->GetButton()->GetPosition(), hgeVector(0, 5));
    EXPECT_EQ(slider->GetButton()->GetAbsoluteTransform().x, 400.0f) << "placed in the same frame";
    EXPECT_EQ(ForegroundWidth(*slider), 100.0f);

    // The release frame is not mapped any more: 450 would give 75, but the value stays at 50.
    Step(slider, 450, 20, false);  // released anywhere: the drag ends
    EXPECT_FALSE(slider->IsDragging());
    Step(slider, 480, 20, false);
    EXPECT_EQ(slider->GetValue(), 50);
    EXPECT_EQ(values.size(), 6u);
}

TEST_F(ValueTest, SetValueClampsToTheRangeAndCutsTheForegroundEvenForAnEmptyOrReversedRange) {
    struct Case {
        int min, max, set, value;
        float knob_x, fill;
    };
    // With f as the filled share of the range, the knob is at -100 + 200 * f and the fill is 200 *
    // f wide. For 25 of 0..100, f is 0.25, which gives -50 and 50.
    const Case cases[] = {
        {0, 100, 100, 100, 100, 200}, {0, 100, -5, 0, -100, 0}, {0, 100, 25, 25, -50, 50},
        {10, 10, 50, 10, -100, 0},  // nothing to divide by
        {50, 10, 20, 10, 100, 200},  // min above max: every value ends at max
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " set " << c.set);
        // The range is read from the descriptor, so the table is changed before the slider is
        // built.
        RunLua((boost::format("GUI.volume.min_value = %1% GUI.volume.max_value = %2%") % c.min % c.max).str());
        const auto slider = Get<Gui::Slider>("volume");
        slider->SetValue(c.set);
        EXPECT_EQ(slider->GetValue(), c.value);
        EXPECT_FLOAT_EQ(slider->GetButton()->GetPosition().x, c.knob_x);
        EXPECT_FLOAT_EQ(ForegroundWidth(*slider), c.fill);
    }
    // A drag over an empty range stays at its only value.
    RunLua("GUI.volume.min_value = 10 GUI.volume.max_value = 10");
    const auto flat = Get<Gui::Slider>("volume");
    // Started directly, without a press on the knob; the held button in the next step keeps the
    // drag going.
    flat->StartDrag();
    Step(flat, 450, 0, true);
    EXPECT_EQ(flat->GetValue(), 10);
}

TEST_F(ValueTest, AListStepsThroughItsCaptionsAndWrapsAtBothEnds) {
    const auto list = Get<Gui::List>("choice");
    EXPECT_EQ(list->GetIndex(), 0);
    EXPECT_EQ(list->GetTextNode()->GetText(), L"one");
    EXPECT_FLOAT_EQ(list->GetChild(0)->GetZ(), -0.1f);
    EXPECT_FLOAT_EQ(list->GetLeftButton()->GetZ(), 0.1f);
    std::vector<int> changes;
    list->SetOnChange([&](Gui::List*, int i) { changes.push_back(i); });

    Step(list, 0, 0, false);
    // The right button is at 400 + 100 = 500 and the left one at 300. Three clicks to the right go
    // 1, 2 and back to 0, and one to the left goes from 0 to 2.
    for (int i = 0; i < 3; ++i) Click(list, 500, 500);
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 0}));
    Click(list, 300, 500);
    EXPECT_EQ(list->GetIndex(), 2);
    EXPECT_EQ(list->GetTextNode()->GetText(), L"three");

    // An index outside the list wraps by the count of 3: 5 - 3 = 2 and -1 + 3 = 2. Both calls
    // report although the index was 2 already.
    list->SetIndex(5);
    EXPECT_EQ(list->GetIndex(), 2);
    list->SetIndex(-1);
    EXPECT_EQ(list->GetIndex(), 2);
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 0, 2, 2, 2}));
}

TEST_F(ValueTest, AListWithoutCaptionsKeepsItsTextAndIgnoresItsButtons) {
    const auto list = Get<Gui::List>("bare_list");
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(list->GetTextNode()->GetText(), L"own");
    int changes = 0;
    list->SetOnChange([&](Gui::List*, int) { ++changes; });
    Step(list, 0, 0, false);
    // With a count of 0 there is no index to wrap to, so clicks and SetIndex leave the index at 0
    // and report nothing.
    Click(list, 100, 0);
    Click(list, -100, 0);
    list->SetIndex(3);
    EXPECT_EQ(list->GetIndex(), 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(list->GetChildCount(), 3) << "no background without the key";
}

}  // namespace
