// The level-win window's prize over the shipped data: for every kind of goal a level can have, the
// prize line and icon name what the win brings to the level's building on the map, in the words
// that building's card uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/z_lua.h"
#include "game/level/level_win.h"

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

class ShippedLevelWinTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(data_.DoFile(std::string(ZE_TEST_DATA_DIR) + "/z_engine.lua"), 0);
        ASSERT_EQ(data_.DoFile(std::string(ZE_TEST_DATA_DIR) + "/z_game.lua"), 0);
    }
    // The building ("res_uin") of the level of that name in the list.
    int BuildingOf(const char* list, const std::string& name) {
        const z_engine::LuaRef levels = data_.GetGlobal("levels_levels")[list];
        for (int i = 1; i <= levels.Length(); ++i)
            if (levels[i]["name"].ToString() == name) return levels[i]["res_uin"].ToInt();
        ADD_FAILURE() << name << " is not in levels_levels." << list;
        return -1;
    }
    z_engine::Lua data_;
};

TEST_F(ShippedLevelWinTest, ThePrizeNamesWhatTheLevelBringsToItsBuildingForEveryKindOfGoal) {
    struct Case {
        const char* list;
        const char* level;
        const char* icon;
        const char* goods;  // the card's word for what the building collects
    };
    const Case cases[] = {
        {"main", "level_001_flower", "g_icon_grain", "grain"},       // flowers to bloom
        {"main", "level_003_heart", "g_icon_timber", "timber"},      // hidden hearts
        {"main", "level_005_gold_gem", "g_icon_gold", "gold"},       // jewels
        {"main", "level_006_gold_tile", "g_icon_gold", "gold"},      // gold tiles
        {"main", "level_019_gold_phoenix", "g_icon_gold", "gold"},   // phoenixes
        {"main", "level_018_bonus", "g_icon_gold", "gold"},          // the bonus level's gold
        {"main", "level_007_laureal", "g_icon_cargo", "cargo"},      // laurels
        {"gx", "level_gx_01", "g_icon_crystal", "crystal"},          // the edition's crystals
    };
    const z_engine::LuaRef words = data_.GetGlobal("texts")["g_int_common"];
    const z_engine::LuaRef card = data_.GetGlobal("texts")["a3_map"];
    const z_engine::LuaRef nodes = data_.GetGlobal("NODES");
    const z_engine::LuaRef images = data_.GetGlobal("IMAGES");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const int b = BuildingOf(c.list, c.level);
        ASSERT_GE(b, 0);
        const std::string n = std::to_string(b + 1);
        const std::string building = Lower(card["res_name_" + n].ToString());
        ASSERT_FALSE(building.empty());
        EXPECT_NE(Lower(card["res_need_" + n].ToString()).find(c.goods), std::string::npos) << "the card's need";
        for (int amount : {1, 2, 150}) {
            SCOPED_TRACE(amount);
            const std::string line = Lower(words[WinBodyKey(b, amount)].ToString());
            EXPECT_NE(line.find(building), std::string::npos) << line;
            // One unit may say it its own way ("a log"), but a line for more names the goods.
            if (amount > 1) {
                EXPECT_NE(line.find(c.goods), std::string::npos) << line;
            }
            const z_engine::LuaRef root = nodes[WinRootName(b, amount)];
            ASSERT_TRUE(root.IsTable());
            EXPECT_EQ(root["children"][1]["image"].ToString(), c.icon);
            EXPECT_TRUE(images[c.icon].IsTable());
        }
    }
}

}  // namespace
