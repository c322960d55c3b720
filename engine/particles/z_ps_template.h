// The read-only description of one particle effect: up to 20 emitters and 20 affectors, in order,
// and how the owner's transform acts on the particles. Running systems share a template and never
// change it.
#pragma once

#include <array>
#include <string>

#include <boost/shared_ptr.hpp>

#include "engine/particles/z_ps_affector.h"
#include "engine/particles/z_ps_emitter.h"

namespace z_engine {

class LuaRef;
class ParticleSystemTemplate;
typedef boost::shared_ptr<ParticleSystemTemplate> TemplatePtr;

class ParticleSystemTemplate {
public:
    static constexpr int kMaxEmitters = 20;
    static constexpr int kMaxAffectors = 20;

    // One entry of "PS". Entries of unregistered types are logged and skipped; Lua::Error from a
    // malformed entry passes through.
    void Load(const LuaRef& entry);
    // The template as Lua table text, ending in " };" so that it can follow "name = ".
    std::string ToLuaString() const;
    // A deep copy; each emitter gets its own copy of its sprite.
    TemplatePtr Clone() const;

    // A full template refuses the entry with an error line.
    void AddEmitter(const EmitterPtr& e);
    void AddAffector(const AffectorPtr& a);
    int GetEmitterCount() const { return emitter_count_; }
    int GetAffectorCount() const { return affector_count_; }
    const EmitterPtr& GetEmitter(int i) const { return emitters_[static_cast<std::size_t>(i)]; }
    const AffectorPtr& GetAffector(int i) const { return affectors_[static_cast<std::size_t>(i)]; }
    void SetEmitter(int i, const EmitterPtr& e);
    void SetAffector(int i, const AffectorPtr& a);
    void RemoveEmitter(const EmitterPtr& e);
    void RemoveAffector(const AffectorPtr& a);
    void RemoveEmitterAt(int i);
    void RemoveAffectorAt(int i);
    void ClearEmitters();
    void ClearAffectors();

    // How the owner's scales and angle act: 0 not at all, 1 on new particles' positions at
    // emission, 2 on the sprites when drawn, 3 on sprites and positions when drawn.
    int scaling_type = 3;
    int rotation_type = 0;
    // Live particles travel with the system when it moves, instead of staying put on screen.
    bool move_particles = false;

private:
    std::array<EmitterPtr, kMaxEmitters> emitters_;
    int emitter_count_ = 0;
    std::array<AffectorPtr, kMaxAffectors> affectors_;
    int affector_count_ = 0;
};

}  // namespace z_engine
