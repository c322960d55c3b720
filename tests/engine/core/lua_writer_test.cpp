/*
 * Pins down the text that LuaTableWriter and StringConvert give for numbers, colors and strings.
 * Fixed values are compared with exact strings first, then written string fields are run as Lua
 * code and read back, so escaping is judged by what Lua makes of it. The last tests cover number
 * conversions in both directions, including text that holds no number.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/z_lua.h"
#include "engine/core/z_lua_writer.h"

namespace {

struct TextCase {
    std::string actual;
    std::string expected;
};

TEST(LuaTableWriterTest, WritesTheFixedTextsOfEveryField) {
    const hgeColorRGB red(1, 0, 0, 1);
    // Colors come out as alpha, red, green, blue, each scaled by 255 and cut to a whole number:
    // 0.5, 0.25, 1 with alpha 0.2 gives 51, 127 (from 127.5), 63 (from 63.75), 255. The Text
    // functions print six decimals, the Field functions three, and a small negative keeps its sign
    // as -0.000.
    const TextCase cases[] = {
        {LuaTableWriter::IntText(-42), "-42"},
        {LuaTableWriter::FloatText(0.5f), "0.500000"},
        {LuaTableWriter::FloatText(-1234.5f), "-1234.500000"},
        {LuaTableWriter::BoolText(true), "1"},
        {LuaTableWriter::BoolText(false), "0"},
        {LuaTableWriter::PairText(1.5f, -2), "{ 1.500000, -2.000000 }"},
        {LuaTableWriter::ColorText(red), "{ 255, 255, 0, 0 };"},
        {LuaTableWriter::ColorText(hgeColorRGB(0.5f, 0.25f, 1, 0.2f)), "{ 51, 127, 63, 255 };"},
        {LuaTableWriter::QuotedText("abc"), "\"abc\""},
        {LuaTableWriter::IntField("restarts", -1), "restarts = -1;"},
        {LuaTableWriter::FloatField("speed", 1.23456f), "speed = 1.235;"},
        {LuaTableWriter::FloatField("speed", -0.0004f), "speed = -0.000;"},
        {LuaTableWriter::FloatField("lifetime", 500), "lifetime = 500.000;"},
        {LuaTableWriter::BoolField("loop", true), "loop = 1;"},
        {LuaTableWriter::BoolField("loop", false), "loop = 0;"},
        {LuaTableWriter::PairField("pos", 10, 20), "pos = { 10.000, 20.000 };"},
        {LuaTableWriter::ColorField("color", red), "color = { 255, 255, 0, 0 };"},
        {LuaTableWriter::StringField("name", "spark"), "name = \"spark\";"},
        {LuaTableWriter::CStringField("name", "spark"), "name = \"spark\";"},
        {LuaTableWriter::CStringField("name", nullptr), "name = \"\";"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(LuaTableWriterTest, KeyedPatternFieldsKeepAtMost1023Characters) {
    // The limit counts the whole field text, so a key of 2000 characters leaves no room for the
    // value.
    const std::string key(2000, 'k');
    EXPECT_EQ(LuaTableWriter::FloatField(key, 1), std::string(1023, 'k'));
    EXPECT_EQ(LuaTableWriter::PairField(key, 1, 2), std::string(1023, 'k'));
    const std::string near = std::string(1010, 'k');
    // 1010 key characters plus the 9 of " = 1.500;" make 1019, so this field still fits whole.
    EXPECT_EQ(LuaTableWriter::FloatField(near, 1.5f), (near + " = 1.500;").substr(0, 1023));
    // The fields that are not patterns keep the whole key.
    EXPECT_EQ(LuaTableWriter::IntField(key, 3).size(), key.size() + 5);
}

TEST(LuaTableWriterTest, StringsReadBackAsTheSameBytes) {
    // The literal after \x01 is split so that C++ does not read the 2 as part of the hex escape. A
    // digit right after a control character also matters in Lua, whose decimal escapes take up to
    // three digits.
    const std::string values[] = {
        "",
        "say \"hi\"",
        "back\\slash\\",
        "two\nlines\r\n",
        "tab\there",
        std::string("nul\0inside", 10),
        "\x01" "2 escape then digit",
        "del\x7f",
        "\xc3\xa9t\xc3\xa9 UTF-8",
        "\"; os.exit() --",
        "]] [[ ]=]",
    };
    for (const std::string& value : values) {
        // A new state for each value, so an s or t left by an earlier one cannot satisfy the
        // checks.
        z_engine::Lua lua;
        // The same field text is used as a statement and inside a table constructor; Lua accepts
        // the closing semicolon in both places.
        const std::string chunk = LuaTableWriter::StringField("s", value) + " t = { " +
                                  LuaTableWriter::StringField("v", value) + " }";
        ASSERT_EQ(lua.DoString(chunk), 0) << chunk;
        EXPECT_EQ(lua.GetGlobal("s").ToString(), value);
        EXPECT_EQ(lua.GetGlobal("t")["v"].ToString(), value);
        EXPECT_EQ(LuaTableWriter::StringField("s", value).find('\n'), std::string::npos);
    }
}

TEST(StringConvertTest, NumbersToText) {
    EXPECT_EQ(StringConvert::IntToString(-17), "-17");
    EXPECT_EQ(StringConvert::IntToString(0), "0");
    EXPECT_EQ(StringConvert::FloatToString(0.5f), "0.500000");
    EXPECT_EQ(StringConvert::FloatToString(200), "200.000000");
    EXPECT_EQ(StringConvert::FloatToString(-0.25f), "-0.250000");
}

TEST(StringConvertTest, TextToNumbersReadsALeadingNumberOrKeepsTheOutput) {
    struct IntCase {
        const char* text;
        int expected;
    };
    // 99 is the starting value of out and marks text that yields no number. Eleven nines do not
    // fit a 32-bit int and leave it untouched too.
    const IntCase ints[] = {{"12abc", 12}, {"  -7", -7}, {"\t42 ", 42}, {"3.9", 3},
                            {"abc", 99},   {"", 99},     {"99999999999", 99}};
    for (const IntCase& c : ints) {
        int out = 99;
        StringConvert::StringToInt(out, c.text);
        EXPECT_EQ(out, c.expected) << '"' << c.text << '"';
    }
    struct FloatCase {
        const char* text;
        float expected;
    };
    const FloatCase floats[] = {{"2.5xyz", 2.5f}, {" 1e2", 100.0f}, {"-0.125", -0.125f}, {"7", 7.0f},
                                {"x1", 99.0f},    {"", 99.0f},      {"-", 99.0f}};
    for (const FloatCase& c : floats) {
        float out = 99.0f;
        StringConvert::StringToFloat(out, c.text);
        EXPECT_EQ(out, c.expected) << '"' << c.text << '"';
    }
}

}  // namespace
