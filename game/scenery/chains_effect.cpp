#include "game/scenery/chains_effect.h"

#include <algorithm>

#include "engine/core/z_log.h"
#include "engine/core/z_numeric.h"
#include "engine/scene/z_node_factory.h"
#include "game/services/game_random.h"

namespace {

// A first y below this asks for a random start.
constexpr float kRandomStart = -10000.0f;

int Trunc(float v) { return z_engine::TruncateToInt(v); }

float FollowerX(int dir, float x, float length) {
    if (dir == 1) return x + length;
    if (dir == 2) return x - length;
    return 0;
}

}  // namespace

void ChainsEffect::Load(const LuaRef& table) {
    active_ = true;
    try {
        const LuaRef chains = table.IsTable() ? table["chains"] : table;
        if (!chains.IsTable()) {
            Z_LOG(EngineLog::Error, "chains effect: no chains table");
            count_ = 0;
            return;
        }
        const int n = chains.Length();
        if (n > kChains) Z_LOG(EngineLog::Error, "chains effect: more than five chains; the rest are ignored");
        count_ = std::min(n, kChains);
        for (int i = 0; i < count_; ++i) {
            const LuaRef e = chains[i + 1];
            Chain& c = chain_[i];
            c = Chain{};
            if (!e.IsTable()) {
                Z_LOG(EngineLog::Error, "chains effect: a chain entry is no table");
                continue;
            }
            c.node = e["node"].ToString();
            c.fx = e["fx"].ToString();
            c.dir = e["dir"].ToInt();
            c.start_x = e["start_x"].ToFloat();
            c.end_x = e["end_x"].ToFloat();
            c.length = e["length"].ToFloat();
            const LuaRef ry = e["random_y"];
            const LuaRef first = e["pos_first"];
            if (!ry.IsTable() || !first.IsTable()) {
                Z_LOG(EngineLog::Error, "chains effect [" + c.node + "]: random_y or pos_first is no table");
                continue;
            }
            c.y_min = ry[1].ToFloat();
            c.y_max = ry[2].ToFloat();
            c.first_x = first[1].ToFloat();
            c.first_y = first[2].ToFloat();
            StartChain(i);
        }
    } catch (const z_engine::Lua::Error&) {
        Z_LOG(EngineLog::Error, "chains effect: the table cannot be read");
    }
}

void ChainsEffect::StartChain(int i) {
    Chain& c = chain_[i];
    c.started = true;
    a_[i] = z_engine::NodeFactory::Instance().GetNode(c.node);
    b_[i] = z_engine::NodeFactory::Instance().GetNode(c.node);
    float ax = c.first_x, ay = c.first_y;
    if (c.first_y < kRandomStart) {
        ax = static_cast<float>(RandomRange(Trunc(c.start_x), Trunc(c.end_x)));
        ay = static_cast<float>(RandomRange(Trunc(c.y_min), Trunc(c.y_max)));
    }
    const float bx = FollowerX(c.dir, ax, c.length);
    const float by = static_cast<float>(RandomRange(Trunc(c.y_min), Trunc(c.y_max)));
    a_[i]->SetPosition(ax, ay, true);
    b_[i]->SetPosition(bx, by, true);
}
