// SDL keyboard, text and mouse events as the platform interface reports them: key codes,
// typed characters, held keys, wheel and mouse positions of one frame.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <vector>

#include "tests/platform/sdl_window_fixture.h"

namespace {

// Feeds a fixed script of SDL events through one frame of the main loop and compares what the
// interface reports with the list expected. The frame callback takes no argument, so it leaves its
// findings in a file-level record, which the test clears before the loop starts and reads once it
// has returned. Small builders make the SDL half of each step, and two lambdas in the test make
// the expected half. Held keys, last character, wheel and mouse position are checked last, as they
// sum up the whole script.
struct FrameRecord {
    std::vector<hgeInputEvent> events;
    int chr = 0, wheel = 0;
    float mouse_x = 0, mouse_y = 0;
    bool shift = false, a = false, backspace = false, rbutton = false, lbutton = false;
};
FrameRecord g_frame;

bool RecordFrame() {
    HGE* hge = CreateSdlHge();  // the same interface, one more reference
    // Reading on until the queue is empty lets the size check catch surplus events as well as lost
    // ones.
    hgeInputEvent e;
    while (hge->Input_GetEvent(&e)) g_frame.events.push_back(e);
    g_frame.chr = hge->Input_GetChar();
    g_frame.wheel = hge->Input_GetMouseWheel();
    hge->Input_GetMousePos(&g_frame.mouse_x, &g_frame.mouse_y);
    g_frame.shift = hge->Input_GetKeyState(HGEK_SHIFT);
    g_frame.a = hge->Input_GetKeyState(HGEK_A);
    g_frame.backspace = hge->Input_GetKeyState(HGEK_BACKSPACE);
    g_frame.rbutton = hge->Input_GetKeyState(HGEK_RBUTTON);
    g_frame.lbutton = hge->Input_GetKeyState(HGEK_LBUTTON);
    // Gives back the reference taken at the top; without this the shared object would outlive its
    // other holders.
    hge->Release();
    return true;  // one frame
}

// Takes a copy so that SDL has an address to read from; SDL_PushEvent answers 1 only when the
// event was really queued, not when a filter dropped it.
void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

// Position and label are separate arguments because a layout may pair them differently. The
// modifiers are those the event itself claims; nothing is carried over from earlier calls.
SDL_Event Key(bool down, SDL_Scancode scancode, SDL_Keycode keycode, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = keycode;
    e.key.keysym.mod = mod;
    return e;
}

// The event starts zeroed and the copy stops one byte short of the buffer, so the text stays
// terminated even when it is cut.
SDL_Event Text(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}

SDL_Event Button(bool down, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

}  // namespace

TEST_F(sdl_window, InputEventsOfOneFrame) {
    struct Step {
        SDL_Event sdl;
        bool reported;  // false: the event must not produce an input event
        // Left as {} where nothing is reported; such steps are filtered out before the comparison.
        hgeInputEvent expected;
    };
    const auto key = [](int type, int code, int chr, int flags = 0) {
        hgeInputEvent e;
        e.type = type;
        e.key = code;
        e.chr = chr;
        e.flags = flags;
        return e;
    };
    // Moves and buttons keep wheel at 0, and that zero is compared too. Flags are checked for key
    // events alone.
    const auto mouse = [](int type, int code, float x, float y, int wheel = 0) {
        hgeInputEvent e;
        e.type = type;
        e.key = code;
        e.x = x;
        e.y = y;
        e.wheel = wheel;
        return e;
    };
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 20;
    // No position is set here: the expected 9, 8 must come from the button release just before the
    // wheel steps.
    SDL_Event wheel_up{};
    wheel_up.type = SDL_MOUSEWHEEL;
    wheel_up.wheel.y = 2;
    SDL_Event wheel_down = wheel_up;
    wheel_down.wheel.y = -1;
    // The order matters, since text belongs to the key-down before it. SDLK_a on the Q position
    // gets no character because another key-down follows, and '&' then goes to the digit key.
    // Backspace and Enter have their characters, 8 and 13, without any text event. The bytes C3 A9
    // decode to (3 << 6) + 0x29 = 0xE9, while the euro sign is 0x20AC and is dropped.
    const Step steps[] = {
        {Key(true, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT), true, key(INPUT_KEYDOWN, HGEK_SHIFT, 0, HGEINP_SHIFT)},
        {Key(true, SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT), true, key(INPUT_KEYDOWN, HGEK_A, 'A', HGEINP_SHIFT)},
        {Text("A"), false, {}},
        {Key(false, SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT), true, key(INPUT_KEYUP, HGEK_A, 0, HGEINP_SHIFT)},
        // The right Shift goes down before the left one comes up: Shift stays held.
        {Key(true, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, KMOD_SHIFT), true, key(INPUT_KEYDOWN, HGEK_SHIFT, 0, HGEINP_SHIFT)},
        {Key(false, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_RSHIFT), true, key(INPUT_KEYUP, HGEK_SHIFT, 0, HGEINP_SHIFT)},
        {Key(true, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), true, key(INPUT_KEYDOWN, HGEK_BACKSPACE, 8)},
        {Key(true, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, true), true,
         key(INPUT_KEYDOWN, HGEK_BACKSPACE, 8, HGEINP_REPEAT)},
        {Key(true, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM), true,
         key(INPUT_KEYDOWN, HGEK_ENTER, 13, HGEINP_NUMLOCK)},
        {Key(true, SDL_SCANCODE_KP_5, SDLK_KP_5), true, key(INPUT_KEYDOWN, HGEK_NUMPAD0 + 5, '5')},
        {Text("5"), false, {}},
        {Key(true, SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON), true, key(INPUT_KEYDOWN, HGEK_SEMICOLON, ';')},
        {Text(";"), false, {}},
        {Key(true, SDL_SCANCODE_F12, SDLK_F12), true, key(INPUT_KEYDOWN, HGEK_F12, 0)},
        // AZERTY: the key labelled A sits where Q is; the digit row types symbols.
        {Key(true, SDL_SCANCODE_Q, SDLK_a), true, key(INPUT_KEYDOWN, HGEK_A, 0)},
        {Key(true, SDL_SCANCODE_1, SDLK_AMPERSAND), true, key(INPUT_KEYDOWN, HGEK_0 + 1, '&')},
        {Text("&"), false, {}},
        {Key(true, SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN), false, {}},
        {Text("\xC3\xA9"), true, key(INPUT_KEYDOWN, 0, 0xE9)},  // Latin-1 fits one byte
        {Text("\xE2\x82\xAC"), false, {}},                    // the euro sign does not
        {motion, true, mouse(INPUT_MOUSEMOVE, 0, 10, 20)},
        {Button(true, SDL_BUTTON_RIGHT, 5, 6), true, mouse(INPUT_MBUTTONDOWN, HGEK_RBUTTON, 5, 6)},
        {Button(true, SDL_BUTTON_LEFT, 7, 8), true, mouse(INPUT_MBUTTONDOWN, HGEK_LBUTTON, 7, 8)},
        {Button(false, SDL_BUTTON_LEFT, 9, 8), true, mouse(INPUT_MBUTTONUP, HGEK_LBUTTON, 9, 8)},
        {wheel_up, true, mouse(INPUT_MOUSEWHEEL, 0, 9, 8, 2)},
        {wheel_down, true, mouse(INPUT_MOUSEWHEEL, 0, 9, 8, -1)},
        // Text with no key-down waiting for it arrives as a key-down of its own.
        {Text("x"), true, key(INPUT_KEYDOWN, 0, 'x')},
    };
    // Everything is queued before the loop starts, so a single frame has to deliver it all.
    for (const Step& s : steps) Push(s.sdl);

    // The callback appends to the events, so leftovers of an earlier run would shift every
    // comparison.
    g_frame = FrameRecord{};
    hge_->System_SetState(HGE_FRAMEFUNC, &RecordFrame);
    ASSERT_TRUE(hge_->System_Start());

    std::vector<hgeInputEvent> expected;
    for (const Step& s : steps)
        if (s.reported) expected.push_back(s.expected);
    // Stops the test on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(g_frame.events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("event " + std::to_string(i));
        const hgeInputEvent& got = g_frame.events[i];
        const hgeInputEvent& want = expected[i];
        EXPECT_EQ(got.type, want.type);
        EXPECT_EQ(got.key, want.key);
        EXPECT_EQ(got.chr, want.chr);
        if (want.type == INPUT_KEYDOWN || want.type == INPUT_KEYUP) {
            EXPECT_EQ(got.flags, want.flags);
        } else {
            EXPECT_EQ(got.wheel, want.wheel);
            EXPECT_FLOAT_EQ(got.x, want.x);
            EXPECT_FLOAT_EQ(got.y, want.y);
        }
    }
    EXPECT_EQ(g_frame.chr, 'x') << "the last key-down's character";
    // The frame's total, 2 - 1, and not the last wheel step.
    EXPECT_EQ(g_frame.wheel, 1);
    EXPECT_FLOAT_EQ(g_frame.mouse_x, 9);
    EXPECT_FLOAT_EQ(g_frame.mouse_y, 8);
    // The Backspace and later events carry no Shift modifier, yet the right Shift was never
    // released, so it must still read as held.
    EXPECT_TRUE(g_frame.shift);
    EXPECT_TRUE(g_frame.a) << "the AZERTY A is still down";
    EXPECT_TRUE(g_frame.backspace);
    EXPECT_TRUE(g_frame.rbutton);
    // Pressed and released within the frame: the state is the one after the last event.
    EXPECT_FALSE(g_frame.lbutton);
    EXPECT_FALSE(hge_->Input_GetKeyState(300));
}
