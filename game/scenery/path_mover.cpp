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
    PathMover m;
    try {
        m.mode_ = desc["mode"].ToInt();
        const LuaRef names = desc["node_name"];
        m.base_name_ = names[1].ToString();
        m.variants_ = names[2].ToInt();
        m.mirrored_ = names[3].ToBool();
        ReadRange(desc["num"], m.num_.min, m.num_.max);
        const LuaRef scale = desc["scale"];
        // Single precision times 100, truncated: 0.7 gives 69.
        m.scale_.min = TruncateToInt(static_cast<double>(scale[1].ToFloat()) * 100.0);
        m.scale_.max = TruncateToInt(static_cast<double>(scale[2].ToFloat()) * 100.0);
        ReadRange(desc["ver"], m.ver_.min, m.ver_.max);
        const LuaRef show = desc["show_pos"];
        hgeVector p1, p2;
        z_engine::ReadLuaVector(p1, show[1]);
        z_engine::ReadLuaVector(p2, show[2]);
        const int group_h = desc["group_h"].ToInt();
        m.border_dx_ = desc["border_dx"].ToInt();
        m.start_len_ = desc["start_len"].ToInt();
        ReadRange(desc["vel"], m.vel_.min, m.vel_.max);
        m.bothways_ = desc["bothways"].ToBool();
        const LuaRef fx = desc["fx_name"];
        m.fx_[0] = fx[1].ToString();
        for (int i = 1; i < 3; ++i) {
            m.fx_[i] = fx[i + 1].ToString();
            if (m.fx_[i].empty()) m.fx_[i] = m.fx_[0];
        }
        const int hops = desc["path_part_num"].ToInt();
        ReadRange(desc["time_start"], m.time_start_.min, m.time_start_.max);
        if (hops < 1) {
            Z_LOG(EngineLog::Error, "path mover [" + m.base_name_ + "]: path_part_num below 1; not loaded");
            return;
        }
        m.x1_ = TruncateToInt(p1.x);
        m.x2_ = TruncateToInt(p2.x);
        m.half_ = group_h / 2;
        m.band_low_ = TruncateToInt(p1.y) + m.half_;
        m.band_high_ = TruncateToInt(p2.y) - m.half_;
        m.hop_ = (std::max(m.x1_, m.x2_) - std::min(m.x1_, m.x2_) + m.border_dx_) / hops + 1;
        if (m.mode_ == kModeSlanted) {
            const LuaRef heights = show[3];
            const int a = Trunc(heights[1]), b = Trunc(heights[2]);
            m.window_[0] = {TruncateToInt(p1.y) - a + m.half_, TruncateToInt(p1.y) + a - m.half_};
            m.window_[1] = {TruncateToInt(p2.y) - b + m.half_, TruncateToInt(p2.y) + b - m.half_};
        }
    } catch (const z_engine::Lua::Error&) {
        Z_LOG(EngineLog::Error, "path mover: the description lacks one of its tables; not loaded");
        return;
    }
    // The description is whole: the mover takes it and new nodes.
    mode_ = m.mode_;
    base_name_ = m.base_name_;
    variants_ = m.variants_;
    mirrored_ = m.mirrored_;
    num_ = m.num_;
    scale_ = m.scale_;
    ver_ = m.ver_;
    vel_ = m.vel_;
    time_start_ = m.time_start_;
    x1_ = m.x1_;
    x2_ = m.x2_;
    band_low_ = m.band_low_;
    band_high_ = m.band_high_;
    window_[0] = m.window_[0];
    window_[1] = m.window_[1];
    half_ = m.half_;
    border_dx_ = m.border_dx_;
    start_len_ = m.start_len_;
    bothways_ = m.bothways_;
    for (int i = 0; i < 3; ++i) fx_[i] = m.fx_[i];
    hop_ = m.hop_;
    for (int i = 0; i < kParts; ++i) {
        part_[i] = Empty();
        active_[i] = waiting_[i] = false;
    }
    part_count_ = 0;
    group_ = Empty();
    chance_ = DrawChance(soon);
    loaded_ = true;
    running_ = false;
    stopped_ = false;
}

int PathMover::DrawChance(bool soon) const { return soon ? RandomRange(1, ver_.max) : RandomRange(ver_.min, ver_.max); }

void PathMover::SetStartChance(int n, bool soon) {
    if (!loaded_ || running_) return;
    chance_ = n != 0 ? n : DrawChance(soon);
}

void PathMover::Update() {
    if (!loaded_) return;
    if (!running_ && !stopped_) {
        if (mode_ == kModeOnce) {
            StartRun();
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
    if (!still) {
        group_->RemoveAllChildren(false);
        chance_ = RandomRange(ver_.min, ver_.max);
        running_ = false;
    }
}

void PathMover::Render() {
    Update();
    if (running_ && group_) z_engine::UpdateAndDrawNode(group_);
}

void PathMover::StartRun() {
    part_count_ = std::min(RandomRange(num_.min, num_.max), kParts);
    if (part_count_ < 0) part_count_ = 0;
    chance_ = RandomRange(ver_.min, ver_.max);
    const bool forward = bothways_ ? RandomBool() : true;
    const int start_x = forward ? x1_ : x2_;
    end_x_ = forward ? x2_ : x1_;
    const Range start_window = window_[forward ? 0 : 1];
    const Range end_window = window_[forward ? 1 : 0];
    moving_right_ = forward ? x1_ <= x2_ : x1_ > x2_;
    Range y = {band_low_, band_high_};
    if (mode_ == kModeSlanted) y = start_window;
    end_x_ += moving_right_ ? border_dx_ : -border_dx_;
    const int centre = RandomRange(y.min, y.max);
    band_[0] = centre - half_;
    band_[1] = centre + half_;
    if (mode_ == kModeSlanted) {
        const int end_centre = RandomRange(end_window.min, end_window.max);
        end_band_[0] = end_centre - half_;
        end_band_[1] = end_centre + half_;
    }
    int spacing = 0;
    for (int i = 0; i < part_count_; ++i) {
        std::string name = (boost::format("%1%_%2%") % base_name_ % (variants_ > 1 ? RandomRange(0, variants_) + 1 : 1)).str();
        const bool leftward = !moving_right_;
        if (leftward && mirrored_) name = (boost::format("%1%_v") % name).str();
        const int s = RandomRange(scale_.min, scale_.max);
        const int hs = leftward && !mirrored_ ? -s : s;
        int x = start_x;
        if (i > 0) {
            const int offset = RandomOffset(start_len_);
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
        part->StartFx("quillon_fish_move_start");
        part->SetPosition(static_cast<float>(x), static_cast<float>(y0), true);
        group_->AddChild(part, true);

        delay_[i] = spacing;
        waited_[i] = 0;
        waiting_[i] = delay_[i] > 0;
        spacing += RandomRange(time_start_.min, time_start_.max);
        // A waiting part stands still at its start: it is not seen until it sets off.
        part->SetActive(!waiting_[i]);
        part->SetVisible(!waiting_[i]);
        hops_[i] = 0;
        last_speed_[i] = -1.0f;
        next_down_[i] = RandomBool();
        last_y_[i] = y0;
        active_[i] = true;
    }
    running_ = true;
}

float PathMover::NextSpeed(float drawn, float last) {
    if (last < 0) return drawn;
    if (drawn > last + kMaxSpeedStep) return last + kMaxSpeedStep;
    if (drawn < last - kMaxSpeedStep) return last - kMaxSpeedStep;
    return drawn;
}

void PathMover::NextHop(int i) {
    const float speed = NextSpeed(static_cast<float>(RandomRange(vel_.min, vel_.max)) / 10.0f, last_speed_[i]);
    last_speed_[i] = speed;

    const NodePtr& part = part_[i];
    const hgeVector p = part->GetPosition();
    if (moving_right_ ? p.x > static_cast<float>(end_x_) : p.x < static_cast<float>(end_x_)) {
        active_[i] = false;
        group_->RemoveChild(part, false);
        return;
    }
    const int tx = TruncateToInt(p.x) + (moving_right_ ? hop_ : -hop_);
    int ty = 0;
    if (mode_ == kModeSlanted) {
        ty = RandomRange(end_band_[0], end_band_[1]);
    } else {
        ty = RandomRange(band_[0], band_[1]);
        ty = std::clamp(ty, last_y_[i] - kMaxYStep, last_y_[i] + kMaxYStep);
    }
    last_y_[i] = ty;
    const bool past_end = moving_right_ ? tx > end_x_ : tx < end_x_;
    const std::string& base = past_end ? fx_[2] : hops_[i] == 0 ? fx_[1] : fx_[0];
    ++hops_[i];
    const std::string name = base + (next_down_[i] ? "_down" : "_up");
    next_down_[i] = !next_down_[i];
    part->StartFx(name);
    if (const auto fx = part->GetFx()) {
        fx->Play(p.x, p.y, static_cast<float>(tx), static_cast<float>(ty));
        fx->SetStartDelay(kWholeLife, speed);
    }
}
