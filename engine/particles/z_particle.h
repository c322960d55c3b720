// One particle record of a system's fixed pool, and the running schedule a system keeps for each
// emitter of its template (emitters are shared by every system of a template, so they keep none).
#pragma once

#include <cstdint>

#include "engine/resources/z_sprite.h"
#include "platform/hge/hge_color.h"
#include "platform/hge/hge_vector.h"

namespace z_engine {

struct Particle {
    hgeVector position;  // relative to the system position
    hgeVector velocity;  // pixels per second
    float angle = 0;     // radians
    float spin = 0;      // radians per second, owned by the rotation affector
    float scale = 1;
    float scale_speed = 0;
    hgeColorRGB color{1, 1, 1, 1};
    hgeColorRGB color_speed{0, 0, 0, 0};
    float age = 0;  // seconds
    float life = 1;
    SpritePtr sprite;  // empty: not drawn

    // Age equal to life is already dead.
    bool IsAlive() const { return age < life; }
    void Kill() { age = life * 2.0f; }
};

struct EmitterState {
    float remaining = 5;  // seconds left of the burst; -1 endless
    float delay = 0;      // seconds before the first burst
    float idle = 0;       // seconds left of the pause after a burst
    std::int32_t repeats = 0;  // bursts still to come; negative endless
    float carry = 0;      // fraction of a particle carried to the next frame
};

}  // namespace z_engine
