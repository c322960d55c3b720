#include <lua.hpp>

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "engine/core/z_fstreams.h"
#include "engine/core/z_lua.h"
#include "tests/support/engine_fixture.h"

using z_engine::Lua;

namespace {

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

TEST_F(LuaTest, DropErrorGivesBackTheMessageSlotOfAFailedStream) {
    ztest::TempDir dir;
    const int base = lua_gettop(L());
    dir.Write("broken.lua", "Y = ");
    boost::shared_ptr<z_engine::IStream> broken(new z_engine::IFileStream(dir.Str() + "/broken.lua"));
    ASSERT_EQ(lua.DoStream(broken), 1);
    lua.DropError();
    EXPECT_EQ(lua_gettop(L()), base);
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
    EXPECT_EQ(lua_gettop(L()), base + 2);  // returned values stay
    lua_settop(L(), base);

    dir.Write("broken.lua", "Y = ");
    boost::shared_ptr<z_engine::IStream> broken(new z_engine::IFileStream(dir.Str() + "/broken.lua"));
    const std::size_t lines = Hge().LogLines().size();
    EXPECT_EQ(lua.DoStream(broken), 1);
    EXPECT_EQ(Hge().LogLines().size(), lines);  // not logged
    EXPECT_EQ(lua_type(L(), -1), LUA_TSTRING);  // the message stays on top
    lua_settop(L(), base);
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
                      HostileCase{"huge string", "local s = string.rep('x', 1048576) while true do s = s .. s end",
                                  "not enough memory"},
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
