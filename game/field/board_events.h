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

// A piece flying off the board to the resources panel from the screen point (x, y) of cell
// (col, row): kind 1..9 (index: the look of its skin), amount the pieces (or gold) it brings.
struct ResourcesFlight {
    int kind = 0;
    int amount = 1;
    float x = 0, y = 0;
    int index = 0;
    int col = 0, row = 0;
};

// A piece flying off the board to its slot of the tools panel; el is its element record, from
// which the panel reads a sign's number.
struct ToolsFlight {
    int slot = 0;
    float x = 0, y = 0;
    int col = 0, row = 0;
    int el = -1;
};

struct BoardEvents {
    // A chain accepted: its length and the coins in it.
    std::function<void(int length, int coins)> chain;
    std::function<void(BoardTally what)> tally;
    // Nothing held the board this frame.
    std::function<void()> idle;
    // Flights off the board from a screen point: to the resources panel, a chip to a hero of its
    // colour (false when none took it: the board then throws it away itself), a tool to its panel
    // slot, the level's shell to the collection counter.
    std::function<void(const ResourcesFlight& flight)> to_resources;
    std::function<bool(int colour, float x, float y)> to_hero;
    std::function<void(const ToolsFlight& flight)> to_tools;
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
void BoardToResources(const ResourcesFlight& flight);
bool BoardToHero(int colour, float x, float y);
void BoardToTools(const ToolsFlight& flight);
void BoardToCollection(float x, float y);
void BoardNoMovesRefill();
void BoardNoMovesLeft();
void BoardLater(std::function<void()> call, int ms);
bool BoardCanCheckMoves();
bool BoardHeld();
