// The game's key lists: which keys release which action.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/z_input.h"
#include "game/services/game_keys.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/engine_reset.h"

namespace {

// Presses keys in the headless backend and reads the global key lists that BindKeys fills.
class GameKeysTest : public ztest::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        ztest::ResetInput();
        // The lists are globals, so they are emptied first; otherwise bindings left by an earlier
        // test would mix with those of BindKeys.
        for (KeyBinding* k : {&key_click, &key_any, &key_escape, &key_screenshot, &key_screen_log}) k->Clear();
        BindKeys();
        // Input is sampled inside the frame function, so each StepFrame gives one reading of the
        // keys. Returning false tells HGE to keep running.
        Hge().System_SetState(HGE_FRAMEFUNC, [] {
            InputState::Update();
            return false;
        });
        Hge().System_Initiate();
    }
    // Which lists report a release in the frame the key comes up.
    std::vector<bool> ReleasedBy(int code) {
        // A release needs two readings: one frame with the key down, then one with it up. The
        // lists are read right after the second, before another frame would replace that state.
        Hge().SetKey(code, true);
        Hge().StepFrame();
        Hge().SetKey(code, false);
        Hge().StepFrame();
        // The order must match the order of Case::lists, because the two vectors are compared as a
        // whole.
        return {key_click.IsReleased(), key_any.IsReleased(), key_escape.IsReleased(),
                key_screenshot.IsReleased(), key_screen_log.IsReleased()};
    }
};

TEST_F(GameKeysTest, EachKeyReleasesItsActionsOnly) {
    struct Case {
        int code;
        std::vector<bool> lists;  // click, any, escape, screenshot, screen log
    };
    // The cases include keys that belong to a single list, such as the right button in any alone,
    // keys in two, such as Escape, and keys in none, such as F1, which sits right beside the
    // screenshot key.
    const Case cases[] = {
        {HGEK_LBUTTON, {true, true, false, false, false}}, {HGEK_RBUTTON, {false, true, false, false, false}},
        {HGEK_ESCAPE, {false, true, true, false, false}},   {HGEK_ENTER, {false, true, false, false, false}},
        {HGEK_SPACE, {false, true, false, false, false}},   {HGEK_F1 + 1, {false, false, false, true, false}},
        {'R', {false, false, false, false, true}},          {HGEK_MBUTTON, {false, false, false, false, false}},
        {'A', {false, false, false, false, false}},         {HGEK_F1, {false, false, false, false, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReleasedBy(c.code), c.lists) << "key " << c.code;
}

}  // namespace
