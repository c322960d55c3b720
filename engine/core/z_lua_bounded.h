// Replacements for the library calls of a data state that would otherwise run without bound
// inside one Lua instruction, where the instruction limit cannot see them: the pattern functions
// (a matcher with a depth and a step budget), string.rep, unpack, table.concat and table.insert.
// Each keeps the behaviour of the call it replaces on every input within the bounds of Lua
// (engine/core/z_lua.h) and ends the chunk with a Lua error past them.
#pragma once

struct lua_State;

namespace z_engine {

// Replaces the calls in the state's "string" and "table" tables and the global "unpack"; the
// string metatable reaches the same table, so method calls on strings are bounded too.
void InstallBoundedLibraryCalls(lua_State* L);

}  // namespace z_engine
