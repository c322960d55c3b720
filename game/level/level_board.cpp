#include "game/level/level_board.h"

#include <functional>
#include <utility>

#include "game/field/board_events.h"
#include "game/field/s_field_state.h"
#include "game/level/int_heroes.h"
#include "game/level/int_res.h"
#include "game/level/int_tool.h"
#include "game/level/level_screen.h"
#include "game/level/level_stat.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"
#include "game/save/level_records.h"
#include "game/services/shell_flight_request.h"

namespace {

// The shell the board lets go flies to the counter; in a shell-task level it is the win, whether or
// not a flight slot was free.
void ShellArrived(float x, float y) {
    const int shell = CurrentLevel.shell;
    RequestShellFlight(shell, x, y);
    if (shell < 0 || shell >= shell_count || shell_info[shell].mode != kBoardShell) return;
    if (g_int_res.task_type == kShellTaskKind && CurrentLevelPhase() != kLevelSkip) {
        LevelWin();
        g_int_res.AddGold(1);
    }
}

}  // namespace

void InstallLevelBoardEvents() {
    BoardEvents e;
    e.chain = [](int length, int coins) {
        g_level_stat.AddChain(length);
        g_level_stat.AddChainCoins(coins);
    };
    e.tally = [](BoardTally what) { g_level_stat.Count(what, 1); };
    e.idle = [] {
        g_level_stat.SetFieldIdle();
        // Nothing falls or flies on the board any more: the chains taken have played out.
        if (!s_field.fall_pending && !s_field.fly_busy) g_level_stat.ChainsSettled();
    };
    e.to_resources = [](const ResourcesFlight& f) {
        g_int_res.AddFly(f.kind, f.amount, f.x, f.y, f.index, f.col, f.row);
    };
    e.to_hero = [](int colour, float x, float y) { return g_heroes.AddChip(colour, x, y); };
    e.to_tools = [](const ToolsFlight& f) { g_int_tool.AddFly(f.slot, f.x, f.y, f.col, f.row, f.el); };
    // The counter ignores an index outside its table: a level without a shell flies nothing.
    e.to_collection = &ShellArrived;
    e.no_moves_refill = [] { LevelFx.Play("nt_g_int_no_moves", "nt_g_int_no_moves"); };
    e.no_moves_left = [] {
        if (!g_heroes.AnyCharged()) SetLevelPhaseFail();
    };
    e.later = [](std::function<void()> call, int ms) { LevelDelayedCalls.Add(std::move(call), ms); };
    e.can_check_moves = &CanCheckMoves;
    e.holds_board = &IsLevelBusy;
    SetBoardEvents(std::move(e));
}
