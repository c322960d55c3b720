/*
 * Drives an AmbientSounds player frame by frame and judges it by the log lines its plays leave
 * behind. Load puts a pack, given as Lua text, into the global test_pack and hands it to the
 * player. Step then moves the clock and updates the player at the current option volume, and Plays
 * counts the lines that carry the sound's name in brackets. A sound plays when its elapsed time is
 * strictly above its interval, so the tests step exactly up to the limit and then 1 ms past it.
 */
#include <gtest/gtest.h>

#include "engine/core/z_lua.h"
#include "game/save/options.h"
#include "game/services/ambient_sounds.h"
#include "tests/engine/scene/scene_fixture.h"

namespace {

// Sounds without a SOUNDS entry: every play is a log line of the sound manager, which lets the
// test count the plays without an audio device.
class AmbientSoundsTest : public ztest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The options are global and one test sets the volume to 0, so each test starts from the
        // defaults again.
        SetOptionDefaults();
    }
    void TearDown() override {
        RunLua("test_pack = nil");
        SceneTest::TearDown();
    }
    void Load(const std::string& pack) {
        RunLua("test_pack = " + pack);
        ambient.Load(z_engine::Lua::Instance().GetGlobal("test_pack"));
    }
    void Step(int ms) {
        FrameMs(ms);
        ambient.Update(GameOptions.ambient_volume);
    }
    int Plays(const std::string& name) const { return CountLog("[" + name + "]"); }

    AmbientSounds ambient;
};

TEST_F(AmbientSoundsTest, NothingHappensBeforeAPackIsLoaded) {
    Step(5000);
    EXPECT_FALSE(ambient.Enabled());
    EXPECT_EQ(LogText(), "");
}

TEST_F(AmbientSoundsTest, AFixedIntervalPlaysOncePerIntervalPassed) {
    Load("{ name = { 'bird' }, ttime = { { 1000, 1001 } } }");
    EXPECT_EQ(ambient.Interval(0), 1000);  // the upper bound is exclusive
    // The elapsed time starts at the full interval, so the first frame with a positive length
    // already plays the sound instead of waiting one interval.
    EXPECT_EQ(ambient.Elapsed(0), 1000);
    Step(16);  // 1016 > 1000: the first frame plays
    EXPECT_EQ(Plays("bird"), 1);
    EXPECT_EQ(ambient.Elapsed(0), 0);
    // 62 * 16 = 992, then 8 more make 1000, which is still not above 1000; the last 1 ms makes
    // 1001 and plays.
    for (int i = 0; i < 62; ++i) Step(16);  // 992 ms
    EXPECT_EQ(Plays("bird"), 1);
    Step(8);  // 1000 is not past 1000
    EXPECT_EQ(Plays("bird"), 1);
    Step(1);
    EXPECT_EQ(Plays("bird"), 2);
}

TEST_F(AmbientSoundsTest, AnEmptyRangeGivesItsLowerBoundAndVolumeZeroStillPlays) {
    GameOptions.ambient_volume = 0;
    Load("{ name = { 'wind' }, ttime = { { 5000, 5000 } } }");
    EXPECT_EQ(ambient.Interval(0), 5000);
    // 5000 + 1 = 5001 is above 5000, so it plays and the count restarts at 0; the next 5000 ms
    // only reach the limit.
    Step(1);
    EXPECT_EQ(Plays("wind"), 1);
    Step(5000);
    EXPECT_EQ(Plays("wind"), 1);
    Step(1);
    EXPECT_EQ(Plays("wind"), 2);
}

TEST_F(AmbientSoundsTest, RandomIntervalsStayInTheirRangeAndPacksAreCapped) {
    std::string names = "{";
    std::string times = "{";
    for (int i = 0; i < 25; ++i) {
        names += "'s" + std::to_string(i) + "',";
        times += "{ 100, 200 },";
    }
    Load("{ name = " + names + "}, ttime = " + times + "} }");
    // Of the 25 names in the pack, the load keeps kSounds.
    EXPECT_EQ(ambient.Count(), AmbientSounds::kSounds);
    for (int i = 0; i < ambient.Count(); ++i) {
        EXPECT_GE(ambient.Interval(i), 100);
        EXPECT_LT(ambient.Interval(i), 200);
    }
}

TEST_F(AmbientSoundsTest, AMissingRangeIsLoggedInsteadOfEndingTheLoad) {
    Load("{ name = { 'a', 'b' }, ttime = { { 10, 20 } } }");
    // The second name has no range at index 2 of ttime, yet it still takes its place in the count.
    EXPECT_EQ(ambient.Count(), 2);
    EXPECT_EQ(CountLog("ambient sound [b] has no ttime range"), 1);
    // A value that is not a table leaves no sounds, and those of the earlier pack are gone as
    // well.
    Load("42");
    EXPECT_EQ(ambient.Count(), 0);
}

}  // namespace
