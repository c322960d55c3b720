/*
 * Launches effect nodes into a fixed table of slots. The Play variants build an FxRequest that
 * leads to Start, which claims the first free slot, numbers the node and hands it to the node
 * registry; a request with a delay first waits in a small queue. UpdateAndRender counts that queue
 * down, frees the slots of finished effects and then draws the layer, so delays stand still
 * without it. Reset chooses the layer for nodes started afterwards.
 */
#include "game/services/fx_player.h"

#include "engine/core/z_random.h"
#include "engine/fx/z_fx.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"

namespace {
constexpr int kLastId = 999999998;
}

// Lowers the flags without a registry call, so nodes already playing are not taken out of it;
// StopAll does that.
void FxPlayer::Reset(int layer) {
    for (bool& u : used_) u = false;
    for (bool& d : delayed_used_) d = false;
    counter_ = 0;
    layer_ = layer;
    any_delayed_ = false;
}

int FxPlayer::FreeSlot() const {
    for (int i = 0; i < kSlots; ++i)
        if (!used_[i]) return i;
    return -1;
}

int FxPlayer::PlayRequest(const FxRequest& r) {
    if (r.delay > 0) {
        for (int i = 0; i < kDelayed; ++i) {
            if (delayed_used_[i]) continue;
            delayed_used_[i] = true;
            delayed_[i] = r;
            delay_elapsed_[i] = 0;
            any_delayed_ = true;
            // The caller gets 0, not the id the effect will have, so this result cannot be used to
            // stop it.
            return 0;
        }
        return 0;
    }
    // Checked before the factory is asked, so that no node is fetched when no slot can hold it.
    if (FreeSlot() == -1) return -1;
    return Start(z_engine::NodeFactory::Instance().GetNode(r.node_name), r);
}

// Plays a clone rather than the caller's node; the request's delay is not looked at.
int FxPlayer::PlayCopyRequest(const z_engine::NodePtr& node, const FxRequest& r) {
    if (FreeSlot() == -1 || !node) return -1;
    return Start(node->CloneNode(true), r);
}

int FxPlayer::Start(const z_engine::NodePtr& node, const FxRequest& r) {
    const int slot = FreeSlot();
    if (slot == -1 || !node) return -1;
    node_[slot] = node;
    used_[slot] = true;
    ++counter_;
    if (counter_ > kLastId) counter_ = 0;
    id_[slot] = counter_;
    node->SetLayer(layer_, true);
    // Later effects get a higher z, until the counter starts over.
    node->SetZ(static_cast<float>(counter_));
    if (!r.fx_name.empty()) {
        has_fx_[slot] = true;
        node->StartFx(r.fx_name);
        if (auto fx = node->GetFx()) {
            // Positions go to the FX when there is one; an end without a start is ignored.
            if (r.has_start && r.has_end) fx->Start(r.start.x, r.start.y, r.end.x, r.end.y, 1);
            else if (r.has_start) fx->Start(r.start.x, r.start.y, 0, 0, 1);
        }
    } else {
        has_fx_[slot] = false;
        if (r.has_start) node->SetPosition(r.start.x, r.start.y, false);
    }
    z_engine::NodeRegistry::Instance().AddNode(node, true, true);
    return counter_;
}

int FxPlayer::Play(const std::string& node, const std::string& fx) {
    FxRequest r;
    r.node_name = node;
    r.fx_name = fx;
    return PlayRequest(r);
}

int FxPlayer::PlayAt(const std::string& node, const std::string& fx, const hgeVector& start) {
    return PlayAtDelayed(node, fx, start, 0);
}

int FxPlayer::PlayFromTo(const std::string& node, const std::string& fx, const hgeVector& start, const hgeVector& end) {
    return PlayFromToDelayed(node, fx, start, end, 0);
}

int FxPlayer::PlayDelayed(const std::string& node, const std::string& fx, int delay) {
    FxRequest r;
    r.node_name = node;
    r.fx_name = fx;
    r.delay = delay;
    return PlayRequest(r);
}

int FxPlayer::PlayAtDelayed(const std::string& node, const std::string& fx, const hgeVector& start, int delay) {
    FxRequest r;
    r.node_name = node;
    r.fx_name = fx;
    r.has_start = true;
    r.start = start;
    r.end = hgeVector(0, 0);
    r.delay = delay;
    return PlayRequest(r);
}

int FxPlayer::PlayFromToDelayed(const std::string& node, const std::string& fx, const hgeVector& start,
                                const hgeVector& end, int delay) {
    FxRequest r;
    r.node_name = node;
    r.fx_name = fx;
    r.has_start = r.has_end = true;
    r.start = start;
    r.end = end;
    r.delay = delay;
    return PlayRequest(r);
}

int FxPlayer::PlayCopy(const z_engine::NodePtr& node, const std::string& fx) {
    FxRequest r;
    r.fx_name = fx;
    return PlayCopyRequest(node, r);
}

int FxPlayer::PlayCopyFromTo(const z_engine::NodePtr& node, const std::string& fx, const hgeVector& start,
                             const hgeVector& end) {
    FxRequest r;
    r.fx_name = fx;
    r.has_start = r.has_end = true;
    r.start = start;
    r.end = end;
    return PlayCopyRequest(node, r);
}

void FxPlayer::Stop(int id) {
    const int slot = SlotOf(id);
    if (slot == -1) return;
    if (node_[slot]) z_engine::NodeRegistry::Instance().RemoveNode(node_[slot], true, true);
    used_[slot] = false;
}

// Requests still waiting for their delay stay queued. The next id is 1 again, so ids held from
// before must be dropped.
void FxPlayer::StopAll() {
    for (int i = 0; i < kSlots; ++i) {
        if (!used_[i]) continue;
        if (node_[i]) z_engine::NodeRegistry::Instance().RemoveNode(node_[i], true, true);
        used_[i] = false;
    }
    counter_ = 0;
}

void FxPlayer::UpdateAndRender() {
    if (any_delayed_) {
        bool played = false;
        const int dt = EngineTime::GetDeltaMs();
        for (int i = 0; i < kDelayed; ++i) {
            if (!delayed_used_[i]) continue;
            delay_elapsed_[i] += dt;
            // The delay must be exceeded: with 100 ms and frames of 50 ms the count goes 50, 100,
            // 150, and the effect starts on the third frame.
            if (delay_elapsed_[i] > delayed_[i].delay) {
                FxRequest r = delayed_[i];
                // With its delay kept, the copy would go back into the queue instead of starting.
                r.delay = 0;
                delayed_used_[i] = false;
                PlayRequest(r);
                played = true;
            }
        }
        if (played) {
            any_delayed_ = false;
            for (bool d : delayed_used_) any_delayed_ = any_delayed_ || d;
        }
    }
    for (int i = 0; i < kSlots; ++i) {
        if (!used_[i] || !node_[i]) continue;
        if (has_fx_[i]) {
            auto fx = node_[i]->GetFx();
            // A node whose FX is missing or finished is ended here; one played without FX keeps
            // its slot until it is no longer alive.
            if (!fx || fx->IsFinished()) {
                node_[i]->Die(true);
                used_[i] = false;
            }
        } else if (!node_[i]->IsAlive()) {
            used_[i] = false;
        }
    }
    z_engine::NodeRegistry::Instance().RenderLayer(layer_);
}

// Freed slots keep their old id, so the used flag must be tested as well.
int FxPlayer::SlotOf(int id) const {
    for (int i = 0; i < kSlots; ++i)
        if (used_[i] && id_[i] == id) return i;
    return -1;
}
