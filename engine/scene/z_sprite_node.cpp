/*
 * Draws sprites at a node's absolute transform. SpriteNode sets colour and position at each
 * render; AnimNode advances its counter in Update, and its Render blends the previous and current
 * frames early in a frame or falls back to the plain draw.
 */
#include "engine/scene/z_sprite_node.h"

#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"

namespace z_engine {

SpriteNode::SpriteNode() : sprite(TexturePtr(), 0, 0, 1, 1) {}

SpriteNode::SpriteNode(const Sprite& s) : sprite(s) {}

void SpriteNode::Load(const LuaRef& descriptor) {
    // An image that yields no sprite leaves the present one in place.
    if (const SpritePtr s = GetSprite(descriptor["image"].ToString(), true)) sprite = *s;
}

hgeVector SpriteNode::DrawPosition() const {
    const NodeTransform& t = GetAbsoluteTransform();
    if (!IsVivid()) return hgeVector(t.x, t.y);
    return hgeVector(RoundHalfUp(t.x), RoundHalfUp(t.y));
}

void SpriteNode::Render() {
    const NodeTransform& t = GetAbsoluteTransform();
    const hgeVector p = DrawPosition();
    sprite.SetColor(t.color.GetHWColor(), -1);
    sprite.RenderEx(p.x, p.y, t.angle, t.hscale, t.vscale);
}

void AnimNode::Load(const LuaRef& descriptor) {
    SpriteNode::Load(descriptor);
    const std::string counter_name = descriptor["counter"].ToString();
    alfa_window_ = descriptor["alfa_window"].ToFloat();
    counter_.Load(counter_name);
}

void AnimNode::Update() {
    counter_.Advance();
    sprite.SetFrame(counter_.GetFrame());
}

void AnimNode::Render() {
    const float d = counter_.GetFrameDuration();
    const float e = counter_.GetElapsed();
    // The test d > 0 comes before the division, so a frame without duration is drawn plainly.
    if (!(alfa_window_ > 0 && d > 0 && alfa_window_ > e / d)) {
        SpriteNode::Render();
        return;
    }
    // Inside the fade window: the new frame fades in over the old one, then the old one out.
    const NodeTransform& t = GetAbsoluteTransform();
    const hgeVector p = DrawPosition();
    // k runs from 0 to 1 across the window. With d = 0.2 and a window of 0.5, e = 0.025 gives k =
    // 0.25: old frame full, new at half alpha. At e = 0.075, k = 0.75: new full, old at half.
    const float k = e / (d * alfa_window_);
    hgeColorRGB old_color = t.color, new_color = t.color;
    if (k < 0.5f)
        new_color.a = t.color.a * 2.0f * k;
    else
        old_color.a = t.color.a * 2.0f * (1.0f - k);
    sprite.SetColor(old_color.GetHWColor(), -1);
    sprite.SetFrame(counter_.GetPreviousFrame());
    sprite.RenderEx(p.x, p.y, t.angle, t.hscale, t.vscale);
    sprite.SetColor(new_color.GetHWColor(), -1);
    sprite.SetFrame(counter_.GetFrame());
    sprite.RenderEx(p.x, p.y, t.angle, t.hscale, t.vscale);
}

}  // namespace z_engine
