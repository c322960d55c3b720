// The level editor's costs at its limits: one editor frame's counting of the link-flag groups and
// drawing of the current arrangement over a full level (5 arrangements x 20 lists x 3500 records,
// every record with its holder and icon), and a placement on a full list (the walk over its 3500
// slots, the record it replaces marked, no free slot for the new one).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_engine.h"
#include "engine/core/z_lua.h"
#include "game/editor/editor_icons.h"
#include "game/editor/editor_model.h"
#include "game/editor/editor_screen.h"
#include "game/editor/level_file.h"

namespace {

using namespace RecordField;

// A full level: every list of every arrangement holds as many records as it can, spread over the
// board, some with "+" flags and a trans per list to count for.
class FullModel {
public:
    FullModel() {
        z_engine::Lua::Instance().DoString(
            "NODES = { empty = { type = 0 }, nt_e_g_flag = { type = 4 }, nt_e_g_extra = { type = 4 } } "
            "setmetatable(NODES, { __index = function(t, k) return { type = 0, id = k } end })");
        LevelDescription level;
        level.count = kEditorArrangements;
        for (int k = 0; k < kEditorArrangements; ++k) {
            LevelArrangement& a = level.arrangements[k];
            a.pos = hgeVector(512, 354);
            a.list_count = kEditorLists;
            for (int n = 0; n < kEditorLists; ++n) {
                const int room = n == 0 ? kEditorMainRecords : kEditorListRecords;
                a.lists[n].reserve(room);
                for (int i = 0; i < room; ++i) {
                    LevelFileRecord r{};
                    const int kinds[] = {10, 11, 100, 800, 1000};
                    r[kId] = kinds[i % 5];
                    r[kAdd] = i % 6;
                    r[kCol] = i % 17;
                    r[kRow] = i / 17 % 11;
                    if (i % 7 == 0) r[kFlag0] = i % 30 + 1, r[kFlag1] = -1;
                    if (i == 11) r[kId] = 501, r[kAmount0] = 12;
                    a.lists[n].push_back(r);
                }
            }
        }
        g_editor_model.FromDescription(level);
        for (bool& v : g_editor_model.list_visible) v = true;
        g_editor_model.action = 1;
        E_LayoutCells();
    }
    ~FullModel() {
        g_editor_model = EditorModel{};
        z_engine::Lua::Instance().DoString("NODES = nil");
    }
};

void BM_EditorFrameFullModel(benchmark::State& state) {
    BenchEngine engine;
    FullModel model;
    for (auto _ : state) {
        E_CountFlagGroups();
        engine.Hge().Gfx_BeginScene(0);
        g_editor_model.Draw(e_screen.cells);
        engine.Hge().Gfx_EndScene();
    }
}
BENCHMARK(BM_EditorFrameFullModel)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PlaceOnAFullList(benchmark::State& state) {
    BenchEngine engine;
    // One arrangement whose list 19 holds its 3500 records; records without pictures, as the walk
    // never reaches the building of any.
    EditorModel& m = g_editor_model;
    m.count = 1;
    m.arr[0].active = true;
    m.arr[0].list_used[19] = true;
    m.list_count[0] = kEditorLists;
    m.cur_list = m.cur_list_slot = 19;
    m.action = 1;
    std::vector<EditorRecord>& list = m.arr[0].records[19];
    list.resize(kEditorListRecords);
    for (int i = 0; i < kEditorListRecords; ++i) {
        list[i].n[kId] = 100;
        list[i].n[kCol] = i % 17;
        list[i].n[kRow] = i / 17 % 11;
        list[i].state = RecordState::kPlaced;
        list[i].layer = 2;
    }
    LevelFileRecord brush{};
    brush[kId] = 100;
    brush[kAdd] = 3;
    brush[kCol] = 16;
    brush[kRow] = 10;
    for (auto _ : state) {
        m.Place(brush, false);
        // Back to full: the replaced record stays.
        state.PauseTiming();
        for (EditorRecord& r : list)
            if (r.state == RecordState::kRemoved) r.state = RecordState::kPlaced;
        m.changed = false;
        state.ResumeTiming();
    }
    g_editor_model = EditorModel{};
}
BENCHMARK(BM_PlaceOnAFullList)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
