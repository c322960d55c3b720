/*
 * Keeps a board's outline matched to its cells by giving each open side of a present cell a node
 * from a fixed pool of slots. Build compares the sides with has_edge, takes slots through LoadNode
 * and either frees closed ones at once or marks them vanishing. Update then has to run until the
 * fade effects end, since it is what returns those slots to the pool. Init must set the field
 * index first, because cells and the root node are looked up through it.
 */
#include "game/field/s_edge.h"

#include <boost/format.hpp>

#include "engine/fx/z_fx.h"
#include "engine/scene/z_node_factory.h"
#include "game/services/game_random.h"
#include "game/services/screen_log.h"

S_EDGE s_edge[kFieldCount];

namespace {

bool ValidSlot(int slot) { return slot >= 0 && slot < kEdgeSlots; }

// A cell whose neighbour in the direction is off the grid, absent or still to come.
bool SideOpen(const S_GF& field, int dir, int col, int row) {
    const int nc = s_geom.nb_col[dir][col][row];
    const int nr = s_geom.nb_row[dir][col][row];
    // Tested before the cell lookup, as -1 would index outside the grid.
    if (nc == -1 || nr == -1) return true;
    const int state = field.cell[nc][nr].state;
    return state == CellState::kNone || state == CellState::kLater;
}

}  // namespace

void S_EDGE::Init(int field) {
    gf = field;
    vanishing = 0;
    // edge_slot needs no reset, since it is read only where has_edge is set.
    for (auto& dir : has_edge)
        for (auto& column : dir)
            for (int& v : column) v = 0;
    for (int& s : slot_state) s = EdgeSlot::kFree;
}

void S_EDGE::Build(bool with_fx) {
    const S_GF& field = s_gf[gf];
    for (int r = 0; r < kFieldRows; ++r) {
        for (int c = 0; c < kFieldCols; ++c) {
            if (field.cell[c][r].state != CellState::kPresent) continue;
            for (int d = 0; d < 6; ++d) {
                const bool open = SideOpen(field, d, c, r);
                if (open && !has_edge[d][c][r]) {
                    const int slot = LoadNode(d, c, r);
                    edge_slot[d][c][r] = slot;
                    // With the pool full, has_edge stays 0, so the next Build tries this side
                    // again.
                    if (slot < 0) continue;
                    has_edge[d][c][r] = 1;
                    if (with_fx) nodes[slot]->StartFx("s_edge_app");
                } else if (!open && has_edge[d][c][r]) {
                    // Cleared before the fade ends, so a side that reopens meanwhile gets a new
                    // slot while the old node finishes in its own.
                    has_edge[d][c][r] = 0;
                    const int slot = edge_slot[d][c][r];
                    if (!ValidSlot(slot)) continue;
                    if (with_fx) {
                        slot_state[slot] = EdgeSlot::kVanishing;
                        nodes[slot]->StartFx("s_edge_dis");
                        vanishing = 1;
                    } else {
                        FreeNode(slot);
                    }
                }
            }
        }
    }
}

int S_EDGE::LoadNode(int dir, int col, int row) {
    int slot = -1;
    for (int i = 0; i < kEdgeSlots; ++i) {
        if (slot_state[i] == EdgeSlot::kFree) {
            slot = i;
            break;
        }
    }
    if (slot == -1) {
        ScreenLog::Error("_S_EDGE::LoadNode: full");
        return -1;
    }
    // Direction 2 with a roll of 0 gives "s_edge_3_1"; the roll varies the picture.
    const std::string name = (boost::format("s_edge_%1%_%2%") % (dir + 1) % (1 + RandomRange(0, 3))).str();
    NodePtr node = z_engine::NodeFactory::Instance().GetNode(name);
    // The fallback keeps nodes[slot] non-null, which Build relies on when it starts an effect
    // unchecked.
    if (!node) node = z_engine::NodeFactory::CreateBasicNode();
    node->SetLayer(s_geom.draw_layer[1][col][row], true);
    const hgeVector& p = s_gf[gf].cell[col][row].pos;
    node->SetPosition(p.x, p.y, false);
    nodes[slot] = node;
    slot_state[slot] = EdgeSlot::kShown;
    S_GF& field = s_gf[gf];
    if (!field.root) field.root = z_engine::NodeFactory::CreateBasicNode();
    field.root->AddChild(node, true);
    return slot;
}

void S_EDGE::FreeNode(int slot) {
    if (!ValidSlot(slot)) return;
    slot_state[slot] = EdgeSlot::kFree;
    // Detaching comes before the reset, which drops the pointer needed to find the child.
    if (nodes[slot] && s_gf[gf].root) s_gf[gf].root->RemoveChild(nodes[slot], true);
    nodes[slot].reset();
}

void S_EDGE::Update() {
    if (!vanishing) return;
    bool any = false;
    for (int i = 0; i < kEdgeSlots; ++i) {
        if (slot_state[i] != EdgeSlot::kVanishing) continue;
        any = true;
        // A missing node or effect counts as finished, so its slot cannot stay vanishing forever.
        const auto fx = nodes[i] ? nodes[i]->GetFx() : nullptr;
        if (!fx || fx->IsFinished()) FreeNode(i);
    }
    // The flag drops on the first pass that finds no fading slot, one call after the last was
    // freed.
    if (!any) vanishing = 0;
}

void S_EDGE::PlayFx(int col, int row, const std::string& fx) {
    if (!S_GEOM::InGrid(col, row)) return;
    for (int d = 0; d < 6; ++d) {
        if (!has_edge[d][col][row]) continue;
        const int slot = edge_slot[d][col][row];
        if (ValidSlot(slot) && slot_state[slot] == EdgeSlot::kShown && nodes[slot]) nodes[slot]->StartFx(fx);
    }
}
