// A playing field: 17x11 cells, each holding a stack of up to nine element indices into the
// field's element store, with the queries chain input, hints, the generator and the animation
// manager ask of cells. Five fields exist for the whole run; the current one is in play.
#pragma once

#include <string>

#include "engine/scene/z_node.h"
#include "game/field/s_geom.h"

using z_engine::NodePtr;

namespace z_engine {
class LuaRef;
}
using z_engine::LuaRef;

inline constexpr int kFieldCount = 5;
inline constexpr int kStackMax = 9;
inline constexpr int kExtraLists = 20;
inline constexpr int kExtraRecords = 500;
inline constexpr int kStagingSize = 19;

// CellState
namespace CellState {
inline constexpr int kNone = 0;
inline constexpr int kPresent = 1;
inline constexpr int kLater = 2;
}  // namespace CellState

struct S_CELL {
    int num_el = 0;
    int el[kStackMax + 1] = {};
    int el_id[kStackMax + 1] = {};
    int state = CellState::kNone;
    hgeVector pos;
    hgeVector edge[6];
    unsigned char busy = 0;
    unsigned char falling = 0;
    int fall_el = -1;
    int arrive_num = 0;
    int arrive[kStackMax + 1] = {};
};

class S_GF {
public:
    int gf = 0;
    S_CELL cell[kFieldCols][kFieldRows];
    hgeVector pos;
    NodePtr root;
    int keep_empty[kFieldCols][kFieldRows] = {};
    int mark[kFieldCols][kFieldRows] = {};
    int extra_amount = 0;
    int extra_num[kExtraLists] = {};
    int extra[kExtraLists][kExtraRecords][kStagingSize] = {};
    int found_slot = -1;

    // Empties every cell (state none, no stack, not busy) and makes the root node when missing.
    void Reset(int index);
    // Builds field `index` from the level global "lea_%1%" (index + 1): a new root at the field's
    // position, the cells and elements of its main list, its extra lists kept off the board, the
    // cells that come later hidden, and the outline. The root is left transparent until the field
    // appears. False (logged) when the level lacks a table the reader indexes; a record outside
    // the grid is skipped (logged).
    bool Load(int index, const LuaRef& level_globals);

    // Stack operations.
    void AddElToGF(int element);
    int AddEl(int kind, int col, int row, int add, int num, int skin, int flag0, int flag1);
    int AddElFromLua(const LuaRef& table);
    int AddStaged();
    void DelElAt(int col, int row, int slot, bool free);
    void DelElFromGF(int col, int row, int kind, bool free);
    void DelElOfLayer(int col, int row, int layer, int keep, bool free);
    void DelElOfClass(int col, int row, int el_class, int keep, bool free);
    void MoveEl(int col, int row, int slot, int col2, int row2);
    void SetCellLater(int col, int row, bool later);

    // Queries; a cell outside the grid answers -1, false or (0, 0).
    bool CellExists(int col, int row) const;
    bool IsCellFree(int col, int row) const;
    bool IsCellBusy(int col, int row) const;
    void SetCellBusy(int col, int row, unsigned char value);
    bool HasLayer(int layer, int col, int row) const;
    bool HasLayerAny(int layer, int col, int row) const;
    bool HasClass(int el_class, int col, int row) const;
    int FindEl(int kind, int add, int col, int row);
    int FindElAny(int kind, int add, int col, int row);
    int FindElOfClass(int el_class, int col, int row);
    int GetSelectable(int col, int row, int& colour) const;
    int GetChainable(int col, int row) const;
    int CountElFree(int kind, int add, int cover, bool skip_busy) const;
    int FindNthEl(int kind, int add, int n, int& out_col, int& out_row, int cover);
    int FindFirstEl(int kind, int add, int cover, int& out_slot, int& out_col, int& out_row) const;
    int CountEl(int kind, int add, int mode);
    hgeVector GetCellPos(int col, int row) const;
    hgeVector GetEdgePos(int col, int row, int dir) const;
    bool IsNeighbour(int col, int row, int col2, int row2, bool check_border) const;
    bool IsSeparated(int col, int row, int col2, int row2, int dir) const;
    int RayStep(int col, int row, int col2, int row2, int dir);

    // The fall (s_fall.cpp). FallStep moves the content of (col, row) one cell down, with row -1
    // the space above the top row: 0 nothing happened, 1 it drops out of the board, 2 it fell into
    // the target, 3 a new element was generated in the target. Mode 0 starts a fall (after the
    // delay in ms, -1 none), mode 1 continues one.
    int FallStep(int col, int row, int& target_col, int& target_row, int mode, int delay);
    int GetFallClass(int col, int row) const;
    bool CanReceive(int col, int row) const;
    bool CanDropOut(int col, int row) const;
    bool IsPinned(int col, int row) const;
    bool IsFallDone(int col, int row) const;
    void ClearFalling(int col, int row);
    void SetFalling(int col, int row);
    void PlayFallEnd(int col, int row);
    void EndFall(int col, int row);

    // Effects and drawing.
    void MarkCell(bool on, int col, int row);
    void PlayCellFx(int col, int row, const std::string& fx);
    void PlayPieceFx(int col, int row, const std::string& fx);
    void Draw();
    void Layout();

private:
    // Removes, bottom first, every element but `keep` whose record matches.
    template <class Match>
    void DelElWhere(int col, int row, int keep, bool free, Match match);
    bool Covered(int col, int row, int cover) const;
    // Calls visit(col, row, slot), row by row, for every element of the kind (of the add, when
    // above 0) that nothing of the cover hides on a present cell (not busy, with skip_busy);
    // stops at the first visit that returns true.
    template <class Visit>
    void EachFreeEl(int kind, int add, int cover, bool skip_busy, Visit visit) const;
    int FirstOfClass(const S_CELL& c, int el_class) const;
    bool StackHasBorder(const S_CELL& c, int side) const;
};

extern S_GF s_gf[kFieldCount];
extern int cur_field;   // the field in play, 0..4
extern int lea_amount;  // fields of the level
