/*
 * Reads numbers out of level tables, brings them into the allowed range and tells when the written
 * value could not be kept. ReadLevelNumber sorts out what the value is, and LevelInt clamps its
 * result and logs through the given callback. ReadFieldPosition clamps a coordinate pair but
 * returns the text to its caller instead of logging.
 */
#include "game/field/level_number.h"

#include <algorithm>
#include <cmath>

#include <boost/format.hpp>

#include "game/services/screen_log.h"

LevelNumber ReadLevelNumber(const LuaRef& ref, int fallback) {
    LevelNumber n;
    n.value = fallback;
    if (ref.IsNil()) return n;
    n.present = true;
    if (!ref.Is(z_engine::LuaType::Number)) {
        // A string, a table or a boolean where a number stands.
        n.whole = false;
        // The log shows the start of a string: a file may hold one of any length.
        n.text = ref.Is(z_engine::LuaType::String) ? "\"" + ref.ToString().substr(0, 32) + "\"" : "(no number)";
        return n;
    }
    const float v = ref.ToFloat();
    // Infinity equals its own truncation, so the finite test is needed to reject it; 3.0 passes
    // and 3.5 does not.
    n.whole = std::isfinite(v) && std::trunc(v) == v;
    // NaN truncates to 0, beyond int to its ends: ToInt keeps every case defined.
    n.value = std::isnan(v) ? fallback : ref.ToInt();
    n.text = std::isnan(v) ? "nan" : ref.ToString();
    return n;
}

void ScreenLogLine(const std::string& line) { ScreenLog::Error(line); }

int LevelInt(const LuaRef& ref, int lo, int hi, int fallback, const std::string& where, const char* key,
             LevelLog log) {
    const LevelNumber n = ReadLevelNumber(ref, fallback);
    // A missing number returns the fallback unclamped and unlogged, even when it lies outside
    // lo..hi.
    if (!n.present || (n.whole && n.value >= lo && n.value <= hi)) return n.value;
    // With a range of 1..5, a written 2.7 has become 2 and stays 2 but is logged; a written 12
    // gives 5.
    const int result = std::clamp(n.value, lo, hi);
    log((boost::format("%1%: %2% = %3% is not a whole number in %4%..%5%, taken as %6%") % where % key % n.text % lo %
         hi % result)
            .str());
    return result;
}

namespace {

float FieldCoordinate(const LuaRef& ref, float min, float max, float middle) {
    if (ref.IsNil()) return 0;
    // Anything that is not a number becomes NaN here, so both cases share the way to the middle.
    const float v = ref.Is(z_engine::LuaType::Number) ? ref.ToFloat() : std::nanf("");
    return std::isnan(v) ? middle : std::clamp(v, min, max);
}

std::string CoordinateText(const LuaRef& ref) {
    if (ref.IsNil()) return "nil";
    if (!ref.Is(z_engine::LuaType::Number)) return "(no number)";
    return std::isnan(ref.ToFloat()) ? "nan" : ref.ToString();
}

}  // namespace

bool ReadFieldPosition(const LuaRef& pos, hgeVector& out, std::string& text) {
    const LuaRef x = pos[1], y = pos[2];
    out = hgeVector(FieldCoordinate(x, kFieldXMin, kFieldXMax, 512), FieldCoordinate(y, kFieldYMin, kFieldYMax, 384));
    // A written x of 2000 comes out as 1254 and so differs; NaN equals nothing and also counts as
    // changed.
    const bool as_written = (x.IsNil() || out.x == x.ToFloat()) && (y.IsNil() || out.y == y.ToFloat());
    if (!as_written) text = "{ " + CoordinateText(x) + ", " + CoordinateText(y) + " }";
    return as_written;
}

void LevelFileError(const std::string& where, const std::string& message) { ScreenLog::Error(where + ": " + message); }
