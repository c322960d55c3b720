// The game's countdown timer and its steady tick pulse. Both advance by the whole milliseconds
// of the last frame, so every screen waits in the same units whatever the frame rate.
#pragma once

// A plain value embedded in screens, panels and effects. A timer that is not running (never
// started, run out or finished) answers true to Update every frame.
class CountdownTimer {
public:
    void Start(int ms);
    // Duration drawn from [min, max - 1], as RandomRange gives it.
    void StartRandom(int min, int max);
    void Restart();
    void Rewind() { Restart(); }
    void SetDuration(int ms);
    // A new duration for a running timer; the time already run stays counted.
    void CutTo(int ms) { duration_ = ms; }
    void Finish();
    // The next Update of a running timer ends it.
    void SkipToEnd() { elapsed_ = duration_; }
    // Adds the frame's milliseconds; true once elapsed is above the duration (or when stopped).
    bool Update();
    bool IsActive() const { return active_; }
    bool IsStopped() const { return !active_; }
    bool IsDone() const { return done_; }

private:
    bool active_ = false;
    int elapsed_ = 0;
    int duration_ = 0;
    bool done_ = false;
};

// A pulse that is up on at most one frame per 33 ms of game time, for decorations that decide
// at random at a steady rate.
namespace TickClock {
void Init();
void Exit();
void Frame();  // once per frame, before the windows update
bool IsTick();
}  // namespace TickClock

// Only on a frame of the tick pulse: OneIn(n) phrased as "the draw hits k".
bool TickOneIn(int n, int k);
