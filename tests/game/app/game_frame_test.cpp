// The per-frame dispatch of the whole game on the headless backend: which windows get input,
// update and drawing in which order, the exclusive windows, the editor, focus loss and return,
// display-mode switches, the screenshot key and the frame cursor.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/z_config.h"
#include "engine/frame/z_core.h"
#include "engine/gui/z_gui_element.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/scene/z_cursor.h"
#include "game/app/game_frame.h"
#include "game/app/game_screen.h"
#include "game/level/a35_battle_card.h"
#include "game/level/int_menu.h"
#include "game/level/level_screen.h"
#include "game/map/a33_map_scene.h"
#include "game/progress/current_level.h"
#include "game/services/game_log.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"
#include "platform/system/system_cursor.h"
#include "tests/game/app/game_run_fixture.h"
#include "tests/support/image_files.h"

namespace {

using Ids = std::vector<int>;

// Opening order has no bearing on dispatch order: frame 2 of the next test opens 50, 47, 22, yet
// the update runs 50 and 22 first and 47 between 44 and 48.
void OpenAll(std::initializer_list<int> ids) {
    for (int id : ids) WindowRegistry::Open(id);
}

// In these tests the script passed to Run is called with n just before frame n, so a window opened
// there already shows in Calls(n, ...), which gives the ids handled in that frame: 'I' for input,
// 'U' for update, 'R' for drawing.
class GameFrameTest : public ztest::GameRunTest {};

// Each step's order names only windows of the catalogue, each once, and each with the handler of
// that step: a window listed without one would be skipped in silence, one without a number in the
// catalogue would be a window no opener can name.
TEST(FrameOrdersTest, EveryWindowOfEachStepStandsInTheCatalogueOnceAndHasThatStepsHandler) {
    // WindowHandlersOf hands out entries that other tests here overwrite, and this test has no
    // fixture, so it resets the table itself before reading it.
    ResetWindowHandlers();
    // Kept in a local because each Step below holds a reference to one of its lists and must not
    // outlive it.
    const FrameOrders orders = FrameDispatchOrders();
    using Handler = void (*)();
    struct Step {
        const char* name;
        const std::vector<WindowId>& ids;
        // A pointer to member lets one loop check all three steps: .*step.handler picks the input,
        // update or render entry of each window.
        Handler WindowHandlers::*handler;
    };
    const Step steps[] = {{"input", orders.input, &WindowHandlers::input},
                          {"update", orders.update, &WindowHandlers::update},
                          {"render", orders.render, &WindowHandlers::render}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // With an empty list the loop below would check nothing and still pass.
        EXPECT_FALSE(step.ids.empty());
        for (WindowId id : step.ids) {
            SCOPED_TRACE(static_cast<int>(id));
            EXPECT_EQ(std::count(std::begin(kAllWindowIds), std::end(kAllWindowIds), id), 1);
            EXPECT_EQ(std::count(step.ids.begin(), step.ids.end(), id), 1);
            EXPECT_NE(WindowHandlersOf(id).*step.handler, nullptr);
        }
    }
    // Every window of the catalogue is drawn by the frame.
    for (WindowId id : kAllWindowIds)
        EXPECT_EQ(std::count(orders.render.begin(), orders.render.end(), id), 1) << static_cast<int>(id);
}

// Every window of the dispatch lists open (13 is open from the start).
constexpr std::initializer_list<int> kListedWindows = {1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 16, 17, 18,
                                                       20, 21, 23, 24, 25, 28, 30, 31, 32, 33, 35, 36, 44, 48, 49};

TEST_F(GameFrameTest, WindowsTakeInputUpdateAndDrawInTheirFixedOrders) {
    Run([](HeadlessHge&, int frame) {
        if (frame == 1) OpenAll(kListedWindows);
        // 50, 47 and 22 are held back until frame 2 because any of them open takes the whole
        // input, which would cut the input list of frame 1 down to a single id.
        if (frame == 2) OpenAll({50, 47, 22});
        if (frame == 3) EngineCore::RequestExit();
    });
    // The 31 ids opened by the script and 13 make 32. The three lists are independent: 8 takes
    // input last, yet updates right after 18 and is drawn after 11.
    EXPECT_EQ(Calls(1, 'I'), (Ids{1, 3, 31, 33, 4, 5, 6, 7, 18, 9, 10, 13, 14, 15, 16, 17,
                                 12, 20, 21, 23, 24, 25, 28, 30, 35, 36, 44, 48, 49, 11, 32, 8}));
    EXPECT_EQ(Calls(1, 'U'), (Ids{1, 33, 3, 4, 5, 6, 7, 18, 8, 9, 13, 10, 14, 15, 16, 17, 12, 20,
                                 21, 23, 24, 25, 28, 30, 31, 35, 36, 44, 48, 49, 11, 32}));
    EXPECT_EQ(Calls(2, 'U'), (Ids{50, 22, 1, 33, 3, 4, 5, 6, 7, 18, 8, 9, 13, 10, 14, 15, 16, 17, 12,
                                 20, 21, 23, 24, 25, 28, 30, 31, 35, 36, 44, 47, 48, 49, 11, 32}));
    // Back to front; the character dialog and the pause overlay come after the others.
    EXPECT_EQ(Calls(2, 'R'), (Ids{1, 33, 6, 3, 4, 21, 5, 7, 18, 9, 13, 10, 14, 15, 16, 17, 12, 23, 24,
                                 25, 30, 31, 32, 28, 35, 36, 44, 47, 48, 49, 20, 11, 8, 22, 50}));
}

// A set of windows to open on top of 13, and the one id that may then take input.
struct ExclusiveCase {
    std::vector<int> open;
    int only_input;
};

class ExclusiveInputTest : public ztest::GameRunTest, public ::testing::WithParamInterface<ExclusiveCase> {};

TEST_P(ExclusiveInputTest, FirstExclusiveWindowTakesAllInputWhileEveryWindowStillUpdatesAndDraws) {
    const ExclusiveCase& c = GetParam();
    Run([&](HeadlessHge&, int frame) {
        if (frame == 1)
            for (int id : c.open) WindowRegistry::Open(id);
        if (frame == 2) EngineCore::RequestExit();
    });
    // Compares the whole list, so 13, which is open as well, must also have received nothing.
    EXPECT_EQ(Calls(1, 'I'), Ids{c.only_input});
    for (int id : c.open) {
        const Ids updated = Calls(1, 'U');
        const Ids drawn = Calls(1, 'R');
        // Membership is enough here, as the exact positions are covered by the fixed-order test.
        EXPECT_NE(std::find(updated.begin(), updated.end(), id), updated.end()) << id;
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), id), drawn.end()) << id;
    }
}

// Together the cases give the precedence: 22 wins over ordinary windows, 47 over 22, and 50 over
// both.
INSTANTIATE_TEST_SUITE_P(Windows, ExclusiveInputTest,
                         ::testing::Values(ExclusiveCase{{1, 50}, 50}, ExclusiveCase{{3, 33, 22}, 22},
                                           ExclusiveCase{{1, 22, 47}, 47}, ExclusiveCase{{22, 47, 50}, 50}));

// The editor, 59, outranks even 50, which would otherwise take the input and be updated. 59 is
// also drawn last, on top of the rest.
TEST_F(GameFrameTest, OpenEditorAloneTakesInputAndUpdatesWhileTheOthersOnlyDraw) {
    Run([](HeadlessHge&, int frame) {
        if (frame == 1) OpenAll({1, 50, 59});
        if (frame == 2) EngineCore::RequestExit();
    });
    EXPECT_EQ(Calls(1, 'I'), Ids{59});
    EXPECT_EQ(Calls(1, 'U'), Ids{59});
    EXPECT_EQ(Calls(1, 'R'), (Ids{1, 13, 50, 59}));
}

TEST_F(GameFrameTest, WithoutFocusNoInputAndThreeWindowsPauseAndTheFrameAfterTheReturnTakesNoInput) {
    Run([](HeadlessHge& hge, int frame) {
        if (frame == 1) {
            // 12, 23 and 31 are the windows that stop updating without focus, while 3 and 13 run
            // on. Window 1 stays closed, so the loss of focus does not add the pause window 50 to
            // the lists.
            OpenAll({3, 12, 23, 31});
            hge.LoseFocus();
        }
        // Focus is back before frame 3: updates resume in that very frame for all five windows,
        // while input waits until frame 4.
        if (frame == 3) hge.GainFocus();
        if (frame == 5) EngineCore::RequestExit();
    });
    for (int frame : {1, 2}) {
        EXPECT_TRUE(Calls(frame, 'I').empty()) << frame;
        EXPECT_EQ(Calls(frame, 'U'), (Ids{3, 13})) << frame;
        EXPECT_EQ(Calls(frame, 'R'), (Ids{3, 13, 12, 23, 31})) << frame;
    }
    EXPECT_TRUE(Calls(3, 'I').empty());
    EXPECT_EQ(Calls(3, 'U'), (Ids{3, 13, 12, 23, 31}));
    EXPECT_EQ(Calls(4, 'I'), (Ids{3, 31, 13, 12, 23}));
}

struct FocusCase {
    const char* name;
    std::vector<int> open;
    // These go to overlay_open, time_over, g_int_menu.view and A35_Dismissed in that order. The
    // last one matters while window 35 is open: plain_play leaves it false and still pauses.
    bool overlay, goal, view_mode, card_dismissed;
    bool pauses;
};

class FocusLossPauseTest : public ztest::GameRunTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusLossPauseTest, OpensThePauseOnlyDuringPlainPlay) {
    const FocusCase& c = GetParam();
    Run([&](HeadlessHge& hge, int frame) {
        if (frame == 1) {
            for (int id : c.open) WindowRegistry::Open(id);
            // Each case writes all four globals, false ones included, so nothing left by an
            // earlier case can decide the result.
            CurrentLevel.overlay_open = c.overlay;
            CurrentLevel.time_over = c.goal;
            g_int_menu.view = c.view_mode;
            A35_Dismissed = c.card_dismissed;
            // Comes last, so that the loss of focus finds the windows and flags of the case
            // already in place.
            hge.LoseFocus();
        }
        if (frame == 2) EngineCore::RequestExit();
    });
    EXPECT_EQ(WindowRegistry::IsOpen(50), c.pauses);
}

// The two battle card cases differ solely in card_dismissed, and so pin the pause to that flag.
// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    LevelStates, FocusLossPauseTest,
    ::testing::Values(FocusCase{"plain_play", {1}, false, false, false, false, true},
                      FocusCase{"no_level", {3, 33}, false, false, false, false, false},
                      FocusCase{"menu_over_level", {1, 4}, true, false, false, false, false},
                      FocusCase{"goal_reached", {1}, false, true, false, false, false},
                      FocusCase{"view_mode", {1}, false, false, true, false, false},
                      FocusCase{"battle_card_waiting", {1, 35}, false, false, false, false, false},
                      FocusCase{"battle_card_dismissed", {1, 35}, false, false, false, true, true}),
    [](const ::testing::TestParamInfo<FocusCase>& p) { return std::string(p.param.name); });

TEST_F(GameFrameTest, ModeSwitchClosesTheOptionsAndCreditsUnlessTheGameModeWindowIsOpen) {
    // Starts false, so the test fails if frame 3 is never reached.
    bool result_with_fit = false;
    Run([&](HeadlessHge& hge, int frame) {
        if (frame == 1) {
            OpenAll({5, 12, 20});
            hge.SwitchMode();
        }
        if (frame == 2) {
            EXPECT_TRUE(WindowRegistry::IsOpen(5));
            // Being open is not proof enough for the options: they close through a vanish, so one
            // already begun has to be ruled out too.
            EXPECT_FALSE(DialogFrame(5).vanishing);
            EXPECT_TRUE(WindowRegistry::IsOpen(12));
            // The checks above belong to the first switch, made with 20 open. Closing 20 before
            // the second switch is the one difference between the two.
            WindowRegistry::Close(20);
            hge.SwitchMode();
        }
        if (frame == 3) {
            // The credits close at once; the options start their vanish.
            EXPECT_TRUE(DialogFrame(5).vanishing);
            EXPECT_TRUE(WindowRegistry::IsClosed(12));
            // Called directly to see its return value: true here, where the size fits, against
            // false in the next test.
            result_with_fit = OnDisplayModeChange();
            EngineCore::RequestExit();
        }
    });
    EXPECT_TRUE(result_with_fit);
}

TEST_F(GameFrameTest, ModeSwitchOfASizeThatFitsNowhereIsRefusedAndTouchesNoWindow) {
    // Must precede Run, so that the game starts on this small desktop.
    SetDesktop(790, 590, 790, 590);
    // Starts true, so a false can come from nowhere but the call.
    bool result = true;
    Run([&](HeadlessHge&, int frame) {
        if (frame == 1) {
            OpenAll({5, 12});
            result = OnDisplayModeChange();
            EngineCore::RequestExit();
        }
    });
    EXPECT_FALSE(result);
    EXPECT_TRUE(WindowRegistry::IsOpen(5));
    EXPECT_TRUE(WindowRegistry::IsOpen(12));
}

TEST_F(GameFrameTest, F2TakesAScreenshotIntoTheUserDataFolderOnRelease) {
    std::string shot;
    int taken_while_down = -1;
    Run([&](HeadlessHge& hge, int frame) {
        if (frame == 1) hge.SetKey(HGEK_F1 + 1, true);
        if (frame == 2) {
            // Read before the key goes up, so it counts what frame 1 took with the key held. The
            // picture is then taken in frame 2 and its name read before frame 3.
            taken_while_down = hge.SnapshotsTaken();
            hge.SetKey(HGEK_F1 + 1, false);
        }
        if (frame == 3) {
            shot = hge.LastSnapshotName();
            EngineCore::RequestExit();
        }
    });
    EXPECT_EQ(taken_while_down, 0);
    // Compared as paths rather than text, so a different but equivalent separator does not matter.
    EXPECT_EQ(std::filesystem::path(shot), std::filesystem::path(UserFile("shot001.png")));
}

// Installed as an update handler, so the wish is repeated in every frame the window is open. It
// does not last: once the window closes, the cursor falls back to cursor_menu.
void WantHandCursor() { SetFrameCursor("cursor_hand"); }
void CoverAButton() { z_engine::Gui::SetAnyButtonCovered(true); }

TEST_F(GameFrameTest, CoveredGuiButtonShowsTheHandUnlessTheMapChoseItsOwnHoverCursor) {
    std::string plain, with_hover;
    Run([&](HeadlessHge&, int frame) {
        if (frame == 1) {
            WindowHandlersOf(3).update = &CoverAButton;
            WindowRegistry::Open(3);
        }
        // applied_cursor here is the outcome of frame 1. From frame 2 on the button is still
        // covered by the update handler, so the hand and the hover cursor compete and the hover
        // cursor wins.
        if (frame == 2) {
            plain = Dispatch.applied_cursor;
            WindowHandlersOf(3).input = [] { Dispatch.hover_cursor = "cursor_menu"; };
        }
        if (frame == 3) {
            with_hover = Dispatch.applied_cursor;
            EngineCore::RequestExit();
        }
    });
    EXPECT_EQ(plain, "cursor_hand");
    EXPECT_EQ(with_hover, "cursor_menu");
}

TEST_F(GameFrameTest, CursorChangeIsHandedOnAndLoggedOnceWhenItFirstDiffers) {
    // Turns the game log on before the run starts, since the counts at the end are read from
    // gameplay.log.
    WriteGameData("debug = { is_gamelog = true }\n");
    std::vector<int> stack_sizes, shapes;
    Run([&](HeadlessHge&, int frame) {
        if (frame == 1) {
            WindowHandlersOf(3).update = &WantHandCursor;
            WindowRegistry::Open(3);
        }
        if (frame == 5) WindowRegistry::Close(3);
        if (frame == 8) EngineCore::RequestExit();
        // Sampled at the end of the script, before the frame runs: the sample of frame 5 still
        // shows the hand of frame 4, and the arrow first appears in the sample of frame 6.
        stack_sizes.push_back(z_engine::CursorManager::GetStackSize());
        shapes.push_back(platform::GetSystemCursor());
    });
    // The game's own entry is replaced, never stacked.
    EXPECT_EQ(stack_sizes, std::vector<int>(8, 1));
    constexpr int kArrow = 32512, kHand = 32649;
    // Sampled before frames 1..8; window 3 wants the hand in frames 1..4.
    EXPECT_EQ(shapes, (std::vector<int>{kArrow, kHand, kHand, kHand, kHand, kArrow, kArrow, kArrow}));
    const std::string log = ReadUserFile("gameplay.log");
    const auto count = [&](const std::string& text) {
        int n = 0;
        for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
        return n;
    };
    // Four frames in a row want the hand, yet one line is logged, because only a change is
    // written. The newline in the text makes sure the entry ends there.
    EXPECT_EQ(count("| cursor_menu-cursor_hand\n"), 1);
    EXPECT_EQ(count("| cursor_hand-cursor_menu\n"), 1);
    EXPECT_EQ(Dispatch.applied_cursor, "cursor_menu");
}

TEST_F(GameFrameTest, FrameRateReadOutShowsTheRateOrTheMapScrollWhileTheMapSceneIsOpen) {
    std::wstring rate, scroll;
    Run([&](HeadlessHge& hge, int frame) {
        if (frame == 1) {
            // A frame of 0.025 s gives 1 / 0.025 = 40, the rate expected below.
            hge.SetFrameDelta(0.025f);
            Dispatch.show_fps = true;
        }
        if (frame == 3) {
            rate = Dispatch.fps_node->GetText();
            MapSceneScrollX = 12.5f;
            WindowRegistry::Open(33);
        }
        if (frame == 4) {
            scroll = Dispatch.fps_node->GetText();
            EngineCore::RequestExit();
        }
    });
    // The scroll is a global that outlives the run, so it is put back for later tests.
    MapSceneScrollX = 0;
    EXPECT_EQ(rate, L"40");
    EXPECT_EQ(scroll, L"12.5");
}

void OpenPauseAndMessageBox() { OpenAll({50, 11}); }

TEST_F(GameFrameTest, WindowOpenedByAnUpdateIsUpdatedThatFrameOnlyWhenItComesLaterButAlwaysDrawn) {
    // Set before Run because frame 0 passes before the script's first call. It replaces the
    // handler that records 13, which is why 13 is missing from the updates of frame 0 but present
    // in its drawing.
    WindowHandlersOf(13).update = &OpenPauseAndMessageBox;
    Run([](HeadlessHge&, int frame) {
        if (frame == 1) EngineCore::RequestExit();
    });
    EXPECT_EQ(Calls(0, 'U'), Ids{11});              // 50 comes before 13 in the update list
    EXPECT_EQ(Calls(0, 'R'), (Ids{13, 11, 50}));
}


// A picture inside the decode bound whose memory cannot be had (the address space is capped just
// above what the process holds, as a machine short of memory would leave it) is refused as a
// missing one is, and the game, which would play on without it, ends at the next frame: the
// reason on stderr, exit code 1, and no save written. In a fresh process of its own, where the
// sanitiser's allocator answers with nothing instead of ending the process.
TEST_F(GameFrameTest, APictureWhoseMemoryCannotBeHadEndsTheGameWithTheReasonAndNoSave) {
    root_.Write("program/big.png", ztest::BlackBitmapPng(8192, 8192));  // 256 MiB decoded
    // Appended to the existing file, so the settings the engine starts with are kept.
    root_.Write("program/z_engine.lua",
                root_.Read("program/z_engine.lua") + "TEXTURES = { big = { file = 'big.png', group = 'big' } }\n");
    const char* asan = std::getenv("ASAN_OPTIONS");
    // Added after a colon, so options already set stay in force. The sanitiser reads them as a
    // process starts, hence before the child is launched.
    env_.Set("ASAN_OPTIONS", std::string(asan ? asan : "") + ":allocator_may_return_null=1");
    // The threadsafe style runs the test binary anew instead of merely forking, so the child picks
    // up the options above, and the memory cap stays out of this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto capped_run = [this] {
            // 128 MiB of headroom is half of what the decoded picture needs. Exit code 2 tells a
            // cap that could not be set from a failed check, which gives 1.
            if (!ztest::CapAddressSpaceAboveHeld(128u << 20)) std::_Exit(2);
            // Starts true, so the final check fails unless frame 1 really ran and found the
            // picture not loaded.
            bool loaded = true;
            int refusals = 0;
            int later_frames = 0;
            const int code = Run(
                [&](HeadlessHge& hge, int frame) {
                    if (frame == 1) {
                        z_engine::ResourceManager::LoadGroup("big");
                        loaded = z_engine::ResourceManager::Find("big")->IsLoaded();
                        for (const std::string& line : hge.LogLines())
                            refusals += line.find("can't load texture [big.png]: too large: no memory for 8192 x 8192") !=
                                        std::string::npos;
                    }
                    if (frame >= 3) ++later_frames;  // the script runs before the frame that ends it
                },
                5);
            const bool saved = std::filesystem::exists(UserFile("options.lua"));  // written by the exit's saves
            // The child reports through its exit code, with all conditions folded into 0 or 1.
            // _Exit leaves at once, without running destructors or exit handlers.
            std::_Exit(code == 1 && !loaded && refusals == 1 && later_frames == 0 && !saved ? 0 : 1);
    };
    // The second pattern is a regular expression matched against the child's stderr, hence the
    // escaped full stops.
    EXPECT_EXIT(capped_run(), ::testing::ExitedWithCode(0),
                "Not enough memory for the game's pictures: the game ends\\. Its saves are as they were last written\\.");
}

}  // namespace
