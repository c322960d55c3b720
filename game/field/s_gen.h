// The element generator: every new piece that enters the board. Per level it reads the level's
// list of "levels_ver" (kinds with their add, a trigger that switches an entry on and off, a bound
// on how many may stand on the board, and a cycle of up to five scenarios that set the entry's
// weight as moves go by) and keeps a set of what may be generated now, picked from by weight. It
// fills the empty cells of a new level, lets cover elements appear on chips once the board has
// settled after a move, forces the early chests of a bonus level, and plans the mixing of the
// board's chips. Everything acts on the current field except the level-start fill.
#pragma once

#include "game/field/s_geom.h"

inline constexpr int kGenEntries = 50;
inline constexpr int kGenScens = 5;
inline constexpr int kGenSets = 5;
inline constexpr int kGenSetSize = 50;

class S_GEN {
public:
    // The entries of the level's list.
    int count = 0;
    int el[kGenEntries] = {};
    int add[kGenEntries] = {};  // -100: one of the level's colours, or every lightning set
    int num[kGenEntries] = {};
    int skin[kGenEntries] = {};
    bool cover[kGenEntries] = {};
    int trigger[kGenEntries] = {};
    int trigger_value[kGenEntries] = {};
    int max_num[kGenEntries] = {};  // 0 or less: no bound
    int scens_num[kGenEntries] = {};
    int scen[kGenEntries] = {};
    int scen_min[kGenEntries][kGenScens] = {};
    int scen_max[kGenEntries][kGenScens] = {};
    int scen_len[kGenEntries][kGenScens] = {};
    int scen_weight[kGenEntries][kGenScens] = {};  // a cover entry's chance in percent per try
    int scen_tries[kGenEntries][kGenScens] = {};
    int scen_moves[kGenEntries] = {};

    // The entry sets: 0 what may be generated now, 1 its chips alone (fills and mixing).
    int set_count[kGenSets] = {};
    int set_el[kGenSets][kGenSetSize] = {};
    int set_add[kGenSets][kGenSetSize] = {};
    int set_num[kGenSets][kGenSetSize] = {};
    int set_skin[kGenSets][kGenSetSize] = {};
    int set_weight[kGenSets][kGenSetSize] = {};
    int set_max[kGenSets][kGenSetSize] = {};
    int set_on_board[kGenSets][kGenSetSize] = {};  // -1 when unbounded

    bool skip_step = false;
    bool run_request = false;
    bool bonus = false;
    int chest_state = 0;
    int chest_countdown = 0;

    // The mix plan of the current field: 0 untouched, 1 a plain chip not chosen, 2 re-rolled,
    // 3 part of a planned trio; the element replacing the chip in states 2 and 3.
    int mix_state[kFieldCols][kFieldRows] = {};
    int mix_el[kFieldCols][kFieldRows] = {};
    int mix_add[kFieldCols][kFieldRows] = {};
    int mix_num[kFieldCols][kFieldRows] = {};
    int mix_skin[kFieldCols][kFieldRows] = {};
    bool slot_used[2] = {};
    int slot_cols[2][3] = {};
    int slot_rows[2][3] = {};
    int slot_colour[2][3] = {};  // 0: a random chip colour
    int tri_cols[3] = {};
    int tri_rows[3] = {};

    // Per level (re)start, from the field's rebuild: the entries read (an entry the reader cannot
    // take is logged and skipped), the set built, and with the refill on, the empty cells filled.
    void Load();
    // Set 0 built again from the entries; after loading and after every accepted chain.
    void Rebuild();
    // Set k = the chips of set 0, unbounded.
    void CopyChips(int k);
    // The weighted pick: an index into set k, or -1 when nothing can be picked.
    int Pick(int k);
    // One accepted chain: the scenarios advance; the first chain of a level does not count.
    void Step();
    // The board has settled after a move: cover elements may appear on chips.
    void RunScens();
    // Every empty cell of every field of the level gets a chip, except those kept empty.
    void FillEmpty();
    // Plans the mixing of percent of the current field's free plain chips (the callers replace
    // the chips of cells in states 2 and 3).
    void Mix(int percent);
    void PlanMix();
    void PlanSlot(int slot, int col, int row, int colour);
    bool FindTriple(int col, int row);

private:
    bool IsOn(int entry) const;
    // How many of the entry's kind stand on the board, or max_num - 1 when unbounded.
    int OnBoard(int entry, int add) const;
    // Appends to a set; false (the rebuild's message logged once) when the set is full.
    bool Join(int k, int entry, int el, int add, int max, int on_board);
    int FindInSet(int k, int el, int add) const;
    void PlanCollectible(int col, int row);
    void PlanNeighbours(int col, int row);
    bool set_full_logged_ = false;
};

extern S_GEN s_gen;
