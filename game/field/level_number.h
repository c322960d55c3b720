// The numbers of a level file against their ranges. A level file comes from the user's disk: a
// number the board cannot hold is told on the screen log and comes out clamped into its range (or
// the caller drops what it belonged to), so nothing downstream meets a value no editor makes.
#pragma once

#include <string>

#include "engine/core/z_lua.h"
#include "platform/hge/hge_vector.h"

// One number of the file, read as the format reads it: truncated toward zero, a missing one (nil)
// as the fallback. `whole` is false for a value that is no finite whole number (no number at
// all, NaN, an infinity or a fraction); `text` is the value as written, for the log.
struct LevelNumber {
    int value = 0;
    bool present = false;
    bool whole = true;
    std::string text;
};
LevelNumber ReadLevelNumber(const LuaRef& ref, int fallback);

// Where a reader's messages go: the screen log by default.
using LevelLog = void (*)(const std::string& line);
void ScreenLogLine(const std::string& line);

// The number when it is a whole number in lo..hi (or missing, giving the fallback); otherwise
// "<where>: <key> = <value> is not a whole number in lo..hi, taken as <result>" is logged and the
// result is the value clamped into the range (the fallback for NaN or no number).
int LevelInt(const LuaRef& ref, int lo, int hi, int fallback, const std::string& where, const char* key,
             LevelLog log = &ScreenLogLine);

// The ranges of an element record's numbers: what the editor's controls make and the board shows.
namespace RecordRange {
inline constexpr int kAddMax = 10;   // chip colours and variants
inline constexpr int kNumMax = 5;    // sub-kinds
inline constexpr int kSkinMax = 5;   // the most pictures a kind draws from
inline constexpr int kFlagGroupMax = 30;
inline constexpr int kFlagValueMin = -2, kFlagValueMax = 9;  // -2 down, -1 up, 0..9 set
inline constexpr int kExtraMax = 20;  // the further lists a field reads
inline constexpr int kAmountMax = 30;
// A trans counts the elements of its group anywhere in the level: no level holds more than its
// five fields of 2000 elements and 20 lists of 500 records each.
inline constexpr int kTransCountMax = 5 * (2000 + 20 * 500);
}  // namespace RecordRange

// Where a field's centre may stand: on the 1024x768 design area the board is drawn in, or off it
// by up to a quarter of the board's size (918 x 713), so that a quarter of the board still shows.
// The editor moves a board by steps; a designer keeps it on the screen.
inline constexpr float kFieldXMin = -230, kFieldXMax = 1024 + 230;
inline constexpr float kFieldYMin = -178, kFieldYMax = 768 + 178;

// Reads an arrangement's position {x, y} into `out`: a missing coordinate reads 0, NaN or no number
// the middle of the screen, anything else is clamped into the range above. False when it was not taken as
// written; `text` then holds "{ x, y }" as written, for the log.
bool ReadFieldPosition(const LuaRef& pos, hgeVector& out, std::string& text);

// Logs "<where>: <message>" on the screen log.
void LevelFileError(const std::string& where, const std::string& message);
