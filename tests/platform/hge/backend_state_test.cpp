// What both backends share: the state table and its log file, the start guard, and the queue of
// one frame's input events.
#include <gtest/gtest.h>

#include <deque>

#include "platform/hge/backend_state.h"
#include "tests/support/engine_fixture.h"

namespace {

bool Frame() { return false; }

TEST(BackendStatesTest, StartValuesAndStatesNeverSet) {
    const platform::BackendStates states;
    EXPECT_FALSE(states.Get(HGE_WINDOWED));
    EXPECT_TRUE(states.Get(HGE_USESOUND));
    EXPECT_TRUE(states.Get(HGE_SHOWSPLASH));
    EXPECT_EQ(states.Get(HGE_SCREENWIDTH), 800);
    EXPECT_EQ(states.Get(HGE_SCREENHEIGHT), 600);
    EXPECT_EQ(states.Get(HGE_SCREENBPP), 32);
    EXPECT_EQ(states.Get(FullscreenWidthState), -1);
    EXPECT_EQ(states.Get(FullscreenHeightState), -1);
    // Never set: false, null, 0, "".
    EXPECT_FALSE(states.Get(HGE_ZBUFFER));
    EXPECT_EQ(states.Get(HGE_FRAMEFUNC), nullptr);
    EXPECT_EQ(states.Get(HGE_ICON), 0);
    EXPECT_STREQ(states.Get(HGE_TITLE), "");
    EXPECT_EQ(states.ParentWindow(), nullptr);
}

TEST(BackendStatesTest, SetValuesReadBackAndANullStringIsEmpty) {
    platform::BackendStates states;
    states.Set(HGE_WINDOWED, true);
    states.Set(HGE_SCREENWIDTH, 1024);
    states.Set(HGE_FRAMEFUNC, &Frame);
    states.Set(HGE_TITLE, "title");
    int parent = 0;
    states.SetParentWindow(&parent);
    EXPECT_TRUE(states.Get(HGE_WINDOWED));
    EXPECT_EQ(states.Get(HGE_SCREENWIDTH), 1024);
    EXPECT_EQ(states.Get(HGE_FRAMEFUNC), &Frame);
    EXPECT_STREQ(states.Get(HGE_TITLE), "title");
    EXPECT_EQ(states.ParentWindow(), &parent);
    states.Set(HGE_TITLE, nullptr);
    EXPECT_STREQ(states.Get(HGE_TITLE), "");
}

TEST(BackendStatesTest, LogFileStartsAfreshAndTakesLinesVerbatim) {
    ztest::TempDir dir;
    const std::string path = dir.Write("game.log", "old run\n");
    platform::BackendStates states;
    states.Log("before any file");  // no file: nothing written anywhere
    states.Set(HGE_LOGFILE, path.c_str());
    EXPECT_EQ(dir.Read("game.log"), "");
    states.Log("100% %s %n");
    states.Log(nullptr);
    EXPECT_EQ(dir.Read("game.log"), "100% %s %n\n\n");
    states.Set(HGE_LOGFILE, "");
    states.Log("after");
    EXPECT_EQ(dir.Read("game.log"), "100% %s %n\n\n");
}

TEST(BackendStatesTest, StartNeedsInitiateAndAFrameFunction) {
    platform::BackendStates states;
    EXPECT_EQ(states.StartError(false), "System_Start: System_Initiate was not called");
    EXPECT_EQ(states.StartError(true), "System_Start: no frame function");
    states.Set(HGE_FRAMEFUNC, &Frame);
    EXPECT_EQ(states.StartError(true), "");
}

hgeInputEvent Event(int type, int key, int chr = 0) {
    hgeInputEvent e;
    e.type = type;
    e.key = key;
    e.chr = chr;
    return e;
}

TEST(FrameEventsTest, PopsInOrderAndTheLastKeyDownGivesTheCharacter) {
    platform::FrameEvents events;
    EXPECT_FALSE(events.Pop(nullptr));
    EXPECT_EQ(events.LastChar(), 0);

    std::deque<hgeInputEvent> pending = {Event(INPUT_KEYDOWN, HGEK_A, 'a'), Event(INPUT_KEYUP, HGEK_A),
                                         Event(INPUT_KEYDOWN, HGEK_SHIFT, 0), Event(INPUT_MOUSEMOVE, 0)};
    events.Push(Event(INPUT_KEYDOWN, HGEK_Z, 'z'));  // replaced by the next frame's events
    events.TakeFrom(pending);
    EXPECT_TRUE(pending.empty());
    // A key-down that types nothing still wins: the frame's character is 0.
    EXPECT_EQ(events.LastChar(), 0);

    hgeInputEvent e;
    ASSERT_TRUE(events.Pop(&e));
    EXPECT_EQ(e.key, HGEK_A);
    EXPECT_EQ(e.chr, 'a');
    ASSERT_TRUE(events.Pop(nullptr));  // popped unread
    ASSERT_TRUE(events.Pop(&e));
    EXPECT_EQ(e.key, HGEK_SHIFT);
    ASSERT_TRUE(events.Pop(&e));
    EXPECT_EQ(e.type, INPUT_MOUSEMOVE);
    EXPECT_TRUE(events.Empty());
    EXPECT_FALSE(events.Pop(&e));
}

}  // namespace
