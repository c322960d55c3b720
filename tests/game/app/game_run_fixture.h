// Runs the whole game (GameMain) on the headless backend inside a temporary world: a program
// folder with its start-up files, every per-user location under the same temporary folder, and a
// fixed desktop. Every window's handlers are replaced by recorders, so tests see which window got
// input, update and drawing in which frame and order; a script runs before every frame after
// the first.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <utility>

#include "engine/core/z_config.h"
#include "engine/core/z_input.h"
#include "engine/core/z_lua.h"
#include "engine/frame/z_core.h"
#include "game/app/game_entry.h"
#include "game/app/game_frame.h"
#include "game/app/logo_screen.h"
#include "game/app/screen_transition.h"
#include "game/field/s_gf.h"
#include "game/level/a35_battle_card.h"
#include "game/level/int_menu.h"
#include "game/level/level_screen.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/progress/current_level.h"
#include "game/save/level_records.h"
#include "game/services/dialog_shadow.h"
#include "game/services/game_keys.h"
#include "game/services/game_log.h"
#include "game/services/wide_layout.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_hge.h"
#include "platform/system/desktop.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/engine_reset.h"
#include "tests/support/engine_start_fixture.h"

namespace ztest {

// Caps this process's address space at what it holds now and the bytes given on top (a death
// test's child, where memory must run out on the path under test); whether the cap is set.
inline bool CapAddressSpaceAboveHeld(std::size_t more_bytes) {
    std::ifstream status("/proc/self/status");
    std::size_t held_kib = 0;
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0) held_kib = std::stoul(line.substr(7));
    const rlimit cap{(held_kib << 10) + more_bytes, (held_kib << 10) + more_bytes};
    return held_kib != 0 && ::setrlimit(RLIMIT_AS, &cap) == 0;
}

struct HandlerCall {
    int frame;
    char phase;  // 'I'nput, 'U'pdate, 'R'ender
    int id;
};

namespace game_run {

inline std::vector<HandlerCall> calls;
inline int frame = 0;
inline bool hooked = false;
inline int max_frames = 30;
inline std::function<void(HeadlessHge&, int)> script;
inline platform::DesktopMetrics desktop;

inline bool FixedDesktop(platform::DesktopMetrics& out) {
    out = desktop;
    return true;
}

// The first handler call of a run (window 13's input in frame 0) hooks the script in.
inline void HookScript() {
    if (hooked) return;
    hooked = true;
    HeadlessHge* hge = GetHeadlessHge();
    if (!hge) return;
    hge->SetMaxFrames(max_frames);
    hge->SetBeforeFrame([](int f) {
        frame = f;
        if (script) script(*GetHeadlessHge(), f);
    });
}

template <int Id, char Phase>
void Record() {
    HookScript();
    calls.push_back({frame, Phase, Id});
}

template <int... Ids>
void InstallRecorders(std::integer_sequence<int, Ids...>) {
    ((WindowHandlersOf(Ids) = WindowHandlers{&Record<Ids, 'I'>, &Record<Ids, 'U'>, &Record<Ids, 'R'>}), ...);
}

using WindowIds = std::integer_sequence<int, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21,
                                        22, 23, 24, 25, 28, 30, 31, 32, 33, 35, 36, 44, 47, 48, 49, 50, 59, 60>;

}  // namespace game_run

// The least "z_game.lua" a start takes: the tables it copies, empty but for one main level.
inline const char* const kStartGameData =
    "levels_levels = { main = { { name = \"l1\" } } }\nlevels_mode = {}\na6_heroopen = { shell_info = {} }\n"
    "a3_map = {}\na33_feat = { objects = {} }\n";

class GameRunTest : public TemporaryWorldTest {
protected:
    using Script = std::function<void(HeadlessHge& hge, int frame)>;

    void SetUp() override {
        TemporaryWorldTest::SetUp();
        root_.Write("program/z_title.lua", "TITLE = { title = 'Veldra test', version = '1.0', copyright = 'c' }\n");
        root_.Write("program/z_engine.lua",
                    EmptyEngineTables() + "NODES = { cursor_none = { id = 'cursor_none' } }\n"
                    "CURSOR = { cursor_menu = { node = 'cursor_none', system_icon = 'arrow' },\n"
                    "           cursor_hand = { node = 'cursor_none', system_icon = 'hand' } }\n");
        WriteGameData();

        // The game's globals live for the whole process; each run starts them fresh.
        Dispatch = GameDispatchState{};
        for (KeyBinding* k : {&key_click, &key_any, &key_escape, &key_screenshot, &key_screen_log}) k->Clear();
        GameLog::SetEnabled(false);
        CurrentLevel.overlay_open = CurrentLevel.goal_reached = CurrentLevel.time_over = false;
        CurrentLevel.timer_held = false;
        g_int_menu.view = false;
        A35_Dismissed = false;
        for (int id = 0; id < WindowRegistry::kWindowCount; ++id) DialogFrame(id) = DialogWindow{};
        ShadowUp = false;
        A33_HoldInput(false);
        WindowRegistry::Init();

        game_run::calls.clear();
        game_run::frame = 0;
        game_run::hooked = false;
        game_run::script = nullptr;
        SetDesktop(1920, 1080, 1920, 1040);
        platform::SetDesktopQuery(&game_run::FixedDesktop);
        game_run::InstallRecorders(game_run::WindowIds{});
    }

    void TearDown() override {
        ResetWindowHandlers();
        platform::SetDesktopQuery(nullptr);
        game_run::script = nullptr;
        TemporaryWorldTest::TearDown();
    }

    // GameMain's result. The loop ends when the script asks for the exit or after max_frames.
    int Run(Script script, int max_frames = 30) {
        game_run::script = std::move(script);
        game_run::max_frames = max_frames;
        return GameMain();
    }

    // The real logo screen in window 13; its first input hooks the test's script in.
    static void LogoInput() {
        game_run::HookScript();
        A13_Input();
    }
    static void UseLogoScreen() { WindowHandlersOf(13) = WindowHandlers{&LogoInput, &A13_Update, &A13_Render}; }

    // The window ids whose handler of the phase ran in the frame, in call order.
    static std::vector<int> Calls(int frame, char phase) {
        std::vector<int> ids;
        for (const HandlerCall& c : game_run::calls)
            if (c.frame == frame && c.phase == phase) ids.push_back(c.id);
        return ids;
    }
    static const std::vector<HandlerCall>& AllCalls() { return game_run::calls; }

    static void SetDesktop(int desktop_w, int desktop_h, int work_w, int work_h) {
        game_run::desktop = {desktop_w, desktop_h, work_w, work_h};
    }
    // "z_game.lua" of the program folder: the tables every start needs, then `more`.
    void WriteGameData(const std::string& more = "") const {
        root_.Write("program/z_game.lua", std::string(kStartGameData) + more);
    }
    std::string UserFolder() const { return UserFolderUnder(root_.Path(), "VeldraRising_Tome2_GX").string(); }
    std::string UserFile(const std::string& name) const { return UserFolder() + "/" + name; }
    void WriteUserFile(const std::string& name, const std::string& text) const {
        root_.Write(std::filesystem::relative(UserFile(name), root_.Path()).string(), text);
    }
    std::string ReadUserFile(const std::string& name) const {
        return root_.Read(std::filesystem::relative(UserFile(name), root_.Path()).string());
    }
};

// The whole game over the shipped data folder; the title's state is the process's, so it goes.
class ShippedGameRunTest : public GameRunTest {
protected:
    void SetUp() override {
        GameRunTest::SetUp();
        SetHeadlessProgramFolder(std::string(ZE_TEST_DATA_DIR) + "/");
    }
    void TearDown() override {
        z_engine::Lua::Instance().DoString("TITLE = nil");
        GameRunTest::TearDown();
    }
};

// A shipped game played from its title into a level: a key skips the logo, a click at the title's
// prompt leads in, as a player would. Every tip counts as seen until play begins, so a script's
// chains play on a board no tip stands over.
class LevelFromTitleTest : public ShippedGameRunTest {
protected:
    void SetUp() override {
        ShippedGameRunTest::SetUp();
        UseLogoScreen();
        WindowHandlersOf(1) = WindowHandlers{&LevelInput, &LevelUpdate, &LevelRender};
    }
    // `setup` runs at the first frame, once the game has read its data (it names the level the
    // debug start opens); `each_frame` runs every frame; from the frame the level named `level`
    // (any, when empty) is in play, `in_play` gets the frames counted from there.
    void PlayFromTitle(const std::string& level, const std::function<void()>& setup,
                       const std::function<void(HeadlessHge&, int)>& each_frame,
                       const std::function<void(HeadlessHge&, int)>& in_play, int max_frames) {
        Run(
            [&](HeadlessHge& hge, int frame) {
                if (frame == 1 && setup) setup();
                const LogoScreenPhase phase = A13_Phase();
                if (phase.logos_active && !IsTransitionActive() && skip_frame_ < 0) skip_frame_ = frame;
                if (frame == skip_frame_) hge.SetKey(HGEK_ENTER, true);
                if (frame == skip_frame_ + 1) hge.SetKey(HGEK_ENTER, false);
                if (phase.press_active && key_frame_ < 0) key_frame_ = frame + 2;
                if (frame == key_frame_) hge.SetKey(HGEK_LBUTTON, true);
                if (frame == key_frame_ + 1) hge.SetKey(HGEK_LBUTTON, false);
                if (each_frame) each_frame(hge, frame);
                if (play_frame_ < 0) std::fill(std::begin(PlayerProfile.is_tip), std::end(PlayerProfile.is_tip), false);
                // An earlier run's level may still count as loaded until this run enters its own.
                if (play_frame_ < 0 && WindowRegistry::IsOpen(1) && IsLevelLoaded() && CurrentLevelPhase() == kLevelPlay &&
                    (level.empty() || CurrentLevel.name == level))
                    play_frame_ = frame;
                if (play_frame_ >= 0) in_play(hge, frame - play_frame_);
            },
            max_frames);
    }
    using Cell = std::pair<int, int>;
    // A chain dragged at t frames from its start: the button goes down on the first cell, the
    // pointer moves one cell every other frame, and the button comes up after the last.
    static void Drag(HeadlessHge& hge, int t, const std::vector<Cell>& cells) {
        const int k = t / 2;
        if (t < 0 || t % 2 != 0 || k > static_cast<int>(cells.size())) return;
        if (k == static_cast<int>(cells.size())) {
            hge.SetKey(HGEK_LBUTTON, false);
            return;
        }
        const hgeVector at = OnCanvas(cells[k].first, cells[k].second);
        hge.SetMouse(at.x, at.y);
        hge.SetKey(HGEK_LBUTTON, true);
    }
    // Where a cell of the field in play is on the canvas: its place in the design and the margin.
    static hgeVector OnCanvas(int col, int row) {
        const hgeVector at = s_gf[cur_field].GetCellPos(col, row);
        return hgeVector(at.x + static_cast<float>(CurrentWideScreenOffset()), at.y);
    }

    int skip_frame_ = -1, key_frame_ = -1, play_frame_ = -1;
};

}  // namespace ztest
