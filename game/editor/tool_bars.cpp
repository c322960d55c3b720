/*
 * Turns clicks and keys on five rows of editor buttons into changes of the shared editor model,
 * the brush and the level choice. Load reads a bar's layout from Lua, Input acts on the clicks
 * waiting on its buttons, Render draws them. Lists and arrangements are addressed twice, by place
 * on the bar and by the storage slot a map gives for that place, so a deletion shifts the map and
 * leaves the other records in their slots. The arrangement bar resets the list bar before and
 * after the current arrangement changes, because the list bar reads its count and map through
 * cur_arr.
 */
#include "game/editor/tool_bars.h"

#include <algorithm>

#include "engine/core/z_log.h"
#include "engine/core/z_random.h"
#include "game/editor/editor_icons.h"
#include "game/editor/editor_model.h"
#include "game/editor/editor_screen.h"
#include "game/editor/element_bar.h"
#include "game/editor/open_level.h"
#include "game/level/level_screen.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"

DrawBar g_draw_bar;
ListBar g_list_bar;
KitBar g_kit_bar;
ArrangementBar g_arrangement_bar;
SystemBar g_system_bar;

namespace {

using namespace RecordField;

constexpr int kDefaultKit = 3;
// With frames of 16 ms the mark goes in the 32nd Input, the saving one included: 31 frames take
// 496 ms and the next brings the timer below zero.
constexpr int kSaveMarkMs = 500;

EditorModel& Model() { return g_editor_model; }

// "e_main"[key], or nil (logged) when e_main is missing.
LuaRef Layout(const char* key) {
    const LuaRef main = GameData().GetGlobal("e_main");
    if (!main.IsTable()) {
        Z_LOG(EngineLog::Error, "e_main is missing");
        return main;
    }
    return main[key];
}

// Runs a bar's load; a broken layout is logged and leaves the bar's remaining buttons unloaded.
template <class F>
void LoadLayout(const char* what, F&& f) {
    try {
        f();
    } catch (const z_engine::Lua::Error&) {
        // The caller goes on after a failure, so marks, counters and choices are also set for a
        // bar that loaded in part.
        Z_LOG(EngineLog::Error, std::string("e_main.") + what + " is broken");
    }
}

// A reference into the model: ++ListCount() changes the stored count, and a loop bounded by it
// sees the change at once.
int& ListCount() { return Model().list_count[Model().cur_arr]; }
// Visibility and records go by slot, marks and selection by place on the bar. The two differ once
// a list has been deleted from the middle, so one cannot stand for the other.
int ListSlot(int list) { return Model().list_map[Model().cur_arr][list]; }

}  // namespace

// Draw bar.

void DrawBar::Load() {
    for (EditorButton& b : buttons) b.Unload();
    LoadLayout("bar_draw", [&] {
        const LuaRef bar = Layout("bar_draw");
        const LuaRef but = bar.IsTable() ? bar["but"] : bar;
        for (int i = 0; i < kDrawButtons; ++i) {
            if (but.IsTable()) buttons[i].Load(but[i + 1]);
        }
    });
    for (int i = 0; i < kDrawButtons; ++i) {
        on[i] = true;
        buttons[i].SetMark(true);
    }
}

void DrawBar::Input() {
    EditorModel& m = Model();
    for (int i = 0; i < kDrawButtons; ++i) {
        // Both calls are made up front; inside the condition, short-circuiting would skip the
        // second whenever the digit key or the first click had decided it.
        const bool c = buttons[i].TakeClick(), r = buttons[i].TakeRightClick();
        if (!(e_keys.digit[i].IsReleased() || c || r)) continue;
        on[i] = !on[i];
        buttons[i].SetMark(on[i]);
        switch (i) {
            case 0: m.layer_visible[ElLayer::kCell] = on[i]; break;
            case 1: m.layer_visible[ElLayer::kTile] = on[i]; break;
            case 2: m.layer_visible[ElLayer::kPiece] = on[i]; break;
            case 3:
                m.layer_visible[ElLayer::kTopPiece] = m.layer_visible[ElLayer::kRope] =
                    m.layer_visible[ElLayer::kCloud] = on[i];
                break;
            case 4: m.show_empty = on[i]; break;
            default: m.show_all = on[i]; break;
        }
    }
}

void DrawBar::Render() {
    for (EditorButton& b : buttons) b.Render();
}

// List bar.

void ListBar::SetSelected(int list, bool on) {
    selected[list] = on;
    buttons[list].SetSelect(on);
}

void ListBar::SetMarked(int list, bool on) {
    marked[list] = on;
    buttons[list].SetMark(on);
}

// A mark asks for visibility on its own, so the slot is hidden only when the list is neither
// selected nor marked.
void ListBar::Deselect(int list) {
    SetSelected(list, false);
    if (!marked[list]) Model().list_visible[ListSlot(list)] = false;
}

void ListBar::ShowNumbers() {
    for (int i = 0; i < kEditorLists; ++i) {
        if (i < ListCount())
            buttons[i].SetNumber(i);
        else
            buttons[i].SetText("");
    }
}

void ListBar::Load() {
    for (EditorButton& b : buttons) b.Unload();
    LoadLayout("bar_extra", [&] {
        const LuaRef bar = Layout("bar_extra");
        const LuaRef group = bar.IsTable() ? bar["but_group"] : bar;
        for (int i = 0; i < kEditorLists; ++i)
            if (group.IsTable()) buttons[i].Load(group[i + 1]);
    });
    Refresh();
}

// Puts the buttons and visibility back to list 0 without a commit and without touching cur_list,
// which Reset does. ListSlot needs the current arrangement's map in place.
void ListBar::Refresh() {
    EditorModel& m = Model();
    for (int i = 0; i < kEditorLists; ++i) {
        SetSelected(i, false);
        SetMarked(i, false);
        m.list_visible[i] = false;
    }
    m.list_visible[0] = true;
    ShowNumbers();
    SetMarked(0, true);
    SetSelected(0, true);
    m.list_visible[ListSlot(0)] = true;
}

// Makes list 0 current and hides the rest. The first commit comes while cur_list still names the
// old list, the second once the new state is complete. On a change of arrangement the first call
// serves the one being left, the next the one entered.
void ListBar::Reset() {
    EditorModel& m = Model();
    m.Commit(true);
    ShowNumbers();
    for (int i = 0; i < kEditorLists; ++i) {
        SetSelected(i, false);
        SetMarked(i, false);
        m.list_visible[i] = false;
    }
    m.cur_list = 0;
    m.cur_list_slot = ListSlot(0);
    SetMarked(0, true);
    SetSelected(0, true);
    m.list_visible[m.cur_list_slot] = true;
    m.Commit(true);
}

void ListBar::ToggleVisible(int list) {
    EditorModel& m = Model();
    m.Commit(true);
    if (marked[list]) {
        SetMarked(list, false);
        if (!selected[list]) m.list_visible[ListSlot(list)] = false;
    } else {
        SetMarked(list, true);
        m.list_visible[ListSlot(list)] = true;
    }
}

// A click on an unselected list makes it current; a second click goes back to list 0. On list 0
// itself the second click changes nothing, so some list stays current.
void ListBar::SelectList(int list) {
    EditorModel& m = Model();
    m.Commit(true);
    for (int i = 0; i < ListCount(); ++i)
        if (i != list) Deselect(i);
    if (!selected[list]) {
        SetSelected(list, true);
        m.cur_list = list;
        m.cur_list_slot = ListSlot(list);
        m.list_visible[m.cur_list_slot] = true;
    } else if (list != 0) {
        Deselect(list);
        m.cur_list = 0;
        m.cur_list_slot = ListSlot(0);
        m.list_visible[m.cur_list_slot] = true;
        SetSelected(0, true);
    }
    m.Commit(true);
}

void ListBar::AddList() {
    EditorModel& m = Model();
    if (ListCount() >= kEditorLists) return;
    bool used[kEditorLists] = {};
    for (int n = 0; n < ListCount(); ++n) used[ListSlot(n)] = true;
    int free_slot = -1;
    // Takes the lowest free slot from 1 up, so slot 0 is never handed out here. With lists in
    // slots 0, 1 and 3 it takes 2, and the new list 3 maps to slot 2.
    for (int ls = 1; ls < kEditorLists && free_slot < 0; ++ls)
        if (!used[ls]) free_slot = ls;
    if (free_slot < 0) return;
    m.Commit(true);
    const int n = ListCount();
    m.list_map[m.cur_arr][n] = free_slot;
    m.ClearList(m.cur_slot, free_slot);
    m.UseList(m.cur_slot, free_slot);
    ++ListCount();
    for (int i = 0; i < n; ++i) Deselect(i);
    m.cur_list = n;
    m.cur_list_slot = free_slot;
    m.list_visible[free_slot] = true;
    buttons[n].SetNumber(n);
    SetSelected(n, true);
}

void ListBar::DeleteList(int list) {
    EditorModel& m = Model();
    if (list <= 0 || list >= ListCount()) return;
    m.Commit(true);
    for (int i = 0; i < kEditorLists; ++i) {
        SetSelected(i, false);
        SetMarked(i, false);
        m.list_visible[i] = false;
    }
    // Read before the map shifts, or it would name the next list's slot. With map 0, 1, 3, 2,
    // deleting list 1 clears slot 1 and leaves 0, 3, 2 and a zeroed last entry.
    const int slot = ListSlot(list);
    m.ClearList(m.cur_slot, slot);
    int* map = m.list_map[m.cur_arr];
    for (int n = list; n + 1 < ListCount(); ++n) map[n] = map[n + 1];
    --ListCount();
    map[ListCount()] = 0;
    ShowNumbers();
    m.cur_list = 0;
    m.cur_list_slot = ListSlot(0);
    SetMarked(0, true);
    SetSelected(0, true);
    m.list_visible[m.cur_list_slot] = true;
    // kExtra refers to a list by place, so references must follow the places that moved. After
    // deleting list 2, a 2 becomes 0, a 3 becomes 2 and a 1 stays; zero or less is skipped. Nodes
    // are rebuilt just for the records that changed.
    EditorArrangement& a = m.arr[m.cur_slot];
    for (int ls = 0; ls < kEditorLists; ++ls) {
        if (!a.list_used[ls]) continue;
        for (int i = 0; i < static_cast<int>(a.records[ls].size()); ++i) {
            EditorRecord& r = a.records[ls][i];
            if (!r.InUse() || r.n[kExtra] <= 0) continue;
            if (r.n[kExtra] < list) continue;
            r.n[kExtra] = r.n[kExtra] == list ? 0 : r.n[kExtra] - 1;
            E_BuildRecordNodes(m.cur_slot, ls, i);
        }
    }
}

// A new list gets the next place, not the clicked one: with three lists, Shift and a click on
// button 6 make list 3. Later buttons are judged by the new count.
void ListBar::Input() {
    const bool shift = e_keys.shift.IsDown();
    for (int i = 0; i < kEditorLists; ++i) {
        const bool c = buttons[i].TakeClick(), r = buttons[i].TakeRightClick();
        if (c) {
            if (i < ListCount())
                SelectList(i);
            else if (shift)
                AddList();
        }
        if (r && i < ListCount()) {
            if (shift)
                DeleteList(i);
            else
                ToggleVisible(i);
        }
    }
}

void ListBar::Render() {
    for (int i = 0; i < kEditorLists; ++i) {
        if (i < ListCount())
            buttons[i].SetBlock(0, false);
        else
            buttons[i].SetBlock(2, true);
        buttons[i].Render();
    }
}

// Kit bar.

int KitBar::DefaultIndex() const { return count == 0 ? -1 : std::min(kDefaultKit, count - 1); }

// Packs the usable entries without gaps, so records and buttons share one index. count moves on
// just when both loaded, and a failed entry's place is reused: if the second of three is broken,
// the third lands at index 1.
void KitBar::Load() {
    for (EditorButton& b : buttons) b.Unload();
    count = 0;
    LoadLayout("bar_kit", [&] {
        const LuaRef kit = Layout("bar_kit");
        if (!kit.IsTable()) return;
        const int length = std::min(kit.Length(), kKitButtons);
        for (int i = 0; i < length; ++i) {
            const LuaRef entry = kit[i + 1];
            records[count] = LevelFileRecord{};
            if (!entry.IsTable() || !E_ReadRecord(entry["data"])) {
                Z_LOG(EngineLog::Error, "e_main.bar_kit: an entry without its data record is skipped");
                continue;
            }
            records[count] = E_RecordBuffer;
            if (buttons[count].Load(entry)) ++count;
        }
    });
    q = true;
    w = e = false;
    last = 0;
    chosen = -1;
    e_screen.has_brush = false;
    if (DefaultIndex() >= 0) Choose(DefaultIndex());
}

void KitBar::Choose(int i) {
    if (i < 0 || i >= count) return;
    // Entry 0 is not remembered, so Q has another entry to return to.
    if (i != 0) last = i;
    chosen = i;
    e_screen.brush = records[i];
    e_screen.has_brush = true;
    for (int j = 0; j < count; ++j) buttons[j].SetSelect(false);
    buttons[i].SetSelect(true);
    g_element_bar.Rebuild();
    E_HideCursor();
}

// The keys choose nothing directly: they click a button, and the loop at the end turns that into
// Choose, as for the mouse. Q goes between entry 0 and the last other choice, W between 4 and 3, E
// between 5 and 3.
void KitBar::Input() {
    if (e_keys.q.IsReleased()) {
        if (q) {
            q = false;
            buttons[0].Click();
        } else {
            q = true;
            if (last >= 0 && last < count) buttons[last].Click();
        }
        E_HideCursor();
    }
    if (e_keys.w.IsReleased()) {
        w = !w;
        buttons[w ? 4 : 3].Click();
        E_HideCursor();
    }
    if (e_keys.e.IsReleased()) {
        e = !e;
        buttons[e ? 5 : 3].Click();
        E_HideCursor();
    }
    for (int i = 0; i < count; ++i)
        if (buttons[i].TakeClick()) Choose(i);
}

void KitBar::Render() {
    // Records with these two ids are blocked while list 0 is current. Checking in Render follows
    // the current list however it was changed, and swaps a blocked brush for the default one.
    const bool main_list = Model().cur_list == 0;
    for (int i = 0; i < count; ++i) {
        const int id = records[i][kId];
        if (id != ElId::kCellApp && id != ElId::kCellDel) continue;
        if (main_list) {
            buttons[i].SetBlock(1, false);
            if (chosen == i) Choose(DefaultIndex());
        } else {
            buttons[i].SetBlock(0, false);
        }
    }
    for (int i = 0; i < count; ++i) buttons[i].Render();
}

// Arrangement bar.

void ArrangementBar::ShowButtons() {
    EditorModel& m = Model();
    for (int i = 0; i < kEditorArrangements; ++i) {
        buttons[i].SetBlock(0, false);
        buttons[i].SetSelect(false);
        if (i < m.count)
            buttons[i].SetNumber(i + 1);
        else
            buttons[i].SetText("");
    }
    buttons[m.cur_arr].SetSelect(true);
}

void ArrangementBar::Load() {
    for (EditorButton& b : buttons) b.Unload();
    LoadLayout("bar_lea", [&] {
        const LuaRef bar = Layout("bar_lea");
        const LuaRef but = bar.IsTable() ? bar["but_lea"] : bar;
        for (int i = 0; i < kEditorArrangements; ++i)
            if (but.IsTable()) buttons[i].Load(but[i + 1]);
    });
    ShowButtons();
}

// The list bar is reset and the model committed while both indices still name the old arrangement.
// They then change together, and the second reset shows the new one's list 0. A click on the
// current arrangement returns early and keeps its chosen list.
void ArrangementBar::SelectArrangement(int a) {
    EditorModel& m = Model();
    if (a == m.cur_arr || a < 0 || a >= m.count) return;
    g_list_bar.Reset();
    m.Commit(true);
    m.cur_arr = a;
    m.cur_slot = m.order[a];
    m.Commit(true);
    g_list_bar.Reset();
    E_LayoutCells();
    ShowButtons();
}

void ArrangementBar::AddArrangement() {
    EditorModel& m = Model();
    if (m.count >= kEditorArrangements) return;
    bool used[kEditorArrangements] = {};
    for (int k = 0; k < m.count; ++k) used[m.order[k]] = true;
    int slot = -1;
    for (int s = 0; s < kEditorArrangements && slot < 0; ++s)
        if (!used[s] && !m.arr[s].active) slot = s;
    if (slot < 0) return;
    g_list_bar.Reset();
    m.Commit(true);
    m.ClearArrangement(slot);
    const int k = m.count;
    m.order[k] = slot;
    m.cur_arr = k;
    m.cur_slot = slot;
    ++m.count;
    m.pos[k] = hgeVector(kNewArrangementX, kNewArrangementY);
    // One list, kept in slot 0. This must be set before the second Reset, which reads the count
    // and map of place k.
    m.list_count[k] = 1;
    for (int& ls : m.list_map[k]) ls = 0;
    E_LayoutCells();
    g_list_bar.Reset();
    ShowButtons();
}

void ArrangementBar::DeleteArrangement(int a) {
    EditorModel& m = Model();
    if (a <= 0 || a >= m.count) return;
    g_list_bar.Reset();
    const int slot = m.order[a];
    m.Deactivate(slot);
    // Four arrays go by place and must shift together. With order 0, 2, 1, deleting place 1 frees
    // slot 2 and leaves 0, 1, with the 2 put just past the new count.
    for (int k = a; k + 1 < m.count; ++k) {
        m.order[k] = m.order[k + 1];
        m.pos[k] = m.pos[k + 1];
        m.list_count[k] = m.list_count[k + 1];
        std::copy(std::begin(m.list_map[k + 1]), std::end(m.list_map[k + 1]), std::begin(m.list_map[k]));
    }
    --m.count;
    m.order[m.count] = slot;
    m.cur_arr = 0;
    m.cur_slot = m.order[0];
    g_list_bar.Reset();
    E_LayoutCells();
    ShowButtons();
}

void ArrangementBar::Input() {
    EditorModel& m = Model();
    const bool shift = e_keys.shift.IsDown();
    for (int i = 0; i < kEditorArrangements; ++i) {
        const bool c = buttons[i].TakeClick(), r = buttons[i].TakeRightClick();
        if (c) {
            if (i < m.count)
                SelectArrangement(i);
            else if (shift)
                AddArrangement();
        }
        if (r && i < m.count && shift) DeleteArrangement(i);
    }
}

void ArrangementBar::Render() {
    for (int i = 0; i < kEditorArrangements; ++i) {
        if (i < Model().count)
            buttons[i].SetBlock(0, false);
        else
            buttons[i].SetBlock(2, true);
        buttons[i].Render();
    }
}

// System bar.

void SystemBar::Load() {
    exit.Unload();
    save.Unload();
    open.Unload();
    LoadLayout("bar_sys", [&] {
        const LuaRef bar = Layout("bar_sys");
        if (!bar.IsTable()) return;
        exit.Load(bar["but_exit"]);
        save.Load(bar["but_save"]);
        open.Load(bar["but_open"]);
    });
    save_timer = 0;
}

// Closes the editor and plays the same level. The choice must be complete before
// SelectCurrentLevel and LevelEnter. A main level's name that is not found leaves level_num as it
// was.
void SystemBar::Leave() {
    E_Close();
    LevelChoice.editor_test = true;
    CurrentLevel.name = e_screen.level_name;
    LevelChoice.extra = e_screen.extra_choice;
    LevelChoice.edition = e_screen.edition_choice;
    if (e_screen.extra_choice) {
        LevelChoice.extra_replay = false;
        LevelChoice.extra_name = e_screen.level_name;
    }
    if (e_screen.edition_choice) {
        LevelChoice.edition_replay = false;
        LevelChoice.edition_name = e_screen.level_name;
    }
    if (!e_screen.extra_choice && !e_screen.edition_choice) {
        LevelChoice.list = false;
        const int found = FindMainLevel(e_screen.level_name);
        if (found >= 0) PlayerProfile.level_num = found;
    }
    SelectCurrentLevel();
    LevelEnter();
}

void SystemBar::Save() {
    save.SetMark(true);
    E_SaveEditedLevel();
    save_timer = kSaveMarkMs;
}

void SystemBar::Input() {
    const bool control = e_keys.control.IsDown();
    if (exit.TakeClick() || (control && e_keys.x.IsReleased())) {
        // Returns at once, so a save asked for in the same frame is not carried out after the
        // editor has closed.
        Leave();
        return;
    }
    if (save.TakeClick() || (control && e_keys.s.IsReleased())) Save();
    if (open.TakeClick()) {
        g_open_level.Open();
    } else if (save_timer > 0) {
        save_timer -= EngineTime::GetDeltaMs();
        if (save_timer <= 0) {
            save_timer = 0;
            save.SetMark(false);
        }
    }
}

void SystemBar::Render() {
    exit.Render();
    save.Render();
    open.Render();
}
