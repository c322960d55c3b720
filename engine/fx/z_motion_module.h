// Motion modules: what moves an effect's point from its start point to its end point.
#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "engine/fx/z_fx_curve.h"
#include "engine/fx/z_string_interface.h"
#include "platform/hge/hge_vector.h"

namespace z_engine {

class LuaRef;
class CFXMotionModule;

using MotionModulePtr = boost::shared_ptr<CFXMotionModule>;

class CFXMotionModule : public IStringInterface {
public:
    // No parameters unless a module lists its own.
    std::vector<std::string> GetParamNames() const override { return {}; }
    std::string GetParam(const std::string&) const override { return std::string(); }
    void SetParam(const std::string&, const std::string&) override {}

    virtual MotionModulePtr Clone() const = 0;  // a full copy, walk state and drawn values included
    virtual int GetType() const = 0;
    virtual std::string ToLuaString() const = 0;  // read back by MotionModuleFactory::Create
    virtual void Load(const LuaRef& data) = 0;
    virtual void Init(float x1, float y1, float x2, float y2) = 0;
    virtual void Update(float dt, float velocity) = 0;
    virtual bool IsMoving() const = 0;
    virtual float GetX() const = 0;
    virtual float GetY() const = 0;
    virtual float GetAngle() const = 0;
    virtual float GetProgress() const = 0;  // 0..1
};

// Type 1: a straight line at the given speed, stopping at the end point.
class CFXRectilinearMotion final : public CFXMotionModule {
public:
    MotionModulePtr Clone() const override;
    int GetType() const override { return 1; }
    std::string ToLuaString() const override;
    void Load(const LuaRef&) override {}
    void Init(float x1, float y1, float x2, float y2) override;
    void Update(float dt, float velocity) override;
    bool IsMoving() const override { return length_ > travelled_; }
    float GetX() const override { return start_.x + travelled_ * direction_.x; }
    float GetY() const override { return start_.y + travelled_ * direction_.y; }
    float GetAngle() const override { return angle_; }
    float GetProgress() const override { return length_ == 0.0f ? 0.0f : travelled_ / length_; }

private:
    hgeVector start_;
    hgeVector end_;
    hgeVector direction_{1.0f, 0.0f};
    float angle_ = 0.0f;
    float length_ = 1.0f;
    float travelled_ = 0.0f;
};

// Type 2: a heading in degrees over the module's own time steers the point; it never arrives.
class CFXDirdefinedMotion final : public CFXMotionModule {
public:
    MotionModulePtr Clone() const override;
    int GetType() const override { return 2; }
    std::string ToLuaString() const override;
    void Load(const LuaRef& data) override;
    void Init(float x1, float y1, float x2, float y2) override;
    void Update(float dt, float velocity) override;
    bool IsMoving() const override { return false; }
    float GetX() const override { return position_.x; }
    float GetY() const override { return position_.y; }
    float GetAngle() const override;  // degrees, as the heading gives it
    float GetProgress() const override { return 0.0f; }

private:
    hgeVector position_;
    float time_ = 0.0f;
    FxValueCurve heading_;
};

// A Catmull-Rom walk through control points at a speed measured along the chords.
class CFXMotionCurveBase : public CFXMotionModule {
public:
    void Update(float dt, float velocity) override;
    bool IsMoving() const override { return !done_; }
    float GetX() const override { return Position().x; }
    float GetY() const override { return Position().y; }
    float GetAngle() const override;
    float GetProgress() const override;
    virtual void Reset();

    void SetPoints(const std::vector<hgeVector>& points);
    const std::vector<hgeVector>& GetControlPoints() const { return control_points_; }

private:
    std::size_t SegmentCount() const { return chord_lengths_.size(); }
    float SegmentLength(std::size_t i) const;
    hgeVector Position() const;
    hgeVector PointAt(std::size_t i, float t) const;

    std::vector<hgeVector> control_points_;
    std::vector<float> chord_lengths_;  // running length at the end of each segment
    std::size_t segment_ = 0;
    float total_length_ = 0.0f;
    float seg_t_ = 0.0f;
    bool done_ = true;  // a module without a path has nowhere to go
};

// Type 3: preset offsets from the start point, then filler points on to the end point.
class CFXMotionCurvePreset final : public CFXMotionCurveBase {
public:
    MotionModulePtr Clone() const override;
    int GetType() const override { return 3; }
    std::string ToLuaString() const override;
    void Load(const LuaRef& data) override;
    void Init(float x1, float y1, float x2, float y2) override;

private:
    std::vector<hgeVector> path_offsets_;
};

// Type 4: start, a randomly placed middle point, end.
class CFXMotionCurveRandom final : public CFXMotionCurveBase {
public:
    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& value) override;

    MotionModulePtr Clone() const override;
    int GetType() const override { return 4; }
    std::string ToLuaString() const override;
    void Load(const LuaRef& data) override;
    void Init(float x1, float y1, float x2, float y2) override;

private:
    void Draw();
    static float CFXMotionCurveRandom::*FindParam(const std::string& name);

    float radius_factor_ = 0.3f;
    float angle_offset_ = 0.0f;  // radians
    float angle_dir_ = 0.0f;     // degrees
    float angle_spread_ = 0.0f;  // degrees
    float rmax_ = 0.3f;
    float rmin_ = 0.3f;
};

}  // namespace z_engine
