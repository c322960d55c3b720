// Level 2's gate in the real game over its shipped data, headless: its tips as a player meets them
// when the chain that reaches the forget tip's count is the one through the gate. The reminder is
// for a player who has not used the gate; the deed itself never opens it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/frame/z_core.h"
#include "game/field/s_am.h"
#include "game/field/s_field.h"
#include "game/field/s_gf.h"
#include "game/level/a8_tip_window.h"
#include "game/level/level_screen.h"
#include "game/level/level_stat.h"
#include "game/level/level_state.h"
#include "game/level/tip_catalogue.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "tests/game/app/game_run_fixture.h"
#include "tests/support/auto_player.h"

namespace {

constexpr int kDone1 = 69, kDone2 = 70, kForget = 71;
// Level 2's gate on its first board.
constexpr int kGateCol = 10, kGateRow = 8;

struct OpenedTip {
    int id;
    int field;  // the board in play when it opened
    int frame;
};

class GateTipsRunTest : public ztest::LevelFromTitleTest {
protected:
    static bool Calm() {
        return CanPlayerAct() && !s_field.field_busy && !s_field.fall_pending && s_am.CountWork(AmKind::kFlyEl) == 0;
    }
    static bool Through(const std::vector<Cell>& chain) {
        return std::find(chain.begin(), chain.end(), Cell(kGateCol, kGateRow)) != chain.end();
    }
};

TEST_F(GateTipsRunTest, TheChainThroughTheGateOpensNoReminderOfTheGate) {
    std::vector<OpenedTip> opened;
    std::vector<Cell> chain;
    int step = 0, since = 0, released = -1, chains_before = 0;
    PlayFromTitle(
        "level_002_flower",
        [] { GameData().DoString("debug.play_level = 'level_002_flower'"); },
        [&](HeadlessHge& hge, int frame) {
            if (frame == 1) hge.SetFrameDelta(0.05f);
            // Every tip the level opens is noted and closed, as a player's OK would.
            if (play_frame_ >= 0 && A8_IsOpen()) {
                opened.push_back({A8_State().tip_id, cur_field, frame - play_frame_});
                A8_Close();
            }
        },
        [&](HeadlessHge& hge, int t) {
            ++since;
            switch (step) {
                case 0:
                    // The gate's tips are still to come; the others were seen, so none holds the board.
                    for (int id : {kDone1, kDone2, kForget}) PlayerProfile.is_tip[id] = true;
                    PlayerProfile.is_show_tips = true;
                    step = 1;
                    break;
                case 1:
                    // On a calm first board, a chain of the gate's colour through it; until the board
                    // deals one, any other chain.
                    if (t < 40 || !Calm() || cur_field != 0) break;
                    chain = ztest::ChooseChain(s_gf[0], {}, {Cell(kGateCol, kGateRow)});
                    if (chain.empty()) {
                        ADD_FAILURE() << "the first board offers no chain";
                        EngineCore::RequestExit();
                        break;
                    }
                    if (Through(chain)) {
                        // Nineteen chains made before: this one reaches the count of the reminder.
                        g_level_stat.chains_for_tips = 19;
                        step = 3;
                    } else {
                        step = 2;
                    }
                    chains_before = g_level_stat.chains;
                    since = 0;
                    break;
                case 2:
                case 3: {
                    Drag(hge, since - 1, chain);
                    if (since - 1 == 2 * static_cast<int>(chain.size())) {
                        released = t;
                        step = step == 2 ? 4 : 5;
                        since = 0;
                    }
                    break;
                }
                case 4:  // another chain taken: back to look for the gate
                    if (since > 5 && Calm()) step = 1;
                    break;
                case 5:  // through the gate: the second board comes, and its tips with it
                    if (since > 400 || (cur_field == 1 && Calm() && since > 100 && !A8_IsOpen() && !Tips.count))
                        EngineCore::RequestExit();
                    break;
                default:
                    break;
            }
            if (t > 3000) EngineCore::RequestExit();
        },
        6000);
    ASSERT_GE(play_frame_, 0) << "level 2 never came into play";
    ASSERT_EQ(step, 5) << "no chain through the gate was offered";
    EXPECT_EQ(g_level_stat.chains, chains_before + 1);
    EXPECT_EQ(cur_field, 1) << "the chain through the gate did not lead to the second board";
    std::string seen;
    for (const OpenedTip& o : opened)
        seen += " " + TipName(o.id) + " (board " + std::to_string(o.field) + ", frame " + std::to_string(o.frame) + ")";
    // After the deed, the tip that says where the player now is, and no reminder of the gate.
    std::vector<int> after;
    for (const OpenedTip& o : opened)
        if (o.frame >= released) after.push_back(o.id);
    EXPECT_EQ(after, (std::vector<int>{kDone1})) << "opened:" << seen;
    EXPECT_FALSE(PlayerProfile.is_tip[kForget]);
}

}  // namespace
