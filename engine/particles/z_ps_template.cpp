/*
 * Fills, edits, copies and writes out the two ordered lists of a particle effect. Each list is a
 * fixed array with a count, and the slots from the count on are empty. Load and Clone append
 * through AddEmitter and AddAffector, which keep the limits, while removal for both lists goes
 * through the shared helpers below.
 */
#include "engine/particles/z_ps_template.h"

#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_lua_writer.h"
#include "engine/particles/z_factory_lua.h"

namespace z_engine {

namespace {

// Closes the gap so that the order is kept, then empties the last slot, which would otherwise hold
// a second reference: removing the first of a, b, c gives b, c, c and then b, c. Running systems
// match their states to emitters by index, so a removal shifts later emitters onto other states.
template <class Ptr, std::size_t N>
void RemoveAt(std::array<Ptr, N>& entries, int& count, int i) {
    if (i < 0 || i >= count) return;
    for (int k = i; k + 1 < count; ++k) entries[static_cast<std::size_t>(k)] = entries[static_cast<std::size_t>(k + 1)];
    entries[static_cast<std::size_t>(--count)].reset();
}

template <class Ptr, std::size_t N>
void Remove(std::array<Ptr, N>& entries, int& count, const Ptr& p) {
    for (int i = 0; i < count; ++i) {
        // Compares handles, not contents, and removes the first match only. p may refer into
        // entries itself, as GetEmitter returns a reference, so it must not be read after
        // RemoveAt.
        if (entries[static_cast<std::size_t>(i)] == p) {
            RemoveAt(entries, count, i);
            return;
        }
    }
}

template <class Ptr, std::size_t N>
void ClearAll(std::array<Ptr, N>& entries, int& count) {
    for (Ptr& p : entries) p.reset();
    count = 0;
}

}  // namespace

// Appends to the lists without clearing them, so it is meant for a new template. A type that is
// not a number keeps its default. Lua lists start at 1, and an entry that yields no object takes
// no slot: if the second of three is skipped, the third becomes index 1.
void ParticleSystemTemplate::Load(const LuaRef& entry) {
    ReadLuaBool(move_particles, entry["move_particles"]);
    {
        const LuaRef v = entry["rotation_type"];
        if (v.Is(LuaType::Number)) rotation_type = v.ToInt();
    }
    {
        const LuaRef v = entry["scaling_type"];
        if (v.Is(LuaType::Number)) scaling_type = v.ToInt();
    }
    {
        const LuaRef list = entry["emitters"];
        const int n = list.Length();
        for (int i = 1; i <= n; ++i)
            if (EmitterPtr e = EmitterFactory::Instance().CreateFromLua(list[i])) AddEmitter(e);
    }
    {
        const LuaRef list = entry["affectors"];
        const int n = list.Length();
        for (int i = 1; i <= n; ++i)
            if (AffectorPtr a = AffectorFactory::Instance().CreateFromLua(list[i])) AddAffector(a);
    }
}

std::string ParticleSystemTemplate::ToLuaString() const {
    using namespace LuaTableWriter;
    // The field names must stay those that Load reads, or the text would not load back.
    std::string text = "{ " + BoolField("move_particles", move_particles) + IntField("rotation_type", rotation_type) +
                       IntField("scaling_type", scaling_type) + "\n";
    text += "emitters = {\n";
    for (int i = 0; i < emitter_count_; ++i) text += GetEmitter(i)->ToLuaString() + ";\n";
    text += " };\naffectors = {\n";
    for (int i = 0; i < affector_count_; ++i) text += GetAffector(i)->ToLuaString() + ";\n";
    text += " };\n };";
    return text;
}

TemplatePtr ParticleSystemTemplate::Clone() const {
    TemplatePtr copy(new ParticleSystemTemplate());
    copy->move_particles = move_particles;
    copy->rotation_type = rotation_type;
    copy->scaling_type = scaling_type;
    for (int i = 0; i < emitter_count_; ++i) {
        EmitterPtr e = GetEmitter(i)->Clone();
        // Replaced after the emitter's Clone, so that changes to one template's sprite do not show
        // in the other.
        if (e->GetSprite()) e->SetSprite(SpritePtr(new Sprite(*e->GetSprite())));
        copy->AddEmitter(e);
    }
    for (int i = 0; i < affector_count_; ++i) copy->AddAffector(GetAffector(i)->Clone());
    return copy;
}

void ParticleSystemTemplate::AddEmitter(const EmitterPtr& e) {
    // Running systems size their states and emission counts by kMaxEmitters, so this limit keeps
    // their indices in bounds.
    if (emitter_count_ >= kMaxEmitters) {
        EngineLog::Log(EngineLog::Error, "z_ps_template", 116, "cannot add emitter. max emitter count");
        return;
    }
    emitters_[static_cast<std::size_t>(emitter_count_++)] = e;
}

void ParticleSystemTemplate::AddAffector(const AffectorPtr& a) {
    if (affector_count_ >= kMaxAffectors) {
        EngineLog::Log(EngineLog::Error, "z_ps_template", 192, "cannot add affector. max affector count");
        return;
    }
    affectors_[static_cast<std::size_t>(affector_count_++)] = a;
}

void ParticleSystemTemplate::SetEmitter(int i, const EmitterPtr& e) {
    // Replaces an existing entry only; an index equal to the count is ignored and does not append.
    if (i >= 0 && i < emitter_count_) emitters_[static_cast<std::size_t>(i)] = e;
}

void ParticleSystemTemplate::SetAffector(int i, const AffectorPtr& a) {
    if (i >= 0 && i < affector_count_) affectors_[static_cast<std::size_t>(i)] = a;
}

void ParticleSystemTemplate::RemoveEmitter(const EmitterPtr& e) { Remove(emitters_, emitter_count_, e); }
void ParticleSystemTemplate::RemoveAffector(const AffectorPtr& a) { Remove(affectors_, affector_count_, a); }
void ParticleSystemTemplate::RemoveEmitterAt(int i) { RemoveAt(emitters_, emitter_count_, i); }
void ParticleSystemTemplate::RemoveAffectorAt(int i) { RemoveAt(affectors_, affector_count_, i); }
void ParticleSystemTemplate::ClearEmitters() { ClearAll(emitters_, emitter_count_); }
void ParticleSystemTemplate::ClearAffectors() { ClearAll(affectors_, affector_count_); }

}  // namespace z_engine
