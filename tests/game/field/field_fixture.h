// Shared set-up of the field tests: the engine on a headless interface, the geometry built and
// field 0 current, with every cell present and its element store emptied. Levels are given as
// level-file text, run as plain data, with the game data's tables for the level "t". The board's
// reports are kept in a log (`board`) instead of reaching a level; its answers are those of a
// board with no level in play until a test sets them.
#pragma once

#include <string>
#include <vector>

#include <boost/format.hpp>

#include "engine/core/z_lua.h"
#include "engine/fx/z_fx.h"
#include "engine/scene/z_delayed_calls.h"
#include "game/field/board_events.h"
#include "game/field/chain_input.h"
#include "game/field/s_am.h"
#include "game/field/s_edge.h"
#include "game/field/s_el.h"
#include "game/field/s_field.h"
#include "game/field/s_freenode.h"
#include "game/field/s_gen.h"
#include "game/field/s_geom.h"
#include "game/field/s_gf.h"
#include "game/field/s_power.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/services/game_keys.h"
#include "game/services/screen_log.h"
#include "platform/hge/hge_vector.h"
#include "tests/engine/scene/scene_fixture.h"

namespace ztest {

// The animation manager's settings of the game data.
inline constexpr const char* kAmSettings =
    "g_interface = { am_tilewave_modes = 3, am_tilewave_k = { 2, 150 }, am_tilewave_pause = { 4000, 9000 }, "
    "am_chipwave_modes = 2, am_chipwave_k = { 2, 120 }, am_chipwave_pause = { 5000, 12000 }, "
    "am_chipblink_pause_min = 700, am_chipblink_pause = { 1500, 4000 } }";

// What the board reported, and what it is answered.
struct BoardLog {
    // A flight off the board: `what` is the resources' kind, the tool slot or the chip's colour;
    // `amount` and `index` are the resources' only.
    struct Flight {
        int what = 0;
        int amount = 0;
        hgeVector at;
        int index = 0;
        int col = 0;
        int row = 0;
        int el = -1;
    };
    int chains = 0;
    int chain_length = 0;
    int chain_coins = 0;
    int tallies[kBoardTallies] = {};
    std::vector<Flight> to_resources;
    std::vector<Flight> to_hero;
    std::vector<Flight> to_tools;
    std::vector<hgeVector> to_collection;
    int no_moves_refill = 0;
    int no_moves_left = 0;
    // Set by the board's idle report, as the level's statistics keep it.
    bool field_idle = false;
    // The answers: no hero takes a chip, and no level is in play, so the board's own acts are held.
    bool hero_takes = false;
    bool holds = true;
    z_engine::DelayedCalls later;

    int Tallied(BoardTally what) const { return tallies[static_cast<int>(what)]; }
    int Resources(int kind) const {
        int n = 0;
        for (const Flight& f : to_resources) n += f.what == kind;
        return n;
    }

    BoardEvents Events() {
        BoardEvents e;
        e.chain = [this](int length, int coins) {
            ++chains;
            chain_length += length;
            chain_coins += coins;
        };
        e.tally = [this](BoardTally what) { ++tallies[static_cast<int>(what)]; };
        e.idle = [this] { field_idle = true; };
        e.to_resources = [this](const ResourcesFlight& f) {
            to_resources.push_back({f.kind, f.amount, hgeVector(f.x, f.y), f.index, f.col, f.row, -1});
        };
        e.to_hero = [this](int colour, float x, float y) {
            to_hero.push_back({colour, 0, hgeVector(x, y), 0, 0, 0, -1});
            return hero_takes;
        };
        e.to_tools = [this](const ToolsFlight& f) {
            to_tools.push_back({f.slot, 0, hgeVector(f.x, f.y), 0, f.col, f.row, f.el});
        };
        e.to_collection = [this](float x, float y) { to_collection.push_back(hgeVector(x, y)); };
        e.no_moves_refill = [this] { ++no_moves_refill; };
        e.no_moves_left = [this] { ++no_moves_left; };
        e.later = [this](std::function<void()> call, int ms) { later.Add(call, ms); };
        e.can_check_moves = [this] { return field_idle && !s_field.fly_busy && !s_field.fall_pending; };
        e.holds_board = [this] { return holds; };
        return e;
    }
};

class FieldTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The field's effects: held ones, and 100 ms ones that end.
        RunLua("local function ends(alpha) return { stopflags = 1, lifetime = 100, color_a = { data = alpha } } end "
               "FX = { nofx = {}, s_chain_shake = {}, noalpha = { color_a = { data = { 0, 0, 0 } } }, "
               "s_level_start_gf_app = ends({ 0, 0, 0, 100, 255, 255 }), "
               "s_level_start_cell_app = ends({ 0, 0, 0, 100, 255, 255 }), "
               "s_level_win_gf_dis = ends({ 0, 255, 255, 100, 0, 0 }), s_level_win_gf_dis2 = ends({ 0, 255, 255 }), "
               "s_view_hide = ends({ 0, 255, 255, 100, 0, 0 }), s_view_show = ends({ 0, 0, 0, 100, 255, 255 }), "
               "s_edge_app = ends({ 0, 0, 0, 100, 255, 255 }), s_edge_dis = ends({ 0, 255, 255, 100, 0, 0 }) }");
        ScreenLog::Clear();
        CurrentLevel = CurrentLevelState{};
        CurrentLevel.name = "t";
        s_am = S_AM{};
        s_input = S_INPUT{};
        s_gen = S_GEN{};
        s_power = S_POWER{};
        s_field = S_FIELD_STATE{};
        board = BoardLog{};
        SetBoardEvents(board.Events());
        S_AM::InstallHandlers();
        key_click.Clear();
        key_click.AddKey(HGEK_LBUTTON);
        s_freenode.Reset();
        for (int& c : trigger_count) c = 0;
        s_geom.Build();
        cur_field = 0;
        lea_amount = 1;
        Field().Reset(0);
        Field().Layout();
        Store().Init(0);
        s_edge[0].Init(0);
        for (int c = 0; c < kFieldCols; ++c)
            for (int r = 0; r < kFieldRows; ++r) Field().cell[c][r].state = CellState::kPresent;
        GameData().DoString("levels_chips = { t = { num = 2, skin = { 3, 5 } } } levels_fieldappear = { t = {} }");
        GameData().DoString(kAmSettings);
    }
    void TearDown() override {
        GameData().DoString("levels_chips = nil levels_fieldappear = nil g_interface = nil");
        level_ = z_engine::LuaData();
        SetBoardEvents(BoardEvents{});
        s_freenode.Reset();
        s_field_fx.StopAll();
        for (int i = 0; i < kFieldCount; ++i) {
            s_gf[i].root.reset();
            for (ElRecord& r : s_el[i].el) r = ElRecord{};
            for (NodePtr& n : s_edge[i].nodes) n.reset();
        }
        SceneTest::TearDown();
    }

    static S_GF& Field() { return s_gf[0]; }
    static S_EL& Store() { return s_el[0]; }
    static ElRecord& Rec(int index) { return s_el[0].el[index]; }
    // Adds an element of a kind on a cell of field 0; returns its record index.
    static int Put(int kind, int col, int row, int add = 0, int num = 0, int skin = 1) {
        return Field().AddEl(kind, col, row, add, num, skin, 0, 0);
    }
    // The idle timers of the chain object held far off: no hint or no-move check in the test.
    static void QuietHints() {
        s_input.hint_ms = s_input.nomove_ms = 1000000;
        s_input.hint_timer.Start(s_input.hint_ms);
        s_input.nomove_timer.Start(s_input.nomove_ms);
    }
    static int ScreenLogCount(const std::string& text) {
        int n = 0;
        for (int i = 0; i < ScreenLog::kLines; ++i)
            if (ScreenLog::GetLine(i) == text) ++n;
        return n;
    }

    // Level-file text: one element record, a field of records, every cell of the grid.
    static std::string Record(int id, int col, int row, int add = 0) {
        return (boost::format("{ id = %1%, pos = { %2%, %3% }, add = %4%, flag = { 0, 0 } },") % id % col % row % add)
            .str();
    }
    static std::string Lea(int number, const std::string& records, const std::string& more = "") {
        return (boost::format("lea_%1% = { pos = { 512, 384 }, el = { %2% }, %3% }\n") % number % records % more).str();
    }
    static std::string EveryCell(int id, int add = 0) {
        std::string records;
        for (int r = 0; r < kFieldRows; ++r)
            for (int c = 0; c < kFieldCols; ++c) records += Record(id, c, r, add);
        return records;
    }

    // Runs the level text as plain data and builds the fields from it.
    bool InitLevel(const std::string& text) {
        level_ = z_engine::LoadLuaData(text, "level");
        if (!level_.Ok()) return false;
        return S_InitDyn(level_.Globals());
    }
    bool LoadField(int index, const std::string& text) {
        level_ = z_engine::LoadLuaData(text, "level");
        if (!level_.Ok()) return false;
        s_el[index].Init(index);
        s_edge[index].Init(index);
        return s_gf[index].Load(index, level_.Globals());
    }

    z_engine::LuaData level_;
    BoardLog board;
};

// The field with its animation manager set up for the level.
class AmFieldTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        s_am.Init();
    }
    // One frame of the given length through the field's update.
    virtual void Advance(int ms) {
        FrameMs(ms);
        S_Update();
    }
    // Frames until no item of the kind is left; the milliseconds they took.
    int RunOut(int kind, int frame = 10, int limit = 20000) {
        int ms = 0;
        while (s_am.CountWork(kind) > 0 && ms < limit) {
            Advance(frame);
            ms += frame;
        }
        return ms;
    }
    // The kinds stacked on a cell of field 0, bottom first.
    static std::vector<int> Stack(int col, int row) {
        const S_CELL& c = Field().cell[col][row];
        return std::vector<int>(c.el_id, c.el_id + c.num_el);
    }
};

}  // namespace ztest
