#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/z_input.h"
#include "engine/frame/z_core.h"
#include "tests/support/engine_fixture.h"

namespace {

// The engine's frame function runs on a headless interface, so input goes the way of a real
// frame: the platform's keys and events, then InputState::Update.
class InputTest : public ztest::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        ztest::ResetInput();
        Hge().System_SetState(HGE_FRAMEFUNC, &EngineCore::FrameFunc);
        Hge().SetFrameDelta(0.1f);
    }
    void TearDown() override {
        ztest::ResetInput();
        HeadlessTest::TearDown();
    }
    void Frame() { Hge().StepFrame(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

struct Edges {
    bool pressed, down, released;
};

Edges EdgesOf(int code) {
    return {InputState::IsKeyPressed(code), InputState::IsKeyDown(code), InputState::IsKeyReleased(code)};
}

#define EXPECT_EDGES(code, p, d, r)                         \
    do {                                                    \
        const Edges e = EdgesOf(code);                      \
        EXPECT_EQ(e.pressed, p) << "pressed of " << (code);  \
        EXPECT_EQ(e.down, d) << "down of " << (code);        \
        EXPECT_EQ(e.released, r) << "released of " << (code); \
    } while (0)

TEST_F(InputTest, HeldKeyGivesOnePressOneReleaseAndItsTimeKeepsGrowing) {
    Frame();
    EXPECT_FALSE(InputState::IsAnyKeyDown());
    EXPECT_FLOAT_EQ(InputState::GetTimeSinceRelease(HGEK_A), 60.1f);

    Hge().SetKey(HGEK_A, true);
    Frame();
    EXPECT_EDGES(HGEK_A, true, true, false);
    EXPECT_TRUE(InputState::IsAnyKeyPressed());
    EXPECT_TRUE(InputState::IsAnyKeyDown());
    Frames(3);
    EXPECT_EDGES(HGEK_A, false, true, false);
    EXPECT_FALSE(InputState::IsAnyKeyPressed());
    EXPECT_TRUE(InputState::IsAnyKeyDown());
    EXPECT_NEAR(InputState::GetTimeSinceRelease(HGEK_A), 60.5f, 1e-4);

    Hge().SetKey(HGEK_A, false);
    Frame();
    EXPECT_EDGES(HGEK_A, false, false, true);
    EXPECT_TRUE(InputState::IsAnyKeyReleased());
    EXPECT_FALSE(InputState::IsAnyKeyDown());
    EXPECT_EQ(InputState::GetTimeSinceRelease(HGEK_A), 0.0f);
    Frame();
    EXPECT_EDGES(HGEK_A, false, false, false);
    EXPECT_FALSE(InputState::IsAnyKeyReleased());
    EXPECT_NEAR(InputState::GetTimeSinceRelease(HGEK_A), 0.1f, 1e-6);
}

TEST_F(InputTest, MouseButtonsAreKeysToo) {
    Hge().SetKey(HGEK_RBUTTON, true);
    Frame();
    EXPECT_EDGES(HGEK_RBUTTON, true, true, false);
    EXPECT_EDGES(HGEK_LBUTTON, false, false, false);
}

// A key's state in one frame: P pressed (and down), D held, R released, - up, ? anything else.
char EdgeOf(int code) {
    const Edges e = EdgesOf(code);
    if (e.pressed && e.down && !e.released) return 'P';
    if (!e.pressed && e.down && !e.released) return 'D';
    if (!e.pressed && !e.down && e.released) return 'R';
    if (!e.pressed && !e.down && !e.released) return '-';
    return '?';
}

struct QuickInputCase {
    const char* name;
    // The keys' changes scripted before each frame, in order (code, down).
    std::vector<std::vector<std::pair<int, bool>>> before_frame;
    // Each key's state frame by frame.
    std::vector<std::pair<int, std::string>> expected;
};

// However fast the keys go down and up between two frames, every press of a key reads pressed in
// a frame of its own and its release in a later one, in the order they happened.
TEST_F(InputTest, PressesAndReleasesBetweenTwoFramesEachGetAFrame) {
    constexpr int L = HGEK_LBUTTON, R = HGEK_RBUTTON;
    const QuickInputCase cases[] = {
        {"a click", {{{L, true}, {L, false}}, {}, {}}, {{L, "PR-"}}},
        {"a key's press and release", {{{HGEK_SPACE, true}, {HGEK_SPACE, false}}, {}, {}}, {{HGEK_SPACE, "PR-"}}},
        {"two clicks", {{{L, true}, {L, false}, {L, true}, {L, false}}, {}, {}, {}, {}}, {{L, "PRPR-"}}},
        {"three clicks", {{{L, true}, {L, false}, {L, true}, {L, false}, {L, true}, {L, false}}, {}, {}, {}, {}, {}, {}},
         {{L, "PRPRPR-"}}},
        {"a held button", {{{L, true}}, {}, {}, {{L, false}}, {}}, {{L, "PDDR-"}}},
        {"a held button released and pressed again", {{{L, true}}, {{L, false}, {L, true}}, {}, {{L, false}}, {}},
         {{L, "PRPR-"}}},
        {"a click while another key is held", {{{HGEK_SHIFT, true}}, {{L, true}, {L, false}}, {}, {{HGEK_SHIFT, false}}, {}},
         {{HGEK_SHIFT, "PDDR-"}, {L, "-PR--"}}},
        {"clicks of two buttons, one after the other",
         {{{L, true}, {L, false}, {R, true}, {R, false}}, {}, {}},
         {{L, "PR-"}, {R, "-PR"}}},
        {"two keys going down together", {{{HGEK_A, true}, {HGEK_Z, true}}, {{HGEK_A, false}, {HGEK_Z, false}}, {}},
         {{HGEK_A, "PR-"}, {HGEK_Z, "PR-"}}},
        {"a letter typed twice", {{{HGEK_A, true}, {HGEK_A, false}, {HGEK_A, true}, {HGEK_A, false}}, {}, {}, {}, {}},
         {{HGEK_A, "PRPR-"}}},
        // A key's waiting release holds back no other key nor the mouse; a click holds back what
        // comes after it.
        {"two letters typed", {{{HGEK_A, true}, {HGEK_A, false}, {HGEK_Z, true}, {HGEK_Z, false}}, {}, {}},
         {{HGEK_A, "PR-"}, {HGEK_Z, "PR-"}}},
        {"a key typed, then a click", {{{HGEK_A, true}, {HGEK_A, false}, {L, true}, {L, false}}, {}, {}},
         {{HGEK_A, "PR-"}, {L, "PR-"}}},
        {"a click, then a key typed", {{{L, true}, {L, false}, {HGEK_A, true}, {HGEK_A, false}}, {}, {}, {}},
         {{L, "PR--"}, {HGEK_A, "-PR-"}}},
    };
    for (const QuickInputCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> got(c.expected.size());
        for (const auto& changes : c.before_frame) {
            for (const auto& [code, down] : changes) Hge().SetKey(code, down);
            Frame();
            for (std::size_t k = 0; k < c.expected.size(); ++k) got[k] += EdgeOf(c.expected[k].first);
        }
        for (std::size_t k = 0; k < c.expected.size(); ++k)
            EXPECT_EQ(got[k], c.expected[k].second) << "key " << c.expected[k].first;
        EXPECT_FALSE(InputState::IsAnyKeyDown());
    }
}

TEST_F(InputTest, TwoClicksBetweenTwoFramesAreADoublePress) {
    KeyBinding click;
    click.AddKey(HGEK_LBUTTON);
    for (int i = 0; i < 2; ++i) {
        Hge().SetKey(HGEK_LBUTTON, true);
        Hge().SetKey(HGEK_LBUTTON, false);
    }
    Frame();
    EXPECT_TRUE(click.IsPressed());
    EXPECT_FALSE(click.IsDoublePressed());
    Frame();
    EXPECT_TRUE(click.IsReleased());
    Frame();
    EXPECT_TRUE(click.IsPressed());
    EXPECT_TRUE(click.IsDoublePressed()) << "0.1 s after the first click's release";
}

// Each queued click reads where the pointer was when it happened; once nothing waits the pointer
// is where it is now.
TEST_F(InputTest, QueuedClicksReadWhereThePointerWas) {
    struct Click {
        float x, y;
    };
    for (const Click at : {Click{10, 20}, Click{300, 200}}) {
        Hge().SetMouse(at.x, at.y);
        Hge().SetKey(HGEK_LBUTTON, true);
        Hge().SetKey(HGEK_LBUTTON, false);
    }
    Hge().SetMouse(500, 400);
    struct Expected {
        char left;
        hgeVector pointer;
    };
    const Expected frames[] = {
        {'P', {10, 20}}, {'R', {10, 20}}, {'P', {300, 200}}, {'R', {500, 400}}, {'-', {500, 400}},
    };
    for (const Expected& f : frames) {
        Frame();
        EXPECT_EQ(EdgeOf(HGEK_LBUTTON), f.left);
        EXPECT_EQ(InputState::GetMousePos(), f.pointer) << "on " << f.left;
    }

    // Put somewhere while clicks still wait, the pointer reads where it was put.
    Hge().SetKey(HGEK_LBUTTON, true);
    Hge().SetKey(HGEK_LBUTTON, false);
    Frame();
    InputState::SetMousePos(7, 8);
    EXPECT_EQ(InputState::GetMousePos(), hgeVector(7, 8));
}

// Every move the platform reports reaches the frame, with the button changes among them, and the
// path starts where the last frame read the pointer; a pointer put somewhere starts it there.
TEST_F(InputTest, ThePointerPathHoldsEveryReportedMoveOfTheFrame) {
    using InputState::PointerStep;
    const auto steps = [] {
        std::vector<std::pair<int, hgeVector>> out;
        for (const PointerStep& s : InputState::GetPointerPath()) out.emplace_back(s.type, s.pos);
        return out;
    };
    Hge().MoveMouse(10, 20);
    Frame();
    Hge().MoveMouse(40, 20);
    Hge().SetKey(HGEK_LBUTTON, true);
    Hge().MoveMouse(80, 30);
    Hge().MoveMouse(120, 60);
    Hge().SetMouse(130, 70);  // put, not reported
    Frame();
    EXPECT_EQ(InputState::GetPathStart(), hgeVector(10, 20));
    EXPECT_EQ(steps(), (std::vector<std::pair<int, hgeVector>>{{INPUT_MOUSEMOVE, {40, 20}},
                                                               {INPUT_MBUTTONDOWN, {40, 20}},
                                                               {INPUT_MOUSEMOVE, {80, 30}},
                                                               {INPUT_MOUSEMOVE, {120, 60}}}));
    EXPECT_EQ(InputState::GetPointerPath()[1].key, HGEK_LBUTTON);
    Frame();
    EXPECT_TRUE(InputState::GetPointerPath().empty());
    EXPECT_EQ(InputState::GetPathStart(), hgeVector(130, 70));
    InputState::SetMousePos(300, 200);
    Frame();
    EXPECT_EQ(InputState::GetPathStart(), hgeVector(300, 200));
}

TEST_F(InputTest, CodesOutsideThePolledListReadFalseForever) {
    // 0 and 250 are real key codes the platform may report; the others are out of range.
    Hge().SetKey(0, true);
    Hge().SetKey(250, true);
    Frames(2);
    for (int code : {0, 250, 3, 254, -1, 255, 1000}) {
        EXPECT_EDGES(code, false, false, false);
        EXPECT_EQ(InputState::GetTimeSinceRelease(code), 60.0f) << code;
    }
    EXPECT_FALSE(InputState::IsAnyKeyDown());
}

struct DoublePressCase {
    const char* name;
    float frame_delta;
    int interval_ms;  // 0 keeps the default
    bool expected;
};

void PrintTo(const DoublePressCase& c, std::ostream* os) { *os << c.name; }

class DoublePressTest : public InputTest, public ::testing::WithParamInterface<DoublePressCase> {};

TEST_P(DoublePressTest, SecondPressCountsOnlyWithinTheInterval) {
    const DoublePressCase& c = GetParam();
    KeyBinding binding;
    binding.AddKey(HGEK_ENTER);
    if (c.interval_ms) binding.SetDoublePressInterval(c.interval_ms);
    Hge().SetFrameDelta(c.frame_delta);

    Hge().SetKey(HGEK_ENTER, true);
    Frame();
    EXPECT_TRUE(binding.IsPressed());
    EXPECT_FALSE(binding.IsDoublePressed()) << "the first press after start";
    Hge().SetKey(HGEK_ENTER, false);
    Frame();  // released: the time restarts at 0
    Frames(2);
    Hge().SetKey(HGEK_ENTER, true);
    Frame();  // the press frame adds its delta first: three deltas since the release
    EXPECT_TRUE(binding.IsPressed());
    EXPECT_EQ(binding.IsDoublePressed(), c.expected);
    Frame();
    EXPECT_FALSE(binding.IsDoublePressed()) << "only on the frame of the press";
}

INSTANTIATE_TEST_SUITE_P(Cases, DoublePressTest,
                         ::testing::Values(DoublePressCase{"after_0_3s", 0.1f, 0, true},
                                           DoublePressCase{"after_0_45s", 0.15f, 0, false},
                                           DoublePressCase{"after_0_3s_interval_250", 0.1f, 250, false},
                                           DoublePressCase{"after_0_45s_interval_500", 0.15f, 500, true}),
                         [](const ::testing::TestParamInfo<DoublePressCase>& p) { return std::string(p.param.name); });

TEST_F(InputTest, TypedCharacterIsTheLastKeyDownOfTheFrame) {
    Hge().TypeKey(HGEK_A, 'a');
    Frame();
    EXPECT_EQ(InputState::GetChar(), u'a');
    EXPECT_EQ(InputState::GetHgeChar(), 'a');

    Frame();
    EXPECT_EQ(InputState::GetChar(), 0) << "nothing typed this frame";

    // The edit field relies on Backspace as 8 and Enter as 13.
    Hge().TypeKey(HGEK_BACKSPACE, 8);
    Frame();
    EXPECT_EQ(InputState::GetChar(), 8);
    Hge().TypeKey(HGEK_ENTER, 13);
    Frame();
    EXPECT_EQ(InputState::GetChar(), 13);

    // A letter beyond one byte arrives as its UTF-16 unit.
    Hge().TypeKey(HGEK_A, 0x0416);
    Frame();
    EXPECT_EQ(InputState::GetChar(), u'\u0416');

    // A later key-down without a character clears the earlier one; key-ups do not.
    Hge().TypeKey(HGEK_A, 'x');
    Hge().TypeKey(HGEK_SHIFT, 0);
    Frame();
    EXPECT_EQ(InputState::GetChar(), 0);
    Hge().TypeKey(HGEK_A, 'y');
    hgeInputEvent up;
    up.type = INPUT_KEYUP;
    up.key = HGEK_A;
    Hge().PushEvent(up);
    Frame();
    EXPECT_EQ(InputState::GetChar(), u'y');
}

TEST_F(InputTest, SuppressingAKeyThatIsNotDownEndsWithoutTouchingIt) {
    InputState::SuppressKey(HGEK_LBUTTON);
    Frame();  // not down: the suppression ends here
    Hge().SetKey(HGEK_LBUTTON, true);
    Frame();
    EXPECT_EDGES(HGEK_LBUTTON, true, true, false);
    Hge().SetKey(HGEK_LBUTTON, false);
    Frame();
    EXPECT_EDGES(HGEK_LBUTTON, false, false, true);
}

TEST_F(InputTest, SuppressedHeldKeyLosesItsReleaseFrame) {
    Hge().SetKey(HGEK_LBUTTON, true);
    Frame();
    InputState::SuppressKey(HGEK_LBUTTON);
    Frames(2);
    EXPECT_EDGES(HGEK_LBUTTON, false, true, false);
    Hge().SetKey(HGEK_LBUTTON, false);
    Frame();
    EXPECT_EDGES(HGEK_LBUTTON, false, false, false);
    EXPECT_TRUE(InputState::IsAnyKeyReleased()) << "the any-flags keep the swallowed release";
    EXPECT_EQ(InputState::GetTimeSinceRelease(HGEK_LBUTTON), 0.0f);

    // The next click is an ordinary one again.
    Hge().SetKey(HGEK_LBUTTON, true);
    Frame();
    EXPECT_EDGES(HGEK_LBUTTON, true, true, false);
}

TEST_F(InputTest, BindingAnswersForAnyOfItsKeys) {
    KeyBinding empty;
    KeyBinding escape;
    escape.AddKey(HGEK_ESCAPE);
    escape.AddKey(HGEK_SPACE);
    escape.AddKey(HGEK_SPACE);  // listed twice: harmless

    Hge().SetKey(HGEK_SPACE, true);
    Frame();
    EXPECT_TRUE(escape.IsPressed());
    EXPECT_TRUE(escape.IsDown());
    EXPECT_FALSE(escape.IsReleased());
    EXPECT_FALSE(empty.IsPressed());
    EXPECT_FALSE(empty.IsDown());
    Hge().SetKey(HGEK_SPACE, false);
    Hge().SetKey(HGEK_ESCAPE, true);
    Frame();
    EXPECT_TRUE(escape.IsPressed());
    EXPECT_TRUE(escape.IsReleased());
    EXPECT_FALSE(empty.IsReleased());
    EXPECT_FALSE(empty.IsDoublePressed());

    escape.Clear();
    EXPECT_FALSE(escape.IsPressed());
    EXPECT_FALSE(escape.IsDown());
}

TEST_F(InputTest, MousePositionWarpAndWheel) {
    InputState::SetMousePos(120.5f, 64.0f);
    EXPECT_EQ(InputState::GetMousePos(), hgeVector(120.5f, 64.0f));
    Hge().AddWheel(-2);
    Frame();
    EXPECT_EQ(InputState::GetMouseWheel(), -2);
    Frame();
    EXPECT_EQ(InputState::GetMouseWheel(), 0);
}

}  // namespace
