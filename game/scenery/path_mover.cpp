/*
 * Sends runs of pictures along a path described in Lua. Load takes the description and makes fresh
 * nodes; Update, called once a frame, either tests for a new run or moves the current one, with
 * StartRun and NextHop doing the work. Each part is driven by the effect on its node: when that
 * ends, NextHop picks the next target and starts another effect, until the part is past the end.
 * The run is over when no part is active, and the part nodes are kept for the next run.
 */
#include "game/scenery/path_mover.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/core/z_log.h"
#include "engine/core/z_numeric.h"
#include "engine/core/z_random.h"
#include "engine/fx/z_fx.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/services/game_random.h"
#include "game/services/game_timer.h"

namespace {

using z_engine::NodePtr;
using z_engine::TruncateToInt;

constexpr int kModeOnce = 1;
constexpr int kModeSlanted = 2;
constexpr int kMaxYStep = 30;
constexpr float kMaxSpeedStep = 0.3f;
// The hop effect runs at the drawn speed for its whole life.
constexpr float kWholeLife = 1000000.0f;

NodePtr Empty() { return z_engine::NodeFactory::Instance().GetNode("empty"); }

int Trunc(const LuaRef& v) { return TruncateToInt(v.ToFloat()); }

// A {min, max} pair; raises when the value is no table.
void ReadRange(const LuaRef& pair, int& min, int& max) {
    min = pair[1].ToInt();
    max = pair[2].ToInt();
}

}  // namespace

void PathMover::Load(const LuaRef& desc, bool soon) {
    // Everything is read into a local copy, so an error halfway leaves the description and nodes
    // in use untouched.
    Description d;
    try {
        d.mode = desc["mode"].ToInt();
        const LuaRef names = desc["node_name"];
        d.base_name = names[1].ToString();
        d.variants = names[2].ToInt();
        d.mirrored = names[3].ToBool();
        ReadRange(desc["num"], d.num.min, d.num.max);
        const LuaRef scale = desc["scale"];
        // Single precision times 100, truncated: 0.7 gives 69.
        d.scale.min = TruncateToInt(static_cast<double>(scale[1].ToFloat()) * 100.0);
        d.scale.max = TruncateToInt(static_cast<double>(scale[2].ToFloat()) * 100.0);
        ReadRange(desc["ver"], d.ver.min, d.ver.max);
        const LuaRef show = desc["show_pos"];
        hgeVector p1, p2;
        z_engine::ReadLuaVector(p1, show[1]);
        z_engine::ReadLuaVector(p2, show[2]);
        const int group_h = desc["group_h"].ToInt();
        d.border_dx = desc["border_dx"].ToInt();
        d.start_len = desc["start_len"].ToInt();
        ReadRange(desc["vel"], d.vel.min, d.vel.max);
        d.bothways = desc["bothways"].ToBool();
        const LuaRef fx = desc["fx_name"];
        d.fx[0] = fx[1].ToString();
        for (int i = 1; i < 3; ++i) {
            d.fx[i] = fx[i + 1].ToString();
            // An empty first-hop or last-hop effect falls back to the middle one.
            if (d.fx[i].empty()) d.fx[i] = d.fx[0];
        }
        const int hops = desc["path_part_num"].ToInt();
        ReadRange(desc["time_start"], d.time_start.min, d.time_start.max);
        // Checked before the division by hops below.
        if (hops < 1) {
            Z_LOG(EngineLog::Error, "path mover [" + d.base_name + "]: path_part_num below 1; not loaded");
            return;
        }
        d.x1 = TruncateToInt(p1.x);
        d.x2 = TruncateToInt(p2.x);
        d.half = group_h / 2;
        // These bound the centre of a run's band, half a group height inside the two path points.
        // With y from 100 to 300 and a group_h of 40, centres lie between 120 and 280, so the band
        // stays between 100 and 300.
        d.band_low = TruncateToInt(p1.y) + d.half;
        d.band_high = TruncateToInt(p2.y) - d.half;
        // The extra 1 makes up for the integer division, so that path_part_num hops from the start
        // point pass the end: a span of 800 with a border of 100 in 9 hops gives 101, and 9 * 101
        // = 909 is beyond 900.
        d.hop = (std::max(d.x1, d.x2) - std::min(d.x1, d.x2) + d.border_dx) / hops + 1;
        if (d.mode == kModeSlanted) {
            const LuaRef heights = show[3];
            const int a = Trunc(heights[1]), b = Trunc(heights[2]);
            d.window[0] = {TruncateToInt(p1.y) - a + d.half, TruncateToInt(p1.y) + a - d.half};
            d.window[1] = {TruncateToInt(p2.y) - b + d.half, TruncateToInt(p2.y) + b - d.half};
        }
    } catch (const z_engine::Lua::Error&) {
        Z_LOG(EngineLog::Error, "path mover: the description lacks one of its tables; not loaded");
        return;
    }
    // The description is whole: the mover takes it and new nodes.
    d_ = d;
    for (int i = 0; i < kParts; ++i) {
        part_[i] = Empty();
        active_[i] = waiting_[i] = false;
    }
    part_count_ = 0;
    // The group is a new node on each Load, so the caller has to attach it again.
    group_ = Empty();
    chance_ = DrawChance(soon);
    loaded_ = true;
    running_ = false;
    stopped_ = false;
}

int PathMover::DrawChance(bool soon) const {
    return soon ? RandomRange(1, d_.ver.max) : RandomRange(d_.ver.min, d_.ver.max);
}

void PathMover::SetStartChance(int n, bool soon) {
    // During a run the value would be lost, since Update draws the chance again when the run ends.
    if (!loaded_ || running_) return;
    chance_ = n != 0 ? n : DrawChance(soon);
}

void PathMover::Update() {
    if (!loaded_) return;
    if (!running_ && !stopped_) {
        if (d_.mode == kModeOnce) {
            StartRun();
            // One run per Load in this mode: the flag blocks the next start but leaves the run
            // just begun alone.
            stopped_ = true;
        } else if (TickOneIn(chance_, 0)) {
            StartRun();
        }
        return;
    }
    const int dt = EngineTime::GetDeltaMs();
    for (int i = 0; i < part_count_; ++i) {
        if (!active_[i]) continue;
        if (waiting_[i]) {
            waited_[i] += dt;
            // Delays count from the start of the run, not from the part before. A part that wakes
            // here is first checked for a finished effect on the next frame.
            if (waited_[i] > delay_[i]) {
                waiting_[i] = false;
                part_[i]->SetActive(true);
                part_[i]->SetVisible(true);
            }
        } else {
            const auto fx = part_[i]->GetFx();
            if (fx && fx->IsFinished()) NextHop(i);
        }
    }
    bool still = false;
    for (int i = 0; i < part_count_; ++i) still = still || active_[i];
    // A run that drew no parts also ends here, on the Update after its start.
    if (!still) {
        group_->RemoveAllChildren(false);
        // The full range applies from now on; an early chance serves only the first run.
        chance_ = RandomRange(d_.ver.min, d_.ver.max);
        running_ = false;
    }
}

void PathMover::Render() {
    Update();
    if (running_ && group_) z_engine::UpdateAndDrawNode(group_);
}

void PathMover::StartRun() {
    part_count_ = std::min(RandomRange(d_.num.min, d_.num.max), kParts);
    if (part_count_ < 0) part_count_ = 0;
    chance_ = RandomRange(d_.ver.min, d_.ver.max);
    const bool forward = d_.bothways ? RandomBool() : true;
    const int start_x = forward ? d_.x1 : d_.x2;
    end_x_ = forward ? d_.x2 : d_.x1;
    const Range start_window = d_.window[forward ? 0 : 1];
    const Range end_window = d_.window[forward ? 1 : 0];
    // On the way back the comparison turns round: with x1 = 800 and x2 = 0, forward runs go left
    // and backward runs go right.
    moving_right_ = forward ? d_.x1 <= d_.x2 : d_.x1 > d_.x2;
    Range y = {d_.band_low, d_.band_high};
    if (d_.mode == kModeSlanted) y = start_window;
    // The end is moved outward by the border, so parts go on beyond the path point before they are
    // taken out.
    end_x_ += moving_right_ ? d_.border_dx : -d_.border_dx;
    const int centre = RandomRange(y.min, y.max);
    band_[0] = centre - d_.half;
    band_[1] = centre + d_.half;
    // In this mode the band at the far end is drawn separately, and NextHop takes its heights from
    // there.
    if (d_.mode == kModeSlanted) {
        const int end_centre = RandomRange(end_window.min, end_window.max);
        end_band_[0] = end_centre - d_.half;
        end_band_[1] = end_centre + d_.half;
    }
    int spacing = 0;
    for (int i = 0; i < part_count_; ++i) {
        std::string name =
            (boost::format("%1%_%2%") % d_.base_name % (d_.variants > 1 ? RandomRange(0, d_.variants) + 1 : 1)).str();
        const bool leftward = !moving_right_;
        // Leftward parts use the "_v" picture when the description has mirrored ones; otherwise
        // the negative horizontal scale flips the normal picture.
        if (leftward && d_.mirrored) name = (boost::format("%1%_v") % name).str();
        const int s = RandomRange(d_.scale.min, d_.scale.max);
        const int hs = leftward && !d_.mirrored ? -s : s;
        int x = start_x;
        if (i > 0) {
            const int offset = RandomOffset(d_.start_len);
            // The offset is taken against the direction of travel, so a positive one places the
            // part behind the first, which starts exactly at the path point.
            x = moving_right_ ? start_x - offset : start_x + offset;
        }
        const int y0 = RandomRange(band_[0], band_[1]);

        const NodePtr& part = part_[i];
        part->RemoveAllChildren(false);
        const NodePtr picture = z_engine::NodeFactory::Instance().GetNode(name);
        picture->SetHScale(static_cast<float>(hs) / 100.0f);
        picture->SetVScale(static_cast<float>(s) / 100.0f);
        picture->SetPosition(0, 0, false);
        picture->SetZ(static_cast<float>(2 * i));
        part->AddChild(picture, true);
        // Update calls NextHop only when an effect has finished, so this one is what leads to the
        // first hop.
        part->StartFx("quillon_fish_move_start");
        part->SetPosition(static_cast<float>(x), static_cast<float>(y0), true);
        group_->AddChild(part, true);

        // The delays add up: draws of 300 and 500 give 0, 300 and 800, and the first part sets off
        // at once.
        delay_[i] = spacing;
        waited_[i] = 0;
        waiting_[i] = delay_[i] > 0;
        spacing += RandomRange(d_.time_start.min, d_.time_start.max);
        // A waiting part stands still at its start: it is not seen until it sets off.
        part->SetActive(!waiting_[i]);
        part->SetVisible(!waiting_[i]);
        hops_[i] = 0;
        // A negative value means no hop yet, so NextSpeed takes the first drawn speed unchanged.
        last_speed_[i] = -1.0f;
        next_down_[i] = RandomBool();
        last_y_[i] = y0;
        active_[i] = true;
    }
    running_ = true;
}

// With a last speed of 1.2, a drawn 2.0 becomes 1.5 and a drawn 1.0 stays.
float PathMover::NextSpeed(float drawn, float last) {
    if (last < 0) return drawn;
    if (drawn > last + kMaxSpeedStep) return last + kMaxSpeedStep;
    if (drawn < last - kMaxSpeedStep) return last - kMaxSpeedStep;
    return drawn;
}

void PathMover::NextHop(int i) {
    // The range is in tenths: a draw of 12 is a speed of 1.2.
    const float speed = NextSpeed(static_cast<float>(RandomRange(d_.vel.min, d_.vel.max)) / 10.0f, last_speed_[i]);
    last_speed_[i] = speed;

    const NodePtr& part = part_[i];
    const hgeVector p = part->GetPosition();
    // The end is tested before a new target is chosen, so the hop that crosses it is played out in
    // full.
    if (moving_right_ ? p.x > static_cast<float>(end_x_) : p.x < static_cast<float>(end_x_)) {
        active_[i] = false;
        group_->RemoveChild(part, false);
        return;
    }
    const int tx = TruncateToInt(p.x) + (moving_right_ ? d_.hop : -d_.hop);
    int ty = 0;
    if (d_.mode == kModeSlanted) {
        ty = RandomRange(end_band_[0], end_band_[1]);
    } else {
        ty = RandomRange(band_[0], band_[1]);
        // From 200, a drawn 260 becomes 230. The result lies between the last height and the drawn
        // one, both within the band, so limiting the step cannot leave it.
        ty = std::clamp(ty, last_y_[i] - kMaxYStep, last_y_[i] + kMaxYStep);
    }
    last_y_[i] = ty;
    const bool past_end = moving_right_ ? tx > end_x_ : tx < end_x_;
    // The last-hop effect takes precedence, even when the first hop already passes the end.
    const std::string& base = past_end ? d_.fx[2] : hops_[i] == 0 ? d_.fx[1] : d_.fx[0];
    ++hops_[i];
    // Rising and falling effects alternate from hop to hop, beginning with the one drawn at random
    // in StartRun.
    const std::string name = base + (next_down_[i] ? "_down" : "_up");
    next_down_[i] = !next_down_[i];
    part->StartFx(name);
    if (const auto fx = part->GetFx()) {
        fx->Play(p.x, p.y, static_cast<float>(tx), static_cast<float>(ty));
        fx->SetStartDelay(kWholeLife, speed);
    }
}
