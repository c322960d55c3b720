#include "engine/core/z_lua.h"

#include <lua.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

#include <unistd.h>

#include "engine/core/z_fstreams.h"
#include "engine/core/z_log.h"
#include "engine/core/z_lua_bounded.h"
#include "engine/core/z_numeric.h"

namespace z_engine {

namespace {

// Marks a stack slot that no LuaRef uses any more.
char g_release_sentinel;

constexpr int kHookInterval = 1000;

int Panic(lua_State* L) {
    const char* text = lua_tostring(L, -1);
    Z_LOG(EngineLog::Error, text ? text : "unknown Lua error");
    return 0;
}

// Only what data files need: no file, process, module or debug access, no loading of further
// code, and nothing that reaches around the environment or the memory manager.
void OpenRestrictedLibs(lua_State* L) {
    const lua_CFunction openers[] = {luaopen_base, luaopen_string, luaopen_table, luaopen_math};
    for (lua_CFunction open : openers) {
        lua_pushcfunction(L, open);
        lua_call(L, 0, 0);
    }
    static const char* const removed[] = {"dofile",  "loadfile",  "load",          "loadstring", "require",
                                          "module",  "getfenv",   "setfenv",       "rawget",     "rawset",
                                          "setmetatable", "getmetatable", "newproxy", "collectgarbage",
                                          "pcall",   "xpcall",    "coroutine",     "gcinfo",     "package"};
    for (const char* name : removed) {
        lua_pushnil(L);
        lua_setfield(L, LUA_GLOBALSINDEX, name);
    }
    lua_getfield(L, LUA_GLOBALSINDEX, "string");
    if (lua_istable(L, -1)) {
        lua_pushnil(L);
        lua_setfield(L, -2, "dump");
    }
    lua_pop(L, 1);
}

bool IsBinaryChunk(const char* data, std::size_t size) { return size > 0 && data[0] == LUA_SIGNATURE[0]; }

// A UTF-8 byte-order mark, as editors put at the start of a file, is no Lua.
void SkipByteOrderMark(const char*& data, std::size_t& size) {
    if (size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0) {
        data += 3;
        size -= 3;
    }
}

// Loads a text chunk; a binary chunk is refused with an error message on the stack.
int LoadChunk(lua_State* L, const char* data, std::size_t size, const char* name) {
    SkipByteOrderMark(data, size);
    if (IsBinaryChunk(data, size)) {
        lua_pushstring(L, "binary chunks are not accepted");
        return LUA_ERRSYNTAX;
    }
    if (size > Lua::kMaxChunkBytes) {
        lua_pushstring(L, "file too large");
        return LUA_ERRFILE;
    }
    return luaL_loadbuffer(L, size ? data : "", size, name);
}

double ToNumber(lua_State* L, int slot) { return lua_tonumber(L, slot); }

}  // namespace

struct LuaAllocator {
    static void* Alloc(void* ud, void* ptr, std::size_t osize, std::size_t nsize) {
        auto* lua = static_cast<Lua*>(ud);
        if (nsize == 0) {
            std::free(ptr);
            lua->memory_used_ -= osize;
            return nullptr;
        }
        if (nsize > osize) {
            const std::size_t grown = lua->memory_used_ + (nsize - osize);
            if (grown > 2 * lua->memory_limit_) return nullptr;
            // Past the limit the count may be garbage: the allocator cannot collect (the state is
            // in the middle of an operation), so the hook does it at the very next instruction.
            if (grown > lua->memory_limit_ && lua->running_ && !lua->collect_pending_) {
                lua->collect_pending_ = true;
                lua_sethook(lua->state_, &CountHook, LUA_MASKCOUNT, 1);
            }
        }
        void* p = std::realloc(ptr, nsize);
        if (!p) return nullptr;
        lua->memory_used_ = lua->memory_used_ - osize + nsize;
        return p;
    }

    static void CountHook(lua_State* L, lua_Debug*) {
        void* ud = nullptr;
        lua_getallocf(L, &ud);
        auto* lua = static_cast<Lua*>(ud);
        if (lua->collect_pending_) {
            lua->collect_pending_ = false;
            lua_sethook(L, &CountHook, LUA_MASKCOUNT, kHookInterval);
            lua_gc(L, LUA_GCCOLLECT, 0);
            if (lua->memory_used_ > lua->memory_limit_) luaL_error(L, "not enough memory");
        }
        lua->instructions_ += kHookInterval;
        if (lua->instructions_ > lua->instruction_limit_) luaL_error(L, "instruction limit exceeded");
    }

    // Runs the function on top of the stack under the limits.
    static int ProtectedRun(Lua& lua, int results) {
        lua_State* L = lua.State();
        lua.instructions_ = 0;
        lua.collect_pending_ = false;
        lua.running_ = true;
        lua_sethook(L, &CountHook, LUA_MASKCOUNT, kHookInterval);
        const int status = lua_pcall(L, 0, results, 0);
        lua_sethook(L, nullptr, 0, 0);
        lua.running_ = false;
        lua.collect_pending_ = false;
        // What a failed chunk built is garbage now; give the memory back before the next run.
        if (status != 0 && lua.memory_used_ > lua.memory_limit_ / 2) lua_gc(L, LUA_GCCOLLECT, 0);
        return status;
    }
};

// ---- Lua

Lua::Lua(Kind kind, long instruction_limit) {
    if (kind == Kind::Bare) {
        memory_limit_ = kBareMemoryLimit;
        instruction_limit_ = kBareInstructionLimit;
    }
    if (instruction_limit > 0) instruction_limit_ = instruction_limit;
    state_ = lua_newstate(&LuaAllocator::Alloc, this);
    if (!state_) throw Error();
    lua_atpanic(state_, &Panic);
    if (kind == Kind::Data) {
        OpenRestrictedLibs(state_);
        InstallBoundedLibraryCalls(state_);
    }
}

Lua::~Lua() {
    if (state_) lua_close(state_);
}

Lua& Lua::Instance() {
    static Lua instance;
    return instance;
}

namespace {

std::string PopError(lua_State* L) {
    const char* text = lua_tostring(L, -1);
    std::string message = text ? text : "unknown error";
    lua_pop(L, 1);
    return message;
}

}  // namespace

int Lua::DoFile(const std::string& file_name) {
    const int top = lua_gettop(state_);
    std::string chunk;
    std::string why;
    int status;
    if (!ReadWholeFile(file_name, kMaxChunkBytes, chunk, &why)) {
        lua_pushfstring(state_, "%s %s", why.c_str(), file_name.c_str());
        status = LUA_ERRFILE;
    } else {
        const char* data = chunk.data();
        std::size_t size = chunk.size();
        SkipByteOrderMark(data, size);
        // A leading "#" line is skipped, as the stand-alone interpreter does.
        if (size > 0 && data[0] == '#') {
            const void* eol = std::memchr(data, '\n', size);
            const std::size_t skip = eol ? static_cast<std::size_t>(static_cast<const char*>(eol) - data) : size;
            data += skip;
            size -= skip;
        }
        const std::string name = "@" + file_name;
        status = LoadChunk(state_, data, size, name.c_str());
        if (status == 0) status = LuaAllocator::ProtectedRun(*this, 0);
    }
    if (status != 0) {
        Z_LOGF(EngineLog::Error, boost::format("can't do lua file [%1%]. error: %2%") % file_name % PopError(state_));
        lua_settop(state_, top);
        return 1;
    }
    lua_settop(state_, top);
    return 0;
}

int Lua::DoString(const std::string& text) {
    const int top = lua_gettop(state_);
    int status = LoadChunk(state_, text.data(), text.size(), text.c_str());
    if (status == 0) status = LuaAllocator::ProtectedRun(*this, 0);
    if (status != 0) {
        Z_LOGF(EngineLog::Error, boost::format("can't do lua string [%1%]. error: %2%") % text % PopError(state_));
        lua_settop(state_, top);
        return 1;
    }
    lua_settop(state_, top);
    return 0;
}

int Lua::DoStream(const boost::shared_ptr<IStream>& stream) {
    if (!stream || !stream->IsOpen()) return 6;
    const int top = lua_gettop(state_);
    int status;
    if (stream->GetSize() > kMaxChunkBytes) {
        lua_pushstring(state_, "file too large");
        status = LUA_ERRFILE;
    } else {
        IMemoryStream memory(*stream, static_cast<std::uint32_t>(kMaxChunkBytes));
        const auto* data = reinterpret_cast<const char*>(memory.Data());
        status = LoadChunk(state_, data ? data : "", memory.GetSize(), "=stream");
        if (status == 0) status = LuaAllocator::ProtectedRun(*this, 0);
    }
    if (status != 0) last_error_ = PopError(state_);
    lua_settop(state_, top);
    return status == 0 ? 0 : 1;
}

// ---- LuaData

struct LuaData::Holder {
    // The references go before the state they live on.
    Lua lua{Lua::Kind::Bare};
    std::optional<LuaRef> globals;
    std::optional<LuaRef> result;
};

LuaData LoadLuaData(const std::string& text, const std::string& chunk_name) {
    LuaData data;
    try {
        data.holder_ = std::make_shared<LuaData::Holder>();
    } catch (const Lua::Error&) {
        data.error_ = "cannot make a Lua state";
        return data;
    }
    Lua& lua = data.holder_->lua;
    lua_State* L = lua.State();
    // Slot 1: the globals, which start empty in a state without libraries.
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    data.holder_->globals.emplace(L, 1);
    // A path is shown by its end, as Lua shows file names; any other name whole.
    const std::string name = (chunk_name.empty() || chunk_name[0] != '/' ? "=" : "@") + chunk_name;
    int status = LoadChunk(L, text.data(), text.size(), name.c_str());
    if (status == 0) status = LuaAllocator::ProtectedRun(lua, LUA_MULTRET);
    if (status != 0) {
        data.error_ = PopError(L);
        lua_settop(L, 1);
        lua_pushnil(L);
    } else {
        data.result_count_ = lua_gettop(L) - 1;
        if (data.result_count_ == 0) lua_pushnil(L);
        lua_settop(L, 2);
    }
    data.holder_->result.emplace(L, 2);
    data.status_ = status == 0 ? 0 : 1;
    return data;
}

LuaData LoadLuaDataFile(const std::string& path) {
    std::string text;
    std::string why;
    std::uint64_t size = 0;
    const int fd = OpenRegularFile(path, size);
    if (fd < 0) {
        LuaData missing;
        missing.status_ = 6;
        missing.error_ = "cannot open " + path;
        return missing;
    }
    ::close(fd);
    if (!ReadWholeFile(path, Lua::kMaxChunkBytes, text, &why)) {
        LuaData failed;
        failed.error_ = why + " " + path;
        return failed;
    }
    return LoadLuaData(text, path);
}

LuaData LoadLuaDataStream(const boost::shared_ptr<IStream>& stream, const std::string& chunk_name) {
    if (!stream || !stream->IsOpen()) {
        LuaData missing;
        missing.status_ = 6;
        missing.error_ = "cannot open " + chunk_name;
        return missing;
    }
    if (stream->GetSize() > Lua::kMaxChunkBytes) {
        LuaData failed;
        failed.error_ = "file too large " + chunk_name;
        return failed;
    }
    IMemoryStream memory(*stream, static_cast<std::uint32_t>(Lua::kMaxChunkBytes));
    const auto* bytes = reinterpret_cast<const char*>(memory.Data());
    return LoadLuaData(bytes ? std::string(bytes, memory.GetSize()) : std::string(), chunk_name);
}

LuaRef LuaData::Globals() const {
    if (!holder_) throw Lua::Error();
    return *holder_->globals;
}

LuaRef LuaData::Result() const {
    if (!holder_) throw Lua::Error();
    return *holder_->result;
}

// ---- Lua

// DoStream keeps its message in LastError and leaves the stack as it found it: nothing to drop.
LuaRef Lua::GetGlobal(const std::string& name) {
    lua_getfield(state_, LUA_GLOBALSINDEX, name.c_str());
    return LuaRef(state_, lua_gettop(state_));
}

// ---- LuaRef

LuaRef::LuaRef(lua_State* state, int slot) : state_(state), slot_(slot), previous_(this), next_(this) {}

LuaRef::LuaRef(const LuaRef& other) : state_(other.state_), slot_(other.slot_), previous_(this), next_(this) {
    JoinRing(other);
}

LuaRef& LuaRef::operator=(const LuaRef& other) {
    if (this == &other) return *this;
    if (state_ == other.state_ && slot_ == other.slot_) return *this;  // already shares the slot
    if (Alone()) Release();
    LeaveRing();
    state_ = other.state_;
    slot_ = other.slot_;
    JoinRing(other);
    return *this;
}

LuaRef::~LuaRef() {
    if (Alone()) Release();
    LeaveRing();
}

void LuaRef::JoinRing(const LuaRef& other) {
    previous_ = other.previous_;
    next_ = &other;
    other.previous_->next_ = this;
    other.previous_ = this;
}

void LuaRef::LeaveRing() {
    next_->previous_ = previous_;
    previous_->next_ = next_;
    previous_ = this;
    next_ = this;
}

void LuaRef::Release() {
    if (!state_ || slot_ < 1 || slot_ > lua_gettop(state_)) return;
    lua_pushlightuserdata(state_, &g_release_sentinel);
    lua_replace(state_, slot_);
    int top = lua_gettop(state_);
    while (top >= 1 && lua_type(state_, top) == LUA_TLIGHTUSERDATA &&
           lua_touserdata(state_, top) == &g_release_sentinel)
        --top;
    lua_settop(state_, top);
}

LuaRef LuaRef::operator[](const std::string& key) const {
    if (lua_type(state_, slot_) != LUA_TTABLE) throw Lua::Error();
    if (!lua_checkstack(state_, 2)) throw Lua::Error();
    lua_pushlstring(state_, key.data(), key.size());
    lua_gettable(state_, slot_);
    return LuaRef(state_, lua_gettop(state_));
}

LuaRef LuaRef::operator[](int index) const {
    if (lua_type(state_, slot_) != LUA_TTABLE) throw Lua::Error();
    if (!lua_checkstack(state_, 2)) throw Lua::Error();
    lua_pushnumber(state_, index);
    lua_gettable(state_, slot_);
    return LuaRef(state_, lua_gettop(state_));
}

int LuaRef::ToInt() const { return TruncateToInt(ToNumber(state_, slot_)); }

float LuaRef::ToFloat() const { return static_cast<float>(ToNumber(state_, slot_)); }

bool LuaRef::ToBool() const {
    if (lua_type(state_, slot_) == LUA_TBOOLEAN) return lua_toboolean(state_, slot_) != 0;
    return ToNumber(state_, slot_) != 0;
}

std::string LuaRef::ToString() const {
    const int type = lua_type(state_, slot_);
    if (type != LUA_TSTRING && type != LUA_TNUMBER) return std::string();
    std::size_t len = 0;
    const char* s = lua_tolstring(state_, slot_, &len);
    return s ? std::string(s, len) : std::string();
}

int LuaRef::ToIntStrict() const {
    if (!lua_isnumber(state_, slot_)) throw Lua::Error();
    return ToInt();
}

float LuaRef::ToFloatStrict() const {
    if (!lua_isnumber(state_, slot_)) throw Lua::Error();
    return ToFloat();
}

bool LuaRef::ToBoolStrict() const {
    if (lua_type(state_, slot_) == LUA_TBOOLEAN) return lua_toboolean(state_, slot_) != 0;
    if (!lua_isnumber(state_, slot_)) throw Lua::Error();
    return ToNumber(state_, slot_) != 0;
}

std::string LuaRef::ToStringStrict() const {
    if (!lua_isstring(state_, slot_)) throw Lua::Error();
    return ToString();
}

int LuaRef::Length() const { return static_cast<int>(lua_objlen(state_, slot_)); }

int LuaRef::Type() const { return lua_type(state_, slot_); }

std::vector<std::string> LuaRef::Keys() const {
    std::vector<std::string> keys;
    if (lua_type(state_, slot_) != LUA_TTABLE || !lua_checkstack(state_, 3)) return keys;
    // lua_next with the key it handed out never fails, and string keys are read without
    // conversion, so the walk cannot raise outside protection.
    lua_pushnil(state_);
    while (lua_next(state_, slot_) != 0) {
        lua_pop(state_, 1);
        if (lua_type(state_, -1) == LUA_TSTRING) {
            std::size_t len = 0;
            const char* s = lua_tolstring(state_, -1, &len);
            keys.emplace_back(s, len);
        }
    }
    return keys;
}

// ---- readers

float ReadLuaFloat(float& out, const LuaRef& ref) { return out = ref.ToFloat(); }
int ReadLuaInt(int& out, const LuaRef& ref) { return out = ref.ToInt(); }
bool ReadLuaBool(bool& out, const LuaRef& ref) { return out = ref.ToBool(); }
void ReadLuaString(std::string& out, const LuaRef& ref) { out = ref.ToString(); }

void ReadLuaVector(hgeVector& out, const LuaRef& ref) {
    out.x = ref[1].ToFloat();
    out.y = ref[2].ToFloat();
}

void ReadLuaRect(float* out4, const LuaRef& ref) {
    for (int i = 0; i < 4; ++i) out4[i] = ref[i + 1].ToFloat();
}

void ReadLuaColor(const LuaRef& table, hgeColorRGB& out) {
    // Unsigned arithmetic: out-of-range bytes spill into their neighbours without overflow.
    const auto a = static_cast<std::uint32_t>(table[1].ToInt());
    const auto r = static_cast<std::uint32_t>(table[2].ToInt());
    const auto g = static_cast<std::uint32_t>(table[3].ToInt());
    const auto b = static_cast<std::uint32_t>(table[4].ToInt());
    out.SetHWColor(a * 0x1000000u + r * 0x10000u + g * 0x100u + b);
}

}  // namespace z_engine
