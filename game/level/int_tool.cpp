// The tools panel itself: its slots and their layout, the slot-in animation, the slot number, and
// showing, hiding, drawing and wide-screen placement. The flights, the use of tools on the board and
// the panel's frame step are in int_tool_fly.cpp.
#include "game/level/int_tool.h"

#include <boost/format.hpp>

#include "engine/core/z_log.h"
#include "engine/core/z_sound.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/field/s_field.h"
#include "game/field/s_geom.h"
#include "game/field/s_gf.h"
#include "game/level/level_state.h"
#include "game/level/panel_nodes.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/services/screen_log.h"
#include "game/services/wide_layout.h"

// Init builds the node tree and counts the level's targets, AddSlot reserves a place and queues a
// slot-in, and UpdateSlotAnims plays the queue frame by frame until the slot's cover goes live.
// Two kinds of index meet here: the tool arrays go by slot, while position, show_point and
// hide_point go by place in the panel, of which the first occupied are in use. Slots hang under
// root and move with it, but the covers and the slot-in effects are placed in screen coordinates
// and need SlotPoint. Init has to run after the fields are filled, because the totals are counted
// from them.
G_INT_TOOL g_int_tool;

namespace {

using z_engine::NodePtr;

// The three stages of a slot-in run one after another, nominally 10 + 1330 + 100 = 1440 ms.
constexpr int kStage0Ms = 10;
constexpr int kStage1Ms = 1330;
constexpr int kStage2Ms = 100;
constexpr float kSlotInRise = 100;

// The pattern must contain %1%, since boost::format throws when it is given more arguments than it
// has places for.
std::string Numbered(const char* pattern, int n) { return (boost::format(pattern) % n).str(); }

void Sound(const char* name) { z_engine::SoundManager::Play(name, -1000); }

// The points of a list of g_interface, entries 1 to 15; a list or an entry that is no table of two
// numbers reads as (0, 0), the missing list logged.
void ReadPoints(const char* key, hgeVector (&out)[G_INT_TOOL::kSlots]) {
    // Cleared first, so that an early return or a Lua error leaves zeros in the unread entries and
    // not the points of an earlier load.
    for (hgeVector& p : out) p = hgeVector(0, 0);
    try {
        const z_engine::LuaRef g = GameData().GetGlobal("g_interface");
        // If g_interface itself is no table it is passed on as the list, so the one test below
        // catches and logs both cases.
        const z_engine::LuaRef list = g.IsTable() ? g[key] : g;
        if (!list.IsTable()) {
            Z_LOG(EngineLog::Error, std::string("z_game.lua: g_interface.") + key + " is missing or not a table");
            return;
        }
        for (int i = 0; i < G_INT_TOOL::kSlots; ++i) {
            const z_engine::LuaRef point = list[i + 1];
            if (point.IsTable()) out[i] = hgeVector(point[1].ToFloat(), point[2].ToFloat());
        }
    } catch (const z_engine::Lua::Error&) {
    }
}

// Keys have a cover each, while slots 5 to 14 share the cover of the first sign. The sword starts
// with its single form, which SetSlotNumber swaps when more than one is held.
const char* CoverName(int slot) {
    static const char* const kKeys[] = {"key_1", "key_2", "key_3", "key_4"};
    if (slot < 4) return kKeys[slot];
    return slot == G_INT_TOOL::kSwordSlot ? "swordmedusa_o" : "sign_1";
}

}  // namespace

bool G_INT_TOOL::Init() {
    shown = false;
    occupied = 0;
    using_tool = false;
    for (ToolFlight& f : flights) f = ToolFlight{};
    for (ToolSlotAnim& a : anims) a = ToolSlotAnim{};

    root = PanelNode("empty");
    // The template arrays are larger than the sets loaded below, 10 against 4 keys and 20 against
    // 10 signs, so the entries beyond stay null.
    for (NodePtr& n : key_fly) n.reset();
    for (NodePtr& n : sign_fly) n.reset();
    for (int i = 0; i < 4; ++i) key_fly[i] = PanelNode(Numbered("s_key_fly_%1%", i + 1));
    for (int i = 0; i < 10; ++i) sign_fly[i] = PanelNode(Numbered("s_sign_%1%_dis", i + 1));
    sword_fly = PanelNode("s_swordmedusa_fly");

    ReadPoints("tool_slot_show", show_point);
    ReadPoints("tool_slot_hide", hide_point);
    for (int i = 0; i < kSlots; ++i) {
        main[i] = PanelNode("g_int_tool_main");
        // The node names have two digits: slot 8 gives "_09" and slot 9 gives "_10".
        icon[i] = PanelNode(Numbered(i + 1 < 10 ? "g_int_tool_icon_0%1%" : "g_int_tool_icon_%1%", i + 1));
        num_back[i] = PanelNode(i == kSwordSlot ? "g_int_tool_num_back" : "empty");
        num_text[i] = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>("nt_g_int_tool_not");
        main[i]->AddChild(icon[i], true);
        main[i]->AddChild(num_back[i], true);
        if (num_text[i]) main[i]->AddChild(num_text[i], true);
        main[i]->SetVisible(false);
        // Only a parking place while the slot is hidden. The entry point that counts is that of
        // the panel position, given to the effect in UpdateSlotAnims.
        main[i]->SetPosition(hide_point[i].x, hide_point[i].y, true);
        root->AddChild(main[i], true);
    }

    for (int i = 0; i < kSlots; ++i) {
        type[i] = SlotType(i);
        if (type[i] == ToolType::kKey) {
            target_kind[i] = ElId::kDoor;
            target_num[i] = i + 1;
        } else if (type[i] == ToolType::kSword) {
            target_kind[i] = ElId::kMonoMedusa;
            target_num[i] = -1;
        } else {
            target_kind[i] = ElId::kMonoSign;
            // Signs are numbered from 1, so slot 5 seeks number 1 and slot 14 number 10.
            target_num[i] = i - 4;
        }
        covers[i].Load("g_tool", CoverName(i));
        // A cover stays off until its slot-in has ended, and goes off again when the slot leaves
        // the panel.
        covers[i].SetEnabled(false);
    }

    for (int i = 0; i < kSlots; ++i) {
        total[i] = 0;
        // Sums the targets over the level's fields, unlike Reachable, which looks at the current
        // field alone. Two fields with 2 and 3 matching doors give a total of 5, and left starts
        // at the same 5.
        for (int f = 0; f < lea_amount && f < kFieldCount; ++f) total[i] += s_gf[f].CountEl(target_kind[i], target_num[i], 0);
        shown_count[i] = 0;
        used_count[i] = 0;
        left[i] = total[i];
    }
    UpdateWide();
    return true;
}

// Gives the place the position has in the shown panel, even while the panel is hidden. An index
// out of range yields the panel's own point.
hgeVector G_INT_TOOL::SlotPoint(int p) const {
    const hgeVector& base = InLevelPanelPositions.tool_show.pos;
    if (p < 0 || p >= kSlots) return base;
    return hgeVector(base.x + show_point[p].x, base.y + show_point[p].y);
}

int G_INT_TOOL::PositionOf(int slot) const {
    // Entries from occupied on may be leftovers of slots that have gone, so the search must stop
    // there.
    for (int p = 0; p < occupied; ++p)
        if (position[p] == slot) return p;
    return -1;
}

void G_INT_TOOL::Input() {
    for (CoverNode& c : covers) c.Update();
}

void G_INT_TOOL::Draw() {
    if (root) z_engine::UpdateAndDrawNode(root);
    // Flights are not children of root: they are drawn after the panel, so over it, and do not
    // slide along when it is shown or hidden.
    for (const ToolFlight& f : flights)
        if (f.used && f.node) z_engine::UpdateAndDrawNode(f.node);
}

void G_INT_TOOL::DrawCovers() {
    for (CoverNode& c : covers) c.Draw();
}

void G_INT_TOOL::Show() {
    shown = true;
    if (root) PlayPanelFx(root, "g_int_tool_show", InLevelPanelPositions.tool_hide.pos, InLevelPanelPositions.tool_show.pos);
}

void G_INT_TOOL::Hide() {
    shown = false;
    if (root) PlayPanelFx(root, "g_int_tool_hide", InLevelPanelPositions.tool_show.pos, InLevelPanelPositions.tool_hide.pos);
    for (CoverNode& c : covers) c.HideNow();
}

void G_INT_TOOL::OnLevelStart() {
    if (CurrentLevel.mode != "battle") Show();
}

void G_INT_TOOL::OnLevelFail() {
    if (CurrentLevel.mode != "battle") Hide();
}

// Recomputes what depends on the panel's screen position: the covers of the occupied places, then
// root. The "nofx" effect replaces a show or hide still under way, which could otherwise carry
// root off the point set here.
void G_INT_TOOL::UpdateWide() {
    for (int p = 0; p < occupied; ++p) {
        const hgeVector at = SlotPoint(p);
        covers[position[p]].SetShapePos(at.x, at.y);
    }
    if (!root) return;
    root->StartFx("nofx");
    const hgeVector& at = shown ? InLevelPanelPositions.tool_show.pos : InLevelPanelPositions.tool_hide.pos;
    root->SetPosition(at.x, at.y, true);
}

void G_INT_TOOL::AddSlot(int slot) {
    // Refused before anything else, so a slot already in the panel is refused too.
    if (occupied >= kSlots) {
        ScreenLog::Error("_G_INT_TOOL::AddSlot: full");
        return;
    }
    if (slot < 0 || slot >= kSlots) return;
    S_SetBusy();
    int i = 0;
    while (i < kSlotAnims && anims[i].used) ++i;
    if (i == kSlotAnims) {
        ScreenLog::Error("_G_INT_TOOL::AddSlot: full");
        return;
    }
    ToolSlotAnim& a = anims[i];
    a = ToolSlotAnim{};
    a.used = true;
    a.slot = slot;
    a.type = type[slot];
    a.timer.Start(kStage0Ms);
    const int p = PositionOf(slot);
    if (p >= 0) {
        a.existing = true;
        a.position = p;
    } else {
        // The place is taken now and not when the animation ends. With 2 occupied, a new slot gets
        // position 2 and the count becomes 3, so another slot added in the same frame gets 3, and
        // the same slot added again is found as existing.
        a.position = occupied++;
    }
    position[a.position] = slot;
}

void G_INT_TOOL::UpdateSlotAnims() {
    bool any = false;
    for (ToolSlotAnim& a : anims) {
        if (!a.used) continue;
        any = true;
        const int s = a.slot;
        const hgeVector at = SlotPoint(a.position);
        if (a.stage == 0) {
            if (!a.timer.Update()) continue;
            a.stage = 1;
            a.timer.Start(kStage1Ms);
            // A slot that already had its place is visible and must not slide in a second time; it
            // gets only the effect of the arriving tool.
            if (!a.existing && main[s]) {
                main[s]->SetVisible(true);
                PlayPanelFx(main[s], "g_int_tool_slot_show", hide_point[a.position], show_point[a.position]);
                if (icon[s]) icon[s]->StartFx("noalpha");
                if (num_text[s]) num_text[s]->StartFx("noalpha");
            }
            const hgeVector above(at.x, at.y - kSlotInRise);
            if (a.type == ToolType::kKey)
                LevelFx.PlayAt(Numbered("g_int_tool_key_%1%_slot", target_num[s]), "g_int_tool_slotin_key", above);
            else if (a.type == ToolType::kSign)
                LevelFx.PlayAt(Numbered("s_sign_%1%", target_num[s]), "g_int_tool_slotin_common", above);
            else
                LevelFx.PlayAt("s_swordmedusa_slot", "g_int_tool_slotin_key", above);
        } else if (a.stage == 1) {
            if (!a.timer.Update()) continue;
            a.stage = 2;
            a.timer.Start(kStage2Ms);
            // A sword is counted here, as its flight leaves the count alone. For keys and signs
            // the flight has already stored the new count on arrival.
            if (a.type == ToolType::kSword) ++shown_count[s];
            SetSlotNumber(s);
            LevelFx.PlayAt("g_int_tool_addslot_boom", "g_int_tool_addslot_boom", at);
            Sound("g_int_tool_addslot2");
            if (a.existing) {
                if (num_text[s]) num_text[s]->StartFx("g_int_tool_addslot_num_app2");
            } else {
                if (icon[s]) icon[s]->StartFx("g_int_tool_addslot_icon_app");
                if (num_text[s]) num_text[s]->StartFx("g_int_tool_addslot_num_app");
            }
        } else {
            if (!a.timer.Update()) continue;
            a.used = false;
            // The record is free again, and only now can the cover respond, at the slot's final
            // place.
            covers[s].SetEnabled(true);
            covers[s].SetShapePos(at.x, at.y);
        }
    }
    // The board stays busy for the whole of every slot-in.
    if (any) S_SetBusy();
}

// Writes shown_count into the slot: 9 reads "9" and 10 reads "9+". Only the sword shows its
// number, because one key or sign serves all its targets at once while each sword serves one.
void G_INT_TOOL::SetSlotNumber(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    const int n = shown_count[slot];
    if (num_text[slot]) {
        num_text[slot]->SetText(n > 9 ? std::string("9+") : Numbered("%1%", n));
        if (slot != kSwordSlot) num_text[slot]->SetVisible(false);
    }
    if (slot != kSwordSlot) return;
    if (n > 1)
        covers[slot].Reload("g_tool", "swordmedusa_m");
    else if (n == 1)
        covers[slot].Reload("g_tool", "swordmedusa_o");
    // Closes a cover that may be open, so that it does not stay up with the former content. A
    // count of 0 keeps the last picture loaded.
    covers[slot].HideNow();
}

// An invalid slot or no valid current field counts as no target, so callers can test the result
// without checking first.
int G_INT_TOOL::Reachable(int slot) {
    if (slot < 0 || slot >= kSlots || cur_field < 0 || cur_field >= kFieldCount) return 0;
    return s_gf[cur_field].CountEl(target_kind[slot], target_num[slot], 2);
}
