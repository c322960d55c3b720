// What both backends share: the state table and its log file, the start guard, the input handed
// to the engine a frame at a time, and where a layout lies on the canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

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
    platform::FrameInput input;
    platform::FrameEvents& events = input.Events();
    EXPECT_FALSE(events.Pop(nullptr));
    EXPECT_EQ(events.LastChar(), 0);

    input.Push(Event(INPUT_KEYDOWN, HGEK_Z, 'z'));  // replaced by the next frame's events
    input.BeginFrame();
    for (const hgeInputEvent& e : {Event(INPUT_KEYDOWN, HGEK_A, 'a'), Event(INPUT_KEYUP, HGEK_A),
                                   Event(INPUT_KEYDOWN, HGEK_SHIFT, 0), Event(INPUT_MOUSEMOVE, 0)})
        input.Push(e);
    input.BeginFrame();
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

hgeInputEvent At(int type, int key, float x) {
    hgeInputEvent e = Event(type, key);
    e.x = x;
    e.y = -x;
    return e;
}

// A key's change and the event that tells of it, where the pointer is (x, -x).
void Change(platform::FrameInput& input, int key, bool down, float x) {
    input.SetHeld(key, down);
    input.Push(At(key == HGEK_LBUTTON ? (down ? INPUT_MBUTTONDOWN : INPUT_MBUTTONUP) : (down ? INPUT_KEYDOWN : INPUT_KEYUP),
                  key, x));
}

// The x of the frame's events, in order.
std::vector<float> Xs(platform::FrameInput& input) {
    std::vector<float> xs;
    hgeInputEvent e;
    while (input.Events().Pop(&e)) xs.push_back(e.x);
    return xs;
}

// Everything arrived between two frames: two clicks, a key's click, the pointer moving between
// and after them. The engine reads the keys every frame: each key changes once a frame at most.
TEST(FrameInputTest, WaitingChangesComeOutOneAFrameInOrderWithThePointerWhereEachHappened) {
    platform::FrameInput input;
    Change(input, HGEK_LBUTTON, true, 1);
    Change(input, HGEK_LBUTTON, false, 1);
    input.Push(At(INPUT_MOUSEMOVE, 0, 2));
    Change(input, HGEK_LBUTTON, true, 2);
    Change(input, HGEK_LBUTTON, false, 2);
    Change(input, HGEK_A, true, 2);
    Change(input, HGEK_A, false, 2);
    input.Push(At(INPUT_MOUSEMOVE, 0, 3));
    struct Frame {
        bool left, a;
        std::vector<float> xs;  // of the frame's events
        float pointer;          // 0: where the pointer is now
    };
    const Frame frames[] = {
        {true, false, {1}, 1},       // the first press; all the rest waits
        {false, false, {1}, 1},      // its release where it happened: the pointer's move waits
        {true, false, {2, 2}, 2},    // the move, then the second press
        // Its release and the key's press, and the key's own release with its event: a keyboard
        // key holds back nothing of the rest. The pointer's move after the release waits.
        {false, true, {2, 2, 2}, 2},
        {false, false, {3}, 0},      // the key's release; nothing waits any more
        {false, false, {}, 0},
    };
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        const Frame& f = frames[i];
        input.BeginFrame();
        EXPECT_EQ(input.KeyDown(HGEK_LBUTTON), f.left);
        EXPECT_EQ(input.KeyDown(HGEK_A), f.a);
        EXPECT_EQ(Xs(input), f.xs);
        EXPECT_EQ(input.Waiting(), f.pointer != 0);
        float x = 0, y = 0;
        EXPECT_EQ(input.FramePointer(&x, &y), f.pointer != 0);
        EXPECT_FLOAT_EQ(x, f.pointer);
        EXPECT_FLOAT_EQ(y, -f.pointer);
    }
    EXPECT_FALSE(input.Arrived(HGEK_LBUTTON));
}

TEST(FrameInputTest, AChangeWaitsOnlyWhileTheKeysLastChangeWasNeitherReadNorThroughAFrame) {
    platform::FrameInput input;
    // Read at once, a change lets the next one through with no frame between (scripted input
    // that is read straight away).
    input.SetHeld(HGEK_A, true);
    EXPECT_TRUE(input.KeyDown(HGEK_A));
    input.SetHeld(HGEK_A, false);
    EXPECT_FALSE(input.Waiting());
    EXPECT_FALSE(input.KeyDown(HGEK_A));
    input.SetHeld(HGEK_A, false);  // no change
    EXPECT_FALSE(input.Waiting());

    // Never read (a key the engine does not poll), the press still holds the release back for
    // one frame only; the events go on at once.
    Change(input, HGEK_F12, true, 1);
    Change(input, HGEK_F12, false, 2);
    input.Push(At(INPUT_KEYDOWN, 0, 3));
    EXPECT_TRUE(input.Arrived(HGEK_F12) == false && input.Waiting());
    input.BeginFrame();
    EXPECT_EQ(Xs(input), std::vector<float>({1, 2, 3}));
    input.BeginFrame();
    EXPECT_EQ(Xs(input), std::vector<float>({}));
    EXPECT_FALSE(input.Waiting());
    EXPECT_FALSE(input.KeyDown(HGEK_F12));

    // Codes beyond the table are never held.
    input.SetHeld(256, true);
    input.SetHeld(-1, true);
    EXPECT_FALSE(input.KeyDown(256));
    EXPECT_FALSE(input.KeyDown(-1));
    EXPECT_FALSE(input.Waiting());
}

// A fast typist on a slow frame: every key's event, with what it types, comes out in the frame it
// arrived, in order; each key still changes once a frame, so no press of a letter typed twice is
// lost; and a click after the typing waits for nothing but itself.
TEST(FrameInputTest, TypedKeysComeOutInTheirFrameWhileEachKeyChangesOnceAFrame) {
    platform::FrameInput input;
    const std::pair<int, char> typed[] = {{HGEK_A, 'a'}, {HGEK_A + 1, 'b'}, {HGEK_A + 1, 'b'}, {HGEK_A, 'a'}, {HGEK_ENTER, '\r'}};
    for (const auto& [key, chr] : typed) {
        input.SetHeld(key, true);
        input.Push(Event(INPUT_KEYDOWN, key, chr));
        input.SetHeld(key, false);
        input.Push(Event(INPUT_KEYUP, key));
    }
    Change(input, HGEK_LBUTTON, true, 5);
    Change(input, HGEK_LBUTTON, false, 5);
    struct Frame {
        bool a, b, enter, left;
        std::string text;  // of the frame's key-downs
        int events;
    };
    const Frame frames[] = {
        {true, true, true, true, "abba\r", 11},
        {false, false, false, false, "", 1},  // the click's release
        {true, true, false, false, "", 0},    // the second press of each letter typed twice
        {false, false, false, false, "", 0},
    };
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        const Frame& f = frames[i];
        input.BeginFrame();
        EXPECT_EQ(input.KeyDown(HGEK_A), f.a);
        EXPECT_EQ(input.KeyDown(HGEK_A + 1), f.b);
        EXPECT_EQ(input.KeyDown(HGEK_ENTER), f.enter);
        EXPECT_EQ(input.KeyDown(HGEK_LBUTTON), f.left);
        std::string text;
        int events = 0;
        hgeInputEvent e;
        for (; input.Events().Pop(&e); ++events)
            if (e.type == INPUT_KEYDOWN) text += static_cast<char>(e.chr);
        EXPECT_EQ(text, f.text);
        EXPECT_EQ(events, f.events);
    }
    EXPECT_FALSE(input.Waiting());
}

// A click comes with the modifiers as they stood: Control let go and pressed again between two
// frames, then a click, is read as a Control-click in the frame where Control is down again; a
// letter's waiting change holds no click.
TEST(FrameInputTest, AClickWaitsForAModifiersWaitingChangeAndForNoOtherKey) {
    struct Case {
        const char* what;
        int key;
        bool left_first;  // the click in the first frame, else in the second
    };
    const Case cases[] = {{"Control", HGEK_CTRL, false}, {"Shift", HGEK_SHIFT, false}, {"a letter", HGEK_A, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::FrameInput input;
        Change(input, c.key, true, 0);
        input.BeginFrame();
        EXPECT_TRUE(input.KeyDown(c.key));
        Change(input, c.key, false, 1);
        Change(input, c.key, true, 2);
        Change(input, HGEK_LBUTTON, true, 3);
        input.BeginFrame();
        EXPECT_FALSE(input.KeyDown(c.key));
        EXPECT_EQ(input.KeyDown(HGEK_LBUTTON), c.left_first);
        input.BeginFrame();
        EXPECT_TRUE(input.KeyDown(c.key));
        EXPECT_TRUE(input.KeyDown(HGEK_LBUTTON));
        EXPECT_FALSE(input.Waiting());
    }
}

// A character that arrives after its key-down joins it, also when the key-down waits; a
// character of a later frame never joins an earlier frame's event.
TEST(FrameInputTest, TheLastPushedEventIsOneOfThoseSinceTheFrameBegan) {
    platform::FrameInput input;
    EXPECT_EQ(input.LastPushed(), nullptr);
    input.Push(Event(INPUT_KEYDOWN, HGEK_A));
    ASSERT_NE(input.LastPushed(), nullptr);
    input.LastPushed()->chr = 'a';
    input.BeginFrame();
    EXPECT_EQ(input.LastPushed(), nullptr);
    EXPECT_EQ(input.Events().LastChar(), 'a');

    // Behind a click, the key's changes and events wait; the character joins the last key-down.
    Change(input, HGEK_LBUTTON, true, 0);
    Change(input, HGEK_LBUTTON, false, 0);
    Change(input, HGEK_Z, true, 0);
    Change(input, HGEK_Z, false, 0);
    Change(input, HGEK_Z, true, 0);
    ASSERT_NE(input.LastPushed(), nullptr);
    input.LastPushed()->chr = 'b';
    for (int frame = 1; frame <= 4; ++frame) {
        input.BeginFrame();
        EXPECT_EQ(input.LastPushed(), nullptr);
        EXPECT_EQ(input.KeyDown(HGEK_LBUTTON), frame == 1) << "frame " << frame;
        EXPECT_EQ(input.KeyDown(HGEK_Z), frame == 2 || frame == 4) << "frame " << frame;
        EXPECT_EQ(input.Events().LastChar(), frame == 2 ? 'b' : 0) << "frame " << frame;
    }
}

struct PlacementCase {
    const char* name;
    int canvas_w, canvas_h, layout_w, layout_h;
    float scale, x, y;
};

// Where the layout's corners land: scaled to the side that limits it, the other side's margins
// split evenly in whole pixels.
TEST(LayoutPlacementTest, FitsTheLayoutUniformlyAndCentresIt) {
    const PlacementCase cases[] = {
        {"its own size", 1024, 768, 1024, 768, 1, 0, 0},
        {"twice its size", 2048, 1536, 1024, 768, 2, 0, 0},
        {"wider, unscaled", 1366, 768, 1024, 768, 1, 171, 0},
        {"wider, unscaled, 1360", 1360, 768, 1024, 768, 1, 168, 0},
        {"wider, scaled down", 1280, 720, 1024, 768, 0.9375f, 160, 0},
        {"4:3, scaled down", 800, 600, 1024, 768, 0.78125f, 0, 0},
        {"narrower (5:4)", 1280, 1024, 1024, 768, 1.25f, 0, 32},
        {"narrower, portrait", 768, 1366, 1024, 768, 0.75f, 0, 395},
        // 13 x (1000 / 13) comes out above 1000 in floats: the margin must still be 0, not -1.
        {"width-limited, inexact scale", 1000, 1000, 13, 5, 1000.0f / 13.0f, 0, 307},
        {"odd margin: the half pixel goes right", 1025, 768, 1024, 768, 1, 0, 0},
        {"off: no layout width", 1366, 768, 0, 768, 1, 0, 0},
        {"off: no layout height", 1366, 768, 1024, 0, 1, 0, 0},
        {"off: a negative size", 1366, 768, -1024, 768, 1, 0, 0},
        {"off: no canvas", 0, 0, 1024, 768, 1, 0, 0},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::LayoutPlacement p = platform::PlaceLayout(c.canvas_w, c.canvas_h, c.layout_w, c.layout_h);
        EXPECT_FLOAT_EQ(p.scale, c.scale);
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, c.y);
        if (c.layout_w <= 0 || c.layout_h <= 0 || c.canvas_w <= 0) {
            EXPECT_TRUE(p.IsIdentity());
            continue;
        }
        // The layout's far corner stays inside the canvas and the margins match, but for the odd
        // pixel and the fitted size's rounding to whole pixels.
        float right = static_cast<float>(c.layout_w), bottom = static_cast<float>(c.layout_h);
        p.ToCanvas(right, bottom);
        EXPECT_LE(right, static_cast<float>(c.canvas_w) + 0.01f);
        EXPECT_LE(bottom, static_cast<float>(c.canvas_h) + 0.01f);
        EXPECT_NEAR(static_cast<float>(c.canvas_w) - right, c.x, 1.5f);
        EXPECT_NEAR(static_cast<float>(c.canvas_h) - bottom, c.y, 1.5f);
        // Every canvas pixel maps into layout units and back onto itself.
        for (int px = 0; px <= c.canvas_w; px += 7) {
            float x = static_cast<float>(px), y = static_cast<float>(px % (c.canvas_h + 1));
            const float x0 = x, y0 = y;
            p.ToLayout(x, y);
            p.ToCanvas(x, y);
            ASSERT_NEAR(x, x0, 1e-3f) << px;
            ASSERT_NEAR(y, y0, 1e-3f) << px;
        }
    }
}

TEST(LayoutPlacementTest, TheStatesPlaceTheLayoutOnTheCanvasOfTheScreenSize) {
    platform::BackendStates states;
    EXPECT_TRUE(states.Placement().IsIdentity()) << "no layout at start";
    states.Set(LayoutWidthState, 1024);
    EXPECT_TRUE(states.Placement().IsIdentity()) << "the width alone is no layout";
    states.Set(LayoutHeightState, 768);
    // 800x600 at start.
    EXPECT_FLOAT_EQ(states.Placement().scale, 0.78125f);
    EXPECT_FLOAT_EQ(states.Placement().x, 0);
    states.Set(HGE_SCREENWIDTH, 1366);
    states.Set(HGE_SCREENHEIGHT, 768);
    EXPECT_FLOAT_EQ(states.Placement().scale, 1);
    EXPECT_FLOAT_EQ(states.Placement().x, 171);
    // A vertex at the layout's origin lands on the margin; its other fields stay.
    hgeVertex v[2];
    v[1].x = 1024;
    v[1].y = 768;
    v[1].tx = 0.5f;
    v[1].col = 0x80FF0000;
    states.Placement().ToCanvas(v, 2);
    EXPECT_FLOAT_EQ(v[0].x, 171);
    EXPECT_FLOAT_EQ(v[0].y, 0);
    EXPECT_FLOAT_EQ(v[1].x, 1195);
    EXPECT_FLOAT_EQ(v[1].y, 768);
    EXPECT_FLOAT_EQ(v[1].tx, 0.5f);
    EXPECT_EQ(v[1].col, 0x80FF0000u);
    states.Set(LayoutHeightState, 0);
    EXPECT_TRUE(states.Placement().IsIdentity()) << "switched off";
}

}  // namespace
