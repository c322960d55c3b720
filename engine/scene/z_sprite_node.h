// The image-drawing node kinds: a node that draws one sprite with its absolute transform, and
// one whose frame follows a frame counter, with an optional cross-fade between frames.
#pragma once

#include "engine/resources/z_sprite.h"
#include "engine/scene/z_counter.h"
#include "engine/scene/z_node.h"

namespace z_engine {

class SpriteNode : public BasicNode {
public:
    static constexpr int kTypeId = 1;

    SpriteNode();  // an untextured 1x1 sprite
    explicit SpriteNode(const Sprite& s);

    int GetType() const override { return kTypeId; }
    NodePtr Clone() const override { return NodePtr(new SpriteNode(*this)); }
    // "image": a name of "IMAGES".
    void Load(const LuaRef& descriptor) override;
    void Render() override;

    // Reached directly, for instance to change the texture rectangle.
    Sprite sprite;

protected:
    SpriteNode(const SpriteNode&) = default;
    // The absolute position, snapped to whole pixels when the node is vivid.
    hgeVector DrawPosition() const;
};

class AnimNode : public SpriteNode {
public:
    static constexpr int kTypeId = 2;

    AnimNode() = default;

    int GetType() const override { return kTypeId; }
    NodePtr Clone() const override { return NodePtr(new AnimNode(*this)); }
    // "image", "counter" (a name of "COUNTER") and "alfa_window".
    void Load(const LuaRef& descriptor) override;
    void Update() override;
    void Render() override;

    CounterSet& GetCounter() { return counter_; }

protected:
    AnimNode(const AnimNode&) = default;

private:
    CounterSet counter_;
    // Fraction of each frame's duration, from its start, over which the previous frame fades
    // into it; 0 or less means none.
    float alfa_window_ = 0;
};

}  // namespace z_engine
