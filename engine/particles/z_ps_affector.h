// Particle affectors: they change live particles within a window of each particle's life, given
// as fractions of it. Three push (linear, radial and tangential forces); three move a quantity
// (angle, scale, colour) from a random start value to a random end value at a constant speed kept
// in the particle record. An affector holds configuration only and is shared by every system of
// its template.
#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "engine/fx/z_string_interface.h"
#include "engine/particles/z_particle.h"
#include "platform/hge/hge_color.h"
#include "platform/hge/hge_vector.h"

namespace z_engine {

class LuaRef;
class ParticleAffector;
typedef boost::shared_ptr<ParticleAffector> AffectorPtr;

class ParticleAffector : public IStringInterface {
public:
    ~ParticleAffector() override = default;

    // "position" (must be a table), "start_time" and "end_time" when present, then the kind's keys.
    void Load(const LuaRef& entry);
    virtual std::string ToLuaString() const = 0;
    virtual std::string GetType() const = 0;
    virtual AffectorPtr Clone() const = 0;

    // The particles emitted this frame, after their emitters initialised them.
    virtual void OnEmit(Particle** particles, int count) const;
    // One frame on the live particles, before they move.
    virtual void Apply(Particle** particles, int count, float dt) const = 0;

    // Whether the affector acts on a particle in a frame of dt, and whether its window opens in it.
    bool Acts(const Particle& p, float dt) const;
    bool Begins(const Particle& p, float dt) const;

    void SetEnabled(bool e) { enabled_ = e; }
    bool IsEnabled() const { return enabled_; }

    hgeVector position;   // relative to the system position
    float start_time = 0;  // fraction of a particle's life
    float end_time = 1;

protected:
    ParticleAffector() = default;
    ParticleAffector(const ParticleAffector&) = default;
    ParticleAffector& operator=(const ParticleAffector&) = default;

    virtual void LoadParams(const LuaRef&) {}
    // The header and the base keys, without the closing brace.
    std::string BaseLuaText() const;

private:
    bool enabled_ = true;
};

class LinearForceAffector : public ParticleAffector {
public:
    std::string ToLuaString() const override;
    std::string GetType() const override { return "linear_force"; }
    AffectorPtr Clone() const override { return AffectorPtr(new LinearForceAffector(*this)); }
    void Apply(Particle** particles, int count, float dt) const override;
    // "direction" (radians) and "power", the force in polar form.
    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& value) override;

    hgeVector force{0, 10};  // pixels per second squared

protected:
    void LoadParams(const LuaRef& entry) override;
};

// The push along the line from the affector position, radial_force and tangential_force alike:
// force x dt, times the distance (at least 10) to the power radius_index.
class RadialForceAffector : public ParticleAffector {
public:
    std::string ToLuaString() const override;
    std::string GetType() const override { return "radial_force"; }
    AffectorPtr Clone() const override { return AffectorPtr(new RadialForceAffector(*this)); }
    void Apply(Particle** particles, int count, float dt) const override;
    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& value) override;

    float force = 10;
    int radius_index = 0;

protected:
    void LoadParams(const LuaRef& entry) override;
    // The scaled unit vector from the affector position to the particle (zero at the position).
    hgeVector Push(const Particle& p, float step) const;
};

// The radial push turned a quarter turn: at right angles to the line from the affector position.
class TangentialForceAffector : public RadialForceAffector {
public:
    std::string GetType() const override { return "tangential_force"; }
    AffectorPtr Clone() const override { return AffectorPtr(new TangentialForceAffector(*this)); }
    void Apply(Particle** particles, int count, float dt) const override;
};

class RotationAffector : public ParticleAffector {
public:
    std::string ToLuaString() const override;
    std::string GetType() const override { return "rotation"; }
    AffectorPtr Clone() const override { return AffectorPtr(new RotationAffector(*this)); }
    void OnEmit(Particle** particles, int count) const override;
    void Apply(Particle** particles, int count, float dt) const override;
    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& value) override;

    float start_direction_min = 0, start_direction_max = 0;
    float end_direction = 12, end_direction_max = 12;

protected:
    void LoadParams(const LuaRef& entry) override;
};

class ScaleAffector : public ParticleAffector {
public:
    std::string ToLuaString() const override;
    std::string GetType() const override { return "scale"; }
    AffectorPtr Clone() const override { return AffectorPtr(new ScaleAffector(*this)); }
    void OnEmit(Particle** particles, int count) const override;
    void Apply(Particle** particles, int count, float dt) const override;
    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& value) override;

    float start_scale_min = 0.9f, start_scale_max = 1.1f;
    float end_scale = 0.5f, end_scale_max = 0.5f;

protected:
    void LoadParams(const LuaRef& entry) override;
};

class ColorAffector : public ParticleAffector {
public:
    std::string ToLuaString() const override;
    std::string GetType() const override { return "color"; }
    AffectorPtr Clone() const override { return AffectorPtr(new ColorAffector(*this)); }
    void OnEmit(Particle** particles, int count) const override;
    void Apply(Particle** particles, int count, float dt) const override;
    // One channel (0..1) of one of the four colours: "start_color_min_a" .. "end_color_max_b".
    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& value) override;

    hgeColorRGB start_color_min{1, 1, 1, 1}, start_color_max{1, 1, 1, 1};
    hgeColorRGB end_color{1, 1, 1, 1}, end_color_max{1, 1, 1, 1};

protected:
    void LoadParams(const LuaRef& entry) override;

private:
    float* Channel(const std::string& name);
};

}  // namespace z_engine
