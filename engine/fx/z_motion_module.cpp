/*
 * Moves a point along a straight line, by a steered heading, or along a curve through preset or
 * random control points. Init places the module and restarts its motion, Update advances it by a
 * time step and a speed, and the getters read the state left behind. The two curve modules differ
 * only in the points their Init hands to SetPoints; the walk itself is shared in
 * CFXMotionCurveBase. The Lua text holds settings only, so position and drawn values do not
 * survive it.
 */
#include "engine/fx/z_motion_module.h"

#include <cmath>

#include <boost/make_shared.hpp>

#include "engine/core/z_lua.h"
#include "engine/core/z_lua_writer.h"
#include "engine/core/z_random.h"

namespace z_engine {

namespace {

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend between them. Neighbouring
// segments therefore meet exactly at their common control point.
float CatmullRom(float p0, float p1, float p2, float p3, float t) {
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t * t +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t * t);
}

}  // namespace

// ---- straight line

MotionModulePtr CFXRectilinearMotion::Clone() const { return boost::make_shared<CFXRectilinearMotion>(*this); }

std::string CFXRectilinearMotion::ToLuaString() const { return "{ type = 1; };"; }

void CFXRectilinearMotion::Init(float x1, float y1, float x2, float y2) {
    start_ = {x1, y1};
    end_ = {x2, y2};
    const hgeVector d = end_ - start_;
    length_ = d.Length();
    travelled_ = 0.0f;
    // Equal points would divide by zero below. With length 0 the module counts as arrived at once,
    // while its progress stays 0.
    if (length_ == 0.0f) {
        direction_ = {0.0f, 0.0f};
        angle_ = 0.0f;
    } else {
        direction_ = d / length_;
        angle_ = std::atan2(d.y, d.x);
    }
}

void CFXRectilinearMotion::Update(float dt, float velocity) {
    travelled_ += velocity * dt;
    // The clamp puts the point on the end point after an overshoot, which ends IsMoving and keeps
    // progress at 1.
    if (travelled_ > length_) travelled_ = length_;
}

// ---- steered heading

MotionModulePtr CFXDirdefinedMotion::Clone() const { return boost::make_shared<CFXDirdefinedMotion>(*this); }

std::string CFXDirdefinedMotion::ToLuaString() const { return "{ type = 2; data = " + heading_.ToLuaString() + "};"; }

void CFXDirdefinedMotion::Load(const LuaRef& data) {
    heading_.Load(data);
    // Load has already built the keys with the table's own param, so their times are right for
    // param 0 only once Init has called Build again.
    heading_.SetParam(0);  // always keyed on the module's own time
}

void CFXDirdefinedMotion::Init(float x1, float y1, float, float) {
    position_ = {x1, y1};
    time_ = 0.0f;
    // Draws new headings for each run. Without keys the heading is 0 and the point moves along +x.
    heading_.Build();
}

void CFXDirdefinedMotion::Update(float dt, float velocity) {
    time_ += dt;
    const float a = DegToRad(heading_.Evaluate(time_, 0.0f));
    position_ += hgeVector(std::cos(a), std::sin(a)) * (dt * velocity);
}

float CFXDirdefinedMotion::GetAngle() const { return heading_.Evaluate(time_, 0.0f); }

// ---- curve walk

void CFXMotionCurveBase::SetPoints(const std::vector<hgeVector>& points) {
    control_points_ = points;
    segment_ = 0;
    seg_t_ = 0.0f;
    total_length_ = 0.0f;
    chord_lengths_.clear();
    for (std::size_t k = 1; k < control_points_.size(); ++k) {
        total_length_ += (control_points_[k] - control_points_[k - 1]).Length();
        // Stores running sums: points (0,0), (3,4), (3,10) give 5 and 11, from which
        // SegmentLength(1) gets 6 back.
        chord_lengths_.push_back(total_length_);
    }
    // Fewer than two points make no segment, so the walk is over before it starts and the segment
    // lookups are never reached.
    done_ = chord_lengths_.empty();
}

void CFXMotionCurveBase::Reset() {
    segment_ = 0;
    seg_t_ = 0.0f;
    done_ = chord_lengths_.empty();
}

float CFXMotionCurveBase::SegmentLength(std::size_t i) const {
    return i == 0 ? chord_lengths_[0] : chord_lengths_[i] - chord_lengths_[i - 1];
}

// Needs i below SegmentCount(). The first and last segments lack an outer neighbour, so their own
// end point is used twice.
hgeVector CFXMotionCurveBase::PointAt(std::size_t i, float t) const {
    const std::vector<hgeVector>& p = control_points_;
    const hgeVector& p0 = i == 0 ? p[0] : p[i - 1];
    const hgeVector& p1 = p[i];
    const hgeVector& p2 = p[i + 1];
    const hgeVector& p3 = i + 1 == SegmentCount() ? p[i + 1] : p[i + 2];
    return {CatmullRom(p0.x, p1.x, p2.x, p3.x, t), CatmullRom(p0.y, p1.y, p2.y, p3.y, t)};
}

hgeVector CFXMotionCurveBase::Position() const {
    if (done_) return control_points_.empty() ? hgeVector() : control_points_.back();
    return PointAt(segment_, seg_t_);
}

// Walks in small steps of t until the point is velocity * dt away, in a straight line, from where
// this update began. A step is a tenth of that distance relative to the segment's chord: moving 5
// on a chord of 100 gives 0.005, so about ten steps. A zero or negative distance fails the first
// loop test and moves nothing.
void CFXMotionCurveBase::Update(float dt, float velocity) {
    if (done_) return;
    const hgeVector c = Position();
    const float f = velocity * dt;
    // A segment of length 0 is passed at once.
    auto step_for = [f, this](std::size_t i) {
        const float s = SegmentLength(i);
        return s > 0.0f ? f / (s * 10.0f) : 2.0f;
    };
    float step = step_for(segment_);
    while ((Position() - c).Length() < f) {
        const float next = seg_t_ + step;
        if (next == seg_t_) break;  // the step is too small to move this far along the segment
        seg_t_ = next;
        if (seg_t_ > 1.0f) {
            // The rest of t is dropped, and the walk goes on from the control point both segments
            // share.
            seg_t_ = 0.0f;
            ++segment_;
            if (segment_ >= SegmentCount()) {
                done_ = true;
                break;
            }
            // t covers a different distance in each segment, so keeping the old step would change
            // the step size along the path.
            step = step_for(segment_);
        }
    }
}

float CFXMotionCurveBase::GetAngle() const {
    if (done_) return 0.0f;
    const hgeVector a = PointAt(segment_, seg_t_);
    const hgeVector b = PointAt(segment_, seg_t_ + 0.01f);
    return std::atan2(b.y - a.y, b.x - a.x);
}

float CFXMotionCurveBase::GetProgress() const {
    if (done_) return 1.0f;
    if (total_length_ <= 0.0f) return 0.0f;  // every point coincides: nothing walked yet
    const float b = segment_ == 0 ? 0.0f : chord_lengths_[segment_ - 1];
    // With running lengths 5 and 11, segment 1 at t = 0.5 gives (5 + 6 * 0.5) / 11, about 0.73.
    return (b + (chord_lengths_[segment_] - b) * seg_t_) / total_length_;
}

// ---- preset path

MotionModulePtr CFXMotionCurvePreset::Clone() const { return boost::make_shared<CFXMotionCurvePreset>(*this); }

std::string CFXMotionCurvePreset::ToLuaString() const {
    std::string text = "{ type = 3; data = { ";
    text += "start_path";
    text += " = ";
    text += "{ ";
    for (const hgeVector& p : path_offsets_)
        text += LuaTableWriter::FloatText(p.x) + ", " + LuaTableWriter::FloatText(p.y) + ", ";
    text += "};";
    text += "}};";
    return text;
}

void CFXMotionCurvePreset::Load(const LuaRef& data) {
    const LuaRef path = data["start_path"];
    const int m = path.IsTable() ? path.Length() : 0;
    path_offsets_.clear();
    // The path is a flat list of x, y pairs; an odd last number is left out.
    for (int i = 0; i < m / 2; ++i) path_offsets_.emplace_back(path[2 * i + 1].ToFloat(), path[2 * i + 2].ToFloat());
}

void CFXMotionCurvePreset::Init(float x1, float y1, float x2, float y2) {
    const hgeVector s(x1, y1);
    const hgeVector e(x2, y2);
    std::vector<hgeVector> points{s};
    for (const hgeVector& offset : path_offsets_) points.push_back(s + offset);
    if (points.size() >= 2) {
        // Copies, not references: the push_back below may reallocate the vector.
        const hgeVector q = points[points.size() - 1];
        const hgeVector p = points[points.size() - 2];
        float spacing = (q - p).Length();
        // The last preset chord sets the filler spacing. The minimum also lets the loop below end
        // when the last two points coincide, since a spacing of 0 would never reach the distance.
        if (spacing < 10.0f) spacing = 10.0f;
        const float distance = (e - q).Length();
        if (distance > 0.0f) {
            const hgeVector u = (e - q) / distance;
            // Fillers start three spacings after the last preset point, leaving a longer segment
            // for the turn towards the end. Start (0,0), offset (20,0) and end (100,0) give
            // spacing 20 and distance 80, so only (80,0) is added.
            for (int k = 3; static_cast<float>(k) * spacing < distance; ++k)
                points.push_back(q + u * (static_cast<float>(k) * spacing));
        }
    }
    points.push_back(e);
    SetPoints(points);
}

// ---- random middle point

MotionModulePtr CFXMotionCurveRandom::Clone() const { return boost::make_shared<CFXMotionCurveRandom>(*this); }

std::vector<std::string> CFXMotionCurveRandom::GetParamNames() const {
    return {"rmin", "rmax", "angle_dir", "angle_spread"};
}

// One name lookup serves both GetParam and SetParam. For an unknown name, nullptr makes the first
// return an empty string and the second do nothing.
float CFXMotionCurveRandom::*CFXMotionCurveRandom::FindParam(const std::string& name) {
    if (name == "rmin") return &CFXMotionCurveRandom::rmin_;
    if (name == "rmax") return &CFXMotionCurveRandom::rmax_;
    if (name == "angle_dir") return &CFXMotionCurveRandom::angle_dir_;
    if (name == "angle_spread") return &CFXMotionCurveRandom::angle_spread_;
    return nullptr;
}

std::string CFXMotionCurveRandom::GetParam(const std::string& name) const {
    const auto field = FindParam(name);
    return field ? StringConvert::FloatToString(this->*field) : std::string();
}

void CFXMotionCurveRandom::SetParam(const std::string& name, const std::string& value) {
    // Changes only the range; the path follows at the next Init, which draws again.
    if (const auto field = FindParam(name)) StringConvert::StringToFloat(this->*field, value);
}

std::string CFXMotionCurveRandom::ToLuaString() const {
    std::string text = "{type = 4; data = { ";
    text += LuaTableWriter::FloatField("rmin", rmin_);
    text += LuaTableWriter::FloatField("rmax", rmax_);
    text += LuaTableWriter::FloatField("angle_dir", angle_dir_);
    text += LuaTableWriter::FloatField("angle_spread", angle_spread_);
    text += " }};";
    return text;
}

void CFXMotionCurveRandom::Load(const LuaRef& data) {
    rmin_ = data["rmin"].ToFloat();
    rmax_ = data["rmax"].ToFloat();
    angle_dir_ = data["angle_dir"].ToFloat();
    angle_spread_ = data["angle_spread"].ToFloat();
    Draw();
}

void CFXMotionCurveRandom::Draw() {
    radius_factor_ = EngineRandom::NextFloat(rmin_, rmax_);
    // The spread is the full width, half on each side: direction 180 and spread 60 draw from 150
    // to 210 degrees.
    angle_offset_ =
        DegToRad(EngineRandom::NextFloat(angle_dir_ - angle_spread_ / 2.0f, angle_dir_ + angle_spread_ / 2.0f));
}

void CFXMotionCurveRandom::Init(float x1, float y1, float x2, float y2) {
    Draw();
    const hgeVector s(x1, y1);
    const hgeVector e(x2, y2);
    const float length = (s - e).Length();
    // The base angle points from the end back to the start, so offset 0 puts the middle point
    // behind the start. From (0,0) to (100,0) with factor 0.3 it lands at (-30,0); an offset of
    // 180 degrees puts it at (30,0).
    const float a = std::atan2(y1 - y2, x1 - x2) + angle_offset_;
    const hgeVector middle = s + hgeVector(std::cos(a), std::sin(a)) * (radius_factor_ * length);
    SetPoints({s, middle, e});
}

}  // namespace z_engine
