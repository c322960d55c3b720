/*
 * Provides two pieces of moving water scenery: surfs that appear at random and travel from a start
 * area to an end area, and a strip whose picture scrolls round within its own frame. A surf effect
 * is set up first, then given its areas, which switch it on, and then perhaps a parent path that
 * shifts new surfs. Its Update frees the slots of ended surfs, counts the live ones and may start
 * more, up to a target that is redrawn from time to time. The strip advances an offset in fixed
 * time steps and draws the picture in up to two pieces around it. Both Render methods step before
 * drawing.
 */
#include "game/scenery/surf_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/z_log.h"
#include "engine/core/z_random.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/scenery/clouds_effect.h"
#include "game/services/game_random.h"
#include "game/services/game_timer.h"
#include "game/services/geometry.h"

namespace {

// A scroll step is this many milliseconds.
constexpr int kStepMs = 10;

// Family members are numbered from 1: a base of "wave" and 3 give "wave_3".
std::string Member(const std::string& base, int k) { return base + "_" + std::to_string(k); }

hgeRect ReadRect(const LuaRef& ref) {
    float r[4];
    z_engine::ReadLuaRect(r, ref);
    return hgeRect(r[0], r[1], r[2], r[3]);
}

// The start and end tables of an area key; false when either is no table.
bool AreaPair(const LuaRef& area, LuaRef& start, LuaRef& end) {
    if (!area.IsTable()) return false;
    start = area["start"];
    end = area["endd"];
    return start.IsTable() && end.IsTable();
}

// The offset brought into the frame however far a step took it: [0, size) for a picture moving
// right or down, (0, size] for one moving left or up, as a single wrap leaves each.
float WrapOffset(float offset, float size, bool increasing) {
    if (increasing) {
        if (offset >= 0 && offset < size) return offset;
        float r = std::fmod(offset, size);
        if (r < 0) r += size;
        return r < size ? r : 0;  // a tiny negative remainder rounds up to the end, which is the start
    }
    if (offset > 0 && offset <= size) return offset;
    const float r = std::fmod(offset, size);
    return r <= 0 ? r + size : r;
}

}  // namespace

void SurfEffect::Load(const LuaRef& table) {
    active_ = false;
    if (!table.IsTable()) {
        Z_LOG(EngineLog::Error, "surf effect: the table is no table; no surf");
        return;
    }
    try {
        Settings s;
        s.node = table["node"].ToString();
        s.num_nodes = table["num_nodes"].ToInt();
        s.fx = table["fx"].ToString();
        s.num_fx = table["num_fx"].ToInt();
        s.min_surfs = table["min_surfs"].ToInt();
        s.max_surfs = table["max_surfs"].ToInt();
        s.min_surfs_time = table["min_surfs_time"].ToInt();
        s.max_surfs_time = table["max_surfs_time"].ToInt();
        s.min_surfs_ver = table["min_surfs_ver"].ToInt();
        s.max_surfs_ver = table["max_surfs_ver"].ToInt();
        s.min_surfs_ver_time = table["min_surfs_ver_time"].ToInt();
        s.max_surfs_ver_time = table["max_surfs_ver_time"].ToInt();
        s.num_every_time = table["num_every_time"].ToInt();
        s.common_time = table["common_time"].ToInt();
        // This has to come before the areas and the parent, because it switches both the effect
        // and the parent off.
        Setup(s);

        LuaRef start = table, end = table;
        const LuaRef rect = table["intersect_rect"];
        // The rectangles take precedence. If the key is present but unreadable, the circles are
        // not tried.
        if (!rect.IsNil()) {
            if (!AreaPair(rect, start, end)) {
                Z_LOG(EngineLog::Error, "surf effect [" + s.node + "]: \"intersect_rect\" lacks its \"start\" or \"endd\" table; no surf");
                return;
            }
            SetIntersectRect(ReadRect(start), ReadRect(end));
        } else {
            if (!AreaPair(table["intersect_col"], start, end)) {
                Z_LOG(EngineLog::Error, "surf effect [" + s.node + "]: no \"intersect_rect\" and no readable \"intersect_col\"; no surf");
                return;
            }
            SetIntersectCircle(start[1].ToInt(), start[2].ToInt(), start[3].ToInt(), end[1].ToInt(), end[2].ToInt(),
                               end[3].ToInt());
        }
        if (table["is_parent"].ToBool()) SetParent(table["parent_name"].ToString(), table["parent_num"].ToInt());
    } catch (const z_engine::Lua::Error&) {
        Z_LOG(EngineLog::Error, "surf effect: the table cannot be read; no surf");
        // Setting the area has already switched the effect on, so an error in the parent keys must
        // switch it off again.
        active_ = false;
    }
}

void SurfEffect::Setup(const Settings& s) {
    settings_ = s;
    // The counts are capped at kFamily, the size of the name arrays, and Spawn draws its numbers
    // below the same caps.
    node_count_ = std::min(s.num_nodes, kFamily);
    fx_count_ = std::min(s.num_fx, kFamily);
    for (int k = 0; k < kFamily; ++k) {
        node_names_[k] = k < node_count_ ? Member(s.node, k + 1) : std::string();
        fx_names_[k] = k < fx_count_ ? Member(s.fx, k + 1) : std::string();
    }
    // Dropping the nodes ends any surfs left from an earlier setup.
    for (Slot& slot : slot_) {
        slot.used = false;
        slot.node.reset();
    }
    live_ = 0;
    target_ = RandomRange(s.min_surfs, s.max_surfs);
    target_interval_ = RandomRange(s.min_surfs_time, s.max_surfs_time);
    chance_ = RandomRange(s.min_surfs_ver, s.max_surfs_ver);
    chance_interval_ = RandomRange(s.min_surfs_ver_time, s.max_surfs_ver_time);
    common_elapsed_ = target_elapsed_ = chance_elapsed_ = 0;
    // No parent: an ended, empty FX, which stays at (0, 0) and leaves the surfs where they are drawn.
    parent_fx_ = z_engine::CFX();
    parent_on_ = false;
    active_ = false;
}

void SurfEffect::SetIntersectRect(const hgeRect& start, const hgeRect& end) {
    circles_ = false;
    start_rect_ = start;
    end_rect_ = end;
    active_ = true;
}

void SurfEffect::SetIntersectCircle(int sx, int sy, int sr, int ex, int ey, int er) {
    circles_ = true;
    start_circle_[0] = sx;
    start_circle_[1] = sy;
    start_circle_[2] = sr;
    end_circle_[0] = ex;
    end_circle_[1] = ey;
    end_circle_[2] = er;
    active_ = true;
}

void SurfEffect::SetParent(const std::string& name, int count) {
    parent_name_ = name;
    parent_count_ = count;
    // The first path is not loaded here: Update finds the empty effect finished and loads one
    // then.
    parent_on_ = true;
}

hgeVector SurfEffect::StartPoint() const {
    if (circles_) return RandomPointInCircle(start_circle_[0], start_circle_[1], start_circle_[2]);
    return RandomPointInRect(start_rect_.x1, start_rect_.y1, start_rect_.x2, start_rect_.y2);
}

hgeVector SurfEffect::EndPoint() const {
    if (circles_) return RandomPointInCircle(end_circle_[0], end_circle_[1], end_circle_[2]);
    return RandomPointInRect(end_rect_.x1, end_rect_.y1, end_rect_.x2, end_rect_.y2);
}

// Starts up to num_every_time surfs, stopping early when the slots run out or the target is
// reached: with 3 live, a target of 5 and 4 per call, two start. It relies on live_ having been
// counted afresh by Update.
void SurfEffect::Spawn() {
    for (int k = 0; k < settings_.num_every_time; ++k) {
        Slot* free = nullptr;
        for (Slot& slot : slot_)
            if (!slot.used) {
                free = &slot;
                break;
            }
        if (!free) return;
        free->node = z_engine::NodeFactory::Instance().GetNode(Member(settings_.node, RandomRange(0, node_count_) + 1));
        // The effect has to be started before GetFx can be used to play it between the two points.
        free->node->StartFx(Member(settings_.fx, RandomRange(0, fx_count_) + 1));
        hgeVector start = StartPoint();
        hgeVector end = EndPoint();
        if (parent_on_) {
            // The parent's position is added once, at the start; a surf under way does not follow
            // the parent afterwards.
            const hgeVector p = parent_fx_.GetPosition();
            start += p;
            end += p;
        }
        free->node->GetFx()->Play(start.x, start.y, end.x, end.y);
        free->used = true;
        if (++live_ >= target_) return;
    }
}

void SurfEffect::Update() {
    if (!active_) return;
    if (parent_on_) {
        // The parent advances by a fixed frame step, while the timers below use the measured
        // milliseconds.
        parent_fx_.Update(z_engine::CFX::kFrameDelta);
        // Each finished path is followed by another drawn at random from the parent's family.
        if (parent_fx_.IsFinished())
            parent_fx_.Load(Member(parent_name_, RandomRange(0, parent_count_) + 1), z_engine::CFX::kDescriptorCoord,
                            z_engine::CFX::kDescriptorCoord, z_engine::CFX::kDescriptorCoord,
                            z_engine::CFX::kDescriptorCoord);
    }
    // Recounted from the slots each time, so that surfs which have ended make room before the
    // spawn test.
    live_ = 0;
    for (Slot& slot : slot_) {
        if (!slot.used) continue;
        // The slot is only marked free; its node stays until Spawn replaces it.
        if (slot.node->GetFx()->IsFinished() || !slot.node->IsAlive())
            slot.used = false;
        else
            ++live_;
    }
    const int ms = EngineTime::GetDeltaMs();
    // Zero or less means no time limit. With a limit of 1000 and frames of 16 ms, starting ends on
    // the 63rd frame, at 1008, and the counter then stops growing.
    if (settings_.common_time > 0) {
        if (common_elapsed_ <= settings_.common_time) common_elapsed_ += ms;
        // Over for good: the live surfs go on, no more start.
        if (common_elapsed_ > settings_.common_time) return;
    }
    if (live_ < target_ && TickOneIn(chance_, 0)) Spawn();
    target_elapsed_ += ms;
    if (target_elapsed_ > target_interval_) {
        // A target below the live count removes nothing; it just holds back new surfs until enough
        // have ended.
        target_ = RandomRange(settings_.min_surfs, settings_.max_surfs);
        target_interval_ = RandomRange(settings_.min_surfs_time, settings_.max_surfs_time);
        target_elapsed_ = 0;
    }
    chance_elapsed_ += ms;
    // The start chance has its own interval, so it changes independently of the target.
    if (chance_elapsed_ > chance_interval_) {
        chance_ = RandomRange(settings_.min_surfs_ver, settings_.max_surfs_ver);
        chance_interval_ = RandomRange(settings_.min_surfs_ver_time, settings_.max_surfs_ver_time);
        chance_elapsed_ = 0;
    }
}

void SurfEffect::Render() {
    if (!active_) return;
    // Update runs from here, so a caller that also calls it itself would step the effect twice in
    // a frame.
    Update();
    for (const Slot& slot : slot_)
        if (slot.used) z_engine::UpdateAndDrawNode(slot.node);
}

void ScrollStrip::Load(const LuaRef& table) {
    active_ = false;
    if (!table.IsTable() || !table["start_pos"].IsTable()) {
        Z_LOG(EngineLog::Error, "scroll strip: the table or its \"start_pos\" is no table; no strip");
        return;
    }
    hgeVector pos;
    z_engine::ReadLuaVector(pos, table["start_pos"]);
    Init(table["node"].ToString(), pos, table["vel"].ToFloat(), table["dir"].ToInt());
}

void ScrollStrip::Init(const std::string& node, const hgeVector& position, float speed, int direction) {
    node_ = LoadSceneSprite(node);
    // If the sprite cannot be had, the strip stays off, and Step and Render return at once.
    active_ = static_cast<bool>(node_);
    if (!node_) return;
    x_ = position.x;
    y_ = position.y;
    speed_ = speed;
    direction_ = direction;
    // The full frame is kept because DrawPiece overwrites the sprite's texture rectangle; the
    // pieces are always cut from these saved values.
    node_->sprite.GetTextureRect(&fx_, &fy_, &fw_, &fh_);
    offset_ = 0;
    elapsed_ = 0;
}

void ScrollStrip::Step() {
    if (!active_) return;
    elapsed_ += EngineTime::GetDeltaMs();
    const float size = Vertical() ? fh_ : fw_;
    // The speed applies per step, whatever the frame rate: 25 ms make two steps and leave 5 ms for
    // the next frame.
    while (elapsed_ >= kStepMs) {
        elapsed_ -= kStepMs;
        // The loop still uses up the elapsed time, and WrapOffset is never given a size of 0 to
        // divide by.
        if (size <= 0) continue;  // an empty frame has nothing to scroll
        switch (direction_) {
            case kDown:
            case kRight: offset_ = WrapOffset(offset_ + speed_, size, true); break;
            case kUp:
            case kLeft: offset_ = WrapOffset(offset_ - speed_, size, false); break;
            // With any other direction the picture stands still.
            default: break;
        }
    }
}

void ScrollStrip::DrawPiece(float fx, float fy, float fw, float fh, float x, float y) {
    // One node serves both pieces, so each has to be drawn before the rectangle and position
    // change for the next.
    node_->sprite.SetTextureRect(fx, fy, fw, fh, true);
    node_->SetPosition(x, y, true);
    z_engine::UpdateAndDrawNode(node_);
}

void ScrollStrip::Render() {
    if (!active_) return;
    Step();
    if (fw_ <= 0 || fh_ <= 0) return;
    if (Vertical()) {
        // With a height of 100 and an offset of 30, the top 70 rows are drawn 30 lower and the
        // bottom 30 rows fill the gap above them.
        if (offset_ < fh_) DrawPiece(fx_, fy_, fw_, fh_ - offset_, x_, y_ + offset_);
        if (offset_ > 0) DrawPiece(fx_, fy_ + fh_ - offset_, fw_, offset_, x_, y_);
    } else {
        // The same split sideways: with a width of 200 and an offset of 50, the left 150 columns
        // move right by 50 and the right 50 columns are drawn at x_.
        if (offset_ < fw_) DrawPiece(fx_, fy_, fw_ - offset_, fh_, x_ + offset_, y_);
        if (offset_ > 0) DrawPiece(fx_ + fw_ - offset_, fy_, offset_, fh_, x_, y_);
    }
}
