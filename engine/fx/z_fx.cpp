/*
 * Plays one effect: a Lua descriptor sets its curves, motion and stop rules, Update advances it
 * frame by frame, and the getters read its current position, scale, angle and colour. Two clocks
 * run side by side: raw_time_ counts frame time and drives the pause curve, while elapsed_ counts
 * that time scaled by the pause curve and drives the rest. LoadDescriptor fills the fields,
 * SetCoords settles the end points and Reset hands them to the motion, so a load needs that order.
 */
#include "engine/fx/z_fx.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/core/z_fstreams.h"
#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_lua_writer.h"
#include "engine/core/z_numeric.h"
#include "engine/core/z_random.h"
#include "engine/fx/z_motion_factory.h"

namespace z_engine {

namespace {

// Slots in curves_. LoadDescriptor fills slot i from the key curve_names[i], so a change of order
// here must be made in those names too.
enum Curve { kVelocity = 0, kAngle, kHScale, kVScale, kColorA, kColorR, kColorG, kColorB, kPause };

constexpr float kDegreesToRadians = 0.017453292f;


}  // namespace

CFX::CFX() = default;

CFX::CFX(const std::string& name, float x1, float y1, float x2, float y2) { Load(name, x1, y1, x2, y2); }

// The motion is cloned because playing changes it; a shared one would be advanced by both effects.
// Clocks and remaining restarts are copied too, so the copy goes on from the same moment.
CFX::CFX(const CFX& other)
    : ILuaSerializable(other),
      motion_(other.motion_ ? other.motion_->Clone() : MotionModulePtr()),
      additional_modules_(other.additional_modules_),
      pos_start_(other.pos_start_),
      pos_end_(other.pos_end_),
      start_point_(other.start_point_),
      end_point_(other.end_point_),
      elapsed_(other.elapsed_),
      raw_time_(other.raw_time_),
      lifetime_(other.lifetime_),
      longest_step_(other.longest_step_),
      restarts_(other.restarts_),
      restarts_left_(other.restarts_left_),
      stopflags_(other.stopflags_),
      stopped_(other.stopped_) {
    for (int i = 0; i < kCurveCount; ++i) curves_[i] = other.curves_[i];
}

// Through the copy constructor, so that the field list lives in one place.
CFX& CFX::operator=(const CFX& other) {
    // Relies on a move assignment to take the temporary; without one this line would call the same
    // operator again without end.
    if (this != &other) *this = CFX(other);
    return *this;
}

void CFX::Load(const std::string& name, float x1, float y1, float x2, float y2) {
    {
        const LuaRef fx = Lua::Instance().GetGlobal("FX");
        const LuaRef descriptor = fx.IsTable() ? fx[name] : fx;
        if (fx.IsTable() && descriptor.IsTable())
            LoadDescriptor(descriptor);
        else
            // Log readers know this message by a fixed unit and line, whatever the file layout.
            EngineLog::LogFormat(EngineLog::Error, "z_fx", 75,
                                 boost::format("fx descriptor [%1%] not found") % name);
    }
    // SetCoords may fall back on the descriptor's "pos", so it follows the loading; the Reset
    // after it gives the motion these points. Both run even when the descriptor was not found.
    SetCoords(x1, y1, x2, y2);
    Reset();
}

void CFX::LoadDescriptor(const LuaRef& table) {
    stopflags_ = table["stopflags"].ToInt();
    restarts_ = table["restarts"].ToInt();
    // The descriptor counts in milliseconds and the clocks in seconds: 1500 becomes 1.5.
    lifetime_ = static_cast<float>(table["lifetime"].ToFloat() * 0.001);
    longest_step_ = static_cast<float>(table["longest_step"].ToFloat() * 0.001);
    {
        // A missing or malformed "pos" reads as zeros, like every other missing key.
        const LuaRef pos = table["pos"];
        if (pos.IsTable()) {
            pos_start_ = {pos[1].ToFloat(), pos[2].ToFloat()};
            pos_end_ = {pos[3].ToFloat(), pos[4].ToFloat()};
        } else {
            pos_start_ = {0.0f, 0.0f};
            pos_end_ = {0.0f, 0.0f};
        }
    }
    {
        const LuaRef motion = table["motion"];
        if (motion.IsTable()) motion_ = MotionModuleFactory::Instance().Create(motion);
    }
    for (int i = 0; i < kCurveCount; ++i) curves_[i].Load(table[curve_names[i]]);
    const LuaRef modules = table["additional_modules"];
    if (modules.IsTable()) {
        const int n = modules.Length();
        for (int i = 1; i <= n; ++i) {
            const LuaRef entry = modules[i];
            if (!entry.IsTable()) continue;
            additional_modules_[entry["name"].ToString()].Load(entry["func"]);
        }
    }
    // Starts the motion from the current end points, not the "pos" just read. After FromLuaString
    // the new "pos" counts only from the next call of SetCoords.
    Reset();
}

std::string CFX::ToLuaString() const {
    std::string text = "{ \n";
    text += LuaTableWriter::IntField("stopflags", stopflags_) + "\n";
    text += LuaTableWriter::IntField("restarts", restarts_) + "\n";
    text += LuaTableWriter::FloatField("lifetime", lifetime_ * 1000.0f) + "\n";
    if (longest_step_ > 0.0f) text += LuaTableWriter::FloatField("longest_step", longest_step_ * 1000.0f) + "\n";
    char pos[128];
    std::snprintf(pos, sizeof pos, "pos = { %d, %d, %d, %d };", TruncateToInt(pos_start_.x), TruncateToInt(pos_start_.y),
                  TruncateToInt(pos_end_.x), TruncateToInt(pos_end_.y));
    text += pos;
    text += "\n";
    if (motion_) text += "motion =  " + motion_->ToLuaString() + "\n";
    for (int i = 0; i < kCurveCount; ++i)
        if (curves_[i].IsActive()) text += std::string(curve_names[i]) + " = " + curves_[i].ToLuaString() + "\n";
    if (!additional_modules_.empty()) {
        text += "additional_modules = {\n";
        for (const auto& [name, curve] : additional_modules_)
            text += "{" + LuaTableWriter::StringField("name", name) + "func = " + curve.ToLuaString() + "};\n";
        text += "};";
    }
    text += " };";
    return text;
}

// The text is outside data: it runs as one expression in a state of its own with no library,
// so it can neither reach the engine's tables nor call anything; only a table is loaded.
void CFX::FromLuaString(const std::string& text) {
    const std::string chunk = "return " + text;
    const LuaData data = LoadLuaData(chunk, "fx text");
    std::string error;
    if (!data.Ok())
        error = data.Error();
    else if (data.ResultCount() != 1 || !data.Result().IsTable())
        error = "the text is not one table";
    if (!error.empty()) {
        Z_LOGF(EngineLog::Error, boost::format("can't do lua string [%1%]. error: %2%") % chunk % error);
        return;
    }
    LoadDescriptor(data.Result());
}

// Each coordinate falls back on its own: with "pos" starting at 10, 20, an x1 of 100 and a y1 of
// kDescriptorCoord start at 100, 20.
void CFX::SetCoords(float x1, float y1, float x2, float y2) {
    start_point_ = {x1 == kDescriptorCoord ? pos_start_.x : x1, y1 == kDescriptorCoord ? pos_start_.y : y1};
    end_point_ = {x2 == kDescriptorCoord ? pos_end_.x : x2, y2 == kDescriptorCoord ? pos_end_.y : y2};
}

void CFX::Reset() {
    elapsed_ = 0.0f;
    raw_time_ = 0.0f;
    restarts_left_ = restarts_;
    if (motion_) motion_->Init(start_point_.x, start_point_.y, end_point_.x, end_point_.y);
    stopped_ = false;
}

void CFX::RedrawCurves() {
    for (FxValueCurve& curve : curves_)
        if (curve.IsActive()) curve.Build();
}

void CFX::Restart() {
    RedrawCurves();
    Reset();
}

// Mode 1 rebuilds the active curves and rewinds, mode 2 only rewinds. Any other mode just stores
// the points, which an existing motion does not see until the next Reset.
void CFX::Start(float x1, float y1, float x2, float y2, int mode) {
    SetCoords(x1, y1, x2, y2);
    if (mode == 1)
        Restart();
    else if (mode == 2)
        Reset();
}

void CFX::PlayAt(float x, float y) { Start(x, y, kDescriptorCoord, kDescriptorCoord, 1); }

void CFX::Play(float x1, float y1, float x2, float y2) { Start(x1, y1, x2, y2, 1); }

void CFX::Update(float dt) {
    if (dt == kFrameDelta) dt = EngineTime::GetDelta();
    // A frame held up (a load, a busy machine) takes no more than this from what the effect shows.
    if (longest_step_ > 0.0f && dt > longest_step_) dt = longest_step_;
    if (IsFinished() && restarts_left_ == 0) return;
    // Counts before the pause curve scales dt. If that curve were read on elapsed_, a factor of 0
    // would stop the very clock that has to carry it past the pause.
    raw_time_ += dt;
    if (curves_[kPause].IsActive()) dt *= curves_[kPause].Evaluate(raw_time_, GetProgress());
    elapsed_ += dt;
    if (motion_) motion_->Update(dt, GetVelocity());
    if (IsFinished() && restarts_left_ != 0) {
        // Restart refills restarts_left_ from restarts_, so the count is saved first and written
        // back less one. With restarts 2 the effect plays three times: 2, 1, then 0 left. A
        // negative count is kept as it is and repeats for ever.
        const int left = restarts_left_;
        Restart();
        restarts_left_ = left > 0 ? left - 1 : left;
    }
}

bool CFX::IsFinished() const {
    // Without a stop flag only Stop ends the effect. With the lifetime flag, a lifetime of 0 is
    // over at once; the motion flag does nothing when there is no motion.
    bool finished = (stopflags_ & kStopOnLifetime) != 0 && lifetime_ <= elapsed_;
    if ((stopflags_ & kStopOnMotionEnd) != 0 && motion_ && !finished) finished = !motion_->IsMoving();
    return finished || stopped_;
}

void CFX::Stop() {
    stopped_ = true;
    // Otherwise the next Update would see a finished effect with restarts left and start it again.
    restarts_left_ = 0;
}

void CFX::SetStartDelay(float delay, float value) {
    FxValueCurve& pause = curves_[kPause];
    pause.SetActive(true);
    pause.SetType(1);
    pause.SetParam(0);
    pause.SetPeriod(-1.0f);
    // Replaces the descriptor's pause points: the factor on dt holds at value until delay, then
    // reaches 1 within 0.01. A value of 0 keeps elapsed_ still meanwhile.
    pause.SetData({0.0f, value, value, delay, value, value, delay + 0.01f, 1.0f, 1.0f});
    pause.Build();
}

float CFX::GetX() const { return motion_ ? motion_->GetX() : start_point_.x; }

float CFX::GetY() const { return motion_ ? motion_->GetY() : start_point_.y; }

float CFX::GetProgress() const { return motion_ ? motion_->GetProgress() : 0.0f; }

bool CFX::IsCurveActive(int index) const { return index >= 0 && index < kCurveCount && curves_[index].IsActive(); }

float CFX::GetCurveValue(int index) const {
    return IsCurveActive(index) ? curves_[index].Evaluate(elapsed_, GetProgress()) : 0.0f;
}

// Does not check the index, unlike GetCurveValue; callers pass the Curve constants.
float CFX::CurveOr(int index, float fallback) const {
    return curves_[index].IsActive() ? curves_[index].Evaluate(elapsed_, GetProgress()) : fallback;
}

float CFX::GetVelocity() const { return CurveOr(kVelocity, 0.0f); }

float CFX::GetAngle() const { return CurveOr(kAngle, 0.0f) * kDegreesToRadians; }

float CFX::GetHScale() const { return CurveOr(kHScale, 1.0f); }

float CFX::GetVScale() const { return curves_[kVScale].IsActive() ? CurveOr(kVScale, 1.0f) : GetHScale(); }

int CFX::Channel(int index) const { return TruncateToInt(CurveOr(index, 255.0f)); }

int CFX::GetAlpha() const { return Channel(kColorA); }
int CFX::GetRed() const { return Channel(kColorR); }
int CFX::GetGreen() const { return Channel(kColorG); }
int CFX::GetBlue() const { return Channel(kColorB); }

hgeColorRGB CFX::GetColor() const {
    // Channels are added, not masked: an out-of-range channel spills into its neighbour.
    const DWORD value = (static_cast<DWORD>(GetAlpha()) << 24) + (static_cast<DWORD>(GetRed()) << 16) +
                        (static_cast<DWORD>(GetGreen()) << 8) + static_cast<DWORD>(GetBlue());
    // A green of 256 adds 0x10000, one step of red. With no colour curve active the sum is
    // 0xFFFFFFFF, opaque white.
    return hgeColorRGB(value);
}

float CFX::GetModuleValue(const std::string& name) const {
    const auto it = additional_modules_.find(name);
    if (it == additional_modules_.end() || !it->second.IsActive()) return 0.0f;
    return it->second.Evaluate(elapsed_, GetProgress());
}

bool CFX::IsPaused() const {
    // Read on raw_time_, as in Update. Only a factor of exactly 0 counts; a slowed effect is not
    // paused.
    return curves_[kPause].IsActive() && curves_[kPause].Evaluate(raw_time_, GetProgress()) == 0.0f;
}

float CFX::GetMotionAngle() const { return motion_ ? motion_->GetAngle() : 0.0f; }

}  // namespace z_engine
