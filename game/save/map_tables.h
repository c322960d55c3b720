// Reading the world map's tables of the game data ("a3_map", "a33_feat", "a31_view", ...): a
// table or sub-table the data lacks is logged once per read and reads as empty, so every number
// in it is 0, every text empty and every pair (0, 0); no Lua error leaves these readers.
#pragma once

#include <string>

#include "engine/core/z_lua.h"
#include "platform/hge/hge_vector.h"

namespace MapTables {

// The global table of the game data; nil (logged) when it is missing or no table.
LuaRef Global(const std::string& name);
// t[key] when it is a table; nil (logged as "<where>.<key>") otherwise.
LuaRef Table(const LuaRef& t, const std::string& where, const std::string& key);
// t[key] of any type; nil when t is no table.
LuaRef Field(const LuaRef& t, const std::string& key);
LuaRef Item(const LuaRef& t, int index);
int Int(const LuaRef& t, const std::string& key);
float Float(const LuaRef& t, const std::string& key);
std::string Text(const LuaRef& t, const std::string& key);
bool Bool(const LuaRef& t, const std::string& key);
int IntAt(const LuaRef& t, int index);
float FloatAt(const LuaRef& t, int index);
std::string TextAt(const LuaRef& t, int index);
// A pair {x, y}; (0, 0) for anything else.
hgeVector Pair(const LuaRef& pair);
// t[key] read as a pair, logged as "<where>.<key>" when it is no table.
hgeVector PairOf(const LuaRef& t, const std::string& where, const std::string& key);

}  // namespace MapTables
