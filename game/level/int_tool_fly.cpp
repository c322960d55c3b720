// The active half of the tools panel: a collected key, sword or sign flies across the screen, is
// spent on arrival on the targets the current field shows and takes a slot while targets remain
// elsewhere; a held tool is spent from the panel, one at a time and the lowest position first, as
// soon as the calm board offers a target. The panel's frame step stands here, so that this half
// calls the panel's and never the reverse.
#include <boost/format.hpp>

#include "engine/core/z_sound.h"
#include "game/field/s_am.h"
#include "game/field/s_el.h"
#include "game/field/s_field.h"
#include "game/field/s_gf.h"
#include "game/level/int_tool.h"
#include "game/level/level_state.h"
#include "game/level/panel_nodes.h"
#include "game/services/screen_log.h"

namespace {

using z_engine::NodePtr;

// A flight has a start, a show and an end stage. A key takes nominally 790 + 1500 + 1700 = 3990
// ms, or 3690 on the short path, a sign 2310 and a sword 1350.
constexpr int kKeyStartMs = 790, kSignStartMs = 10, kSwordStartMs = 190;
constexpr int kKeyShowMs = 1500, kKeyShowShortMs = 1200, kSignShowMs = 1300, kSwordShowMs = 1110;
constexpr int kKeyEndMs = 1700, kSignEndMs = 1000, kSwordEndMs = 50;
constexpr int kLaterSoundMs = 300;
constexpr int kActDelayMs = 10;
constexpr float kScreenMiddle = 512, kShortBelow = 250;
// The use from the panel.
constexpr int kUseWaitMs = 500, kUseEndMs = 10, kSlideMs = 500;
// Much longer than the delay after a flight, because the slot-out effect starts at the same moment
// as the work is queued and needs this time to play first.
constexpr int kUseDoorDelayMs = 800, kUseSignDelayMs = 1000, kUseSwordDelayMs = 1000;
constexpr int kSwordOnItsWay = 3;  // sword work stages below this have not struck yet

std::string Numbered(const char* pattern, int n) { return (boost::format(pattern) % n).str(); }

void Sound(const char* name) { z_engine::SoundManager::Play(name, -1000); }

// The call keeps the pointer and not the text, so name must still be valid when the delay has
// passed; string literals are.
void SoundLater(const char* name) {
    LevelDelayedCalls.Add([name] { Sound(name); }, kLaterSoundMs);
}

// Each flight gets its own copy, so two equal tools in the air do not share position or effect. A
// missing template becomes the "empty" node, as AddFly uses the result without a test.
NodePtr CopyOf(const NodePtr& templ) { return templ ? templ->CloneNode(true) : PanelNode("empty"); }

int SwordsOnTheirWay() {
    int n = 0;
    for (const AmWork& w : s_am.work) n += w.active && w.kind == AmKind::kSword && w.stage < kSwordOnItsWay;
    return n;
}

}  // namespace

// The order matters. A flight that arrives may call AddSlot, and its slot-in then starts in the
// same frame; both steps raise their busy marks before UpdateUse looks at the board.
void G_INT_TOOL::Update() {
    UpdateFlights();
    UpdateSlotAnims();
    UpdateUse();
}

// Takes the first free of the 20 records, starts the tool's effect and sound and leaves the rest
// to UpdateFlights. With no record free the tool is logged and dropped.
void G_INT_TOOL::AddFly(int slot, float x, float y, int, int, int el) {
    if (slot < 0 || slot >= kSlots) return;
    int i = 0;
    while (i < kFlights && flights[i].used) ++i;
    if (i == kFlights) {
        ScreenLog::Error("_G_INT_TOOL::AddFly: full");
        return;
    }
    ToolFlight& f = flights[i];
    f = ToolFlight{};
    f.used = true;
    f.slot = slot;
    f.type = SlotType(slot);
    f.stage = 0;
    f.number = S_EL::ValidIndex(el) && cur_field >= 0 && cur_field < kFieldCount ? s_el[cur_field].el[el].add : 0;
    // The template is the slot's: an element number outside 1..4 or 1..10 flies (and acts) as the
    // tool of the slot the field chose for it, never past the template tables.
    if (f.type == ToolType::kKey) {
        f.node = CopyOf(key_fly[slot]);
        f.node->StartFx("g_fly_key_start");
        SoundLater("g_gem_collect");
        f.timer.Start(kKeyStartMs);
    } else if (f.type == ToolType::kSign) {
        // The templates count from 0, so slot 5 uses entry 0, the node numbered 1.
        f.node = CopyOf(sign_fly[slot - 5]);
        f.node->StartFx("g_fly_sign_start");
        Sound("g_sign_dis_start");
        f.timer.Start(kSignStartMs);
    } else {
        f.node = CopyOf(sword_fly);
        f.node->StartFx("g_fly_swordmedusa_start");
        SoundLater("g_meduza_dis_start");
        f.timer.Start(kSwordStartMs);
    }
    f.node->SetPosition(x, y, true);
}

void G_INT_TOOL::UpdateFlights() {
    bool any = false;
    for (ToolFlight& f : flights) {
        if (!f.used) continue;
        any = true;
        if (f.stage == 0) {
            if (!f.timer.Update()) continue;
            f.stage = 1;
            const hgeVector at = f.node->GetPosition();
            if (f.type == ToolType::kKey) {
                // The key flies towards the wider side. Collected at (300, 200) it takes the short
                // path to the right and stays in this stage for 1200 ms instead of 1500.
                const bool right = at.x < kScreenMiddle;
                const bool high = at.y < kShortBelow;
                const char* fx = right ? (high ? "g_fly_key_show_right_short" : "g_fly_key_show_right")
                                       : (high ? "g_fly_key_show_left_short" : "g_fly_key_show_left");
                f.node->StartFx(fx);
                f.timer.Start(high ? kKeyShowShortMs : kKeyShowMs);
                Sound("g_key");
            } else {
                f.timer.Start(f.type == ToolType::kSign ? kSignShowMs : kSwordShowMs);
            }
        } else if (f.stage == 1) {
            if (!f.timer.Update()) continue;
            f.stage = 2;
            const hgeVector at = f.node->GetPosition();
            const int s = f.slot;
            // Read before any work is queued, so the decision and the counts below rest on the
            // same number.
            const int count = Reachable(s);
            f.act = false;
            f.to_panel = false;
            if (f.type == ToolType::kSword) {
                f.timer.Start(kSwordEndMs);
                // Swords under way still have their targets on the board, and each will take one.
                // With 2 reachable and 2 under way nothing is left for this one, so it goes to the
                // panel.
                if (count - SwordsOnTheirWay() > 0)
                    f.act = true;
                else
                    f.to_panel = true;
            } else {
                if (f.type == ToolType::kKey) {
                    f.node->StartFx("g_fly_key_dis");
                    f.timer.Start(kKeyEndMs);
                } else {
                    f.timer.Start(kSignEndMs);
                }
                f.act = count > 0;
                // One key or sign serves all reachable targets and can still take a slot for the
                // rest, so both flags may be set. With 5 left and 2 reachable it acts on the 2,
                // and the 3 remaining become left and shown_count, which the slot-in then
                // displays.
                f.to_panel = left[s] - count > 0;
                used_count[s] += count;
                left[s] -= count;
                shown_count[s] = left[s];
            }
            if (f.act) {
                if (f.type == ToolType::kKey)
                    s_am.AddWorkDoor(target_num[s], kActDelayMs);
                else if (f.type == ToolType::kSign)
                    s_am.AddWorkSign(target_num[s], kActDelayMs);
                else
                    s_am.AddWorkSword(at.x, at.y, kActDelayMs);
            }
            if (f.to_panel) AddSlot(s);
        } else {
            // The flight has done its work, but its node stays until the end effect has had its
            // time.
            if (!f.timer.Update()) continue;
            f.used = false;
            f.node.reset();
        }
    }
    if (any) S_SetFlyBusy();
}

// Spends one held tool through a chain of states: 1 starts the use, 2 and 3 wait, 4 follows the
// emptied slot's slide out and 5 ends the use. A slot that keeps tools goes from 3 straight to 5.
void G_INT_TOOL::UpdateUse() {
    // The calm board is required only for starting. A use under way marks the board busy itself
    // and would otherwise block its own progress.
    if (!using_tool) {
        if (s_field.field_busy || s_field.fall_pending) return;
        use_state = 0;
    }
    if (use_state == 0) {
        for (int p = 0; p < occupied; ++p) {
            const int s = position[p];
            if (Reachable(s) < 1) continue;
            using_tool = true;
            use_state = 1;
            use_position = p;
            use_slot = s;
            use_type = type[s];
            break;
        }
    }
    if (use_state > 0) S_SetBusy();
    const int s = use_slot;
    const int p = use_position;
    switch (use_state) {
        case 1:
            StartUse();
            return;
        case 2:
            if (!use_timer.Update()) return;
            use_state = 3;
            use_timer.Start(kUseWaitMs);
            return;
        case 3:
            if (!use_timer.Update()) return;
            use_state = 5;
            use_timer.Start(kUseEndMs);
            // Nothing is left to hold, so the slot gives up its place and its cover is switched
            // off before the others move.
            if (shown_count[s] < 1) {
                use_state = 4;
                use_timer.Start(kSlideMs);
                if (main[s]) PlayPanelFx(main[s], "g_int_tool_slot_hide", show_point[p], hide_point[p]);
                covers[s].HideNow();
                covers[s].SetEnabled(false);
                Sound("a3_res_delete");
            }
            return;
        case 4:
            if (!use_timer.Update()) return;
            use_state = 5;
            use_timer.Start(kUseEndMs);
            // Closes the gap from the left, so each entry is read before it is overwritten. With 4
            // occupied and position 1 emptied, the slots at 2 and 3 move to 1 and 2. The last
            // place needs no move and ends after the short wait.
            if (p < occupied - 1) {
                use_timer.Start(kSlideMs);
                for (int i = p; i < occupied - 1; ++i) {
                    position[i] = position[i + 1];
                    const int moved = position[i];
                    if (main[moved]) PlayPanelFx(main[moved], "g_int_tool_slot_move", show_point[i + 1], show_point[i]);
                    const hgeVector at = SlotPoint(i);
                    covers[moved].SetShapePos(at.x, at.y);
                }
            }
            // Lowered only after the loop, whose bounds need the old count. The entry left behind
            // at the end is no longer read.
            --occupied;
            return;
        case 5:
            if (!use_timer.Update()) return;
            using_tool = false;
            return;
        default:
            return;
    }
}

// Books the spent targets and shows the new number before queuing the board work, while the
// targets are still there to be counted.
void G_INT_TOOL::StartUse() {
    const int s = use_slot;
    use_state = 2;
    use_timer.Start(kUseWaitMs);
    covers[s].HideNow();
    int a = Reachable(s);
    // A sword takes one target per use, while a key or sign takes all that the field offers.
    if (use_type == ToolType::kSword && a > 0) a = 1;
    used_count[s] += a;
    // For a key with a total of 5, 2 used and 3 shown, a use on 2 targets makes 4 used, 1 left and
    // 1 shown, so the slot stays.
    left[s] = total[s] - used_count[s];
    shown_count[s] -= a;
    SetSlotNumber(s);
    // Only the icon and number fade here. The slot itself slides out later, in state 3 of
    // UpdateUse, which tests the same count.
    if (shown_count[s] < 1) {
        if (icon[s]) icon[s]->StartFx("g_int_tool_addslot_icon_dis");
        if (num_text[s]) num_text[s]->StartFx("g_int_tool_addslot_num_dis");
    }
    const hgeVector at = SlotPoint(use_position);
    if (use_type == ToolType::kKey) {
        LevelFx.PlayAt(Numbered("g_int_tool_key_%1%_slot", target_num[s]), "g_int_tool_slotout_common", at);
        s_am.AddWorkDoor(target_num[s], kUseDoorDelayMs);
        Sound("g_gem_collect");
    } else if (use_type == ToolType::kSign) {
        LevelFx.PlayAt(Numbered("s_sign_%1%_dis", target_num[s]), "g_fly_sign_start", at);
        s_am.AddWorkSign(target_num[s], kUseSignDelayMs);
        Sound("g_sign_dis_start");
    } else {
        LevelFx.PlayAt("s_swordmedusa_slot", "g_int_tool_slotout_swordmedusa", at);
        s_am.AddWorkSword(at.x, at.y, kUseSwordDelayMs);
        Sound("g_meduza_dis_start");
    }
}
