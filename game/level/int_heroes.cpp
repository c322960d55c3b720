/*
 * Runs the hero slots as one panel: Init fills each from the level's table entry, and the frame
 * calls and show or hide requests then pass on to the active ones only. The board's powers report
 * back through two hooks set in Init, which carry a slot index and end in that slot's FireStart or
 * FireDone. IsChipFlying, IsFiring and AnyCharged answer true as soon as one active slot does.
 */
#include "game/level/int_heroes.h"

#include "game/field/s_power.h"
#include "game/level/int_menu.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/save/map_tables.h"
#include "game/services/screen_log.h"
#include "game/services/wide_layout.h"

G_HEROES g_heroes;

void G_HEROES::Reset() {
    for (int i = 0; i < kSlots; ++i) {
        hero_ids[i].clear();
        // The whole slot is replaced by a fresh G_HERO, so its index must be written again
        // afterwards.
        slots[i] = G_HERO{};
        slots[i].slot = i;
    }
}

bool G_HEROES::Init() {
    active = true;
    popups.Load("g_heroes");
    popups.SetEnabledAll(false);
    const z_engine::LuaRef chips = MapTables::Field(GameData().GetGlobal("levels_chips"), CurrentLevel.name);
    // A level without an entry plays without heroes.
    if (!chips.IsTable()) ScreenLog::Error("_G_HEROES::Init: no levels_chips entry [" + CurrentLevel.name + "]");
    for (int i = 0; i < kSlots; ++i) {
        // The keys count from 1: slot 0 reads "hero_1" and slot 2 reads "hero_3".
        hero_ids[i] = MapTables::Text(chips, "hero_" + std::to_string(i + 1));
        slots[i].Load(i, hero_ids[i]);
    }
    UpdateWide();
    // The powers on the board report their real start and end to the slot that fired them.
    s_power.fire_start_hook = [this](int slot) {
        // An index outside 0 to 2 is ignored, which keeps the array access in range.
        if (slot >= 0 && slot < kSlots) slots[slot].FireStart();
    };
    s_power.fire_done_hook = [this](int slot) {
        if (slot >= 0 && slot < kSlots) slots[slot].FireDone();
    };
    return true;
}

void G_HEROES::Release() {
    for (G_HERO& s : slots)
        if (s.active) s.Release();
}

void G_HEROES::Input() {
    // In view mode neither the slots nor the pop-ups react to the mouse.
    if (g_int_menu.view) return;
    for (G_HERO& s : slots)
        if (s.active) s.Input();
    popups.Update();
}

void G_HEROES::Update() {
    for (G_HERO& s : slots)
        if (s.active) s.Update();
}

void G_HEROES::Draw() {
    if (!active) return;
    for (G_HERO& s : slots)
        if (s.active) s.Draw();
}

void G_HEROES::DrawPopups() {
    if (active) popups.Draw();
}

void G_HEROES::ShowAll() {
    for (G_HERO& s : slots)
        if (s.active) s.Show();
}

void G_HEROES::HideAll() {
    for (G_HERO& s : slots)
        if (s.active) s.Hide();
}

bool G_HEROES::AddChip(int colour, float x, float y) {
    for (G_HERO& s : slots) {
        // With two heroes of one colour, the second gets chips only once the first has rank 3.
        if (s.active && s.rank < G_HERO::kRanks && s.chip_colour == colour) {
            s.AddChip(x, y);
            return true;
        }
    }
    return false;
}

bool G_HEROES::IsChipFlying() const {
    for (const G_HERO& s : slots)
        if (s.active && s.IsChipFlying()) return true;
    return false;
}

bool G_HEROES::IsFiring() const {
    // Also true while a hero waits for its target, since the slot counts being armed as firing.
    for (const G_HERO& s : slots)
        if (s.active && s.IsFiring()) return true;
    return false;
}

bool G_HEROES::AnyCharged() const {
    for (const G_HERO& s : slots)
        if (s.active && s.rank > 0) return true;
    return false;
}

void G_HEROES::UpdateWide() {
    for (G_HERO& s : slots)
        if (s.active) s.UpdateWide();
    popups.UpdateWide(CurrentWideScreenOffset());
}
