// One running particle effect: a fixed pool of 500 particles driven by the emitters and affectors
// of a shared template. The system owns what changes while it runs (the particles, one schedule
// per emitter, its position and its owner's transform); no particle is allocated while it runs.
//
// The owner calls, each frame: SetAngle, SetScaleX, SetScaleY, Update (from its update), then
// MoveTo, Start when one is pending, and Render (from its render). Time is the frame's delta.
#pragma once

#include <array>

#include <boost/shared_ptr.hpp>

#include "engine/particles/z_particle.h"
#include "engine/particles/z_ps_template.h"
#include "platform/hge/hge_vector.h"

namespace z_engine {

class ParticleSystem {
public:
    static constexpr int kMaxParticles = 500;

    ParticleSystem();
    // The whole running state: same particles in the same order, own pool (used by node clones).
    ParticleSystem(const ParticleSystem& other);
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    void SetTemplate(const TemplatePtr& t) { template_ = t; }
    const TemplatePtr& GetTemplate() const { return template_; }

    // Unless the template moves its particles, live particles keep their place on screen.
    void MoveTo(float x, float y);
    // Every emitter's schedule afresh; the particles are dropped.
    void Start();
    // Every schedule ends; with clear the particles are dropped too.
    void Stop(bool clear);
    // One frame of the frame's delta: drop the dead, emit, affect and move.
    void Update();
    // One frame of dt seconds.
    void Step(float dt);
    // Every live particle with the owner's transform and colour, in emission order.
    void Render(float x, float y, float angle, float hscale, float vscale, float r, float g, float b, float a);

    bool IsEmitting() const;
    int GetParticleCount() const { return alive_; }
    // Live particle i in emission order (i below the count).
    const Particle& GetParticle(int i) const { return *order_[static_cast<std::size_t>(i)]; }
    const EmitterState& GetEmitterState(int i) const { return states_[static_cast<std::size_t>(i)]; }
    hgeVector GetPosition() const { return position_; }

    void SetAngle(float a) { angle_ = a; }
    void SetScaleX(float s) { scale_x_ = s; }
    void SetScaleY(float s) { scale_y_ = s; }

private:
    void DropDead();
    void Emit(float dt);

    TemplatePtr template_;
    std::array<Particle, kMaxParticles> particles_;
    std::array<Particle*, kMaxParticles> order_;
    std::array<EmitterState, ParticleSystemTemplate::kMaxEmitters> states_;
    int alive_ = 0;
    hgeVector position_;
    hgeVector previous_position_;
    float angle_ = 0;
    float scale_x_ = 1, scale_y_ = 1;
};

typedef boost::shared_ptr<ParticleSystem> ParticleSystemPtr;

}  // namespace z_engine
