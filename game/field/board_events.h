// The board's reports to the screen that plays it, and the few answers it asks of that screen.
// The level installs its handlers when it enters (game/level/level_board); a handler left empty
// drops its report or gives the answer of a board played on its own, so the board runs, and is
// tested, without anything above it.
#pragma once

#include <functional>

// The board's events the level counts, one at a time.
enum class BoardTally {
    kChip,
    kMonolith,
    kCoin,
    kTile,
    kEtile,
    kPhoenix,
    kCloud,
    kTrans,
    kMedusa,
    kEhidden,
    kPlant,
    kCrystal,
    kChest,
    kBomb,
    kLightning,
};
inline constexpr int kBoardTallies = 15;

struct BoardEvents {
    // A chain accepted: its length and the coins in it.
    std::function<void(int length, int coins)> chain;
    std::function<void(BoardTally what)> tally;
    // Nothing held the board this frame.
    std::function<void()> idle;
    // Flights off the board from the screen point (x, y) of cell (col, row): to the resources
    // panel (kind 1..9, the look's index), a chip to a hero of its colour (false when none took
    // it: the board then throws it away itself), a tool to its panel slot, the level's shell to
    // the collection counter.
    std::function<void(int kind, int amount, float x, float y, int index, int col, int row)> to_resources;
    std::function<bool(int colour, float x, float y)> to_hero;
    std::function<void(int slot, float x, float y, int col, int row, int el)> to_tools;
    std::function<void(float x, float y)> to_collection;
    // The board refills for want of a move; and it has no move and cannot refill.
    std::function<void()> no_moves_refill;
    std::function<void()> no_moves_left;
    // A call after ms milliseconds, on the screen's clock; without a handler it is dropped and
    // logged as an error.
    std::function<void(std::function<void()> call, int ms)> later;
    // Whether hints may show and moves be judged now; alone, when the field is idle and nothing
    // flies or falls.
    std::function<bool()> can_check_moves;
    // Whether the screen holds the board's own acts (a trans calling) back; alone, never.
    std::function<bool()> holds_board;
};

// Installed for every report from then on; an empty table leaves the board on its own.
void SetBoardEvents(BoardEvents events);

// The reports, each a no-op without its handler (BoardLater logs the call it drops).
void BoardChain(int length, int coins);
void BoardCount(BoardTally what);
void BoardIdle();
void BoardToResources(int kind, int amount, float x, float y, int index, int col, int row);
bool BoardToHero(int colour, float x, float y);
void BoardToTools(int slot, float x, float y, int col, int row, int el);
void BoardToCollection(float x, float y);
void BoardNoMovesRefill();
void BoardNoMovesLeft();
void BoardLater(std::function<void()> call, int ms);
bool BoardCanCheckMoves();
bool BoardHeld();
