// Chain drawing on the board. While the left button is held the pointer passes over neighbouring
// cells whose pieces share a colour (coins and other colourless pieces join any chain) and each
// cell it enters joins the chain; a cell skipped by a fast drag is filled in, a pointer near a
// matching neighbour takes it, and moving back onto the chain cuts it there. The pointer's whole
// path counts, not only where each frame finds it: every place the system reported since the last
// frame is followed in small steps, so a drag is drawn alike at any frame rate. Marks, arrows in the
// chain's colour, blast previews of bombs and lightnings and coin previews follow the chain. On
// release a chain of three or more cells that has a colour hits its cells and their neighbours,
// tells the statistics, turns its coin previews into coins and advances the generator; anything
// else is dropped without a trace. Everything acts on the current field.
//
// The same object watches the idle player: after the level's hint time it shows one of the best
// takeable groups, and after its no-move time with no group left it has the board re-dealt, or
// fails a level that does not refill (unless a hero is charged). Hints and groups: s_hint.cpp.
#pragma once

#include "engine/scene/z_node.h"
#include "game/field/s_geom.h"
#include "game/services/game_timer.h"

using z_engine::NodePtr;

inline constexpr int kChainMax = kFieldCols * kFieldRows;
inline constexpr int kCoinPreviews = 3;
inline constexpr int kArrowSets = 16;  // chip colours 1..15, then the set of a chain without colour
inline constexpr int kNearRadius = 55;
// Well under a cell's narrowest part (32 pixels across its flat top), so no cell is stepped over.
inline constexpr float kPathStep = 4.0f;
inline constexpr int kHintGroups = 50;
inline constexpr int kHintGroupCells = 186;

class S_INPUT {
public:
    NodePtr cell_node;
    int hover_col = -1, hover_row = -1;
    int touch_col = -1, touch_row = -1;
    int chain_index[kFieldCols][kFieldRows];
    bool selecting = false;
    int len = 0;
    int colour = -1;
    bool ready = false;
    int cols[kChainMax] = {};
    int rows[kChainMax] = {};
    int kinds[kChainMax] = {};
    int colours[kChainMax] = {};
    bool marked[kChainMax] = {};
    NodePtr mark_nodes[kChainMax];
    NodePtr link_nodes[kChainMax];
    int blast[kFieldCols][kFieldRows];
    int blast_mark[kFieldCols][kFieldRows];
    NodePtr blast_mark_node;
    NodePtr arrow_nodes[kArrowSets][6];
    NodePtr start_node;
    NodePtr coin_nodes[kCoinPreviews];
    bool coin_shown[kCoinPreviews] = {};
    // Hints and no-move detection.
    CountdownTimer poll_timer;
    CountdownTimer hint_timer;
    CountdownTimer nomove_timer;
    // The level's hint and no-move times (ms), taken from the level flow at every level start.
    int hint_ms = 0;
    int nomove_ms = 0;
    // Per cell: 0 in no group, 4 a colourless member, 5 a coloured member.
    int group_mark[kFieldCols][kFieldRows] = {};
    int group_count = 0;
    int best_priority = 0;
    int group_size[kHintGroups] = {};
    int group_priority[kHintGroups] = {};
    int group_cols[kHintGroups][kHintGroupCells + 1] = {};
    int group_rows[kHintGroups][kHintGroupCells + 1] = {};

    S_INPUT();

    // Per level (re)start: the templates built, the tables cleared, no chain.
    void Init();
    // One frame of pointer handling; the field skips it while its input is locked.
    void Input();
    // The pointer is on the cell (-1, -1: on none) while the button is held.
    void Touch(int col, int row);
    // Takes the neighbour of the chain's end that the pointer is within 55 pixels of.
    void TouchNear(int col, int row);
    void Append(int col, int row, int el, int colour);
    // Cuts the chain after position i.
    void Truncate(int i);
    // Ends the chain; scores it when accept is set and the chain is ready.
    void Release(bool accept);
    // Drops the chain being drawn (of the one chain object) without scoring when it passes
    // through the cell, or always for (-1, -1).
    static void CancelChain(int col, int row);
    // Rebuilds the arrow of one position, or of positions 0..count-1.
    void BuildLinks(int count, bool single, int position);
    void UpdateCellMarks(bool clear);
    void UpdateBlastMarks();
    // The coin previews of the chain's length; with make, coins are queued under them.
    void UpdateChainCoins(bool make);
    // The hint and no-move timers' frame step, from the end of Input.
    void UpdateHint();
    // Grows the group the cell seeds and stores it when it has three cells or more.
    bool FindGroup(int col, int row);
    // Raises the priorities of the stored groups by what they hold; sets best_priority.
    void RankGroups();
    // Clears the groups and tries every cell as a seed; with first_only it stops at the first group.
    int ScanGroups(bool first_only);
    // Plays the hint on one of the best groups, chosen at random.
    void ShowHint();

private:
    void ClearTables();
    // The place of the pointer being handled, in whole pixels.
    void Pointer(int& x, int& y) const;
    // The cell with a piece under the place, or (-1, -1).
    static void CellAt(int x, int y, int& col, int& row);
    // The held pointer at a place: the cell there joins the chain, cuts it or starts one.
    void Held(int x, int y);
    // The frame's path of the held pointer, from where the last frame read it through every place
    // reported since, in steps no longer than kPathStep.
    void FollowPath();
    void Walk(const hgeVector& from, const hgeVector& to);
    // The blast preview's cells of a bomb or lightning at chain position k.
    void MarkBlast(int k);
    // The element of the neighbour in direction d of the chain's end that could join the chain
    // (on the grid, not in it yet, takeable in a colour that goes with the chain's, no border
    // between), with its cell and colour; -1 when there is none.
    int Candidate(int d, int& nc, int& nr, int& c2) const;

    int at_x_ = 0, at_y_ = 0;
};

extern S_INPUT s_input;
