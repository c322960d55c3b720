// The awards window: the 52 panels with their icons, bars and numbers, the tape opening at the
// first new award (clamped to its end), the new-award highlight played once, the steps of the
// arrows and the wheel, the thumb dragged, closing, and a hostile layout held in range.
#include <gtest/gtest.h>

#include "game/map/a25_awards_window.h"
#include "game/progress/awards.h"
#include "game/save/game_data.h"
#include "game/services/dialog_shadow.h"
#include "tests/game/map/map_fixture.h"

namespace {

// Five panels of 80 (pitch 100) from y 0; the thumb travels 470 pixels, so one step is 10.
constexpr const char* kLayout = R"(
a25_treasures = {
  tape_x = 10, tape_y = 0, tape_panel_h = 80, tape_space_h = 20, tape_num_panels_visible = 5,
  tape_draw_borders_y = { -5, 405 }, tape_newfx_borders_y = { -10, 405 },
  panel_icon_pos = { -100, 0 }, panel_no_progress_title_dy = 7, panel_no_progress_desc_dy = 9,
  but_scrool_h = 470, but_scrool_y_winstart = -200,
}
)";

// The numbers the tests expect come from here. The bar image is 200 wide, so a half-full bar
// measures 100. The text nodes start at y 20, and the two window effects last 50 and 60 ms, which
// bounds the steps a test must run. The script reads GUI.a3_play, a3_exit and a3_menu, so it has
// to run after the fixture has set those up. The award keys stand in award order, counted from 0:
// "level_coins" is award 3 and "done" is 51.
constexpr const char* kNodes = R"(
IMAGES = { bar = { tex = "sheet", hot_spot = { 0, 0 }, x = 4, y = 6, w = 200, h = 10, blend_mode = 2 } }
local d = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
NODES.a25_a_main = { type = 0, node_data = { x = 512, y = 384, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.a25_a_panel_progress_f = { type = 1, image = "bar", node_data = d }
for _, n in ipairs({ "nt_a25_panel_nums", "nt_a25_panel_title_1", "nt_a25_panel_title_2", "nt_a25_panel_desc_1", "nt_a25_panel_desc_2" }) do
  NODES[n] = { type = 4, font = "none", text = "", node_data = { x = 0, y = 20, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
FX.win_cloud_app_norm = { stopflags = 1, lifetime = 50 }
FX.win_cloud_dis_norm = { stopflags = 1, lifetime = 60 }
GUI.a25_ok, GUI.a25_prev = GUI.a3_play, GUI.a3_exit
GUI.a25_next = GUI.a3_menu
GUI.a25_next.node_data = { x = 250, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
local a = {}
for _, k in ipairs({ "chip_1", "chip_2", "chip_3", "level_coins", "chain_coins", "chain_long", "monolith_1", "monolith_2",
    "monolith_3", "level_fast", "level_red", "trans_1", "trans_2", "trans_3", "coin_1", "coin_2", "coin_3", "bomb_1",
    "bomb_2", "bomb_3", "shell_1", "chain_1", "chain_2", "chain_3", "cloud_1", "cloud_2", "hero_1", "hero_2", "hero_3",
    "nozeus_1", "nozeus_2", "nozeus_3", "helios_gold_1", "helios_gold_2", "helios_gold_3", "helios_one_1",
    "helios_one_2", "helios_one_3", "halftime_1", "halftime_2", "halftime_3", "hardtime_1", "hardtime_2",
    "hardtime_3", "playtime_1", "playtime_2", "puzzle_1", "puzzle_2", "puzzle_3", "level_1", "level_2", "done" }) do
  a[k] = { k .. " title", k .. " desc" }
end
texts.a25_treasures = { nums = "%1%/%2%", award_texts = a }
)";

class AwardsTapeTest : public ztest::MapTest {
protected:
    // The layout goes into GameData and the nodes and texts into z_engine::Lua, two separate
    // script states, so a table loaded into the wrong one would not be found.
    void SetUp() override {
        MapTest::SetUp();
        ASSERT_EQ(GameData().DoString(kLayout), 0);
        ASSERT_EQ(z_engine::Lua::Instance().DoString(kNodes), 0);
        IntersectShapes::LoadText(
            "menu = { win_vert_s1 = { nr = 1, rect = { { 200, 100, 600, 600 } } } }"
            "common = { a25_but_scrool = { nr = 1, sx = 0, sy = 0, rect = { { -10, -10, 20, 20 } } } }");
        SetAwardThresholds();
        // A global that outlives a test, so a value left by an earlier one is cleared here.
        ShadowUp = false;
    }
    // Several tests end with the window still open. It is closed before the base fixture is torn
    // down, and the check covers the test that has already closed it.
    void TearDown() override {
        if (WindowRegistry::IsOpen(25)) A25_Close();
        MapTest::TearDown();
    }
    // A key or mouse change made before a call is seen by the input of that same step, then by the
    // update and the drawing.
    void Step(int ms = 10) {
        Frame(ms);
        A25_Input();
        A25_Update();
        A25_Render();
    }
    // Bounded at 20 steps, 200 ms against the effect's 50, so an appearance that never ends fails
    // a later check instead of hanging the test.
    void Appear() {
        for (int i = 0; i < 20 && S().appearing; ++i) Step();
    }
    static const AwardsWindowState& S() { return A25_State(); }
    // Sets both flags: award_ach stays, while award_new is cleared by the window once the panel
    // comes into view.
    static void NewAward(int i) { PlayerProfile.award_ach[i] = PlayerProfile.award_new[i] = 1; }
};

TEST_F(AwardsTapeTest, APanelsBarAndNumbersFollowItsValueThresholdAndWin) {
    const int channel = AwardChannel(0);
    // The channel indexes award_stat below, so a negative one must stop the test here.
    ASSERT_GE(channel, 0);
    const int threshold = AwardThreshold(0);
    // The width is 200 * value / threshold, held between 1 and 200: value 0 gives 1, twice the
    // threshold gives 200. An achieved award has a full bar whatever its value and shows the
    // threshold alone, or no numbers for 49 and 50. The half case divides integers, so its exact
    // 100 needs an even threshold.
    const struct {
        int award, value;
        bool achieved;
        float width;
        std::string nums;
    } cases[] = {{0, 0, false, 1, "0/" + std::to_string(threshold)},
                 {0, threshold / 2, false, 100, std::to_string(threshold / 2) + "/" + std::to_string(threshold)},
                 {0, threshold * 2, false, 200, std::to_string(threshold * 2) + "/" + std::to_string(threshold)},
                 {0, threshold, true, 200, std::to_string(threshold)},
                 {49, 0, true, 200, ""},
                 {50, 0, true, 200, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.award) + " " + std::to_string(c.value));
        PlayerProfile.award_stat[channel] = c.value;
        PlayerProfile.award_ach[c.award] = c.achieved ? 1 : 0;
        // The profile is written first because the panels take their bar, numbers and icon from it
        // on opening; hence a fresh open for each case.
        A25_Open();
        const AwardPanel& p = S().panels[c.award];
        EXPECT_TRUE(p.progress);
        EXPECT_FLOAT_EQ(p.bar_w, c.width);
        EXPECT_EQ(p.nums_text, c.nums);
        EXPECT_EQ(p.icon_name, "a25_xicon_" + AwardName(c.award, 1) + (c.achieved ? "_a" : "_n"));
        A25_Close();
    }
    // Award 3 counts nothing: no bar, its texts moved down.
    A25_Open();
    EXPECT_FALSE(S().panels[3].progress);
    // The node's own y of 20 plus the layout's shift: 20 + 7 for the title, 20 + 9 for the
    // description.
    EXPECT_FLOAT_EQ(S().panels[3].title->GetPosition().y, 27);
    EXPECT_FLOAT_EQ(S().panels[3].desc->GetPosition().y, 29);
    EXPECT_FLOAT_EQ(S().panels[0].title->GetPosition().y, 20);
}

TEST_F(AwardsTapeTest, TheTapeOpensAtTheFirstNewAwardAndItsHighlightPlaysOnce) {
    A25_Open();
    EXPECT_FLOAT_EQ(S().travel, 0);
    EXPECT_EQ(S().panel_y[0], 0);
    EXPECT_EQ(S().highlights, 0);
    A25_Close();

    NewAward(3);
    NewAward(9);
    A25_Open();
    // Three rows down at 10 pixels of thumb travel a row. Panels 3 to 7 are in view, so award 3
    // loses its new flag and award 9 keeps it.
    EXPECT_FLOAT_EQ(S().travel, 30);
    EXPECT_EQ(S().panel_y[3], 0);  // at the tape's top
    EXPECT_TRUE(S().panels[3].panel->IsVisible());
    EXPECT_FALSE(S().panels[2].panel->IsVisible());
    EXPECT_EQ(PlayerProfile.award_new[3], 0);
    EXPECT_EQ(PlayerProfile.award_new[9], 1);  // not in view yet
    EXPECT_EQ(S().highlights, 1);
    A25_Close();
    // Cleared by hand, or the next opening would go to award 9 and play its highlight.
    PlayerProfile.award_new[9] = 0;
    A25_Open();
    EXPECT_EQ(S().highlights, 0);  // once only
    A25_Close();

    // Past 52 - V the thumb stops at its end and the tape shows its last five panels.
    NewAward(50);
    A25_Open();
    // Row 50 would need a travel of 500, but the last first row is 52 - 5 = 47, so 470. Panel 51
    // is then the fifth shown, at 4 * 100, and award 50 is in view and loses its flag.
    EXPECT_FLOAT_EQ(S().travel, 470);
    EXPECT_EQ(S().panel_y[47], 0);
    EXPECT_EQ(S().panel_y[51], 400);
    EXPECT_EQ(PlayerProfile.award_new[50], 0);
}

TEST_F(AwardsTapeTest, ArrowsAndWheelNotchesMoveByStepsAndStopAtTheEnds) {
    A25_Open();
    A25_OnPrev();
    EXPECT_FLOAT_EQ(S().travel, 0);
    Appear();
    // A negative notch moves down the list: -3 gives travel 30, and +2 then brings it back to 10.
    Hge().AddWheel(-3);
    Step();
    EXPECT_FLOAT_EQ(S().travel, 30);
    EXPECT_EQ(S().panel_y[3], 0);
    Hge().AddWheel(2);
    Step();
    EXPECT_FLOAT_EQ(S().travel, 10);
    // From travel 10 the end is 46 steps away, so 60 calls run well past it.
    for (int i = 0; i < 60; ++i) A25_OnNext();
    EXPECT_FLOAT_EQ(S().travel, 470);
    A25_OnNext();
    EXPECT_FLOAT_EQ(S().travel, 470);
}

TEST_F(AwardsTapeTest, TheThumbIsDraggedAndAReleaseOrEscapeOutsideADragCloses) {
    A25_Open();
    Appear();
    // The main node's place, 512 and 384, plus the thumb's offset of 250 and the layout's
    // but_scrool_y_winstart of -200.
    const float x = 512 + 250, y = 384 - 200;  // the thumb at travel 0
    Mouse(x, y);
    Step();
    // The scroll state is 1 with the pointer over the thumb, 2 while it is dragged and 0
    // otherwise.
    EXPECT_EQ(S().scroll_state, 1);
    Hge().SetKey(HGEK_LBUTTON, true);
    Step();
    EXPECT_EQ(S().scroll_state, 2);
    Mouse(x, y + 55);
    Step();
    // During a drag the thumb follows the pointer by the pixel and may stand between two rows; it
    // settles only on release.
    EXPECT_FLOAT_EQ(S().travel, 55);
    Hge().SetKey(HGEK_ESCAPE, true);
    Step();
    Hge().SetKey(HGEK_ESCAPE, false);
    Step();
    EXPECT_FALSE(S().vanishing);  // no closing while dragging
    // The height is kept so that the travel stays 55. The release that follows is outside the
    // frame, yet it ends the drag and does not close the window.
    Mouse(50, y + 55);  // outside the frame, at the thumb's height
    Step();
    Hge().SetKey(HGEK_LBUTTON, false);
    Step();
    EXPECT_EQ(S().scroll_state, 0);
    EXPECT_FALSE(S().vanishing);
    EXPECT_FLOAT_EQ(S().travel, 60) << "the thumb settles at the row shown";
    A25_OnNext();
    EXPECT_FLOAT_EQ(S().travel, 70);
    // The pointer is still outside the frame, but no drag is running now, so this press and
    // release closes the window.
    Hge().SetKey(HGEK_LBUTTON, true);
    Step();
    Hge().SetKey(HGEK_LBUTTON, false);
    Step();
    EXPECT_TRUE(S().vanishing);
    // 100 ms, past the 60 ms of the vanishing effect, after which the window is closed.
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_FALSE(WindowRegistry::IsOpen(25));
    EXPECT_FALSE(MapCovered() || MapInputLock());
}

// Wherever the thumb is dragged to, and wherever it is let go, the first panel shown stands at
// the tape's top and a full five are shown: no gap above the list.
TEST_F(AwardsTapeTest, AfterAnyDragTheFirstPanelShownStandsAtTheTapesTop) {
    A25_Open();
    Appear();
    const float x = 512 + 250, y0 = 384 - 200;  // the thumb at travel 0
    // A failed ASSERT in here leaves only the lambda, not the test.
    const auto expect_whole_rows = [] {
        int first = -1, shown = 0;
        for (int i = 0; i < kAwards; ++i)
            if (S().panels[i].panel->IsVisible()) {
                if (first < 0) first = i;
                ++shown;
            }
        ASSERT_GE(first, 0);
        EXPECT_EQ(S().panel_y[first], 0) << "the first shown, " << first;
        EXPECT_EQ(shown, 5);
    };
    // The drags add up, each starting where the last one settled. The list has moves below and
    // above half a step of 10, and ones that overshoot either end, such as 600 and -1000.
    for (int distance : {1, 4, 5, 6, 14, 55, 123, 231, 466, 469, 600, -45, -1000}) {
        SCOPED_TRACE(distance);
        // Pressing must hit the thumb where it now stands, or no drag would begin.
        const float at = y0 + S().travel;
        Mouse(x, at);
        Step();
        Hge().SetKey(HGEK_LBUTTON, true);
        Step();
        ASSERT_EQ(S().scroll_state, 2);
        Mouse(x, at + static_cast<float>(distance));
        Step();
        // Checked before the release too: the panels stand on whole rows even while the thumb is
        // between two.
        expect_whole_rows();
        Hge().SetKey(HGEK_LBUTTON, false);
        Step();
        EXPECT_EQ(S().scroll_state, 0);
        expect_whole_rows();
        EXPECT_FLOAT_EQ(S().travel, S().steps[S().first_row]) << "the thumb stands by the row shown";
    }
}

TEST_F(AwardsTapeTest, AHostileLayoutAndMissingTextsAreHeldInRange) {
    // A count of 60 exceeds the 52 awards and -3 is below one. The upper limit of 51 leaves at
    // least one step to scroll; the last layout removes the table altogether.
    for (const char* layout : {"a25_treasures.tape_num_panels_visible = 60 a25_treasures.but_scrool_h = 0",
                               "a25_treasures.tape_num_panels_visible = -3", "a25_treasures = nil"}) {
        SCOPED_TRACE(layout);
        // Restores the full layout first, so that each case changes only what it names.
        ASSERT_EQ(GameData().DoString(kLayout), 0);
        ASSERT_EQ(GameData().DoString(layout), 0);
        // The last award makes the opening aim at the far end of the list, where a wrong count
        // would run out of range. The flag is set again for each case, since an opening may clear
        // it.
        NewAward(51);
        A25_Open();
        EXPECT_GE(S().visible, 1);
        EXPECT_LE(S().visible, 51);
        EXPECT_GE(S().thumb_h, 1);
        A25_OnNext();
        A25_OnPrev();
        Step();
        A25_Close();
    }
    ASSERT_EQ(z_engine::Lua::Instance().DoString("texts.a25_treasures = nil"), 0);
    A25_Open();
    // The format of the numbers lived in the removed table as well, so they come out empty.
    EXPECT_EQ(S().panels[0].nums_text, "");
    EXPECT_EQ(CountLog("texts.a25_treasures.award_texts.chip_1 is missing"), 2);
}

}  // namespace
