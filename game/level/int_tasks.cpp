/*
 * Builds the task cards from the level's entry in the Lua table levels_task and moves them between
 * hidden, shown and open positions. The list hands each entry to the first free slot, then passes
 * input, effects and drawing on to the slots in use. Completing a card starts its staged effect
 * and has the list check whether a card is still undone. If none is, the list raises
 * CurrentLevel.goal_reached and freezes the timer, and the raised flag in turn stops the cards'
 * input. Init reads the field's start counts, so it has to run once the field is built.
 */
#include "game/level/int_tasks.h"

#include <boost/format.hpp>

#include "engine/core/z_lua.h"
#include "engine/core/z_sound.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/field/s_field.h"
#include "game/level/int_menu.h"
#include "game/level/int_timer.h"
#include "game/level/interface.h"
#include "game/level/level_state.h"
#include "game/level/panel_nodes.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"
#include "game/save/map_tables.h"
#include "game/services/frame_state.h"
#include "game/services/intersect_shapes.h"
#include "game/services/wide_layout.h"
#include "game/services/window_registry.h"

G_INT_TASKS g_int_tasks;

namespace {

using z_engine::NodePtr;
using namespace MapTables;

// The look of one task kind: text goes into the description's key, word selects the hover pop-up,
// and start_kind indexes s_field.start_count, which supplies the target of a task for everything
// of its kind.
struct KindLook {
    const char* icon;
    const char* text;  // "task_%1%_all_desc2" / "task_%1%_num_desc2"
    const char* word;
    int start_kind;  // -1: none
};

// Kind 1 depends on the level: see LookOf.
constexpr KindLook kKinds[G_INT_TASKS::kKinds] = {
    {"g_int_task_icon_tile", "tile", "tile", 11},
    {nullptr, nullptr, nullptr, 200},
    {"g_int_task_icon_monolith", "monolith", "monolith", 600},
    {"g_int_task_icon_chest", "chest", "chest", 201},
    {"g_int_task_icon_phoenix", "phoenix", "phoenix", 700},
    {"g_int_task_icon_stone", "stone", "stone", 400},
    {"g_int_task_icon_bomb", "bomb", "bomb", -1},
    {"g_int_task_icon_meduza", "meduza", "meduza", 603},
    {"g_int_task_icon_cloud", "cloud", "cloud", 900},
    {"g_int_task_icon_animal", "weapon", "weapon", 13},
    {"g_int_task_icon_plant", "plant", "plant", 300},
};

// Kind 1 takes its icon and texts from the level's mode, with start kind 200 in each case. An
// unknown kind or mode gives null names, which the card's Init turns into an empty icon and no
// description.
KindLook LookOf(int kind) {
    if (kind < 0 || kind >= G_INT_TASKS::kKinds) return {nullptr, nullptr, nullptr, -1};
    if (kind != 1) return kKinds[kind];
    const std::string& m = CurrentLevel.mode;
    if (m == "gold" || m == "puzzle") {
        if (LevelChoice.extra) return {"g_int_task_icon_extra", "laureal", "laureal", 200};
        return {"g_int_task_icon_gem", "gem", "gem", 200};
    }
    if (m == "object") return {"g_int_task_icon_hero", "object_star", "object_star", 200};
    if (m == "crash") return {"g_int_task_icon_plant", "plant", "plant", 200};
    return {nullptr, nullptr, nullptr, 200};
}

std::string Numbered(const char* pattern, int n) { return (boost::format(pattern) % n).str(); }

// Gives an empty string when the texts table or its g_int_task_desc part is absent, or when Lua
// raises an error, so a card can still be built without its text.
std::string DescText(const std::string& key) {
    try {
        const LuaRef texts = z_engine::Lua::Instance().GetGlobal("texts");
        const LuaRef desc = texts.IsTable() ? texts["g_int_task_desc"] : texts;
        if (desc.IsTable()) return desc[key].ToString();
    } catch (const z_engine::Lua::Error&) {
    }
    return std::string();
}

void Sound(const char* name) { z_engine::SoundManager::Play(name, -1000); }

}  // namespace

// Sets a slot up afresh, since a later list reuses the same objects. The index counts from 0 and
// the resource names from 1: index 0 uses task_slot_1, task_full_1 and g_int_task_main_1.
void G_INT_TASK::Init(int index_, int kind_, int target_, bool all_) {
    active = true;
    open = completed = finished = false;
    index = index_;
    kind = kind_;
    target = target_;
    all = all_;
    target_copy = target;
    progress = 0;
    effect_offset = Pair(Field(Global("g_interface"), "dpos_task_complete_effect"));
    // Emptied first, because the binding may still hold the key from the slot's previous use.
    click.Clear();
    click.AddKey(1);
    closed_shape = Numbered("task_slot_%1%", index + 1);
    open_shape = Numbered("task_full_%1%", index + 1);
    main = PanelNode(Numbered("g_int_task_main_%1%", index + 1));
    highlight = PanelNode("g_int_task_cover");
    highlight->StartFx("noalpha");

    const KindLook look = LookOf(kind);
    // A kind without an icon still gets a node, as the positioning below and the completion effect
    // use it unchecked.
    icon = PanelNode(look.icon ? look.icon : "empty");
    std::string key;
    if (look.text) {
        // The weapon task has one text for both.
        key = kind == 9 ? "task_weapon_all_desc2"
                        : (boost::format(all ? "task_%1%_all_desc2" : "task_%1%_num_desc2") % look.text).str();
        hover.Load("g_task", look.word);
    }
    const hgeVector icon_pos = Pair(Field(Global("g_interface"), "task_icon_pos"));
    icon->SetPosition(icon_pos.x, icon_pos.y, true);
    hover.SetShape(closed_shape);

    description = key.empty() ? std::string() : DescText(key);
    // With the error bits off, a description that has no place for the number, such as an empty
    // one, is kept as it is instead of raising an exception.
    if (!all) {
        boost::format f(description);
        f.exceptions(boost::io::no_error_bits);
        description = (f % target).str();
    }
    text = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>("nt_g_int_task_desc");
    text->SetText(description);

    effect_holder = PanelNode("empty");
    bar = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::SpriteNode>("g_int_task_progress");
    float x = 0, y = 0, w = 0, h = 0;
    bar->sprite.GetTextureRect(&x, &y, &w, &h);
    // Kept as edges, not as a size: x 10 and width 200 are stored as 10 and 210, and Draw
    // subtracts them to get the full width back. Draw narrows the sprite's own rectangle, so the
    // full one has to be saved here.
    bar_frame[0] = x;
    bar_frame[1] = y;
    bar_frame[2] = x + w;
    bar_frame[3] = y + h;
    done_back = PanelNode("g_int_task_back_completed");
    done_back->SetVisible(false);
    for (const NodePtr& n : {effect_holder, icon, NodePtr(text), highlight, NodePtr(bar), done_back})
        main->AddChild(n, true);
    done_icon = PanelNode("g_int_task_icon_completed");
    burst = PanelNode("g_int_task_complete_effect");

    main->StartFx("nofx");
    const hgeVector& hide = InLevelPanelPositions.task_slot_hide[index].pos;
    main->SetPosition(hide.x, hide.y, true);
    shown = pressed_inside = hovered = false;
}

// Handles the pointer for one card. A running slide blocks input, so the release that opens a card
// cannot close it again while it is still moving.
void G_INT_TASK::Input() {
    if (g_int_menu.view || CurrentLevel.goal_reached || CurrentLevel.time_over || !IsLevelIdle()) return;
    if (!IsNodeFxDone(main) || completed) return;
    // The shapes are tested with the wide-screen offset taken off, to match the shifted interface.
    const int x = -CurrentWideScreenOffset();
    if (!open) {
        hover.Update();
        const bool inside = IntersectShapes::Hit("g_int", closed_shape, x, 0);
        if (inside) {
            SetFrameCursor("cursor_hand");
            // The flag makes the highlight and its sound start once on entry, not on each frame
            // the pointer stays.
            if (!hovered) {
                hovered = true;
                highlight->StartFx("g_int_task_cover");
                Sound("g_task_cover");
            }
        } else if (hovered) {
            hovered = false;
            highlight->StartFx("g_int_task_uncover");
        }
        // Remembers whether the press began on the card; a press begun elsewhere and released here
        // does not open it.
        if (click.IsPressed()) pressed_inside = hovered;
        if (click.IsReleased()) {
            if (hovered && pressed_inside) {
                Open();
                hover.ClearHover();
            }
            pressed_inside = false;
        }
        return;
    }
    // An open card closes as soon as the pointer leaves its larger shape, or on a release inside
    // it.
    if (!IntersectShapes::Hit("g_int", open_shape, x, 0)) {
        Close();
    } else if (click.IsReleased()) {
        Close();
    }
}

void G_INT_TASK::Show() {
    shown = true;
    PlayPanelFx(main, "g_int_task_show", InLevelPanelPositions.task_slot_hide[index].pos,
               InLevelPanelPositions.task_slot_show[index].pos);
}

void G_INT_TASK::Hide() {
    shown = false;
    PlayPanelFx(main, "g_int_task_hide", InLevelPanelPositions.task_slot_show[index].pos,
               InLevelPanelPositions.task_slot_hide[index].pos);
}

void G_INT_TASK::Open() {
    PlayPanelFx(main, "g_int_task_open", InLevelPanelPositions.task_slot_show[index].pos,
               InLevelPanelPositions.task_slot_open[index].pos);
    // Dropping the hover makes the closed card light up anew if the pointer is still on it after
    // closing.
    hovered = false;
    highlight->StartFx("noalpha");
    open = true;
    Sound("g_task_open");
}

void G_INT_TASK::Close() {
    // Closing plays the same effect as opening with the end points swapped.
    PlayPanelFx(main, "g_int_task_open", InLevelPanelPositions.task_slot_open[index].pos,
               InLevelPanelPositions.task_slot_show[index].pos);
    hovered = false;
    highlight->StartFx("noalpha");
    open = false;
    Sound("g_task_close");
}

// Ends a running slide and puts the card straight at its resting place. A card that is not shown
// goes to the hidden place even if its open flag is set.
void G_INT_TASK::UpdateWide() {
    if (!main) return;
    main->StartFx("nofx");
    const InLevelPanelPositionSet& p = InLevelPanelPositions;
    const hgeVector& at = shown && open ? p.task_slot_open[index].pos
                          : shown       ? p.task_slot_show[index].pos
                                        : p.task_slot_hide[index].pos;
    main->SetPosition(at.x, at.y, true);
    hover.UpdateWide(CurrentWideScreenOffset());
}

void G_INT_TASK::Draw() {
    if (!active) return;
    const float span = bar_frame[2] - bar_frame[0];
    // A target of 0 draws a full bar.
    float w = target_copy > 0 ? static_cast<float>(progress) * span / static_cast<float>(target_copy) : span;
    // Keeps the bar between 1 and its full width, whatever the progress. With 3 of 12 done and a
    // span of 200 it is 50 wide; at 0 done it is 1, and at 15 done it stops at 200.
    if (w <= 0) w = 1;
    if (w > span) w = span;
    bar->sprite.SetTextureRect(bar_frame[0], bar_frame[1], w, bar_frame[3] - bar_frame[1], true);
    z_engine::UpdateAndDrawNode(main);
}

// The flag must be set before the check, which would otherwise find this card still undone.
void G_INT_TASK::Complete() {
    completed = true;
    effect_stage = 0;
    effect_timer.Start(1000);
    g_int_tasks.CheckAllComplete();
}

// Steps through stages 0, 1 and 3, each held by effect_timer: a wait of 1000, the burst and a wait
// of 2000, then the swap to the completed look and a last 500 before finished is set.
void G_INT_TASK::UpdateEffect() {
    if (!completed) return;
    if (effect_stage == 0) {
        if (!effect_timer.Update()) return;
        const hgeVector at = main->GetPosition() + effect_offset;
        g_interface.fx.PlayAt("g_task_complete_effect", "", at);
        effect_timer.Start(2000);
        effect_stage = 1;
        Sound("g_task_complete");
    } else if (effect_stage == 1) {
        if (!effect_timer.Update()) return;
        done_back->SetVisible(true);
        done_back->StartFx("g_int_task_back_completed_app");
        icon->StartFx("g_int_task_icon_dis");
        done_icon = PanelNode("g_int_task_icon_completed");
        main->AddChild(done_icon, true);
        effect_stage = 3;
        effect_timer.Start(500);
    } else if (effect_stage == 3) {
        if (effect_timer.Update()) finished = true;
    }
}

void G_INT_TASKS::Init() {
    active = true;
    // Frees the slots of the previous list, so that its cards are neither drawn nor counted.
    for (bool& u : used) u = false;
    for (int& t : tallies) t = 0;
    const LuaRef entry = Field(Global("levels_task"), CurrentLevel.name);
    task_count = entry.IsTable() ? entry.Length() : 0;
    for (int i = 1; i <= task_count; ++i) {
        const LuaRef item = Item(entry, i);
        const int kind = Int(item, "type");
        int target = Int(item, "num");
        bool all = false;
        // A number of 0 means everything of that kind: a chest task (kind 3) takes
        // start_count[201], so 7 chests at the start make a target of 7. Without a start kind, as
        // for kind 6, the target stays 0.
        if (target == 0) {
            all = true;
            const int start = LookOf(kind).start_kind;
            target = start >= 0 && start < kElKinds ? s_field.start_count[start] : 0;
        }
        AddTask(kind, target, all);
    }
    UpdateWide();
}

// Takes the first free slot; once the four are in use, a further task is dropped without notice,
// though task_count still includes it.
void G_INT_TASKS::AddTask(int kind, int target, bool all) {
    for (int i = 0; i < kSlots; ++i) {
        if (used[i]) continue;
        slots[i].Init(i, kind, target, all);
        used[i] = true;
        return;
    }
}

void G_INT_TASKS::ShowAll() {
    if (!active) return;
    for (int i = 0; i < kSlots; ++i)
        if (used[i]) slots[i].Show();
}

void G_INT_TASKS::HideAll() {
    if (!active) return;
    for (int i = 0; i < kSlots; ++i)
        if (used[i]) slots[i].Hide();
}

void G_INT_TASKS::HideCovers() {
    G_INT_TASKS& t = g_int_tasks;
    if (!t.active) return;
    for (int i = 0; i < kSlots; ++i)
        if (t.used[i]) t.slots[i].hover.ClearHover();
}

void G_INT_TASKS::UpdateWide() {
    if (!active) return;
    for (int i = 0; i < kSlots; ++i)
        if (used[i]) slots[i].UpdateWide();
}

// The development key that completes every card is never switched on, so it is left out.
void G_INT_TASKS::Input() {
    if (!active || g_int_menu.view) return;
    for (int i = 0; i < kSlots; ++i)
        if (used[i]) slots[i].Input();
}

void G_INT_TASKS::UpdateEffects() {
    if (!active) return;
    for (int i = 0; i < kSlots; ++i)
        if (used[i]) slots[i].UpdateEffect();
}

void G_INT_TASKS::Draw() {
    if (!active) return;
    for (int i = 0; i < kSlots; ++i)
        if (used[i]) slots[i].Draw();
}

// A pass apart from Draw, so the caller can put the pop-ups above the cards instead of letting a
// later card cover an earlier one's.
void G_INT_TASKS::DrawCovers() {
    if (!active) return;
    for (int i = 0; i < kSlots; ++i)
        if (used[i]) slots[i].hover.Draw();
}

// Counts by kind, not by card. Kind 7 also counts as kind 2: an amount of 3 for kind 7 adds 3 to
// both tallies.
void G_INT_TASKS::AddProgress(int kind, int amount) {
    if (!active || kind < 0 || kind >= kKinds) return;
    tallies[kind] += amount;
    if (kind == 7) tallies[2] += amount;
}

// True between a card's completion and the end of its effect, which lets a caller wait for the
// effect to play out.
bool G_INT_TASKS::AnyFinishing() const {
    if (!active) return false;
    for (int i = 0; i < kSlots; ++i)
        if (used[i] && slots[i].completed && !slots[i].finished) return true;
    return false;
}

// An active list with no cards counts as done, an inactive one does not.
bool G_INT_TASKS::AllDone() const {
    if (!active) return false;
    for (int i = 0; i < kSlots; ++i)
        if (used[i] && !slots[i].completed && !slots[i].finished) return false;
    return true;
}

// Open here means not yet completed; it has nothing to do with the card's enlarged state.
bool G_INT_TASKS::HasOpenTask(int kind) const {
    if (!active) return false;
    for (int i = 0; i < kSlots; ++i)
        if (used[i] && slots[i].kind == kind && !slots[i].completed && !slots[i].finished) return true;
    return false;
}

// Answers for the first uncompleted card of the kind. The difference is not clamped, so progress
// beyond the target gives a negative number.
int G_INT_TASKS::Remaining(int kind) const {
    if (!active) return 0;
    for (int i = 0; i < kSlots; ++i)
        if (used[i] && slots[i].kind == kind && !slots[i].completed && !slots[i].finished)
            return slots[i].target_copy - slots[i].progress;
    return 0;
}

// Runs from Complete, so the goal is raised when the last card's effect starts, not when it ends.
void G_INT_TASKS::CheckAllComplete() {
    if (!active) return;
    for (int i = 0; i < kSlots; ++i)
        if (used[i] && !slots[i].completed) return;
    CurrentLevel.goal_reached = true;
    g_int_timer.frozen = true;
    if (CurrentLevel.mode == "puzzle") CurrentLevel.input_allowed = false;
}
