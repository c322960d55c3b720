// Recorded frames of the game: the quads drawn, in canvas pixels and in the order drawn, and the
// texels of every texture they sample. Written by render_record_frames (one frame, recorded on the
// headless backend) and render_live_game (a run of frames of the running game, in window pixels),
// drawn again by render_engine_frame (the engine's renderer) and render_gl_frame (the raw OpenGL
// ceiling), so that both draw the same quads over the same pixels; a run of frames is drawn
// frame after frame, from the first again after the last. The file is native-endian: it is read
// on the machine that wrote it.
#pragma once

#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/hge/hge_types.h"

namespace render_compare {

struct FrameTexture {
    HTEXTURE id = 0;  // as the quads name it
    int width = 0, height = 0;
    std::vector<std::uint32_t> texels;  // 0xAARRGGBB, rows top to bottom
};

struct GameFrame {
    int width = 0, height = 0;  // the canvas
    std::vector<FrameTexture> textures;
    std::vector<hgeQuad> quads;
    // Quads of each frame in turn; empty: one frame of all of them.
    std::vector<std::uint32_t> frame_quads;

    std::vector<std::uint32_t> FrameQuads() const {
        return frame_quads.empty() ? std::vector<std::uint32_t>{static_cast<std::uint32_t>(quads.size())}
                                   : frame_quads;
    }

    std::size_t TextureBytes() const {
        std::size_t n = 0;
        for (const FrameTexture& t : textures) n += t.texels.size() * 4;
        return n;
    }
};

constexpr char kFrameMagic[4] = {'Z', 'Q', 'F', '1'};
constexpr char kFramesMagic[4] = {'Z', 'Q', 'F', '2'};  // followed by the frame count and quads per frame

inline bool WriteFrame(const std::string& path, const GameFrame& f) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    const auto put = [&](const void* p, std::size_t n) { return std::fwrite(p, 1, n, out) == n; };
    const std::uint64_t counts[2] = {f.textures.size(), f.quads.size()};
    const std::uint64_t frames = f.frame_quads.size();
    bool ok = frames > 1 ? put(kFramesMagic, 4) && put(&frames, sizeof frames) &&
                               put(f.frame_quads.data(), frames * sizeof(std::uint32_t))
                         : put(kFrameMagic, 4);
    ok = ok && put(&f.width, 4) && put(&f.height, 4) && put(counts, sizeof counts);
    for (const FrameTexture& t : f.textures)
        ok = ok && put(&t.id, sizeof t.id) && put(&t.width, 4) && put(&t.height, 4) &&
             put(t.texels.data(), t.texels.size() * 4);
    ok = ok && put(f.quads.data(), f.quads.size() * sizeof(hgeQuad));
    return std::fclose(out) == 0 && ok;
}

inline bool ReadFrame(const std::string& path, GameFrame& f) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return false;
    const auto get = [&](void* p, std::size_t n) { return std::fread(p, 1, n, in) == n; };
    char magic[4] = {};
    std::uint64_t counts[2] = {};
    bool ok = get(magic, 4);
    if (ok && std::string(magic, 4) == std::string(kFramesMagic, 4)) {
        std::uint64_t frames = 0;
        ok = get(&frames, sizeof frames) && frames > 0 && frames < 100000;
        if (ok) f.frame_quads.resize(frames);
        ok = ok && get(f.frame_quads.data(), frames * sizeof(std::uint32_t));
    } else {
        ok = ok && std::string(magic, 4) == std::string(kFrameMagic, 4);
    }
    ok = ok && get(&f.width, 4) && get(&f.height, 4) && get(counts, sizeof counts) && counts[0] < 100000 &&
         counts[1] < 100000000;
    if (ok) f.textures.resize(counts[0]);
    for (FrameTexture& t : f.textures) {
        ok = ok && get(&t.id, sizeof t.id) && get(&t.width, 4) && get(&t.height, 4) && t.width > 0 &&
             t.height > 0 && t.width <= 16384 && t.height <= 16384;
        if (!ok) break;
        t.texels.resize(static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height));
        ok = get(t.texels.data(), t.texels.size() * 4);
    }
    if (ok) {
        f.quads.resize(counts[1]);
        ok = get(f.quads.data(), f.quads.size() * sizeof(hgeQuad));
    }
    std::uint64_t total = 0;
    for (const std::uint32_t n : f.frame_quads) total += n;
    ok = ok && (f.frame_quads.empty() || total == f.quads.size());
    std::fclose(in);
    return ok;
}

}  // namespace render_compare

namespace render_compare {

// Writes 0xAARRGGBB pixels, rows top to bottom, as a binary PPM (alpha dropped): pictures of the
// programs compare byte for byte.
inline bool WritePpm(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    std::fprintf(out, "P6\n%d %d\n255\n", width, height);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                           static_cast<std::size_t>(x)];
            row[static_cast<std::size_t>(x) * 3] = static_cast<unsigned char>(p >> 16);
            row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<unsigned char>(p >> 8);
            row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<unsigned char>(p);
        }
        std::fwrite(row.data(), 1, row.size(), out);
    }
    return std::fclose(out) == 0;
}

// Resident and peak resident memory of this process, KiB (from /proc/self/status). Freed heap
// memory goes back to the system first: the frame file's texels, read and dropped by the program,
// are no part of what it holds.
inline void ReadRss(long& rss_kib, long& peak_kib) {
    malloc_trim(0);
    rss_kib = peak_kib = 0;
    std::FILE* in = std::fopen("/proc/self/status", "r");
    if (!in) return;
    char line[256];
    while (std::fgets(line, sizeof line, in)) {
        std::sscanf(line, "VmRSS: %ld", &rss_kib);
        std::sscanf(line, "VmHWM: %ld", &peak_kib);
    }
    std::fclose(in);
}

}  // namespace render_compare
