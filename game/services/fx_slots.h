// A pool of 100 one-shot effect nodes: a screen spawns a node by its descriptor name, the pool
// draws it every frame until the node dies, and each spawn gets a running id.
#pragma once

#include <string>

#include "engine/scene/z_node.h"

class FxSlots {
public:
    static constexpr int kSlots = 100;

    FxSlots() = default;
    ~FxSlots();
    FxSlots(const FxSlots&) = delete;
    FxSlots& operator=(const FxSlots&) = delete;

    // The new id, or -1 when every slot is used.
    int Spawn(const std::string& name);
    // Updates and draws every used slot's node, freeing the slots whose node died.
    void Render();
    // The slot index freed, or -1 when no used slot has the id.
    int Free(int id);
    void Clear();
    int SlotOf(int id) const;
    const z_engine::NodePtr& NodeAt(int slot) const { return nodes_[slot]; }

private:
    bool used_[kSlots] = {};
    int ids_[kSlots] = {};
    int counter_ = 0;
    z_engine::NodePtr nodes_[kSlots];
};
