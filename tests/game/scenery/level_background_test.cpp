#include <gtest/gtest.h>

#include "engine/core/z_lua.h"
#include "game/save/game_data.h"
#include "game/save/options.h"
#include "game/scenery/level_background.h"
#include "tests/engine/scene/scene_fixture.h"

namespace {

// Two background files in a game data folder of the test's own: "brook" names an ambient pack,
// "still" names none. The pack's sound has no SOUNDS entry, so each play is a log line.
class LevelBackgroundTest : public ztest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        SetOptionDefaults();
        dir_.Write("g_back/brook.lua", "sound_surr_packs = { 'water' }\n");
        dir_.Write("g_back/still.lua", "max_textures = 0\n");
        RunLua("dir_gamedata = '" + dir_.Str() + "/'");
        ASSERT_EQ(GameData().DoString("sound_surr = { water = { name = { 'stream' }, ttime = { { 1000, 1001 } } } }"), 0);
        LevelBackground::Init();
    }
    void TearDown() override {
        LevelBackground::Unload();
        LevelBackground::Init();
        GameData().DoString("sound_surr = nil");
        RunLua("dir_gamedata = nil");
        SceneTest::TearDown();
    }
    // Plays of the pack's sound over a few seconds of the level's frames.
    int PlaysOverSeconds(int seconds) {
        const int before = CountLog("[stream]");
        for (int i = 0; i < seconds * 10; ++i) {
            FrameMs(100);
            LevelBackground::Update();
        }
        return CountLog("[stream]") - before;
    }

    ztest::TempDir dir_;
};

TEST_F(LevelBackgroundTest, ABackgroundWithoutPacksKeepsTheAmbientOfTheBackgroundBefore) {
    ASSERT_TRUE(LevelBackground::Load("brook", 1));
    EXPECT_GE(PlaysOverSeconds(3), 2);
    LevelBackground::Unload();
    EXPECT_EQ(PlaysOverSeconds(3), 0) << "an unloaded background plays nothing";
    ASSERT_TRUE(LevelBackground::Load("still", 1));
    EXPECT_GE(PlaysOverSeconds(3), 2);
}

TEST_F(LevelBackgroundTest, ANewGameStartsWithNoAmbientToKeep) {
    ASSERT_TRUE(LevelBackground::Load("brook", 1));
    EXPECT_GE(PlaysOverSeconds(3), 2);
    LevelBackground::Unload();
    // The next game in the same process, as the game's start sets it up.
    LevelBackground::Init();
    ASSERT_TRUE(LevelBackground::Load("still", 1));
    EXPECT_EQ(PlaysOverSeconds(3), 0);
    EXPECT_FALSE(LevelBackground::MaskOn());
}

}  // namespace
