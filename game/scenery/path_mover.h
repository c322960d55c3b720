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
    int HopLength() const { return d_.hop; }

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

    // The description, as read.
    struct Description {
        int mode = 0;
        std::string base_name;
        int variants = 0;
        bool mirrored = false;
        Range num, scale, ver, vel, time_start;
        int x1 = 0, x2 = 0;
        int band_low = 0, band_high = 0;
        Range window[2];  // mode 2: around the first and the second path point
        int half = 0;
        int border_dx = 0;
        int start_len = 0;
        bool bothways = false;
        std::string fx[3];  // middle, first and last hop
        int hop = 0;
    };
    Description d_;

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
