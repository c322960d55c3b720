// libFuzzer target: arbitrary bytes as a user's data file (a fresh state with no library) and as
// a program data file (the bounded libraries). Any crash, hang, sanitizer report or stack left
// unbalanced is a fault. Built and run by tools/fuzz.
#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/z_lua.h"

namespace {

// Walks what a loader would read, as the engine's lenient readers do.
void Read(const LuaRef& table, int depth) {
    if (table.Type() != LUA_TTABLE || depth > 4) return;
    for (const std::string& key : table.Keys()) {
        const LuaRef value = table[key];
        (void)value.ToInt();
        (void)value.ToBool();
        (void)value.ToString();
        Read(value, depth + 1);
    }
    for (int i = 1; i <= 3; ++i) Read(table[i], depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const z_engine::LuaData user = z_engine::LoadLuaData(text, "fuzz");
    if (user.Ok()) {
        Read(user.Globals(), 0);
        (void)user.Result().ToString();
    }

    // A tighter instruction limit than the data files' keeps endless loops cheap to find.
    z_engine::Lua lua(z_engine::Lua::Kind::Data, 2'000'000);
    const int top = lua_gettop(lua.State());
    (void)lua.DoString(text);
    if (lua_gettop(lua.State()) != top) std::abort();
    Read(lua.GetGlobal("CONFIG"), 0);
    return 0;
}
