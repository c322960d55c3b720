// The particle-system node: places a running particle system in the scene graph, feeds it the
// node's absolute transform, and can die once its system has stopped and its last particle is gone.
// The system moves and starts at render time, so an update works from the last drawn position.
#pragma once

#include "engine/particles/z_ps_system.h"
#include "engine/scene/z_node.h"

namespace z_engine {

class PSNode : public BasicNode {
public:
    static constexpr int kTypeId = 3;

    PSNode() = default;

    int GetType() const override { return kTypeId; }
    // The copy runs its own copy of the system.
    NodePtr Clone() const override;
    // "ps_file" (a name of "PS"), "die_with_ps_stop", "live_until_all_particles_die"; then Start.
    void Load(const LuaRef& descriptor) override;
    // With live_until_all_particles_die only the emission ends; the node dies with its last
    // particle.
    void Kill() override;
    void Update() override;
    void Render() override;

    // The system restarts at the next render.
    void Start();
    // Emission ends now; clear also drops the live particles. Cancels a pending start.
    void Stop(bool clear);

    const ParticleSystemPtr& GetSystem() const { return system_; }
    void SetSystem(const ParticleSystemPtr& s) { system_ = s; }
    bool IsStartPending() const { return start_pending_; }
    void SetDieWithPsStop(bool d) { die_with_ps_stop_ = d; }
    void SetLiveUntilAllParticlesDie(bool l) { live_until_all_particles_die_ = l; }

protected:
    PSNode(const PSNode& other);

private:
    bool die_with_ps_stop_ = false;
    bool live_until_all_particles_die_ = false;
    bool start_pending_ = false;
    ParticleSystemPtr system_;
};

}  // namespace z_engine
