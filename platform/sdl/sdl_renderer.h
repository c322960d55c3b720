// The OpenGL side of the SDL backend: primitives of the logical screen (the canvas) are batched
// and drawn straight into the window, the canvas scaled into its letterbox rectangle by the
// viewport. With a layout set, vertices come in its units and the layout is scaled to fit the
// whole window and centred (no letterbox), placed as they are batched; the canvas is then only
// the size of what is read back. Private to platform/sdl.
//
// Batching: every texture in use sits on a texture unit of its own and each vertex names its
// unit, so textures may interleave freely within one draw call; a batch closes only when its
// units are all taken, the GL blend state changes, or something must see its pixels (a clear, a
// texture update, a read-back). Primitives are drawn exactly in the order submitted. Vertices
// stream through one ring buffer; the quad index pattern is uploaded once.
//
// Pixel cost (software rasterisers spend nearly all their time per fragment): an alpha-blended
// primitive whose texels and vertex alphas are all opaque replaces what lies below exactly as
// blending would, so a large one is drawn with blending off; a large primitive gets a batch of
// its own texture, drawn by the one-texture shader. Small ones batch as they come, since a draw
// call costs more than their pixels; a batch with no colour add skips its per-fragment test.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/hge/backend_state.h"
#include "platform/hge/hge_types.h"

namespace sdl_backend {

struct GlApi;

// Counters of one scene. The backends share the type; here texture_switches counts textures
// bound to a unit (one still bound from an earlier batch or scene costs none).
using RenderStats = platform::RenderStats;

// Where a canvas of canvas_w x canvas_h lands in an output of out_w x out_h: the largest
// aspect-keeping fit, centred (black borders around it).
struct Viewport {
    int x = 0, y = 0, w = 0, h = 0;
};
Viewport FitCanvas(int canvas_w, int canvas_h, int out_w, int out_h);

// Pixels read back, 0xAARRGGBB words (alpha always 0xFF), rows top to bottom.
struct Pixels {
    int width = 0, height = 0;
    std::vector<DWORD> texels;
};

// What a batch needs of GL's blending.
struct GlBlend {
    int flags = 0;           // BLEND_ALPHABLEND, and BLEND_ZWRITE while the z-buffer is on
    bool unblended = false;  // blending off: the batch's opaque fragments replace what lies below
    bool operator==(const GlBlend&) const = default;
};

class GlRenderer {
public:
    // Quads per draw call at most; a longer batch is split. A screen draws a few hundred quads a
    // frame, and the vertex ring holds two such batches: every page of it is written as it turns.
    static constexpr int kMaxBatchQuads = 4096;
    // Texture units a batch may use at most (fewer when the driver has fewer). A software
    // rasteriser compiles the program again for every new mix of textures on its units, at a cost
    // that grows with their number; four keep a screen's first frames short.
    static constexpr int kMaxUnits = 4;

    // How a fragment finds its vertex's texture unit: indexing the sampler array where the driver
    // allows it (Mesa's software rasteriser), else one branch per unit; or branches whatever the
    // driver.
    enum class UnitPick { kBest, kBranches };
    // kOff: every primitive blended and batched across textures, as a picture to compare with.
    enum class PixelShortcuts { kOn, kOff };
    // Primitives covering at least this many pixels of the drawn area count as large.
    static constexpr float kLargeArea = 256.0f * 256.0f;

    explicit GlRenderer(const GlApi& gl, UnitPick pick = UnitPick::kBest,
                        PixelShortcuts shortcuts = PixelShortcuts::kOn)
        : gl_(gl), pick_(pick), shortcuts_(shortcuts == PixelShortcuts::kOn) {}
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Builds the shaders and the buffers. False on failure, with the reason in error.
    bool Init(int canvas_w, int canvas_h, std::string& error);

    // Starts a frame in a window whose drawable is drawable_w x drawable_h pixels.
    void BeginScene(bool zbuffer, int drawable_w, int drawable_h);
    // Clears the canvas (not the borders around it; with a layout, the whole window).
    void Clear(DWORD color);
    // vertex_count is 3 or 4 (a quad is drawn as two triangles 0-1-2, 0-2-3). texture 0 draws
    // untextured (a white texel).
    void Draw(const hgeVertex* vertices, int vertex_count, unsigned texture, int blend);
    void Flush();
    // Flushes; the caller swaps.
    void EndScene();
    // Hands the driver the commands given so far, for a swap that doesn't.
    void Submit();
    const RenderStats& LastSceneStats() const { return last_stats_; }
    // Units a batch may use on this driver.
    int UnitCount() const { return unit_count_; }

    void SetLinearFilter(bool linear);
    // The layout the vertices of the scenes begun from now on come in; 0 x 0: none (canvas
    // pixels).
    void SetLayout(int width, int height) {
        layout_w_ = width;
        layout_h_ = height;
    }

    // Texels are 0xAARRGGBB words, rows top to bottom. 0 when the driver has no memory for it.
    unsigned CreateTexture(int width, int height, const DWORD* texels);
    // Whether every texel of the texture is opaque, as far as its uploads tell.
    bool TextureOpaque(unsigned texture) const { return texture < textures_.size() && textures_[texture].opaque; }
    // Uploads the rectangle whose first texel is `texels`; rows are `row_length` texels apart.
    void UploadTexture(unsigned texture, int x, int y, int width, int height, int row_length,
                       const DWORD* texels);
    void DeleteTexture(unsigned texture);
    // The texels of a texture of width x height, read back from the driver's copy.
    std::vector<DWORD> ReadTexture(unsigned texture, int width, int height);
    int MaxTextureSize() const { return max_texture_size_; }

    // The canvas at its own size (scaled back from the window's), as drawn so far: within a
    // scene, or between scenes where FrameKeptAfterSwap. With a layout, the largest rectangle of
    // the canvas's shape centred in the window.
    Pixels ReadCanvas();
    // Whether the frame last presented can still be read after the swap.
    bool FrameKeptAfterSwap() const { return frame_kept_after_swap_; }
    int CanvasWidth() const { return canvas_w_; }
    int CanvasHeight() const { return canvas_h_; }

private:
    // What the GPU reads of a vertex: the interface's vertex plus its texture unit and flags.
    struct GpuVertex {
        float x, y, z;
        DWORD col;
        float tx, ty;
        std::uint32_t unit_flags;
    };

    int UnitFor(unsigned texture);
    bool BatchUses(unsigned texture) const;
    void BindUnit(int unit, unsigned texture);
    void ActivateUnit(int unit);
    void ApplyBlend(GlBlend state);
    bool BatchSamplesOnly(unsigned texture) const;
    // The size the vertex shader maps onto the viewport.
    void SetTargetSize(int width, int height);

    const GlApi& gl_;
    UnitPick pick_;
    bool shortcuts_;
    struct TextureInfo {
        int width = 0, height = 0;
        bool opaque = false;  // every texel's alpha is 255
    };
    std::vector<TextureInfo> textures_;  // by GL texture name
    int canvas_w_ = 0, canvas_h_ = 0;
    int max_texture_size_ = 0;
    unsigned program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0;
    unsigned multiply_program_ = 0;  // for batches of several textures without colour add
    unsigned single_program_ = 0;    // for batches of one texture without colour add
    int single_unit_uniform_ = -1;
    int single_unit_ = 0;  // the unit it samples
    unsigned used_program_ = 0;
    unsigned white_texture_ = 0, sampler_ = 0;
    bool frame_kept_after_swap_ = false;
    unsigned drawn_buffer_ = 0;  // the buffer drawn into (GL_BACK, or GL_FRONT when single-buffered)

    // Units 0 .. unit_count_-1 draw; unit unit_count_ is where textures are created and updated.
    int unit_count_ = 0;
    int active_unit_ = -1;
    std::array<unsigned, kMaxUnits> bound_{};         // GL texture on each drawing unit
    std::array<std::uint32_t, kMaxUnits> last_use_{};  // for picking the unit to reuse
    std::uint32_t use_clock_ = 0;
    std::uint32_t batch_units_ = 0;  // bit per unit the open batch samples
    unsigned last_texture_ = ~0u;
    int last_unit_ = 0;

    // GL state as last set; unknown: empty, -1.
    std::optional<GlBlend> applied_blend_;
    int viewport_key_[4] = {-1, -1, -1, -1};
    bool scissor_on_ = false;
    bool zbuffer_ = false;
    Viewport fit_;
    int drawable_h_ = 0;
    int layout_w_ = 0, layout_h_ = 0;
    platform::LayoutPlacement placement_;  // of this scene's vertices
    int target_w_ = 0, target_h_ = 0;

    std::unique_ptr<GpuVertex[]> vertices_;  // the open batch, kMaxBatchQuads quads of room
    int vertex_count_ = 0;
    int ring_vertices_ = 0;  // capacity of the vertex ring
    int ring_next_ = 0;      // first free vertex in it
    GlBlend batch_blend_;
    bool batch_color_add_ = false;
    bool batch_large_ = false;  // the open batch holds a large primitive: it keeps to one texture
    bool in_scene_ = false;
    RenderStats stats_, last_stats_;
};

}  // namespace sdl_backend
