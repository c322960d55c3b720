// Free nodes: up to 300 effect nodes that belong to no element (hover waves, blast marks, flying
// pieces, explosions), made by name or as copies, shared by all fields. A node either hangs under
// the current field's root in a cell's draw order or is drawn by the pool itself; it is freed
// when its effect ends unless it is kept.
#pragma once

#include <string>

#include "engine/scene/z_node.h"
#include "platform/hge/hge_vector.h"

inline constexpr int kFreeNodes = 300;

class S_FREENODE {
public:
    int state[kFreeNodes] = {};
    std::string node_name[kFreeNodes];
    std::string fx_name[kFreeNodes];
    hgeVector pos[kFreeNodes];
    int col[kFreeNodes] = {};
    int row[kFreeNodes] = {};
    z_engine::NodePtr node[kFreeNodes];
    int standalone[kFreeNodes] = {};
    int field[kFreeNodes] = {};
    unsigned char has_attached[kFreeNodes] = {};
    std::string attached_name[kFreeNodes];
    z_engine::NodePtr attached[kFreeNodes];
    unsigned char keep[kFreeNodes] = {};
    int order[kFreeNodes] = {};

    void Reset();
    // The first free slot; -1 (logged) when none.
    int GenNum();
    // A node made by name, started on the effect (none when empty) and placed at (x, y); unless
    // standalone it joins the current field's root on the draw layer of the slot and cell. -1
    // when the pool is full, or (logged) for a field node whose cell or draw slot is off the
    // tables.
    int Add(const std::string& node_name, const std::string& fx, float x, float y, int col, int row, int standalone,
            int draw_slot);
    // The same with a deep copy of the source node.
    int AddCopy(const z_engine::NodePtr& source, const std::string& fx, float x, float y, int col, int row,
                int standalone, int draw_slot);
    // A second node under the slot's node, once.
    void Attach(int slot, const std::string& name);
    void SetKeep(int slot, bool value);
    void SetOrder(int slot, int value);
    void Free(int slot);
    // Draws the standalone nodes (order 0 or less first, then above 0) and frees every node not
    // kept whose effect has ended.
    void Render();

    static bool ValidSlot(int slot) { return slot >= 0 && slot < kFreeNodes; }

private:
    int Place(const z_engine::NodePtr& made, const std::string& name, const std::string& fx, float x, float y, int col,
              int row, int standalone, int draw_slot);
    void Visit(int slot);
};

extern S_FREENODE s_freenode;
