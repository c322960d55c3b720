/*
 * Animates the letters of a text node by recomputing every placement from a running clock, and
 * moves each animation's parameters between fields, text and Lua tables. Parameter tables pair a
 * name with a member pointer, and the by-name getters and setters search them instead of branching
 * per field. CreateTextAlgorithm looks the class up in the registry, so RegisterTextAlgorithms has
 * to run first, and then loads the table into the new object. After that each Apply call adds dt
 * to the shared anim_time_ and derives every letter from that clock and its index.
 */
#include "engine/fx/z_text_algorithm.h"

#include <cmath>

#include <boost/format.hpp>

#include "engine/core/z_lua.h"
#include "engine/core/z_lua_writer.h"
#include "engine/core/z_random.h"
#include "engine/fx/z_algorithm_registry.h"

namespace z_engine {

namespace {

// A float parameter by name, in the class's order; null for a name the class does not have.
template <class C>
struct FloatParam {
    const char* name;
    float C::*field;
};

// N is deduced from the array, so a table can gain rows without a count to update. The result is a
// member pointer, not an address: the caller binds it to its own object with this->*field.
template <class C, std::size_t N>
float C::*Find(const FloatParam<C> (&params)[N], const std::string& name) {
    for (const FloatParam<C>& p : params)
        if (name == p.name) return p.field;
    return nullptr;
}

template <class C, std::size_t N>
std::vector<std::string> Names(const FloatParam<C> (&params)[N]) {
    std::vector<std::string> names;
    for (const FloatParam<C>& p : params) names.emplace_back(p.name);
    return names;
}

// These names differ from the Lua keys: delta_x and delta_y here are dx and dy in Load and
// ToLuaString. Row order is the order GetParamNames reports. The int mode cannot sit in a table of
// floats, so the three parameter methods treat it separately.
const FloatParam<CTextMove> kMoveParams[] = {
    {"delta_x", &CTextMove::dx}, {"delta_y", &CTextMove::dy}, {"velocity", &CTextMove::velocity},
    {"delay", &CTextMove::delay}};
const FloatParam<CTextZoom> kZoomParams[] = {
    {"scale", &CTextZoom::scale}, {"delay", &CTextZoom::delay}, {"velocity", &CTextZoom::velocity}};
const FloatParam<CTextWave> kWaveParams[] = {
    {"amplitude", &CTextWave::amplitude}, {"frequency", &CTextWave::frequency}, {"velocity", &CTextWave::velocity}};

}  // namespace

// ---- move

std::string CTextMove::ToLuaString() const {
    // Writes the same keys that Load reads, plus the name CreateTextAlgorithm looks up, so the
    // text describes a table that can recreate the animation. The clock is not written.
    return (boost::format("{ name = \"move\", dx = %1%, dy = %2%, mode = %3%, delay = %4%, velocity = %5% }") % dx %
            dy % mode % delay % velocity)
        .str();
}

std::vector<std::string> CTextMove::GetParamNames() const {
    std::vector<std::string> names = Names(kMoveParams);
    names.emplace_back("mode");
    return names;
}

std::string CTextMove::GetParam(const std::string& name) const {
    if (const auto field = Find(kMoveParams, name)) return StringConvert::FloatToString(this->*field);
    if (name == "mode") return StringConvert::IntToString(mode);
    return std::string();
}

void CTextMove::SetParam(const std::string& name, const std::string& value) {
    // Writes straight into the field and leaves the clock alone, so a change in mid-animation
    // shows at the next Apply, and letters may jump.
    if (const auto field = Find(kMoveParams, name))
        StringConvert::StringToFloat(this->*field, value);
    else if (name == "mode")
        StringConvert::StringToInt(mode, value);
}

// Every field is overwritten, so a key left out of the table ends as 0 and not as the default from
// the class.
void CTextMove::Load(const LuaRef& table) {
    dx = table["dx"].ToFloat();
    dy = table["dy"].ToFloat();
    mode = table["mode"].ToInt();
    delay = table["delay"].ToFloat();
    velocity = table["velocity"].ToFloat();
}

void CTextMove::Apply(ITextLetters& letters, float dt) {
    anim_time_ += dt;
    const float length = std::sqrt(dx * dx + dy * dy);
    const int n = letters.GetLetterCount();
    for (int i = 0; i < n; ++i) {
        // Pixels letter i has covered so far, negative until its turn comes. With the default
        // values, after 1 second letter 2 has gone 200 * (1 - 0.4) = 120 of 300 pixels, so f is
        // 0.4; mode 0 turns that into 0.6 and y becomes -180.
        const float distance = velocity * (anim_time_ - static_cast<float>(i) * delay);
        float f;
        if (distance < 0)
            f = 0;
        else if (distance >= length)  // also a delta of no length: nowhere to travel
            f = 1;
        else
            f = distance / length;
        if (mode == 0) f = 1 - f;
        letters.PlaceLetter(i, dx * f, dy * f, 1, 1);
    }
}

// ---- zoom

std::string CTextZoom::ToLuaString() const {
    return (boost::format("{ name = \"zoom\", scale = %1%, velocity = %2%, delay = %3% }") % scale % velocity % delay)
        .str();
}

std::vector<std::string> CTextZoom::GetParamNames() const { return Names(kZoomParams); }

std::string CTextZoom::GetParam(const std::string& name) const {
    const auto field = Find(kZoomParams, name);
    return field ? StringConvert::FloatToString(this->*field) : std::string();
}

void CTextZoom::SetParam(const std::string& name, const std::string& value) {
    if (const auto field = Find(kZoomParams, name)) StringConvert::StringToFloat(this->*field, value);
}

void CTextZoom::Load(const LuaRef& table) {
    scale = table["scale"].ToFloat();
    velocity = table["velocity"].ToFloat();
    delay = table["delay"].ToFloat();
}

void CTextZoom::Apply(ITextLetters& letters, float dt) {
    anim_time_ += dt;
    const int n = letters.GetLetterCount();
    for (int i = 0; i < n; ++i) {
        const float a = (anim_time_ - static_cast<float>(i) * delay) * velocity;
        // Only the first half wave is used; outside it the letter keeps its normal size, which
        // stops the sine from repeating the pulse or shrinking the letter. With scale 3, a sine of
        // 0.5 gives 2 and the peak gives 3.
        const float s = (a > 0 && a < kPi) ? std::sin(a) * (scale - 1) + 1 : 1.0f;
        letters.PlaceLetter(i, 0, 0, s, s);
    }
}

// ---- wave

std::string CTextWave::ToLuaString() const {
    return (boost::format("{ name = \"wave\", amplitude = %1%, frequency = %2%, velocity = %3% }") % amplitude %
            frequency % velocity)
        .str();
}

std::vector<std::string> CTextWave::GetParamNames() const { return Names(kWaveParams); }

std::string CTextWave::GetParam(const std::string& name) const {
    const auto field = Find(kWaveParams, name);
    return field ? StringConvert::FloatToString(this->*field) : std::string();
}

void CTextWave::SetParam(const std::string& name, const std::string& value) {
    if (const auto field = Find(kWaveParams, name)) StringConvert::StringToFloat(this->*field, value);
}

void CTextWave::Load(const LuaRef& table) {
    amplitude = table["amplitude"].ToFloat();
    frequency = table["frequency"].ToFloat();
    velocity = table["velocity"].ToFloat();
}

void CTextWave::Apply(ITextLetters& letters, float dt) {
    anim_time_ += dt;
    const int n = letters.GetLetterCount();
    for (int i = 0; i < n; ++i) {
        // The index shifts the letter's time before frequency scales it: with velocity 0.1 and
        // frequency 5, each letter is 0.5 radians ahead of the one before it.
        const float a = (static_cast<float>(i) * velocity + anim_time_) * frequency;
        letters.PlaceLetter(i, 0, std::sin(a) * amplitude, 1, 1);
    }
}

// ----

TextAlgorithmPtr CreateTextAlgorithm(const LuaRef& table) {
    // An unknown name yields a null pointer, which skips Load and becomes an empty shared pointer.
    std::unique_ptr<ITextAlgorithm> made = TextAlgorithmRegistry().Create(table["name"].ToString());
    if (made) made->Load(table);
    return TextAlgorithmPtr(std::move(made));
}

void RegisterTextAlgorithms() {
    AlgorithmRegistry<ITextAlgorithm>& registry = TextAlgorithmRegistry();
    registry.Register<CTextWave>("wave");
    registry.Register<CTextZoom>("zoom");
    registry.Register<CTextMove>("move");
}

}  // namespace z_engine
