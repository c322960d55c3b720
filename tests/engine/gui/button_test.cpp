/*
 * Checks the button's parts, its press and click rules, its pressed look and the fades between its
 * normal and covered looks. Each test moves a simulated mouse frame by frame through Over and
 * Away, then reads the button's state, the recorded callbacks, the sounds played or the alpha of
 * its holders. A click is the end of a sequence that starts with a press over the button, so the
 * order of the steps matters as much as their positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/z_gui_button.h"
#include "tests/engine/gui/gui_fixture.h"

namespace Gui = z_engine::Gui;

namespace {

// Holds one "ok" button whose callbacks append to events in the order they run. A fatal failure in
// SetUp keeps the test body from running, so the tests need not check the pointer again.
class ButtonTest : public ztest::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        button = Factory().GetElementAs<Gui::Button>("ok");
        ASSERT_TRUE(button);
        button->SetOnDown([this](Gui::Button*) { events.push_back("down"); });
        button->SetOnClick([this](Gui::Button*) { events.push_back("click"); });
        Place(button);
        // Hit tests use the rectangle of the previous step, and the first step has none. This step
        // away from the button supplies it, so that the first Over of a test already counts.
        Step(button, 0, 0, false);
    }
    // Over the button (200, 100) or away from it.
    void Over(bool held) { Step(button, 200, 100, held); }
    void Away(bool held) { Step(button, 0, 0, held); }
    float Alpha(int holder) const { return button->GetHolder(holder)->GetColor().a; }
    bool PressedLook() const {
        return button->GetPressedGroup()->IsVisible() && !button->GetNormalGroup()->IsVisible();
    }

    boost::shared_ptr<Gui::Button> button;
    std::vector<std::string> events;
};

TEST_F(ButtonTest, IsBuiltWithItsPartsInOrderAndTheSameTextInEveryLook) {
    ASSERT_EQ(button->GetChildCount(), 3);
    EXPECT_EQ(button->GetChild(0)->GetId(), "vis_constant");
    EXPECT_EQ(button->GetChild(1), button->GetPressedGroup());
    EXPECT_EQ(button->GetChild(2), button->GetNormalGroup());
    // Child order is normal visual, normal text, cover visual, cover text, but the depths
    // interleave: both visuals, at 0 and 0.01, come before both texts, at 0.02 and 0.03. The
    // pressed parts follow at 0.04 and 0.05.
    const float z[] = {0.0f, 0.02f, 0.01f, 0.03f};
    const char* holds[] = {"vis_normal", "txt", "vis_cover", "txt"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(button->GetNormalGroup()->GetChild(i), button->GetHolder(i));
        EXPECT_FLOAT_EQ(button->GetHolder(i)->GetZ(), z[i]);
        EXPECT_EQ(button->GetHolder(i)->GetChild(0)->GetId(), holds[i]);
    }
    EXPECT_FLOAT_EQ(button->GetPressedGroup()->GetChild(0)->GetZ(), 0.04f);
    EXPECT_FLOAT_EQ(button->GetPressedText()->GetZ(), 0.05f);
    EXPECT_EQ(button->GetCoverText()->GetText(), L"OK");
    EXPECT_EQ(button->GetPressedText()->GetText(), L"OK");

    button->SetText("");
    for (const auto& t : {button->GetNormalText(), button->GetCoverText(), button->GetPressedText()})
        EXPECT_EQ(t->GetText(), L"");
}

TEST_F(ButtonTest, AClickNeedsThePressAndTheReleaseOverTheButtonWithoutLeaving) {
    struct Case {
        const char* what;
        std::vector<int> script;  // 0 away, 1 over; + 2 when held
        std::vector<std::string> events;
        int up_sounds;
    };
    // Leaving while held cancels the press, and returning with the button still down does not
    // start a new one, so the second case gets "down" without "click". The up sound follows
    // another rule: it needs only a release over the button, even if the press began outside.
    const std::vector<Case> cases = {
        {"press and release over it", {1, 3, 1}, {"down", "click"}, 1},
        {"leave and come back while held", {1, 3, 2, 3, 1}, {"down"}, 1},
        {"pressed outside, released over it", {2, 3, 1}, {}, 1},
        {"pressed over it, released outside", {1, 3, 2, 0}, {"down"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        Hge().ClearLog();
        // Starts the case uncovered and released, whatever the case before it left behind.
        Away(false);
        // Bit 0 picks the position and bit 1 the mouse button: 3 is over and held, 2 is away and
        // held.
        for (int s : c.script) Step(button, (s & 1) ? 200.0f : 0.0f, 100.0f, (s & 2) != 0);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(Sounds("s_up"), c.up_sounds);
        EXPECT_EQ(button->GetState(), Gui::Button::kReleased);
        EXPECT_FALSE(PressedLook());
    }
}

TEST_F(ButtonTest, ThePressedLookShowsWhileHeldAndStaysWhileDisabled) {
    Over(false);
    Over(true);
    EXPECT_EQ(button->GetState(), Gui::Button::kPressed);
    EXPECT_TRUE(PressedLook());
    EXPECT_EQ(Sounds("s_down"), 1);

    // A disabled button does not process the release or the leaving, so it remains pressed. Once
    // enabled, the next step away is handled as leaving and ends the press without a click.
    button->SetEnabled(false);
    Away(false);
    EXPECT_EQ(button->GetState(), Gui::Button::kPressed);
    EXPECT_TRUE(PressedLook());

    button->SetEnabled(true);
    Away(false);  // leaving while pressed cancels the press
    EXPECT_EQ(button->GetState(), Gui::Button::kReleased);
    EXPECT_FALSE(PressedLook());
    EXPECT_EQ(events, std::vector<std::string>{"down"});
}

TEST_F(ButtonTest, EffectsFadeBetweenTheNormalAndTheCoverLook) {
    // Normal visual, normal text, cover visual, cover text.
    auto looks = [this] { return std::vector<float>{Alpha(0), Alpha(1), Alpha(2), Alpha(3)}; };
    const std::vector<float> normal{1, 1, 0, 0}, covered{0, 0, 1, 1};
    // Eight frames are enough for a fade to finish, and the exact comparison requires it to end on
    // precisely 0 or 1.
    for (int i = 0; i < 8; ++i) Away(false);
    EXPECT_EQ(looks(), normal) << "the cover effects are held at their first values";

    for (int i = 0; i < 8; ++i) Over(false);
    EXPECT_EQ(looks(), covered);
    EXPECT_EQ(CountLog("fx descriptor"), 0);

    for (int i = 0; i < 8; ++i) Away(false);
    EXPECT_EQ(looks(), normal);

    // Entering and leaving on consecutive frames: the uncover effects replace the cover ones at
    // once and start from their own first values.
    Over(false);
    EXPECT_LT(Alpha(0), 1.0f);
    Away(false);
    EXPECT_GT(Alpha(0), 0.0f);
    // One frame into its own rise from 0, the normal visual must be visible but still under half.
    EXPECT_LT(Alpha(0), 0.5f);
    for (int i = 0; i < 8; ++i) Away(false);
    EXPECT_EQ(looks(), normal);
}

TEST_F(ButtonTest, ACoveredButtonRaisesTheAnyButtonCoveredFlagEveryFrame) {
    Gui::SetAnyButtonCovered(false);
    Away(false);
    EXPECT_FALSE(Gui::IsAnyButtonCovered());
    Over(false);
    // Clearing the flag while the mouse stays over the button shows that staying raises it again,
    // not just entering.
    Gui::SetAnyButtonCovered(false);
    Over(false);
    EXPECT_TRUE(Gui::IsAnyButtonCovered());
}

}  // namespace
