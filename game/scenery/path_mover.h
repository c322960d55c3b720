// A small group of pictures (fish, dragons, birds, eyes) sent across a scene along a band between
// two path points, one part after another, each part hopping from point to point with a fresh
// effect per hop; at random moments the mover sends another run. It owns its part nodes and its
// group node; the caller attaches the group to a node of its scene, steps the mover once a frame
// and reads whether it is running.
#pragma once

#include <string>

#include "engine/core/z_lua.h"
#include "engine/scene/z_node.h"

class PathMover {
public:
    static constexpr int kParts = 30;

    // Reads a mover description and leaves the mover idle; with `soon` the first start chance is
    // drawn from 1 up to the range's top. A description that lacks one of its tables, or whose
    // path has no hop, is logged and leaves the mover as it was.
    void Load(const LuaRef& desc, bool soon);
    // Starts runs and moves the parts; a mover never loaded does nothing.
    void Update();
    // Update, then the group drawn while running, for a mover no scene draws.
    void Render();
    // The run under way plays to its end; no run starts after it until the next Load.
    void Stop() { stopped_ = true; }
    // Only while loaded and idle: n, or a chance drawn as Load draws it when n is 0.
    void SetStartChance(int n, bool soon);

    // A hop's speed: the drawn one, changed by at most 0.3 from the last (none before the first).
    static float NextSpeed(float drawn, float last);

    bool IsLoaded() const { return loaded_; }
    bool IsRunning() const { return running_; }
    bool IsStopped() const { return stopped_; }
    int StartChance() const { return chance_; }
    int PartCount() const { return part_count_; }
    bool PartActive(int i) const { return active_[i]; }
    bool PartWaiting(int i) const { return waiting_[i]; }
    float LastSpeed(int i) const { return last_speed_[i]; }
    int LastY(int i) const { return last_y_[i]; }
    const z_engine::NodePtr& Group() const { return group_; }
    const z_engine::NodePtr& Part(int i) const { return part_[i]; }
    bool MovingRight() const { return moving_right_; }
    int EndX() const { return end_x_; }
    int HopLength() const { return hop_; }

private:
    struct Range {
        int min = 0, max = 0;
    };

    void StartRun();
    void NextHop(int i);
    int DrawChance(bool soon) const;

    bool loaded_ = false;
    bool stopped_ = false;
    bool running_ = false;
    int chance_ = 0;
    z_engine::NodePtr group_;
    z_engine::NodePtr part_[kParts];

    // The description.
    int mode_ = 0;
    std::string base_name_;
    int variants_ = 0;
    bool mirrored_ = false;
    Range num_, scale_, ver_, vel_, time_start_;
    int x1_ = 0, x2_ = 0;
    int band_low_ = 0, band_high_ = 0;
    Range window_[2];  // mode 2: around the first and the second path point
    int half_ = 0;
    int border_dx_ = 0;
    int start_len_ = 0;
    bool bothways_ = false;
    std::string fx_[3];  // middle, first and last hop
    int hop_ = 0;

    // The run.
    int part_count_ = 0;
    bool moving_right_ = true;
    int end_x_ = 0;
    int band_[2] = {0, 0};
    int end_band_[2] = {0, 0};

    // The parts.
    bool active_[kParts] = {};
    bool waiting_[kParts] = {};
    int delay_[kParts] = {};
    int waited_[kParts] = {};
    int hops_[kParts] = {};
    float last_speed_[kParts] = {};
    bool next_down_[kParts] = {};
    int last_y_[kParts] = {};
};
