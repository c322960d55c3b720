// Lua 5.1 binding: states that hold data only, references to values on a state's stack, the
// lenient readers every descriptor table is read with, and the loader of plain data that comes
// from outside the program (LoadLuaData).
//
// Every state is restricted: binary chunks are refused; a chunk that runs too long or allocates
// too much ends with a Lua error instead of hanging or exhausting memory. The program's own data
// files get the safe parts of the base library and the string, table and math libraries, with
// every library call that could run long or build a huge value bounded (the limits below). Files
// from the user's disk get no library at all: see LoadLuaData.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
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

    // Which functions a state offers its chunks.
    enum class Kind {
        Data,  // the program's data files: restricted, bounded libraries
        Bare,  // outside data: no library, tighter limits
    };

    // Throws Lua::Error when no state can be made. A positive instruction limit replaces the
    // kind's own (a caller that runs many small chunks may want a tighter one); a positive time
    // limit, in milliseconds of processor time, replaces the one that follows from them.
    explicit Lua(Kind kind = Kind::Data, long instruction_limit = 0, long time_limit_ms = 0);
    ~Lua();
    Lua(const Lua&) = delete;
    Lua& operator=(const Lua&) = delete;

    // The shared state of the engine's descriptor tables, "CONFIG" and "TITLE".
    static Lua& Instance();

    // 0 on success, 1 on any error (logged). Every run leaves the stack as it found it: results
    // and error messages are dropped.
    int DoFile(const std::string& file_name);
    int DoString(const std::string& text);
    // 0 on success, 1 on a Lua error (not logged; the message is kept in LastError),
    // 6 when the stream is not open.
    int DoStream(const boost::shared_ptr<IStream>& stream);
    // The message of the last failed DoStream.
    const std::string& LastError() const { return last_error_; }

    class LuaRef GetGlobal(const std::string& name);

    // One step of the incremental collector, as much work as that many KiB allocated would have
    // done; true when the step ended a cycle. Loading runs whole files whose chunks are garbage
    // once run; collected when a load ends, a step a frame, their memory serves what comes next
    // instead of adding to it.
    bool CollectGarbageStep(int kilobytes);

    lua_State* State() const { return state_; }

    // Limits of every chunk run in a Data state (the program's data files, whose tables take some
    // 5 MiB; the memory bound is the state's, kept small so that a chunk that keeps allocating ends
    // within seconds rather than after filling half a gigabyte of tiny objects).
    static constexpr long kInstructionLimit = 200'000'000;
    static constexpr std::size_t kMemoryLimit = 64u * 1024u * 1024u;
    // Limits of every chunk run in a Bare state (outside data: configuration, options, profiles,
    // level files, effect texts).
    static constexpr long kBareInstructionLimit = 20'000'000;
    static constexpr std::size_t kBareMemoryLimit = 64u * 1024u * 1024u;
    // Memory is counted with the garbage not yet collected: past the limit a full collection runs
    // at the next instruction and the chunk fails only when the live data stays above it. A single
    // allocation that would take the count past twice the limit fails at once. After a collection
    // that left the count near the limit, the next one waits until an eighth of the limit more
    // has been asked for: a chunk that keeps its data just under the bound cannot make every
    // allocation a full collection.

    // The processor time of one chunk run, in milliseconds: what the instruction budget cannot
    // see, an instruction whose work is hidden in the virtual machine (a `..` whose result exists
    // already, a comparison or a conversion of long strings) or library work slower than its
    // charge, ends with the chunk's time. A positive instruction limit above the kind's own
    // raises it in proportion.
    static constexpr long kTimeLimitMs = 3000;
    static constexpr long kBareTimeLimitMs = 3000;

    // Whole-file reads of Lua text (DoFile, DoStream, LoadLuaData) refuse larger files.
    static constexpr std::size_t kMaxChunkBytes = 32u * 1024u * 1024u;

    // Bounds of the library calls of a Data state, which run inside one instruction where the
    // instruction limit cannot see them. Exceeding one ends the chunk with a Lua error. The work
    // of each call (its steps, or the bytes or elements it builds or moves) also counts as that
    // many instructions, so that a loop of calls, each within its bound, still ends with the
    // chunk's instruction limit.
    // string.rep, string.format, table.concat and the `..` operator: the length of the result.
    static constexpr std::size_t kMaxStringResult = 16u * 1024u * 1024u;
    // `..` runs inside the virtual machine, which asks for its result's block and stops only when
    // memory fails it: after a block larger than kMaxStringResult (a table's array or keys may be
    // larger), the next instruction looks for a string past the bound among the running
    // function's values and ends the chunk "not enough memory".
    // Blocks of 4 KiB and more are charged to the instruction budget by their bytes, a step per
    // kBytesPerStep (about what copying them costs beside an instruction), so that a loop that
    // builds long strings, or rebuilds one a piece at a time, ends with its budget however few
    // instructions it runs, while building a string of a few MiB a piece at a time stays within it.
    static constexpr std::size_t kChargedBlockBytes = 4096;
    static constexpr std::size_t kBytesPerStep = 64;
    // unpack: the number of results.
    static constexpr int kMaxUnpack = 4096;
    // table.insert and table.remove with a position are charged kMoveSteps per element moved,
    // table.sort kCompareSteps per comparison, kStringCompareSteps for one of two strings (their
    // bytes lie elsewhere in memory and are compared by the locale's rules) and a step per
    // kBytesPerStep of the shorter one: about what each costs beside an instruction of a loop over
    // a table, so that what plain Lua does in under a second (a sort of a million numbers, ten
    // thousand insertions or removals at the front of a table) fits the budget. What runs slower
    // than its charge (elements scattered in memory) ends with the chunk's processor time.
    static constexpr int kMoveSteps = 2;
    static constexpr int kCompareSteps = 4;
    static constexpr int kStringCompareSteps = 8;
    // table.maxn is charged kWalkSteps per entry it looks at; table.foreach and table.foreachi
    // kCallSteps per call of their function, besides what the function itself runs.
    static constexpr int kWalkSteps = 4;
    static constexpr int kCallSteps = 8;
    // string.find, match, gmatch and gsub: the nesting of the matcher (one level per optional
    // item, capture or back-tracking repetition of the pattern) and the work of one call (one step
    // per position tried by an item, per byte compared or per byte of the result).
    static constexpr int kMaxPatternDepth = 200;
    static constexpr long kMaxPatternSteps = 5'000'000;

    long InstructionLimit() const { return instruction_limit_; }
    std::size_t MemoryLimit() const { return memory_limit_; }

private:
    lua_State* state_ = nullptr;
    std::size_t memory_used_ = 0;
    std::size_t memory_limit_ = kMemoryLimit;
    long instruction_limit_ = kInstructionLimit;
    long instructions_ = 0;
    long hook_interval_ = 0;             // instructions between two calls of the count hook
    // Blocks large enough to hold a long string made since the last look, and the strings among
    // them still alive: the longest bounds the work one instruction hides.
    std::vector<std::pair<const void*, std::size_t>> new_blocks_;
    std::vector<std::pair<const void*, std::size_t>> long_strings_;
    std::size_t longest_string_ = 0;
    bool long_block_pending_ = false;    // a block past kMaxBlockBytes since the last hook
    std::int64_t time_limit_ns_ = 0;
    std::int64_t cpu_start_ns_ = 0;      // the thread's processor time when the run began
    std::int64_t next_time_check_ns_ = 0;  // on the steady clock
    bool collect_pending_ = false;
    std::size_t next_collect_ = 0;  // no forced collection below this count
    bool running_ = false;
    std::string last_error_;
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
    // The entries of a table whose key and value are both numbers, in traversal order, read raw
    // (a metatable is not asked). Empty for a non-table.
    std::vector<std::pair<double, double>> NumberEntries() const;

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

// Plain data from outside the program: the user's configuration, options, profile list and
// profiles, level files a player may edit, texts handed to CFX::FromLuaString.
//
// Each text runs in a fresh Bare state of its own: no library at all (a chunk can only build
// tables and assign them), the Bare limits, and an empty table as its globals, so that nothing it
// does can reach the shared state or any other file's data. The state lives as long as the
// LuaData (copies share it); LuaRefs taken from it must not outlive it.
class LuaData {
public:
    LuaData() = default;  // holds nothing; Ok() is false

    // True when the text ran to its end.
    bool Ok() const { return status_ == 0; }
    // 0 ran, 1 failed (Error() says why), 6 the file or stream could not be opened.
    int Status() const { return status_; }
    const std::string& Error() const { return error_; }

    // The table of the globals the chunk assigned ("CONFIG = {...}" gives the key "CONFIG").
    // Throws Lua::Error when nothing was loaded at all (no state could be made).
    LuaRef Globals() const;
    LuaRef Global(const std::string& name) const { return Globals()[name]; }
    // The first value the chunk returned (nil when it returned none); ResultCount counts them.
    LuaRef Result() const;
    int ResultCount() const { return result_count_; }

private:
    struct Holder;
    friend LuaData LoadLuaData(const std::string&, const std::string&);
    friend LuaData LoadLuaDataFile(const std::string&);
    friend LuaData LoadLuaDataStream(const boost::shared_ptr<IStream>&, const std::string&);
    std::shared_ptr<Holder> holder_;
    int status_ = 1;
    int result_count_ = 0;
    std::string error_;
};

// Runs the text as described above; chunk_name names it in error messages. A UTF-8 byte-order
// mark is skipped, a binary chunk or a text over Lua::kMaxChunkBytes refused.
LuaData LoadLuaData(const std::string& text, const std::string& chunk_name);
// The same for a whole file, opened without blocking (a pipe or a device is no file).
LuaData LoadLuaDataFile(const std::string& path);
LuaData LoadLuaDataStream(const boost::shared_ptr<IStream>& stream, const std::string& chunk_name);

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
