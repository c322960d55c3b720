// The Menu button's pop-up in the real game over its shipped data, on a 4:3 and a wide screen, at a
// few frames a second: the pointer rests on the button, a click whose press, release and the move
// to the board all come within one long frame (the game takes them a frame apart), then the pointer
// rests on the board. In every frame the pop-up is open only while the pointer is on the button,
// and wherever it is drawn it stands beside the button, never out on the board.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/z_input.h"
#include "game/level/a4_ingame_menu.h"
#include "game/level/level_state.h"
#include "game/progress/current_level.h"
#include "game/services/intersect_shapes.h"
#include "game/services/wide_layout.h"
#include "game/services/window_ids.h"
#include "game/widgets/cover_popups.h"
#include "tests/game/app/game_run_fixture.h"
#include "tests/support/test_levels.h"

namespace {

// The Menu button's shape in the layout (the file's place, moved left by the wide-screen offset).
constexpr float kButtonX1 = 20, kButtonY1 = 700, kButtonX2 = 120, kButtonY2 = 760;

class MenuPopupRunTest : public ztest::LevelFromTitleTest,
                         public ::testing::WithParamInterface<std::tuple<int, float>> {
protected:
    void SetUp() override {
        LevelFromTitleTest::SetUp();
        const int width = std::get<0>(GetParam());
        SetDesktop(width, 768, width, 768);
        WindowHandlersOf(kWin4IngameMenu) = WindowHandlers{&A4_Input, &A4_Update, &A4_Render};
    }
};

TEST_P(MenuPopupRunTest, ThePopupStandsBesideItsButtonAndOnlyWhileThePointerIsOnIt) {
    const float frame_s = std::get<1>(GetParam());
    SCOPED_TRACE(std::to_string(std::get<0>(GetParam())) + " wide, " + std::to_string(frame_s) + " s a frame");
    // The frame (counted from the one that reads the pointer on the button) whose step ends the
    // pop-up's wait of 500 ms: the click is taken then, its press read a frame before.
    const int wait_ends = static_cast<int>(0.5f / frame_s) + 1;
    const int settle = static_cast<int>(1.0f / frame_s) + 4;  // about a second
    int on_button = -1, clicked = -1, menu_frames = 0, board_frames = 0, back = -1, shown_beside = 0;
    std::string fault;
    const auto popup = []() -> const CoverNode* {
        const int slot = InterfaceCoverSet.Find("g_interface", "menu");
        return slot < 0 ? nullptr : &InterfaceCoverSet.Slot(slot);
    };
    PlayFromTitle(
        "level_003_heart", [] { ztest::StartTestLevel("level_003_heart"); },
        [&](HeadlessHge& hge, int frame) {
            hge.SetFrameDelta(play_frame_ >= 0 && frame - play_frame_ >= 9 ? frame_s : 1.0f / 60);
        },
        [&](HeadlessHge& hge, int in_play) {
            const float dx = static_cast<float>(CurrentWideScreenOffset());
            // Scripted in the canvas' pixels: the design's part of a wide screen starts at the offset.
            const float bx = 70, by = 730;  // the button's middle, at the screen's left edge
            const CoverNode* p = popup();
            if (in_play == 20) {
                on_button = in_play;
                hge.MoveMouse(bx, by);
            }
            if (on_button < 0 || !p) return;
            // What the frame before did: the pointer the game read, the pop-up's state and place.
            const hgeVector m = InputState::GetMousePos();
            const bool pointer_on = IntersectShapes::HitF("g_int", "menu", -dx, 0);
            if (p->IsOpen() && !pointer_on && fault.empty())
                fault = "frame " + std::to_string(in_play) + ": the pop-up open with the pointer at (" +
                        std::to_string(static_cast<int>(m.x)) + ", " + std::to_string(static_cast<int>(m.y)) + ")";
            if (p->IsVisible()) {
                const hgeVector at = p->Root()->GetPosition();
                const bool beside = at.x >= kButtonX1 - dx - 1 && at.x <= kButtonX2 - dx + 1 && at.y >= kButtonY1 - 1 &&
                                    at.y <= kButtonY2 + 1;
                if (!beside && fault.empty())
                    fault = "frame " + std::to_string(in_play) + ": the pop-up drawn at (" +
                            std::to_string(static_cast<int>(at.x)) + ", " + std::to_string(static_cast<int>(at.y)) +
                            "), away from the button";
                if (beside && p->IsOpen() && back >= 0) ++shown_beside;
            }
            if (WindowRegistry::IsOpen(kWin4IngameMenu)) ++menu_frames;
            // The click, late: pressed and released, the pointer off to the board, all within one
            // frame, just as the pop-up's wait runs out.
            if (in_play == on_button + wait_ends - 2) {
                clicked = in_play;
                hge.SetKey(HGEK_LBUTTON, true);
                hge.SetKey(HGEK_LBUTTON, false);
                hge.MoveMouse(512 + dx, 384);
            }
            // The menu stands a second, Escape closes it, the pointer rests on the board a second,
            // then on the button again, where the pop-up shows.
            if (menu_frames == settle) hge.SetKey(HGEK_ESCAPE, true);
            if (menu_frames == settle + 1) hge.SetKey(HGEK_ESCAPE, false);
            if (clicked >= 0 && menu_frames > 0 && !WindowRegistry::IsOpen(kWin4IngameMenu)) ++board_frames;
            if (board_frames == settle) {
                back = in_play;
                hge.MoveMouse(bx, by);
            }
            if (back >= 0 && in_play > back + 2 * settle) EngineCore::RequestExit();
        },
        6000);
    ASSERT_GE(play_frame_, 0) << "the level never came into play";
    ASSERT_NE(popup(), nullptr) << "the level has no Menu pop-up";
    ASSERT_GE(clicked, 0) << "the click never came";
    EXPECT_GT(menu_frames, 0) << "the click opened no menu";
    EXPECT_GE(back, 0) << "the menu never closed";
    EXPECT_GT(shown_beside, 0) << "the pop-up never showed beside its button";
    EXPECT_TRUE(fault.empty()) << fault;
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuPopupRunTest,
                         ::testing::Combine(::testing::Values(1024, 1366), ::testing::Values(1.0f / 60, 0.25f)));

}  // namespace
