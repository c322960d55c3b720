// The reel player: the waits of an action (time, a click after 500 or 1000 ms, A30_Continue),
// the reels that tips off swaps or skips, the answers' gotos, the pending reel that a stop takes
// from a later "reel" action, and the reels the data lacks, has no actions for, or that name no
// reel to follow.
#include <gtest/gtest.h>

#include "game/map/a30_reel_player.h"
#include "game/save/game_data.h"
#include "tests/game/map/map_fixture.h"

namespace {

constexpr const char* kReels = R"(
local function a(t) return t end
a30_reel = {
  waits = { area = "a7_levels", actions = {
    a{ type = "empty", ttime = 0 }, a{ type = "empty", ttime = -1 },
    a{ type = "click", ttime = -1, data = "target" }, a{ type = "click", ttime = -10, data = "target" },
    a{ type = "empty", ttime = -2 }, a{ type = "empty", ttime = 100 } } },
  short = { area = "a7_levels", actions = { a{ type = "bubble_add", ttime = -1, num = 1, pos = { 5, 6 } },
    a{ type = "feat_goto", ttime = -1, num = 300 } } },
  gamestart = { area = "a3_map", actions = { a{ type = "empty", ttime = -2 } } },
  gamestart_notips = { area = "a3_map", actions = { a{ type = "empty", ttime = -2 } } },
  shellspy = { area = "a3_map", actions = { a{ type = "empty", ttime = -2 } } },
  ask = { area = "a7_levels", actions = {
    a{ type = "win_yes_no", ttime = -2, data = "q", yes_name = "yes", no_name = "no", yes_goto = 2, no_goto = 3 },
    a{ type = "empty", ttime = -2 }, a{ type = "empty", ttime = -2 }, a{ type = "empty", ttime = -2 } } },
  ask_out = { area = "a7_levels", actions = {
    a{ type = "win_yes_no", ttime = -2, data = "q", yes_goto = -1, no_goto = 7 }, a{ type = "empty", ttime = -2 } } },
  chain = { area = "a3_map", actions = { a{ type = "empty", ttime = -2 }, a{ type = "reel", ttime = 0, data = "next_one" },
    a{ type = "empty", ttime = -2 } } },
  no_next = { area = "a3_map", actions = { a{ type = "empty", ttime = 0 } } },
  no_actions = { area = "a3_map", actions = {} },
  forb = { area = "a3_map", actions = { a{ type = "a3_forb", ttime = 0, data = "play" }, a{ type = "empty", ttime = -2 } } },
  held = { area = "a3_map", actions = { a{ type = "empty", ttime = 100 }, a{ type = "empty", ttime = -1 },
    a{ type = "empty", ttime = -2 } } },
}
)";

class ReelPlayerTest : public ztest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        ASSERT_EQ(GameData().DoString(kReels), 0);
        ASSERT_EQ(z_engine::Lua::Instance().DoString("NODES.target = { type = 0, node_data = { x = 40, y = 50 } }"
                                                     "texts.a30_reel = { q = 'Really?' }"),
                  0);
        PlayerProfile.is_show_tips = true;
    }
    void TearDown() override {
        if (A30_State().loaded) A30_Stop();
        MapTest::TearDown();
    }
    // One frame of the reel: input, update and drawing.
    void Step(int ms, bool release = false) {
        if (release) {
            Hge().SetKey(HGEK_LBUTTON, true);
            Frame(0);
            Hge().SetKey(HGEK_LBUTTON, false);
        }
        Frame(ms);
        A30_Input();
        A30_Update();
        A30_Render();
    }
    static int Position() { return A30_State().position; }
};

TEST_F(ReelPlayerTest, EachWaitEndsByItsTimeItsClickOrContinue) {
    A30_Open("waits");
    ASSERT_TRUE(A30_State().loaded);
    EXPECT_TRUE(ReelRunning);
    EXPECT_EQ(ReelRestriction, "all");
    Step(16);  // ttime 0 ends at the first update
    EXPECT_EQ(Position(), 1);
    // A -1 after a non-click action keeps the click wait it had: the first release ends it.
    Step(16, true);
    EXPECT_EQ(Position(), 1);  // 16 ms of waiting so far
    for (int i = 0; i < 40; ++i) Step(16);
    Step(16, true);
    EXPECT_EQ(Position(), 2);
    // After a click action starts, 500 ms of input frames are needed again.
    Step(16, true);
    Step(16);
    EXPECT_EQ(Position(), 2);
    for (int i = 0; i < 32; ++i) Step(16);
    Step(16, true);
    for (int i = 0; i < 30 && Position() == 2; ++i) Step(16);  // its disappear effect, none here
    EXPECT_EQ(Position(), 3);
    // -10: a thousand milliseconds.
    for (int i = 0; i < 40; ++i) Step(16);
    Step(16, true);
    EXPECT_EQ(Position(), 3);
    for (int i = 0; i < 30; ++i) Step(16);
    Step(16, true);
    EXPECT_EQ(Position(), 4);
    // -2 waits for A30_Continue, whatever the clicks.
    Step(16, true);
    EXPECT_EQ(Position(), 4);
    A30_Continue();
    Step(16);
    EXPECT_EQ(Position(), 5);
    // A30_Continue on a timed action changes nothing.
    A30_Continue();
    Step(50);
    EXPECT_EQ(Position(), 5);
    Step(60);
    EXPECT_FALSE(A30_State().loaded);
    EXPECT_FALSE(ReelRunning);
    EXPECT_EQ(ReelRestriction, "");
    EXPECT_FALSE(WindowRegistry::IsOpen(30));
}

TEST_F(ReelPlayerTest, BubblesAndGotosWithAMinusOneLastHalfASecondAndTakeNoClick) {
    A30_Open("short");
    Step(16, true);
    Step(16, true);
    EXPECT_EQ(Position(), 0);
    for (int i = 0; i < 31; ++i) Step(16);
    EXPECT_EQ(Position(), 1);
    EXPECT_EQ(A30_State().actions[1].ttime, 500);
}

TEST_F(ReelPlayerTest, TipsOffSwapsTheGameStartAndSkipsTheShellSpyReel) {
    struct Case {
        const char* name;
        bool tips;
        const char* played;  // empty: skipped
    };
    const Case cases[] = {{"gamestart", true, "gamestart"},
                          {"gamestart", false, "gamestart_notips"},
                          {"shellspy", true, "shellspy"},
                          {"shellspy", false, ""}};
    for (const Case& c : cases) {
        PlayerProfile.is_show_tips = c.tips;
        PlayerProfile.reel_name = c.name;
        A30_Open(c.name);
        const bool played = *c.played != '\0';
        EXPECT_EQ(A30_State().loaded, played) << c.name << c.tips;
        EXPECT_EQ(WindowRegistry::IsOpen(30), played) << c.name << c.tips;
        if (played) {
            EXPECT_EQ(ReelName, c.played);
        }
        // Starting a reel leaves the pending name; a skipped one empties it.
        EXPECT_EQ(PlayerProfile.reel_name, played ? c.name : "") << c.name << c.tips;
        if (played) A30_Stop();
    }
}

TEST_F(ReelPlayerTest, AnAnswerContinuesAtItsGotoAndAGotoOutsideTheListEndsTheReel) {
    for (const auto& [yes, target] : {std::pair{true, 2}, std::pair{false, 3}}) {
        A30_Open("ask");
        yes ? A30_OnYes() : A30_OnNo();
        for (int i = 0; i < 5 && Position() == 0; ++i) Step(16);
        EXPECT_EQ(Position(), target) << yes;
        A30_Stop();
    }
    for (const bool yes : {true, false}) {
        A30_Open("ask_out");
        yes ? A30_OnYes() : A30_OnNo();
        for (int i = 0; i < 5 && A30_State().loaded; ++i) Step(16);
        EXPECT_FALSE(A30_State().loaded) << yes;
    }
}

TEST_F(ReelPlayerTest, AStopBeforeALaterReelActionQueuesItAndOneAfterItLeavesThePendingName) {
    PlayerProfile.reel_name = "chain";
    A30_Open("chain");
    A30_Stop();
    EXPECT_EQ(PlayerProfile.reel_name, "next_one");

    PlayerProfile.reel_name = "chain";
    A30_Open("chain");
    A30_Continue();
    Step(16);
    Step(16);
    EXPECT_EQ(PlayerProfile.reel_name, "next_one");  // the "reel" action itself
    PlayerProfile.reel_name = "elsewhere";
    A30_Stop();
    EXPECT_EQ(PlayerProfile.reel_name, "elsewhere");
}

TEST_F(ReelPlayerTest, AReelTheDataLacksOrWithoutActionsOrWithoutAFollowerEndsAndClearsItsOwnPendingName) {
    struct Case {
        const char* name;
        const char* pending;
        const char* left;
        int logged;
    };
    const Case cases[] = {{"no_such_reel", "no_such_reel", "", 1},
                          {"no_such_reel", "other", "other", 1},
                          {"no_actions", "no_actions", "", 0},
                          {"no_next", "no_next", "", 0},
                          {"no_next", "other", "other", 0}};
    for (const Case& c : cases) {
        Hge().ClearLog();
        PlayerProfile.reel_name = c.pending;
        A30_Open(c.name);
        for (int i = 0; i < 3; ++i) Step(16);
        EXPECT_FALSE(A30_State().loaded) << c.name;
        EXPECT_FALSE(ReelRunning) << c.name;
        EXPECT_FALSE(WindowRegistry::IsOpen(30)) << c.name;
        EXPECT_EQ(PlayerProfile.reel_name, c.left) << c.name << " " << c.pending;
        EXPECT_EQ(CountLog("is not in a30_reel"), c.logged) << c.name;
    }
}

TEST_F(ReelPlayerTest, WhileTheExitQuestionStandsTheReelHoldsAndItGoesOnOnceItIsGone) {
    PlayerProfile.reel_name = "held";
    A30_Open("held");
    WindowRegistry::Open(10);
    for (int i = 0; i < 10; ++i) Step(50, true);
    EXPECT_EQ(Position(), 0);  // its time does not run
    WindowRegistry::Close(10);
    Step(50);
    Step(60);
    EXPECT_EQ(Position(), 1);
    for (int i = 0; i < 40; ++i) Step(16);
    WindowRegistry::Open(10);
    Step(16, true);
    EXPECT_EQ(Position(), 1);  // the question's click is no click of the reel's
    WindowRegistry::Close(10);
    Step(16, true);
    EXPECT_EQ(Position(), 2);
    EXPECT_EQ(PlayerProfile.reel_name, "held");  // what the next start plays, should the player leave
}

TEST_F(ReelPlayerTest, TheRestrictionActionSetsWhatTheMapLeavesAndAStopLiftsIt) {
    A30_Open("forb");
    Step(16);
    EXPECT_EQ(ReelRestriction, "play");
    A30_Stop();
    EXPECT_EQ(ReelRestriction, "");
    // A missing text shows empty with a log line.
    Hge().ClearLog();
    ASSERT_EQ(z_engine::Lua::Instance().DoString("texts.a30_reel = {}"), 0);
    A30_Open("ask");
    EXPECT_EQ(CountLog("texts.a30_reel[q] is missing"), 1);
}

}  // namespace
