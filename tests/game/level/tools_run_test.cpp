// The tools in the real game over its shipped data, started from the title with the debug start
// level "test_tools": a chain under key 1 brings it down and it opens door 1 on arrival without
// taking a slot; key 2, whose door lies under a cloud, waits in the panel and is spent once the
// cloud is gone, its slot sliding out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/field/s_field.h"
#include "game/field/s_geom.h"
#include "game/field/s_gf.h"
#include "engine/scene/z_sprite_node.h"
#include "engine/scene/z_text_node.h"
#include "game/level/int_tool.h"
#include "game/level/level_screen.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/services/wide_layout.h"
#include "tests/game/app/game_run_fixture.h"
#include "tests/support/test_levels.h"

namespace {


class ToolsRunTest : public ztest::LevelFromTitleTest {
protected:
    void TearDown() override {
        g_int_tool.Reset();
        LevelFromTitleTest::TearDown();
    }
    // A drag over the cells: the button down on the first, the pointer on on every second frame,
    // up two frames after the last.
    static bool Calm() { return !s_field.fall_pending && !s_field.field_busy && !s_field.fly_busy; }
    static int Doors(int number) { return s_gf[cur_field].CountEl(ElId::kDoor, number, 0); }
    static bool Flying(int slot) {
        for (const ToolFlight& f : g_int_tool.flights)
            if (f.used && f.slot == slot) return true;
        return false;
    }
    // The tools' test level from the title, each frame handed to the step.
    void PlayTools(const std::function<void(HeadlessHge&, int)>& step, int frames) {
        PlayFromTitle("test_tools", [] { ztest::StartTestLevel("test_tools"); }, nullptr, step, frames);
    }
    // The three chips under each key.
    const std::vector<Cell> under_key_1 = {{4, 9}, {4, 8}, {4, 7}};
    const std::vector<Cell> under_key_2 = {{7, 9}, {7, 8}, {7, 7}};
};

TEST_F(ToolsRunTest, AKeyOpensItsDoorAtOnceAndASecondWaitsInThePanelUntilItsCloudIsGone) {
    int first = -1, second = -1, held = -1, cleared = -1, spent = -1;
    bool key_1_flew = false, key_1_slot = false, door_2_kept = true;
    PlayTools(
        [&](HeadlessHge& hge, int t) {
            if (first < 0 && t > 40 && Calm()) first = t;
            if (first >= 0) Drag(hge, t - first, under_key_1);
            key_1_flew = key_1_flew || Flying(0);
            key_1_slot = key_1_slot || g_int_tool.PositionOf(0) >= 0;
            if (second < 0 && key_1_flew && Doors(1) == 0 && Calm()) second = t;
            if (second >= 0) Drag(hge, t - second, under_key_2);
            if (held < 0 && second >= 0 && g_int_tool.PositionOf(1) == 0 && !Flying(1) && Calm()) held = t;
            // The held key stays while its door is covered, however calm the board.
            if (held >= 0 && cleared < 0) door_2_kept = door_2_kept && Doors(2) == 1 && g_int_tool.PositionOf(1) == 0;
            if (held >= 0 && cleared < 0 && t > held + 60) {
                cleared = t;
                s_gf[cur_field].DelElFromGF(12, 3, ElId::kCloud, true);
            }
            if (cleared >= 0 && spent < 0 && Doors(2) == 0 && g_int_tool.occupied == 0 && !g_int_tool.using_tool) {
                spent = t;
                EngineCore::RequestExit();
            }
        },
        4000);
    ASSERT_GE(play_frame_, 0) << "the level never came into play";
    ASSERT_GE(first, 0) << "the board never settled";
    EXPECT_TRUE(key_1_flew) << "key 1 did not come down";
    ASSERT_GE(second, 0) << "door 1 did not open";
    EXPECT_FALSE(key_1_slot) << "key 1 took a slot with no door 1 left";
    ASSERT_GE(held, 0) << "key 2 did not slot into the panel";
    EXPECT_TRUE(door_2_kept);
    EXPECT_GE(spent, 0) << "key 2 was not spent once its door came free";
    EXPECT_EQ(g_int_tool.used_count[1], 1);
}

// The pointer resting on a held key's slot opens the key's pop-up: its picture and its words are
// drawn over the pop-up's window, not under it.
TEST_F(ToolsRunTest, AHeldKeysPopupShowsItsWordsOverItsWindow) {
    int first = -1, held = -1, opened = -1;
    PlayTools(
        [&](HeadlessHge& hge, int t) {
            if (first < 0 && t > 40 && Calm()) first = t;
            if (first >= 0 && held < 0) Drag(hge, t - first, under_key_2);
            if (held < 0 && first >= 0 && g_int_tool.PositionOf(1) == 0 && !Flying(1) && Calm()) {
                held = t;
                const CoverNode& c = g_int_tool.covers[1];
                hge.SetMouse(c.ShapeX() + static_cast<float>(CurrentWideScreenOffset()), c.ShapeY());
            }
            if (held >= 0 && opened < 0 && g_int_tool.covers[1].IsOpen() && t > held + 40) {
                opened = t;
                EngineCore::RequestExit();
            }
        },
        4000);
    ASSERT_GE(held, 0) << "key 2 did not slot into the panel";
    ASSERT_GE(opened, 0) << "the key's pop-up never opened";
    const CoverNode& c = g_int_tool.covers[1];
    ASSERT_TRUE(c.Window() && c.Content());
    const float window_z = c.Window()->GetAbsoluteTransform().z;
    int parts = 0;
    std::vector<z_engine::NodePtr> todo = {c.Content()};
    while (!todo.empty()) {
        const z_engine::NodePtr n = todo.back();
        todo.pop_back();
        for (int i = 0; i < n->GetChildCount(); ++i) todo.push_back(n->GetChild(i));
        if (n->GetType() != z_engine::TextNode::kTypeId && !boost::dynamic_pointer_cast<z_engine::SpriteNode>(n)) continue;
        ++parts;
        EXPECT_GT(n->GetAbsoluteTransform().z, window_z) << "a part of the pop-up lies under its window";
    }
    EXPECT_EQ(parts, 2) << "the key's picture and its words";
}

}  // namespace
