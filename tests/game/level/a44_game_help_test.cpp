// The game help over the shipped data: it opens at the page of the level's mode among the pages
// met so far, leafs round in both directions, greys and ignores its page arrows with one page,
// switches sections only to another one, and unlocks pages by level name, by puzzle, by extra
// level and by edition level. Its page limits are kept with a log line.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/level/a44_game_help.h"
#include "game/level/level_screen.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/save/help_topics.h"
#include "game/save/level_records.h"
#include "game/services/window_registry.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using ztest::DialogRunTest;

void OnlyTopics(std::initializer_list<const char*> names) {
    std::fill(std::begin(PlayerProfile.is_gamehelp), std::end(PlayerProfile.is_gamehelp), false);
    for (const char* n : names) PlayerProfile.is_gamehelp[A44_TopicIndex(n)] = true;
}

TEST_F(DialogRunTest, TheHelpOpensAtTheLevelsModeAndLeafsRound) {
    Do([] {
        OnlyTopics({"mode_common", "mode_crash", "mode_gold"});
        CurrentLevel.mode = "gold";
        A44_Open();
        const GameHelpView v = A44_View();
        EXPECT_EQ(v.section, 0);
        EXPECT_EQ(v.page_name, "mode_gold");
        EXPECT_EQ(v.counter, "Page 3 of 3");
        EXPECT_TRUE(v.leafing);
        EXPECT_TRUE(CurrentLevel.overlay_open);
    });
    WaitOpen(44);
    ClickElement(44, "a44_next");
    Do([] {
        EXPECT_EQ(A44_View().page, 0);
        EXPECT_EQ(A44_View().counter, "Page 1 of 3");
        A44_OnPrev(nullptr);
        EXPECT_EQ(A44_View().page_name, "mode_gold");
    });
    // The section shown takes no click; another one shows its own pages from the first.
    ClickElement(44, "a44_mode_1");
    Do([] { EXPECT_EQ(A44_View().page, 2); });
    ClickElement(44, "a44_mode_3");
    Do([] {
        EXPECT_EQ(A44_View().section, 2);
        EXPECT_EQ(A44_View().page_count, 0);
        EXPECT_EQ(A44_View().counter, "");
    });
    Tap(HGEK_ESCAPE);
    WaitClosed(44);
    Do([] { EXPECT_FALSE(CurrentLevel.overlay_open); });
    // A battle level has no page of its own: the first page.
    Do([] {
        CurrentLevel.mode = "battle";
        A44_Open();
        EXPECT_EQ(A44_View().page, 0);
        EXPECT_EQ(A44_View().page_name, "mode_common");
        A44_Close();
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, WithOnePageTheHelpsArrowsAreGreyAndTakeNoClick) {
    Do([] {
        OnlyTopics({"mode_common"});
        CurrentLevel.mode = "crash";
        A44_Open();
        EXPECT_FALSE(A44_View().leafing);
        const hgeColorRGB grey = GameDataColor("a3_map", "color_button_play_noactive");
        const z_engine::NodePtr next = ztest::WindowElement(44, "a44_next");
        ASSERT_TRUE(next);
        EXPECT_FLOAT_EQ(next->GetColor().a, grey.a);
        EXPECT_FLOAT_EQ(next->GetColor().r, grey.r);
    });
    WaitOpen(44);
    ClickElement(44, "a44_next");
    Do([] {
        EXPECT_EQ(A44_View().page, 0);
        EXPECT_EQ(A44_View().counter, "Page 1 of 1");
        A44_Close();
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, PagesUnlockByLevelNameByPuzzleAndByExtraLevel) {
    Do([] {
        OnlyTopics({});
        A44_UnlockPages("level_009_flower");
        EXPECT_TRUE(PlayerProfile.is_gamehelp[A44_TopicIndex("el_trigger")]);
        EXPECT_FALSE(PlayerProfile.is_gamehelp[A44_TopicIndex("mode_puzzle")]);
        A44_UnlockPages("any_puzzle_level");
        EXPECT_TRUE(PlayerProfile.is_gamehelp[A44_TopicIndex("mode_puzzle")]);
        A44_UnlockPages("any_extra_level");
        EXPECT_TRUE(PlayerProfile.is_gamehelp[A44_TopicIndex("mode_extra")]);
        // One level can bring pages of several sections at once; the crystal mode's page is the
        // edition levels', which the level with the first crystal does not bring.
        A44_UnlockPages("level_045_gold_gem");
        EXPECT_TRUE(PlayerProfile.is_gamehelp[A44_TopicIndex("el_crystal")]);
        EXPECT_TRUE(PlayerProfile.is_gamehelp[A44_TopicIndex("hero_h04")]);
        EXPECT_FALSE(PlayerProfile.is_gamehelp[A44_TopicIndex("mode_crystal")]);
        A44_UnlockPages("any_gx_level");
        EXPECT_TRUE(PlayerProfile.is_gamehelp[A44_TopicIndex("mode_crystal")]);
        int open = 0;
        for (bool b : PlayerProfile.is_gamehelp) open += b ? 1 : 0;
        EXPECT_EQ(open, 6);
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, TheHelpKeepsThirtyPagesOfTenNodes) {
    Do([this] {
        ASSERT_EQ(GameData().DoString(R"(
local s = { max_pages = 31, order = {}, open_level = {} }
for i = 1, 31 do s.order[i] = "mode_common"; s.open_level[i] = "" end
s.mode_common = {}
for k = 1, 12 do s.mode_common[k] = "empty" end
a44_gamehelp.mode_1 = s
)"),
                  0);
        OnlyTopics({"mode_common"});
        A44_Open();
        EXPECT_EQ(A44_View().page_count, 30);
        const auto count = [this](const std::string& text) {
            int n = 0;
            for (const std::string& line : hge_->LogLines()) n += line.find(text) != std::string::npos ? 1 : 0;
            return n;
        };
        EXPECT_EQ(count("a44: mode_1 has 31 pages, 30 kept"), 1);
        EXPECT_GE(count("a44: page mode_common has 12 nodes, 10 kept"), 1);
        A44_Close();
    });
    EXPECT_TRUE(RunSteps());
}

}  // namespace
