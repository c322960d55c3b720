/*
 * Keeps the edited level in reusable record slots, where an edit changes a slot's state instead of
 * erasing it. Place marks the old record removed, copies the brush into E_RecordBuffer and lets
 * AddRecord take a slot and build its pictures. The counter action is stamped on what changes: 0,
 * as during loading, settles records at once, while from 1 on they stay undoable until Commit
 * settles them. Positions and list tables go by arrangement number, records by storage slot, and
 * order links the two. Drawing, saving and counting take records in use, which leaves out the
 * preview and removed ones.
 */
#include "game/editor/editor_model.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "engine/scene/z_text_node.h"
#include "game/editor/editor_icons.h"

EditorModel g_editor_model;

namespace {

using namespace RecordField;

bool InGrid(int col, int row) { return S_GEOM::InGrid(col, row); }

bool ValidSlot(int slot) { return slot >= 0 && slot < kEditorArrangements; }
bool ValidList(int list_slot) { return list_slot >= 0 && list_slot < kEditorLists; }

void FreeRecord(EditorRecord& r) {
    r.state = RecordState::kFree;
    r.action = 0;
}

}  // namespace

bool E_LayersMatch(int brush_layer, int record_layer) {
    auto top = [](int l) { return l >= ElLayer::kTopPiece && l <= ElLayer::kCloud; };
    // This goes one way: a cell brush reaches tile records, but a tile brush ends at the equality
    // test below and leaves cells alone.
    if (brush_layer == ElLayer::kCell) return record_layer == ElLayer::kCell || record_layer == ElLayer::kTile;
    if (top(brush_layer)) return top(record_layer);
    if (brush_layer >= ElLayer::kTile && brush_layer <= ElLayer::kMarker) return brush_layer == record_layer;
    return false;
}

void EditorModel::ClearArrangement(int slot) {
    if (!ValidSlot(slot)) return;
    EditorArrangement& a = arr[slot];
    a.active = true;
    a.index = slot;
    for (int ls = 0; ls < kEditorLists; ++ls) {
        a.list_used[ls] = false;
        for (EditorRecord& r : a.records[ls]) FreeRecord(r);
    }
    // The loop above freed slot 0 of list 0 as well, so it is made the preview again here.
    // FindFree looks for kFree, so AddRecord cannot hand this slot out.
    a.list_used[0] = true;
    if (a.records[0].empty()) a.records[0].emplace_back();
    EditorRecord& preview = a.records[0][0];
    preview.n = LevelFileRecord{};
    preview.state = RecordState::kPreview;
    preview.action = 0;
    preview.holder = z_engine::NodeFactory::Instance().GetNode("empty");
    preview.nodes_made = true;
}

// The records and their nodes stay where they are until ClearArrangement takes the slot again.
void EditorModel::Deactivate(int slot) {
    if (ValidSlot(slot)) arr[slot].active = false;
}

void EditorModel::UseList(int slot, int list_slot) {
    if (!ValidSlot(slot) || !ValidList(list_slot) || !arr[slot].active) return;
    arr[slot].list_used[list_slot] = true;
}

void EditorModel::ClearList(int slot, int list_slot) {
    if (!ValidSlot(slot) || !ValidList(list_slot)) return;
    EditorArrangement& a = arr[slot];
    a.list_used[list_slot] = false;
    for (EditorRecord& r : a.records[list_slot])
        if (r.state != RecordState::kPreview) FreeRecord(r);
}

int EditorModel::FindFree(int slot, int list_slot) const {
    if (!ValidSlot(slot) || !ValidList(list_slot)) return -1;
    const std::vector<EditorRecord>& list = arr[slot].records[list_slot];
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (list[i].state == RecordState::kFree) return i;
    // With no free slot the answer is one past the end, which AddRecord turns into a new slot: 4
    // records with slot 2 free give 2, with none free 4. A kRemoved slot does not count as free,
    // so a record that undo may bring back is not overwritten.
    return static_cast<int>(list.size()) < kEditorListRecords ? static_cast<int>(list.size()) : -1;
}

int EditorModel::FindFree(int list_slot) const { return FindFree(cur_slot, list_slot); }

int EditorModel::AddRecord(int slot, int list_slot) {
    if (!ValidSlot(slot) || !ValidList(list_slot)) return -1;
    EditorArrangement& a = arr[slot];
    if (!a.active || !a.list_used[list_slot]) return -1;
    const int i = FindFree(slot, list_slot);
    if (i < 0) return -1;
    std::vector<EditorRecord>& list = a.records[list_slot];
    // Growing may move the vector's storage, so a reference into this list taken before the call
    // must not be used after it.
    if (i == static_cast<int>(list.size())) list.emplace_back();
    EditorRecord& r = list[i];
    r.state = action == 0 ? RecordState::kPlaced : RecordState::kAdded;
    r.action = action;
    r.n = E_RecordBuffer;
    r.layer = S_GEOM::GetLayer(r.n[kId]);
    if (r.holder)
        r.holder->RemoveAllChildren(false);
    else
        r.holder = z_engine::NodeFactory::Instance().GetNode("empty");
    r.nodes_made = true;
    E_BuildRecordPictures(r);
    return i;
}

int EditorModel::AddFromTable(int slot, const LuaRef& table, int list_slot) {
    if (!ValidSlot(slot) || !ValidList(list_slot) || !arr[slot].active || !arr[slot].list_used[list_slot]) return -1;
    if (!E_ReadRecord(table)) return -1;
    return AddRecord(slot, list_slot);
}

void EditorModel::MarkRemoved(int list_slot, int record) {
    if (!ValidList(list_slot)) return;
    std::vector<EditorRecord>& list = arr[cur_slot].records[list_slot];
    if (record < 0 || record >= static_cast<int>(list.size())) return;
    // The numbers and the holder stay, so Undo brings the record back by its state alone. The
    // stamp tells Undo and Commit which action removed it.
    list[record].state = RecordState::kRemoved;
    list[record].action = action;
    changed = true;
}

void EditorModel::Place(const LevelFileRecord& brush, bool dragging) {
    const int col = brush[kCol], row = brush[kRow];
    const int layer = S_GEOM::GetLayer(brush[kId]);
    std::vector<EditorRecord>& list = CurrentList();
    auto same = [&](const EditorRecord& r) {
        return r.n[kId] == brush[kId] && r.n[kAdd] == brush[kAdd] && r.n[kNum] == brush[kNum];
    };
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const EditorRecord& r = list[i];
        if (!r.InUse() || r.layer != layer || r.n[kCol] != col || r.n[kRow] != row) continue;
        // While the button is held, this runs again every frame over the same cell. Without this
        // return, each frame would remove and add the same element anew. The comparison covers id,
        // add and num, so a brush that differs in skin alone replaces on a fresh click (borders
        // aside) but not during a drag.
        if (dragging && same(r)) return;
        if (brush[kId] == ElId::kBorder) {
            if (same(r)) return;
            continue;  // borders of other sides or kinds stack in one cell
        }
        // The old record gets the same stamp as the new one added below, so one undo restores the
        // first and frees the second.
        MarkRemoved(cur_list_slot, i);
        break;
    }
    E_RecordBuffer = brush;
    if (AddRecord(cur_slot, cur_list_slot) >= 0) changed = true;
}

void EditorModel::RemoveAt(int col, int row, int brush_layer) {
    std::vector<EditorRecord>& list = CurrentList();
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const EditorRecord& r = list[i];
        if (r.InUse() && r.n[kCol] == col && r.n[kRow] == row && E_LayersMatch(brush_layer, r.layer))
            MarkRemoved(cur_list_slot, i);
    }
}

int EditorModel::FindAt(int col, int row, int layer) const {
    const std::vector<EditorRecord>& list = arr[cur_slot].records[cur_list_slot];
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const EditorRecord& r = list[i];
        if (r.InUse() && r.n[kCol] == col && r.n[kRow] == row && E_LayersMatch(layer, r.layer)) return i;
    }
    return -1;
}

void EditorModel::EndAction() {
    // A click that changed nothing leaves the counter alone, so the stroke before it can still be
    // undone. After a load action is 1: the first stroke stamps 1 and moves it to 2, the second
    // stamps 2 and moves it to 3, and Commit(false) then settles what is stamped 1.
    if (!changed) return;
    ++action;
    changed = false;
    if (action > 2) Commit(false);
}

void EditorModel::Commit(bool all) {
    if (all) action = 1;
    for (EditorRecord& r : CurrentList()) {
        if (r.state != RecordState::kAdded && r.state != RecordState::kRemoved) continue;
        if (!all && r.action >= action - 1) continue;
        r.state = r.state == RecordState::kAdded ? RecordState::kPlaced : RecordState::kFree;
        r.action = 0;
    }
}

void EditorModel::Undo() {
    if (action < 2) return;
    for (EditorRecord& r : CurrentList()) {
        // The counter has already moved past the stroke to undo: at action 3 it is the records
        // stamped 2 that are reversed.
        if (r.action != action - 1) continue;
        if (r.state == RecordState::kAdded)
            FreeRecord(r);
        else if (r.state == RecordState::kRemoved)
            r.state = RecordState::kPlaced;
    }
    // Settles what is left and sets action back to 1, so a second undo in a row does nothing.
    Commit(true);
}

void EditorModel::Draw(const hgeVector (&cells)[kFieldCols][kFieldRows]) {
    if (!ValidSlot(cur_slot) || !arr[cur_slot].active) return;
    EditorArrangement& a = arr[cur_slot];
    // With show_all off, a kCellApp record in a used but hidden list from 1 up blanks its cell in
    // list 0. The grid test has to come before the indexing.
    bool hidden_by_cellapp[kFieldCols][kFieldRows] = {};
    if (!show_all) {
        for (int ls = 1; ls < kEditorLists; ++ls) {
            if (!a.list_used[ls] || list_visible[ls]) continue;
            for (const EditorRecord& r : a.records[ls])
                if (r.InUse() && r.n[kId] == ElId::kCellApp && InGrid(r.n[kCol], r.n[kRow]))
                    hidden_by_cellapp[r.n[kCol]][r.n[kRow]] = true;
        }
    }
    auto draw = [&](EditorRecord& r) {
        if (!r.holder) return;
        const hgeVector& c = cells[r.n[kCol]][r.n[kRow]];
        r.holder->SetPosition(c.x, c.y, false);
        z_engine::UpdateAndDrawNode(r.holder);
    };
    const int lists = list_count[cur_arr];
    for (int n = 0; n < lists; ++n) {
        const int ls = list_map[cur_arr][n];
        if (!ValidList(ls) || !a.list_used[ls] || !list_visible[ls]) continue;
        std::vector<EditorRecord>& list = a.records[ls];
        for (int l = 0; l < kEditorLayers; ++l) {
            if (!layer_visible[l]) continue;
            for (auto& column : a.cell_map)
                for (int& cell : column) cell = -1;
            bool taken = false;
            for (int i = 0; i < static_cast<int>(list.size()); ++i) {
                EditorRecord& r = list[i];
                if (!r.InUse() || r.layer != l || !InGrid(r.n[kCol], r.n[kRow])) continue;
                if (r.n[kId] == ElId::kEmpty && !show_empty) continue;
                if (ls == 0 && hidden_by_cellapp[r.n[kCol]][r.n[kRow]]) continue;
                // Markers are drawn at once in slot order, so several in one cell all show. On the
                // other layers cell_map keeps one record per cell, the last in slot order.
                if (l == ElLayer::kMarker) {
                    draw(r);
                    continue;
                }
                a.cell_map[r.n[kCol]][r.n[kRow]] = i;
                taken = true;
            }
            if (!taken || l == ElLayer::kMarker) continue;
            // Drawing row by row lets a later row overlap the one before it, whatever order the
            // records were added in.
            for (int row = 0; row < kFieldRows; ++row)
                for (int col = 0; col < kFieldCols; ++col)
                    if (a.cell_map[col][row] >= 0) draw(list[a.cell_map[col][row]]);
        }
    }
}

void EditorModel::ToDescription(LevelDescription& out) const {
    out = LevelDescription{};
    out.count = count;
    for (int k = 0; k < count; ++k) {
        const EditorArrangement& a = arr[order[k]];
        LevelArrangement& d = out.arrangements[k];
        d.pos = pos[k];
        d.list_count = list_count[k];
        for (int n = 0; n < list_count[k]; ++n) {
            // The output list is numbered by n, not by list slot, and an entry out of range leaves
            // list n empty instead of shifting those after it.
            const int ls = list_map[k][n];
            if (!ValidList(ls)) continue;
            for (const EditorRecord& r : a.records[ls])
                if (r.InUse()) d.lists[n].push_back(r.n);
        }
    }
}

void EditorModel::FromDescription(const LevelDescription& level) {
    const int saved_action = action;
    // Action 0 makes AddRecord place the records as settled, so a load cannot be undone. The
    // caller's value is put back at the end.
    action = 0;
    count = std::clamp(level.count, 0, kEditorArrangements);
    for (int slot = 0; slot < kEditorArrangements; ++slot) {
        order[slot] = slot;
        for (int& m : list_map[slot]) m = 0;
        list_count[slot] = 0;
        if (slot < count)
            ClearArrangement(slot);
        else
            Deactivate(slot);
    }
    for (int k = 0; k < count; ++k) {
        const LevelArrangement& d = level.arrangements[k];
        pos[k] = d.pos;
        list_count[k] = std::clamp(d.list_count, 1, kEditorLists);
        for (int n = 0; n < list_count[k]; ++n) {
            list_map[k][n] = n;
            // AddRecord refuses a list that is not in use, so this has to come before the records.
            UseList(k, n);
            for (const LevelFileRecord& rec : d.lists[n]) {
                E_RecordBuffer = rec;
                AddRecord(k, n);
            }
        }
    }
    action = saved_action;
}

void EditorModel::Reset() {
    for (int slot = 0; slot < kEditorArrangements; ++slot) Deactivate(slot);
    count = 0;
    cur_arr = cur_slot = cur_list = cur_list_slot = 0;
}

void E_BuildRecordNodes(int slot, int list_slot, int record) {
    if (slot < 0 || slot >= kEditorArrangements || list_slot < 0 || list_slot >= kEditorLists) return;
    std::vector<EditorRecord>& list = g_editor_model.arr[slot].records[list_slot];
    if (record < 0 || record >= static_cast<int>(list.size())) return;
    EditorRecord& r = list[record];
    if (r.holder) r.holder->RemoveAllChildren(false);
    E_BuildRecordPictures(r);
}

void E_CountFlagGroups() {
    EditorModel& m = g_editor_model;
    for (int& c : E_FlagGroupCount) c = 0;
    auto count = [](int group, int value) {
        if (group > 0 && group < kFlagGroupCounts && value == -1) ++E_FlagGroupCount[group];
    };
    auto each = [&](auto&& f) {
        for (int k = 0; k < m.count; ++k) {
            EditorArrangement& a = m.arr[m.order[k]];
            if (!a.active) continue;
            for (int ls = 0; ls < kEditorLists; ++ls) {
                if (!a.list_used[ls]) continue;
                for (EditorRecord& r : a.records[ls])
                    if (r.InUse()) f(r);
            }
        }
    };
    // Two passes are needed, because a trans record may come before elements of its group and the
    // counts must be complete first. The two flag pairs count separately: an element with -1 for
    // group 3 in both adds 2.
    each([&](EditorRecord& r) {
        count(r.n[kFlag0], r.n[kFlag1]);
        count(r.n[kFlag20], r.n[kFlag21]);
    });
    each([&](EditorRecord& r) {
        if (r.n[kId] != ElId::kTrans || r.n[kAmount0] <= 0) return;
        const int b = E_FlagGroupCountOf(r.n[kAmount0]);
        // The screen calls this every frame, so a record that already agrees is skipped. For group
        // 3 with 5 counted, the amount becomes 5 and the text f3/5.
        if (b == r.n[kAmount1] && r.flag_text) return;
        r.n[kAmount1] = b;
        if (r.flag_text) r.flag_text->SetText((boost::format("f%1%/%2%") % r.n[kAmount0] % b).str());
    });
}
