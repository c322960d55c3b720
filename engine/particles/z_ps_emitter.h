// Particle emitters: when a system emits, how many particles, and where and how each one starts.
// The base holds the settings every shape shares and the emission schedule (start delay, bursts,
// idle pauses, repeats, a rate with a fractional carry); the nine shapes differ only in where a
// new particle starts and in their own Lua keys. An emitter holds configuration only: each running
// system passes its own EmitterState, so one emitter serves every system of its template.
#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "engine/fx/z_string_interface.h"
#include "engine/particles/z_particle.h"
#include "engine/resources/z_sprite.h"
#include "platform/hge/hge_vector.h"

namespace z_engine {

class LuaRef;
class ParticleEmitter;
typedef boost::shared_ptr<ParticleEmitter> EmitterPtr;

class ParticleEmitter : public IStringInterface {
public:
    // The spread default is the float nearest 6.28, deliberately not a full turn.
    static constexpr float kDefaultSpread = 6.28f;

    ~ParticleEmitter() override = default;

    // Common keys, the sprite and its blend mode, then the shape's keys. Absent numbers read 0.
    // Throws Lua::Error when "position" (or a point of a line or triangle) is no table.
    void Load(const LuaRef& entry);
    virtual std::string ToLuaString() const = 0;
    virtual std::string GetType() const = 0;
    virtual EmitterPtr Clone() const = 0;

    // Places each of the count particles by the shape, then gives it the common start values.
    virtual void InitParticles(Particle** particles, int count) const = 0;
    void InitParticle(Particle& p) const;

    // The schedule, on a system's own state.
    void InitState(EmitterState& state) const;
    // Advances the schedule by dt and gives the number of particles to emit now (never negative).
    int ComputeEmission(EmitterState& state, float dt) const;
    void StopState(EmitterState& state) const;
    bool IsStateActive(const EmitterState& state) const;

    // Shapes without named parameters.
    std::vector<std::string> GetParamNames() const override { return {}; }
    std::string GetParam(const std::string&) const override { return std::string(); }
    void SetParam(const std::string&, const std::string&) override {}

    void SetEnabled(bool e) { enabled_ = e; }
    bool IsEnabled() const { return enabled_; }
    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(const SpritePtr& s) { sprite_ = s; }

    // Settings, public for editors and tests.
    hgeVector position;
    float width = 0;
    float height = 0;
    float duration = 5;  // -1 endless
    float start_time = 0;
    float idle_time = 0;
    int repeat_count = 0;  // negative endless
    float emission_rate = 10;
    float time_to_live_min = 2, time_to_live_max = 2;
    float velocity_min = 50, velocity_max = 50;
    float direction = 0;
    float spread = kDefaultSpread;

protected:
    // The sprite is "default_image" of "IMAGES", its texture loaded at once.
    ParticleEmitter();
    ParticleEmitter(const ParticleEmitter&) = default;
    ParticleEmitter& operator=(const ParticleEmitter&) = default;

    virtual void LoadShape(const LuaRef&) {}
    // The header and the common keys, without the closing brace.
    std::string CommonLuaText() const;

    template <class Place>
    void InitEach(Particle** particles, int count, Place place) const {
        for (int i = 0; i < count; ++i) {
            particles[i]->position = place();
            InitParticle(*particles[i]);
        }
    }

private:
    bool enabled_ = true;
    SpritePtr sprite_;
};

class PointEmitter : public ParticleEmitter {
public:
    std::string ToLuaString() const override;
    std::string GetType() const override { return "point"; }
    EmitterPtr Clone() const override { return EmitterPtr(new PointEmitter(*this)); }
    void InitParticles(Particle** particles, int count) const override;
};

class LineEmitter : public ParticleEmitter {
public:
    std::string ToLuaString() const override;
    std::string GetType() const override { return "line"; }
    EmitterPtr Clone() const override { return EmitterPtr(new LineEmitter(*this)); }
    void InitParticles(Particle** particles, int count) const override;
    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& value) override;

    hgeVector p1, p2;

protected:
    void LoadShape(const LuaRef& entry) override;
};

class RectEmitter : public ParticleEmitter {
public:
    std::string ToLuaString() const override;
    std::string GetType() const override { return "rect"; }
    EmitterPtr Clone() const override { return EmitterPtr(new RectEmitter(*this)); }
    void InitParticles(Particle** particles, int count) const override;
};

// Each of the four sides is equally likely, whatever its length.
class RectBorderEmitter : public ParticleEmitter {
public:
    std::string ToLuaString() const override;
    std::string GetType() const override { return "rect_border"; }
    EmitterPtr Clone() const override { return EmitterPtr(new RectBorderEmitter(*this)); }
    void InitParticles(Particle** particles, int count) const override;
};

class EllipseEmitter : public ParticleEmitter {
public:
    std::string ToLuaString() const override;
    std::string GetType() const override { return "ellipse"; }
    EmitterPtr Clone() const override { return EmitterPtr(new EllipseEmitter(*this)); }
    void InitParticles(Particle** particles, int count) const override;
};

class EllipseBorderEmitter : public ParticleEmitter {
public:
    std::string ToLuaString() const override;
    std::string GetType() const override { return "ellipse_border"; }
    EmitterPtr Clone() const override { return EmitterPtr(new EllipseBorderEmitter(*this)); }
    void InitParticles(Particle** particles, int count) const override;
};

class TriangleEmitter : public ParticleEmitter {
public:
    std::string ToLuaString() const override;
    std::string GetType() const override { return "triangle"; }
    EmitterPtr Clone() const override { return EmitterPtr(new TriangleEmitter(*this)); }
    void InitParticles(Particle** particles, int count) const override;
    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& value) override;

    hgeVector p1, p2, p3;

protected:
    void LoadShape(const LuaRef& entry) override;
};

// Points inside a polygon, drawn in its bounding box until one falls inside.
class PolyEmitter : public ParticleEmitter {
public:
    // A polygon that encloses no area never yields an inside point: the draws stop after this
    // many and the last one is taken.
    static constexpr int kMaxDraws = 256;

    std::string ToLuaString() const override;
    std::string GetType() const override { return "poly"; }
    EmitterPtr Clone() const override { return EmitterPtr(new PolyEmitter(*this)); }
    void InitParticles(Particle** particles, int count) const override;
    void SetVertices(const std::vector<hgeVector>& vertices);
    const std::vector<hgeVector>& GetVertices() const { return vertices_; }

protected:
    void LoadShape(const LuaRef& entry) override;

private:
    std::vector<hgeVector> vertices_;
    hgeVector box_min_{0, 0}, box_max_{1, 1};
};

// Points on the closed outline of a polygon, evenly by length.
class PolyBorderEmitter : public ParticleEmitter {
public:
    std::string ToLuaString() const override;
    std::string GetType() const override { return "poly_border"; }
    EmitterPtr Clone() const override { return EmitterPtr(new PolyBorderEmitter(*this)); }
    void InitParticles(Particle** particles, int count) const override;
    void SetVertices(const std::vector<hgeVector>& vertices);
    const std::vector<hgeVector>& GetVertices() const { return vertices_; }
    float GetPerimeter() const { return perimeter_; }
    // The point at distance d along the outline, from the first vertex.
    hgeVector PointAt(float d) const;

protected:
    void LoadShape(const LuaRef& entry) override;

private:
    std::vector<hgeVector> vertices_;
    std::vector<float> edge_lengths_;
    float perimeter_ = 0;
};

// Even-odd crossing test; points on an edge are not counted, fewer than two vertices is outside.
bool PointInPolygon(const std::vector<hgeVector>& vertices, const hgeVector& p);

}  // namespace z_engine
