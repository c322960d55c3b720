// One hero slot of the heroes panel. The slot holds a hero ("h01" .. "h07") for the level, shows
// its portrait, charge rows and rank spots beside the board, and slides in and out. Destroyed chips
// of the hero's colour fly to it and charge it rank by rank (up to 3); a charged hero clicked
// releases its power on the board, at once or once the player has picked a target (a right click
// cancels), the level timer standing still while it runs; then the charge empties. Reminders
// animate the rank spots of a charged hero. At most one of the hero's six hover pop-ups is live.
#pragma once

#include <string>

#include "engine/core/z_input.h"
#include "engine/scene/z_node.h"
#include "game/services/game_timer.h"

class G_HERO {
public:
    static constexpr int kRanks = 3;
    static constexpr int kMaxChips = 10;
    static constexpr int kFlights = 20;
    static constexpr int kResetMs = 100;
    static constexpr int kChipSoundMs = 1000;

    // Per level: the hero of the slot and its nodes; an empty id (or a hero the game data lacks)
    // leaves the slot empty. Returns true.
    bool Load(int slot_index, const std::string& id);
    void Release() {}
    void Show();
    void Hide();
    void UpdateWide();
    void Draw();
    void ShowCharge();
    void ShowRankPopup();
    void ShowClickPopup();
    void ShowNoTargetPopup();
    void DisablePopups();
    bool IsChipFlying() const;
    bool IsFiring() const { return armed || firing; }
    bool IsArmed() const { return armed; }

    // A destroyed chip of the hero's colour starts flying from the screen point to the slot.
    void AddChip(float x, float y);
    void Input();
    void Update();
    void Click();
    // Called by the hero power when it really starts (at each shot's launch, too) and when it ends.
    void FireStart();
    void FireDone();
    void ChipArrived();
    void UpdateFlights();
    void ApplyPending();
    void AddPending() { ++pending_chips; }
    void ClearPending() { pending_chips = 0; }
    void ClearFlights();

    // The slot's points, shown and hidden, with the wide-screen offset.
    hgeVector ShownPoint() const;
    hgeVector HiddenPoint() const;

    bool active = false;
    int slot = 0;
    std::string hero_id;
    int hero_index = 0;
    int rank = 0;
    int chips = 0;
    int chips_needed[kRanks] = {1, 1, 1};
    int chip_colour = 0;
    std::string shape_name;
    bool hovered = false;
    KeyBinding left_button;
    KeyBinding right_button;
    bool needs_target = false;
    bool armed = false;
    bool firing = false;
    CountdownTimer fire_timer;
    std::string ready_cursor;
    int fire_time = 0;
    bool resetting = false;
    CountdownTimer reset_timer;
    bool shown = false;
    bool flight_used[kFlights] = {};
    int flight_id[kFlights] = {};
    std::string rank_popups[kRanks + 1];
    std::string click_popup;
    std::string notarget_popup;

    z_engine::NodePtr main_node, ring_node, back_node, flychip_node;
    z_engine::NodePtr passive_button, active_button, cover_button, down_button, face_node;
    z_engine::NodePtr fill_nodes[kRanks][kMaxChips];
    z_engine::NodePtr passive_spots[kRanks], active_spots[kRanks];
    z_engine::NodePtr reminder_templates[kRanks], reminder_copies[kRanks];
    z_engine::NodePtr fire_templates[kRanks], fire_copies[kRanks];
    z_engine::NodePtr rank_fx_templates[kRanks], rank_fx_copies[kRanks], rank_fx_holders[kRanks];
    z_engine::NodePtr full_template, full_copy, full_holder;
    z_engine::NodePtr done_template, done_copy, done_holder;

    CountdownTimer remind_start_timer;
    CountdownTimer remind_cycle_timer;
    bool hidden = true;
    int pending_chips = 0;
    bool chip_sound_latch = false;
    int chip_sound_ms = 0;
    bool pressed = false;

private:
    // The firing state was entered and its use counted.
    bool fire_booked = false;

    void SetPopups(const std::string& live);
    void Replace(z_engine::NodePtr& copy, const z_engine::NodePtr& from);
    void Renew(const z_engine::NodePtr& holder, z_engine::NodePtr& copy, const z_engine::NodePtr& from);
    void RankUp();
};
