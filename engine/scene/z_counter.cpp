/*
 * Turns elapsed milliseconds into frame steps. Load or Init sets the range and durations and must
 * run first, since Advance does nothing before that. Advance uses up the time frame by frame and
 * calls Step, which moves the frame, replays subcycles, handles the ends of the range and checks
 * the stop frame. Once finished_ is set the counter stands still until Restart.
 */
#include "engine/scene/z_counter.h"

#include <algorithm>
#include <utility>

#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"

namespace z_engine {

// A missing descriptor is logged and leaves the counter as it was, with whatever it had loaded
// before.
void CounterSet::Load(const std::string& name) {
    LuaRef table = Lua::Instance().GetGlobal("COUNTER");
    LuaRef d = table.IsTable() ? table[name] : table;
    if (!d.IsTable()) {
        Z_LOGF(EngineLog::Error, boost::format("counter descriptor [%1%] not found") % name);
        return;
    }

    end_mode_ = d[1].ToInt();
    direction_ = d[2].ToInt();
    first_frame_ = d[3].ToInt();
    last_frame_ = d[4].ToInt();
    start_frame_ = d[5].ToInt();
    stop_frame_ = d[6].ToInt();
    stop_passes_ = d[7].ToInt();
    steps_per_tick_ = d[8].ToInt();

    // With the random flag every duration is a min and max pair, otherwise a single number. The
    // per-frame entries therefore start at item 12 or at item 11.
    const bool random = d[9].ToBool();
    default_min_ = d[10].ToInt();
    int item = 11;
    default_max_ = random ? d[item++].ToInt() : default_min_;
    std::fill(std::begin(min_duration_), std::end(min_duration_), default_min_);
    std::fill(std::begin(max_duration_), std::end(max_duration_), default_max_);

    // Each entry is a frame number followed by its durations. A number of 100 or more ends the
    // list, and the value after it is the backward percentage. A list that ends at a non-number
    // leaves the percentage at 100.
    for (int entry = 0; entry < kMaxFrames; ++entry) {
        LuaRef frame = d[item];
        if (!frame.Is(LuaType::Number)) break;
        ++item;
        const int f = frame.ToInt();
        if (f >= kMaxFrames) break;
        const int lo = d[item++].ToInt();
        const int hi = random ? d[item++].ToInt() : lo;
        if (f < 0) continue;  // no slot for it: the entry is skipped, its durations consumed
        min_duration_[f] = lo;
        max_duration_[f] = hi;
    }
    LuaRef percent = d[item];
    backward_percent_ = percent.Is(LuaType::Number) ? percent.ToInt() : 100;

    loaded_ = true;
    Restart();

    subcycle_count_ = 0;
    LuaRef list = d["subcycles"];
    const int n = list.IsTable() ? std::min(list.Length(), kMaxSubcycles) : 0;
    for (int i = 1; i <= n; ++i) {
        LuaRef record = list[i];
        if (!record.IsTable()) continue;
        Subcycle s;
        s.frame1 = record["frame1"].ToInt();
        s.frame2 = record["frame2"].ToInt();
        s.repeat_min = record["repeat_min"].ToInt();
        s.repeat_max = record["repeat_max"].ToInt();
        if (s.frame2 < s.frame1) std::swap(s.frame1, s.frame2);
        if (s.repeat_max < s.repeat_min) std::swap(s.repeat_min, s.repeat_max);
        // Clamped to the frame range, since Step tests subcycle ends before it wraps or turns at
        // the range's own ends.
        s.frame1 = std::max(s.frame1, first_frame_);
        s.frame2 = std::min(s.frame2, last_frame_);
        subcycles_[subcycle_count_++] = s;
    }

    // Comes last because the draw needs the direction, the percentage and all the limits read
    // above.
    RedrawDurations();
}

void CounterSet::Init(int frame_count, int duration_ms) {
    end_mode_ = 0;
    direction_ = 0;
    first_frame_ = 0;
    last_frame_ = frame_count - 1;
    start_frame_ = 0;
    stop_frame_ = kNoStopFrame;
    stop_passes_ = 0;
    steps_per_tick_ = 1;
    backward_percent_ = 100;
    default_min_ = default_max_ = duration_ms;
    std::fill(std::begin(min_duration_), std::end(min_duration_), duration_ms);
    std::fill(std::begin(max_duration_), std::end(max_duration_), duration_ms);
    std::fill(std::begin(duration_), std::end(duration_), duration_ms);
    subcycle_count_ = 0;
    loaded_ = true;
    Restart();
}

// Time left over is carried to the next call: with 40 ms frames and 100 ms elapsed, two ticks pass
// and 20 ms remain. A frame whose duration is exactly used up still stays.
void CounterSet::Advance() {
    if (!loaded_ || finished_) return;
    elapsed_ += EngineTime::GetDeltaMs();
    // Frames of no length are passed at once and use no time. A run of more of them than there
    // are duration slots can never use the time up: the call ends there instead of spinning.
    int passed_without_time = 0;
    while (elapsed_ > DurationOf(current_)) {
        const int duration = DurationOf(current_);
        if (duration > 0) {
            elapsed_ -= duration;
            passed_without_time = 0;
        } else if (++passed_without_time > kMaxFrames) {
            elapsed_ = 0;
            return;
        }
        previous_ = current_;
        for (int i = 0; i < steps_per_tick_; ++i) {
            Step();
            if (finished_) return;
        }
    }
}

// The order matters: the subcycle may pull the frame back before the range's end is tested.
void CounterSet::Step() {
    current_ += Forward() ? 1 : -1;

    if (active_subcycle_ >= 0) {
        const Subcycle& s = subcycles_[active_subcycle_];
        if (Forward() && current_ > s.frame2) {
            // With repeats_left_ at 2 the range is replayed twice, going 2, 1, 0; the third
            // crossing gives -1 and releases the subcycle.
            if (--repeats_left_ >= 0) current_ = s.frame1;
        } else if (!Forward() && current_ < s.frame1) {
            if (--repeats_left_ >= 0) current_ = s.frame2;
        }
        if (repeats_left_ < 0) active_subcycle_ = -1;
    }
    SelectSubcycle();

    if (Forward() && current_ > last_frame_) {
        ++cycles_;
        if (end_mode_ == 0) {
            current_ = first_frame_;
        } else if (end_mode_ == 1) {
            // The end frame is not shown twice: a range 0..3 runs 0 1 2 3 2 1 0 1.
            current_ = last_frame_ - 1;
            direction_ = 1;
        }
        // Redrawn after the turn, because the backward percentage depends on the new direction.
        RedrawDurations();
    } else if (!Forward() && current_ < first_frame_) {
        ++cycles_;
        if (end_mode_ == 0) {
            current_ = last_frame_;
        } else if (end_mode_ == 1) {
            current_ = first_frame_ + 1;
            direction_ = 0;
        }
        RedrawDurations();
    }
    // Wrapping or turning may have landed on the closing frame of a subcycle.
    SelectSubcycle();

    if (stop_frame_ != kNoStopFrame && current_ == stop_frame_) {
        // Passes of 0 finish on the first arrival, 2 on the third. The start frame itself does not
        // count, as the test follows a step.
        if (++stop_count_ > stop_passes_) finished_ = true;
    }
}

// A subcycle is entered on its closing frame, so its first showing is already over and the repeats
// come on top. Only the first match in list order is tried, even when its draw gives no repeats.
void CounterSet::SelectSubcycle() {
    if (active_subcycle_ >= 0) return;
    for (int i = 0; i < subcycle_count_; ++i) {
        const Subcycle& s = subcycles_[i];
        if ((Forward() ? s.frame2 : s.frame1) != current_) continue;
        const int repeats = EngineRandom::NextInt(s.repeat_min, s.repeat_max);
        if (repeats > 0) {
            active_subcycle_ = i;
            repeats_left_ = repeats;
        }
        return;
    }
}

void CounterSet::RedrawDurations() {
    for (int i = 0; i < kMaxFrames; ++i) {
        const int lo = min_duration_[i], hi = max_duration_[i];
        int d = lo < hi ? EngineRandom::NextInt(lo, hi + 1) : lo;
        // Multiplied before dividing to keep the precision: 80 ms at 50 percent gives 40.
        if (direction_ == 1 && backward_percent_ != 100) d = d * backward_percent_ / 100;
        duration_[i] = d;
    }
}

// A frame number without a slot of its own uses the duration of slot 0.
int CounterSet::DurationOf(int frame) const {
    return duration_[frame >= 0 && frame < kMaxFrames ? frame : 0];
}

float CounterSet::GetFrameDuration() const {
    return loaded_ ? static_cast<float>(DurationOf(current_)) : 0.0f;
}

void CounterSet::SetFrame(int n) {
    if (loaded_ && first_frame_ <= n && n <= last_frame_) current_ = previous_ = n;
}

void CounterSet::SetStopFrame(int n, int passes) {
    if (!loaded_ || n < first_frame_ || n > last_frame_) return;
    stop_frame_ = n;
    stop_passes_ = passes;
    stop_count_ = 0;
}

// The durations drawn earlier stay until the next end of the range, so the backward percentage
// takes hold only then.
void CounterSet::SetDirection(int direction) {
    if (loaded_) direction_ = direction;
}

void CounterSet::ResetElapsed() {
    if (loaded_) elapsed_ = 0;
}

// Direction, stop frame and drawn durations are kept; only the progress is reset.
void CounterSet::Restart() {
    current_ = previous_ = start_frame_;
    elapsed_ = 0;
    stop_count_ = 0;
    cycles_ = 0;
    active_subcycle_ = -1;
    finished_ = false;
}

}  // namespace z_engine
