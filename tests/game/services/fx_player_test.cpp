/*
 * Runs effect nodes through two holders, FxPlayer and FxSlots, with node and effect definitions
 * supplied as Lua tables. Both hand out ids that count up from 1, while the slots behind them are
 * reused; SlotOf turns an id into its slot and gives -1 once the id no longer holds one. Step
 * advances the clock, lets the node registry tick and only then has the player update and draw, so
 * ends and deaths are checked after a step. Resetting, stopping or clearing everything starts the
 * ids at 1 again.
 */
#include <gtest/gtest.h>

#include "engine/scene/z_node_registry.h"
#include "game/services/fx_player.h"
#include "game/services/fx_slots.h"
#include "tests/engine/scene/scene_fixture.h"

namespace {

class EffectPoolTest : public ztest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The effect short runs out within the steps below, while long outlasts them. The node
        // dying brings its own short effect and is set to die when that stops; spark has no effect
        // of its own and gets one from the play call.
        RunLua(R"(
NODES = { spark = { id = "spark", node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
          dying = { id = "dying", fx = "short", die_with_fx_stop = true, node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } } }
FX = { short = { stopflags = 1, lifetime = 100, pos = { 0, 0, 0, 0 } },
       long = { stopflags = 1, lifetime = 100000, pos = { 0, 0, 0, 0 } } }
)");
        player = std::make_unique<FxPlayer>();
    }
    void TearDown() override {
        // The player was created after the base SetUp, so it goes before the base TearDown, while
        // the scene it draws in still exists.
        player.reset();
        SceneTest::TearDown();
    }
    // One frame of the given milliseconds: the registry ticks, then the player steps and draws.
    void Step(int ms) {
        FrameMs(ms);
        z_engine::NodeRegistry::Instance().Update();
        Scene([&] { player->UpdateAndRender(); });
    }
    std::unique_ptr<FxPlayer> player;
};

TEST_F(EffectPoolTest, PlaysGetRunningIdsAndEndWithTheirEffect) {
    player->Reset(40);
    const int a = player->PlayAt("spark", "short", hgeVector(5, 6));
    const int b = player->Play("spark", "long");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    const int slot = player->SlotOf(b);
    ASSERT_NE(slot, -1);
    EXPECT_EQ(player->NodeAt(slot)->GetLayer(), 40);
    EXPECT_EQ(player->NodeAt(slot)->GetZ(), 2.0f);  // later effects draw above earlier ones
    EXPECT_FALSE(player->IsDone(a));
    // 50 is below the lifetime of 100; the next step brings the total to 130, and one more frame
    // passes before the id is expected to be done.
    Step(50);
    EXPECT_FALSE(player->IsDone(a));
    Step(80);
    Step(16);
    EXPECT_TRUE(player->IsDone(a));
    EXPECT_FALSE(player->IsDone(b));
    player->StopAll();
    EXPECT_TRUE(player->IsDone(b));
    // After StopAll the ids start over, so an id kept from before can later name a different play.
    EXPECT_EQ(player->Play("spark", "long"), 1);
}

TEST_F(EffectPoolTest, APlacedNodeLivesUntilItDies) {
    player->Reset(10);
    const int id = player->PlayAt("spark", "", hgeVector(30, 40));
    const int slot = player->SlotOf(id);
    EXPECT_EQ(player->NodeAt(slot)->GetPosition(), hgeVector(30, 40));
    // 1000 ms is ten times the lifetime of short and the play still holds; killing the node and
    // running one frame ends it.
    Step(1000);
    EXPECT_FALSE(player->IsDone(id));
    player->NodeAt(slot)->Kill();
    Step(16);
    EXPECT_TRUE(player->IsDone(id));
}

TEST_F(EffectPoolTest, DelayedRequestsWaitThenGetAnId) {
    player->Reset(10);
    // A delayed request has no id yet, so the answer is 0. It draws the next id, here 1, when its
    // wait is over and it starts.
    EXPECT_EQ(player->PlayDelayed("spark", "long", 500), 0);
    Step(250);
    Step(250);
    EXPECT_EQ(player->SlotOf(1), -1);  // 500 is not past 500
    Step(1);
    EXPECT_NE(player->SlotOf(1), -1);
    for (int i = 0; i < FxPlayer::kDelayed; ++i) player->PlayDelayed("spark", "long", 100);
    // An accepted request answers 0 as well, so a caller cannot tell from this value whether the
    // request was queued.
    EXPECT_EQ(player->PlayDelayed("spark", "long", 100), 0);  // the 11th is dropped
    player->Reset(10);  // waiting requests are dropped too
    // 200 ms is past the delay of 100, and Reset restarted the ids, so a surviving request would
    // now show up as id 1.
    Step(200);
    EXPECT_EQ(player->SlotOf(1), -1);
}

TEST_F(EffectPoolTest, AFullPlayerRefusesAndIdsWrap) {
    player->Reset(10);
    for (int i = 0; i < FxPlayer::kSlots; ++i) ASSERT_EQ(player->Play("spark", "long"), i + 1);
    EXPECT_EQ(player->Play("spark", "long"), -1);
    // Id 500 sits in slot 499, since the first play takes slot 0. Stopping it frees that slot, and
    // the refused play used up no id, so the next one is 1001 in slot 499.
    player->Stop(500);
    EXPECT_EQ(player->Play("spark", "long"), 1001);
    EXPECT_EQ(player->SlotOf(1001), 499);
}

TEST_F(EffectPoolTest, EffectSlotsSpawnDrawAndForgetDeadNodes) {
    FxSlots slots;
    EXPECT_EQ(slots.Spawn("spark"), 1);
    EXPECT_EQ(slots.Spawn("dying"), 2);
    EXPECT_EQ(slots.SlotOf(2), 1);
    // Two slots are taken already, so the loop starts at 2 to fill exactly the rest.
    for (int i = 2; i < FxSlots::kSlots; ++i) slots.Spawn("spark");
    EXPECT_EQ(slots.Spawn("spark"), -1);
    // Free answers the slot it emptied: id 4 was the fourth spawn and sat in slot 3, which the
    // next spawn then takes.
    EXPECT_EQ(slots.Free(4), 3);
    EXPECT_EQ(slots.Spawn("nosuchnode"), 101);  // a plain stand-in, used like any other
    EXPECT_EQ(slots.SlotOf(101), 3);
    // 200 ms exceeds the lifetime of 100 of the effect on the dying node. Render is enough to drop
    // the dead node, and its slot 1 goes to the next spawn.
    FrameMs(200);
    Scene([&] { slots.Render(); });
    EXPECT_EQ(slots.SlotOf(2), -1);  // its effect ended and killed it
    EXPECT_EQ(slots.Spawn("spark"), 102);
    EXPECT_EQ(slots.SlotOf(102), 1);
    slots.Clear();
    EXPECT_EQ(slots.Spawn("spark"), 1);
    EXPECT_EQ(slots.SlotOf(1), 0);
}

}  // namespace
