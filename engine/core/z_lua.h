// Lua 5.1 binding: states that hold data only, references to values on a state's stack, and
// the lenient readers every descriptor table is read with.
//
// Every state is restricted: only the safe parts of the base library and the string, table and
// math libraries are opened; binary chunks are refused; a chunk that runs too long or allocates
// too much ends with a Lua error instead of hanging or exhausting memory.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "platform/hge/hge_color.h"
#include "platform/hge/hge_vector.h"

struct lua_State;

namespace z_engine {

class IStream;

// How errors travel: a Lua error inside the binding becomes Lua::Error; every loader (a data
// file, a descriptor table, a text) catches it at its own boundary, logs what failed and goes
// on with defaults. Lua::Error never leaves a loader, and never a frame. Functions report
// failure by their return value (false, a status code, an empty object), with the reason logged
// or handed back beside it, never by returning a message for success.

// The kinds of value a reference can name, as Lua 5.1 numbers them.
enum class LuaType : int {
    None = -1,  // no value: a slot past the stack's top
    Nil = 0,
    Boolean = 1,
    LightUserdata = 2,
    Number = 3,
    String = 4,
    Table = 5,
    Function = 6,
    Userdata = 7,
    Thread = 8,
};

class Lua {
public:
    // The binding's one exception; carries no data.
    class Error {};

    Lua();  // throws Lua::Error when no state can be made
    ~Lua();
    Lua(const Lua&) = delete;
    Lua& operator=(const Lua&) = delete;

    // The shared state of the engine's descriptor tables, "CONFIG" and "TITLE".
    static Lua& Instance();

    // 0 on success, 1 on any error (logged).
    int DoFile(const std::string& file_name);
    int DoString(const std::string& text);
    // 0 on success, 1 on a Lua error (not logged; the message stays on the stack),
    // 6 when the stream is empty or not open.
    int DoStream(const boost::shared_ptr<IStream>& stream);

    class LuaRef GetGlobal(const std::string& name);
    // After a DoStream that returned 1: gives back the slot of the message it left, unread.
    void DropError();

    lua_State* State() const { return state_; }

    // Limits of every chunk run by DoFile, DoString and DoStream.
    static constexpr long kInstructionLimit = 200'000'000;
    static constexpr std::size_t kMemoryLimit = 512u * 1024u * 1024u;

private:
    lua_State* state_ = nullptr;
    std::size_t memory_used_ = 0;
    long instructions_ = 0;
    friend struct LuaAllocator;
};

// A reference to one slot of a state's stack. Copies share the slot through a ring; the slot is
// given back (lazily, as a sentinel popped once nothing above it is used) when the last copy goes.
class LuaRef {
public:
    LuaRef(lua_State* state, int slot);
    LuaRef(const LuaRef& other);
    LuaRef& operator=(const LuaRef& other);
    ~LuaRef();

    LuaRef operator[](const std::string& key) const;  // throws Lua::Error when not a table
    LuaRef operator[](const char* key) const { return (*this)[std::string(key)]; }
    LuaRef operator[](int index) const;

    int ToInt() const;
    float ToFloat() const;
    bool ToBool() const;
    std::string ToString() const;
    int ToIntStrict() const;
    float ToFloatStrict() const;
    bool ToBoolStrict() const;
    std::string ToStringStrict() const;
    int Length() const;
    int Type() const;  // the LuaType as a number; prefer the tests below
    bool Is(LuaType type) const { return Type() == static_cast<int>(type); }
    bool IsTable() const { return Is(LuaType::Table); }
    bool IsNil() const { return Is(LuaType::Nil); }
    // String keys of a table, in traversal order; other keys are skipped. Empty for a non-table.
    std::vector<std::string> Keys() const;

    lua_State* GetState() const { return state_; }
    int GetSlot() const { return slot_; }

private:
    void Release();
    void JoinRing(const LuaRef& other);
    void LeaveRing();
    bool Alone() const { return next_ == this; }

    lua_State* state_;
    int slot_;
    mutable const LuaRef* previous_;
    mutable const LuaRef* next_;
};

float ReadLuaFloat(float& out, const LuaRef& ref);
int ReadLuaInt(int& out, const LuaRef& ref);
bool ReadLuaBool(bool& out, const LuaRef& ref);
void ReadLuaString(std::string& out, const LuaRef& ref);
void ReadLuaVector(hgeVector& out, const LuaRef& ref);  // throws Lua::Error when not a table
void ReadLuaRect(float* out4, const LuaRef& ref);        // x1, y1, x2, y2; throws when not a table
// { a, r, g, b } bytes; out-of-range values spill into their neighbours. Throws when not a table.
void ReadLuaColor(const LuaRef& table, hgeColorRGB& out);

}  // namespace z_engine

using z_engine::LuaRef;
