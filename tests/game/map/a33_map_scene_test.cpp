// The map scene: its sheets' geometry and parallax, the position kept in the profile, the speed
// zones and their arrows, the slow-down near the ends, goto scrolls and the report of their end,
// the map objects, the drawing order of the sheets, and a damaged profile or data.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/game/map/map_fixture.h"

namespace {

class MapSceneTest : public ztest::MapTest {
protected:
    // Frames of 20 ms until the scene stops moving (at most the given count).
    void RunUntilStill(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame(20);
            A33_Update();
            const MapSceneState& s = A33_Scene();
            if (s.zone == 0 && !s.ramping) return;
        }
    }
    static float SheetX(int i) { return A33_SheetNode(i)->GetPosition().x; }
};

TEST_F(MapSceneTest, SheetsMoveAtTheirRatioOfTheLandSheet) {
    PlayerProfile.feat_cx = 100000;  // past the right end
    A33_Open();
    const MapSceneState& s = A33_Scene();
    EXPECT_EQ(s.view_width, 1024);
    EXPECT_EQ(s.half_view, 512);
    EXPECT_EQ(s.max_left, 1976);
    EXPECT_EQ(s.left, 1976);
    EXPECT_EQ(s.centre_x, 2488);
    EXPECT_FLOAT_EQ(A33_SheetRatio(2), 1.9296875f);  // 2048 pixels: about half as fast
    EXPECT_EQ(A33_SheetRatio(3), 0.0f);              // not wider than the view: with sheet 1
    EXPECT_FLOAT_EQ(SheetX(1), -1976);
    EXPECT_FLOAT_EQ(SheetX(2), -1024);
    EXPECT_FLOAT_EQ(SheetX(3), -1976);
    EXPECT_EQ(PlayerProfile.feat_cx, 2488);  // the profile keeps the clamped place
    EXPECT_EQ(MapSceneScrollX, 2488);
}

TEST_F(MapSceneTest, ACentreAtZeroIsClampedToHalfTheViewAndTheLeftArrowFadesAtOnce) {
    PlayerProfile.feat_cx = 0;
    A33_Open();
    EXPECT_EQ(A33_Scene().centre_x, 512);
    EXPECT_EQ(A33_Scene().left, 0);
    EXPECT_EQ(FxId(A33_Scene().left_holder), 4000);  // "a33_scrool_dis_border": the reset marked it shown
    EXPECT_EQ(FxId(A33_Scene().right_holder), -1);
}

TEST_F(MapSceneTest, AWideScreenWidensTheViewAndPutsTheArrowsAtTheScreensEdges) {
    SetOffset(171);
    A33_Open();
    const MapSceneState& s = A33_Scene();
    EXPECT_EQ(s.view_width, 1366);
    EXPECT_EQ(s.max_left, 3000 - 1366);
    EXPECT_EQ(s.left_edge, -171);
    EXPECT_EQ(s.right_edge, 1195);
    EXPECT_EQ(s.left_arrow->GetPosition().x, -171);
    EXPECT_EQ(s.right_arrow->GetPosition().x, 1195);
    // Sheet 1's x 0 stands at the screen's left edge when the map is at its left end.
    A33_SetMapX(0);
    EXPECT_EQ(SheetX(1), -171);
}

TEST_F(MapSceneTest, TheRightZonesPlayTheirArrowEffectsAndSetTheirSpeeds) {
    A33_Open();
    struct Step {
        float x;
        int zone;
        int arrow_fx;
        float target;
    };
    // Zone 2 (55 px from the edge), zone 3 (24 px), back to 2, then out of every zone.
    const Step steps[] = {{980, 2, 2002, 0.5f}, {1010, 3, 2003, 1.0f}, {990, 2, 3002, 0.5f}, {500, 0, 3000, 0.0f}};
    for (const Step& step : steps) {
        Mouse(step.x, 384);
        Frame(20);
        A33_Input();
        const MapSceneState& s = A33_Scene();
        EXPECT_EQ(s.zone, step.zone) << step.x;
        EXPECT_EQ(s.direction, 1) << step.x;
        EXPECT_EQ(FxId(s.right_arrow), step.arrow_fx) << step.x;
        EXPECT_FLOAT_EQ(s.target_speed, step.target) << step.x;
        EXPECT_TRUE(s.ramping) << step.x;
        if (step.zone == 0) break;
        for (int i = 0; i < 5; ++i) {
            Frame(20);
            A33_Update();
        }
    }
    // Out of the zones the map still moves until its speed has ramped down.
    const float before = A33_Scene().centre_x;
    Frame(20);
    A33_Update();
    EXPECT_GT(A33_Scene().centre_x, before);
    RunUntilStill(200);
    EXPECT_EQ(A33_Scene().speed, 0);
    EXPECT_FALSE(A33_Scene().ramping);
}

TEST_F(MapSceneTest, NoZoneIsTestedUnderAReelThatLocksTheMapOrDuringAGotoOrBehindAWindow) {
    A33_Open();
    Mouse(1010, 384);
    const auto zone_after_input = [&] {
        Frame(20);
        A33_Input();
        return A33_Scene().zone;
    };
    ReelRunning = true;
    for (const char* restriction : {"all", "shellspy"}) {
        ReelRestriction = restriction;
        EXPECT_EQ(zone_after_input(), 0) << restriction;
    }
    ReelRestriction = "play";
    EXPECT_EQ(zone_after_input(), 3);
    ReelRunning = false;
    A33_ResetScroll();
    A33_StopScroll();
    for (const bool window : {true, false}) {
        // A window that locks the scene is open, or the minigame holds it.
        if (window)
            WindowRegistry::Open(kWin21MainMenu);
        else
            A33_HoldInput(true);
        EXPECT_EQ(zone_after_input(), 0) << window;
        WindowRegistry::Close(kWin21MainMenu);
        A33_HoldInput(false);
    }
    LevelUpPending = true;
    EXPECT_EQ(zone_after_input(), 0);
}

TEST_F(MapSceneTest, NearAnEndTheMoveTowardsItSlowsToAFloorOfATenthAndTheMoveAwayDoesNot) {
    A33_Open();
    struct Case {
        float left;
        int side;
        float factor;
    };
    // The band is 200 pixels long.
    const Case cases[] = {{5, 0, 0.1f}, {100, 0, 0.5f}, {300, -1, 0.0f}, {1976 - 50, 1, 0.25f}};
    for (const Case& c : cases) {
        A33_SetMapX(c.left + 512);
        EXPECT_EQ(A33_Scene().border_side, c.side) << c.left;
        if (c.side >= 0) {
            EXPECT_FLOAT_EQ(A33_Scene().slow_factor, c.factor) << c.left;
        }
    }
    // At left 100, 100 ms at 1 px/ms: 50 pixels towards the end, 100 away from it.
    const auto move = [&](float mouse_x) {
        A33_SetMapX(612);
        A33_ResetScroll();
        Mouse(mouse_x, 384);
        Frame(20);
        A33_Input();
        for (int i = 0; i < 12; ++i) {  // ramp to full speed
            Frame(50);
            A33_Update();
        }
        A33_SetMapX(612);
        Frame(100);
        A33_Update();
        return A33_Scene().centre_x - 612;
    };
    EXPECT_NEAR(move(5), -50, 0.5);
    EXPECT_NEAR(move(1020), 100, 0.5);
}

TEST_F(MapSceneTest, GotosEndOnTheirTargetOrAtTheMapsEndAndReportIt) {
    struct Case {
        float target;
        float end;
        int frames_at_most;
    };
    const Case cases[] = {{700, 700, 0}, {1500, 1500, 400}, {900, 900, 400}, {5000, 2488, 800}, {-50, 512, 400}};
    for (const Case& c : cases) {
        PlayerProfile.feat_cx = 700;
        A33_Open();
        ReelContinues = 0;
        A33_ScrollTo(c.target);
        int frames = 0;
        while (A33_Scene().goto_active && frames < 1000) {
            Frame(20);
            A33_Update();
            ++frames;
        }
        EXPECT_FALSE(A33_Scene().goto_active) << c.target;
        EXPECT_LE(frames, c.frames_at_most) << c.target;
        EXPECT_FLOAT_EQ(A33_Scene().centre_x, c.end) << c.target;
        EXPECT_EQ(ReelContinues, 1) << c.target;  // the reel waiting for the scroll goes on
        EXPECT_EQ(A33_Scene().speed, 0) << c.target;
    }
}

TEST_F(MapSceneTest, AGotoSlowsDownWithinTheBandOfItsTarget) {
    A33_Open();
    A33_ScrollTo(1500);
    float fastest = 0, last_step = 0;
    float before = A33_Scene().centre_x;
    while (A33_Scene().goto_active) {
        Frame(20);
        A33_Update();
        last_step = A33_Scene().centre_x - before;
        fastest = std::max(fastest, last_step);
        before = A33_Scene().centre_x;
    }
    EXPECT_FLOAT_EQ(fastest, 10);  // 0.5 px/ms
    EXPECT_LT(last_step, fastest / 2);
}

TEST_F(MapSceneTest, AGotoStoppedByAWindowReportsItsEndAsOneThatArrived) {
    A33_Open();
    A33_ScrollTo(1500);
    Frame(20);
    A33_Update();
    ReelContinues = 0;
    // A window opening over the map.
    A33_ResetScroll();
    A33_StopScroll();
    EXPECT_FALSE(A33_Scene().goto_active);
    EXPECT_EQ(ReelContinues, 1);
    A33_StopScroll();  // no goto runs any more: nothing to report
    EXPECT_EQ(ReelContinues, 1);
}

TEST_F(MapSceneTest, SheetZeroStaysWhereItsDescriptorPutsItAndSheet34DrawsOverAllOthers) {
    // Each sheet a sprite whose blue channel is seven times its index plus one.
    std::string nodes;
    for (int i = 0; i < kMapSheets; ++i)
        nodes += "NODES[string.format('a33_s%02d_main', " + std::to_string(i) +
                 ")] = { type = 1, node_data = { x = 10, y = 20, hscale = 1, vscale = 1, color = { 255, 0, 0, " +
                 std::to_string(7 * (i + 1)) + " } } }\n";
    ASSERT_EQ(z_engine::Lua::Instance().DoString(nodes), 0);
    A33_Open();
    A33_SetMapX(1500);
    EXPECT_EQ(SheetX(0), 10);
    EXPECT_FLOAT_EQ(SheetX(1), -(1500 - 512));
    Hge().ClearQuads();
    Hge().Gfx_BeginScene(0);
    A33_Render();
    Hge().Gfx_EndScene();
    std::vector<int> order;
    for (const hgeQuad& q : Hge().Quads())
        order.push_back(static_cast<int>(std::lround((q.v[0].col & 0xFF) / 7.0)) - 1);
    std::vector<int> expected;
    for (int i = kMapSheets - 2; i >= 0; --i) expected.push_back(i);
    expected.push_back(kMapSheets - 1);
    EXPECT_EQ(order, expected);
}

class MapObjectTest : public MapSceneTest {
protected:
    void SetUp() override {
        MapSceneTest::SetUp();
        ASSERT_EQ(GameData().DoString(R"(
a33_feat.objects = {
  { { "house", "", 1, 3, 100, 200 } },
  { { "tower", "glow", 1, 0, 300, 400 }, { "roof", "glow", 2, 5, 0, 0 }, { "flag", "", 1, 0, 0, 0 } },
}
)"),
                  0);
        LoadGameTables(GameData());
    }
    static int Children(int sheet) { return A33_SheetNode(sheet)->GetChildCount(); }
};

TEST_F(MapObjectTest, ShownObjectsOfTheProfileAreBuiltAtOpenWithoutSounds) {
    PlayerProfile.feat_objects[0] = 1;
    PlayerProfile.feat_objects[1] = 1;
    A33_Open();
    EXPECT_TRUE(A33_Scene().object_shown[0]);
    const z_engine::NodePtr house = A33_Scene().object_node[0][0];
    EXPECT_EQ(house->GetPosition(), hgeVector(100, 200));
    EXPECT_EQ(house->GetZ(), 3);
    EXPECT_EQ(Children(1), 3);  // the house, the tower and the flag; no second node
    EXPECT_EQ(Children(2), 1);
    Frame(300);
    GameDelayedCalls.Update(-1);
    EXPECT_EQ(Sounds("a33_object_add") + Sounds("a33_object_light_add"), 0);
}

TEST_F(MapObjectTest, ObjectOneShownByAnEventLightsAtOnceAndEachSecondNodeSoundsLater) {
    A33_Open();
    A33_ShowObject(1, true, "own_fx");
    EXPECT_EQ(Sounds("a33_object_light_add"), 1);
    EXPECT_EQ(Sounds("a33_object_add"), 0);
    // The tower and the roof have second nodes: laid over them, one z higher.
    const z_engine::NodePtr second = A33_Scene().object_second[1][1];
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetZ(), 6);
    EXPECT_FALSE(A33_Scene().object_second[1][2]);
    EXPECT_EQ(FxId(A33_Scene().object_node[1][0]), 5002);
    Frame(150);
    GameDelayedCalls.Update(-1);
    EXPECT_EQ(Sounds("a33_object_add"), 0);
    Frame(60);
    GameDelayedCalls.Update(-1);
    EXPECT_EQ(Sounds("a33_object_add"), 2);
}

TEST_F(MapObjectTest, ShowingAShownObjectAttachesAnotherSetAndHidingFadesOnlyTheFirstNodes) {
    A33_Open();
    A33_ShowObject(1, true, "");
    const int children = Children(1);
    A33_ShowObject(1, true, "");
    EXPECT_EQ(Children(1), children + 3);  // the earlier nodes stay on their sheet
    PlayerProfile.feat_objects[1] = 1;
    A33_HideObject(1, "a33_event_object_dis_normal");
    EXPECT_FALSE(A33_Scene().object_shown[1]);
    EXPECT_EQ(PlayerProfile.feat_objects[1], 0);
    EXPECT_EQ(FxId(A33_Scene().object_node[1][0]), 5000);
    EXPECT_EQ(FxId(A33_Scene().object_second[1][0]), -1);
    for (int o : {-1, 44}) {
        A33_ShowObject(o, true, "");
        A33_HideObject(o, "");
    }
}

TEST_F(MapSceneTest, ADamagedCentreTakesTheDefaultAndIsSavedAsANumber) {
    for (float bad : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        PlayerProfile.feat_cx = bad;
        A33_Open();
        EXPECT_EQ(A33_Scene().centre_x, 700);
        EXPECT_EQ(PlayerProfile.feat_cx, 700);
    }
    EXPECT_EQ(CountLog("feat_cx is no finite number"), 2);
}

TEST_F(MapSceneTest, MissingTablesAreLoggedAndReadAsEmpty) {
    ASSERT_EQ(GameData().DoString("a33_feat.b_width = nil a33_feat.scrool_buttons_x = 7 a6_heroopen = nil"), 0);
    A33_Open();
    EXPECT_EQ(CountLog("a33_feat.b_width is missing"), 1);
    EXPECT_EQ(CountLog("a33_feat.scrool_buttons_x is missing"), 1);
    EXPECT_EQ(CountLog("a6_heroopen is missing"), 1);
    EXPECT_EQ(A33_Scene().sheets[1].width, 0);
    ASSERT_EQ(GameData().DoString("a33_feat = nil"), 0);
    A33_Open();
    Frame(20);
    A33_Update();
    A33_Input();
    EXPECT_TRUE(WindowRegistry::IsOpen(33));
}

TEST_F(MapSceneTest, TheBubbleShowsAtItsPlaceAndIsGoneASecondAfterItsHide) {
    A33_Open();
    A33_ShowBubble(1, 300, 200);
    EXPECT_TRUE(A33_Scene().bubble_shown);
    EXPECT_EQ(A33_Scene().bubble[1]->GetPosition(), hgeVector(300, 200));
    EXPECT_EQ(FxId(A33_Scene().bubble[1]), 7001);
    EXPECT_EQ(Sounds("a33_bubble_app"), 1);
    A33_HideBubble();
    EXPECT_EQ(FxId(A33_Scene().bubble[1]), 7000);
    Frame(600);
    A33_Update();
    EXPECT_TRUE(A33_Scene().bubble_shown);
    Frame(500);
    A33_Update();
    EXPECT_FALSE(A33_Scene().bubble_shown);
}

}  // namespace
