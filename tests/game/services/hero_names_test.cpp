// Hero and monster names and their indices, with the fallback to the first for anything else.
#include <gtest/gtest.h>

#include "game/services/hero_names.h"

namespace {

TEST(HeroNamesTest, NamesAndIndicesRoundTripAndFallBackToTheFirst) {
    for (int i = 0; i < kHeroCount; ++i) EXPECT_EQ(HeroIndex(HeroName(i)), i);
    for (int i = 0; i < kMonsterCount; ++i) EXPECT_EQ(MonsterIndex(MonsterName(i)), i);
    EXPECT_EQ(HeroName(3), "h04");
    EXPECT_EQ(MonsterName(1), "m02_med");
    EXPECT_EQ(HeroName(7), "h01");
    EXPECT_EQ(HeroName(-1), "h01");
    EXPECT_EQ(MonsterName(7), "m01_min");
    EXPECT_EQ(HeroIndex("h08"), 0);
    EXPECT_EQ(HeroIndex(""), 0);
    EXPECT_EQ(MonsterIndex("m08"), 0);
}

}  // namespace
