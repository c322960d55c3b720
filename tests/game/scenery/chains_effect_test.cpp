// The chains effect as far as it is built: each chain's two copies placed where their first passes
// begin, the follower a length behind its leader, and tables it cannot use.
#include <gtest/gtest.h>

#include "game/scenery/chains_effect.h"
#include "tests/game/map/map_fixture.h"

namespace {

class ChainsEffectTest : public ztest::MapTest {
protected:
    LuaRef Table(const std::string& chains) {
        EXPECT_EQ(GameData().DoString("test_chains = " + chains), 0);
        return GameData().GetGlobal("test_chains");
    }
};

TEST_F(ChainsEffectTest, TheFollowerStartsALengthBehindTheLeaderOnTheSideItsDirectionNames) {
    ChainsEffect e;
    e.Load(Table(R"({ chains = {
      { node = "cloud", dir = 1, start_x = 0, end_x = 900, length = 300, random_y = { 10, 20 }, pos_first = { 100, -10000 } },
      { node = "cloud", dir = 2, start_x = 0, end_x = 900, length = 300, random_y = { 10, 20 }, pos_first = { 100, 5 } },
      { node = "cloud", dir = 0, start_x = 0, end_x = 900, length = 300, random_y = { 10, 20 }, pos_first = { 100, 5 } } } })"));
    ASSERT_TRUE(e.IsActive());
    ASSERT_EQ(e.ChainCount(), 3);
    EXPECT_EQ(e.NodeA(0)->GetPosition(), hgeVector(100, -10000));  // -10000 is not below -10000
    EXPECT_EQ(e.NodeB(0)->GetPosition().x, 400);
    EXPECT_EQ(e.NodeB(1)->GetPosition().x, -200);
    EXPECT_EQ(e.NodeB(2)->GetPosition().x, 0);
    for (int i = 0; i < 3; ++i) {
        const float y = e.NodeB(i)->GetPosition().y;
        EXPECT_TRUE(y >= 10 && y < 20) << i;
    }
}

TEST_F(ChainsEffectTest, AFirstHeightBelowMinusTenThousandAsksForARandomStart) {
    ChainsEffect e;
    e.Load(Table(R"({ chains = {
      { node = "cloud", dir = 1, start_x = 200, end_x = 800, length = 100, random_y = { 30, 60 }, pos_first = { 0, -20000 } },
      { node = "cloud", dir = 1, start_x = 500, end_x = 300, length = 100, random_y = { 30, 60 }, pos_first = { 0, -20000 } } } })"));
    const hgeVector a = e.NodeA(0)->GetPosition();
    EXPECT_TRUE(a.x >= 200 && a.x < 800) << a.x;
    EXPECT_TRUE(a.y >= 30 && a.y < 60) << a.y;
    EXPECT_EQ(e.NodeA(1)->GetPosition().x, 500);  // a leftward chain starts at its start x
}

TEST_F(ChainsEffectTest, TablesItCannotUseAreLoggedAndGiveNoChain) {
    ChainsEffect none;
    none.Load(Table("{}"));
    EXPECT_EQ(none.ChainCount(), 0);
    ChainsEffect many;
    many.Load(Table("{ chains = { 1, {}, {}, {}, {}, {} } }"));
    EXPECT_EQ(many.ChainCount(), 5);
    EXPECT_FALSE(many.NodeA(0));
    EXPECT_EQ(CountLog("chains effect: no chains table"), 1);
    EXPECT_EQ(CountLog("more than five chains"), 1);
    EXPECT_EQ(CountLog("a chain entry is no table"), 1);
    EXPECT_EQ(CountLog("random_y or pos_first is no table"), 4);
}

}  // namespace
