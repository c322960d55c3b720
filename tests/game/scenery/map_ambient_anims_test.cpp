// The map's ambient animations: which entries a kind's count lets onto the map, the thinning by a
// raised count, the weighted choice of the one dragon on the map and its arrival sound a second
// later, and the clouds on their sheet.
#include <gtest/gtest.h>

#include <string>

#include "game/scenery/map_ambient_anims.h"
#include "tests/game/map/map_fixture.h"

namespace {

class MapAnimsTest : public ztest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        ASSERT_EQ(GameData().DoString(R"(
local function mover(ver)
  return { mode = 0, node_name = { "pic", 1, false }, num = { 1, 2 }, scale = { 1, 1.01 }, ver = ver,
           show_pos = { { 0, 0 }, { 300, 40 } }, vel = { 10, 11 }, fx_name = { "hop" }, path_part_num = 3, time_start = { 0, 1 } }
end
a33_feat.fishes = { quick = mover({ 1, 2 }), slow = mover({ 100000, 100001 }) }
a33_anim = {
  cloud1 = { plan_num = 32, effect_ch = { chains = {
    { node = "cloud", dir = 1, start_x = 0, end_x = 100, length = 300, random_y = { 10, 20 }, pos_first = { 50, 15 } },
    { node = "cloud", dir = 2, start_x = 0, end_x = 100, length = 300, random_y = { 10, 20 }, pos_first = { 60, 16 } } } } },
  cloud2 = { plan_num = 35, effect_ch = { chains = {} } },
  birds = { fish = { { "slow", 1, 2 }, { "slow", 1, 5 }, { "slow", 1, 1 }, { "slow", 40, 9 } } },
  dragons = { fish = { { "quick", 1, 5 } }, plan_ver = { 125, 0, 0, 0, 0 } },
  coleye = { fish = { { "quick", 1, 5 } }, plan_ver = { 0, 0, 75 } },
}
)"),
                  0);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame(20);
            A33_Update();
            A33_Render();
        }
    }
};

TEST_F(MapAnimsTest, AKindOfCountZeroLoadsNothingAndACountLetsOnlyTheEntriesAtOrAboveIt) {
    PlayerProfile.feat_anim[3] = 0;
    A33_Open();
    EXPECT_FALSE(A33_AnimKind(3).mover[0].IsLoaded());
    PlayerProfile.feat_anim[3] = 2;
    A33_Open();
    const MapAnimKind& birds = A33_AnimKind(3);
    EXPECT_EQ(birds.entries, 4);
    EXPECT_TRUE(birds.mover[0].IsLoaded());   // threshold 2
    EXPECT_TRUE(birds.mover[1].IsLoaded());   // threshold 5
    EXPECT_FALSE(birds.mover[2].IsLoaded());  // threshold 1
    EXPECT_FALSE(birds.mover[3].IsLoaded());  // sheet 40: its threshold reads 0
    EXPECT_EQ(birds.mover[0].Group()->GetParent(), A33_SheetNode(1).get());
    // A map event raises the count to 3: the threshold-2 entry finishes its run and stops.
    PlayerProfile.feat_anim[3] = 3;
    A33_TriggerAnim(3);
    EXPECT_TRUE(birds.mover[0].IsStopped());
    EXPECT_FALSE(birds.mover[1].IsStopped());
}

TEST_F(MapAnimsTest, TheLastVariantTakesTheWeightTheOthersLeave) {
    struct Case {
        int weights[5];
        int count, range;
        int expected[5];  // per 1000 draws
    };
    const Case cases[] = {{{50, 50, 0, 0, 0}, 5, 125, {400, 400, 0, 0, 200}},
                          {{25, 25, 25, 25, 25}, 5, 125, {200, 200, 200, 200, 200}},
                          {{0, 0, 75, 0, 0}, 3, 75, {0, 0, 1000, 0, 0}}};
    for (const Case& c : cases) {
        int cumulative[5] = {}, sum = 0;
        for (int i = 0; i < c.count; ++i) cumulative[i] = sum += c.weights[i];
        int chosen[5] = {};
        const int draws = 20000;
        for (int n = 0; n < draws; ++n) ++chosen[ChooseWeightedVariant(cumulative, c.count, c.range)];
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(chosen[i] * 1000.0 / draws, c.expected[i], 15) << i;
    }
}

TEST_F(MapAnimsTest, ADragonsArrivalSoundsASecondAfterItsRunIsFirstSeen) {
    PlayerProfile.feat_anim[2] = 1;
    A33_Open();
    for (int i = 0; i < 20 && A33_AnimKind(2).state != 2; ++i) Step(1);
    ASSERT_EQ(A33_AnimKind(2).state, 2);
    EXPECT_EQ(A33_AnimKind(2).variant, 0);
    Frame(990);
    GameDelayedCalls.Update(-1);
    EXPECT_EQ(Sounds("a33_dra_app_1"), 0);
    Frame(20);
    GameDelayedCalls.Update(-1);
    EXPECT_EQ(Sounds("a33_dra_app_1"), 1);
    // The run ends, a variant is chosen again, and the next run sounds again.
    for (int i = 0; i < 300 && Sounds("a33_dra_app_1") < 2; ++i) {
        Step(1);
        GameDelayedCalls.Update(-1);
    }
    EXPECT_EQ(Sounds("a33_dra_app_1"), 2);
}

TEST_F(MapAnimsTest, AWeightedKindWhoseChosenVariantIsNotLoadedShowsNothingMore) {
    PlayerProfile.feat_anim[6] = 1;  // coleye: always variant 2, which has no entry
    A33_Open();
    Step(50);
    EXPECT_EQ(A33_AnimKind(6).variant, 2);
    EXPECT_EQ(A33_AnimKind(6).state, 1);
    EXPECT_FALSE(A33_AnimKind(6).mover[0].IsRunning());
}

TEST_F(MapAnimsTest, CloudsHangOnTheirSheetAndASheetOutsideTheMapIsLoggedAndSkipped) {
    A33_Open();  // a new game: both cloud kinds on
    EXPECT_EQ(A33_SheetNode(32)->GetChildCount(), 4);
    EXPECT_EQ(A33_AnimKind(0).chains.NodeA(0)->GetPosition(), hgeVector(50, 15));
    EXPECT_EQ(A33_AnimKind(0).chains.NodeB(0)->GetPosition().x, 350);
    EXPECT_EQ(CountLog("cloud2: plan_num outside 0..34"), 1);
    EXPECT_FALSE(A33_AnimKind(1).chains.IsActive());
}

}  // namespace
