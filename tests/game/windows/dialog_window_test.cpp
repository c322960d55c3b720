// The frame every dialog window follows, over the shipped data: input waits for the appear,
// Escape and a left click outside the window's shape act as its negative button, the scroll
// windows drop and settle at their pair of heights, and the shared shadow flag is restored by
// copy, also when the screen router drops a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/app/screen_transition.h"
#include "game/level/a14_abort_confirm.h"
#include "game/map/a10_exit_confirm.h"
#include "game/map/a16_player_name.h"
#include "game/map/a17_delete_player.h"
#include "game/map/a21_main_menu.h"
#include "game/map/a24_more_games.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/map/a48_new_player.h"
#include "game/map/a9_player_list.h"
#include "game/services/dialog_shadow.h"
#include "game/windows/a11_message_box.h"
#include "game/windows/a20_game_mode.h"
#include "game/windows/a5_options.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using enum TransitionId;

using ztest::DialogRunTest;

struct WindowCase {
    const char* name;
    int id;
    std::function<void()> open;
    hgeVector inside;  // a point of the window's shape that no button covers
};

std::vector<WindowCase> Windows() {
    return {
        {"exit", 10, [] { A10_Open(); }, hgeVector(300, 250)},
        {"message box", 11, [] { A11_Open(14); }, hgeVector(300, 250)},
        {"player list", 9, [] { A9_Open(); }, hgeVector(150, 100)},
        {"main menu", 21, [] { A21_Open(); }, hgeVector(320, 110)},
        {"options", 5, [] { A5_Open(); }, hgeVector(200, 120)},
        {"game mode", 20, [] { A20_Open(false); }, hgeVector(200, 120)},
        {"more games", 24, [] { A24_Open(); }, hgeVector(150, 100)},
        {"abort", 14, [] { A14_Open(); }, hgeVector(300, 250)},
        {"delete player", 17, [] { A17_Open(false); }, hgeVector(300, 250)},
        {"new player", 48, [] { A48_Open(); }, hgeVector(300, 250)},
        {"rename", 16, [] { A16_Open(1); }, hgeVector(300, 250)},
    };
}

TEST_F(DialogRunTest, EscapeWhileAppearingIsIgnoredAndOnceOpenItClosesTheWindowByItsNegativeButton) {
    const std::vector<WindowCase> windows = Windows();
    for (const WindowCase& w : windows) {
        Do(w.open);
        Tap(HGEK_ESCAPE);
        Then([&w] {
            EXPECT_TRUE(DialogFrame(w.id).appearing) << w.name;
            EXPECT_FALSE(DialogFrame(w.id).vanishing) << w.name;
            EXPECT_TRUE(ShadowUp) << w.name;
            return true;
        });
        WaitOpen(w.id);
        Tap(HGEK_ESCAPE);
        Then([&w] {
            EXPECT_TRUE(DialogFrame(w.id).vanishing) << w.name;
            return true;
        });
        // A second Escape while the window vanishes changes nothing.
        Tap(HGEK_ESCAPE);
        WaitClosed(w.id);
        Then([&w] {
            EXPECT_FALSE(ShadowUp) << w.name;
            EXPECT_FALSE(MapCovered()) << w.name;
            EXPECT_FALSE(MapInputLock()) << w.name;
            return true;
        });
    }
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, ALeftReleaseOutsideTheShapeDismissesWhileARightReleaseOrOneInsideDoesNot) {
    const std::vector<WindowCase> windows = Windows();
    for (const WindowCase& w : windows) {
        Do(w.open);
        WaitOpen(w.id);
        Click(5, 5, HGEK_RBUTTON);
        Click(w.inside.x, w.inside.y);
        WaitFrames(3);
        Then([&w] {
            EXPECT_TRUE(WindowRegistry::IsOpen(w.id)) << w.name;
            EXPECT_FALSE(DialogFrame(w.id).vanishing) << w.name;
            return true;
        });
        Click(5, 5);
        Then([&w] {
            EXPECT_TRUE(DialogFrame(w.id).vanishing) << w.name;
            return true;
        });
        WaitClosed(w.id);
    }
    EXPECT_TRUE(RunSteps());
}

// Scroll windows drop from y 50 down to their first height, then settle at the second, at x 512.
TEST_F(DialogRunTest, ScrollWindowsDropToTheirFirstHeightAndSettleAtTheSecond) {
    struct Drop {
        int id;
        std::function<void()> open;
        float y1, y2;
    };
    const std::vector<Drop> drops = {{9, [] { A9_Open(); }, 410, 380},
                                     {21, [] { A21_Open(); }, 400, 373},
                                     {5, [] { A5_Open(); }, 410, 380},
                                     {20, [] { A20_Open(false); }, 410, 380},
                                     {24, [] { A24_Open(); }, 410, 380}};
    for (const Drop& d : drops) {
        auto ys = std::make_shared<std::vector<float>>();
        auto xs = std::make_shared<std::vector<float>>();
        Do(d.open);
        Then([&d, ys, xs] {
            const hgeVector at = DialogFrame(d.id).background->GetPosition();
            ys->push_back(at.y);
            xs->push_back(at.x);
            return !DialogFrame(d.id).appearing;
        });
        Then([&d, ys, xs] {
            EXPECT_LT(ys->front(), 120) << d.id;
            EXPECT_NEAR(*std::max_element(ys->begin(), ys->end()), d.y1, 0.5) << d.id;
            EXPECT_NEAR(ys->back(), d.y2, 0.5) << d.id;
            for (float x : *xs) EXPECT_EQ(x, 512) << d.id;
            return true;
        });
        Tap(HGEK_ESCAPE);
        WaitClosed(d.id);
    }
    EXPECT_TRUE(RunSteps());
}

// Each window writes back the shadow flag it found: closed in reverse order the flag is off
// again, closed in the order of their opening it stays on with no window up.
TEST_F(DialogRunTest, TheShadowFlagIsRestoredByCopyInBothClosingOrders) {
    auto open_both = [this] {
        Do([] { A9_Open(); });
        WaitOpen(9);
        Do([] { A17_Open(false); });
        WaitOpen(17);
    };
    open_both();
    Do([] {
        A17_Close();
        A9_Close();
        EXPECT_FALSE(ShadowUp);
    });
    open_both();
    Do([] {
        A9_Close();
        A17_Close();
        EXPECT_TRUE(ShadowUp);
        EXPECT_FALSE(WindowRegistry::IsOpen(9) || WindowRegistry::IsOpen(17));
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, AWindowDroppedByTheScreenRouterRestoresTheFlagsItSetWithoutItsVanish) {
    Do([] { A9_Open(); });
    WaitOpen(9);
    Do([] { A48_Open(); });
    WaitOpen(48);
    Do([] {
        EXPECT_TRUE(DialogFrame(9).child_open);
        StartTransition(NewPlayerIntro);
    });
    Then([] { return !WindowRegistry::IsOpen(9); });
    Do([] {
        EXPECT_FALSE(WindowRegistry::IsOpen(48));
        EXPECT_FALSE(DialogFrame(9).vanishing);
        EXPECT_FALSE(DialogFrame(9).child_open);
        EXPECT_FALSE(ShadowUp);
        EXPECT_FALSE(MapCovered());
        EXPECT_FALSE(MapInputLock());
    });
    EXPECT_TRUE(RunSteps());
}

}  // namespace
