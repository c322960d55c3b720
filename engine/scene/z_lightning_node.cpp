#include "engine/scene/z_lightning_node.h"

#include <cmath>

#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"

namespace z_engine {

namespace {

float Clamp01(float v) { return v < 0 ? 0.0f : (v > 1 ? 1.0f : v); }

// The angle of a vector measured from the y axis (arguments swapped on purpose).
float AngleFromY(const hgeVector& v) { return std::atan2(v.x, v.y); }

hgeVector Rotated(hgeVector v, float angle) {
    v.Rotate(angle);
    return v;
}

}  // namespace

LightningNode::LightningNode() : image_(new Sprite(TexturePtr(), 1, 1, 1, 1)) {}

void LightningNode::Load(const LuaRef& descriptor) {
    start_.x = descriptor["start_x"].ToFloat();
    start_.y = descriptor["start_y"].ToFloat();
    end_.x = descriptor["end_x"].ToFloat();
    end_.y = descriptor["end_y"].ToFloat();
    stay_time_ = descriptor["stay_time"].ToFloat();
    segment_length_ = descriptor["segment_length"].ToFloat();
    segment_width_ = descriptor["segment_width"].ToFloat();
    delta_angle_ = descriptor["delta_angle"].ToFloat();
    shape_amplitude_ = descriptor["shape_amplitude"].ToFloat();
    shape_freq_ = descriptor["shape_freq"].ToFloat();
    shape_phase_ = descriptor["shape_phase"].ToFloat();
    alfa1_ = descriptor["alfa1"].ToFloat();
    alfa2_ = descriptor["alfa2"].ToFloat();
    amplitude_ = descriptor["amplitude"].ToFloat();
    frequency_ = descriptor["frequency"].ToFloat();
    velocity_ = descriptor["velocity"].ToFloat();
    amplitude2_ = descriptor["amplitude2"].ToFloat();
    frequency2_ = descriptor["frequency2"].ToFloat();
    velocity2_ = descriptor["velocity2"].ToFloat();
    const LuaRef image = descriptor["image"];
    if (image.Is(LuaType::String)) SetImage(image.ToString());
    delta_angle_ = delta_angle_ * kPi / 180.0f;
    shape_amplitude_ = shape_amplitude_ * kPi / 180.0f;
    Rebuild();
}

void LightningNode::SetPoints(float start_x, float start_y, float end_x, float end_y) {
    SetStart(start_x, start_y);
    SetEnd(end_x, end_y);
    Rebuild();
}

void LightningNode::SetImage(const std::string& name) { image_ = GetSprite(name, false); }

void LightningNode::Rebuild() {
    state_ = Appearing;
    time_ = 0;
    vanish_time_ = 0;
    BuildGeometry();
}

void LightningNode::BuildGeometry() {
    quads_.clear();
    offsets_.clear();
    hgeVector p = start_;
    const hgeVector dir = end_ - start_;
    const float total = dir.Length();
    const float base = std::atan2(dir.y, dir.x);
    // Start and end on one spot give no direction: the bolt then has no width either.
    const hgeVector n = total > 0 ? Rotated(dir, kPi / 2) * segment_width_ / total : hgeVector();
    hgeVector s = p + n, r = p - n;
    const float max_turn = kPi / 6;
    const float reference = AngleFromY(start_ - end_);
    for (int i = 0;; ++i) {
        if ((end_ - p).Length() < 1.75f * segment_length_ || i > kMaxSteps) {
            LightningQuad closing;  // a triangle to the end point
            closing.A = s;
            closing.B = r;
            closing.C = closing.D = end_;
            if (!quads_.empty())
                for (int k = 0; k < 4; ++k) closing.col[k] = quads_.back().col[k];
            quads_.push_back(closing);
            break;
        }
        const float bend = total > 0 ? static_cast<float>(i) * shape_freq_ * segment_length_ / total : 0.0f;
        const float angle = base + EngineRandom::NextFloat(-delta_angle_, delta_angle_) +
                            shape_amplitude_ * std::cos(bend);
        hgeVector q = p + Rotated(hgeVector(segment_length_, 0), angle);
        // Keep heading for the end point: a step that strays too far from the straight line is
        // turned back to within 30 degrees of it, give or take a little.
        hgeVector e = q - end_;
        // Brought into -pi..pi: for a bolt pointing down the reference lies at +-pi, and a plain
        // difference would come out near 2 pi and throw the step sideways.
        const float dev = std::remainder(AngleFromY(e) - reference, 2 * kPi);
        const float u = EngineRandom::NextFloat(-kPi / 32, kPi / 32);
        if (dev > max_turn)
            e.Rotate(dev - max_turn + u);
        else if (dev < -max_turn)
            e.Rotate(dev + max_turn + u);
        q = end_ + e;
        const hgeVector seg = q - p;
        LightningQuad quad;
        quad.A = s;
        quad.B = r;
        quad.C = r + seg;
        quad.D = s + seg;
        for (hgeColorRGB& c : quad.col) c = hgeColorRGB(1, 1, 1, 1);
        quads_.push_back(quad);
        r = quad.C;
        s = quad.D;
        p = q;
    }
    offsets_.assign(quads_.size(), hgeVector());
}

template <class Fade>
float LightningNode::FadeQuads(Fade fade) {
    float last = fade(0);
    for (std::size_t k = 0; k < quads_.size(); ++k) {
        const float alpha = fade(static_cast<float>(k));
        last = fade(static_cast<float>(k + 1));
        LightningQuad& q = quads_[k];
        q.col[0] = q.col[1] = hgeColorRGB(1, 1, 1, alpha);
        q.col[2] = q.col[3] = hgeColorRGB(1, 1, 1, last);
    }
    return last;
}

void LightningNode::Update() {
    if (state_ == Gone) return;
    const float dt = EngineTime::GetDelta();
    time_ += dt;
    vanish_time_ += dt;

    // Sideways waves; the last joint (the end point) stays put.
    const float a = std::atan2(end_.y - start_.y, end_.x - start_.x);
    for (std::size_t i = 0; i + 1 < quads_.size(); ++i) {
        const float fi = static_cast<float>(i);
        const float h = amplitude_ * std::cos((time_ - fi * velocity_) * frequency_) +
                        amplitude2_ * std::cos((time_ - fi * velocity2_) * frequency2_ + shape_phase_);
        offsets_[i] = Rotated(hgeVector(0, h), a);
    }

    // One state may lead into the next within the same frame.
    if (state_ == Appearing) {
        const float last = FadeQuads([this](float k) { return Clamp01((time_ - k * alfa2_) * alfa1_); });
        if (last >= 1) state_ = Staying;
    }
    if (state_ == Staying && stay_time_ < time_) {
        state_ = Vanishing;
        vanish_time_ = 0;
    }
    if (state_ == Vanishing) {
        const float last = FadeQuads([this](float k) { return Clamp01(1 - (vanish_time_ - k * alfa2_) * alfa1_); });
        if (last <= 0) state_ = Gone;
    }
}

void LightningNode::Render() {
    hgeVector o;
    for (std::size_t i = 0; i < quads_.size(); ++i) {
        const LightningQuad& q = quads_[i];
        for (int k = 0; k < 4; ++k) image_->SetColor(q.col[k].GetHWColor(), k);
        // Each quad's start edge follows the previous quad's moved end edge.
        const hgeVector a = q.A + o, b = q.B + o;
        const hgeVector c = q.C + offsets_[i], d = q.D + offsets_[i];
        o = offsets_[i];
        image_->Render4V(b.x, b.y, c.x, c.y, d.x, d.y, a.x, a.y);
    }
}

}  // namespace z_engine
