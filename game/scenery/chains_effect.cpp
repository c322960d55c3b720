#include "game/scenery/chains_effect.h"

#include <algorithm>

#include "engine/core/z_log.h"
#include "engine/core/z_numeric.h"
#include "engine/fx/z_fx.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/services/game_random.h"

namespace {

// A first y below this asks for a random start.
constexpr float kRandomStart = -10000.0f;

int Trunc(float v) { return z_engine::TruncateToInt(v); }

// Where a copy starts behind a partner at x: dir 1 to the right, dir 2 to the left; any other
// direction puts it at x 0.
float BehindX(int dir, float x, float length) {
    if (dir == 1) return x + length;
    if (dir == 2) return x - length;
    return 0;
}

float RandomHeight(float lo, float hi) { return static_cast<float>(RandomRange(Trunc(lo), Trunc(hi))); }

bool Finished(const z_engine::NodePtr& node) {
    const boost::shared_ptr<z_engine::CFX> fx = node->GetFx();
    return fx && fx->IsFinished();
}

}  // namespace

void ChainsEffect::Load(const LuaRef& table) {
    try {
        const LuaRef chains = table.IsTable() ? table["chains"] : table;
        if (!chains.IsTable()) {
            Z_LOG(EngineLog::Error, "chains effect: no chains table");
            active_ = false;
            count_ = 0;
            return;
        }
        active_ = true;
        const int n = chains.Length();
        if (n > kChains) Z_LOG(EngineLog::Error, "chains effect: more than five chains; the rest are ignored");
        count_ = std::min(n, kChains);
        for (int i = 0; i < count_; ++i) {
            Chain& c = chain_[i];
            c = Chain{};
            a_[i].reset();
            b_[i].reset();
            if (ReadChain(chains[i + 1], c)) StartChain(i);
        }
    } catch (const z_engine::Lua::Error&) {
        Z_LOG(EngineLog::Error, "chains effect: the table cannot be read; no chains");
        active_ = false;
    }
}

bool ChainsEffect::ReadChain(const LuaRef& entry, Chain& c) {
    if (!entry.IsTable()) {
        Z_LOG(EngineLog::Error, "chains effect: a chain entry is no table; left out");
        return false;
    }
    const LuaRef ry = entry["random_y"];
    const LuaRef first = entry["pos_first"];
    if (!ry.IsTable() || !first.IsTable()) {
        Z_LOG(EngineLog::Error, "chains effect [" + entry["node"].ToString() + "]: random_y or pos_first is no table; left out");
        return false;
    }
    c.node = entry["node"].ToString();
    c.fx = entry["fx"].ToString();
    c.dir = entry["dir"].ToInt();
    c.start_x = entry["start_x"].ToFloat();
    c.end_x = entry["end_x"].ToFloat();
    c.length = entry["length"].ToFloat();
    c.y_min = ry[1].ToFloat();
    c.y_max = ry[2].ToFloat();
    c.first_x = first[1].ToFloat();
    c.first_y = first[2].ToFloat();
    return true;
}

void ChainsEffect::StartChain(int i) {
    Chain& c = chain_[i];
    c.started = true;
    a_[i] = z_engine::NodeFactory::Instance().GetNode(c.node);
    b_[i] = z_engine::NodeFactory::Instance().GetNode(c.node);
    float ax = c.first_x, ay = c.first_y;
    if (c.first_y < kRandomStart) {
        // RandomRange excludes its top: a chain whose end x is not above start x + 1 starts at start x.
        ax = static_cast<float>(RandomRange(Trunc(c.start_x), Trunc(c.end_x)));
        ay = RandomHeight(c.y_min, c.y_max);
    }
    const float bx = BehindX(c.dir, ax, c.length);
    const float by = RandomHeight(c.y_min, c.y_max);
    // Placed at once, so that a partner relaunched before either has moved starts behind the right place.
    a_[i]->SetPosition(ax, ay, false);
    b_[i]->SetPosition(bx, by, false);
    Pass(a_[i], c, ax, ay);
    Pass(b_[i], c, bx, by);
}

void ChainsEffect::Pass(const z_engine::NodePtr& copy, const Chain& c, float x, float y) {
    copy->StartFx(c.fx);
    copy->GetFx()->Play(x, y, c.end_x, y);
}

void ChainsEffect::Update() {
    for (int i = 0; i < count_; ++i) {
        if (!chain_[i].started) continue;
        if (Finished(a_[i])) Relaunch(i, 0);
        if (Finished(b_[i])) Relaunch(i, 1);
    }
}

void ChainsEffect::Relaunch(int i, int copy) {
    const Chain& c = chain_[i];
    const z_engine::NodePtr& node = copy == 0 ? a_[i] : b_[i];
    const z_engine::NodePtr& partner = copy == 0 ? b_[i] : a_[i];
    // The partner's place as its FX left it at its last tick: a copy relaunched this frame has not
    // moved there yet, so two copies ending together each start behind the other's last place.
    const hgeVector p = partner->GetPosition();
    Pass(node, c, BehindX(c.dir, p.x, c.length), RandomHeight(c.y_min, c.y_max));
}

void ChainsEffect::Render() {
    if (!active_) return;
    Update();
    for (int i = 0; i < count_; ++i) {
        if (!chain_[i].started) continue;
        z_engine::UpdateAndDrawNode(a_[i]);
        z_engine::UpdateAndDrawNode(b_[i]);
    }
}
