// How long a program data chunk that loops over bounded library calls runs before its
// instruction budget ends it: the whole budget of a data state, spent on each kind of call.
#include <benchmark/benchmark.h>

#include "engine/core/z_lua.h"

namespace {

const char* const kLoops[] = {
    "while true do local s = string.rep('x', 1000000) end",
    "local s = string.rep('a', 2000) while true do local k = s:match('(.-)=(.*)') end",
    "local s = string.rep('a', 100000) while true do local t = s:gsub('a', 'b') end",
};

void BM_LoopOfBoundedCallsUntilTheBudgetEnds(benchmark::State& state) {
    z_engine::Lua lua(z_engine::Lua::Kind::Data);
    for (auto _ : state) {
        if (lua.DoString(kLoops[state.range(0)]) != 1) state.SkipWithError("the loop did not end with an error");
    }
}
BENCHMARK(BM_LoopOfBoundedCallsUntilTheBudgetEnds)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
