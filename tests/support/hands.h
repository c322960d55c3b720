// A pair of hands on the game's input: the pointer's place on the canvas (the window's pixels, the
// wide-screen margin included), the keys and buttons held, the characters typed. The headless
// backend takes them directly; a layer over the real window takes them the same way.
#pragma once

#include "platform/headless/headless_hge.h"

namespace ztest {

class Hands {
public:
    virtual ~Hands() = default;
    virtual void SetMouse(float x, float y) = 0;
    virtual void SetKey(int key, bool down) = 0;
    // A key-down event carrying a character.
    virtual void TypeKey(int key, int chr) = 0;
};

class HeadlessHands final : public Hands {
public:
    explicit HeadlessHands(HeadlessHge& hge) : hge_(hge) {}
    void SetMouse(float x, float y) override { hge_.SetMouse(x, y); }
    void SetKey(int key, bool down) override { hge_.SetKey(key, down); }
    void TypeKey(int key, int chr) override { hge_.TypeKey(key, chr); }

private:
    HeadlessHge& hge_;
};

}  // namespace ztest
