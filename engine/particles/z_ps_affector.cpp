/*
 * Changes particles over a window of their life, given by start_time and end_time as fractions of
 * it. The force kinds add to the velocity on each step inside the window; rotation, scale and
 * colour instead run a linear ramp, whose speed is set once, in OnEmit or when the window opens,
 * and applied by Apply. Running speeds live in the particle, so Apply and OnEmit can be const. The
 * rest loads, saves and edits the settings as Lua entries or as named strings.
 */
#include "engine/particles/z_ps_affector.h"

#include <cmath>
#include <tuple>

#include "engine/core/z_lua.h"
#include "engine/core/z_lua_writer.h"
#include "engine/core/z_random.h"
#include "engine/resources/z_sprite.h"

namespace z_engine {

namespace {

// Change per second that leads from one value to the other in span seconds: 1 to 3 in 2 seconds is
// 1. An empty or negative span gives 0, so the value stands still instead of being divided by
// zero.
float Speed(float from, float to, float span) { return span > 0 ? (to - from) / span : 0.0f; }
hgeColorRGB Speed(const hgeColorRGB& from, const hgeColorRGB& to, float span) {
    return span > 0 ? (to - from) / span : hgeColorRGB(0, 0, 0, 0);
}

// The start-to-end scheme of the rotation, scale and colour kinds on one quantity of a particle.
// Q gives a particle's quantity and its speed; StartDraw and EndDraw draw a value of it.
template <class Q, class StartDraw, class EndDraw>
void EmitRamp(const ParticleAffector& a, Particle** particles, int count, Q q, StartDraw start_draw,
              EndDraw end_draw) {
    // A window that opens later is left to ApplyRamp. The two never both start a ramp: with a
    // start of 0 Begins would need a negative age.
    if (a.start_time != 0.0f) return;
    for (int i = 0; i < count; ++i) {
        Particle& p = *particles[i];
        // q returns a tuple made by std::tie, so value and speed are references into the particle
        // and the assignments below write to it. A q that returned plain values would compile into
        // a ramp without effect.
        auto [value, speed] = q(p);
        value = start_draw();
        // Drawn after the start value; swapping the two draws changes which random number serves
        // which end.
        const auto end = end_draw();
        // A life of 4 seconds with end_time 0.5 gives a span of 2 seconds, so a ramp from 0 to 1
        // gets a speed of 0.5.
        speed = Speed(value, end, (a.end_time - a.start_time) * p.life);
    }
}

// The per-step half of the ramp: moves the quantity while the window is open and sets the speed on
// the step in which it opens.
template <class Q, class EndDraw>
void ApplyRamp(const ParticleAffector& a, Particle** particles, int count, float dt, Q q, EndDraw end_draw) {
    for (int i = 0; i < count; ++i) {
        Particle& p = *particles[i];
        auto [value, speed] = q(p);
        // Acts and Begins exclude each other, since one needs an age at or past the window's start
        // and the other an age before it. A speed set below is thus first used on the next step.
        if (a.Acts(p, dt)) value += speed * dt;
        if (a.Begins(p, dt)) {
            // The ramp sets off from whatever value the particle has now, so it does not jump. The
            // start ranges of an affector therefore count only when its start_time is 0.
            const auto end = end_draw();
            speed = Speed(value, end, p.life * a.end_time - p.life * a.start_time);
        }
    }
}

// Each channel is drawn on its own, so the result may be any mix inside the two bounds, not just a
// blend of them. Black to white can give a pure red.
hgeColorRGB DrawColor(const hgeColorRGB& lo, const hgeColorRGB& hi) {
    hgeColorRGB c;
    c.a = EngineRandom::NextFloat(lo.a, hi.a);
    c.r = EngineRandom::NextFloat(lo.r, hi.r);
    c.g = EngineRandom::NextFloat(lo.g, hi.g);
    c.b = EngineRandom::NextFloat(lo.b, hi.b);
    return c;
}

// Named float fields: get and set by the same table.
struct FloatParam {
    const char* name;
    float* field;
};

// Null for an unknown name. GetFloat turns null into an empty string and SetFloat ignores it, so
// callers pass the result on unchecked.
template <std::size_t N>
float* Find(const FloatParam (&params)[N], const std::string& name) {
    for (const FloatParam& p : params)
        if (name == p.name) return p.field;
    return nullptr;
}

std::string GetFloat(const float* field) { return field ? StringConvert::FloatToString(*field) : std::string(); }
void SetFloat(float* field, const std::string& value) {
    if (field) StringConvert::StringToFloat(*field, value);
}

}  // namespace

// ---- base

void ParticleAffector::Load(const LuaRef& entry) {
    // The same space as Particle::position, relative to the system, because Push subtracts the
    // two.
    ReadLuaVector(position, entry["position"]);
    // A missing key leaves the default window as it is.
    if (!entry["start_time"].IsNil()) ReadLuaFloat(start_time, entry["start_time"]);
    if (!entry["end_time"].IsNil()) ReadLuaFloat(end_time, entry["end_time"]);
    // The kind's own keys, read by the derived class.
    LoadParams(entry);
}

// Leaves the table open on purpose: each ToLuaString adds its own fields and the closing brace.
std::string ParticleAffector::BaseLuaText() const {
    return "{ type = \"" + GetType() + "\";" + LuaTableWriter::PairField("position", position.x, position.y) +
           LuaTableWriter::FloatField("start_time", start_time) + LuaTableWriter::FloatField("end_time", end_time);
}

// The default for kinds that have nothing to set at birth, such as the forces.
void ParticleAffector::OnEmit(Particle**, int) const {}

bool ParticleAffector::Acts(const Particle& p, float dt) const {
    return p.life * start_time <= p.age && p.age + dt < p.life * end_time;
}

bool ParticleAffector::Begins(const Particle& p, float dt) const {
    const float s = p.life * start_time;
    return p.age < s && s <= p.age + dt;
}

// ---- forces

void LinearForceAffector::Apply(Particle** particles, int count, float dt) const {
    // The same for each particle, so it is worked out once; the factor dt keeps the gain per
    // second independent of the frame rate.
    const hgeVector v = force * dt;
    for (int i = 0; i < count; ++i)
        if (Acts(*particles[i], dt)) particles[i]->velocity += v;
}

void LinearForceAffector::LoadParams(const LuaRef& entry) { ReadLuaVector(force, entry["force"]); }

std::string LinearForceAffector::ToLuaString() const {
    return BaseLuaText() + LuaTableWriter::PairField("force", force.x, force.y) + "}";
}

// The editable names are a polar view of the one stored vector, while the saved entry holds its x
// and y as "force".
std::vector<std::string> LinearForceAffector::GetParamNames() const { return {"direction", "power"}; }

std::string LinearForceAffector::GetParam(const std::string& name) const {
    if (name == "direction") return StringConvert::FloatToString(force.Angle());
    if (name == "power") return StringConvert::FloatToString(force.Length());
    return std::string();
}

void LinearForceAffector::SetParam(const std::string& name, const std::string& value) {
    // Both polar parts are taken from the vector, one is replaced, and the vector is built anew,
    // so the other part survives. A force of (0, 5) with power set to 10 becomes (0, 10).
    float direction = force.Angle();
    float power = force.Length();
    if (name == "direction")
        StringConvert::StringToFloat(direction, value);
    else if (name == "power")
        StringConvert::StringToFloat(power, value);
    else
        return;
    // Laid along the x axis first, where the angle is 0, so that turning by direction gives the
    // full angle.
    force = hgeVector(power, 0);
    force.Rotate(direction);
}

// The velocity change away from the affector's position: step times the distance to the power
// radius_index. With index -1, an offset of (30, 40) and step 100, the distance is 50, the push 2
// and the result (1.2, 1.6). Index 0 pushes equally at every distance.
hgeVector RadialForceAffector::Push(const Particle& p, float step) const {
    hgeVector d = p.position - position;
    const float length = std::hypot(d.x, d.y);  // no underflow for tiny distances
    float push = step;
    if (radius_index != 0) {
        // Distances below 10 count as 10, which caps the push of a negative index near the centre
        // and keeps each factor at least tenfold for the early exit below.
        const float k = length > 10.0f ? length : 10.0f;
        const float factor = radius_index > 0 ? k : 1.0f / k;
        const int times = radius_index > 0 ? radius_index : -radius_index;
        // Every factor moves the push tenfold or more, so it reaches 0 or infinity within a few
        // dozen steps whatever the index.
        for (int i = 0; i < times && push != 0.0f && std::isfinite(push); ++i) push *= factor;
    }
    // A particle exactly at the centre has no direction to be pushed in; without this the division
    // below would be 0 by 0.
    if (!(length > 0)) return hgeVector(0, 0);
    return hgeVector(d.x / length * push, d.y / length * push);
}

void RadialForceAffector::Apply(Particle** particles, int count, float dt) const {
    // A negative force turns the push into a pull towards the centre.
    const float step = force * dt;
    for (int i = 0; i < count; ++i)
        if (Acts(*particles[i], dt)) particles[i]->velocity += Push(*particles[i], step);
}

void TangentialForceAffector::Apply(Particle** particles, int count, float dt) const {
    const float step = force * dt;
    for (int i = 0; i < count; ++i) {
        if (!Acts(*particles[i], dt)) continue;
        const hgeVector v = Push(*particles[i], step);
        // The radial push turned by a quarter, so strength and distance rule stay the same and
        // only the direction changes: (1.2, 1.6) becomes (-1.6, 1.2).
        particles[i]->velocity += hgeVector(-v.y, v.x);
    }
}

void RadialForceAffector::LoadParams(const LuaRef& entry) {
    ReadLuaFloat(force, entry["force"]);
    ReadLuaInt(radius_index, entry["radius_index"]);
}

std::string RadialForceAffector::ToLuaString() const {
    return BaseLuaText() + LuaTableWriter::FloatField("force", force) +
           LuaTableWriter::IntField("radius_index", radius_index) + "}";
}

std::vector<std::string> RadialForceAffector::GetParamNames() const { return {"force", "radius_index"}; }

std::string RadialForceAffector::GetParam(const std::string& name) const {
    if (name == "force") return StringConvert::FloatToString(force);
    if (name == "radius_index") return StringConvert::IntToString(radius_index);
    return std::string();
}

void RadialForceAffector::SetParam(const std::string& name, const std::string& value) {
    if (name == "force") StringConvert::StringToFloat(force, value);
    if (name == "radius_index") StringConvert::StringToInt(radius_index, value);
}

// ---- rotation

void RotationAffector::OnEmit(Particle** particles, int count) const {
    // Angles run as plain numbers, with no shortest way round: a ramp from 0 to 4 pi turns the
    // particle twice.
    EmitRamp(
        *this, particles, count, [](Particle& p) { return std::tie(p.angle, p.spin); },
        [this] { return EngineRandom::NextFloat(start_direction_min, start_direction_max); },
        [this] { return EngineRandom::NextFloat(end_direction, end_direction_max); });
}

// A particle has a single spin field, so two rotation affectors acting on it would share it and
// the later writer sets the speed for both.
void RotationAffector::Apply(Particle** particles, int count, float dt) const {
    ApplyRamp(
        *this, particles, count, dt, [](Particle& p) { return std::tie(p.angle, p.spin); },
        [this] { return EngineRandom::NextFloat(end_direction, end_direction_max); });
}

void RotationAffector::LoadParams(const LuaRef& entry) {
    ReadLuaFloat(start_direction_min, entry["start_direction_min"]);
    ReadLuaFloat(start_direction_max, entry["start_direction_max"]);
    ReadLuaFloat(end_direction, entry["end_direction"]);
    // Read after end_direction, which stands in when the maximum is missing or no number; the
    // range then shrinks to that one value.
    const LuaRef max = entry["end_direction_max"];
    end_direction_max = max.Is(LuaType::Number) ? max.ToFloat() : end_direction;
}

// The maximum is written even if the loaded entry had none, so a saved entry states both bounds.
std::string RotationAffector::ToLuaString() const {
    using LuaTableWriter::FloatField;
    return BaseLuaText() + FloatField("start_direction_min", start_direction_min) +
           FloatField("start_direction_max", start_direction_max) + FloatField("end_direction", end_direction) +
           FloatField("end_direction_max", end_direction_max) + "}";
}

std::vector<std::string> RotationAffector::GetParamNames() const {
    return {"start_direction_min", "start_direction_max", "end_direction", "end_direction_max"};
}

// Compares names one by one because the table used by SetParam holds pointers to non-const floats,
// which a const method cannot fill from its fields.
std::string RotationAffector::GetParam(const std::string& name) const {
    if (name == "start_direction_min") return GetFloat(&start_direction_min);
    if (name == "start_direction_max") return GetFloat(&start_direction_max);
    if (name == "end_direction") return GetFloat(&end_direction);
    if (name == "end_direction_max") return GetFloat(&end_direction_max);
    return std::string();
}

void RotationAffector::SetParam(const std::string& name, const std::string& value) {
    // Built on each call, as the pointers lead into this very object.
    const FloatParam params[] = {{"start_direction_min", &start_direction_min},
                                 {"start_direction_max", &start_direction_max},
                                 {"end_direction", &end_direction},
                                 {"end_direction_max", &end_direction_max}};
    SetFloat(Find(params, name), value);
}

// ---- scale

void ScaleAffector::OnEmit(Particle** particles, int count) const {
    // Same scheme as the rotation, on scale and scale_speed.
    EmitRamp(
        *this, particles, count, [](Particle& p) { return std::tie(p.scale, p.scale_speed); },
        [this] { return EngineRandom::NextFloat(start_scale_min, start_scale_max); },
        [this] { return EngineRandom::NextFloat(end_scale, end_scale_max); });
}

void ScaleAffector::Apply(Particle** particles, int count, float dt) const {
    ApplyRamp(
        *this, particles, count, dt, [](Particle& p) { return std::tie(p.scale, p.scale_speed); },
        [this] { return EngineRandom::NextFloat(end_scale, end_scale_max); });
}

void ScaleAffector::LoadParams(const LuaRef& entry) {
    ReadLuaFloat(start_scale_min, entry["start_scale_min"]);
    ReadLuaFloat(start_scale_max, entry["start_scale_max"]);
    ReadLuaFloat(end_scale, entry["end_scale"]);
    // Falls back to end_scale, already read above, when the entry gives no number.
    const LuaRef max = entry["end_scale_max"];
    end_scale_max = max.Is(LuaType::Number) ? max.ToFloat() : end_scale;
}

std::string ScaleAffector::ToLuaString() const {
    using LuaTableWriter::FloatField;
    return BaseLuaText() + FloatField("start_scale_min", start_scale_min) +
           FloatField("start_scale_max", start_scale_max) + FloatField("end_scale", end_scale) +
           FloatField("end_scale_max", end_scale_max) + "}";
}

std::vector<std::string> ScaleAffector::GetParamNames() const {
    return {"start_scale_min", "start_scale_max", "end_scale", "end_scale_max"};
}

std::string ScaleAffector::GetParam(const std::string& name) const {
    if (name == "start_scale_min") return GetFloat(&start_scale_min);
    if (name == "start_scale_max") return GetFloat(&start_scale_max);
    if (name == "end_scale") return GetFloat(&end_scale);
    if (name == "end_scale_max") return GetFloat(&end_scale_max);
    return std::string();
}

void ScaleAffector::SetParam(const std::string& name, const std::string& value) {
    const FloatParam params[] = {{"start_scale_min", &start_scale_min},
                                 {"start_scale_max", &start_scale_max},
                                 {"end_scale", &end_scale},
                                 {"end_scale_max", &end_scale_max}};
    SetFloat(Find(params, name), value);
}

// ---- colour

void ColorAffector::OnEmit(Particle** particles, int count) const {
    // Alpha runs along with the colour channels, so a fade-out is just an end colour with an alpha
    // of 0.
    EmitRamp(
        *this, particles, count, [](Particle& p) { return std::tie(p.color, p.color_speed); },
        [this] { return DrawColor(start_color_min, start_color_max); },
        [this] { return DrawColor(end_color, end_color_max); });
}

void ColorAffector::Apply(Particle** particles, int count, float dt) const {
    ApplyRamp(
        *this, particles, count, dt, [](Particle& p) { return std::tie(p.color, p.color_speed); },
        [this] { return DrawColor(end_color, end_color_max); });
}

// A colour is a table in Lua, so the fallback for the missing maximum tests for a table where the
// other ramps test for a number.
void ColorAffector::LoadParams(const LuaRef& entry) {
    ReadLuaColor(entry["start_color_min"], start_color_min);
    ReadLuaColor(entry["start_color_max"], start_color_max);
    ReadLuaColor(entry["end_color"], end_color);
    const LuaRef max = entry["end_color_max"];
    if (max.IsTable())
        ReadLuaColor(max, end_color_max);
    else
        end_color_max = end_color;
}

std::string ColorAffector::ToLuaString() const {
    using LuaTableWriter::ColorField;
    return BaseLuaText() + ColorField("start_color_min", start_color_min) +
           ColorField("start_color_max", start_color_max) + ColorField("end_color", end_color) +
           ColorField("end_color_max", end_color_max) + "}";
}

// Four colours times four channels give 16 names, such as "end_color_max_a". Channel takes them
// apart again, so the suffixes here and the cases there must agree.
std::vector<std::string> ColorAffector::GetParamNames() const {
    std::vector<std::string> names;
    for (const char* colour : {"start_color_min", "start_color_max", "end_color", "end_color_max"})
        for (const char* channel : {"_a", "_r", "_g", "_b"}) names.push_back(std::string(colour) + channel);
    return names;
}

// Splits off the last two characters: "end_color_max_r" gives the colour "end_color_max" and the
// channel r. A bare "end_color" has no underscore in that place and gives null.
float* ColorAffector::Channel(const std::string& name) {
    // The length test comes first: it keeps the index valid and leaves at least one character for
    // the colour.
    if (name.size() < 3 || name[name.size() - 2] != '_') return nullptr;
    const std::string colour = name.substr(0, name.size() - 2);
    hgeColorRGB* c = colour == "start_color_min"   ? &start_color_min
                     : colour == "start_color_max" ? &start_color_max
                     : colour == "end_color"       ? &end_color
                     : colour == "end_color_max"   ? &end_color_max
                                                   : nullptr;
    if (!c) return nullptr;
    switch (name.back()) {
        case 'a': return &c->a;
        case 'r': return &c->r;
        case 'g': return &c->g;
        case 'b': return &c->b;
        default: return nullptr;
    }
}

std::string ColorAffector::GetParam(const std::string& name) const {
    // Channel hands out a writable pointer and so is not const; here it is only read through.
    return GetFloat(const_cast<ColorAffector*>(this)->Channel(name));
}

void ColorAffector::SetParam(const std::string& name, const std::string& value) { SetFloat(Channel(name), value); }

}  // namespace z_engine
