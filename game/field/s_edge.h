// A field's outline: an edge node on every side of a present cell that faces no present cell (the
// rim of the board and of its holes). Built without effects when the field loads; rebuilt with
// fading effects when cells come into play. One object per field, in step with the fields.
#pragma once

#include <string>

#include "game/field/s_gf.h"

inline constexpr int kEdgeSlots = 400;

namespace EdgeSlot {
inline constexpr int kFree = 0;
inline constexpr int kShown = 1;
inline constexpr int kVanishing = 3;
}  // namespace EdgeSlot

class S_EDGE {
public:
    int gf = 0;
    int has_edge[6][kFieldCols][kFieldRows] = {};
    int edge_slot[6][kFieldCols][kFieldRows] = {};
    unsigned char vanishing = 0;
    int slot_state[kEdgeSlots] = {};
    NodePtr nodes[kEdgeSlots];

    void Init(int field);
    // Brings the outline in line with the field's cells; with effects new edges fade in and
    // closed ones fade out before they are freed.
    void Build(bool with_fx);
    // The slot of a new edge node on that side of the cell; -1 (logged) when all are in use.
    int LoadNode(int dir, int col, int row);
    void FreeNode(int slot);
    // Frees the edges whose fade-out has ended.
    void Update();
    // Starts the effect on every shown edge of the cell.
    void PlayFx(int col, int row, const std::string& fx);
};

extern S_EDGE s_edge[kFieldCount];
