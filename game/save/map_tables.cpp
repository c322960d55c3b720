/*
 * Turns lookups in the game data's Lua tables into plain C++ values. Global fetches a root table,
 * Table steps into a sub-table, and the typed readers go through Field or Item, which swap a bad
 * lookup for nil. That nil passes down a chain of calls, so callers need no checks between steps.
 */
#include "game/save/map_tables.h"

#include "engine/core/z_log.h"
#include "game/save/game_data.h"

namespace MapTables {

namespace {

// The name starts with a control byte, which no Lua identifier can hold, so ordinary script
// assignments cannot define this global.
LuaRef Nil() { return GameData().GetGlobal("\x01no such global"); }

void LogMissing(const std::string& what) {
    Z_LOG(EngineLog::Error, "z_game.lua: " + what + " is missing or not a table");
}

}  // namespace

LuaRef Global(const std::string& name) {
    // A value that is no table is logged but returned unchanged; Field and Item test the type
    // again, so lookups in it still give nil.
    const LuaRef t = GameData().GetGlobal(name);
    if (!t.IsTable()) LogMissing(name);
    return t;
}

LuaRef Field(const LuaRef& t, const std::string& key) {
    try {
        if (t.IsTable()) return t[key];
    } catch (const z_engine::Lua::Error&) {
    }
    return Nil();
}

LuaRef Item(const LuaRef& t, int index) {
    try {
        if (t.IsTable()) return t[index];
    } catch (const z_engine::Lua::Error&) {
    }
    return Nil();
}

LuaRef Table(const LuaRef& t, const std::string& where, const std::string& key) {
    const LuaRef v = Field(t, key);
    if (v.IsTable()) return v;
    // The table above is logged already when it is the one missing.
    if (t.IsTable()) LogMissing(where + "." + key);
    return Nil();
}

int Int(const LuaRef& t, const std::string& key) { return Field(t, key).ToInt(); }
float Float(const LuaRef& t, const std::string& key) { return Field(t, key).ToFloat(); }
std::string Text(const LuaRef& t, const std::string& key) { return Field(t, key).ToString(); }
bool Bool(const LuaRef& t, const std::string& key) { return Field(t, key).ToBool(); }
int IntAt(const LuaRef& t, int index) { return Item(t, index).ToInt(); }
float FloatAt(const LuaRef& t, int index) { return Item(t, index).ToFloat(); }
std::string TextAt(const LuaRef& t, int index) { return Item(t, index).ToString(); }

hgeVector Pair(const LuaRef& pair) { return hgeVector(FloatAt(pair, 1), FloatAt(pair, 2)); }

hgeVector PairOf(const LuaRef& t, const std::string& where, const std::string& key) {
    return Pair(Table(t, where, key));
}

}  // namespace MapTables
