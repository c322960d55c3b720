// The level file as the editor reads and writes it: a plain description of a level (up to five
// arrangements, each a position and up to 20 lists of 19-number element records), the exact text
// the writer makes of it, and the reader that fills it from a file run as plain data.
//
// The text is built with "\n" line breaks; on disk each becomes CR LF. The file is replaced
// atomically, so a failed save leaves the old level whole.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/z_lua.h"
#include "platform/hge/hge_vector.h"

inline constexpr int kEditorArrangements = 5;
inline constexpr int kEditorLists = 20;
// Records a list holds; the main list's first place is the editor's cursor preview.
inline constexpr int kEditorListRecords = 3500;
inline constexpr int kEditorMainRecords = kEditorListRecords - 1;
inline constexpr int kRecordNumbers = 19;

// One element record in file order: id, add, num, skin, col, row, flag group, flag value, extra,
// id2, pos2 col, pos2 row, add2, num2, skin2, flag2 group, flag2 value, amount a, amount b.
using LevelFileRecord = std::array<int, kRecordNumbers>;

namespace RecordField {
inline constexpr int kId = 0, kAdd = 1, kNum = 2, kSkin = 3, kCol = 4, kRow = 5, kFlag0 = 6, kFlag1 = 7, kExtra = 8,
                     kId2 = 9, kPos2Col = 10, kPos2Row = 11, kAdd2 = 12, kNum2 = 13, kSkin2 = 14, kFlag20 = 15,
                     kFlag21 = 16, kAmount0 = 17, kAmount1 = 18;
}

struct LevelArrangement {
    hgeVector pos;
    int list_count = 1;  // the main list and the further lists
    std::vector<LevelFileRecord> lists[kEditorLists];
};

struct LevelDescription {
    int count = 0;
    LevelArrangement arrangements[kEditorArrangements];
};

// What a read could not hold; all zero when the whole file went in.
struct LevelLoadReport {
    bool loaded = false;
    int arrangements_dropped = 0;
    int lists_dropped = 0;
    int records_dropped = 0;
    std::string error;  // why nothing was loaded

    bool Whole() const { return arrangements_dropped == 0 && lists_dropped == 0 && records_dropped == 0; }
    // What was not held, as one line.
    std::string Summary() const;
};

// The level being edited, its names, and the editor's record buffer.
extern LevelDescription EditorLevel;
extern std::string EditorLevelName;
extern std::string EditorFileName;
extern LevelFileRecord E_RecordBuffer;

// The file's whole text, with "\n" line breaks.
std::string E_LevelText(const LevelDescription& level);
// Writes the level being edited over the file last given to E_LoadLevel; false (logged) when
// it could not be written.
bool E_SaveLevel();
// Reads the file named (in the level folder) into a description, each read in a fresh plain-data
// state. A file that does not run or lacks a table the reader indexes leaves the description as
// it was; what the editor cannot hold is reported and logged.
LevelLoadReport E_ReadLevelFile(const std::string& file_name, LevelDescription& out);
// Fills the record buffer from one record table; false when "pos" or "flag" is no table. The
// numbers the editor's controls step or count on (add, add2, flag, flag2, extra, amount) are held
// to their ranges; one outside is logged with `where`.
bool E_ReadRecord(const LuaRef& table, const std::string& where = "record");

// The same reader on a file's globals, for a description of one's own.
LevelLoadReport ReadLevelDescription(const LuaRef& globals, LevelDescription& out);
