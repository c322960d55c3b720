// The OpenGL side of the SDL backend: a canvas of the logical screen size that primitives are
// batched into, and its presentation scaled into the window. Private to platform/sdl.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/hge/backend_state.h"
#include "platform/hge/hge_types.h"

namespace sdl_backend {

struct GlApi;

// Counters of one scene, as the headless backend keeps them.
using RenderStats = platform::RenderStats;

// Where a canvas of canvas_w x canvas_h lands in an output of out_w x out_h: the largest
// aspect-keeping fit, centred (black borders around it).
struct Viewport {
    int x = 0, y = 0, w = 0, h = 0;
};
Viewport FitCanvas(int canvas_w, int canvas_h, int out_w, int out_h);

class GlRenderer {
public:
    // Primitives per draw call at most; a longer batch is split.
    static constexpr int kMaxBatchVertices = 4 * 4096;

    explicit GlRenderer(const GlApi& gl) : gl_(gl) {}
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Builds the shader, the buffers and the canvas. False on failure, with the reason in error.
    bool Init(int canvas_w, int canvas_h, std::string& error);

    void BeginScene(bool zbuffer);
    void Clear(DWORD color);
    // vertex_count is 3 or 4 (a quad is drawn as two triangles 0-1-2, 0-2-3). texture 0 draws
    // untextured (a white texel).
    void Draw(const hgeVertex* vertices, int vertex_count, unsigned texture, int blend);
    void Flush();
    // Flushes and scales the canvas into the window's framebuffer; the caller swaps.
    void EndScene(int drawable_w, int drawable_h);
    bool BatchUses(unsigned texture) const { return !indices_.empty() && batch_texture_ == texture; }
    const RenderStats& LastSceneStats() const { return last_stats_; }

    void SetLinearFilter(bool linear);

    // Texels are 0xAARRGGBB words, rows top to bottom.
    unsigned CreateTexture(int width, int height, const DWORD* texels);
    // Uploads the rectangle whose first texel is `texels`; rows are `row_length` texels apart.
    void UploadTexture(unsigned texture, int x, int y, int width, int height, int row_length,
                       const DWORD* texels);
    void DeleteTexture(unsigned texture);
    int MaxTextureSize() const { return max_texture_size_; }

    // The canvas as 0xAARRGGBB words, rows top to bottom.
    std::vector<DWORD> ReadCanvas();
    int CanvasWidth() const { return canvas_w_; }
    int CanvasHeight() const { return canvas_h_; }

private:
    void ApplyBlend(int blend);

    const GlApi& gl_;
    int canvas_w_ = 0, canvas_h_ = 0;
    int max_texture_size_ = 0;
    unsigned program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0;
    unsigned fbo_ = 0, color_rb_ = 0, depth_rb_ = 0;
    unsigned white_texture_ = 0, sampler_ = 0;
    int color_add_uniform_ = -1;

    bool zbuffer_ = false;
    std::vector<hgeVertex> vertices_;
    std::vector<std::uint16_t> indices_;
    unsigned batch_texture_ = 0;
    int batch_blend_ = 0;
    bool scene_has_batch_ = false;
    unsigned last_batch_texture_ = 0;
    RenderStats stats_, last_stats_;
};

}  // namespace sdl_backend
