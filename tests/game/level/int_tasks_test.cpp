// The task cards: the list stays inactive in play, so its live entry points do nothing; set up by
// hand, a card shows its kind's description, draws its bar (full for a target of 0) and plays its
// completion in three timed stages, and the last completed card reaches the goal.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/z_string.h"
#include "tests/game/level/panel_fixture.h"

namespace {

// Each test works on the shared g_int_tasks list. The fixture first gives it two tasks under
// levels_task.t and the description templates, because Init builds the cards from them. A test
// then calls Init itself, or leaves it out to see the list inactive.
class TasksTest : public ztest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        RunLua("texts = { g_int_task_desc = { task_tile_num_desc2 = 'Break %1% tiles', task_tile_all_desc2 = 'All tiles', "
               "task_gem_num_desc2 = 'Get %1% gems' } }");
        GameData().DoString("levels_task.t = { { type = 0, num = 5 }, { type = 1, num = 0 } }");
    }
    void TearDown() override {
        // The texts table is a Lua global, so it is removed here or it would outlast the test.
        RunLua("texts = nil");
        PanelTest::TearDown();
    }
};

TEST_F(TasksTest, TheListIsNeverSetUpSoItsLiveEntryPointsDoNothing) {
    // Two tasks are in the table, yet used[0] stays false below: setting up and showing the
    // interface does not call the list's own Init.
    g_interface.Init();
    g_interface.ShowAll();
    G_INT_TASKS::HideCovers();
    g_int_tasks.UpdateWide();
    EXPECT_FALSE(g_int_tasks.active);
    EXPECT_FALSE(g_int_tasks.used[0]);
    EXPECT_FALSE(g_int_tasks.slots[0].shown);
}

TEST_F(TasksTest, ACardShowsItsTaskAndItsCompletionRunsInThreeStages) {
    // Must come before Init: the gem task has num 0, so its card takes its target from this
    // starting count.
    s_field.start_count[200] = 9;
    g_int_tasks.Init();
    ASSERT_TRUE(g_int_tasks.used[0] && g_int_tasks.used[1]);
    EXPECT_EQ(g_int_tasks.task_count, 2);
    G_INT_TASK& tile = g_int_tasks.slots[0];
    G_INT_TASK& gem = g_int_tasks.slots[1];
    EXPECT_EQ(tile.description, "Break 5 tiles");
    EXPECT_EQ(z_engine::ToNarrow(tile.text->GetText()), "Break 5 tiles");
    EXPECT_EQ(gem.target, 9);  // all the gems the level started with
    EXPECT_TRUE(gem.all);
    EXPECT_EQ(gem.hover.Name(), "gem");
    EXPECT_EQ(tile.hover.Shape(), "task_slot_1");
    EXPECT_EQ(gem.open_shape, "task_full_2");

    tile.Complete();
    EXPECT_FALSE(CurrentLevel.goal_reached);  // the gems are still open
    EXPECT_TRUE(g_int_tasks.AnyFinishing());
    const auto run = [&](int ms) {
        FrameMs(ms);
        g_int_tasks.UpdateEffects();
    };
    // Each stage's timer starts when the stage does. Stage 0 holds at 999 ms and ends at 1001,
    // stage 1 holds for 1999 ms more and ends at 2001, and the last one ends between 499 and 501.
    run(999);
    EXPECT_EQ(tile.effect_stage, 0);
    run(2);
    EXPECT_EQ(tile.effect_stage, 1);
    EXPECT_EQ(CountLog("sound not found [g_task_complete]"), 1);
    run(1999);
    EXPECT_EQ(tile.effect_stage, 1);
    run(2);
    EXPECT_EQ(tile.effect_stage, 3);
    EXPECT_TRUE(tile.done_back->IsVisible());
    run(499);
    EXPECT_FALSE(tile.finished);
    run(2);
    EXPECT_TRUE(tile.finished);
    EXPECT_FALSE(g_int_tasks.AnyFinishing());

    CurrentLevel.mode = "puzzle";
    CurrentLevel.input_allowed = true;
    gem.Complete();
    // The goal is reached inside Complete itself; the gem card's own timed stages have not run
    // yet.
    EXPECT_TRUE(CurrentLevel.goal_reached);
    EXPECT_TRUE(g_int_timer.frozen);
    EXPECT_FALSE(CurrentLevel.input_allowed);
    EXPECT_TRUE(g_int_tasks.AllDone());
}

TEST_F(TasksTest, TheBarShowsTheProgressAndATargetOfZeroDrawsItFull) {
    g_int_tasks.Init();
    G_INT_TASK& card = g_int_tasks.slots[0];
    const float span = card.bar_frame[2] - card.bar_frame[0];
    struct Case {
        int progress, target;
        float width;
    };
    // An empty bar keeps a width of 1, and progress past the target (9 of 5) is cut to the full
    // span.
    for (const Case& k : {Case{0, 5, 1}, Case{5, 5, span}, Case{9, 5, span}, Case{0, 0, span}}) {
        card.progress = k.progress;
        card.target_copy = k.target;
        card.Draw();
        float x = 0, y = 0, w = 0, h = 0;
        card.bar->sprite.GetTextureRect(&x, &y, &w, &h);
        EXPECT_FLOAT_EQ(w, k.width) << k.progress << "/" << k.target;
    }
}

TEST_F(TasksTest, TalliesCountByKindAndMedusaStonesCountAsMonoliths) {
    g_int_tasks.Init();
    g_int_tasks.AddProgress(7, 2);
    // Kind 7 adds to its own tally and to kind 2 as well, so the 2 from above and this 1 make 3.
    g_int_tasks.AddProgress(2, 1);
    g_int_tasks.AddProgress(11, 5);  // no such kind
    EXPECT_EQ(g_int_tasks.tallies[7], 2);
    EXPECT_EQ(g_int_tasks.tallies[2], 3);
    EXPECT_EQ(g_int_tasks.Remaining(0), 5);
    EXPECT_TRUE(g_int_tasks.HasOpenTask(1));
    EXPECT_FALSE(g_int_tasks.HasOpenTask(4));
}

}  // namespace
