// The credits over the shipped data, opened from the options: each line starts its effect one
// pause after the one before, at most 100 lines are shown (with one log line for the rest), and
// closing them gives the options, which waited beneath, back.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/z_lua.h"
#include "engine/core/z_string.h"
#include "engine/scene/z_text_node.h"
#include "game/save/game_data.h"
#include "game/services/dialog_shadow.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using ztest::DialogRunTest;

// The credit line showing the text, among the background's children.
boost::shared_ptr<z_engine::TextNode> Line(const std::string& text) {
    const z_engine::NodePtr& bg = DialogFrame(12).background;
    for (int i = 0; bg && i < bg->GetChildCount(); ++i) {
        auto t = boost::dynamic_pointer_cast<z_engine::TextNode>(bg->GetChild(i));
        if (t && z_engine::ToNarrow(t->GetText()) == text) return t;
    }
    return {};
}

int LineCount() {
    int n = 0;
    const z_engine::NodePtr& bg = DialogFrame(12).background;
    for (int i = 0; bg && i < bg->GetChildCount(); ++i)
        if (boost::dynamic_pointer_cast<z_engine::TextNode>(bg->GetChild(i))) ++n;
    return n;
}

class CreditsTest : public DialogRunTest {
protected:
    void OpenCredits(const std::string& strings, int pause) {
        Do([strings, pause] {
            z_engine::Lua::Instance().DoString("texts.a12_credits = { strings = " + strings + " }");
            GameData().DoString("a12_credits = { string_pause = " + std::to_string(pause) + " }");
        });
        OpenOptions();
        WaitOpen(5);
        ClickElement(5, "a5_credits");
    }
};

TEST_F(CreditsTest, WithAPauseOf2000MsTheLinesStartAt0And2000And4000) {
    OpenCredits("{ { 'L1', 1 }, { 'L2', 2 }, { 'L3', 2 } }", 2000);
    auto started = std::make_shared<std::vector<int>>(3, -1);
    auto frame = std::make_shared<int>(0);
    Then([started, frame] {
        const char* names[] = {"L1", "L2", "L3"};
        for (int i = 0; i < 3; ++i) {
            const auto line = Line(names[i]);
            // A waiting line stands at its start, unseen; a started one has left it.
            if ((*started)[i] < 0 && line && line->GetPosition().y > 0 && line->GetPosition().y < 169.5f) (*started)[i] = *frame;
        }
        ++*frame;
        return (*started)[2] >= 0 || *frame > 400;
    });
    Do([started] {
        const int ms_per_frame = 20;
        EXPECT_NEAR(((*started)[1] - (*started)[0]) * ms_per_frame, 2000, ms_per_frame);
        EXPECT_NEAR(((*started)[2] - (*started)[0]) * ms_per_frame, 4000, ms_per_frame);
        EXPECT_LE((*started)[0], 1);
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(CreditsTest, OnlyTheFirstHundredLinesAreShownWithOneLogLine) {
    std::string many = "{";
    for (int i = 1; i <= 130; ++i) many += "{ 'line " + std::to_string(i) + "', 2 },";
    many += "}";
    OpenCredits(many, 100);
    WaitOpen(12);
    Do([this] {
        EXPECT_EQ(LineCount(), 100);
        EXPECT_TRUE(Line("line 100"));
        EXPECT_FALSE(Line("line 101"));
        int logged = 0;
        for (const std::string& l : hge_->LogLines()) logged += l.find("credits: 130 lines, the first 100 shown") != std::string::npos;
        EXPECT_EQ(logged, 1);
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(CreditsTest, ClosingTheCreditsGivesTheOptionsBackWithoutTheirVanish) {
    OpenCredits("{ { 'L1', 1 } }", 1000);
    WaitOpen(12);
    Do([] {
        EXPECT_TRUE(DialogFrame(5).child_open);
        EXPECT_LT(DialogFrame(5).background->GetColor().a, 0.01f);
    });
    ClickElement(12, "a12_ok");
    WaitClosed(12);
    WaitFrames(30);
    Do([] {
        EXPECT_TRUE(WindowRegistry::IsOpen(5));
        EXPECT_FALSE(DialogFrame(5).vanishing);
        EXPECT_FALSE(DialogFrame(5).child_open);
        EXPECT_EQ(DialogFrame(5).background->GetColor().a, 1.0f);
        EXPECT_TRUE(ShadowUp);
    });
    Tap(HGEK_ESCAPE);
    WaitClosed(5);
    Do([] { EXPECT_FALSE(ShadowUp); });
    EXPECT_TRUE(RunSteps());
}

}  // namespace

namespace {

// The shipped credits after one long frame (a slow machine loading the window's fonts): the
// lines still come one pause apart, none over another.
TEST_F(CreditsTest, ALongFrameDoesNotStartTheWaitingLinesTogether) {
    OpenOptions();
    WaitOpen(5);
    ClickElement(5, "a5_credits");
    Then([] { return WindowRegistry::IsOpen(12); });
    Do([this] { hge_->SetFrameDelta(3.0f); });
    WaitFrames(20);
    Do([] {
        const z_engine::NodePtr& bg = DialogFrame(12).background;
        std::vector<float> seen;
        for (int i = 0; bg && i < bg->GetChildCount(); ++i) {
            auto t = boost::dynamic_pointer_cast<z_engine::TextNode>(bg->GetChild(i));
            if (!t || z_engine::ToNarrow(t->GetText()).empty() || t->GetColor().a < 0.05f) continue;
            seen.push_back(t->GetPosition().y);
        }
        ASSERT_GE(seen.size(), 2u);
        for (std::size_t i = 0; i < seen.size(); ++i)
            for (std::size_t j = i + 1; j < seen.size(); ++j)
                EXPECT_GT(std::abs(seen[i] - seen[j]), 20.0f) << "lines " << i << " and " << j << " at " << seen[i];
    });
    EXPECT_TRUE(RunSteps());
}

}  // namespace
