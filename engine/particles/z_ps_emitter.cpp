/*
 * Reads emitters from Lua tables, writes them back as Lua text, and turns elapsed time into new
 * particles. A system first fills its state with InitState, then asks ComputeEmission each frame
 * how many particles to start, and passes those to InitParticles. There the shape supplies a
 * position and InitParticle fills in the rest at random within the configured ranges. The emission
 * methods are const and keep their progress in the caller's state. The polygon shapes derive a box
 * or edge lengths from their vertices, so vertices are replaced only through SetVertices.
 */
#include "engine/particles/z_ps_emitter.h"

#include <cmath>

#include "engine/core/z_lua.h"
#include "engine/core/z_lua_writer.h"
#include "engine/core/z_random.h"

namespace z_engine {

namespace {

// Counts past this would not fit the system's arithmetic; a pool holds 500 anyway.
constexpr float kMaxEmission = 1.0e6f;

void ReadVertices(std::vector<hgeVector>& out, const LuaRef& list) {
    const int n = list.Length();
    out.clear();
    // A negative length must become zero before the cast, since as an unsigned size it would be
    // enormous.
    out.reserve(static_cast<std::size_t>(n > 0 ? n : 0));
    for (int i = 1; i <= n; ++i) {
        hgeVector v;
        ReadLuaVector(v, list[i]);
        out.push_back(v);
    }
}

// The closing brace written here ends only the vertex list; the caller still adds the one that
// ends the emitter's table. The comma after the last pair is legal in a Lua table.
std::string VerticesText(const std::vector<hgeVector>& vertices) {
    std::string text = " vertices = { ";
    for (const hgeVector& v : vertices) text += LuaTableWriter::PairText(v.x, v.y) + ", ";
    return text + "};";
}

// The named coordinates of a list of points: "x1", "y1", "x2", ...
float* PointParam(hgeVector* const* points, int count, const std::string& name) {
    if (name.size() != 2 || (name[0] != 'x' && name[0] != 'y')) return nullptr;
    // The digit is one-based: "y2" gives index 1, the second point. With two points "x3" gives
    // index 2 and is refused, as is "x0" with index -1. The pointer returned leads into the
    // emitter's own point, so SetParam can write through it.
    const int index = name[1] - '1';
    if (index < 0 || index >= count) return nullptr;
    return name[0] == 'x' ? &points[index]->x : &points[index]->y;
}

std::vector<std::string> PointParamNames(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        names.push_back("x" + std::to_string(i));
        names.push_back("y" + std::to_string(i));
    }
    return names;
}

}  // namespace

// ---- base

ParticleEmitter::ParticleEmitter() : sprite_(z_engine::GetSprite("default_image", true)) {}

void ParticleEmitter::Load(const LuaRef& entry) {
    ReadLuaVector(position, entry["position"]);
    ReadLuaFloat(width, entry["width"]);
    ReadLuaFloat(height, entry["height"]);
    ReadLuaFloat(duration, entry["duration"]);
    ReadLuaFloat(start_time, entry["start_time"]);
    ReadLuaFloat(idle_time, entry["idle_time"]);
    ReadLuaInt(repeat_count, entry["repeat_count"]);
    ReadLuaFloat(emission_rate, entry["emission_rate"]);
    ReadLuaFloat(time_to_live_min, entry["time_to_live_min"]);
    ReadLuaFloat(time_to_live_max, entry["time_to_live_max"]);
    ReadLuaFloat(velocity_min, entry["velocity_min"]);
    ReadLuaFloat(velocity_max, entry["velocity_max"]);
    ReadLuaFloat(direction, entry["direction"]);
    ReadLuaFloat(spread, entry["spread"]);
    std::string sprite_name;
    ReadLuaString(sprite_name, entry["sprite"]);
    int blend = 0;
    ReadLuaInt(blend, entry["blend_mode"]);
    // The blend mode is stored on the sprite and not in the emitter, so it can only be set once
    // the new sprite is in place. Without the key it is set to 0.
    sprite_ = z_engine::GetSprite(sprite_name, true);
    if (sprite_) sprite_->SetBlendMode(blend);
    LoadShape(entry);
}

// The keys here must stay spelled as Load reads them, or a written setting is lost when the text
// is loaded again. The table is left open so that each shape can append its own keys before
// closing it.
std::string ParticleEmitter::CommonLuaText() const {
    using namespace LuaTableWriter;
    std::string text = "{ type = \"" + GetType() + "\";";
    text += PairField("position", position.x, position.y);
    text += FloatField("width", width);
    text += FloatField("height", height);
    text += FloatField("duration", duration);
    text += FloatField("start_time", start_time);
    text += FloatField("idle_time", idle_time);
    text += IntField("repeat_count", repeat_count);
    text += FloatField("emission_rate", emission_rate);
    text += FloatField("time_to_live_min", time_to_live_min);
    text += FloatField("time_to_live_max", time_to_live_max);
    text += FloatField("velocity_min", velocity_min);
    text += FloatField("velocity_max", velocity_max);
    text += FloatField("direction", direction);
    text += FloatField("spread", spread);
    text += IntField("blend_mode", sprite_ ? sprite_->GetBlendMode() : 0);
    return text;
}

void ParticleEmitter::InitState(EmitterState& state) const {
    state.remaining = duration;
    state.delay = start_time;
    state.idle = idle_time;
    state.repeats = repeat_count;
    state.carry = 0;
}

// Passes through delay, burst and idle pause in turn, one phase per call. Time left over when a
// phase ends is not carried into the next, and the call that rearms a burst emits nothing itself.
int ParticleEmitter::ComputeEmission(EmitterState& state, float dt) const {
    if (state.delay > 0) {
        state.delay -= dt;
        return 0;
    }
    if (state.remaining > 0 || state.remaining == -1.0f) {
        // Exactly -1 marks an endless burst and is therefore not counted down.
        if (state.remaining > 0) state.remaining -= dt;
        const float f = emission_rate * dt + state.carry;
        // The test is written as a negated range so that a NaN, which fails both comparisons,
        // lands here too. It must come before the cast, because converting a float that does not
        // fit an int is undefined.
        if (!(f > -kMaxEmission && f < kMaxEmission)) {
            // Out of any count's range (or not a number): the most a frame may ask for, or none.
            state.carry = 0;
            return f >= kMaxEmission ? static_cast<int>(kMaxEmission) : 0;
        }
        const int n = static_cast<int>(f);
        // The fraction is kept so that low rates still add up. At rate 10 and dt 0.25, f is 2.5:
        // two particles now and 0.5 carried; the next frame has 3.0 and emits three.
        state.carry = f - static_cast<float>(n);
        // A negative rate emits nothing rather than handing the system a negative count.
        return n > 0 ? n : 0;
    }
    if (state.idle > 0) {
        state.idle -= dt;
    } else if (state.repeats != 0) {
        // The first burst is not counted as a repeat, so a repeat_count of 2 gives three bursts. A
        // negative count is never reduced and repeats forever. The start delay is not rearmed.
        if (state.repeats > 0) --state.repeats;
        state.remaining = duration;
        state.idle = idle_time;
    }
    return 0;
}

// With all four values at zero ComputeEmission finds no phase to run and returns 0 until InitState
// is called again. The carry is left as it is; InitState clears it.
void ParticleEmitter::StopState(EmitterState& state) const {
    state.remaining = 0;
    state.delay = 0;
    state.idle = 0;
    state.repeats = 0;
}

bool ParticleEmitter::IsStateActive(const EmitterState& state) const {
    // Pending repeats keep the state active through an idle pause, when remaining has already run
    // out. The idle pause after the last burst does not count as active.
    return state.repeats != 0 || state.remaining > 0 || state.remaining == -1.0f;
}

void ParticleEmitter::InitParticle(Particle& p) const {
    p.age = 0;
    p.life = EngineRandom::NextFloat(time_to_live_min, time_to_live_max);
    const float speed = EngineRandom::NextFloat(velocity_min, velocity_max);
    // Spread is the whole angle in radians, centred on direction: a spread of 1 around direction 2
    // gives angles from 1.5 to 2.5. The position is not touched here, because InitEach has already
    // set it.
    const float h = spread / 2.0f;
    const float a = EngineRandom::NextFloat(-h, h) + direction;
    p.velocity = hgeVector(speed * std::cos(a), speed * std::sin(a));
    p.scale = 1;
    p.color = hgeColorRGB(1, 1, 1, 1);
    p.sprite = sprite_;
    p.angle = 0;
}

// ---- shapes

std::string PointEmitter::ToLuaString() const { return CommonLuaText() + "}"; }

void PointEmitter::InitParticles(Particle** particles, int count) const {
    InitEach(particles, count, [this] { return position; });
}

std::string LineEmitter::ToLuaString() const {
    return CommonLuaText() + LuaTableWriter::PairField("p1", p1.x, p1.y) +
           LuaTableWriter::PairField("p2", p2.x, p2.y) + "}";
}

void LineEmitter::InitParticles(Particle** particles, int count) const {
    InitEach(particles, count, [this] {
        const float t = EngineRandom::NextFloat(0, 1);
        // The weights add up to 1, which keeps the point on the segment: t = 1 gives p1 and t = 0
        // gives p2. The emitter's position plays no part.
        return p1 * t + p2 * (1.0f - t);
    });
}

void LineEmitter::LoadShape(const LuaRef& entry) {
    ReadLuaVector(p1, entry["p1"]);
    ReadLuaVector(p2, entry["p2"]);
}

std::vector<std::string> LineEmitter::GetParamNames() const { return PointParamNames(2); }

std::string LineEmitter::GetParam(const std::string& name) const {
    // PointParam serves both reading and writing and so takes mutable points. The const_cast is
    // sound only as long as the result is just read here.
    hgeVector* points[] = {const_cast<hgeVector*>(&p1), const_cast<hgeVector*>(&p2)};
    const float* v = PointParam(points, 2, name);
    return v ? StringConvert::FloatToString(*v) : std::string();
}

void LineEmitter::SetParam(const std::string& name, const std::string& value) {
    hgeVector* points[] = {&p1, &p2};
    if (float* v = PointParam(points, 2, name)) StringConvert::StringToFloat(*v, value);
}

std::string RectEmitter::ToLuaString() const { return CommonLuaText() + "}"; }

void RectEmitter::InitParticles(Particle** particles, int count) const {
    InitEach(particles, count, [this] {
        // Width and height are half extents: a width of 10 spreads particles over 20 units, from
        // -10 to 10 around the position.
        const float y = EngineRandom::NextFloat(-height, height);
        const float x = EngineRandom::NextFloat(-width, width);
        return position + hgeVector(x, y);
    });
}

std::string RectBorderEmitter::ToLuaString() const { return CommonLuaText() + "}"; }

void RectBorderEmitter::InitParticles(Particle** particles, int count) const {
    InitEach(particles, count, [this] {
        const float rx = EngineRandom::NextFloat(-width, width);
        const float ry = EngineRandom::NextFloat(-height, height);
        // Cases 0 and 1 fix x and use ry; the others fix y and use rx. The default also ensures
        // that every path returns a point.
        switch (EngineRandom::NextInt(0, 3)) {
            case 0: return position + hgeVector(-width, ry);
            case 1: return position + hgeVector(width, ry);
            case 2: return position + hgeVector(rx, -height);
            default: return position + hgeVector(rx, height);
        }
    });
}

std::string EllipseEmitter::ToLuaString() const { return CommonLuaText() + "}"; }

void EllipseEmitter::InitParticles(Particle** particles, int count) const {
    InitEach(particles, count, [this] {
        float a, b;
        do {
            a = EngineRandom::NextFloat(-1, 1);
            // Draws in the square around the unit circle and rejects the corners, which keeps the
            // density even; about 79% of draws pass. For example (0.9, 0.8) gives 1.45 and is
            // drawn again, while (0.6, 0.7) gives 0.85 and is kept. Scaling comes afterwards, so
            // the test works for any width and height.
            b = EngineRandom::NextFloat(-1, 1);
        } while (a * a + b * b > 1.0f);
        return position + hgeVector(a * width, b * height);
    });
}

std::string EllipseBorderEmitter::ToLuaString() const { return CommonLuaText() + "}"; }

void EllipseBorderEmitter::InitParticles(Particle** particles, int count) const {
    InitEach(particles, count, [this] {
        // The draw is even in the parameter t, not in arc length, so with unequal width and height
        // particles gather near the ends of the longer axis.
        const float t = EngineRandom::NextFloat(0, 6.2831855f);
        return position + hgeVector(std::cos(t) * width, std::sin(t) * height);
    });
}

std::string TriangleEmitter::ToLuaString() const {
    return CommonLuaText() + LuaTableWriter::PairField("p1", p1.x, p1.y) +
           LuaTableWriter::PairField("p2", p2.x, p2.y) + LuaTableWriter::PairField("p3", p3.x, p3.y) + "}";
}

void TriangleEmitter::InitParticles(Particle** particles, int count) const {
    InitEach(particles, count, [this] {
        float u = EngineRandom::NextFloat(0, 1);
        float v = EngineRandom::NextFloat(0, 1);
        // u and v cover a parallelogram, and its far half is folded back onto the triangle, which
        // keeps the density even without a redraw. For example 0.8 and 0.7 become 0.2 and 0.3.
        if (u + v > 1.0f) {
            u = 1.0f - u;
            v = 1.0f - v;
        }
        return p1 + (p2 - p1) * u + (p3 - p1) * v;
    });
}

void TriangleEmitter::LoadShape(const LuaRef& entry) {
    ReadLuaVector(p1, entry["p1"]);
    ReadLuaVector(p2, entry["p2"]);
    ReadLuaVector(p3, entry["p3"]);
}

std::vector<std::string> TriangleEmitter::GetParamNames() const { return PointParamNames(3); }

std::string TriangleEmitter::GetParam(const std::string& name) const {
    hgeVector* points[] = {const_cast<hgeVector*>(&p1), const_cast<hgeVector*>(&p2), const_cast<hgeVector*>(&p3)};
    const float* v = PointParam(points, 3, name);
    return v ? StringConvert::FloatToString(*v) : std::string();
}

void TriangleEmitter::SetParam(const std::string& name, const std::string& value) {
    hgeVector* points[] = {&p1, &p2, &p3};
    if (float* v = PointParam(points, 3, name)) StringConvert::StringToFloat(*v, value);
}

std::string PolyEmitter::ToLuaString() const { return CommonLuaText() + VerticesText(vertices_) + "}"; }

void PolyEmitter::SetVertices(const std::vector<hgeVector>& vertices) {
    vertices_ = vertices;
    // The box starts inside out so that the first vertex sets both corners. This relies on
    // coordinates lying within 100000 of zero.
    box_min_ = hgeVector(100000, 100000);
    box_max_ = hgeVector(-100000, -100000);
    for (const hgeVector& v : vertices_) {
        if (v.x < box_min_.x) box_min_.x = v.x;
        if (v.y < box_min_.y) box_min_.y = v.y;
        if (v.x > box_max_.x) box_max_.x = v.x;
        if (v.y > box_max_.y) box_max_.y = v.y;
    }
}

void PolyEmitter::InitParticles(Particle** particles, int count) const {
    const bool polygon = vertices_.size() >= 3;
    InitEach(particles, count, [this, polygon] {
        hgeVector p;
        for (int draw = 0; draw < kMaxDraws; ++draw) {
            p.x = EngineRandom::NextFloat(box_min_.x, box_max_.x);
            p.y = EngineRandom::NextFloat(box_min_.y, box_max_.y);
            // With fewer than three vertices there is no inside to test, so the first draw in the
            // box is taken. Otherwise the expected number of draws is box area over polygon area,
            // about two for a right triangle with its legs along the axes.
            if (!polygon || PointInPolygon(vertices_, p)) break;
        }
        return p;
    });
}

void PolyEmitter::LoadShape(const LuaRef& entry) {
    std::vector<hgeVector> vertices;
    ReadVertices(vertices, entry["vertices"]);
    SetVertices(vertices);
}

std::string PolyBorderEmitter::ToLuaString() const { return CommonLuaText() + VerticesText(vertices_) + "}"; }

void PolyBorderEmitter::SetVertices(const std::vector<hgeVector>& vertices) {
    vertices_ = vertices;
    const std::size_t n = vertices_.size();
    edge_lengths_.assign(n, 0.0f);
    perimeter_ = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The modulo adds the closing edge from the last vertex to the first. A right triangle
        // with sides 3, 4 and 5 gets a perimeter of 12.
        edge_lengths_[i] = (vertices_[(i + 1) % n] - vertices_[i]).Length();
        perimeter_ += edge_lengths_[i];
    }
}

hgeVector PolyBorderEmitter::PointAt(float d) const {
    const std::size_t n = vertices_.size();
    if (n == 0) return hgeVector(0, 0);
    std::size_t e = 0;
    // Walks the edges, using up d as it goes. With edges 3, 4 and 5, d = 8 becomes 5, then 1, and
    // stops on the third edge, where the division below makes it 0.2.
    while (edge_lengths_[e] < d) {
        d -= edge_lengths_[e];
        if (++e == n) {
            // Rounding in the subtractions can leave a little of d after the last edge; wrapping
            // to the first keeps the index in range.
            e = 0;
            break;
        }
    }
    // An edge of zero length, as between two equal vertices, must not be divided by.
    if (edge_lengths_[e] > 0) d /= edge_lengths_[e];
    return vertices_[e] * d + vertices_[(e + 1) % n] * (1.0f - d);
}

void PolyBorderEmitter::InitParticles(Particle** particles, int count) const {
    InitEach(particles, count, [this] { return PointAt(EngineRandom::NextFloat(0, perimeter_)); });
}

void PolyBorderEmitter::LoadShape(const LuaRef& entry) {
    std::vector<hgeVector> vertices;
    ReadVertices(vertices, entry["vertices"]);
    SetVertices(vertices);
}

bool PointInPolygon(const std::vector<hgeVector>& vertices, const hgeVector& p) {
    if (vertices.size() < 2) return false;
    int count = 0;
    // Starting from the last vertex makes the closing edge part of the test.
    hgeVector prev = vertices.back();
    for (const hgeVector& cur : vertices) {
        const hgeVector a = prev - p;
        const hgeVector b = cur - p;
        // The sign of t tells on which side of p the edge crosses p's horizontal line, without a
        // division. Only crossings at smaller x count. In a square from (0, 0) to (2, 2), the
        // point (1, 1) counts one and is inside; (3, 1) counts two and is outside.
        const float t = (b.y - a.y) * a.x - (b.x - a.x) * a.y;
        // A vertex level with p counts as not below it for both edges that meet there, so a
        // crossing through a vertex is not counted twice. Horizontal edges give equal flags and
        // drop out.
        const bool above_cur = p.y > cur.y;
        const bool above_prev = p.y > prev.y;
        if ((above_cur && !above_prev && t > 0) || (!above_cur && above_prev && t < 0)) ++count;
        prev = cur;
    }
    return count % 2 == 1;
}

}  // namespace z_engine
