/*
 * Runs a fixed pool of nodes that it updates and draws itself. Spawn fills the first unused slot
 * and numbers it, Render draws the slots in index order and frees those whose node has died, and
 * Free and SlotOf find a slot by its id.
 */
#include "game/services/fx_slots.h"

#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"

namespace {
constexpr int kLastId = 999999998;
}

FxSlots::~FxSlots() {
    for (int i = 0; i < kSlots; ++i) {
        used_[i] = false;
        nodes_[i].reset();
    }
}

int FxSlots::Spawn(const std::string& name) {
    for (int i = 0; i < kSlots; ++i) {
        if (used_[i]) continue;
        nodes_[i] = z_engine::NodeFactory::Instance().GetNode(name);
        used_[i] = true;
        ++counter_;
        if (counter_ > kLastId) counter_ = 0;
        ids_[i] = counter_;
        return counter_;
    }
    return -1;
}

void FxSlots::Render() {
    for (int i = 0; i < kSlots; ++i) {
        if (!used_[i] || !nodes_[i]) continue;
        z_engine::UpdateAndDrawNode(nodes_[i]);
        if (!nodes_[i]->IsAlive()) Free(ids_[i]);
    }
}

int FxSlots::Free(int id) {
    const int slot = SlotOf(id);
    if (slot != -1) used_[slot] = false;
    return slot;
}

// Only the flags fall; a node pointer is held until its slot is reused or the pool is destroyed.
void FxSlots::Clear() {
    for (bool& u : used_) u = false;
    counter_ = 0;
}

int FxSlots::SlotOf(int id) const {
    for (int i = 0; i < kSlots; ++i)
        if (used_[i] && ids_[i] == id) return i;
    return -1;
}
