/*
 * Fans the steps of the level screen out to the panels and, above them, runs the hover pop-ups
 * chosen by the level's mode. Init sets the panels up before it asks for the hover set's name,
 * because a gold level's name depends on the task type held by the resources panel. Two flags
 * govern the pop-ups: hover_loaded tells whether the mode has a set, and hover_on, decided by
 * LevelInput, whether they may show now.
 */
#include "game/level/interface.h"

#include "game/level/int_battle.h"
#include "game/level/int_heroes.h"
#include "game/level/int_menu.h"
#include "game/level/int_res.h"
#include "game/level/int_tasks.h"
#include "game/level/int_timer.h"
#include "game/level/int_tool.h"
#include "game/level/int_up.h"
#include "game/level/level_stat.h"
#include "game/progress/current_level.h"
#include "game/services/wide_layout.h"

G_INTERFACE g_interface;

// Joins the kind of goal with the timed or relaxed suffix: a timed gold level with task type 1
// gives "g_interface_gold_gem_timed". Bonus and puzzle levels have one set for both ways of
// playing, and a mode not named here, such as battle, has none.
std::string G_INTERFACE::HoverSetName() {
    const std::string& m = CurrentLevel.mode;
    const bool timed = CurrentLevel.timed;
    const auto pick = [timed](const std::string& kind) {
        return "g_interface_" + kind + (timed ? "_timed" : "_relax");
    };
    if (m == "gold") {
        switch (g_int_res.task_type) {
            case 0: return pick("gold_tile");
            case 1: return pick("gold_gem");
            case 4: return pick("phoenix");
            default: return std::string();
        }
    }
    for (const char* k : {"object", "crystal", "weapon", "phoenix", "crash", "shell"})
        if (m == k) return pick(k);
    if (m == "bonus") return "g_interface_bonus";
    if (m == "puzzle") return "g_interface_extra_puzzle";
    return std::string();
}

bool G_INTERFACE::Init() {
    fx.Reset(kFxLayer);
    g_int_menu.Init();
    g_int_up.Init();
    g_int_timer.Init();
    g_int_res.Init();
    g_int_tool.Init();
    g_level_stat.Reset();
    g_heroes.Init();
    g_int_weapon.Init();
    g_int_battle.Init();
    const std::string set = HoverSetName();
    // Input and Draw check this flag, so a level without a set leaves the hover manager alone.
    hover_loaded = !set.empty();
    hover.Load(set);
    UpdateWide();
    return true;
}

void G_INTERFACE::Release() {
    g_int_menu.Release();
    g_int_up.Release();
    g_int_timer.Release();
    g_int_res.Release();
    g_int_tool.Release();
    g_level_stat.Release();
    g_int_tasks.Release();
    g_heroes.Release();
    g_int_weapon.Release();
    g_int_battle.Release();
    fx_slots.Clear();
    fx.StopAll();
}

void G_INTERFACE::Input() {
    g_int_menu.Input();
    g_int_up.Input();
    g_int_timer.Input();
    g_int_res.Input();
    g_int_tool.Input();
    g_heroes.Input();
    g_int_weapon.Input();
    g_int_battle.Input();
    // A panel's click may have opened a window over the level in this frame: its pop-ups wait
    // until the level has its input back.
    if (hover_on && hover_loaded && !CurrentLevel.overlay_open) hover.Update();
}

void G_INTERFACE::Update() {
    g_int_menu.Update();
    g_int_up.Update();
    g_int_timer.Update();
    g_int_res.Tick();
    g_int_tool.Update();
    g_int_weapon.Update();
    g_int_battle.Update();
    // The idle mark lasts only until here; the board's next idle report sets it again, so a board
    // that stops reporting no longer counts as idle. The heroes, updated after this, see it
    // cleared.
    g_level_stat.ClearFieldIdle();
    g_heroes.Update();
}

void G_INTERFACE::Draw() {
    g_int_menu.Draw();
    g_int_up.Draw();
    g_int_timer.Draw();
    g_int_res.Draw();
    g_int_tool.Draw();
    g_heroes.Draw();
    g_int_weapon.Draw();
    g_int_battle.Draw();
    fx.UpdateAndRender();
    fx_slots.Render();
    // Everything below lies over the panels and their effects, and goes away together when
    // hover_on is off.
    if (!hover_on) return;
    g_heroes.DrawPopups();
    g_int_tool.DrawCovers();
    if (hover_loaded) hover.Draw();
}

void G_INTERFACE::ShowAll() {
    g_int_menu.Show();
    g_int_up.Show();
    g_int_timer.Show();
    g_int_res.Show();
    g_int_tool.Show();
    g_int_tasks.ShowAll();
    g_heroes.ShowAll();
    g_int_weapon.Show();
    g_int_battle.Show();
}

void G_INTERFACE::HideAll() {
    g_int_menu.Hide();
    g_int_up.Hide();
    g_int_timer.Hide();
    g_int_res.Hide();
    g_int_tool.Hide();
    g_int_tasks.HideAll();
    g_heroes.HideAll();
    g_int_weapon.Hide();
    g_int_battle.Hide();
}

void G_INTERFACE::UpdateWide() { hover.UpdateWide(CurrentWideScreenOffset()); }
