// How long a data state's chunks run before their bounds end them, and how long the ordinary work
// those bounds must leave room for takes. Each chunk runs once in a fresh data state; a hostile
// one must end with an error (and the state take the next chunk), an ordinary one must succeed.
#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/z_fstreams.h"
#include "engine/core/z_lua.h"

namespace {

using z_engine::Lua;

struct Chunk {
    const char* name;
    const char* text;
};

// Loops that would run for minutes or hours without the bounds.
const Chunk kHostile[] = {
    {"endless_loop", "while true do end"},
    {"loop_of_reps", "while true do local s = string.rep('x', 1000000) end"},
    {"loop_of_failing_matches", "local s = string.rep('a', 2000) while true do local k = s:match('(.-)=(.*)') end"},
    {"loop_of_gsubs", "local s = string.rep('a', 100000) while true do local t = s:gsub('a', 'b') end"},
    {"rebuild_existing_100k", "local s = string.rep('x', 100000) while true do local t = s .. 'y' end"},
    {"rebuild_existing_1m", "local s = string.rep('x', 1048576) while true do local t = s .. 'y' end"},
    {"rebuild_existing_16m", "local s = string.rep('x', 2^24 - 1) while true do local t = s .. 'y' end"},
    {"compare_long_1m", "local a = string.rep('x', 1048576) local b = a .. 'y' while a < b do end"},
    {"compare_long_16m", "local a = string.rep('x', 2^24 - 1) local b = a .. 'y' while a <= b do end"},
    // The C library's collation runs once a NUL byte: a comparison of these reads some 70 times
    // slower than one of other bytes.
    {"compare_nul_bytes_1m", "local a = string.rep('\\0', 2^20) local b = a .. '\\1' repeat until not (a <= b)"},
    {"compare_nul_bytes_16m", "local a = string.rep('\\0', 2^24 - 1) local b = a .. '\\1' while a < b do end"},
    // The same comparisons inside one sort: a sort's charge sees the time as the hook does.
    {"sort_loop_of_one_nul_string_16m",
     "local a = string.rep('\\0', 2^24 - 1) local t = {} for i = 1, 1000 do t[i] = a end while true do table.sort(t) end"},
    {"sort_loop_nul_strings_of_a_long_prefix",
     "local p = string.rep('\\0', 4000) local t = {} for i = 1, 10000 do t[i] = p .. (i * 7919) % 10007 end "
     "while true do table.sort(t) end"},
    {"number_of_a_long_text", "local s = string.rep(' ', 2^24 - 2) .. '1' while true do local n = s + 0 end"},
    {"sub_of_existing_16m", "local s = string.rep('x', 2^24) while true do local t = s:sub(2) end"},
    {"sort_loop_200k_sorted", "local t = {} for i = 1, 200000 do t[i] = i end while true do table.sort(t) end"},
    {"sort_loop_200k_shuffled",
     "local t = {} for i = 1, 200000 do t[i] = (i * 7919) % 200003 end while true do table.sort(t) end"},
    {"sort_loop_200k_strings",
     "local t = {} for i = 1, 200000 do t[i] = 'k' .. (i * 7919) % 200003 end while true do table.sort(t) end"},
    {"sort_loop_1m_shuffled",
     "local t = {} for i = 1, 1000000 do t[i] = (i * 7919) % 1000003 end while true do table.sort(t) end"},
    // Long strings far apart in memory: their comparisons end the sort by the budget or by the time.
    {"sort_loop_strings_of_a_long_prefix",
     "local p = string.rep('x', 4000) local t = {} for i = 1, 10000 do t[i] = p .. (i * 7919) % 10007 end "
     "while true do table.sort(t) end"},
    {"sort_loop_with_function",
     "local t = {} for i = 1, 200000 do t[i] = i end while true do table.sort(t, function(a, b) return a > b end) end"},
    {"front_removal_200k", "local t = {} for i = 1, 200000 do t[i] = i end while #t > 0 do table.remove(t, 1) end"},
    {"front_insertion_200k",
     "local t = {} for i = 1, 200000 do t[i] = i end while true do table.insert(t, 1, 0) t[#t] = nil end"},
    {"grow_a_byte_at_a_time", "local s = '' while true do s = s .. 'x' end"},
    {"grow_a_kib_at_a_time", "local p = string.rep('p', 1024) local s = '' while true do s = s .. p end"},
    {"doubling", "local s = 'x' while true do s = s .. s end"},
    // Library calls that walk a whole table inside one instruction.
    {"maxn_loop_2m",
     "local t = {} for i = 1, 2^21 do t[i] = i end local maxn = table.maxn repeat until maxn(t) < 0"},
    {"foreachi_of_a_c_function_2m",
     "local t = {} for i = 1, 2^21 do t[i] = i end repeat table.foreachi(t, math.randomseed) until false"},
    {"foreach_of_a_c_function_2m",
     "local t = {} for i = 1, 2^21 do t[i] = i end repeat table.foreach(t, math.randomseed) until false"},
    {"next_over_a_million_emptied_keys",
     "local t = {} for i = 1, 2^20 do t[-i] = i end for i = 1, 2^20 do t[-i] = nil end "
     "local next = next repeat until next(t)"},
    {"table_bomb", "local t = {} local i = 0 while true do i = i + 1 t[i] = {} end"},
    {"string_bomb", "local t = {} local i = 0 while true do i = i + 1 t[i] = tostring(i) .. 'abcdefgh' end"},
};

// Work plain Lua does in well under a second.
const Chunk kOrdinary[] = {
    {"lines_of_29_bytes_to_105k",
     "local line = string.rep('l', 28) .. '\\n' local s = '' for i = 1, 3621 do s = s .. line end"},
    {"lines_of_29_bytes_to_300k",
     "local line = string.rep('l', 28) .. '\\n' local s = '' for i = 1, 10345 do s = s .. line end"},
    {"kib_pieces_to_620k", "local p = string.rep('p', 1024) local s = '' for i = 1, 620 do s = s .. p end"},
    {"kib_pieces_to_1m", "local p = string.rep('p', 1024) local s = '' for i = 1, 1024 do s = s .. p end"},
    {"kib_pieces_to_2m", "local p = string.rep('p', 1024) local s = '' for i = 1, 2048 do s = s .. p end"},
    {"string_keys_262145", "local t = {} for i = 1, 262145 do t['k' .. i] = i end"},
    {"array_of_1048577", "local t = {} for i = 1, 1048577 do t[i] = i end"},
    {"sort_200k_shuffled", "local t = {} for i = 1, 200000 do t[i] = (i * 7919) % 200003 end table.sort(t)"},
    {"sort_200k_strings", "local t = {} for i = 1, 200000 do t[i] = 'k' .. (i * 7919) % 200003 end table.sort(t)"},
    {"sort_1m_shuffled", "local t = {} for i = 1, 1000000 do t[i] = (i * 7919) % 1000003 end table.sort(t)"},
    {"sort_1m_random", "math.randomseed(1) local t = {} for i = 1, 1000000 do t[i] = math.random() end table.sort(t)"},
    {"sort_1m_reversed", "local t = {} for i = 1, 1000000 do t[i] = -i end table.sort(t)"},
    {"format_200k", "for i = 1, 200000 do local s = string.format('%d: %s = %5.2f', i, 'key', i / 3) end"},
    {"front_removal_5000", "local t = {} for i = 1, 5000 do t[i] = i end while #t > 0 do table.remove(t, 1) end"},
    {"front_removal_10000", "local t = {} for i = 1, 10000 do t[i] = i end while #t > 0 do table.remove(t, 1) end"},
    {"front_insertion_10000", "local t = {} for i = 1, 10000 do table.insert(t, 1, i) end"},
    // A large table is no long string: the loop after it keeps its pace.
    {"loop_20m_after_a_million_keys",
     "local h = {} for i = 1, 1000000 do h[-i] = i end "
     "local x = 0 for i = 1, 20000000 do x = (x + i * 3) % 1000003 end"},
    {"maxn_of_1m_20_times", "local t = {} for i = 1, 2^20 do t[i] = i end local m = 0 for k = 1, 20 do m = m + table.maxn(t) end"},
    {"foreachi_of_1m_10_times",
     "local t = {} for i = 1, 2^20 do t[i] = i end local s = 0 "
     "for k = 1, 10 do table.foreachi(t, function(i, v) s = s + v end) end"},
};

// A chunk run in a state after another, against the same chunk in a fresh state: what the first
// left behind must not slow the second.
const char* const kLaterChunk = "local x = 0 for i = 1, 10000000 do x = (x + i * 3) % 1000003 end";
const Chunk kEarlierChunks[] = {
    {"in_a_fresh_state", ""},
    {"after_a_million_keys", "H = {} for i = 1, 1000000 do H[-i] = i end"},
    {"after_a_string_of_16m_dropped", "S = string.rep('x', 2^24) S = nil"},
};

// Run as a stream, whose error is kept: the label says how the chunk ended.
void RunHostile(benchmark::State& state, const char* text) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("lua_bench_" + std::to_string(::getpid()) + ".lua");
    std::ofstream(path) << text;
    for (auto _ : state) {
        Lua lua(Lua::Kind::Data);
        if (lua.DoStream(boost::make_shared<z_engine::IFileStream>(path.string())) != 1)
            state.SkipWithError("the chunk did not end with an error");
        state.SetLabel(lua.LastError());
        if (lua.DoString("OK = 1") != 0) state.SkipWithError("the state took no further chunk");
    }
    std::filesystem::remove(path);
}

void RunOrdinary(benchmark::State& state, const char* text) {
    for (auto _ : state) {
        Lua lua(Lua::Kind::Data);
        if (lua.DoString(text) != 0) state.SkipWithError("the chunk was refused");
    }
}

void RunLater(benchmark::State& state, const char* earlier) {
    for (auto _ : state) {
        state.PauseTiming();
        Lua lua(Lua::Kind::Data);
        if (lua.DoString(earlier) != 0) state.SkipWithError("the earlier chunk was refused");
        state.ResumeTiming();
        if (lua.DoString(kLaterChunk) != 0) state.SkipWithError("the later chunk was refused");
    }
}

const bool kRegistered = [] {
    for (const Chunk& c : kHostile)
        benchmark::RegisterBenchmark((std::string("BM_HostileChunkEnds/") + c.name).c_str(), RunHostile, c.text)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    for (const Chunk& c : kOrdinary)
        benchmark::RegisterBenchmark((std::string("BM_OrdinaryWorkRuns/") + c.name).c_str(), RunOrdinary, c.text)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    for (const Chunk& c : kEarlierChunks)
        benchmark::RegisterBenchmark((std::string("BM_LaterChunkRuns/") + c.name).c_str(), RunLater, c.text)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    return true;
}();

}  // namespace
