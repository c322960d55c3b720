// A running effect: moves, turns, scales, colours and times one scene node, as described by name
// in the global table "FX" of the shared Lua state.
#pragma once

#include <map>
#include <string>

#include <boost/shared_ptr.hpp>

#include "engine/fx/z_fx_curve.h"
#include "engine/fx/z_lua_serializable.h"
#include "engine/fx/z_motion_module.h"
#include "platform/hge/hge_color.h"
#include "platform/hge/hge_vector.h"

namespace z_engine {

class LuaRef;

class CFX final : public ILuaSerializable {
public:
    static constexpr int kCurveCount = 9;
    // Descriptor keys of the nine curves, in index order.
    static constexpr const char* curve_names[kCurveCount] = {"velocity", "angle",   "hscale",  "vscale", "color_a",
                                                             "color_r",  "color_g", "color_b", "pause"};
    // A coordinate of exactly this value takes the descriptor's own.
    static constexpr float kDescriptorCoord = -1000.0f;
    // A time step of exactly this value is the frame's delta.
    static constexpr float kFrameDelta = -1.0f;

    // Stop flags.
    static constexpr int kStopOnLifetime = 1;
    static constexpr int kStopOnMotionEnd = 2;

    CFX();  // finished until loaded
    CFX(const std::string& name, float x1, float y1, float x2, float y2);
    // The motion module is duplicated, not shared.
    CFX(const CFX& other);  // clones the motion module
    CFX& operator=(const CFX& other);
    CFX(CFX&&) = default;
    CFX& operator=(CFX&&) = default;

    // Reads FX[name] (logs when it is no table), then sets the points and resets.
    void Load(const std::string& name, float x1, float y1, float x2, float y2);
    void LoadDescriptor(const LuaRef& table);

    std::string ToLuaString() const override;
    // Loads from a table constructor text; any other text is logged and changes nothing.
    void FromLuaString(const std::string& text) override;

    void SetCoords(float x1, float y1, float x2, float y2);
    void Reset();
    void Restart();  // fresh random curve values, then Reset
    void RedrawCurves();
    // mode 1 Restart, 2 Reset, other: only the coordinates.
    void Start(float x1, float y1, float x2, float y2, int mode);
    void PlayAt(float x, float y);
    void Play(float x1, float y1, float x2, float y2);
    void Update(float dt);  // seconds; kFrameDelta for the frame's delta
    bool IsFinished() const;
    void Stop();
    // The first delay milliseconds of every run advance at rate value, then at full rate.
    void SetStartDelay(float delay, float value);

    float GetX() const;
    float GetY() const;
    hgeVector GetPosition() const { return {GetX(), GetY()}; }
    float GetProgress() const;
    float GetCurveValue(int index) const;  // 0 when inactive
    bool IsCurveActive(int index) const;
    float GetVelocity() const;
    float GetAngle() const;  // radians
    float GetHScale() const;
    float GetVScale() const;
    float GetScale() const { return GetHScale(); }
    int GetAlpha() const;
    int GetRed() const;
    int GetGreen() const;
    int GetBlue() const;
    hgeColorRGB GetColor() const;
    float GetModuleValue(const std::string& name) const;
    bool IsPaused() const;
    float GetMotionAngle() const;

    const hgeVector& GetStartPoint() const { return start_point_; }
    void SetStartPoint(const hgeVector& p) { start_point_ = p; }
    const hgeVector& GetEndPoint() const { return end_point_; }
    void SetEndPoint(const hgeVector& p) { end_point_ = p; }
    const hgeVector& GetPosStart() const { return pos_start_; }
    void SetPosStart(const hgeVector& p) { pos_start_ = p; }
    const hgeVector& GetPosEnd() const { return pos_end_; }
    void SetPosEnd(const hgeVector& p) { pos_end_ = p; }
    float GetLifetime() const { return lifetime_; }  // seconds
    void SetLifetime(float seconds) { lifetime_ = seconds; }
    int GetRestarts() const { return restarts_; }
    void SetRestarts(int restarts) { restarts_ = restarts; }
    int GetStopFlags() const { return stopflags_; }
    void SetStopFlags(int flags) { stopflags_ = flags; }
    void AddStopFlags(int flags) { stopflags_ |= flags; }
    void ClearStopFlags(int flags) { stopflags_ &= ~flags; }
    float GetElapsed() const { return elapsed_; }

private:
    float CurveOr(int index, float fallback) const;
    int Channel(int index) const;

    MotionModulePtr motion_;
    FxValueCurve curves_[kCurveCount];
    std::map<std::string, FxValueCurve> additional_modules_;
    hgeVector pos_start_;
    hgeVector pos_end_;
    hgeVector start_point_;
    hgeVector end_point_;
    float elapsed_ = 0.0f;   // effect time, pause-scaled
    float raw_time_ = 0.0f;  // unscaled time since the last Reset
    float lifetime_ = 0.0f;
    float longest_step_ = 0.0f;  // the most one update advances the effect; 0: no limit
    int restarts_ = 0;  // negative: endlessly
    int restarts_left_ = 0;
    int stopflags_ = 0;
    bool stopped_ = true;
};

using FXPtr = boost::shared_ptr<CFX>;

}  // namespace z_engine
