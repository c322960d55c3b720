/*
 * Converts levels between Lua tables and LevelDescription. On the way in, E_ReadLevelFile runs the
 * file and ReadLevelDescription walks its arrangements, lists and records, with E_ReadRecord
 * putting one record at a time into a shared buffer from which it is copied. The result is
 * collected in a local description and handed over only when the whole walk succeeds. On the way
 * out, E_SaveLevel has E_LevelText build the text of EditorLevel, converts the line breaks and
 * writes it under EditorFileName.
 */
#include "game/editor/level_file.h"

#include <algorithm>
#include <climits>

#include <boost/format.hpp>

#include "engine/core/z_fstreams.h"
#include "engine/core/z_log.h"
#include "engine/core/z_numeric.h"
#include "engine/core/z_string.h"
#include "game/field/level_number.h"
#include "game/field/s_geom.h"
#include "game/save/game_data.h"

LevelDescription EditorLevel;
std::string EditorLevelName;
std::string EditorFileName;
// Overwritten by each successful E_ReadRecord, so a caller has to copy the record before reading
// another.
LevelFileRecord E_RecordBuffer{};

namespace {

using namespace RecordField;

// Writes one of three forms. With both amounts 0 and id2 at 0 or 1, only the first element is
// written. With another id2 the second element's fields follow, and with any nonzero amount both
// those fields and the amount are written. For example, id2 = 0 with amount {3,2} still gets its
// id2 part.
std::string RecordLine(const LevelFileRecord& n) {
    using boost::format;
    // The order in the text is not that of the array: pos comes right after id, although its
    // numbers are fields 4 and 5.
    std::string line = (format("{ id = %1%; pos = {%2%,%3%}; add = %4%; num = %5%; skin = %6%; flag = {%7%,%8%}; "
                               "extra = %9%;") %
                        n[kId] % n[kCol] % n[kRow] % n[kAdd] % n[kNum] % n[kSkin] % n[kFlag0] % n[kFlag1] % n[kExtra])
                           .str();
    // A trans keeps its group and count even without a paired element: either amount number
    // selects the full form.
    const bool full = n[kAmount0] != 0 || n[kAmount1] != 0;
    // An id2 of 1 counts as no partner, just like 0.
    const bool paired = n[kId2] != 0 && n[kId2] != 1;
    if (full || paired) {
        line += (format("     id2 = %1%; pos2 = {%2%,%3%}; add2 = %4%; num2 = %5%; skin2 = %6%; flag2 = {%7%,%8%};") %
                 n[kId2] % n[kPos2Col] % n[kPos2Row] % n[kAdd2] % n[kNum2] % n[kSkin2] % n[kFlag20] % n[kFlag21])
                    .str();
    }
    if (full) line += (format(" amount = {%1%,%2%};") % n[kAmount0] % n[kAmount1]).str();
    return line + " },\n";
}

// Has the plain function form that LevelInt takes for reporting a number out of range.
void LogRange(const std::string& line) { Z_LOG(EngineLog::Error, "E_LoadLevel: " + line); }

// A number of the record held to its range (logged when it is not).
int ReadNumber(const LuaRef& ref, int lo, int hi, const std::string& where, const char* key) {
    return LevelInt(ref, lo, hi, 0, where, key, &LogRange);
}

// A pair's two items, each held to its range, when the pair is a table; 0 and 0 otherwise.
void ReadOptionalPair(const LuaRef& table, const char* key, int& a, int& b, int hi_a, int lo_b, int hi_b,
                      const std::string& where) {
    const LuaRef pair = table[key];
    // The references point into the record buffer, which still holds the previous record, so an
    // absent pair must be zeroed explicitly.
    a = b = 0;
    if (!pair.IsTable()) return;
    const std::string name(key);
    // The first item starts at 0, while the caller gives the second its own lower bound, as flag
    // values need. The log names the item, such as flag2[1].
    a = ReadNumber(pair[1], 0, hi_a, where, (name + "[1]").c_str());
    b = ReadNumber(pair[2], lo_b, hi_b, where, (name + "[2]").c_str());
}

void LogDropped(const std::string& what) { Z_LOG(EngineLog::Error, "E_LoadLevel: " + what); }

}  // namespace

std::string E_LevelText(const LevelDescription& level) {
    using boost::format;
    // The count is held to the array's size, so a wrong value cannot lead the loop outside it.
    const int count = std::clamp(level.count, 0, kEditorArrangements);
    std::string text = (format("\nlea_amount = %1%;\n\n") % count).str();
    for (int k = 0; k < count; ++k) {
        const LevelArrangement& a = level.arrangements[k];
        const int lists = std::clamp(a.list_count, 0, kEditorLists);
        text += (format("lea_%1%\t=\t{\n") % (k + 1)).str();
        text += (format("pos\t\t\t\t=\t{ %1%, %2% };\n") % z_engine::TruncateToInt(a.pos.x) %
                 z_engine::TruncateToInt(a.pos.y))
                    .str();
        // The main list is not counted: 3 lists give extra_amount = 2 and the tables el, extra_1
        // and extra_2. The reader adds the one back.
        text += (format("extra_amount\t=\t%1%;\n") % (lists - 1)).str();
        for (int n = 0; n < lists; ++n) {
            text += n == 0 ? std::string("el\t\t=\t{\n") : (format("extra_%1%\t=\t{\n") % n).str();
            for (const LevelFileRecord& r : a.lists[n]) text += RecordLine(r);
            text += "};\n\n";
        }
        text += "};\n\n\n";
    }
    return text;
}

bool E_SaveLevel() {
    std::string text = E_LevelText(EditorLevel);
    std::string disk;
    // The extra sixteenth is an estimate of the carriage returns to come; if there are more, the
    // string simply grows.
    disk.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        // The text must contain bare line feeds, because a carriage return already in it would end
        // up doubled.
        if (c == '\n') disk += '\r';
        disk += c;
    }
    const std::string path = LevelFilePath(EditorFileName);
    if (z_engine::WriteFileAtomic(z_engine::ToWide(path), disk)) return true;
    Z_LOGF(EngineLog::Error, boost::format("can't open file [%1%] for writing") % path);
    return false;
}

bool E_ReadRecord(const LuaRef& table, const std::string& where) {
    using namespace RecordRange;
    LevelFileRecord& n = E_RecordBuffer;
    if (!table.IsTable()) return false;
    const LuaRef pos = table["pos"];
    const LuaRef flag = table["flag"];
    // Both tables are checked before the first write, so a refused record leaves the buffer as it
    // was. The other fields are not required.
    if (!pos.IsTable() || !flag.IsTable()) return false;
    // The kind, the cells and the numbers only shown are kept as written: the editor draws what it
    // knows and places only on the grid. The numbers its controls step or count on are held to
    // their ranges.
    n[kId] = table["id"].ToInt();
    n[kCol] = pos[1].ToInt();
    n[kRow] = pos[2].ToInt();
    n[kAdd] = ReadNumber(table["add"], 0, kAddMax, where, "add");
    n[kNum] = table["num"].ToInt();
    n[kSkin] = table["skin"].ToInt();
    n[kFlag0] = ReadNumber(flag[1], 0, kFlagGroupMax, where, "flag[1]");
    n[kFlag1] = ReadNumber(flag[2], kFlagValueMin, kFlagValueMax, where, "flag[2]");
    n[kExtra] = ReadNumber(table["extra"], 0, kExtraMax, where, "extra");
    n[kId2] = table["id2"].ToInt();
    n[kAdd2] = ReadNumber(table["add2"], 0, kAddMax, where, "add2");
    n[kNum2] = table["num2"].ToInt();
    n[kSkin2] = table["skin2"].ToInt();
    const LuaRef pos2 = table["pos2"];
    // Cleared first for the same reason as the optional pairs: a record without pos2 must not
    // inherit the previous one's cell.
    n[kPos2Col] = n[kPos2Row] = 0;
    if (pos2.IsTable()) {
        n[kPos2Col] = pos2[1].ToInt();
        n[kPos2Row] = pos2[2].ToInt();
    }
    ReadOptionalPair(table, "flag2", n[kFlag20], n[kFlag21], kFlagGroupMax, kFlagValueMin, kFlagValueMax, where);
    // The upper limit of the second amount depends on the kind, so id has to be read before this
    // point.
    ReadOptionalPair(table, "amount", n[kAmount0], n[kAmount1], kAmountMax, 0,
                     n[kId] == ElId::kTrans ? kTransCountMax : kAmountMax, where);
    return true;
}

LevelLoadReport ReadLevelDescription(const LuaRef& globals, LevelDescription& out) {
    LevelLoadReport report;
    // Filled in place of out, so that an early return anywhere below leaves the caller's
    // description untouched.
    LevelDescription level;
    try {
        const int amount = globals["lea_amount"].ToInt();
        // A negative amount gives no arrangements. An amount of 7 gives 5 held and 2 dropped.
        level.count = std::clamp(amount, 0, kEditorArrangements);
        report.arrangements_dropped = amount > kEditorArrangements ? amount - kEditorArrangements : 0;
        for (int k = 0; k < level.count; ++k) {
            const LuaRef lea = globals[(boost::format("lea_%1%") % (k + 1)).str()];
            // A missing arrangement is passed on as it is, so one check covers both it and a
            // missing pos.
            const LuaRef pos = lea.IsTable() ? lea["pos"] : lea;
            if (!pos.IsTable()) {
                report.error = (boost::format("lea_%1% or its pos is no table") % (k + 1)).str();
                LogDropped(report.error);
                return report;
            }
            LevelArrangement& a = level.arrangements[k];
            std::string written;
            if (!ReadFieldPosition(pos, a.pos, written))
                LogDropped((boost::format("lea_%1% pos = %2% is off the screen, taken as { %3%, %4% }") % (k + 1) %
                            written % a.pos.x % a.pos.y)
                               .str());
            // The main list is always there, whatever the count of further lists says.
            const long long lists = std::max(1LL, static_cast<long long>(lea["extra_amount"].ToInt()) + 1);
            // The sum is made in long long because adding 1 to the largest int would overflow. An
            // extra_amount of 24 means 25 lists, of which 20 are held and 5 counted as dropped.
            a.list_count = static_cast<int>(std::min<long long>(lists, kEditorLists));
            // Added up over all arrangements and capped, since several huge counts could exceed an
            // int.
            report.lists_dropped =
                static_cast<int>(std::min<long long>(report.lists_dropped + lists - a.list_count, INT_MAX));
            for (int n = 0; n < a.list_count; ++n) {
                const LuaRef list = n == 0 ? lea["el"] : lea[(boost::format("extra_%1%") % n).str()];
                // A list that is no table counts as empty and is not an error, unlike a malformed
                // record.
                const int length = list.IsTable() ? list.Length() : 0;
                const int room = n == 0 ? kEditorMainRecords : kEditorListRecords;
                for (int i = 1; i <= length; ++i) {
                    const std::string where = (boost::format("lea_%1% list %2% record %3%") % (k + 1) % n % i).str();
                    // One record without pos or flag refuses the entire level; it is not skipped.
                    if (!E_ReadRecord(list[i], where)) {
                        report.error =
                            (boost::format("lea_%1% list %2% record %3% lacks its pos or flag") % (k + 1) % n % i).str();
                        LogDropped(report.error);
                        return report;
                    }
                    // Records past the limit are still read and checked before being counted, so a
                    // malformed one there fails the load as well.
                    if (static_cast<int>(a.lists[n].size()) < room)
                        a.lists[n].push_back(E_RecordBuffer);
                    else
                        ++report.records_dropped;
                }
            }
        }
    } catch (const z_engine::Lua::Error&) {
        report.error = "the level's tables are broken";
        LogDropped(report.error);
        return report;
    }
    if (report.arrangements_dropped > 0)
        LogDropped((boost::format("%1% arrangements past the fifth not held") % report.arrangements_dropped).str());
    if (report.lists_dropped > 0)
        LogDropped((boost::format("%1% lists past the twentieth not held") % report.lists_dropped).str());
    if (report.records_dropped > 0)
        LogDropped((boost::format("%1% records past a full list not held") % report.records_dropped).str());
    // Set even when something was dropped; Whole() tells whether everything fitted.
    report.loaded = true;
    out = std::move(level);
    return report;
}

LevelLoadReport E_ReadLevelFile(const std::string& file_name, LevelDescription& out) {
    const std::string path = LevelFilePath(file_name);
    const z_engine::LuaData data = z_engine::LoadLuaDataFile(path);
    // A file that does not run ends here with the Lua error in the report, and out is not touched.
    if (!data.Ok()) {
        Z_LOGF(EngineLog::Error, boost::format("can't do lua file [%1%]. error: %2%") % path % data.Error());
        LevelLoadReport report;
        report.error = data.Error();
        return report;
    }
    return ReadLevelDescription(data.Globals(), out);
}

// Counts of zero are left out. With 2 arrangements and 5 records dropped it reads "2 arrangements
// past the fifth, 5 records past a full list not held"; with nothing dropped it is empty.
std::string LevelLoadReport::Summary() const {
    std::string text;
    auto add = [&](int n, const char* what) {
        if (n <= 0) return;
        if (!text.empty()) text += ", ";
        text += (boost::format("%1% %2%") % n % what).str();
    };
    add(arrangements_dropped, "arrangements past the fifth");
    add(lists_dropped, "lists past the twentieth");
    add(records_dropped, "records past a full list");
    return text.empty() ? text : text + " not held";
}
