#include <lua.hpp>

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

#include "engine/core/z_fstreams.h"
#include "engine/core/z_lua.h"
#include "tests/support/engine_fixture.h"

using z_engine::Lua;

namespace {

// A processor-time bound no case reaches, for the cases whose subject is the other bounds: on a
// slow sanitised build under a full machine the time can run out before the budget.
constexpr long kNoTimeBound = 10L * 60 * 1000;

class LuaTest : public ztest::HeadlessTest {
protected:
    Lua lua;
    lua_State* L() { return lua.State(); }
};

TEST_F(LuaTest, LenientGettersOnMissingValuesAndStrictOnesThrow) {
    ASSERT_EQ(lua.DoString("T = { n = 2.9, m = -2.9, s = '12', z = '0', f = false, t = true, w = 'abc' }"), 0);
    LuaRef t = lua.GetGlobal("T");
    EXPECT_EQ(t["n"].ToInt(), 2);
    EXPECT_EQ(t["m"].ToInt(), -2);
    EXPECT_EQ(t["s"].ToInt(), 12);
    EXPECT_FALSE(t["z"].ToBool());
    EXPECT_FALSE(t["f"].ToBool());
    EXPECT_TRUE(t["t"].ToBool());
    EXPECT_TRUE(t["n"].ToBool());
    EXPECT_FALSE(t["w"].ToBool());
    EXPECT_EQ(t["w"].ToString(), "abc");

    LuaRef missing = t["nothing"];
    EXPECT_EQ(missing.Type(), LUA_TNIL);
    EXPECT_EQ(missing.ToInt(), 0);
    EXPECT_EQ(missing.ToFloat(), 0.0f);
    EXPECT_FALSE(missing.ToBool());
    EXPECT_EQ(missing.ToString(), "");
    EXPECT_THROW(missing["x"], Lua::Error);
    EXPECT_THROW(lua.GetGlobal("NOPE")[1], Lua::Error);
    EXPECT_THROW(missing.ToIntStrict(), Lua::Error);
    EXPECT_THROW(missing.ToFloatStrict(), Lua::Error);
    EXPECT_THROW(missing.ToBoolStrict(), Lua::Error);
    EXPECT_THROW(missing.ToStringStrict(), Lua::Error);
    EXPECT_THROW(t["w"].ToIntStrict(), Lua::Error);
    EXPECT_EQ(t["s"].ToIntStrict(), 12);
    EXPECT_TRUE(t["n"].ToBoolStrict());
}

TEST_F(LuaTest, ToStringOfANumberTurnsTheSlotIntoAString) {
    ASSERT_EQ(lua.DoString("A = 3 B = 0.5"), 0);
    LuaRef a = lua.GetGlobal("A");
    EXPECT_EQ(a.Type(), LUA_TNUMBER);
    EXPECT_EQ(a.ToString(), "3");
    EXPECT_EQ(a.Type(), LUA_TSTRING);
    EXPECT_EQ(lua.GetGlobal("B").ToString(), "0.5");
}

TEST_F(LuaTest, CopiesShareOneSlotUntilTheLastGoes) {
    const int base = lua_gettop(L());
    ASSERT_EQ(lua.DoString("G = 7"), 0);
    {
        auto* a = new LuaRef(lua.GetGlobal("G"));
        auto* b = new LuaRef(*a);
        auto* c = new LuaRef(*b);
        EXPECT_EQ(b->GetSlot(), a->GetSlot());
        EXPECT_EQ(lua_gettop(L()), base + 1);
        delete b;
        EXPECT_EQ(lua_gettop(L()), base + 1);
        delete a;
        EXPECT_EQ(lua_gettop(L()), base + 1);
        EXPECT_EQ(c->ToInt(), 7);
        delete c;
        EXPECT_EQ(lua_gettop(L()), base);
    }
}

TEST_F(LuaTest, ReleasingOutOfOrderLeavesASentinelUntilTheTopIsFree) {
    ASSERT_EQ(lua.DoString("A = 1 B = 2"), 0);
    const int base = lua_gettop(L());
    auto* a = new LuaRef(lua.GetGlobal("A"));
    auto* b = new LuaRef(lua.GetGlobal("B"));
    EXPECT_EQ(lua_gettop(L()), base + 2);
    delete a;
    EXPECT_EQ(lua_gettop(L()), base + 2);  // A's slot is a sentinel under B
    EXPECT_EQ(lua_type(L(), base + 1), LUA_TLIGHTUSERDATA);
    EXPECT_EQ(b->ToInt(), 2);
    delete b;
    EXPECT_EQ(lua_gettop(L()), base);
}

TEST_F(LuaTest, AssignmentReleasesALoneSlotAndJoinsTheOther) {
    ASSERT_EQ(lua.DoString("A = 1 B = 2"), 0);
    const int base = lua_gettop(L());
    {
        LuaRef b = lua.GetGlobal("B");
        LuaRef a = lua.GetGlobal("A");
        a = b;  // a's slot was the top: given back at once
        EXPECT_EQ(lua_gettop(L()), base + 1);
        EXPECT_EQ(a.ToInt(), 2);
        a = a;
        EXPECT_EQ(a.ToInt(), 2);
    }
    EXPECT_EQ(lua_gettop(L()), base);
}

TEST_F(LuaTest, KeysListsStringKeysAndSkipsOthers) {
    ASSERT_EQ(lua.DoString("K = { a = 1, b = 2, [1] = 'x', [true] = 3, c = {} }"), 0);
    const int base = lua_gettop(L());
    std::vector<std::string> keys = lua.GetGlobal("K").Keys();
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(lua_gettop(L()), base);
    EXPECT_TRUE(lua.GetGlobal("missing").Keys().empty());
}

TEST_F(LuaTest, NumberEntriesListsNumberKeysWithNumberValues) {
    ASSERT_EQ(lua.DoString("N = { [1] = 2, [2.5] = -3, [-4] = 0.5, [3] = '4', ['5'] = 6, [6] = {}, a = 1, [7] = true }"), 0);
    const int base = lua_gettop(L());
    std::vector<std::pair<double, double>> entries = lua.GetGlobal("N").NumberEntries();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::pair<double, double>>{{-4, 0.5}, {1, 2}, {2.5, -3}}));
    EXPECT_EQ(lua_gettop(L()), base);
    EXPECT_TRUE(lua.GetGlobal("missing").NumberEntries().empty());
}

TEST_F(LuaTest, CollectionStepsEndCyclesAndFreeTheGarbage) {
    const int live = lua_gc(L(), LUA_GCCOUNT, 0);
    ASSERT_EQ(lua.DoString("do local t = {} for i = 1, 40000 do t[i] = { i } end end"), 0);
    ASSERT_GT(lua_gc(L(), LUA_GCCOUNT, 0), live + 1000);
    int steps = 0, cycles = 0;
    for (; steps < 1000 && cycles < 2; ++steps) cycles += lua.CollectGarbageStep(256) ? 1 : 0;
    EXPECT_EQ(cycles, 2);
    EXPECT_GT(steps, 2);  // spread, not one collection
    EXPECT_LT(lua_gc(L(), LUA_GCCOUNT, 0), live + 200);
}

TEST_F(LuaTest, ReadersAndLength) {
    ASSERT_EQ(lua.DoString("V = { 3, 4.5 } R = { 1, 2, 3 } S = 'hello'"), 0);
    hgeVector v;
    z_engine::ReadLuaVector(v, lua.GetGlobal("V"));
    EXPECT_FLOAT_EQ(v.x, 3.0f);
    EXPECT_FLOAT_EQ(v.y, 4.5f);
    float r[4];
    z_engine::ReadLuaRect(r, lua.GetGlobal("R"));
    EXPECT_FLOAT_EQ(r[2], 3.0f);
    EXPECT_FLOAT_EQ(r[3], 0.0f);  // missing item reads 0
    EXPECT_THROW(z_engine::ReadLuaVector(v, lua.GetGlobal("S")), Lua::Error);
    EXPECT_EQ(lua.GetGlobal("R").Length(), 3);
    EXPECT_EQ(lua.GetGlobal("S").Length(), 5);
    int i = -1;
    EXPECT_EQ(z_engine::ReadLuaInt(i, lua.GetGlobal("nothing")), 0);
    std::string s = "x";
    z_engine::ReadLuaString(s, lua.GetGlobal("nothing"));
    EXPECT_EQ(s, "");
}

TEST_F(LuaTest, ReadLuaColorCombinesBytesAndLetsOverflowSpill) {
    struct Case {
        const char* table;
        hgeColorRGB expected;  // r, g, b, a
    };
    const Case cases[] = {
        {"{255, 255, 0, 0}", {1, 0, 0, 1}},
        {"{128, 0, 255, 51}", {0, 1, 0.2f, 128 / 255.0f}},
        {"{}", {0, 0, 0, 0}},
        {"{0, 0, 0, 256}", {0, 1 / 255.0f, 0, 0}},     // b spills into g
        {"{255, 0, 0, -1}", {1, 1, 1, 254 / 255.0f}},  // -1 borrows from every byte above
        {"{255.9, 1.5, 0, 0}", {1 / 255.0f, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        ASSERT_EQ(lua.DoString(std::string("C = ") + c.table), 0);
        hgeColorRGB col;
        z_engine::ReadLuaColor(lua.GetGlobal("C"), col);
        EXPECT_NEAR(col.a, c.expected.a, 1e-6f);
        EXPECT_NEAR(col.r, c.expected.r, 1e-6f);
        EXPECT_NEAR(col.g, c.expected.g, 1e-6f);
        EXPECT_NEAR(col.b, c.expected.b, 1e-6f);
    }
    ASSERT_EQ(lua.DoString("C = 1"), 0);
    hgeColorRGB col;
    EXPECT_THROW(z_engine::ReadLuaColor(lua.GetGlobal("C"), col), Lua::Error);
}

TEST_F(LuaTest, TypeTestsNameEveryKindOfValue) {
    ASSERT_EQ(lua.DoString("T = { b = true, n = 1, s = 'x', t = {}, f = print }"), 0);
    const LuaRef t = lua.GetGlobal("T");
    const struct {
        const char* key;
        z_engine::LuaType type;
    } cases[] = {
        {"missing", z_engine::LuaType::Nil},  {"b", z_engine::LuaType::Boolean}, {"n", z_engine::LuaType::Number},
        {"s", z_engine::LuaType::String},     {"t", z_engine::LuaType::Table},   {"f", z_engine::LuaType::Function},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const LuaRef value = t[c.key];
        EXPECT_TRUE(value.Is(c.type));
        EXPECT_EQ(value.Type(), static_cast<int>(c.type));
        EXPECT_EQ(value.IsTable(), c.type == z_engine::LuaType::Table);
        EXPECT_EQ(value.IsNil(), c.type == z_engine::LuaType::Nil);
    }
}

TEST_F(LuaTest, DoFileAndDoStringReturnCodesAndLogLines) {
    ztest::TempDir dir;
    const std::string good = dir.Write("good.lua", "X = 5");
    const std::string bad = dir.Write("bad.lua", "X = = 5");
    EXPECT_EQ(lua.DoFile(good), 0);
    EXPECT_EQ(lua.GetGlobal("X").ToInt(), 5);
    EXPECT_EQ(lua.DoFile(bad), 1);
    EXPECT_EQ(CountLog("can't do lua file [" + bad + "]. error: "), 1);
    EXPECT_EQ(lua.DoFile(dir.Str() + "/none.lua"), 1);
    EXPECT_EQ(CountLog("none.lua]"), 1);
    EXPECT_EQ(lua.DoString("error('boom 100%')"), 1);
    EXPECT_EQ(CountLog("can't do lua string [error('boom 100%')]. error: "), 1);
    EXPECT_EQ(CountLog("boom 100%"), 1);
}

TEST_F(LuaTest, DoStreamCodes) {
    ztest::TempDir dir;
    const int base = lua_gettop(L());
    EXPECT_EQ(lua.DoStream(boost::shared_ptr<z_engine::IStream>()), 6);
    boost::shared_ptr<z_engine::IStream> missing(new z_engine::IFileStream(std::wstring(L"/nonexistent/x.lua")));
    EXPECT_EQ(lua.DoStream(missing), 6);
    EXPECT_EQ(lua_gettop(L()), base);  // the state is untouched

    dir.Write("empty.lua", "");
    boost::shared_ptr<z_engine::IStream> empty(new z_engine::IFileStream(dir.Str() + "/empty.lua"));
    EXPECT_EQ(lua.DoStream(empty), 0);

    dir.Write("ret.lua", "Y = 9 return 1, 2");
    boost::shared_ptr<z_engine::IStream> ret(new z_engine::IFileStream(dir.Str() + "/ret.lua"));
    EXPECT_EQ(lua.DoStream(ret), 0);
    EXPECT_EQ(lua_gettop(L()), base);  // returned values are dropped
    EXPECT_EQ(lua.GetGlobal("Y").ToInt(), 9);
    lua_settop(L(), base);

    dir.Write("broken.lua", "Y = ");
    boost::shared_ptr<z_engine::IStream> broken(new z_engine::IFileStream(dir.Str() + "/broken.lua"));
    const std::size_t lines = Hge().LogLines().size();
    EXPECT_EQ(lua.DoStream(broken), 1);
    EXPECT_EQ(Hge().LogLines().size(), lines);  // not logged
    EXPECT_EQ(lua_gettop(L()), base);           // nor left on the stack
    EXPECT_NE(lua.LastError().find("unexpected symbol"), std::string::npos) << lua.LastError();
}

// Data files come from the user's disk: nothing in them may reach outside the state.
struct HostileCase {
    const char* name;
    const char* chunk;
    const char* expected_in_log;
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class LuaHostileTest : public LuaTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(LuaHostileTest, IsRefusedWithALogLineAndTheStateGoesOn) {
    const HostileCase& c = GetParam();
    EXPECT_EQ(lua.DoString(c.chunk), 1) << c.name;
    EXPECT_EQ(CountLog(c.expected_in_log), 1) << LogText();
    EXPECT_EQ(lua.DoString("OK = 1"), 0);
    EXPECT_EQ(lua.GetGlobal("OK").ToInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Chunks, LuaHostileTest,
    ::testing::Values(HostileCase{"os", "os.execute('touch /tmp/pwned')", "attempt to index global 'os'"},
                      HostileCase{"io", "io.open('/etc/passwd')", "attempt to index global 'io'"},
                      HostileCase{"loadstring", "loadstring('x=1')()", "attempt to call global 'loadstring'"},
                      HostileCase{"require", "require('os')", "attempt to call global 'require'"},
                      HostileCase{"setmetatable", "setmetatable({}, {})", "attempt to call global 'setmetatable'"},
                      HostileCase{"endless loop", "while true do end", "instruction limit exceeded"},
                      HostileCase{"endless recursion", "local function f() return 1 + f() end f()", "stack overflow"},
                      // Eight times longer a step from the longest string.rep gives: the second step asks
                      // for past twice the cap at once, after a seventh of the memory that doubling from
                      // 1 MiB wrote (which took minutes of a sanitised build on a busy machine).
                      HostileCase{"huge string",
                                  "local s = string.rep('x', 2^24) while true do s = s .. s .. s .. s .. s .. s .. s .. s end",
                                  "not enough memory"},
                      // Memory bombs end by the state's own bound: a collection past it that frees little
                      // is not run again at each allocation.
                      HostileCase{"table bomb", "local t = {} local i = 0 while true do i = i + 1 t[i] = {} end",
                                  "not enough memory"},
                      // The work of an instruction that builds nothing is hidden from both counts:
                      // the chunk's processor time ends it.
                      HostileCase{"rebuilding an existing result",
                                  "local s = string.rep('x', 100000) while true do local t = s .. 'y' end",
                                  "time limit exceeded"},
                      // Ends by memory, or in a sanitised build, whose allocations are slow, by time.
                      HostileCase{"string bomb",
                                  "local t = {} local i = 0 while true do i = i + 1 t[i] = tostring(i) .. 'abcdefgh' end",
                                  "error: "},
                      HostileCase{"bytecode", "\x1bLuaQ\x00\x01\x04\x08\x04\x08\x00", "binary chunks are not accepted"}),
    [](const ::testing::TestParamInfo<HostileCase>& param_info) {
        std::string n = param_info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(LuaTest, BinaryFileIsRefused) {
    ztest::TempDir dir;
    const std::string path = dir.Write("bin.lua", std::string("\x1bLuaQ\x00\x01", 7));
    EXPECT_EQ(lua.DoFile(path), 1);
    EXPECT_EQ(CountLog("binary chunks are not accepted"), 1);
}

TEST_F(LuaTest, InstanceIsShared) { EXPECT_EQ(&Lua::Instance(), &Lua::Instance()); }

}  // namespace

namespace {

// Library calls run inside one instruction, where the instruction limit cannot see them: each
// that could run long or build a huge value ends the chunk with an error, quickly.
struct BoundCase {
    const char* name;
    const char* chunk;
    const char* expected_in_log;
};

void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

class LuaBoundTest : public LuaTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(LuaBoundTest, EndsTheChunkWithAnErrorAndTheStateGoesOn) {
    const BoundCase& c = GetParam();
    const int top = lua_gettop(L());
    EXPECT_EQ(lua.DoString(c.chunk), 1);
    EXPECT_EQ(CountLog(c.expected_in_log), 1) << LogText();
    EXPECT_EQ(lua_gettop(L()), top);
    EXPECT_EQ(lua.DoString("OK = ('abc'):find('b') + #string.rep('x', 3)"), 0);
    EXPECT_EQ(lua.GetGlobal("OK").ToInt(), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Chunks, LuaBoundTest,
    ::testing::Values(
        // Each optional item nests one matcher call: a long one overflowed the C stack.
        BoundCase{"optional_items_nest_deep",
                  "local s = string.rep('a', 300000) local p = string.rep('a?', 300000) .. s  s:find(p)",
                  "pattern too complex"},
        BoundCase{"backtracking", "local s = string.rep('a', 40) s:match(string.rep('a*', 30) .. 'b')",
                  "pattern too complex"},
        BoundCase{"backtracking_in_gsub", "string.gsub(string.rep('a', 5000), '.-.-.-b', '')", "pattern too complex"},
        BoundCase{"backtracking_in_gmatch", "for w in string.gmatch(string.rep('a', 5000), '.-.-.-b') do end",
                  "pattern too complex"},
        // A back-reference to a position capture never matches, and costs its steps like any item:
        // each of these would try every start and every length for hours.
        BoundCase{"back_reference_to_a_position_capture",
                  "string.find(string.rep('a', 3000), '().-.-.-.-%1')", "pattern too complex"},
        BoundCase{"back_reference_to_a_position_capture_in_match",
                  "string.match(string.rep('a', 3000), '()a-a-a-%1')", "pattern too complex"},
        BoundCase{"back_reference_to_a_position_capture_in_gsub",
                  "string.gsub(string.rep('a', 3000), '()a*.-a*%1', '')", "pattern too complex"},
        BoundCase{"back_reference_to_a_position_capture_in_gmatch",
                  "for p in string.gmatch(string.rep('a', 3000), '()a?.-.-.-%1') do end", "pattern too complex"},
        // A set is read byte by byte each time its item is tried, its end looked for and its bytes
        // compared: a long one costs steps by its length, or each of these would run for minutes.
        BoundCase{"long_set", "string.find(string.rep('a', 2000000), '[' .. string.rep('b', 100000) .. ']x')",
                  "pattern too complex"},
        BoundCase{"long_negated_set_that_fails_at_its_first_byte",
                  "string.find(string.rep('a', 2000000), '[^' .. string.rep('a', 100000) .. ']')",
                  "pattern too complex"},
        BoundCase{"long_set_of_a_frontier",
                  "string.find(string.rep('a', 2000000), '%f[' .. string.rep('b', 100000) .. ']')",
                  "pattern too complex"},
        BoundCase{"long_set_repeated",
                  "string.find(string.rep('a', 200000), '[' .. string.rep('b', 100000) .. 'a]*x')",
                  "pattern too complex"},
        BoundCase{"long_set_repeated_lazily",
                  "string.match(string.rep('a', 200000), '[' .. string.rep('b', 100000) .. 'a]-x')",
                  "pattern too complex"},
        BoundCase{"long_set_in_gsub",
                  "string.gsub(string.rep('a', 2000000), '[' .. string.rep('b', 100000) .. ']', '')",
                  "pattern too complex"},
        BoundCase{"long_set_in_gmatch",
                  "for w in string.gmatch(string.rep('a', 2000000), '[' .. string.rep('b', 100000) .. ']') do end",
                  "pattern too complex"},
        BoundCase{"plain_find_of_a_long_needle",
                  "local s = string.rep('a', 4000000) string.find(s, string.rep('a', 2000000) .. 'b', 1, true)",
                  "pattern too complex"},
        BoundCase{"rep_of_an_empty_string_past_the_bound_is_empty_but_a_big_result_fails",
                  "assert(string.rep('', 2^31) == '') string.rep('ab', 2^30)", "resulting string too large"},
        BoundCase{"concat_past_the_bound",
                  "local t = {} for i = 1, 20 do t[i] = string.rep('x', 1048576) end table.concat(t)",
                  "resulting string too large"},
        BoundCase{"concat_of_a_missing_element", "table.concat({}, '', 1, 2^31 - 1)", "invalid value (at index 1)"},
        BoundCase{"unpack_of_a_huge_range", "unpack({}, 1, 2^31 - 1)", "too many results to unpack"},
        BoundCase{"unpack_of_an_overflowing_range", "unpack({}, -2^31, 2^31 - 1)", "too many results to unpack"},
        BoundCase{"insert_far_below_the_first", "table.insert({}, -2^31, 1)", "position out of bounds"},
        // `..` runs in the virtual machine: the block its result needs is refused past the bound,
        // whether one step or sixteen at once (256 MiB) would take it there.
        BoundCase{"concat_operator_past_the_bound",
                  "local s = string.rep('x', 2^24) local t = s .. string.rep('y', 64)", "not enough memory"},
        // Wherever the result is left: a function's return, a table's slot.
        BoundCase{"concat_operator_past_the_bound_returned",
                  "local function f(s) return s .. 'y' end local t = f(string.rep('x', 2^24))", "not enough memory"},
        BoundCase{"concat_operator_past_the_bound_into_a_table",
                  "local t = {} t[1] = string.rep('x', 2^24) .. 'y'", "not enough memory"},
        BoundCase{"concat_operator_of_256_mib",
                  "local s = string.rep('x', 2^24) local t = s..s..s..s..s..s..s..s..s..s..s..s..s..s..s..s",
                  "not enough memory"},
        // Refused once past the bound: a quoted text twice its length, or a long string twice.
        BoundCase{"format_quoted_past_the_bound", "string.format('%q', string.rep('\\n', 2^23))",
                  "resulting string too large"},
        BoundCase{"format_of_long_strings_past_the_bound",
                  "local s = string.rep('x', 2^23) string.format('%s%s-', s, s)", "resulting string too large"},
        // Past the bound only counted: an item after it raises its own error, as Lua's would.
        BoundCase{"format_past_the_bound_then_a_bad_item",
                  "local s = string.rep('x', 2^23) string.format('%s%s-%d', s, s, 'x')",
                  "bad argument #4 to 'format' (number expected, got string)"},
        // A comparison of NUL bytes runs the C library once a byte, each of these for 14 ms.
        BoundCase{"comparisons_of_nul_bytes",
                  "local a = string.rep('\\0', 2^20) local b = a .. '\\1' repeat until not (a <= b)",
                  "time limit exceeded"},
        // Walks of a whole table inside one call: maxn is charged by the entries it looks at (its
        // budget or its time ends first, by the build's speed), foreach and foreachi by the calls
        // of their function, here one whose own time (a reseeding, some 0.5 us) the charge leaves
        // to the clock that the walk looks at.
        BoundCase{"loop_of_maxn", "local t = {} for i = 1, 2^20 do t[i] = i end local maxn = table.maxn "
                  "repeat until maxn(t) < 0", "limit exceeded"},
        BoundCase{"loop_of_foreachi_of_a_c_function",
                  "local t = {} for i = 1, 2^18 do t[i] = i end repeat table.foreachi(t, math.randomseed) until false",
                  "time limit exceeded"},
        BoundCase{"loop_of_foreach_of_a_c_function",
                  "local t = {} for i = 1, 2^18 do t[-i] = i end repeat table.foreach(t, math.randomseed) until false",
                  "time limit exceeded"}),
    [](const ::testing::TestParamInfo<BoundCase>& p) { return std::string(p.param.name); });

TEST_F(LuaTest, BoundedCallsKeepTheirUsualResults) {
    const char* chunk = R"(
        R = {}
        R[1] = table.concat({ string.find('hello world', 'o w') }, ',')
        R[2] = table.concat({ string.find('hello world', '(l+)(o)') }, ',')
        R[3] = table.concat({ string.match('key = value', '^(%w+)%s*=%s*(%w+)$') }, ',')
        R[4] = select(1, string.gsub('hello world', '(%w+)', '<%1>'))
        R[5] = select(1, string.gsub('abc', '%w', { a = 'A', c = false }))
        R[6] = select(1, string.gsub('abc', '', '-'))
        local words = {} for w in string.gmatch('one two  three', '%a+') do words[#words + 1] = w end
        R[7] = table.concat(words, '|')
        R[8] = string.rep('ab', 3)
        R[9] = table.concat({ unpack({ 1, 2, 3 }) }, '')
        R[10] = tostring(string.find('THE (quick) fox', '%((%a+)%)'))
        R[11] = select(1, string.gsub('f(a(b)c) g', '%b()', '[]'))
        R[12] = select(1, string.gsub('THE (quick) fox', '%f[%a]%a+', 'W'))
        R[13] = tostring(string.find('a.b', '.', 1, true)) .. tostring(string.find('abc', '[^%a]'))
        R[14] = table.concat({ string.match('hello', '()ll()') }, ',')
        R[15] = select(1, string.gsub('x = 1, y = 2', '(%w+) = (%w+)', '%2 = %1'))
        local t = { 'a', 'c' } table.insert(t, 2, 'b') table.insert(t, 'd') table.insert(t, 9, 'z')
        R[16] = table.concat(t, '') .. tostring(t[9])
        R[17] = string.match('  trim  ', '^%s*(.-)%s*$')
        R[18] = tostring(string.match('abab', '(ab)%1'))
        R[19] = table.concat({ string.find('xyz', '[' .. string.rep('a', 1000000) .. 'z]') }, ',')
        R[20] = tostring(string.find('abc-d', '[^' .. string.rep('a-c', 5000) .. ']'))
        R[21] = string.match('zzzy', '([' .. string.rep('%u', 10000) .. 'z]-)y')
        R[22] = select(1, string.gsub('a1b2', '%f[' .. string.rep('%d', 5000) .. ']', '|'))
    )";
    ASSERT_EQ(lua.DoString(chunk), 0) << LogText();
    const char* expected[] = {"5,7",      "3,5,ll,o",  "key,value", "<hello> <world>", "Abc",
                              "-a-b-c-",  "one|two|three", "ababab", "123",          "5",
                              "f[] g",    "W (W) W",   "2nil",      "3,5",          "1 = x, 2 = y",
                              "abcdz",    "trim",      "ab",        "3,3",          "4",
                              "zzz",      "a|1b|2"};
    const LuaRef r = lua.GetGlobal("R");
    for (int i = 0; i < static_cast<int>(std::size(expected)); ++i)
        EXPECT_EQ(r[i + 1].ToString(), expected[i]) << "R[" << i + 1 << "]";
}

// Each call below its own bound, but a loop of them: their work counts against the chunk's budget
// (here a hundredth of a data state's, the same rule at a hundredth of the time). The processor
// time is no subject here: a slow, busy machine must not end a loop on time before its budget.
class LuaBudgetTest : public LuaTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(LuaBudgetTest, ALoopOfBoundedCallsEndsWithTheChunksBudget) {
    const BoundCase& c = GetParam();
    Lua small(Lua::Kind::Data, Lua::kInstructionLimit / 100, kNoTimeBound);
    EXPECT_EQ(small.DoString(c.chunk), 1);
    EXPECT_EQ(CountLog(c.expected_in_log), 1) << LogText();
    EXPECT_EQ(small.DoString("OK = #string.rep('x', 1000000)"), 0) << "the next chunk has a budget of its own";
}

INSTANTIATE_TEST_SUITE_P(
    Loops, LuaBudgetTest,
    ::testing::Values(
        BoundCase{"rep", "while true do local s = string.rep('x', 1000000) end", "instruction limit exceeded"},
        BoundCase{"failing_matches", "local s = string.rep('a', 2000) while true do local k = s:match('(.-)=(.*)') end",
                  "instruction limit exceeded"},
        BoundCase{"gsub", "local s = string.rep('a', 100000) while true do local t = s:gsub('a', 'b') end",
                  "instruction limit exceeded"},
        BoundCase{"concat",
                  "local t = { string.rep('x', 100000), string.rep('y', 100000) } while true do local s = table.concat(t) end",
                  "instruction limit exceeded"},
        BoundCase{"unpack", "local t = {} for i = 1, 4096 do t[i] = i end while true do local a = unpack(t) end",
                  "instruction limit exceeded"},
        BoundCase{"inserts_at_the_front",
                  "local t = {} for i = 1, 100000 do t[i] = i end while true do table.insert(t, 1, 0) t[#t] = nil end",
                  "instruction limit exceeded"},
        // A find reads its whole pattern for specials before a plain search, and gsub copies the
        // text after its last try: neither is free however short the subject or the match.
        BoundCase{"finds_of_a_long_needle_with_no_specials",
                  "local p = string.rep('a', 1000000) while true do local k = ('a'):find(p) end",
                  "instruction limit exceeded"},
        BoundCase{"gsubs_that_copy_a_long_rest",
                  "local s = string.rep('a', 1000000) while true do local t = s:gsub('^x', '') end",
                  "instruction limit exceeded"},
        BoundCase{"removes_at_the_front",
                  "local t = {} for i = 1, 200000 do t[i] = i end while #t > 0 do table.remove(t, 1) end",
                  "instruction limit exceeded"},
        BoundCase{"sorts", "local t = {} for i = 1, 100000 do t[i] = i end while true do table.sort(t) end",
                  "instruction limit exceeded"},
        BoundCase{"formats", "local s = string.rep('x', 1000000) while true do local t = string.format('%s', s) end",
                  "instruction limit exceeded"},
        // `..` copies both its operands: the bytes of its result are charged like a call's.
        BoundCase{"concat_operators", "local s = string.rep('x', 100000) local i = 0 "
                  "while true do i = i + 1 local t = s .. i end", "instruction limit exceeded"},
        BoundCase{"a_string_grown_one_byte_at_a_time", "local s = '' while true do s = s .. 'x' end",
                  "instruction limit exceeded"},
        BoundCase{"maxn", "local t = {} for i = 1, 2^16 do t[i] = i end while true do local n = table.maxn(t) end",
                  "instruction limit exceeded"},
        BoundCase{"foreachi_of_a_c_function",
                  "local t = {} for i = 1, 4096 do t[i] = i end while true do table.foreachi(t, math.randomseed) end",
                  "instruction limit exceeded"},
        BoundCase{"foreach_of_a_c_function",
                  "local t = {} for i = 1, 4096 do t[-i] = i end while true do table.foreach(t, math.randomseed) end",
                  "instruction limit exceeded"}),
    [](const ::testing::TestParamInfo<BoundCase>& p) { return std::string(p.param.name); });

// The bound of each call and the chunk's budget leave room for a data file's usual work: a match
// that fails over a 2 KB text tries every start and every length, and a few of them in a file.
TEST_F(LuaTest, LegitimateWorkOfLibraryCallsStaysWithinTheBudget) {
    const char* chunk = R"(
        local text = string.rep('key value ', 205)
        for i = 1, 10 do assert(text:match('(.-)=(.*)') == nil) end
        local parts = {}
        for i = 1, 64 do parts[i] = string.rep('x', 65536) end
        LENGTH = #table.concat(parts)
    )";
    EXPECT_EQ(lua.DoString(chunk), 0) << LogText();
    EXPECT_EQ(lua.GetGlobal("LENGTH").ToInt(), 64 * 65536);
}

// Tables and strings of ordinary size pass: a table's keys or array may take a block larger than
// the longest string, and a string built a piece at a time has its copies charged at their cost
// (here against a sixty-fourth of the budget, an eighth of the length: a 1 MiB string built of
// 1 KiB pieces fits a whole budget as its eighth fits this). Sorts and moves are charged at their
// cost too: a million numbers sorted, in the order that takes the most comparisons as well, and
// ten thousand insertions or removals at the front of a table, each under a second of plain Lua.
TEST_F(LuaTest, OrdinaryWorkFitsTheBounds) {
    const long whole = Lua::kInstructionLimit;
    const long part = Lua::kInstructionLimit / 64;
    const std::tuple<long, const char*, int> cases[] = {
        {whole, "local t = {} for i = 1, 262145 do t['k' .. i] = i end N = 0 for _ in pairs(t) do N = N + 1 end",
         262145},
        {whole, "local t = {} for i = 1, 1048577 do t[i] = i end N = #t", 1048577},
        {whole,
         "local t = {} for i = 1, 200000 do t[i] = (i * 7919) % 200003 end table.sort(t) "
         "N = 0 for i = 2, #t do if t[i - 1] <= t[i] then N = N + 1 end end",
         199999},
        {whole,
         "local t = {} for i = 1, 1000000 do t[i] = (i * 7919) % 1000003 end table.sort(t) "
         "N = 0 for i = 2, #t do if t[i - 1] <= t[i] then N = N + 1 end end",
         999999},
        {whole,
         "local t = {} for i = 1, 1000000 do t[i] = -i end table.sort(t) "
         "N = 0 for i = 2, #t do if t[i - 1] <= t[i] then N = N + 1 end end",
         999999},
        {whole,
         "local t = {} for i = 1, 10000 do table.insert(t, 1, i) end "
         "N = 0 for i = 1, #t do if t[i] == 10001 - i then N = N + 1 end end",
         10000},
        {whole,
         "local t = {} for i = 1, 10000 do t[i] = i end "
         "N = 0 while #t > 0 do if table.remove(t, 1) == N + 1 then N = N + 1 end end",
         10000},
        {part, "local p = string.rep('p', 1024) local s = '' for i = 1, 128 do s = s .. p end N = #s", 131072},
        {part, "local line = string.rep('l', 28) .. '\\n' local s = '' for i = 1, 1500 do s = s .. line end N = #s",
         43500},
    };
    // Only the budgets are in question: the release build's times are the benchmark's.
    for (const auto& [budget, chunk, expected] : cases) {
        Lua fresh(Lua::Kind::Data, budget, kNoTimeBound);
        EXPECT_EQ(fresh.DoString(chunk), 0) << chunk << LogText();
        EXPECT_EQ(fresh.GetGlobal("N").ToInt(), expected) << chunk;
    }
}

// Sorts and moves are charged at about their cost beside an instruction, never less: a loop of
// them ends once a budget's worth of their work is done (in a second or so). N counts the calls
// that finished, at most the budget over one call's charge (a sort of 200,000 elements in order
// compares 3,337,873 times).
TEST_F(LuaTest, LoopsOfCostlyTableCallsEndAfterAFew) {
    const std::pair<const char*, int> cases[] = {
        {"local t = {} for i = 1, 200000 do t[i] = i end N = 0 while true do table.sort(t) N = N + 1 end", 14},
        {"local t = {} for i = 1, 200000 do t[i] = 'k' .. (i * 7919) % 200003 end "
         "N = 0 while true do table.sort(t) N = N + 1 end",
         7},
        {"local t = {} for i = 1, 200000 do t[i] = i end N = 0 while #t > 0 do table.remove(t, 1) N = N + 1 end", 500},
        {"local t = {} for i = 1, 200000 do t[i] = i end N = 0 "
         "while true do table.insert(t, 1, 0) t[#t] = nil N = N + 1 end",
         500},
    };
    for (const auto& [chunk, most] : cases) {
        Lua fresh(Lua::Kind::Data);
        EXPECT_EQ(fresh.DoString(chunk), 1) << chunk;
        EXPECT_LE(fresh.GetGlobal("N").ToInt(), most) << chunk;
        EXPECT_EQ(fresh.DoString("OK = 1"), 0);
    }
}

// A library call sees the chunk's processor time as the instructions between calls do: a sort
// charged below its cost, or a run given little time, ends inside the call. The table is built
// outside any run, and the chunk is a few instructions, fewer than the count hook waits for.
TEST_F(LuaTest, ALongLibraryCallEndsWithTheChunksTime) {
    Lua timed(Lua::Kind::Data, 0, 1);
    lua_State* state = timed.State();
    lua_createtable(state, 1000000, 0);
    for (int i = 1; i <= 1000000; ++i) {
        lua_pushinteger(state, -i);
        lua_rawseti(state, -2, i);
    }
    lua_setfield(state, LUA_GLOBALSINDEX, "T");
    EXPECT_EQ(timed.DoString("table.sort(T)"), 1);
    EXPECT_EQ(CountLog("time limit exceeded"), 1) << LogText();
    EXPECT_EQ(timed.DoString("OK = 1"), 0);
}

// The count hook comes before the instructions between two calls can compare more than some
// 64 MiB of the longest string: a comparison of NUL bytes runs the C library once a byte, some
// 70 times slower than a comparison of others. Forty comparisons of 1 MiB, fewer instructions than
// the hook waited for when it counted on reading 1 GiB, end with a run given little time.
TEST_F(LuaTest, ComparisonsOfLongStringsEndWithTheChunksTime) {
    const char* loop = " local b = a .. '\\1' N = 0 for i = 1, 40 do local c = a <= b N = N + 1 end";
    const std::pair<Lua::Kind, std::string> cases[] = {
        {Lua::Kind::Data, std::string("local a = string.rep('\\0', 2^20)") + loop},
        {Lua::Kind::Bare, std::string("local a = '\\0' for i = 1, 20 do a = a .. a end") + loop},
    };
    for (const auto& [kind, chunk] : cases) {
        Hge().ClearLog();
        Lua timed(kind, 0, 1);
        EXPECT_EQ(timed.DoString(chunk), 1) << chunk;
        EXPECT_EQ(CountLog("time limit exceeded"), 1) << chunk << "\n" << LogText();
        EXPECT_LT(timed.GetGlobal("N").ToInt(), 40) << chunk;
        EXPECT_EQ(timed.DoString("OK = 1"), 0);
    }
}

// What the count hook waits for follows the longest string alive and nothing else: a large table
// (200,000 keys take a 10 MiB block) leaves the pace of the instructions after it alone, in the
// same chunk and in later ones, while a long string shortens it for as long as it lives (64 MiB
// over its block's length). The chunk reads the count the hook was last set to.
TEST_F(LuaTest, TheHooksPaceFollowsTheLongestStringAlive) {
    for (const Lua::Kind kind : {Lua::Kind::Data, Lua::Kind::Bare}) {
        SCOPED_TRACE(kind == Lua::Kind::Data ? "data state" : "bare state");
        Lua state(kind, 0, kNoTimeBound);
        lua_pushcfunction(state.State(), [](lua_State* s) {
            lua_pushinteger(s, lua_gethookcount(s));
            return 1;
        });
        lua_setfield(state.State(), LUA_GLOBALSINDEX, "PACE");
        const auto pace_after = [&state](const std::string& chunk) {
            // Some instructions after the chunk's work, so that the hook has come since.
            if (state.DoString(chunk + " for i = 1, 2000 do end N = PACE()") != 0) return -1;
            return state.GetGlobal("N").ToInt();
        };
        // Built by doubling, as a bare state has no string.rep: 1 MiB.
        const std::string mib = "local m = 'x' for i = 1, 20 do m = m .. m end ";
        EXPECT_EQ(pace_after("H = {} for i = 1, 200000 do H[-i] = i end"), 1000) << LogText();
        EXPECT_EQ(pace_after(""), 1000) << "a later chunk beside the table";
        EXPECT_EQ(pace_after("A = {} for i = 1, 500000 do A[i] = i end"), 1000);
        EXPECT_EQ(pace_after(mib), 63) << "a chunk's own string of 1 MiB";
        EXPECT_EQ(pace_after(""), 1000) << "collected before the next chunk";
        EXPECT_EQ(pace_after(mib + "S = m .. m"), 31) << "a string of 2 MiB kept";
        EXPECT_EQ(pace_after(""), 31) << "still alive";
        EXPECT_EQ(pace_after("S = nil"), 31) << "garbage in the chunk that dropped it";
        EXPECT_EQ(pace_after(""), 1000) << "collected before the next chunk";
    }
}

// The loop of comparisons of NUL bytes, each some 14 ms of the C library, as a data file holds it:
// the file's load ends with the loader's error, after fewer comparisons than the count hook
// let pass when it waited a thousand instructions, and the state takes the next chunk.
TEST_F(LuaTest, AComparisonLoopInADataFileEndsWithTheLoadersError) {
    ztest::TempDir dir;
    const std::string file = dir.Write(
        "compare.lua", "N = 0 local a = string.rep('\\0', 2^20) local b = a .. '\\1' repeat N = N + 1 until not (a <= b)");
    Lua timed(Lua::Kind::Data, 0, 1);
    EXPECT_EQ(timed.DoFile(file), 1);
    EXPECT_EQ(CountLog("can't do lua file [" + file + "]. error: "), 1) << LogText();
    EXPECT_EQ(CountLog("time limit exceeded"), 1) << LogText();
    EXPECT_LT(timed.GetGlobal("N").ToInt(), 40);
    EXPECT_EQ(timed.DoString("OK = 1"), 0);
}

// The bounds leave the results alone: comparisons, sorts and formats give what the same chunk
// gives on a plain Lua 5.1 state with Lua's own libraries. Each chunk leaves its results in R as
// one text.
TEST_F(LuaTest, ComparisonsSortsAndFormatsGivePlainLuasResults) {
    const char* chunks[] = {
        // Every pair of a set of strings with NUL bytes, prefixes and high bytes, both ways.
        "local s = { '', '\\0', '\\0\\0', '\\0a', 'a', 'a\\0', 'a\\0\\0', 'a\\0b', 'a\\0c', 'ab', 'a\\1', '\\255', 'B' } "
        "local r = {} for i = 1, #s do for j = 1, #s do "
        "r[#r + 1] = (s[i] < s[j] and '<' or '') .. (s[i] <= s[j] and '=' or '') .. (s[i] > s[j] and '>' or '') .. ',' "
        "end end R = table.concat(r)",
        "local n = { -1 / 0, -2, -0.5, 0, 1e-300, 0.5, 2, 2^53, 1 / 0 } local r = {} for i = 1, #n do for j = 1, #n do "
        "r[#r + 1] = (n[i] < n[j] and '<' or '') .. (n[i] <= n[j] and '=' or '') .. ',' end end R = table.concat(r)",
        "local a = string.rep('\\0', 100000) local b = a .. '\\1' local c = a .. '\\0' local d = 'x' .. a "
        "R = tostring(a < b) .. tostring(b < a) .. tostring(a <= c) .. tostring(c < b) .. tostring(b < d) .. "
        "tostring(a == string.rep('\\0', 100000))",
        // Sorts: numbers with repeats, strings with NUL bytes, an order function, a shuffled five thousand.
        "local t = { 3, -1, 2, 3, 0, -1, 2.5, 1e9, -1e9, 3 } table.sort(t) R = table.concat(t, ',')",
        "local t = { 'b', 'a\\0b', 'a', '', 'a\\0', '\\0', 'a\\0a', 'B', 'ab' } table.sort(t) "
        "for i = 1, #t do t[i] = string.format('%q', t[i]) end R = table.concat(t, ',')",
        "local t = { 'pear', 'apple', 'fig', 'kiwi', 'apple' } table.sort(t, function(a, b) return a > b end) "
        "R = table.concat(t, ',')",
        "local t = {} for i = 1, 5000 do t[i] = (i * 7919) % 5003 end table.sort(t) R = table.concat(t, ',')",
        "local t = {} for i = 1, 3000 do t[i] = 'k' .. (i * 7919) % 3001 end table.sort(t) R = table.concat(t, ',')",
        // Formats of every item, with flags, widths and precisions, and of strings with NUL bytes.
        "R = string.format('%d|%5d|%-5d|%05d|%+d|% d|%i|%c|%o|%#o|%x|%#X|%u|%e|%.3E|%f|%10.4f|%-10.2f|%g|%G|%#g|%%',"
        " 42, -42, 7, -7, 3, 3, 2^31, 65, 8, 8, 255, 255, 2^40, 12345.678, 0.000123, 1 / 3, -2.5, 2.5, 1e20, 1e-20, 1)",
        "R = string.format('[%s|%10s|%-10s|%.2s|%5.1s|%s|%s|%q|%q|%s]', 'ab', 'ab', 'ab', 'abcdef', 'xyz', 'a\\0b', "
        "string.rep('y', 120) .. '\\0z', 'a\\0b\\n\"\\\\\\r', 1 / 4, 1e15)",
        "local r = {} for i = 1, 2000 do r[i] = string.format('%d: %s = %5.2f', i, 'key', i / 3) end "
        "R = table.concat(r, ';')",
    };
    for (const char* chunk : chunks) {
        Lua bounded(Lua::Kind::Data);
        ASSERT_EQ(bounded.DoString(chunk), 0) << chunk << LogText();
        lua_State* plain = luaL_newstate();
        ASSERT_NE(plain, nullptr);
        luaL_openlibs(plain);
        ASSERT_EQ(luaL_dostring(plain, chunk), 0) << chunk << "\n" << lua_tostring(plain, -1);
        lua_getglobal(plain, "R");
        std::size_t len = 0;
        const char* text = lua_tolstring(plain, -1, &len);
        const std::string expected = text ? std::string(text, len) : std::string("(no R)");
        lua_close(plain);
        EXPECT_EQ(bounded.GetGlobal("R").ToString(), expected) << chunk;
    }
}

// Lua 5.1 takes the length of a position capture for a size no subject holds: "%1" naming one
// never matches, while the other captures of the pattern keep working. The results are Lua's,
// each through tostring and joined with commas.
TEST_F(LuaTest, BackReferencesToAPositionCaptureGiveLuasResults) {
    ASSERT_EQ(lua.DoString("function Show(...) local t = {} for i = 1, select('#', ...) do "
                           "t[i] = tostring((select(i, ...))) end return table.concat(t, ',') end"),
              0);
    const std::pair<const char*, const char*> cases[] = {
        {"string.find('aaa', '()a-%1')", "nil"},
        {"string.find('aaa', '()a*%1')", "nil"},
        {"string.find('aaa', '()a?%1')", "nil"},
        {"string.find('aaa', '^()%1')", "nil"},
        {"string.find('', '()%1')", "nil"},
        {"string.match('abc', '()%1')", "nil"},
        {"string.match('abc', '()b()%2')", "nil"},
        {"string.find('a(b)', '()%b()%1')", "nil"},
        {"string.find(string.rep('a', 100), '().-.-%1')", "nil"},
        {"string.find('hello', '()(l)%2')", "3,4,3,l"},
        {"string.match('abab', '(()ab)%1')", "ab,1"},
        {"string.match('abab', '(()ab)%2')", "nil"},
        {"string.gsub('abc', '()%1', 'x')", "abc,0"},
        {"select('#', string.gmatch('abc', '()%1')())", "0"},
        // In a replacement a position capture is its number.
        {"string.gsub('abc', '()', '%1')", "1a2b3c4,4"},
        {"string.gsub('abc', '()b', '%1%0')", "a2bc,1"},
    };
    for (const auto& [call, expected] : cases) {
        SCOPED_TRACE(call);
        ASSERT_EQ(lua.DoString(std::string("R = Show(") + call + ")"), 0) << LogText();
        EXPECT_EQ(lua.GetGlobal("R").ToString(), expected);
    }
}

// The replaced table.remove, table.sort and string.format give the results of Lua 5.1's own.
TEST_F(LuaTest, RemoveSortAndFormatGiveLuasResults) {
    const char* chunk = R"(
        R = {}
        R[1] = string.format('%q', 'a"b\\c\nd\re\0f')
        R[2] = string.format('[%5.2f|%-6d|%x|%X|%o|%+d|%05d|%e|%g|%c%c|%%|%5s|%-5s|%.2s]', 3.14159, 42, 255, 255,
                             8, 7, -3, 12345.678, 0.0001, 65, 66, 'ab', 'ab', 'abcdef')
        R[3] = #string.format('%s', string.rep('x', 150))
        R[4] = string.format('%.3s|%10.4s|', string.rep('y', 150), string.rep('z', 150))
        R[5] = string.format('%d %s %s', '12', 1.5, 10)
        R[6] = string.format('no items')
        R[7] = string.format('%c', 0) .. '|'
        local t = { 5, 2, 9, 1, 7 } table.sort(t) R[8] = table.concat(t, ',')
        t = { 'pear', 'apple', 'fig' } table.sort(t, function(a, b) return a > b end) R[9] = table.concat(t, ',')
        t = { 3, 1, 2 }
        R[10] = table.remove(t, 1) .. ':' .. table.concat(t, ',') .. ':' .. tostring(table.remove(t)) .. ':' ..
                table.concat(t, ',')
        R[11] = select('#', table.remove({})) .. select('#', table.remove({ 1 }, 5)) .. tostring((table.remove({ 1, 2 }, 1)))
        t = {} for i = 1, 200 do t[i] = (i * 37) % 101 end table.sort(t)
        local sorted = true for i = 2, 200 do sorted = sorted and t[i - 1] <= t[i] end R[12] = tostring(sorted)
        local parts = {} for i = 1, 3000 do parts[i] = i * 7 end
        R[13] = tostring(string.format(string.rep('%d,', 3000), unpack(parts)) == table.concat(parts, ',') .. ',')
        R[14] = #string.format('%q', string.rep('a\0', 2000))
        R[15] = tostring(string.format('%s%s', string.rep('x', 1000), string.rep('y', 3000)) ==
                         string.rep('x', 1000) .. string.rep('y', 3000))
    )";
    ASSERT_EQ(lua.DoString(chunk), 0) << LogText();
    const char* expected[] = {"\"a\\\"b\\\\c\\\nd\\re\\000f\"",
                              "[ 3.14|42    |ff|FF|10|+7|-0003|1.234568e+04|0.0001|AB|%|   ab|ab   |ab]",
                              "150",
                              "yyy|      zzzz|",
                              "12 1.5 10",
                              "no items",
                              "|",
                              "1,2,5,7,9",
                              "pear,fig,apple",
                              "3:1,2:2:1",
                              "001",
                              "true",
                              "true",
                              "10002",
                              "true"};
    const LuaRef r = lua.GetGlobal("R");
    for (int i = 0; i < static_cast<int>(std::size(expected)); ++i)
        EXPECT_EQ(r[i + 1].ToString(), expected[i]) << "R[" << i + 1 << "]";
}

TEST_F(LuaTest, ReplacedCallsKeepLuasErrorMessages) {
    const std::pair<const char*, const char*> cases[] = {
        {"string.format('%y', 1)", "invalid option '%y' to 'format'"},
        {"string.format('%d')", "bad argument #2 to 'format' (no value)"},
        {"string.format('%')", "bad argument #2 to 'format' (no value)"},
        {"string.format('%d', 'x')", "bad argument #2 to 'format' (number expected, got string)"},
        {"string.format('%s', {})", "bad argument #2 to 'format' (string expected, got table)"},
        {"string.format('%123d', 1)", "invalid format (width or precision too long)"},
        {"string.format('%------d', 1)", "invalid format (repeated flags)"},
        {"table.sort({ 3, 1, 2, 5, 4 }, function(a, b) return true end)", "invalid order function for sorting"},
        {"table.sort({ 1, 'x' })", "attempt to compare"},
        {"string.find('a', '[a')", "malformed pattern (missing ']')"},
        {"string.find('a', 'a%')", "malformed pattern (ends with '%')"},
        {"string.find('a', '%b')", "unbalanced pattern"},
        {"string.find('a', '(a')", "unfinished capture"},
        {"string.match('a', 'a)')", "invalid pattern capture"},
        {"string.find('a', '%1')", "invalid capture index"},
        {"string.find('a', '%fa')", "missing '[' after '%f' in pattern"},
        {"string.gsub('a', 'a', true)", "string/function/table expected"},
    };
    for (const auto& [chunk, message] : cases) {
        Hge().ClearLog();
        EXPECT_EQ(lua.DoString(chunk), 1) << chunk;
        EXPECT_EQ(CountLog(message), 1) << chunk << "\n" << LogText();
    }
}

TEST_F(LuaTest, ByteOrderMarkIsSkippedAndEveryRunLeavesTheStackAsItWas) {
    ztest::TempDir dir;
    const int top = lua_gettop(L());
    const std::string path = dir.Write("bom.lua", "\xEF\xBB\xBFX = 3 return 1, 2, 3");
    EXPECT_EQ(lua.DoFile(path), 0);
    EXPECT_EQ(lua.DoString("\xEF\xBB\xBFX = X + 1 return 4, 5"), 0);
    EXPECT_EQ(lua.DoString("return ("), 1);
    EXPECT_EQ(lua.DoFile(dir.Str() + "/none.lua"), 1);
    EXPECT_EQ(lua_gettop(L()), top);
    EXPECT_EQ(lua.GetGlobal("X").ToInt(), 4);
}

TEST_F(LuaTest, FilesThatAreNoRegularFilesOrTooLargeAreRefusedWithoutBlocking) {
    ztest::TempDir dir;
    const std::string fifo = dir.Str() + "/pipe.lua";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(lua.DoFile(fifo), 1);  // a pipe with no writer would block a plain open
    EXPECT_EQ(CountLog("cannot open file " + fifo), 1) << LogText();

    const std::string big = dir.Str() + "/big.lua";
    { std::ofstream(big) << "X = 1"; }
    std::filesystem::resize_file(big, Lua::kMaxChunkBytes + 1);  // sparse: no disk used
    EXPECT_EQ(lua.DoFile(big), 1);
    EXPECT_EQ(CountLog("file too large " + big), 1) << LogText();
    boost::shared_ptr<z_engine::IStream> stream(new z_engine::IFileStream(big));
    EXPECT_EQ(lua.DoStream(stream), 1);
    EXPECT_EQ(lua.LastError(), "file too large");
}

// Outside data runs alone with no library: it builds tables and nothing else.
TEST_F(LuaTest, LuaDataKeepsOnlyWhatTheChunkBuilt) {
    ASSERT_EQ(Lua::Instance().DoString("SHARED_MARK = 1"), 0);
    const z_engine::LuaData data = z_engine::LoadLuaData(
        "\xEF\xBB\xBF" "CONFIG = { a = 1, b = { 'x', 'y' } } SHARED_MARK = 2 TEXTURES = {} return 7, 8", "cfg");
    ASSERT_TRUE(data.Ok()) << data.Error();
    EXPECT_EQ(data.Global("CONFIG")["a"].ToInt(), 1);
    EXPECT_EQ(data.Global("CONFIG")["b"][2].ToString(), "y");
    EXPECT_EQ(data.Result().ToInt(), 7);
    EXPECT_EQ(data.ResultCount(), 2);
    EXPECT_EQ(Lua::Instance().GetGlobal("SHARED_MARK").ToInt(), 1);
    EXPECT_EQ(Lua::Instance().GetGlobal("TEXTURES").Type(), LUA_TNIL);

    // Copies share the state; refs taken from a copy stay valid while any copy lives.
    z_engine::LuaData copy = data;
    const LuaRef b = copy.Global("CONFIG")["b"];
    EXPECT_EQ(b.Length(), 2);
    const z_engine::LuaData none = z_engine::LoadLuaData("return", "empty");
    EXPECT_TRUE(none.Ok());
    EXPECT_EQ(none.ResultCount(), 0);
    EXPECT_EQ(none.Result().Type(), LUA_TNIL);
    EXPECT_TRUE(none.Globals().Keys().empty());
}

TEST_F(LuaTest, LuaDataRefusesEveryLibraryAndEveryBound) {
    const std::pair<const char*, const char*> cases[] = {
        {"X = string.rep('a', 10)", "attempt to index global 'string'"},
        {"X = ('a'):rep(10)", "attempt to index a string value"},
        {"X = #tostring(1)", "attempt to call global 'tostring'"},
        {"X = {} setmetatable(X, {})", "attempt to call global 'setmetatable'"},
        {"loadstring('os.exit()')()", "attempt to call global 'loadstring'"},
        {"os.exit(1)", "attempt to index global 'os'"},
        {"while true do end", "instruction limit exceeded"},
        // Its copies are charged, at a fraction of a step a byte: the string bound ends it.
        {"local s = 'xxxxxxxxxxxxxxxx' while true do s = s .. s end", "not enough memory"},
        // Work hidden inside an instruction ends with the chunk's time: a `..` whose result exists
        // already, comparisons and conversions of long strings, however long the string.
        {"local s = 'xxxxxxxx' for i = 1, 14 do s = s .. s end while true do local t = s .. 'y' end",
         "time limit exceeded"},
        {"local a = 'x' for i = 1, 23 do a = a .. a end while true do local t = a .. a end", "time limit exceeded"},
        {"local a = 'xxxxxxxx' for i = 1, 17 do a = a .. a end local b = a .. 'y' while a < b do end",
         "time limit exceeded"},
        {"local s = '        ' for i = 1, 17 do s = s .. s end s = s .. '1' while true do local n = s + 0 end",
         "time limit exceeded"},
        {"local t = {} local i = 0 while true do i = i + 1 t[i] = {} end", "not enough memory"},
        {"\x1bLuaQ", "binary chunks are not accepted"},
        {"X = ", "unexpected symbol"},
    };
    for (const auto& [chunk, message] : cases) {
        const z_engine::LuaData data = z_engine::LoadLuaData(chunk, "user file");
        EXPECT_FALSE(data.Ok()) << chunk;
        EXPECT_EQ(data.Status(), 1) << chunk;
        EXPECT_NE(data.Error().find(message), std::string::npos) << chunk << ": " << data.Error();
        EXPECT_EQ(data.Globals().Type(), LUA_TTABLE);
    }
    // Garbage is collected before the cap refuses: with some 40 MiB alive, a loop that makes
    // garbage of five times the cap runs to its end (given the budget its copies are charged).
    Lua churn(Lua::Kind::Bare, 1'000'000'000);
    EXPECT_EQ(churn.DoString("local s = 'xxxxxxxx' for i = 1, 21 do s = s .. s end "
                             "local c = 'cccccccc' for i = 1, 20 do c = c .. c end "
                             "local t for j = 1, 40 do t = c .. j end N = #s + #t"),
              0)
        << LogText();
    EXPECT_EQ(churn.GetGlobal("N").ToInt(), 16777216 + 8388610);

    const z_engine::LuaData missing = z_engine::LoadLuaDataFile("/nonexistent/config.lua");
    EXPECT_EQ(missing.Status(), 6);
    EXPECT_THROW(missing.Globals(), Lua::Error);
}

}  // namespace
