/*
 * Runs a particle system as a scene node. Load creates the system by name and requests a start.
 * Update passes angle and scale and steps the system, while Render moves it, carries out a pending
 * start and draws it.
 */
#include "engine/scene/z_ps_node.h"

#include "engine/core/z_lua.h"
#include "engine/particles/z_ps_manager.h"

namespace z_engine {

// The system is copied deeply so that stepping or stopping one node leaves the other alone; a
// start still pending carries over to the copy.
PSNode::PSNode(const PSNode& other)
    : BasicNode(other),
      die_with_ps_stop_(other.die_with_ps_stop_),
      live_until_all_particles_die_(other.live_until_all_particles_die_),
      start_pending_(other.start_pending_),
      system_(other.system_ ? ParticleSystemPtr(new ParticleSystem(*other.system_)) : ParticleSystemPtr()) {}

NodePtr PSNode::Clone() const { return NodePtr(new PSNode(*this)); }

void PSNode::Load(const LuaRef& descriptor) {
    std::string ps_file;
    ReadLuaString(ps_file, descriptor["ps_file"]);
    ReadLuaBool(die_with_ps_stop_, descriptor["die_with_ps_stop"]);
    ReadLuaBool(live_until_all_particles_die_, descriptor["live_until_all_particles_die"]);
    system_ = ParticleTemplateManager::CreateSystem(ps_file);
    Start();
}

void PSNode::Start() {
    if (system_) start_pending_ = true;
}

void PSNode::Stop(bool clear) {
    if (!system_) return;
    system_->Stop(clear);
    start_pending_ = false;
}

void PSNode::Kill() {
    // The kill becomes a soft stop: with die_with_ps_stop_ set, the test at the end of Update
    // kills the node once no particle is left.
    if (live_until_all_particles_die_) {
        die_with_ps_stop_ = true;
        Stop(false);
        return;
    }
    BasicNode::Kill();
}

void PSNode::Update() {
    if (system_) {
        const NodeTransform& t = GetAbsoluteTransform();
        system_->SetAngle(t.angle);
        system_->SetScaleX(t.hscale);
        system_->SetScaleY(t.vscale);
        system_->Update();
    }
    if (die_with_ps_stop_ && system_ && !system_->IsEmitting() && system_->GetParticleCount() == 0)
        BasicNode::Kill();
}

void PSNode::Render() {
    if (!system_) return;
    const NodeTransform& t = GetAbsoluteTransform();
    // Moving comes before starting, so emission begins at the place being drawn.
    system_->MoveTo(t.x, t.y);
    if (start_pending_) {
        system_->Start();
        start_pending_ = false;
    }
    system_->Render(t.x, t.y, t.angle, t.hscale, t.vscale, t.color.r, t.color.g, t.color.b, t.color.a);
}

}  // namespace z_engine
