// The sprite workload every side-by-side render program draws: an 800 x 600 window, 64 x 64
// alpha-blended sprites turned and scaled every frame, their texture chosen by index. Placement
// is a formula of the sprite index and the frame number, so that each program (the engine, the
// raw OpenGL ceiling, the other engines' ports in this folder) draws the same picture. The Lua
// port (love/main.lua) repeats these formulas; keep the two in step.
#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace render_compare {

constexpr int kWidth = 800, kHeight = 600;
constexpr int kSpriteSize = 64;

struct Args {
    int sprites = 2000;
    int textures = 1;
    double seconds = 3.0;
};

// <sprites> <textures> <seconds>; missing ones keep their defaults.
inline Args ParseArgs(int argc, char** argv) {
    Args a;
    if (argc > 1) a.sprites = std::atoi(argv[1]);
    if (argc > 2) a.textures = std::atoi(argv[2]);
    if (argc > 3) a.seconds = std::atof(argv[3]);
    if (a.sprites < 1) a.sprites = 1;
    if (a.textures < 1) a.textures = 1;
    if (a.seconds <= 0) a.seconds = 3.0;
    return a;
}

struct Placement {
    float x, y;      // centre, pixels
    float angle;     // radians
    float scale;
    int texture;
};

inline Placement Place(int i, int frame, int textures) {
    Placement p;
    p.x = static_cast<float>(std::fmod(i * 53.0 + frame * 2.0, static_cast<double>(kWidth)));
    p.y = static_cast<float>(std::fmod(i * 97.0 + frame * 1.0, static_cast<double>(kHeight)));
    p.angle = static_cast<float>(i * 0.1 + frame * 0.02);
    p.scale = static_cast<float>(0.75 + 0.25 * std::sin(i + frame * 0.05));
    p.texture = i % textures;
    return p;
}

// Texels of texture `t` as 0xAARRGGBB words, top row first: a soft disc with a colour of its own.
inline std::vector<std::uint32_t> TextureTexels(int t) {
    static const std::uint32_t kColors[] = {0xFF4080, 0x40FF80, 0x4080FF, 0xFFD040};
    const std::uint32_t rgb = kColors[t % 4];
    std::vector<std::uint32_t> texels(kSpriteSize * kSpriteSize);
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) {
            const double dx = x + 0.5 - kSpriteSize / 2.0, dy = y + 0.5 - kSpriteSize / 2.0;
            const double d = std::sqrt(dx * dx + dy * dy) / (kSpriteSize / 2.0);
            const double a = d >= 1.0 ? 0.0 : 1.0 - d * d;
            texels[y * kSpriteSize + x] = (static_cast<std::uint32_t>(a * 255.0 + 0.5) << 24) | rgb;
        }
    return texels;
}

// Counts frames: a warm-up second, then `seconds` measured. Prints "fps <n> cpufps <m> mainfps
// <k>": frames per second of wall time, per second of the process's processor time (every thread
// of the driver's included), which a busy machine disturbs far less, and per second of the main
// thread's processor time (the program's own work and the driver's vertex work, without the
// rasteriser's threads).
class FrameCounter {
public:
    explicit FrameCounter(double seconds) : seconds_(seconds), start_(Clock::now()) {}
    // Call once per presented frame; false once the measurement is over.
    bool Tick() {
        const auto now = Clock::now();
        if (!measuring_) {
            if (std::chrono::duration<double>(now - start_).count() >= 1.0) {
                measuring_ = true;
                start_ = now;
                cpu_start_ = std::clock();
                main_start_ = ThreadSeconds();
                frames_ = 0;
            }
            return true;
        }
        ++frames_;
        elapsed_ = std::chrono::duration<double>(now - start_).count();
        cpu_ = static_cast<double>(std::clock() - cpu_start_) / CLOCKS_PER_SEC;
        main_ = ThreadSeconds() - main_start_;
        return elapsed_ < seconds_;
    }
    void Print() const {
        std::printf("fps %.2f cpufps %.2f mainfps %.2f\n", elapsed_ > 0 ? frames_ / elapsed_ : 0.0,
                    cpu_ > 0 ? frames_ / cpu_ : 0.0, main_ > 0 ? frames_ / main_ : 0.0);
    }

private:
    using Clock = std::chrono::steady_clock;
    static double ThreadSeconds() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    double seconds_;
    Clock::time_point start_;
    std::clock_t cpu_start_ = 0;
    bool measuring_ = false;
    long frames_ = 0;
    double main_start_ = 0;
    double elapsed_ = 0, cpu_ = 0, main_ = 0;
};

}  // namespace render_compare
