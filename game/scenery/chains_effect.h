// A decoration that keeps a picture crossing the view endlessly: each chain is a pair of copies
// of one node, A and B, a fixed distance apart. Only their start is built yet: Load makes the
// copies and places them where their first pass would begin, and they stand there; the passes
// and relaunches come with the scenery effects.
#pragma once

#include <string>

#include "engine/core/z_lua.h"
#include "engine/scene/z_node.h"

class ChainsEffect {
public:
    static constexpr int kChains = 5;

    // Reads "chains" (up to five entries; more are logged and ignored) and starts each chain. A
    // table without "chains", or an entry that is no table, gives no chain for it, with a log line.
    void Load(const LuaRef& table);
    // Relaunches the copies whose pass ended; the copies do not pass yet.
    void Update() {}

    bool IsActive() const { return active_; }
    int ChainCount() const { return count_; }
    const z_engine::NodePtr& NodeA(int i) const { return a_[i]; }
    const z_engine::NodePtr& NodeB(int i) const { return b_[i]; }

private:
    void StartChain(int i);

    struct Chain {
        std::string node;
        std::string fx;
        int dir = 0;
        float start_x = 0, end_x = 0, length = 0;
        float y_min = 0, y_max = 0;
        float first_x = 0, first_y = 0;
        bool started = false;
    };

    bool active_ = false;
    int count_ = 0;
    Chain chain_[kChains];
    z_engine::NodePtr a_[kChains];
    z_engine::NodePtr b_[kChains];
};
