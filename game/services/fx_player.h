// The game's fire-and-forget effect launcher: up to 1000 one-shot effect nodes a screen plays by
// name (or as copies of a node it has), each with a running id, drawn on the player's own registry
// layer and forgotten when their effect ends; up to 10 requests wait for a delay.
#pragma once

#include <string>

#include "engine/scene/z_node.h"
#include "platform/hge/hge_vector.h"

struct FxRequest {
    std::string node_name;
    std::string fx_name;  // empty: the node is only placed
    bool has_start = false;
    bool has_end = false;
    hgeVector start;
    hgeVector end;
    int delay = 0;  // ms
};

class FxPlayer {
public:
    static constexpr int kSlots = 1000;
    static constexpr int kDelayed = 10;

    FxPlayer() = default;
    FxPlayer(const FxPlayer&) = delete;
    FxPlayer& operator=(const FxPlayer&) = delete;

    void Reset(int layer);
    // The new id; 0 for a delayed request (queued or refused); -1 when all slots are in use.
    int PlayRequest(const FxRequest& request);
    int PlayCopyRequest(const z_engine::NodePtr& node, const FxRequest& request);
    int Play(const std::string& node, const std::string& fx);
    int PlayAt(const std::string& node, const std::string& fx, const hgeVector& start);
    int PlayFromTo(const std::string& node, const std::string& fx, const hgeVector& start, const hgeVector& end);
    int PlayDelayed(const std::string& node, const std::string& fx, int delay);
    int PlayAtDelayed(const std::string& node, const std::string& fx, const hgeVector& start, int delay);
    int PlayFromToDelayed(const std::string& node, const std::string& fx, const hgeVector& start, const hgeVector& end,
                          int delay);
    int PlayCopy(const z_engine::NodePtr& node, const std::string& fx);
    int PlayCopyFromTo(const z_engine::NodePtr& node, const std::string& fx, const hgeVector& start, const hgeVector& end);
    void Stop(int id);
    void StopAll();
    void UpdateAndRender();
    bool IsDone(int id) const { return SlotOf(id) == -1; }
    int SlotOf(int id) const;
    const z_engine::NodePtr& NodeAt(int slot) const { return node_[slot]; }
    int Layer() const { return layer_; }

private:
    int Start(const z_engine::NodePtr& node, const FxRequest& request);
    int FreeSlot() const;

    bool used_[kSlots] = {};
    int id_[kSlots] = {};
    int counter_ = 0;
    int layer_ = 10;
    bool has_fx_[kSlots] = {};
    z_engine::NodePtr node_[kSlots];
    bool any_delayed_ = false;
    bool delayed_used_[kDelayed] = {};
    int delay_elapsed_[kDelayed] = {};
    FxRequest delayed_[kDelayed];
};
