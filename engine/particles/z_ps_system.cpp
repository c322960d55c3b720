/*
 * Runs one particle effect over a fixed pool by reordering pointers, not particles. order_ points
 * to each pool slot exactly once: its first alive_ entries are the live particles in emission
 * order, the rest are free slots. Step drops the dead first so that Emit can reuse their slots,
 * then applies the affectors and moves what is live. states_[i] belongs to emitter i of the shared
 * template and is set up by Start, not by SetTemplate. Positions stay relative to the system until
 * Render adds the owner's place.
 */
#include "engine/particles/z_ps_system.h"

#include <cmath>
#include <cstdint>

#include "engine/core/z_random.h"

namespace z_engine {

ParticleSystem::ParticleSystem() {
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        particles_[i].Kill();
        order_[i] = &particles_[i];
    }
}

// A memberwise copy would leave order_ pointing into the other system's pool. The template itself
// is shared.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : template_(other.template_),
      particles_(other.particles_),
      states_(other.states_),
      alive_(other.alive_),
      position_(other.position_),
      previous_position_(other.previous_position_),
      angle_(other.angle_),
      scale_x_(other.scale_x_),
      scale_y_(other.scale_y_) {
    // The order array points into the pool: the same permutation, into this pool.
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = &particles_[static_cast<std::size_t>(other.order_[i] - &other.particles_[0])];
}

void ParticleSystem::MoveTo(float x, float y) {
    previous_position_ = position_;
    position_ = hgeVector(x, y);
    // Positions are relative, so a move would carry the particles along; the opposite shift
    // cancels it. Moving from x 10 to 15 turns a particle's 3 into -2, and drawn unscaled and
    // unrotated it stays at 13.
    if (!template_ || template_->move_particles) return;
    const hgeVector shift = previous_position_ - position_;
    for (int i = 0; i < alive_; ++i) order_[static_cast<std::size_t>(i)]->position += shift;
}

void ParticleSystem::Start() {
    previous_position_ = position_;
    alive_ = 0;
    if (!template_) return;
    for (int i = 0; i < template_->GetEmitterCount(); ++i)
        template_->GetEmitter(i)->InitState(states_[static_cast<std::size_t>(i)]);
}

void ParticleSystem::Stop(bool clear) {
    if (template_)
        for (int i = 0; i < template_->GetEmitterCount(); ++i)
            template_->GetEmitter(i)->StopState(states_[static_cast<std::size_t>(i)]);
    if (clear) alive_ = 0;
}

// Looks at the schedules only: the result can be false while particles are still live, which
// GetParticleCount tells.
bool ParticleSystem::IsEmitting() const {
    if (!template_) return false;
    for (int i = 0; i < template_->GetEmitterCount(); ++i)
        if (template_->GetEmitter(i)->IsStateActive(states_[static_cast<std::size_t>(i)])) return true;
    return false;
}

void ParticleSystem::Update() { Step(EngineTime::GetDelta()); }

void ParticleSystem::DropDead() {
    // Stable: the live keep their emission order; the dead go behind them in any order.
    std::array<Particle*, kMaxParticles> dead;
    int kept = 0;
    int dropped = 0;
    // With A B C D E live and B and D dead, the order becomes A C E B D and alive_ drops to 3.
    // kept never passes i, so no unread entry is overwritten.
    for (int i = 0; i < alive_; ++i) {
        Particle* p = order_[static_cast<std::size_t>(i)];
        if (p->IsAlive())
            order_[static_cast<std::size_t>(kept++)] = p;
        else
            dead[static_cast<std::size_t>(dropped++)] = p;
    }
    // Without this the dead slots would be lost to the pool and others listed twice.
    for (int i = 0; i < dropped; ++i) order_[static_cast<std::size_t>(kept + i)] = dead[static_cast<std::size_t>(i)];
    alive_ = kept;
}

void ParticleSystem::Emit(float dt) {
    const ParticleSystemTemplate& t = *template_;
    const int emitters = t.GetEmitterCount();
    const int first = alive_;
    const int free = kMaxParticles - alive_;

    std::array<int, ParticleSystemTemplate::kMaxEmitters> counts{};
    std::int64_t total = 0;
    for (int i = 0; i < emitters; ++i) {
        counts[static_cast<std::size_t>(i)] = t.GetEmitter(i)->ComputeEmission(states_[static_cast<std::size_t>(i)], dt);
        total += counts[static_cast<std::size_t>(i)];
    }
    if (total == 0) return;

    int granted = 0;
    if (free < total) {
        // Every emitter gets the same share of what is free; the rest is not emitted.
        const float ratio = static_cast<float>(free) / static_cast<float>(total);
        // Truncation can leave slots unused: with 10 free and counts of 25 and 15 the ratio is
        // 0.25, the shares are 6 and 3, and one slot stays free.
        for (int i = 0; i < emitters; ++i) {
            int& c = counts[static_cast<std::size_t>(i)];
            c = static_cast<int>(static_cast<float>(c) * ratio);
            granted += c;
        }
        // Float rounding must never grant more than is free.
        for (int i = emitters - 1; i >= 0 && granted > free; --i) {
            // The cut starts at the last emitter: with 11 granted, 10 free and a last count of 3,
            // that count becomes 2.
            int& c = counts[static_cast<std::size_t>(i)];
            const int cut = c < granted - free ? c : granted - free;
            c -= cut;
            granted -= cut;
        }
    } else {
        granted = static_cast<int>(total);
    }
    // A full pool also ends here, its shares being 0, so first is a valid index below.
    if (granted == 0) return;
    alive_ += granted;

    Particle** fresh = &order_[static_cast<std::size_t>(first)];
    int next = 0;
    for (int i = 0; i < emitters; ++i) {
        const int c = counts[static_cast<std::size_t>(i)];
        if (c > 0) t.GetEmitter(i)->InitParticles(fresh + next, c);
        next += c;
    }
    for (int i = 0; i < t.GetAffectorCount(); ++i) {
        const AffectorPtr& a = t.GetAffector(i);
        if (a->IsEnabled()) a->OnEmit(fresh, granted);
    }
    // Type 1 is applied once, after OnEmit, and Render does not repeat it. Scaling comes before
    // rotation: with scales 2 and 1 and a quarter turn, (1, 0) becomes (2, 0) and then (0, 2).
    if (t.scaling_type == 1 || t.rotation_type == 1) {
        const float c = std::cos(angle_);
        const float s = std::sin(angle_);
        for (int i = 0; i < granted; ++i) {
            hgeVector& p = fresh[i]->position;
            if (t.scaling_type == 1) {
                p.x *= scale_x_;
                p.y *= scale_y_;
            }
            if (t.rotation_type == 1) p = hgeVector(p.x * c - p.y * s, p.x * s + p.y * c);
        }
    }
}

void ParticleSystem::Step(float dt) {
    if (!template_) return;
    DropDead();
    Emit(dt);
    Particle** live = order_.data();
    for (int i = 0; i < template_->GetAffectorCount(); ++i) {
        const AffectorPtr& a = template_->GetAffector(i);
        if (a->IsEnabled()) a->Apply(live, alive_, dt);
    }
    // Uses the velocity as the affectors left it. New particles also move and age by the full dt.
    for (int i = 0; i < alive_; ++i) {
        Particle& p = *live[i];
        p.position += p.velocity * dt;
        p.age += dt;
    }
}

void ParticleSystem::Render(float x, float y, float angle, float hscale, float vscale, float r, float g, float b,
                            float a) {
    if (!template_) return;
    float sprite_rotation = 0, position_rotation = 0;
    float sprite_sx = 1, sprite_sy = 1, position_sx = 1, position_sy = 1;
    // Type 3 falls through to 2, so it turns positions and sprites; other values turn neither
    // here.
    switch (template_->rotation_type) {
        case 3: position_rotation = angle; [[fallthrough]];
        case 2: sprite_rotation = angle; break;
        default: break;
    }
    switch (template_->scaling_type) {
        case 3:
            position_sx = hscale;
            position_sy = vscale;
            [[fallthrough]];
        case 2:
            sprite_sx = hscale;
            sprite_sy = vscale;
            break;
        default: break;
    }
    const float c = std::cos(position_rotation);
    const float s = std::sin(position_rotation);
    const hgeColorRGB tint(r, g, b, a);
    for (int i = 0; i < alive_; ++i) {
        Particle& p = *order_[static_cast<std::size_t>(i)];
        if (!p.sprite) continue;
        const float vx = p.position.x * position_sx;
        const float vy = p.position.y * position_sy;
        // Rotation comes before the offset, so the particles turn about the owner's place, not the
        // screen origin.
        const float px = x + vx * c - vy * s;
        const float py = y + vx * s + vy * c;
        p.sprite->SetColor((p.color * tint).GetHWColor(), -1);
        p.sprite->RenderEx(px, py, p.angle + sprite_rotation, p.scale * sprite_sx, p.scale * sprite_sy);
    }
}

}  // namespace z_engine
