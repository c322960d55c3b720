// The way out of the game under the map's reels: at every window a reel stands at (its speeches,
// the name and game-mode windows of a new game), the exit button stands in its place and Escape
// or the button asks whether to leave; no gives back the same window at the same step, and the
// keys pressed while the question stands reach nothing beneath it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/map/a10_exit_confirm.h"
#include "game/map/a16_player_name.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a3_map_screen.h"
#include "engine/gui/z_gui_edit.h"
#include "game/map/a48_new_player.h"
#include "game/services/wide_layout.h"
#include "game/services/window_ids.h"
#include "game/windows/a20_game_mode.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using ztest::DialogRunTest;

// The window the reel waits at: its speech (30), the name (16) or the game mode (20); 0 when it
// waits for something else (a scroll, a map event) or the hero's page (6) covers the map.
int WaitingWindow() {
    if (WindowRegistry::IsOpen(kWin6Hero)) return kWin6Hero;
    if (WindowRegistry::IsOpen(kWin20GameMode)) return kWin20GameMode;
    if (WindowRegistry::IsOpen(kWin16PlayerName)) return kWin16PlayerName;
    const ReelPlayerState& r = A30_State();
    if (!r.loaded) return 0;
    const ReelAction& a = r.actions[r.position];
    const bool speech = a.type == "win_ok" || a.type == "win_yes_no" || a.type == "win_empty";
    return speech && a.ttime < 0 && !r.closing ? kWin30Reel : 0;
}

bool Settled(int window) {
    if (!IsNodeFxDone(A3_Screen().exit_group)) return false;
    if (window == kWin16PlayerName || window == kWin20GameMode)
        return !DialogFrame(window).appearing && !DialogFrame(window).vanishing;
    return true;
}

bool ExitInPlace() {
    const z_engine::NodePtr& g = A3_Screen().exit_group;
    return g && IsNodeFxDone(g) && g->GetPosition() == MapButtonPositions.exit_show.pos;
}

// What the walk met: each window asked over, by key or by the button.
struct Walk {
    int phase = 0;
    int window = 0;
    int position = -1;
    int asked_position = -2, asked_window = 0;
    int waited = 0;
    bool by_key = true;
    std::string name_before;
    std::vector<std::string> asked;
};

// A map reel and the windows it stands at, as the walk lists them.
struct ReelCase {
    const char* reel;
    const char* windows;
};

class ReelWayOutTest : public DialogRunTest, public ::testing::WithParamInterface<ReelCase> {
protected:

    // Plays the reel to its end, asking to leave at every window it waits at and saying no.
    void WalkTheReel(const std::string& reel, std::shared_ptr<Walk> w) {
        WaitMapButtons();
        Do([reel] {
            // The new game's player waits to be named, as the first reel finds it.
            ASSERT_TRUE(A48_CreateTempPlayer());
            PlayerProfile.reel_name = reel;
            A30_Open(reel);
        });
        Then([this, w] { return Step(*w); });
    }

    bool Step(Walk& w) {
        HeadlessHge& hge = *hge_;
        switch (w.phase) {
            case 0: {  // waiting for the reel to stand at a window
                if (!ReelRunning && !WindowRegistry::IsOpen(kWin30Reel)) return true;
                const int window = WaitingWindow();
                if (window == kWin6Hero) {
                    // The page covers the map; Escape closes the page itself.
                    hge.SetKey(HGEK_ESCAPE, (w.waited++ % 20) == 0);
                    return false;
                }
                if (window == 0 || !Settled(window)) return false;
                if (window == w.asked_window && A30_State().position == w.asked_position) {
                    Advance(window);
                    return false;
                }
                EXPECT_TRUE(ExitInPlace()) << "no way out at window " << window << ", step " << A30_State().position
                                           << ": the exit group at " << A3_Screen().exit_group->GetPosition().x << ","
                                           << A3_Screen().exit_group->GetPosition().y;
                // A picked mode: Escape must ask rather than take the pick.
                if (window == kWin20GameMode) A20_SelectMode(1);
                w.window = window;
                w.waited = 0;
                w.position = A30_State().position;
                if (window == kWin16PlayerName) w.name_before = NameText();
                if (w.by_key) {
                    hge.SetKey(HGEK_ESCAPE, true);
                } else {
                    hge.Input_SetMousePos(ztest::kMapExit.x, ztest::kMapExit.y);
                    hge.SetKey(HGEK_LBUTTON, true);
                }
                w.phase = 1;
                return false;
            }
            case 1:
                hge.SetKey(w.by_key ? HGEK_ESCAPE : HGEK_LBUTTON, false);
                w.phase = 2;
                return false;
            case 2: {  // the question stands; letters typed go nowhere
                if (!WindowRegistry::IsOpen(kWin10ExitConfirm) || DialogFrame(kWin10ExitConfirm).appearing) {
                    if (++w.waited > 200) {
                        ADD_FAILURE() << (w.by_key ? "Escape" : "the exit button") << " did not ask at window "
                                      << w.window << ", step " << w.position;
                        return true;
                    }
                    return false;
                }
                w.waited = 0;
                hge.TypeKey('Q', 'q');
                EXPECT_TRUE(WindowRegistry::IsOpen(w.window == kWin30Reel ? kWin30Reel : w.window));
                EXPECT_EQ(A30_State().position, w.position) << "the reel held";
                A10_OnNo(nullptr);
                w.phase = 3;
                return false;
            }
            case 3:
                if (WindowRegistry::IsOpen(kWin10ExitConfirm)) return false;
                EXPECT_EQ(A30_State().position, w.position) << "no gives the same step back";
                EXPECT_TRUE(WindowRegistry::IsOpen(w.window)) << "no gives window " << w.window << " back";
                if (w.window == kWin16PlayerName) {
                    EXPECT_EQ(NameText(), w.name_before) << "a key reached the name";
                }
                w.asked.push_back(std::to_string(w.window));
                w.asked_window = w.window;
                w.asked_position = w.position;
                w.by_key = !w.by_key;
                w.phase = 0;
                return false;
        }
        return true;
    }

    static std::string NameText() {
        const auto edit = boost::dynamic_pointer_cast<z_engine::Gui::Edit>(ztest::WindowElement(kWin16PlayerName, "a16_name"));
        return edit ? edit->GetText() : std::string();
    }

    // Goes on past the window: the speech's OK, the name's Enter, the mode's OK.
    void Advance(int window) {
        if (window == kWin30Reel) {
            if (A30_State().actions[A30_State().position].type == "win_yes_no")
                A30_OnNo();
            else
                A30_OnOk();
        } else if (window == kWin16PlayerName) {
            hge_->TypeKey(HGEK_ENTER, '\r');
        } else if (window == kWin20GameMode && !DialogFrame(kWin20GameMode).vanishing) {
            A20_OnOk(nullptr);
        }
    }
};

TEST_P(ReelWayOutTest, EveryWindowOfTheReelHasItsWayOutAndNoGivesTheSameWindowBack) {
    const ReelCase c = GetParam();
    auto w = std::make_shared<Walk>();
    WalkTheReel(c.reel, w);
    Do([] { EXPECT_FALSE(ReelRunning); });
    Then([] { return IsNodeFxDone(A3_Screen().exit_group); });
    Do([] { EXPECT_TRUE(ExitInPlace()) << "the reel's end keeps the way out"; });
    EXPECT_TRUE(RunSteps(12000)) << "the walk did not end";
    std::string asked;
    for (const std::string& a : w->asked) asked += (asked.empty() ? "" : " ") + a;
    EXPECT_EQ(asked, c.windows) << "the windows asked over, by key and by the button in turn";
}

// Every form of the map's reels: the new game's (speeches, the name and mode windows, the hero's
// page, then the first level's reel it names), a hero's meeting with its home's event, a part of
// the land woken, a building's stage, the story's end.
INSTANTIATE_TEST_SUITE_P(MapReels, ReelWayOutTest,
                         ::testing::Values(ReelCase{"gamestart", "30 16 20 30 30 30 30"},
                                           ReelCase{"gamestart_notips", "16 20 30"}, ReelCase{"a3_hero_h02", "30 30"},
                                           ReelCase{"a3_wake_farm", "30 30"}, ReelCase{"a3_res_1_1", "30"},
                                           ReelCase{"final", "30 30 30"}));

}  // namespace
