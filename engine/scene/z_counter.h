// The frame counter of animated nodes: which frame of a sprite sheet is shown, stepped by the
// frame's milliseconds through a frame range, with per-frame durations, loop or ping-pong ends,
// replayed stretches ("subcycles") and an optional stop frame. Loaded from "COUNTER".
#pragma once

#include <string>

namespace z_engine {

class CounterSet {
public:
    static constexpr int kMaxFrames = 100;     // duration slots, one per frame number 0..99
    static constexpr int kMaxSubcycles = 100;
    static constexpr int kNoStopFrame = -10000;

    void Load(const std::string& name);
    // A counter without descriptor: a forward loop over count frames of one duration.
    void Init(int frame_count, int duration_ms);

    // One step by the frame's milliseconds.
    void Advance();

    int GetFrame() const { return loaded_ ? current_ : 0; }
    int GetPreviousFrame() const { return loaded_ ? previous_ : 0; }
    float GetFrameDuration() const;
    float GetElapsed() const { return loaded_ ? static_cast<float>(elapsed_) : 0.0f; }
    int GetLastFrame() const { return loaded_ ? last_frame_ : 0; }
    int GetCycles() const { return cycles_; }
    bool IsFinished() const { return finished_; }
    bool IsLoaded() const { return loaded_; }

    void SetFrame(int n);
    void SetStopFrame(int n, int passes);
    void SetDirection(int direction);
    void ResetElapsed();
    void Restart();
    void Finish() { finished_ = true; }

private:
    struct Subcycle {
        int frame1 = 0, frame2 = 0, repeat_min = 0, repeat_max = 0;
    };

    void Step();
    void SelectSubcycle();
    void RedrawDurations();
    int DurationOf(int frame) const;
    bool Forward() const { return direction_ == 0; }

    Subcycle subcycles_[kMaxSubcycles];
    int subcycle_count_ = 0;
    bool loaded_ = false;
    int min_duration_[kMaxFrames] = {};
    int max_duration_[kMaxFrames] = {};
    int duration_[kMaxFrames] = {};
    int default_min_ = 0, default_max_ = 0;
    int end_mode_ = 0;
    int direction_ = 0;
    int first_frame_ = 0, last_frame_ = 0;
    int start_frame_ = 0;
    int current_ = 0, previous_ = 0;
    int stop_frame_ = kNoStopFrame;
    int stop_passes_ = 0;
    int steps_per_tick_ = 1;
    int backward_percent_ = 100;
    int active_subcycle_ = -1;  // index into subcycles_, -1 for none
    int repeats_left_ = 0;
    int elapsed_ = 0;
    int stop_count_ = 0;
    bool finished_ = false;
    int cycles_ = 0;
};

}  // namespace z_engine
