// Map events: the steps and their waits, objects shown and hidden in one frame (one that stands
// already left as it is), a goto step that waits for its scroll, the animation counts applied at
// the end, the profile written at the end, the end reported to the reel player, and the limits on
// steps and extra nodes.
#include <gtest/gtest.h>

#include <string>

#include "game/scenery/map_ambient_anims.h"
#include "tests/game/map/map_fixture.h"

namespace {

class MapEventTest : public ztest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        ASSERT_EQ(GameData().DoString(R"(
a33_feat.objects = {}
for o = 1, 8 do a33_feat.objects[o] = { { "object_" .. o, "", 1, 0, 10 * o, 10 } } end
a33_feat.fishes = {
  swimmer = { mode = 0, node_name = { "fish", 1, false }, num = { 1, 2 }, scale = { 1, 2 }, ver = { 5, 6 },
              show_pos = { { 0, 100 }, { 500, 140 } }, vel = { 10, 11 }, fx_name = { "hop" }, path_part_num = 5,
              time_start = { 0, 1 } },
}
a33_anim = { dragons = { fish = { { "swimmer", 1, 1 }, { "swimmer", 1, 2 } }, plan_ver = { 1, 1, 1, 1, 1 } } }
a33_feat.events = {
  three = { { "add", 5, "" }, { "add", 6, "own_fx", 300 }, { "pause" } },
  walk = { { "goto", 1500 }, { "sound", "arrived" } },
  dragons = { { "anim", 2, 1, 3 } },
  hide_seven = { { "del", 7, "" } },
}
local long = {}
for i = 1, 25 do long[i] = { "sound", "s" .. i } end
a33_feat.events.long = long
local nodes = {}
for i = 1, 11 do nodes[i] = { "free_node", "extra", 1 } end
a33_feat.events.nodes = nodes
)"),
                  0);
        LoadGameTables(GameData());
        A33_Open();
    }
    void Step(int ms) {
        Frame(ms);
        A33_Update();
    }
    void RunToEnd() {
        for (int i = 0; i < 500 && A33_Event().running; ++i) Step(20);
    }
};

TEST_F(MapEventTest, AddsOfOneRunShowInOneFrameAndThePauseFollowsTheLastOnesWait) {
    A33_StartEvent("three");
    EXPECT_TRUE(A33_Scene().object_shown[5]);
    EXPECT_TRUE(A33_Scene().object_shown[6]);
    EXPECT_EQ(FxId(A33_Scene().object_node[5][0]), 5001);  // the default "a33_event_object_app_normal"
    EXPECT_EQ(FxId(A33_Scene().object_node[6][0]), 5002);
    EXPECT_EQ(A33_Event().current, 1);
    Step(300);
    EXPECT_EQ(A33_Event().current, 1);  // 300 is not past 300
    Step(1);
    EXPECT_EQ(A33_Event().current, 2);  // the pause, 1000 ms by default
    EXPECT_EQ(A33_Event().wait, 1000);
    Step(1000);
    EXPECT_TRUE(A33_Event().running);
    EXPECT_EQ(PlayerProfile.feat_objects[5], 0);  // written at the end only
    EXPECT_EQ(ReelContinues, 0);
    Step(1);
    EXPECT_FALSE(A33_Event().running);
    EXPECT_EQ(PlayerProfile.feat_objects[5], 1);
    EXPECT_EQ(PlayerProfile.feat_objects[6], 1);
    EXPECT_EQ(ReelContinues, 1);
}

// A stage and a wake raise some objects both: the second finds them standing and leaves their
// nodes and the sheet's children as they were; its waits and its end are the same.
TEST_F(MapEventTest, AnAddOfAnObjectThatStandsLeavesItAsItStands) {
    A33_StartEvent("three");
    RunToEnd();
    const z_engine::NodePtr five = A33_Scene().object_node[5][0];
    const int children = A33_SheetNode(1)->GetChildCount();
    A33_StartEvent("three");
    EXPECT_EQ(A33_Scene().object_node[5][0], five);
    EXPECT_EQ(A33_SheetNode(1)->GetChildCount(), children);
    EXPECT_EQ(A33_Event().wait, 300);
    RunToEnd();
    EXPECT_EQ(A33_Scene().object_node[5][0], five);
    EXPECT_EQ(PlayerProfile.feat_objects[5], 1);
    EXPECT_EQ(ReelContinues, 2);
}

TEST_F(MapEventTest, AGotoStepWaitsForItsScrollAndTheEndOfTheScrollDoesNotReleaseTheReel) {
    A33_StartEvent("walk");
    EXPECT_TRUE(A33_Scene().goto_active);
    int frames = 0;
    while (A33_Scene().goto_active && frames++ < 500) {
        Step(20);
        EXPECT_EQ(Sounds("arrived"), 0);
    }
    EXPECT_EQ(A33_Scene().centre_x, 1500);
    EXPECT_TRUE(A33_Event().goto_done);
    EXPECT_EQ(ReelContinues, 0);  // the scroll's end went to the event
    Step(20);
    EXPECT_EQ(Sounds("arrived"), 1);
    RunToEnd();
    EXPECT_EQ(ReelContinues, 1);
}

TEST_F(MapEventTest, AGotoStepWhoseScrollAWindowStopsCountsAsDone) {
    A33_StartEvent("walk");
    Step(20);
    A33_ResetScroll();
    A33_StopScroll();
    Step(20);
    EXPECT_EQ(Sounds("arrived"), 1);
}

TEST_F(MapEventTest, AnAnimStepStartsAKindThatWasOffOrThinsOneThatRuns) {
    struct Case {
        int before;
        bool loaded;   // the kind's entries loaded with the count to start with (1)
        bool stopped;  // entries whose threshold lies below the count after (3) stop
    };
    for (const Case& c : {Case{0, true, false}, Case{4, true, true}}) {
        PlayerProfile.feat_anim[2] = 1;
        A33_StartAnim(2);  // a running kind, as a scene built with count 1 has it
        PlayerProfile.feat_anim[2] = c.before;
        A33_StartEvent("dragons");
        RunToEnd();
        EXPECT_EQ(PlayerProfile.feat_anim[2], 3) << c.before;
        const MapAnimKind& kind = A33_AnimKind(2);
        EXPECT_EQ(kind.mover[0].IsLoaded(), c.loaded) << c.before;
        EXPECT_EQ(kind.mover[0].IsStopped() && kind.mover[1].IsStopped(), c.stopped) << c.before;
    }
}

TEST_F(MapEventTest, AnEventOfTwentyFiveStepsRunsItsFirstTwenty) {
    A33_StartEvent("long");
    EXPECT_EQ(A33_Event().count, 20);
    RunToEnd();
    EXPECT_EQ(Sounds("s20"), 1);
    EXPECT_EQ(Sounds("s21"), 0);
}

TEST_F(MapEventTest, AnEventTheTableLacksStartsNothingAndIsReportedEnded) {
    A33_StartEvent("nowhere");
    EXPECT_FALSE(A33_Event().running);
    EXPECT_EQ(ReelContinues, 1);
    EXPECT_EQ(CountLog("map event [nowhere] not found"), 1);
}

TEST_F(MapEventTest, TheEleventhFreeNodeSinceTheOpenAddsNothing) {
    const int before = A33_SheetNode(1)->GetChildCount();
    A33_StartEvent("nodes");
    RunToEnd();
    EXPECT_EQ(A33_SheetNode(1)->GetChildCount(), before + 10);
    A33_Open();  // a new scene frees the slots
    EXPECT_EQ(A33_Event().free_nodes, 0);
}

TEST_F(MapEventTest, HidingAnObjectThatIsNotShownStillWritesItOff) {
    PlayerProfile.feat_objects[7] = 1;
    A33_StartEvent("hide_seven");
    RunToEnd();
    EXPECT_EQ(PlayerProfile.feat_objects[7], 0);
}

}  // namespace
