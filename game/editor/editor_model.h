// The level the editor holds while it is edited: up to five arrangements, each with up to 20
// lists of up to 3500 element records, the rules of placing and removing at a cell, a one-step
// undo, and the drawing of the current arrangement with the draw bar's switches.
//
// A list keeps its records in slots, the lowest free slot first; a list grows its slots on use up
// to its 3500, so that a small level costs little. A reused slot keeps its holder node and only
// gets new pictures. Slot 0 of every main list is the cursor preview: never free, drawn, counted
// or written.
#pragma once

#include <vector>

#include <boost/shared_ptr.hpp>

#include "engine/scene/z_node.h"
#include "game/editor/editor_record.h"
#include "game/editor/level_file.h"
#include "game/field/s_geom.h"

struct EditorArrangement {
    bool active = false;
    int index = 0;
    int cell_map[kFieldCols][kFieldRows] = {};
    bool list_used[kEditorLists] = {};
    std::vector<EditorRecord> records[kEditorLists];  // at most kEditorListRecords each
};

inline constexpr int kEditorLayers = 7;

// True when a brush of one layer acts on a record of the other: a cell on cells and tiles, the
// top pieces, ropes and clouds on one another, every other layer on its own.
bool E_LayersMatch(int brush_layer, int record_layer);

class EditorModel {
public:
    // Slots.
    EditorArrangement arr[kEditorArrangements];

    // The level.
    int count = 0;
    int order[kEditorArrangements] = {0, 1, 2, 3, 4};
    hgeVector pos[kEditorArrangements];
    int list_count[kEditorArrangements] = {};
    int list_map[kEditorArrangements][kEditorLists] = {};
    int cur_arr = 0;   // arrangement number k
    int cur_slot = 0;  // its storage slot
    int cur_list = 0;  // list number n of the current arrangement
    int cur_list_slot = 0;
    int action = 0;
    bool changed = false;
    bool list_visible[kEditorLists] = {};
    bool layer_visible[kEditorLayers] = {true, true, true, true, true, true, true};
    bool show_empty = true;
    bool show_all = true;

    void ClearArrangement(int slot);
    void Deactivate(int slot);
    void UseList(int slot, int list_slot);
    void ClearList(int slot, int list_slot);
    // Adds E_RecordBuffer to the list; the slot used, or -1 (nothing added).
    int AddRecord(int slot, int list_slot);
    int AddFromTable(int slot, const LuaRef& table, int list_slot);
    // The lowest free slot of a list of the current arrangement, -1 when all 3500 are taken.
    int FindFree(int list_slot) const;
    int FindFree(int slot, int list_slot) const;

    // Editing at a cell of the current list with the brush (its col and row set to the cell).
    void Place(const LevelFileRecord& brush, bool dragging);
    void RemoveAt(int col, int row, int brush_layer);
    int FindAt(int col, int row, int layer) const;
    void MarkRemoved(int list_slot, int record);

    // The left button went up: a changed action ends.
    void EndAction();
    void Undo();
    void Commit(bool all);

    // Draws the current arrangement's visible lists with their cells at the given centres.
    void Draw(const hgeVector (&cells)[kFieldCols][kFieldRows]);

    // The current list's records.
    std::vector<EditorRecord>& CurrentList() { return arr[cur_slot].records[cur_list_slot]; }
    EditorRecord& Preview() { return arr[cur_slot].records[0][0]; }

    // The whole level as the file describes it (records in use, in slot order); and back, every
    // record placed at once.
    void ToDescription(LevelDescription& out) const;
    void FromDescription(const LevelDescription& level);
    // Everything inactive and freed.
    void Reset();
};

extern EditorModel g_editor_model;

// A record's pictures made anew under its holder; nothing for a slot, list or record outside the
// model.
void E_BuildRecordNodes(int slot, int list_slot, int record);
// Counts the elements marked "+" per link-flag group over the whole level (E_FlagGroupCount) and
// sets every trans record's second amount, and its flag text, to its group's count.
void E_CountFlagGroups();
