// A decoration that keeps a picture crossing the view endlessly: each chain is a pair of copies
// of one node, A and B, flying one after the other towards the same end x a fixed distance apart.
// Whenever a copy ends its pass it starts again one distance behind its partner at a new height.
// A background draws the effect with Render; the world map hangs the copies in its own scene and
// only calls Update.
#pragma once

#include <string>

#include "engine/core/z_lua.h"
#include "engine/scene/z_node.h"

class ChainsEffect {
public:
    static constexpr int kChains = 5;

    // Reads "chains" in order and starts each chain in its slot. Only the first five entries are
    // read (the rest are logged and ignored); an entry that is no table or lacks its "random_y" or
    // "pos_first" table is logged and left out (its slot stays empty). A table without a "chains"
    // table is logged and leaves the effect inactive with no chain. Earlier chains are not
    // cleared: a second load overwrites the slots it reads.
    void Load(const LuaRef& table);
    void StartChain(int i);
    // Relaunches the copies whose pass ended. Does not look at the active flag.
    void Update();
    // Restarts one copy (0 = A, 1 = B) of chain i one length behind its partner.
    void Relaunch(int i, int copy);
    // When active: Update, then each started chain's A and B are stepped and drawn.
    void Render();

    bool IsActive() const { return active_; }
    int ChainCount() const { return count_; }
    const z_engine::NodePtr& NodeA(int i) const { return a_[i]; }
    const z_engine::NodePtr& NodeB(int i) const { return b_[i]; }
    bool IsStarted(int i) const { return chain_[i].started; }

private:
    struct Chain {
        std::string node;
        std::string fx;
        int dir = 0;
        float start_x = 0, end_x = 0, length = 0;
        float y_min = 0, y_max = 0;
        float first_x = 0, first_y = 0;
        bool started = false;
    };

    bool ReadChain(const LuaRef& entry, Chain& c);
    // Plays the chain's FX on one copy as a horizontal pass from (x, y) to the end x.
    void Pass(const z_engine::NodePtr& copy, const Chain& c, float x, float y);

    bool active_ = false;
    int count_ = 0;
    Chain chain_[kChains];
    z_engine::NodePtr a_[kChains];
    z_engine::NodePtr b_[kChains];
};
