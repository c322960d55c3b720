// A player that reads the board off the screen and plays a flower level to its win: the cells
// where the level's file places them (read by the game's own readers, placed by the board's own
// geometry), chips of four colours read on their right beside the symbol, coins, wilted flowers
// (which fall as chips do and bloom when a chain passes beside them), and a level's gate to its
// other field, which a chain of the gate's colour through it takes. The colours it tells them by
// are those of the board's pictures in the shipped data. Anything a RealGameTest fixture drives
// plays it through the fixture's Hands(x, window). Positions are the 1024x768 design's, which a
// window of that size shows pixel for pixel.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/system/image_decode.h"
#include "tests/support/game_window_fixture.h"

namespace ztest {

using ScreenCell = std::pair<int, int>;  // column, row
using ScreenBoard = std::map<ScreenCell, int>;

// What a cell holds: a chip's kind (a chip's, and a gate's, "add" less one: 0 orange, 1 blue,
// 2 green, 3 yellow), a coin, a flower, the gate, a piece that stays (a monolith, left out of
// chains) or what could not be read.
constexpr int kScreenCoin = -3, kScreenFlower = -2, kScreenUnread = -1, kScreenGate = -4, kScreenFixed = -5;

struct ScreenPoint {
    int x, y;
};
// The design's middle, where the campaign's levels place their fields.
constexpr ScreenPoint kScreenFieldMiddle{1024 / 2, 768 / 2};

// One field of a level's file, from its main list: its cells, its monoliths, and its gate with
// the gate's colour.
struct ScreenField {
    std::vector<ScreenCell> cells;
    std::vector<ScreenCell> fixed;
    std::optional<ScreenCell> gate;
    int gate_colour = -1;
    int flowers = 0;  // as the file lays them out
    ScreenPoint origin = kScreenFieldMiddle;  // the field's position
};

// The fields of a level's file that hold cells, in order (lea_1, lea_2, ...); none when the file
// does not load, and then `why` (when given) says why.
std::vector<ScreenField> ReadScreenFields(const std::filesystem::path& file, std::string* why = nullptr);

// A cell's middle, for a field at the design's middle and for the field given.
ScreenPoint ScreenCellAt(ScreenCell c);
ScreenPoint ScreenCellAt(const ScreenField& field, ScreenCell c);

// What the cells of the field hold on the screen; every cell unread when the board's pictures
// could not be read (BoardPicturesError says why).
ScreenBoard ReadScreenBoard(const platform::DecodedImage& w, const ScreenField& field);
// Why the colours of the board's pictures could not be read from the shipped data; empty when
// they were.
const std::string& BoardPicturesError();

int CountOnScreenBoard(const ScreenBoard& b, int what);

// Which of the fields stands on the screen: the one whose cells, those the other fields lack,
// read as pieces; -1 while none clearly does (a field leaving or coming in).
int ScreenFieldInPlay(const platform::DecodedImage& w, const std::vector<ScreenField>& fields);

// The cell's neighbours on the board.
std::vector<ScreenCell> ScreenNeighbours(const ScreenBoard& b, ScreenCell c);

// The chain to draw, of three to five chips of one colour and coins (left out, coins would fill
// the board). Toward the flowers: the one beside the most of them, then the one nearest a flower
// (what it clears is refilled from above, which brings new chips beside a flower no chain reaches
// now), then the longest; the gate stays out. Through the gate (gate_colour >= 0): one that holds
// it, as a chip of its colour, else the one nearest it, then the longest. Empty when the board
// offers none.
std::vector<ScreenCell> ChooseScreenChain(const ScreenBoard& b, int gate_colour = -1);

// A tip's parchment, wherever it stands (the goal's panel at the top right left out); a click
// beside the board closes it.
bool ShowsATip(const platform::DecodedImage& w);
constexpr ScreenPoint kBesideTheBoard{200, 300};

struct ScreenPlay {
    bool won = false;
    int chains = 0;       // chains drawn
    int gates = 0;        // chains drawn through a gate
    int tips = 0;         // tips closed
    // Each chain's field (from 1) and aim: F beside a flower, N toward one, G through the gate, g
    // toward it.
    std::string trail;
    std::string stopped;  // for a level not won: where it stopped
};

// Plays the level of the file on the screen until the gameplay log tells its win: a chain each
// time the board has settled (read alike three times in a row, frames apart), tips closed by a
// click beside the board. The flowers of the field in play first; a field with no flower a chain
// reaches left through its gate for another that has some left (as last seen there). A board that
// does not settle for long has something over it that a click closes (a tip elsewhere): a click
// beside the board. Gives up on the level's failure or after `guard`.
ScreenPlay PlayLevelOnScreen(const ScreenHands& hands, const std::filesystem::path& level_file,
                             std::chrono::milliseconds guard = std::chrono::minutes(6));

}  // namespace ztest
