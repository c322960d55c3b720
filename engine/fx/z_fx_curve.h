// A value curve: keys of (time, random range) that draw one value each when built, then give
// those values interpolated, or their integral, over effect time or motion progress.
#pragma once

#include <string>
#include <vector>

namespace z_engine {

class LuaRef;

class FxValueCurve {
public:
    // Reads a curve table ("data", "type", "param", "period"), activates the curve and builds it;
    // any other value only deactivates it and keeps the old keys.
    void Load(const LuaRef& value);
    // Converts the key times and draws a fresh value for every key.
    void Build();
    // The value at the effect time (seconds) or progress (0..1), by param; 0 without keys.
    // Does not look at active: owners test that first.
    float Evaluate(float time, float progress) const;
    std::string ToLuaString() const;

    bool IsActive() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    int GetType() const { return type_; }
    void SetType(int type) { type_ = type; }
    int GetParam() const { return param_; }
    void SetParam(int param) { param_ = param; }
    float GetPeriod() const { return period_; }
    void SetPeriod(float period) { period_ = period; }
    const std::vector<float>& GetData() const { return data_; }
    void SetData(std::vector<float> data) { data_ = std::move(data); }
    const std::vector<float>& GetKeyTimes() const { return key_times_; }
    const std::vector<float>& GetKeyValues() const { return key_values_; }

private:
    bool active_ = false;
    int type_ = 1;       // 2 integrates the key values; anything else returns them
    int param_ = 0;      // 0: effect time, keys in ms; otherwise progress, keys in percent
    float period_ = -1;  // > 0: the input repeats, in the input's own unit
    float start_value_ = 0;
    std::vector<float> data_;  // time, min, max per key, as loaded
    std::vector<float> key_times_;
    std::vector<float> key_values_;  // drawn values, or for type 2 the integral at each key
    std::vector<float> key_rates_;   // type 2: the drawn values
};

}  // namespace z_engine

using z_engine::FxValueCurve;
