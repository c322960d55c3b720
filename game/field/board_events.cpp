/*
 * Forwards the board's reports and questions to a replaceable table of handlers. A report whose
 * handler is empty is skipped, and a question falls back to an answer given here, so the board can
 * make these calls with or without a screen above it.
 */
#include "game/field/board_events.h"

#include <string>
#include <utility>

#include "engine/core/z_log.h"
#include "game/field/s_field_state.h"

namespace {
BoardEvents g_events;
}  // namespace

// The table is replaced as a whole: a handler the new one leaves empty is gone, not kept from
// before.
void SetBoardEvents(BoardEvents events) { g_events = std::move(events); }

void BoardChain(int length, int coins) {
    if (g_events.chain) g_events.chain(length, coins);
}

void BoardCount(BoardTally what) {
    if (g_events.tally) g_events.tally(what);
}

void BoardIdle() {
    if (g_events.idle) g_events.idle();
}

void BoardToResources(const ResourcesFlight& flight) {
    if (g_events.to_resources) g_events.to_resources(flight);
}

// Without a handler the answer is false, as if no hero took the chip.
bool BoardToHero(int colour, float x, float y) { return g_events.to_hero && g_events.to_hero(colour, x, y); }

void BoardToTools(const ToolsFlight& flight) {
    if (g_events.to_tools) g_events.to_tools(flight);
}

void BoardToCollection(float x, float y) {
    if (g_events.to_collection) g_events.to_collection(x, y);
}

void BoardNoMovesRefill() {
    if (g_events.no_moves_refill) g_events.no_moves_refill();
}

void BoardNoMovesLeft() {
    if (g_events.no_moves_left) g_events.no_moves_left();
}

void BoardLater(std::function<void()> call, int ms) {
    // The board has no clock of its own: a call nobody schedules is a sound or step lost, so say so.
    if (!g_events.later) {
        Z_LOG(EngineLog::Error, "BoardLater: no handler installed; a call due in " + std::to_string(ms) + " ms is dropped");
        return;
    }
    g_events.later(std::move(call), ms);
}

bool BoardCanCheckMoves() {
    if (g_events.can_check_moves) return g_events.can_check_moves();
    return s_field.field_idle && !s_field.fly_busy && !s_field.fall_pending;
}

bool BoardHeld() { return g_events.holds_board && g_events.holds_board(); }
