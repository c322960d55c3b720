// Windows over a level in the real game over its shipped data, sampled in every frame of what was
// drawn: nothing of the win window (its prize number, the flown one among it) is drawn once the
// window has closed; the pause menu keeps the board hidden while Options opens over it and closes
// back to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/resources/z_resource_manager.h"
#include "engine/resources/z_texture.h"
#include "game/level/a4_ingame_menu.h"
#include "game/level/int_res.h"
#include "game/level/level_state.h"
#include "game/level/level_win.h"
#include "game/progress/current_level.h"
#include "game/services/wide_layout.h"
#include "game/services/window_ids.h"
#include "game/widgets/dialog_window.h"
#include "game/windows/a5_options.h"
#include "tests/game/app/game_run_fixture.h"
#include "tests/support/test_levels.h"
#include "tests/support/quad_box.h"

namespace {

using ztest::Box;
using ztest::BoxOf;
using ztest::Solid;
HTEXTURE TextureOf(const std::string& name) {
    const auto t = boost::dynamic_pointer_cast<z_engine::Texture>(z_engine::ResourceManager::Find(name));
    return t ? t->GetHandle() : 0;
}

class ClosingWindowsTest : public ztest::LevelFromTitleTest, public ::testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        LevelFromTitleTest::SetUp();
        WindowHandlersOf(kWin4IngameMenu) = WindowHandlers{&A4_Input, &A4_Update, &A4_Render};
        WindowHandlersOf(kWin5Options) = WindowHandlers{&A5_Input, &A5_Update, &A5_Render};
    }
};

// The win window's number at the end of the win: the textures of its letters (and of whatever
// small is drawn with them) are found where the number stands while the window waits for the
// click; from a little after the click (the window's fade) until the level has gone, nothing of
// theirs is drawn there.
TEST_P(ClosingWindowsTest, ThePrizeNumberLeavesWithTheWinWindow) {
    const float frame_s = GetParam();
    Box number{};
    std::vector<HTEXTURE> letters;
    int clicked = -1, sampled = 0;
    std::string left;
    PlayFromTitle(
        "level_005_gold_gem", [] { ztest::StartTestLevel("level_005_gold_gem"); },
        [&](HeadlessHge& hge, int frame) {
            hge.SetFrameDelta(WindowRegistry::IsOpen(1) && CurrentLevelPhase() == kLevelWin ? frame_s : 1.0f / 60);
            if (!WindowRegistry::IsOpen(1) || CurrentLevelPhase() != kLevelWin) return;
            const LevelWinNodes& win = WinNodes();
            if (CurrentLevel.step == 9 && clicked < 0 && win.num) {
                // The number as the frame before drew it, and its letters' textures.
                const auto& at = win.num->GetAbsoluteTransform();
                const float x = at.x + static_cast<float>(CurrentWideScreenOffset());
                number = {x - 60, at.y - 35, x + 60, at.y + 35};
                for (const hgeQuad& q : hge.Quads()) {
                    const Box b = BoxOf(q);
                    if (number.Overlaps(b) && b.x2 - b.x1 < 60 && !ShowsNothing(q.v, 4, q.blend) &&
                        std::find(letters.begin(), letters.end(), q.tex) == letters.end())
                        letters.push_back(q.tex);
                }
                if (frame % 20 == 0) {
                    clicked = frame;
                    hge.SetKey(HGEK_LBUTTON, true);
                }
                return;
            }
            if (clicked >= 0 && frame == clicked + 1) hge.SetKey(HGEK_LBUTTON, false);
            // The window fades in 0.2 s of its effect: a frame or two later nothing is left of it.
            if (clicked < 0 || frame < clicked + std::max(3, static_cast<int>(0.3f / frame_s) + 2)) return;
            ++sampled;
            for (const hgeQuad& q : hge.Quads())
                if (left.empty() && std::find(letters.begin(), letters.end(), q.tex) != letters.end() &&
                    number.Overlaps(BoxOf(q)) && !ShowsNothing(q.v, 4, q.blend))
                    left = "frame " + std::to_string(frame - clicked) + " after the click: a quad at x " +
                           std::to_string(BoxOf(q).x1) + ", y " + std::to_string(BoxOf(q).y1) + " of alpha " +
                           std::to_string(GETA(q.v[0].col));
        },
        [&](HeadlessHge&, int in_play) {
            // The goal in hand at once: the win follows on the calm board.
            if (in_play == 10) {
                g_int_res.count = g_int_res.goal;
                CurrentLevel.gold_earned = 75;
                CurrentLevel.goal_reached = true;
            }
            if (clicked >= 0 && !WindowRegistry::IsOpen(1)) EngineCore::RequestExit();
        },
        4000);
    ASSERT_GE(play_frame_, 0) << "the level never came into play";
    ASSERT_GE(clicked, 0) << "the win window never waited for its click";
    ASSERT_FALSE(letters.empty()) << "no number seen in the win window";
    EXPECT_GT(sampled, 0) << "the level left before the window's fade ended";
    EXPECT_TRUE(left.empty()) << left;
}

// The pause menu, then Options over it, then Options closed: from the frame the pause menu stands
// until after Options has gone, every frame draws a solid window over the board's middle and
// corners.
TEST_P(ClosingWindowsTest, ThePauseMenuKeepsTheBoardHiddenWhileOptionsComeAndGo) {
    const float frame_s = GetParam();
    HTEXTURE window = 0;
    bool options_asked = false, ok_asked = false;
    int standing = -1, closed = -1, seen_options = 0;
    std::string open_frame;
    PlayFromTitle(
        "level_003_heart", [] { ztest::StartTestLevel("level_003_heart"); },
        [&](HeadlessHge& hge, int frame) {
            hge.SetFrameDelta(WindowRegistry::IsOpen(kWin4IngameMenu) ? frame_s : 1.0f / 60);
            if (!WindowRegistry::IsOpen(kWin4IngameMenu)) return;
            if (!window) window = TextureOf("win_medium");
            const DialogWindow& menu = DialogFrame(kWin4IngameMenu);
            const DialogWindow& options = DialogFrame(kWin5Options);
            if (standing < 0 && !menu.appearing) standing = frame;
            if (standing < 0) return;
            if (WindowRegistry::IsOpen(kWin5Options)) ++seen_options;
            // What the frame before drew over the board's middle and corners.
            const float dx = static_cast<float>(CurrentWideScreenOffset());
            const float points[][2] = {{512, 380}, {262, 150}, {762, 150}, {262, 610}, {762, 610}};
            for (const auto& p : points) {
                const bool covered = std::any_of(hge.Quads().begin(), hge.Quads().end(), [&](const hgeQuad& q) {
                    return q.tex == window && Solid(q) && BoxOf(q).Holds(p[0] + dx, p[1]);
                });
                if (!covered && open_frame.empty())
                    open_frame = "frame " + std::to_string(frame - standing) + " of the pause menu (options " +
                                 (WindowRegistry::IsOpen(kWin5Options)
                                      ? (options.appearing ? "appearing" : options.vanishing ? "leaving" : "standing")
                                      : "closed") +
                                 "): the board shows at (" + std::to_string(static_cast<int>(p[0])) + ", " +
                                 std::to_string(static_cast<int>(p[1])) + ")";
            }
            if (!options_asked) {
                options_asked = true;
                A4_OnOptions(nullptr);
            } else if (!ok_asked && WindowRegistry::IsOpen(kWin5Options) && !options.appearing && !options.vanishing) {
                ok_asked = true;
                A5_OnOk(nullptr);
            } else if (ok_asked && !WindowRegistry::IsOpen(kWin5Options) && closed < 0) {
                closed = frame;
            }
            if (closed >= 0 && frame > closed + 5) EngineCore::RequestExit();
        },
        [&](HeadlessHge&, int in_play) {
            if (in_play == 10 && !WindowRegistry::IsOpen(kWin4IngameMenu)) A4_Open(0);
        },
        4000);
    ASSERT_GE(play_frame_, 0) << "the level never came into play";
    ASSERT_NE(window, 0u);
    ASSERT_GE(standing, 0) << "the pause menu never stood";
    EXPECT_GT(seen_options, 0);
    ASSERT_GE(closed, 0) << "Options never closed";
    EXPECT_TRUE(open_frame.empty()) << open_frame;
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, ClosingWindowsTest, ::testing::Values(1.0f / 60, 0.25f));

}  // namespace
