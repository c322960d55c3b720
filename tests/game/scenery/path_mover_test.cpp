// The path mover: its runs and their parts, the hops' speeds and heights, the effects of the first,
// middle and last hops, waiting parts, mirrored pictures on leftward runs, the single run of mode 1,
// start chances and stops, and descriptions it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/scenery/path_mover.h"
#include "tests/game/map/map_fixture.h"

namespace {

class PathMoverTest : public ztest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        ASSERT_EQ(z_engine::Lua::Instance().DoString(R"(
for _, name in ipairs({ "pic_1", "pic_2", "pic_1_v", "pic_2_v" }) do
  NODES[name] = { type = 0, id = name, node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
)"),
                  0);
    }
    // A mover description: a run right over 1000 pixels in 10 hops unless the changes say otherwise.
    LuaRef Desc(const std::string& changes) {
        const std::string text = R"(
test_mover = { mode = 0, node_name = { "pic", 1, false }, num = { 1, 2 }, scale = { 1, 1.01 }, ver = { 1, 2 },
  show_pos = { { 0, 0 }, { 1000, 400 } }, group_h = 0, border_dx = 0, start_len = 0, vel = { 10, 11 },
  bothways = false, fx_name = { "hop", "first", "last" }, path_part_num = 10, time_start = { 0, 1 } }
)" + changes;
        EXPECT_EQ(GameData().DoString(text), 0);
        return GameData().GetGlobal("test_mover");
    }
    // Frames of 20 ms that step and draw the mover (its parts' effects run as they are drawn).
    void Run(PathMover& m, int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame(20);
            m.Render();
        }
    }
    // Runs until the mover has started a run.
    void Start(PathMover& m) {
        for (int i = 0; i < 20 && !m.IsRunning(); ++i) Run(m, 1);
        ASSERT_TRUE(m.IsRunning());
    }
};

TEST_F(PathMoverTest, AHopsSpeedChangesByAtMostATenthOfThreeFromTheLast) {
    struct Case {
        float drawn, last, speed;
    };
    const Case cases[] = {{1.2f, 0.5f, 0.8f}, {0.6f, 0.5f, 0.6f}, {0.1f, 0.5f, 0.2f}, {1.2f, -1.0f, 1.2f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(PathMover::NextSpeed(c.drawn, c.last), c.speed) << c.drawn;
    // Along a run with speeds drawn from 0.5 to 1.4.
    PathMover m;
    m.Load(Desc("test_mover.vel = { 5, 15 }"), false);
    Start(m);
    std::vector<float> speeds;
    for (int i = 0; i < 400 && m.IsRunning(); ++i) {
        Run(m, 1);
        if (m.LastSpeed(0) >= 0 && (speeds.empty() || m.LastSpeed(0) != speeds.back()))
            speeds.push_back(m.LastSpeed(0));
    }
    ASSERT_GT(speeds.size(), 5u);
    for (std::size_t i = 1; i + 1 < speeds.size(); ++i) EXPECT_LE(std::fabs(speeds[i] - speeds[i - 1]), 0.30001f) << i;
}

TEST_F(PathMoverTest, InABandEachHopStaysWithin30PixelsOfTheLastAndASlantedPathDoesNot) {
    struct Case {
        const char* changes;
        bool clamped;
    };
    // A band 400 high around the middle; a slanted path from a window at the top to one at the foot.
    const Case cases[] = {
        {"test_mover.group_h = 400", true},
        {"test_mover.group_h = 400 test_mover.mode = 2 test_mover.show_pos = { { 0, 0 }, { 1000, 400 }, { 0, 150 } }",
         false}};
    for (const Case& c : cases) {
        PathMover m;
        m.Load(Desc(c.changes), false);
        Start(m);
        int widest = 0, last = m.LastY(0);
        for (int i = 0; i < 400 && m.IsRunning(); ++i) {
            Run(m, 1);
            widest = std::max(widest, std::abs(m.LastY(0) - last));
            last = m.LastY(0);
        }
        if (c.clamped)
            EXPECT_EQ(widest, 30) << c.changes;
        else
            EXPECT_GT(widest, 30) << c.changes;
    }
}

TEST_F(PathMoverTest, TheFirstHopTheMiddleOnesAndTheOneLandingPastTheEndPlayTheirEffects) {
    PathMover m;
    m.Load(Desc(""), false);
    Start(m);
    std::vector<int> effects;
    int last = 30;  // the start's fade-in
    for (int i = 0; i < 600 && m.IsRunning(); ++i) {
        Run(m, 1);
        const int id = FxId(m.Part(0));
        if (id != last) effects.push_back(id / 10);
        last = id;
    }
    // "first", eight "hop", then "last" once the target lies past the end, each "_up" or "_down".
    ASSERT_GE(effects.size(), 3u);
    EXPECT_EQ(effects.front(), 11);
    EXPECT_EQ(effects.back(), 12);
    for (std::size_t i = 1; i + 1 < effects.size(); ++i) EXPECT_EQ(effects[i], 10) << i;
}

TEST_F(PathMoverTest, ThePartCountIsDrawnFromItsRangeUpToThirtyAndLaterPartsWaitUnseen) {
    struct Case {
        const char* num;
        int parts;
    };
    for (const Case& c : {Case{"{ 3, 4 }", 3}, Case{"{ 40, 41 }", 30}, Case{"{ 0, 1 }", 0}}) {
        PathMover m;
        m.Load(Desc(std::string("test_mover.num = ") + c.num + " test_mover.time_start = { 100, 101 }"), false);
        Start(m);
        EXPECT_EQ(m.PartCount(), c.parts) << c.num;
        if (c.parts == 0) {
            Run(m, 1);
            EXPECT_FALSE(m.IsRunning());
            continue;
        }
        EXPECT_FALSE(m.PartWaiting(0));
        EXPECT_TRUE(m.PartWaiting(1));
        EXPECT_FALSE(m.Part(1)->IsActive());
        EXPECT_FALSE(m.Part(1)->IsVisible());
        Run(m, 6);  // 120 ms: part 1's 100 ms have passed
        EXPECT_FALSE(m.PartWaiting(1));
        EXPECT_TRUE(m.Part(1)->IsVisible());
        EXPECT_TRUE(m.PartWaiting(2));
    }
}

TEST_F(PathMoverTest, ALeftwardRunMirrorsThePictureOrUsesItsMirroredTwin) {
    struct Case {
        const char* changes;
        const char* picture;
        float hscale;
    };
    const Case cases[] = {
        {"", "pic_1", 1.0f},
        {"test_mover.show_pos = { { 1000, 0 }, { 0, 400 } }", "pic_1", -1.0f},
        {"test_mover.show_pos = { { 1000, 0 }, { 0, 400 } } test_mover.node_name[3] = true", "pic_1_v", 1.0f},
        {"test_mover.node_name[2] = 1", "pic_1", 1.0f}};
    for (const Case& c : cases) {
        PathMover m;
        m.Load(Desc(c.changes), false);
        Start(m);
        const z_engine::NodePtr picture = m.Part(0)->GetChild(0);
        EXPECT_EQ(picture->GetId(), c.picture) << c.changes;
        EXPECT_FLOAT_EQ(picture->GetHScale(), c.hscale) << c.changes;
    }
}

TEST_F(PathMoverTest, ModeOneRunsOnceAndAStoppedMoverFinishesItsRun) {
    for (const char* changes : {"test_mover.mode = 1", ""}) {
        PathMover m;
        m.Load(Desc(changes), false);
        Start(m);
        if (std::string(changes).empty()) m.Stop();
        for (int i = 0; i < 600 && m.IsRunning(); ++i) Run(m, 1);
        EXPECT_FALSE(m.IsRunning()) << changes;
        Run(m, 100);
        EXPECT_FALSE(m.IsRunning()) << changes;
    }
}

TEST_F(PathMoverTest, TheStartChanceChangesOnlyWhileLoadedAndIdle) {
    PathMover m;
    m.SetStartChance(7, false);
    EXPECT_EQ(m.StartChance(), 0);
    m.Load(Desc("test_mover.ver = { 50, 60 }"), true);  // soon: 1 to 59
    EXPECT_GE(m.StartChance(), 1);
    EXPECT_LE(m.StartChance(), 59);
    m.SetStartChance(7, false);
    EXPECT_EQ(m.StartChance(), 7);
    m.SetStartChance(1, false);
    Start(m);
    m.SetStartChance(9, false);
    EXPECT_NE(m.StartChance(), 9);
}

TEST_F(PathMoverTest, ADescriptionWithoutHopsOrWithoutATableLoadsNothing) {
    for (const char* changes : {"test_mover.path_part_num = 0", "test_mover.vel = nil", "test_mover = 5"}) {
        PathMover m;
        m.Load(Desc(changes), false);
        EXPECT_FALSE(m.IsLoaded()) << changes;
        Run(m, 3);
        EXPECT_FALSE(m.IsRunning());
    }
    EXPECT_EQ(CountLog("path_part_num below 1"), 1);
    EXPECT_EQ(CountLog("lacks one of its tables"), 2);
}

}  // namespace
