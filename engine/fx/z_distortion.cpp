/*
 * Moves and shades a mesh's vertices each frame in four ways, each a class over a shared base.
 * Apply calls Begin to advance the clock and Strength to turn the clock into the current
 * amplitude, then computes every visited vertex afresh, so nothing builds up between frames.
 * Params ties names, table keys and units to fields; loading, saving and access by name all work
 * from that list. CreateDistortionAlgorithm finds these classes only after
 * RegisterDistortionAlgorithms has run.
 */
#include "engine/fx/z_distortion.h"

#include <climits>
#include <cmath>
#include <limits>

#include <boost/format.hpp>

#include "engine/core/z_lua.h"
#include "engine/core/z_lua_writer.h"
#include "engine/core/z_numeric.h"
#include "engine/core/z_random.h"
#include "engine/fx/z_distortion_registry.h"

namespace z_engine {

namespace {

// Darkening of a vertex lifted by s at strength a of full strength full: crests lose up to k of
// their brightness, troughs keep all of it.
hgeColorRGB Shade(float a, float full, float s, float k) {
    // With k 0.1 and a at full strength 10, a crest (s 10) gives 0.9, s 0 gives 0.95 and a trough
    // (s -10) gives 1. The test on a avoids a division by zero once the wave has faded out.
    const float g = a <= 0 ? 1.0f : 1.0f - (k - k * (a - s) / (2.0f * a)) * (a / full);
    return hgeColorRGB(g, g, g, 1.0f);
}

// A phase delay of distance over speed; a wave with no speed has none (all vertices in step)
// rather than an infinite or undefined one.
float Delay(float distance, float velocity) { return velocity != 0 ? distance / velocity : 0.0f; }

}  // namespace

// --- common part ----------------------------------------------------------------------------

float CDistortionBase::Strength() const {
    // Tested first, so fade-in wins where the ramps overlap. With amplitude 10 and a fade-in of 2
    // s, the clock at 0.5 gives 2.5.
    if (fade_in_time_ > elapsed_) return Lerp(0, amplitude_, elapsed_ / fade_in_time_);
    // A start of 0 or less means no fade-out. With amplitude 10, start 2 and time 1, the clock at
    // 2.25 gives 7.5, and from 3 on 0. Comparing with u also keeps a zero fade time out of the
    // division.
    if (fade_out_start_ > 0 && elapsed_ > fade_out_start_) {
        const float u = elapsed_ - fade_out_start_;
        return fade_out_time_ > u ? Lerp(amplitude_, 0, u / fade_out_time_) : 0.0f;
    }
    return amplitude_;
}

// The clock moves before the mesh is tested, so phase and fades keep time even when no vertex is
// moved.
bool CDistortionBase::Begin(const IDistortionMesh& mesh, float dt) {
    elapsed_ += dt;
    // The algorithms divide by the mesh's rows and columns less one: a mesh without a cell has
    // nothing to move.
    return mesh.GetRows() >= 2 && mesh.GetCols() >= 2;
}

void CDistortionBase::AddFades(std::vector<Param>& out) {
    out.push_back({"fade_in_time", "fade_in_time", Unit::Millis, &fade_in_time_, nullptr});
    out.push_back({"fade_out_start", "fade_out_start", Unit::Millis, &fade_out_start_, nullptr});
    out.push_back({"fade_out_time", "fade_out_time", Unit::Millis, &fade_out_time_, nullptr});
}

void CDistortionBase::Load(const LuaRef& table) {
    // Values go in unscaled: the table holds fades in seconds and the angle in radians, while
    // SetParam takes milliseconds and degrees.
    for (const Param& p : Params()) {
        const LuaRef v = table[p.key];
        if (p.unit == Unit::Int) *p.i = v.ToInt();
        else if (p.unit != Unit::Millis || v.Is(LuaType::Number)) *p.f = v.ToFloat();
    }
}

std::string CDistortionBase::ToLuaString() const {
    std::string text = "{ name = \"" + GetName() + "\"";
    for (const Param& p : const_cast<CDistortionBase*>(this)->Params()) {
        text += ", ";
        text += p.key;
        text += p.unit == Unit::Int ? (boost::format(" = %1%") % *p.i).str() : (boost::format(" = %1%") % *p.f).str();
    }
    return text + " }";
}

std::vector<std::string> CDistortionBase::GetParamNames() const {
    std::vector<std::string> names;
    for (const Param& p : const_cast<CDistortionBase*>(this)->Params()) names.emplace_back(p.name);
    return names;
}

std::string CDistortionBase::GetParam(const std::string& name) const {
    for (const Param& p : const_cast<CDistortionBase*>(this)->Params()) {
        if (name != p.name) continue;
        switch (p.unit) {
            case Unit::Float: return StringConvert::FloatToString(*p.f);
            case Unit::Int: return StringConvert::IntToString(*p.i);
            case Unit::Millis: return StringConvert::FloatToString(*p.f * 1000.0f);
            case Unit::Degrees: return StringConvert::IntToString(TruncateToInt(RadToDeg(*p.f)));
        }
    }
    return std::string();
}

void CDistortionBase::SetParam(const std::string& name, const std::string& value) {
    for (const Param& p : Params()) {
        if (name != p.name) continue;
        switch (p.unit) {
            case Unit::Float: StringConvert::StringToFloat(*p.f, value); return;
            case Unit::Int: StringConvert::StringToInt(*p.i, value); return;
            case Unit::Millis: {
                // Text that is no number leaves the field as it was.
                float ms = std::numeric_limits<float>::quiet_NaN();
                StringConvert::StringToFloat(ms, value);
                // NaN is unequal to itself, so this passes only when a number was read; 1500
                // becomes 1.5 s.
                if (ms == ms) *p.f = ms / 1000.0f;
                return;
            }
            case Unit::Degrees: {
                int degrees = INT_MIN;
                StringConvert::StringToInt(degrees, value);
                // INT_MIN marks text that gave no number, and the angle is then kept; 90 becomes
                // about 1.571.
                if (degrees != INT_MIN) *p.f = DegToRad(static_cast<float>(degrees));
                return;
            }
        }
    }
}

// --- wave -----------------------------------------------------------------------------------

std::vector<CDistortionBase::Param> CDistortionWave::Params() {
    // Built anew on each call because the pointers aim at this object's own fields; a stored list
    // would, after Clone, still aim at the source's.
    std::vector<Param> p = {{"amplitude", "amplitude", Unit::Float, &amplitude_, nullptr},
                            {"frequency", "frequency", Unit::Float, &frequency_, nullptr},
                            {"velocity", "velocity", Unit::Float, &velocity_, nullptr},
                            {"dark_coef", "darkness", Unit::Float, &dark_coef_, nullptr},
                            {"border", "border", Unit::Int, nullptr, &border_}};
    AddFades(p);
    return p;
}

void CDistortionWave::Apply(IDistortionMesh& mesh, float dt) {
    if (!Begin(mesh, dt)) return;
    const float rows = static_cast<float>(mesh.GetRows()), cols = static_cast<float>(mesh.GetCols());
    float x, y, w, h;
    mesh.GetTextureRect(&x, &y, &w, &h);
    const float a = Strength();
    ForEachVertex(mesh, border_, [&](int i, int r) {
        const float dx = static_cast<float>(i) * w / cols - w / 2;
        const float dy = static_cast<float>(r) * h / rows - h / 2;
        const float d = std::sqrt(dx * dx + dy * dy);
        // The delay is subtracted, so a positive velocity sends ripples outwards: at velocity 100
        // a vertex 50 units out runs 0.5 s behind the centre. A table without "velocity" loads 0,
        // and all vertices then swing together.
        const float s = a * std::sin((elapsed_ - Delay(d, velocity_)) * frequency_);
        // The shift s points along the radius: dx 30, dy 40 and s 10 move the vertex by 6 and 8.
        // The centre has no direction and would divide by zero.
        if (d > 0)
            mesh.SetDisplacement(i, r, dx * s / d, dy * s / d, 0);
        else
            mesh.SetDisplacement(i, r, 0, 0, 0);
        mesh.SetVertexColor(i, r, Shade(a, amplitude_, s, dark_coef_));
    });
}

// --- rect -----------------------------------------------------------------------------------

std::vector<CDistortionBase::Param> CDistortionRect::Params() {
    std::vector<Param> p = {{"amplitude", "amplitude", Unit::Float, &amplitude_, nullptr},
                            {"frequency", "frequency", Unit::Float, &frequency_, nullptr},
                            {"border", "border", Unit::Int, nullptr, &border_}};
    AddFades(p);
    return p;
}

void CDistortionRect::Apply(IDistortionMesh& mesh, float dt) {
    if (!Begin(mesh, dt)) return;
    const float a = static_cast<float>(mesh.GetCols() - 1), b = static_cast<float>(mesh.GetRows() - 1);
    float x, y, w, h;
    mesh.GetTextureRect(&x, &y, &w, &h);
    // Strength is here a share of the distance from the centre, not a length. The cosine is 1 at
    // clock 0, so the pull starts at its peak unless a fade-in softens it.
    const float c = Strength() * std::cos(frequency_ * elapsed_);
    // Corner directions; the weight t is 1 towards the edge midpoints and 0 towards the corners.
    const float alpha = std::atan2(a, b);
    // Angles are measured from the axis of growing rows, so alpha points to the corner at the last
    // row and column, beta to the one at row 0 and the last column: 45 and 135 degrees on a square
    // mesh. Begin's minimum of two rows and columns keeps the divisors below from being zero.
    const float beta = kPi - alpha;
    const float half_pi = kPi / 2;
    ForEachVertex(mesh, border_, [&](int i, int r) {
        const float fi = static_cast<float>(i), fr = static_cast<float>(r);
        const float theta = std::atan2(fi - a / 2, fr - b / 2);
        float t;
        // Each branch runs linearly between a corner (0) and an edge midpoint (1), and negative
        // angles mirror positive ones. On a square mesh 60 degrees gives (60 - 45) / (90 - 45), a
        // third.
        if (theta > 0) {
            if (theta < alpha)
                t = (alpha - theta) / alpha;
            else if (theta < half_pi)
                t = (theta - alpha) / (half_pi - alpha);
            else if (theta < beta)
                t = (beta - theta) / (beta - half_pi);
            else
                t = (theta - beta) / (kPi - beta);
        } else {
            if (theta > -alpha)
                t = (alpha + theta) / alpha;
            else if (theta > -half_pi)
                t = (theta + alpha) / (alpha - half_pi);
            else if (theta > -beta)
                t = (beta + theta) / (beta - half_pi);
            else
                t = (theta + beta) / (beta - kPi);
        }
        const float dx = fi * w / a - w / 2;
        const float dy = fr * h / b - h / 2;
        // At a corner t is 0 and f is 1, so it stays put. At an edge midpoint c 0.4 gives 0.6,
        // pulling in, and c -0.4 gives 1.4, pushing out.
        const float f = 1.0f - std::sin(t * half_pi) * c;
        mesh.SetDisplacement(i, r, f * dx, f * dy, 1);
    });
}

// --- twist ----------------------------------------------------------------------------------

std::vector<CDistortionBase::Param> CDistortionTwist::Params() {
    std::vector<Param> p = {{"amplitude", "amplitude", Unit::Float, &amplitude_, nullptr},
                            {"frequency", "frequency", Unit::Float, &frequency_, nullptr},
                            {"twist_coef", "twist", Unit::Float, &twist_coef_, nullptr},
                            {"border", "border", Unit::Int, nullptr, &border_}};
    AddFades(p);
    return p;
}

void CDistortionTwist::Apply(IDistortionMesh& mesh, float dt) {
    if (!Begin(mesh, dt)) return;
    const float rows = static_cast<float>(mesh.GetRows()), cols = static_cast<float>(mesh.GetCols());
    float x, y, w, h;
    mesh.GetTextureRect(&x, &y, &w, &h);
    // The turn in radians per unit of distance. Amplitude 2 and twist 0.003 peak at 0.006, so a
    // vertex 100 units out turns by up to 0.6 each way.
    const float k = std::sin(frequency_ * elapsed_) * Strength() * twist_coef_;
    ForEachVertex(mesh, border_, [&](int i, int r) {
        const float dx = static_cast<float>(i) * w / cols - w / 2;
        const float dy = static_cast<float>(r) * h / rows - h / 2;
        const float phi = k * std::sqrt(dx * dx + dy * dy);
        const float c = std::cos(phi), s = std::sin(phi);
        mesh.SetDisplacement(i, r, c * dx - s * dy, s * dx + c * dy, 1);
    });
}

// --- flag -----------------------------------------------------------------------------------

std::vector<CDistortionBase::Param> CDistortionFlag::Params() {
    std::vector<Param> p = {{"amplitude", "amplitude", Unit::Float, &amplitude_, nullptr},
                            {"frequency", "frequency", Unit::Float, &frequency_, nullptr},
                            {"velocity", "velocity", Unit::Float, &velocity_, nullptr},
                            {"dark_coef", "darkness", Unit::Float, &dark_coef_, nullptr},
                            {"border", "border", Unit::Int, nullptr, &border_},
                            {"angle", "angle", Unit::Degrees, &angle_, nullptr}};
    AddFades(p);
    return p;
}

void CDistortionFlag::Apply(IDistortionMesh& mesh, float dt) {
    if (!Begin(mesh, dt)) return;
    const float rows = static_cast<float>(mesh.GetRows()), cols = static_cast<float>(mesh.GetCols());
    float x, y, w, h;
    mesh.GetTextureRect(&x, &y, &w, &h);
    const float a = Strength();
    ForEachVertex(mesh, border_, [&](int i, int r) {
        const float vx = static_cast<float>(i) * w / cols;
        const float vy = static_cast<float>(r) * h / rows;
        // The vertex's distance from the top-left corner along the direction of travel.
        const float p = std::cos(angle_ - std::atan2(vy, vx)) * std::sqrt(vx * vx + vy * vy);
        // The delay is added, so with a positive velocity crests move towards smaller p: at angle
        // 0, from right to left. At velocity 200 and frequency 5, a vertex 100 units along leads
        // the corner by 0.5 s, or 2.5 radians.
        const float s = a * std::sin((Delay(p, velocity_) + elapsed_) * frequency_);
        mesh.SetDisplacement(i, r, s / 2, s, 0);
        mesh.SetVertexColor(i, r, Shade(a, amplitude_, s, dark_coef_));
    });
}

// --- registry -------------------------------------------------------------------------------

void RegisterDistortionAlgorithms() {
    DistortionAlgorithmRegistry& registry = DistortionAlgorithmRegistry::Instance();
    registry.Register("flag", [] { return static_cast<IDistortionAlgorithm*>(new CDistortionFlag()); });
    registry.Register("twist", [] { return static_cast<IDistortionAlgorithm*>(new CDistortionTwist()); });
    registry.Register("rect", [] { return static_cast<IDistortionAlgorithm*>(new CDistortionRect()); });
    registry.Register("wave", [] { return static_cast<IDistortionAlgorithm*>(new CDistortionWave()); });
}

DistortionAlgorithmPtr CreateDistortionAlgorithm(const LuaRef& table) {
    if (!table.IsTable()) return DistortionAlgorithmPtr();
    // The shared pointer takes ownership at once, so the object is freed even if Load throws. Load
    // overrides the constructor's defaults: a table without "amplitude" gives strength 0.
    DistortionAlgorithmPtr algorithm(DistortionAlgorithmRegistry::Instance().Create(table["name"].ToString()));
    if (algorithm) algorithm->Load(table);
    return algorithm;
}

}  // namespace z_engine
