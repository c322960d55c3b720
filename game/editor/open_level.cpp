/*
 * Shows the known levels as a grid of buttons in four groups and opens the one clicked. Load takes
 * the names from the level records and the positions from the layout, and sets the entry counts
 * that Input, Choose and Render work with. Input finds the click and passes it to Choose, which
 * notes whether an extra level was taken, loads the file and closes the window.
 */
#include "game/editor/open_level.h"

#include <algorithm>

#include "engine/core/z_log.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/editor/editor_screen.h"
#include "game/progress/level_select.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"

OpenLevelWindow g_open_level;

namespace {

constexpr int kGridRows = 32;
// Indexed by group, in the same order as the cases in Record.
constexpr const char* kOpenKeys[kOpenGroups] = {"but_open_normal", "but_open_extra1", "but_open_extra2", "but_open_gx"};
constexpr const char* kShellKeys[kOpenGroups] = {"but_shell_normal", "but_shell_extra1", "but_shell_extra2",
                                                 "but_shell_gx"};

// The index must be below entries[group], which is what Load's loop keeps to.
const LevelRecord& Record(int group, int n) {
    switch (group) {
        case 0: return main_levels[n];
        case 1: return extra_levels[0][n];
        case 2: return extra_levels[1][n];
        default: return gx_levels[n];
    }
}

// Laid out from its entry, then moved into its grid cell without a further shift.
void Place(EditorButton& b, const LuaRef& entry, int n, int column_step, int row_step) {
    if (!b.Load(entry)) return;
    // Cells fill downwards, then move one column over: entry 37 lands in column 1, row 5. The
    // position from the layout entry is the grid's origin, so it is added to the offset.
    b.SetPos(n / kGridRows * column_step + b.X(), n % kGridRows * row_step + b.Y(), false);
}

}  // namespace

void OpenLevelWindow::Load() {
    open = false;
    back = z_engine::NodeFactory::Instance().GetNode("e_open_back");
    // The level count is held to the array's size, because it bounds every loop over this group.
    entries[0] = std::min(main_level_count, kMaxMainLevels);
    entries[1] = entries[2] = kExtraLevels;
    entries[3] = kEditionLevels;
    // Runs over the full arrays rather than the current counts, so buttons from a longer earlier
    // list go too. If the layout is missing, the window is left without buttons.
    for (int g = 0; g < kOpenGroups; ++g)
        for (int n = 0; n < kOpenEntries; ++n) {
            level_buttons[g][n].Unload();
            shell_buttons[g][n].Unload();
        }
    try {
        const LuaRef main = GameData().GetGlobal("e_main");
        const LuaRef layout = main.IsTable() ? main["open_level"] : main;
        if (!layout.IsTable()) {
            Z_LOG(EngineLog::Error, "OpenLevelWindow::Load: e_main.open_level is missing");
            return;
        }
        column_step = layout["d_width"].ToInt();
        row_step = layout["d_height"].ToInt();
        for (int g = 0; g < kOpenGroups; ++g) {
            for (int n = 0; n < entries[g]; ++n) {
                const LevelRecord& r = Record(g, n);
                names[g][n] = r.name;
                // The last group takes a fixed 0 instead of the record's value, so it passes the
                // test for a shell button below. A negative value means the level gets none.
                shell[g][n] = g == 3 ? 0 : r.shell;
                Place(level_buttons[g][n], layout[kOpenKeys[g]], n, column_step, row_step);
                level_buttons[g][n].SetText(r.name);
                if (shell[g][n] >= 0) Place(shell_buttons[g][n], layout[kShellKeys[g]], n, column_step, row_step);
            }
        }
    } catch (const z_engine::Lua::Error&) {
        Z_LOG(EngineLog::Error, "OpenLevelWindow::Load: e_main.open_level is broken");
    }
}

void OpenLevelWindow::Input() {
    if (!open) return;
    if (e_keys.escape.IsReleased()) {
        Close();
        return;
    }
    for (int g = 0; g < kOpenGroups; ++g)
        for (int n = 0; n < entries[g]; ++n) {
            if (level_buttons[g][n].TakeClick()) {
                Choose(g, n, false);
                // At most one level is opened per pass, and the window is closed by then.
                return;
            }
            if (shell_buttons[g][n].TakeClick()) {
                Choose(g, n, true);
                return;
            }
        }
}

void OpenLevelWindow::Choose(int group, int n, bool shell_variant) {
    if (group < 0 || group >= kOpenGroups || n < 0 || n >= entries[group]) return;
    const std::string name = names[group][n];
    // The shell variant differs in its file alone: level "x" is read from "x_a" but keeps the name
    // "x".
    const std::string file = shell_variant ? name + "_a" : name;
    if (group == 1 || group == 2) {
        e_screen.extra_choice = true;
        // Window groups 1 and 2 are extra groups 0 and 1. The other groups clear the mark, so an
        // earlier extra choice does not linger.
        LevelChoice.extra_group = group - 1;
        LevelChoice.extra_index = n;
    } else {
        e_screen.extra_choice = false;
    }
    E_LoadLevel(name, file);
    Close();
}

void OpenLevelWindow::Render() {
    if (!open) return;
    // Drawn first so that the buttons appear on top of it.
    if (back) z_engine::UpdateAndDrawNode(back);
    for (int g = 0; g < kOpenGroups; ++g)
        for (int n = 0; n < entries[g]; ++n) {
            level_buttons[g][n].Render();
            shell_buttons[g][n].Render();
        }
}
