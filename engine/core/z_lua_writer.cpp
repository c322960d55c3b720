/*
 * Turns numbers, flags, pairs, colours and strings into Lua source text, and converts numbers to
 * and from plain strings. The value functions give the bare text, and the field functions put a
 * key before it and a semicolon after it. Both colour functions take their numbers from one byte
 * split, and the string fields go through one quoting function. No state is kept between calls, so
 * the order of calls does not matter.
 */
#include "engine/core/z_lua_writer.h"

#include <cstdio>
#include <sstream>

namespace LuaTableWriter {

namespace {

// The keyed pattern fields print into a buffer of this size and keep what fits.
constexpr std::size_t kFieldBuffer = 1024;

struct ColorBytes {
    int a, r, g, b;
};

ColorBytes Bytes(const hgeColorRGB& c) {
    const DWORD hw = c.GetHWColor();
    return {static_cast<int>(GETA(hw)), static_cast<int>(GETR(hw)), static_cast<int>(GETG(hw)),
            static_cast<int>(GETB(hw))};
}

}  // namespace

std::string IntText(int value) { return std::to_string(value); }

// The largest float has 39 digits before the point, so with sign and six decimals the text takes
// 47 characters and always fits.
std::string FloatText(float value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(value));
    return buffer;
}

// Writes a number, not a Lua boolean. Lua counts 0 as true in a plain condition, so a script has
// to compare the value with 0 or 1.
std::string BoolText(bool value) { return value ? "1" : "0"; }

std::string PairText(float a, float b) {
    char buffer[1024];
    std::snprintf(buffer, sizeof buffer, "{ %f, %f }", static_cast<double>(a), static_cast<double>(b));
    return buffer;
}

// The semicolon is part of this value text, unlike in PairText, so a caller must not add its own.
std::string ColorText(const hgeColorRGB& c) {
    const ColorBytes v = Bytes(c);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "{ %d, %d, %d, %d };", v.a, v.r, v.g, v.b);
    return buffer;
}

std::string QuotedText(const std::string& value) {
    std::string out;
    out.reserve(value.size() + 2);
    out += '"';
    for (const char ch : value) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the test for
        // control characters below. The unsigned copy lets UTF-8 bytes through unchanged.
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    // Three digits always, so a following digit cannot join the escape.
                    char escape[8];
                    // Lua reads the digits as decimal, so byte 0x7F is written as \127 and byte 7
                    // as \007.
                    std::snprintf(escape, sizeof escape, "\\%03u", static_cast<unsigned>(byte));
                    out += escape;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
    return out;
}

std::string IntField(const std::string& key, int value) { return key + " = " + IntText(value) + ";"; }

// Rounding to three decimals drops small values: 0.0004 is written as 0.000.
std::string FloatField(const std::string& key, float value) {
    char buffer[kFieldBuffer];
    std::snprintf(buffer, sizeof buffer, "%s = %.3f;", key.c_str(), static_cast<double>(value));
    return buffer;
}

std::string BoolField(const std::string& key, bool value) { return key + (value ? " = 1;" : " = 0;"); }

std::string PairField(const std::string& key, float a, float b) {
    char buffer[kFieldBuffer];
    std::snprintf(buffer, sizeof buffer, "%s = { %.3f, %.3f };", key.c_str(), static_cast<double>(a),
                  static_cast<double>(b));
    return buffer;
}

std::string ColorField(const std::string& key, const hgeColorRGB& c) {
    const ColorBytes v = Bytes(c);
    char buffer[kFieldBuffer];
    std::snprintf(buffer, sizeof buffer, "%s = { %d, %d, %d, %d };", key.c_str(), v.a, v.r, v.g, v.b);
    return buffer;
}

std::string StringField(const std::string& key, const std::string& value) {
    return key + " = " + QuotedText(value) + ";";
}

// The null test has to come first, since a std::string cannot be built from a null pointer.
std::string CStringField(const std::string& key, const char* value) {
    return StringField(key, value ? std::string(value) : std::string());
}

}  // namespace LuaTableWriter

namespace StringConvert {

std::string IntToString(int value) {
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

std::string FloatToString(float value) {
    std::ostringstream stream;
    // Without fixed, a large value such as 1e10 would be printed with an exponent.
    stream << std::fixed << value;
    return stream.str();
}

// A failed read stores 0 in the stream's target, so the value goes through a local first.
void StringToFloat(float& out, const std::string& text) {
    std::istringstream stream(text);
    float value = 0.0f;
    if (stream >> value) out = value;
}

// Reading stops at the first character that cannot belong to an int, so "7.9" gives 7. A number
// beyond the int range counts as a failed read and leaves out as it was.
void StringToInt(int& out, const std::string& text) {
    std::istringstream stream(text);
    int value = 0;
    if (stream >> value) out = value;
}

}  // namespace StringConvert
