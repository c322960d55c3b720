/*
 * Keeps a fixed pool of slots for scene nodes that play an effect beside the board's elements. Add
 * and AddCopy both end in Place, which takes the first free slot and, when alone is 0, hangs the
 * node under the current field's root. Render visits the used slots and frees each one whose
 * effect has ended, unless SetKeep holds it until Free is called. Freed slots are handed out
 * again, so a slot number must not be used after its node is gone.
 */
#include "game/field/s_freenode.h"

#include "engine/fx/z_fx.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/field/s_gf.h"
#include "game/services/screen_log.h"

using z_engine::NodeFactory;

S_FREENODE s_freenode;

// Lets the nodes go without taking them off a field's root, which Free does.
void S_FREENODE::Reset() {
    for (int i = 0; i < kFreeNodes; ++i) {
        state[i] = 0;
        node[i].reset();
        attached[i].reset();
        has_attached[i] = 0;
    }
}

int S_FREENODE::GenNum() {
    for (int i = 0; i < kFreeNodes; ++i)
        if (state[i] == 0) return i;
    ScreenLog::Error("_S_FREENODE::GenNum: full");
    return -1;
}

int S_FREENODE::Add(const std::string& name, const std::string& fx, float x, float y, int c, int r, int alone,
                    int draw_slot) {
    return Place(NodePtr(), name, fx, x, y, c, r, alone, draw_slot);
}

int S_FREENODE::AddCopy(const NodePtr& source, const std::string& fx, float x, float y, int c, int r, int alone,
                        int draw_slot) {
    if (!source) return -1;
    return Place(source->CloneNode(true), std::string(), fx, x, y, c, r, alone, draw_slot);
}

int S_FREENODE::Place(const NodePtr& made, const std::string& name, const std::string& fx, float x, float y, int c,
                      int r, int alone, int draw_slot) {
    // A field node takes its layer from the cell and slot tables: outside them there is none.
    if (alone == 0 && (!S_GEOM::InGrid(c, r) || draw_slot < 0 || draw_slot >= kDrawSlots)) {
        ScreenLog::Error3("_S_FREENODE::Add: cell (%1%, %2%) or draw slot %3% off the field", c, r, draw_slot);
        return -1;
    }
    const int slot = GenNum();
    if (slot == -1) return -1;
    state[slot] = 1;
    node_name[slot] = name;
    fx_name[slot] = fx;
    pos[slot] = hgeVector(x, y);
    col[slot] = c;
    row[slot] = r;
    standalone[slot] = alone;
    // Remembered so that Free takes the node off this field's root even after cur_field has
    // changed.
    field[slot] = cur_field;
    keep[slot] = 0;
    has_attached[slot] = 0;
    attached[slot].reset();
    attached_name[slot].clear();
    order[slot] = 0;
    NodePtr n = made ? made : NodeFactory::Instance().GetNode(name);
    // A name that gives no node still gets a plain one, so Attach can use the node of a taken slot
    // without testing it.
    if (!n) n = NodeFactory::CreateBasicNode();
    node[slot] = n;
    if (!fx.empty()) n->StartFx(fx);
    n->SetPosition(x, y, false);
    if (alone == 0) {
        n->SetLayer(s_geom.draw_layer[draw_slot][c][r], true);
        S_GF& f = s_gf[cur_field];
        if (!f.root) f.root = NodeFactory::CreateBasicNode();
        f.root->AddChild(n, true);
    }
    return slot;
}

void S_FREENODE::Attach(int slot, const std::string& name) {
    // A slot takes one attached node: a second call changes nothing until the slot is used anew.
    if (!ValidSlot(slot) || state[slot] == 0 || has_attached[slot]) return;
    NodePtr a = NodeFactory::Instance().GetNode(name);
    if (!a) a = NodeFactory::CreateBasicNode();
    has_attached[slot] = 1;
    attached_name[slot] = name;
    attached[slot] = a;
    node[slot]->AddChild(a, true);
}

void S_FREENODE::SetKeep(int slot, bool value) {
    if (ValidSlot(slot)) keep[slot] = value ? 1 : 0;
}

void S_FREENODE::SetOrder(int slot, int value) {
    if (ValidSlot(slot)) order[slot] = value;
}

void S_FREENODE::Free(int slot) {
    if (!ValidSlot(slot)) return;
    state[slot] = 0;
    if (has_attached[slot] && node[slot] && attached[slot]) node[slot]->RemoveChild(attached[slot], true);
    has_attached[slot] = 0;
    attached[slot].reset();
    if (standalone[slot] == 0 && node[slot]) {
        const int f = field[slot];
        if (f >= 0 && f < kFieldCount && s_gf[f].root) s_gf[f].root->RemoveChild(node[slot], true);
    }
    node[slot].reset();
}

void S_FREENODE::Visit(int slot) {
    // A node under a field's root is drawn with the field; a standalone one is drawn here, before
    // it may be freed.
    if (standalone[slot] == 1) z_engine::UpdateAndDrawNode(node[slot]);
    if (keep[slot]) return;
    // A node without an effect has nothing left to play.
    const auto fx = node[slot] ? node[slot]->GetFx() : nullptr;
    if (!fx || fx->IsFinished()) Free(slot);
}

void S_FREENODE::Render() {
    bool second = false;
    for (int i = 0; i < kFreeNodes; ++i) {
        if (state[i] == 0) continue;
        // Slots with an order above 0 wait for the second pass, so standalone nodes among them
        // come out on top: slot 0 with order 1 is drawn after slot 5 with order 0.
        if (order[i] > 0) {
            second = true;
            continue;
        }
        Visit(i);
    }
    if (!second) return;
    for (int i = 0; i < kFreeNodes; ++i)
        if (state[i] != 0 && order[i] > 0) Visit(i);
}
