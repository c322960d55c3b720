// The text window over the shipped data: its date line never changes and each of its eight
// pictures comes up about one open in eight; it blocks the map-view panel while it is up and
// closes on Escape or OK, never on a click outside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/z_random.h"
#include "engine/core/z_string.h"
#include "engine/scene/z_text_node.h"
#include "game/widgets/dialog_window.h"
#include "game/windows/a47_text_window.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using ztest::DialogRunTest;

std::vector<std::string> Texts() {
    std::vector<std::string> out;
    const z_engine::NodePtr& bg = DialogFrame(47).background;
    for (int i = 0; bg && i < bg->GetChildCount(); ++i)
        if (auto t = boost::dynamic_pointer_cast<z_engine::TextNode>(bg->GetChild(i))) out.push_back(z_engine::ToNarrow(t->GetText()));
    return out;
}

TEST_F(DialogRunTest, EveryPictureComesUpAboutOneOpenInEight) {
    constexpr int kOpens = 800;
    Do([] {
        EngineRandom::Seed(47);
        std::vector<std::string> pictures;
        for (int i = 0; i < 8; ++i) pictures.push_back(DialogText("a47_text", "picture_" + std::to_string(i)));
        std::vector<int> seen(8, 0);
        for (int n = 0; n < kOpens; ++n) {
            A47_Open();
            const std::vector<std::string> texts = Texts();
            ASSERT_EQ(texts.size(), 2u);
            EXPECT_EQ(texts[0], "2011-09-22, 17:20 :-D");
            for (int i = 0; i < 8; ++i) seen[i] += texts[1] == pictures[i];
            A47_Close();
        }
        for (int i = 0; i < 8; ++i) {
            EXPECT_GT(seen[i], kOpens / 8 * 2 / 3) << i;
            EXPECT_LT(seen[i], kOpens / 8 * 4 / 3) << i;
        }
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, AClickOutsideLeavesTheTextWindowAndEscapeClosesIt) {
    Do([] { A47_Open(); });
    Do([] { EXPECT_TRUE(DialogFrame(31).child_open); });
    WaitOpen(47);
    Click(5, 5);
    WaitFrames(10);
    Do([] { EXPECT_FALSE(DialogFrame(47).vanishing); });
    Tap(HGEK_ESCAPE);
    WaitClosed(47);
    Do([] { EXPECT_FALSE(DialogFrame(31).child_open); });
    EXPECT_TRUE(RunSteps());
}

}  // namespace
