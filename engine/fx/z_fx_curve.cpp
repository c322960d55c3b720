/*
 * Turns keys of time and random range into a curve that can be read repeatedly. Build draws one
 * value per key and, for type 2, also sums the area under those values; Evaluate only interpolates
 * the result, so repeated reads agree until the next Build. The key arrays depend on the type,
 * param and data they were built from, so a change to one of these needs a Build before the next
 * Evaluate.
 */
#include "engine/fx/z_fx_curve.h"

#include <cmath>

#include "engine/core/z_lua.h"
#include "engine/core/z_lua_writer.h"
#include "engine/core/z_random.h"

namespace z_engine {

namespace {
// A key bound of this value repeats the previous key's bound.
constexpr float kSameAsPrevious = -10000.0f;
}  // namespace

void FxValueCurve::Load(const LuaRef& value) {
    if (!value.IsTable()) {
        active_ = false;
        return;
    }
    data_.clear();
    const LuaRef data = value["data"];
    if (data.IsTable()) {
        const int n = data.Length();
        data_.reserve(static_cast<std::size_t>(n));
        for (int i = 1; i <= n; ++i) data_.push_back(data[i].ToFloat());
    }
    type_ = value["type"].ToInt();
    param_ = value["param"].ToInt();
    period_ = value["period"].ToFloat();
    active_ = true;
    Build();
}

void FxValueCurve::Build() {
    // Numbers at the end that do not fill a triple are ignored. With param 0 a key time of 500
    // becomes 0.5 s; otherwise 50 becomes progress 0.5.
    const std::size_t n = data_.size() / 3;
    const double time_scale = param_ == 0 ? 0.001 : 0.01;
    key_times_.assign(n, 0.0f);
    std::vector<float> drawn(n, 0.0f);
    float lo_before = 0.0f;
    float hi_before = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        key_times_[i] = static_cast<float>(data_[3 * i] * time_scale);
        // The carried bounds start at 0, so a repeat mark in the first key means 0. Each bound is
        // carried on its own.
        const float lo = data_[3 * i + 1] == kSameAsPrevious ? lo_before : data_[3 * i + 1];
        const float hi = data_[3 * i + 2] == kSameAsPrevious ? hi_before : data_[3 * i + 2];
        lo_before = lo;
        hi_before = hi;
        drawn[i] = EngineRandom::NextFloat(lo, hi);
    }
    // The rate runs linearly between keys, so each piece of the integral is a trapezoid: rates 10
    // at 0 s and 30 at 2 s add 2 * 40 / 2 = 40.
    if (type_ == 2) {
        key_values_.assign(n, 0.0f);
        for (std::size_t i = 0; i < n; ++i)
            key_values_[i] = i == 0 ? start_value_
                                    : key_values_[i - 1] +
                                          (key_times_[i] - key_times_[i - 1]) * (drawn[i - 1] + drawn[i]) / 2.0f;
        key_rates_ = std::move(drawn);
    } else {
        key_values_ = std::move(drawn);
        key_rates_.clear();
    }
}

float FxValueCurve::Evaluate(float time, float progress) const {
    const std::size_t n = key_values_.size();
    if (n == 0) return 0.0f;
    const float x = param_ == 0 ? time : progress;
    const float c = period_ > 0.0f ? std::fmod(x, period_) : x;
    std::size_t i = 0;
    while (i + 1 < n && c > key_times_[i + 1]) ++i;
    const float d = c - key_times_[i];
    float f = 0.0f;
    if (i + 1 < n) {
        const float span = key_times_[i + 1] - key_times_[i];
        // Two keys at one time: before them the first value holds, at them the second one.
        f = span > 0.0f ? d / span : (d < 0.0f ? 0.0f : 1.0f);
    }
    if (type_ != 2) {
        if (i + 1 == n) return key_values_[i];
        return key_values_[i] + (key_values_[i + 1] - key_values_[i]) * f;
    }
    // Past the last key the rate stays constant and the integral keeps growing. For rates 10 at 0
    // s and 30 at 2 s, time 1 gives r = 20 and adds 1 * (10 + 20) / 2 = 15.
    const float r = i + 1 == n ? key_rates_[i] : key_rates_[i] + (key_rates_[i + 1] - key_rates_[i]) * f;
    float result = key_values_[i] + d * (key_rates_[i] + r) / 2.0f;
    // Finished periods each add the last key's integral, so the total does not fall back when the
    // input wraps.
    if (period_ > 0.0f) result += std::trunc(x / period_) * key_values_[n - 1];
    return result;
}

std::string FxValueCurve::ToLuaString() const {
    std::string text = "{ ";
    text += LuaTableWriter::IntField("type", type_);
    text += LuaTableWriter::IntField("param", param_);
    text += LuaTableWriter::FloatField("period", period_);
    text += LuaTableWriter::FloatField("start_value", start_value_);
    text += "data = { ";
    for (const float v : data_) text += LuaTableWriter::FloatText(v) + ", ";
    text += "};";
    text += "};";
    return text;
}

}  // namespace z_engine
