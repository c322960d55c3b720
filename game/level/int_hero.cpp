/*
 * Runs one hero slot of the level: it collects chips, turns them into ranks and spends the charge
 * on the hero's power. A chip flies in from AddChip, counts when its flight ends and lifts the
 * rank once the rank's need is met. A click from rank 1 on either arms a power that needs a target
 * or fires at once through s_power. FireStart and FireDone enclose the use and hold the level
 * timer between them; a short reset then empties the charge. Load has to come before the rest, and
 * an inactive slot ignores Update, Draw and Input.
 */
#include "game/level/int_hero.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/core/z_random.h"
#include "engine/core/z_sound.h"
#include "engine/scene/z_node_registry.h"
#include "game/field/s_field.h"
#include "game/field/s_power.h"
#include "game/level/int_menu.h"
#include "game/level/int_timer.h"
#include "game/level/interface.h"
#include "game/level/level_stat.h"
#include "game/level/level_state.h"
#include "game/level/panel_nodes.h"
#include "game/save/game_data.h"
#include "game/save/map_tables.h"
#include "game/services/frame_state.h"
#include "game/services/hero_names.h"
#include "game/services/intersect_shapes.h"
#include "game/services/screen_log.h"
#include "game/services/wide_layout.h"
#include "game/widgets/cover_popups.h"

namespace {

using z_engine::NodePtr;
using namespace MapTables;

constexpr const char* kPopupGroup = "g_heroes";

void Sound(const char* name) { z_engine::SoundManager::Play(name, -1000); }

std::string Numbered(const char* pattern, int n) { return (boost::format(pattern) % n).str(); }
std::string Named(const char* pattern, const std::string& id) { return (boost::format(pattern) % id).str(); }

void Add(const NodePtr& parent, const NodePtr& child) {
    if (parent && child) parent->AddChild(child, true);
}

void Fx(const NodePtr& node, const char* fx) {
    if (node) node->StartFx(fx);
}

}  // namespace

hgeVector G_HERO::ShownPoint() const { return InLevelPanelPositions.hero_slot_show[slot].pos; }
hgeVector G_HERO::HiddenPoint() const { return InLevelPanelPositions.hero_slot_hide[slot].pos; }

// Returns true in every case. An empty or unknown hero id is no failure: it leaves the slot
// inactive and the level goes on.
bool G_HERO::Load(int slot_index, const std::string& id) {
    active = true;
    // The slot indexes the panel position tables, so a number outside them is pulled to the
    // nearest end.
    slot = std::clamp(slot_index, 0, kRanks - 1);
    hero_id = id;
    if (id.empty()) {
        active = false;
        return true;
    }
    const LuaRef heroes = GameData().GetGlobal("g_heroes");
    const LuaRef data = Field(heroes, id);
    if (!data.IsTable()) {
        // A level naming a hero the game data lacks plays without it.
        ScreenLog::Error("_G_HERO::Load: no g_heroes entry [" + id + "]");
        active = false;
        hero_id.clear();
        return true;
    }
    hero_index = HeroIndex(id);
    rank = 0;
    chips = 0;
    // The charge images are a 3 x 10 table: a need outside 1 .. 10 would index past it.
    const LuaRef collect = Field(data, "collect");
    // A listed need of 14 becomes 10, and 0 becomes 1.
    for (int r = 0; r < kRanks; ++r) chips_needed[r] = std::clamp(IntAt(collect, r + 1), 1, kMaxChips);
    chip_colour = Int(data, "chip");
    needs_target = Bool(data, "is_ready");
    ready_cursor = Text(data, "ready_cursor");
    fire_time = Int(data, "fire_time");

    remind_start_timer.Finish();
    remind_cycle_timer.Finish();
    // Holds back the repeating reminder until Show brings the panel in.
    hidden = true;

    shape_name = Numbered("hero_slot_%1%", slot + 1);
    hovered = false;
    // A slot loaded again for the next level must not list its button twice.
    left_button.Clear();
    left_button.AddKey(1);
    right_button.Clear();
    right_button.AddKey(2);
    armed = firing = resetting = fire_booked = false;
    fire_timer = CountdownTimer{};
    reset_timer = CountdownTimer{};

    // One pop-up for each rank including 0, hence one more than kRanks: hero "h01" gets
    // "h01_cover_0" to "h01_cover_3".
    for (int r = 0; r <= kRanks; ++r) rank_popups[r] = id + "_cover_" + std::to_string(r);
    click_popup = id + "_click";
    notarget_popup = id + "_click_notarget";
    // All six pop-ups share the slot's hover shape, so the switches alone decide which may open;
    // SetPopups leaves at most one of them on.
    for (const std::string& name : {rank_popups[0], rank_popups[1], rank_popups[2], rank_popups[3], click_popup,
                                    notarget_popup})
        HeroesCoverSet.SetShape(kPopupGroup, name, shape_name);
    ShowRankPopup();

    main_node = PanelNode("g_hero_main");
    back_node = PanelNode("g_hero_back");
    ring_node = PanelNode("g_hero_ring");
    Add(main_node, back_node);
    passive_button = PanelNode(Named("g_hero_%1%_but_passive", id));
    active_button = PanelNode(Named("g_hero_%1%_but_active", id));
    down_button = PanelNode(Named("g_hero_%1%_but_down", id));
    cover_button = PanelNode("g_hero_but_cover");
    face_node = PanelNode(Named("g_hero_%1%_face", id));
    for (const NodePtr& n : {passive_button, active_button, cover_button, down_button}) Add(main_node, n);
    // At rank 0 the slot has no hover, press or ready look; Input and RankUp start the effects
    // that bring them in.
    for (const NodePtr& n : {cover_button, down_button, active_button}) Fx(n, "noalpha");
    for (int i = 0; i < kRanks; ++i) {
        passive_spots[i] = PanelNode(Numbered("g_hero_spot_passive_%1%", i + 1));
        active_spots[i] = PanelNode(Numbered("g_hero_spot_active_%1%", i + 1));
        Fx(active_spots[i], "noalpha");
    }
    Add(main_node, ring_node);
    // A hero with smaller needs fills fewer places, so pointers left from an earlier hero are
    // dropped first.
    for (auto& row : fill_nodes)
        for (NodePtr& n : row) n.reset();
    for (int r = 0; r < kRanks; ++r) {
        // Just the images the need calls for are fetched: a first rank needing 4 chips takes
        // "g_hero_fill_1_1" to "g_hero_fill_1_4".
        for (int k = 0; k < chips_needed[r]; ++k) {
            NodePtr& n = fill_nodes[r][k];
            n = PanelNode((boost::format("g_hero_fill_%1%_%2%") % (r + 1) % (k + 1)).str());
            Add(main_node, n);
            n->SetVisible(false);
        }
    }
    for (const NodePtr& n : passive_spots) Add(main_node, n);
    for (const NodePtr& n : active_spots) Add(main_node, n);
    Add(main_node, face_node);
    flychip_node = PanelNode(Named("g_int_hero_flychip_%1%", id));
    for (int i = 0; i < kRanks; ++i) {
        reminder_templates[i] = PanelNode(Numbered("g_hero_spot_reminder_%1%", i + 1));
        // The empty node stands in for the first copy, so Replace has a child to take out when the
        // first reminder comes.
        reminder_copies[i] = PanelNode("empty");
        Add(main_node, reminder_copies[i]);
    }
    for (int i = 0; i < kRanks; ++i) {
        fire_templates[i] = PanelNode(Numbered("g_hero_spot_fire_%1%", i + 1));
        fire_copies[i] = PanelNode("empty");
        Add(main_node, fire_copies[i]);
    }
    for (int i = 0; i < kRanks; ++i) {
        rank_fx_templates[i] = PanelNode(Numbered("g_hero_rank_%1%_fx", i + 1));
        rank_fx_copies[i] = PanelNode("empty");
        // The holder stays a child of main_node for good; Renew changes what is inside it and
        // leaves main_node's own list alone.
        rank_fx_holders[i] = PanelNode("empty");
        Add(main_node, rank_fx_holders[i]);
    }
    full_template = PanelNode("g_hero_rank_full_anim");
    full_copy = PanelNode("empty");
    full_holder = PanelNode("empty");
    Add(main_node, full_holder);
    done_template = PanelNode("g_hero_rank_done");
    done_copy = PanelNode("empty");
    done_holder = PanelNode("empty");
    Add(main_node, done_holder);
    for (const NodePtr& n : rank_fx_copies) Add(main_node, n);

    ShowCharge();
    ClearFlights();
    ClearPending();
    Fx(main_node, "noalpha");
    shown = false;
    chip_sound_latch = false;
    chip_sound_ms = 0;
    pressed = false;
    return true;
}

// Frees the places without stopping the effects; a chip still in the air is no longer polled and
// so does not count.
void G_HERO::ClearFlights() {
    for (bool& used : flight_used) used = false;
}

// Sets two flags with different readers: hidden gates the reminders in Update, shown tells
// UpdateWide which place the panel belongs at.
void G_HERO::Show() {
    hidden = false;
    PlayPanelFx(main_node, "g_int_hero_show", HiddenPoint(), ShownPoint());
    shown = true;
}

void G_HERO::Hide() {
    hidden = true;
    PlayPanelFx(main_node, "g_int_hero_hide", ShownPoint(), HiddenPoint());
    shown = false;
}

// Puts the panel straight at its resting place for the current layout, read again from the
// position table, instead of letting a slide go on towards the old one.
void G_HERO::UpdateWide() {
    if (!main_node) return;
    main_node->StartFx("nofx");
    const hgeVector p = shown ? ShownPoint() : HiddenPoint();
    main_node->SetPosition(p.x, p.y, true);
}

void G_HERO::Draw() {
    if (active && main_node) z_engine::UpdateAndDrawNode(main_node);
}

// Each image stands for a whole count, not for one chip, so one per rank is enough. With needs of
// 3, 5 and 7, rank 1 and 2 chips, it shows the third image of the first rank and the second image
// of the second.
void G_HERO::ShowCharge() {
    for (auto& row : fill_nodes)
        for (const NodePtr& n : row)
            if (n) n->SetVisible(false);
    const auto show = [this](int r, int k) {
        if (r >= 0 && r < kRanks && k >= 0 && k < kMaxChips && fill_nodes[r][k]) fill_nodes[r][k]->SetVisible(true);
    };
    for (int r = 0; r < std::min(rank, kRanks); ++r) show(r, chips_needed[r] - 1);
    if (rank < kRanks && chips > 0) show(rank, chips - 1);
}

// Switches off every pop-up of this hero but the live one; an empty name switches them all off.
void G_HERO::SetPopups(const std::string& live) {
    for (const std::string& name : {rank_popups[0], rank_popups[1], rank_popups[2], rank_popups[3], click_popup,
                                    notarget_popup})
        if (name != live) HeroesCoverSet.SetEnabled(kPopupGroup, name, false);
    if (!live.empty()) HeroesCoverSet.SetEnabled(kPopupGroup, live, true);
}

void G_HERO::ShowRankPopup() { SetPopups(rank_popups[std::clamp(rank, 0, kRanks)]); }
void G_HERO::ShowClickPopup() { SetPopups(click_popup); }
void G_HERO::ShowNoTargetPopup() { SetPopups(notarget_popup); }
void G_HERO::DisablePopups() { SetPopups(std::string()); }

bool G_HERO::IsChipFlying() const {
    for (bool used : flight_used)
        if (used) return true;
    return false;
}

// Starts a chip's flight to the slot; the charge itself does not change until the chip lands. A
// full hero takes no more chips unless it is firing, and a chip that finds every flight place
// taken is dropped.
void G_HERO::AddChip(float x, float y) {
    if (rank == kRanks && !firing) return;
    int i = 0;
    while (i < kFlights && flight_used[i]) ++i;
    if (i == kFlights) return;
    flight_used[i] = true;
    flight_id[i] = g_interface.fx.PlayCopyFromTo(flychip_node, "g_int_hero_flychip", hgeVector(x, y), ShownPoint());
    // Chips often come several at once: the latch lets one sound through, and Update opens it
    // again after kChipSoundMs.
    if (!chip_sound_latch) {
        Sound("g_hero_chip_fly");
        chip_sound_latch = true;
        chip_sound_ms = 0;
    }
}

// Swaps the copy for a new clone and leaves the template untouched for the next time. If there is
// no template the old copy stays.
void G_HERO::Replace(NodePtr& copy, const NodePtr& from) {
    if (!main_node || !from) return;
    if (copy) main_node->RemoveChild(copy, false);
    copy = from->CloneNode(true);
    main_node->AddChild(copy, true);
}

// Does the same inside a holder, emptying it first so that copies do not pile up.
void G_HERO::Renew(const NodePtr& holder, NodePtr& copy, const NodePtr& from) {
    if (!holder || !from) return;
    holder->RemoveAllChildren(false);
    copy = from->CloneNode(true);
    holder->AddChild(copy, true);
}

void G_HERO::Update() {
    if (!active) return;
    if (chip_sound_latch) {
        chip_sound_ms += EngineTime::GetDeltaMs();
        if (chip_sound_ms > kChipSoundMs) chip_sound_latch = false;
    }
    // Plays once after a rank is gained. The rank check guards the index: the charge may have been
    // spent before the timer ends, and rank 0 would give -1.
    if (remind_start_timer.IsActive() && remind_start_timer.Update() && rank >= 1)
        Replace(fire_copies[rank - 1], fire_templates[rank - 1]);
    // Repeats for as long as the timer is active and the panel is shown: each rank reached gets
    // its reminder, and a full hero the full animation too.
    if (remind_cycle_timer.IsActive() && !hidden && remind_cycle_timer.Update()) {
        remind_cycle_timer.Restart();
        for (int i = 0; i < rank; ++i) Replace(reminder_copies[i], reminder_templates[i]);
        if (rank == kRanks) Renew(full_holder, full_copy, full_template);
    }
    // The charge is emptied before flights and held chips are handled, so a chip landing on this
    // frame already counts towards the new charge.
    if (resetting && reset_timer.Update()) {
        rank = 0;
        chips = 0;
        resetting = false;
        ShowCharge();
        ShowRankPopup();
    }
    UpdateFlights();
    ApplyPending();
    if (firing && fire_timer.Update()) FireDone();
}

void G_HERO::UpdateFlights() {
    for (int i = 0; i < kFlights; ++i) {
        // The place is freed before the chip is counted, so the same flight cannot count twice.
        if (flight_used[i] && g_interface.fx.IsDone(flight_id[i])) {
            flight_used[i] = false;
            ChipArrived();
        }
    }
}

// Feeds held chips back one per frame, so 4 of them take four frames. The rank has to be below
// full, or ChipArrived would put the chip straight back.
void G_HERO::ApplyPending() {
    if (rank <= 2 && !resetting && pending_chips > 0) {
        --pending_chips;
        ChipArrived();
    }
}

void G_HERO::ChipArrived() {
    // Chips that cannot count now are held for later. The test also keeps chips_needed[rank]
    // inside its array, as a full rank would index past the end.
    if (rank == kRanks || resetting) {
        AddPending();
        return;
    }
    ++chips;
    // With a need of 4, the first three chips just change the image and the fourth gives the rank.
    if (chips < chips_needed[rank]) {
        Fx(passive_button, "g_hero_but_passive_add");
        ShowCharge();
        return;
    }
    RankUp();
}

void G_HERO::RankUp() {
    // The old rank is the index of the spot gained: going from rank 0 to 1 lights spot 0.
    const int k = rank;
    ++rank;
    chips = 0;
    Fx(active_spots[k], "g_hero_spot_active_app");
    Renew(rank_fx_holders[k], rank_fx_copies[k], rank_fx_templates[k]);
    // The ready look starts at the first rank and stays through the later ones, until FireDone
    // takes it off.
    if (rank == 1) Fx(active_button, "g_int_hero_active_app");
    const LuaRef heroes = GameData().GetGlobal("g_heroes");
    remind_start_timer.Start(Int(heroes, "remind_start_after_power"));
    if (rank == kRanks) {
        remind_cycle_timer.Start(Int(heroes, "remind_cycle_rank_max_pause"));
        Renew(done_holder, done_copy, done_template);
        Sound("g_hero_rank_3");
    } else {
        remind_cycle_timer.Start(Int(heroes, "remind_cycle_rank_normal_pause"));
        Sound(rank == 1 ? "g_hero_rank_1" : "g_hero_rank_23");
    }
    ShowCharge();
    ShowRankPopup();
}

// Has two parts: hovering and clicking while the slot is idle, and cancelling while a power is
// armed. Both are skipped while the menu is open or the charge is being reset.
void G_HERO::Input() {
    if (!active || g_int_menu.view || resetting) return;
    // The slots stand at the right edge: on a wide screen their shapes move right with them.
    const int x = CurrentWideScreenOffset();
    // A power that still runs on the board keeps every hero from being clicked, even when this
    // slot's fire timer has already ended its firing state.
    if (!armed && !firing && CanPlayerAct() && !s_field.fly_busy && !s_power.active) {
        const bool over = IntersectShapes::Hit("g_int", shape_name, x, 0);
        if (over) {
            if (rank > 0) SetFrameCursor("cursor_hand");
            if (!hovered) {
                hovered = true;
                ShowRankPopup();
                if (rank > 0) {
                    Fx(cover_button, "g_int_hero_cover1_app");
                    // The reminder rests while the pointer is on the slot and starts again when it
                    // leaves.
                    remind_cycle_timer.Finish();
                    Sound("menu_cover");
                }
            }
        } else if (hovered) {
            hovered = false;
            if (rank > 0) {
                Fx(cover_button, "g_int_hero_cover1_dis");
                remind_cycle_timer.Restart();
            }
        }
        if (left_button.IsPressed()) {
            // A click has to begin and end on the slot; a press elsewhere that is released here
            // does nothing.
            pressed = hovered;
            if (hovered && rank > 0) Fx(down_button, "g_int_hero_down_app");
        }
        if (left_button.IsReleased()) {
            if (hovered && pressed) {
                if (rank < 1) {
                    ShowClickPopup();
                } else {
                    Sound("menu_up");
                    Click();
                }
                pressed = false;
                Fx(cover_button, "noalpha");
                Fx(down_button, "noalpha");
                // Leaving here is needed: Click may just have armed the power, and the same
                // release over the slot would pass the cancel test below and disarm it at once.
                return;
            }
            if (pressed) {
                Fx(cover_button, "noalpha");
                Fx(down_button, "noalpha");
                pressed = false;
            }
        }
    }
    if (!armed) return;
    SetFrameCursor(ready_cursor);
    // A second click on the slot or a right click takes the power back. Rank and chips are
    // untouched, so the charge is not spent.
    const bool cancel = (left_button.IsReleased() && IntersectShapes::Hit("g_int", shape_name, x, 0)) ||
                        right_button.IsReleased();
    if (!cancel) return;
    armed = false;
    ShowRankPopup();
    s_power.Stop();
    remind_cycle_timer.Restart();
    Fx(active_button, "g_int_hero_active_app");
}

// Heroes other than "h01" and "h02" need at least one target on the board; without one the click
// shows a pop-up and costs nothing.
void G_HERO::Click() {
    if (hero_id != "h01" && hero_id != "h02" && s_power.CountTargets(hero_id) <= 0) {
        ShowNoTargetPopup();
        return;
    }
    remind_cycle_timer.Finish();
    Fx(active_button, "nofx");
    // An armed power has not been used yet: the firing state, the count and the held timer wait
    // for FireStart.
    if (needs_target) {
        armed = true;
        DisablePopups();
        s_power.Fire(hero_id, slot, rank);
        return;
    }
    firing = true;
    s_power.Fire(hero_id, slot, rank);
    FireStart();
}

void G_HERO::FireStart() {
    // Shot powers call this at every launch: only the first call starts the firing state and
    // counts the use; later ones only give the fire timer its time again.
    armed = false;
    firing = true;
    // Every launch gives the full time again: with a fire_time of 800, launches at 0 and 300 ms
    // let the firing state last until 1100.
    fire_timer.Start(fire_time);
    if (fire_booked) return;
    fire_booked = true;
    DisablePopups();
    g_level_stat.AddHeroFire(hero_index);
    g_int_timer.frozen = true;
}

void G_HERO::FireDone() {
    // The power's end and the fire timer may both report; the later one must not empty a charge
    // gathered since.
    if (!firing) return;
    firing = false;
    fire_booked = false;
    // Rank and chips keep their old values until the reset timer ends in Update; chips landing
    // meanwhile are held for the next charge.
    resetting = true;
    reset_timer.Start(kResetMs);
    // Drops the chips held during the firing, so the next charge starts without them.
    ClearPending();
    // The images are hidden directly because rank still has its old value, and ShowCharge would
    // bring them back.
    for (auto& row : fill_nodes)
        for (const NodePtr& n : row)
            if (n) n->SetVisible(false);
    Fx(active_button, "g_int_hero_active_dis");
    Fx(cover_button, "noalpha");
    Fx(down_button, "noalpha");
    for (const NodePtr& n : active_spots) Fx(n, "noalpha");
    // Pairs with the hold set in FireStart; the early return above leaves the flag alone when this
    // slot is not firing.
    g_int_timer.frozen = false;
}
