#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/sdl/sdl_gl.h"

namespace sdl_backend {

namespace {

static_assert(sizeof(hgeVertex) == 24, "hgeVertex must stay packed: x y z col tx ty");

constexpr GLuint kPositionAttrib = 0, kColorAttrib = 1, kTexCoordAttrib = 2, kUnitAttrib = 3;
// Bits of a vertex's unit word above the unit number.
constexpr std::uint32_t kColorAddFlag = 0x100;
// The ring holds this many full batches before it is orphaned and refilled from the start.
constexpr int kRingBatches = 2;

// Vertices come in pixels of the area drawn (the canvas, or with a layout the whole window), y
// down, z 0..1 (0 nearest); the viewport places that area in the window.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_texcoord;
layout(location = 3) in uint a_unit_flags;
uniform vec2 u_canvas;
out vec4 v_color;
out vec2 v_texcoord;
flat out uint v_unit_flags;
void main() {
    gl_Position = vec4(a_position.x * 2.0 / u_canvas.x - 1.0, 1.0 - a_position.y * 2.0 / u_canvas.y,
                       a_position.z * 2.0 - 1.0, 1.0);
    v_color = a_color;
    v_texcoord = a_texcoord;
    v_unit_flags = a_unit_flags;
}
)";

// BLEND_COLORADD: the vertex colour is added to the texel's colour while the alphas still
// multiply; otherwise texel and vertex colour multiply (without color_add, always). The texel
// comes from the vertex's unit: indexed directly where the driver shades each primitive apart
// (then the index is uniform across every invocation, as GLSL 4.00 asks), else picked by one
// branch per unit.
std::string FragmentShader(int units, bool indexed, bool color_add) {
    std::string s = indexed ? "#version 400 core\n" : "#version 330 core\n";
    s += "in vec4 v_color;\nin vec2 v_texcoord;\nflat in uint v_unit_flags;\n";
    s += "uniform sampler2D u_textures[" + std::to_string(units) + "];\n";
    s += "out vec4 o_color;\nvoid main() {\n    uint unit = v_unit_flags & 255u;\n";
    if (indexed) {
        s += "    vec4 texel = texture(u_textures[unit], v_texcoord);\n";
    } else {
        s += "    vec4 texel = vec4(1.0);\n";
        for (int i = 0; i < units; ++i)
            s += std::string(i ? "    else if" : "    if") + " (unit == " + std::to_string(i) +
                 "u) texel = texture(u_textures[" + std::to_string(i) + "], v_texcoord);\n";
    }
    if (!color_add) return s + "    o_color = texel * v_color;\n}\n";
    s += "    o_color = (v_unit_flags & 256u) != 0u ? vec4(texel.rgb + v_color.rgb, texel.a * v_color.a)\n"
         "                                         : texel * v_color;\n}\n";
    return s;
}

// A batch of one texture and no colour add: the plain form, which software rasterisers run
// through their fastest path.
constexpr const char* kSingleFragmentShader = R"(#version 330 core
in vec4 v_color;
in vec2 v_texcoord;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    o_color = texture(u_texture, v_texcoord) * v_color;
}
)";

bool CompileShader(const GlApi& gl, GLenum type, const char* source, GLuint& shader, std::string& error) {
    shader = gl.CreateShader(type);
    gl.ShaderSource(shader, 1, &source, nullptr);
    gl.CompileShader(shader);
    GLint ok = GL_FALSE;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return true;
    char log[1024] = {};
    gl.GetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("shader compile failed: ") + log;
    return false;
}

bool RendererIs(const GlApi& gl, const char* name) {
    const auto* renderer = reinterpret_cast<const char*>(gl.GetString(GL_RENDERER));
    return renderer && std::strstr(renderer, name);
}

// Mesa's software rasteriser runs the fragment shader on blocks of one primitive at a time.
bool ShadesEachPrimitiveApart(const GlApi& gl) {
    const auto* version = reinterpret_cast<const char*>(gl.GetString(GL_VERSION));
    return RendererIs(gl, "llvmpipe") && version && version[0] >= '4' && version[0] <= '9';
}

bool LinkProgram(const GlApi& gl, const char* fragment, GLuint& program, std::string& error) {
    GLuint vs = 0, fs = 0;
    bool ok = CompileShader(gl, GL_VERTEX_SHADER, kVertexShader, vs, error) &&
              CompileShader(gl, GL_FRAGMENT_SHADER, fragment, fs, error);
    if (ok) {
        program = gl.CreateProgram();
        gl.AttachShader(program, vs);
        gl.AttachShader(program, fs);
        gl.LinkProgram(program);
        GLint linked = GL_FALSE;
        gl.GetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked != GL_TRUE) {
            char log[1024] = {};
            gl.GetProgramInfoLog(program, sizeof log, nullptr, log);
            error = std::string("shader link failed: ") + log;
            ok = false;
        }
    }
    if (vs) gl.DeleteShader(vs);
    if (fs) gl.DeleteShader(fs);
    return ok;
}

// The state a batch needs of GL's blending: the blend function and, with the z-buffer on,
// whether depth is written; blended.
GlBlend BlendState(int blend, bool zbuffer) {
    return GlBlend{(blend & BLEND_ALPHABLEND) | (zbuffer ? blend & BLEND_ZWRITE : 0), false};
}

// Pixels a triangle or a quad (a convex one, corners in order) covers.
float Area(const hgeVertex* v, int count) {
    float twice = 0;
    for (int i = 0; i < count; ++i) {
        const hgeVertex& a = v[i];
        const hgeVertex& b = v[(i + 1) % count];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

bool AllOpaque(const DWORD* texels, std::size_t count) {
    DWORD all = 0xFF000000u;
    for (std::size_t i = 0; i < count; ++i) all &= texels[i];
    return (all >> 24) == 0xFFu;
}

}  // namespace

Viewport FitCanvas(int canvas_w, int canvas_h, int out_w, int out_h) {
    if (canvas_w <= 0 || canvas_h <= 0 || out_w <= 0 || out_h <= 0) return {0, 0, std::max(out_w, 0), std::max(out_h, 0)};
    const double scale = std::min(static_cast<double>(out_w) / canvas_w, static_cast<double>(out_h) / canvas_h);
    Viewport v;
    v.w = std::min(out_w, static_cast<int>(std::lround(canvas_w * scale)));
    v.h = std::min(out_h, static_cast<int>(std::lround(canvas_h * scale)));
    v.x = (out_w - v.w) / 2;
    v.y = (out_h - v.h) / 2;
    return v;
}

GlRenderer::~GlRenderer() {
    if (program_) gl_.DeleteProgram(program_);
    if (multiply_program_) gl_.DeleteProgram(multiply_program_);
    if (single_program_) gl_.DeleteProgram(single_program_);
    if (vao_) gl_.DeleteVertexArrays(1, &vao_);
    if (vbo_) gl_.DeleteBuffers(1, &vbo_);
    if (ibo_) gl_.DeleteBuffers(1, &ibo_);
    if (white_texture_) gl_.DeleteTextures(1, &white_texture_);
    if (sampler_) gl_.DeleteSamplers(1, &sampler_);
}

bool GlRenderer::Init(int canvas_w, int canvas_h, std::string& error) {
    canvas_w_ = canvas_w;
    canvas_h_ = canvas_h;

    GLint units = 0;
    gl_.GetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &units);
    // One unit stays apart for creating and updating textures.
    unit_count_ = std::clamp(units - 1, 1, kMaxUnits);

    bool linked = false;
    for (const bool indexed : {true, false}) {
        if (indexed && (pick_ == UnitPick::kBranches || !ShadesEachPrimitiveApart(gl_))) continue;
        for (unsigned* program : {&program_, &multiply_program_}) {
            if (*program) gl_.DeleteProgram(*program);
            *program = 0;
        }
        linked = LinkProgram(gl_, FragmentShader(unit_count_, indexed, true).c_str(), program_, error) &&
                 LinkProgram(gl_, FragmentShader(unit_count_, indexed, false).c_str(), multiply_program_, error);
        if (linked) break;
    }
    if (!linked || !LinkProgram(gl_, kSingleFragmentShader, single_program_, error)) return false;

    gl_.UseProgram(single_program_);
    single_unit_uniform_ = gl_.GetUniformLocation(single_program_, "u_texture");
    gl_.Uniform1i(single_unit_uniform_, 0);
    SetTargetSize(canvas_w, canvas_h);
    std::array<GLint, kMaxUnits> unit_numbers{};
    for (int i = 0; i < unit_count_; ++i) unit_numbers[static_cast<std::size_t>(i)] = i;
    for (const GLuint program : {multiply_program_, program_}) {
        gl_.UseProgram(program);
        gl_.Uniform1iv(gl_.GetUniformLocation(program, "u_textures"), unit_count_, unit_numbers.data());
    }
    used_program_ = program_;

    // Each draw call takes its vertices from the ring at a base vertex; indices repeat the quad
    // pattern 0-1-2, 0-2-3 and never change.
    ring_vertices_ = kRingBatches * kMaxBatchQuads * 4;
    gl_.GenVertexArrays(1, &vao_);
    gl_.GenBuffers(1, &vbo_);
    gl_.GenBuffers(1, &ibo_);
    gl_.BindVertexArray(vao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ring_vertices_ * sizeof(GpuVertex)), nullptr,
                   GL_STREAM_DRAW);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    std::vector<std::uint16_t> indices;
    indices.reserve(static_cast<std::size_t>(kMaxBatchQuads) * 6);
    for (int q = 0; q < kMaxBatchQuads; ++q) {
        const auto base = static_cast<std::uint16_t>(q * 4);
        for (const int k : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(base + k));
    }
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                   indices.data(), GL_STATIC_DRAW);
    gl_.EnableVertexAttribArray(kPositionAttrib);
    gl_.VertexAttribPointer(kPositionAttrib, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                            reinterpret_cast<const void*>(offsetof(GpuVertex, x)));
    // The 0xAARRGGBB word lies in memory as B, G, R, A on the little-endian targets we build for.
    gl_.EnableVertexAttribArray(kColorAttrib);
    gl_.VertexAttribPointer(kColorAttrib, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex),
                            reinterpret_cast<const void*>(offsetof(GpuVertex, col)));
    gl_.EnableVertexAttribArray(kTexCoordAttrib);
    gl_.VertexAttribPointer(kTexCoordAttrib, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                            reinterpret_cast<const void*>(offsetof(GpuVertex, tx)));
    gl_.EnableVertexAttribArray(kUnitAttrib);
    gl_.VertexAttribIPointer(kUnitAttrib, 1, GL_UNSIGNED_INT, sizeof(GpuVertex),
                             reinterpret_cast<const void*>(offsetof(GpuVertex, unit_flags)));

    gl_.GetIntegerv(GL_MAX_TEXTURE_SIZE, &max_texture_size_);
    const DWORD white = 0xFFFFFFFF;
    white_texture_ = CreateTexture(1, 1, &white);

    gl_.GenSamplers(1, &sampler_);
    for (int i = 0; i < unit_count_; ++i) gl_.BindSampler(static_cast<GLuint>(i), sampler_);
    SetLinearFilter(true);

    GLint double_buffered = GL_TRUE, read_buffer = GL_BACK;
    gl_.GetIntegerv(GL_DOUBLEBUFFER, &double_buffered);
    gl_.GetIntegerv(GL_READ_BUFFER, &read_buffer);
    // Mesa's software rasterisers present by copying the back buffer, which keeps the frame.
    frame_kept_after_swap_ = double_buffered == GL_FALSE || RendererIs(gl_, "llvmpipe") ||
                             RendererIs(gl_, "softpipe") || RendererIs(gl_, "swrast");
    drawn_buffer_ = static_cast<unsigned>(read_buffer);
    fit_ = Viewport{0, 0, canvas_w, canvas_h};
    drawable_h_ = canvas_h;

    // The screen has no alpha channel: what is blended into it never changes its alpha.
    gl_.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    gl_.Enable(GL_BLEND);
    gl_.DepthFunc(GL_LEQUAL);
    gl_.Disable(GL_DEPTH_TEST);
    gl_.DepthMask(GL_FALSE);

    // Not value-initialised: each vertex is written before it is read.
    vertices_.reset(new GpuVertex[static_cast<std::size_t>(kMaxBatchQuads) * 4]);
    vertex_count_ = 0;
    return true;
}

void GlRenderer::BeginScene(bool zbuffer, int drawable_w, int drawable_h) {
    stats_ = RenderStats{};
    vertex_count_ = 0;
    batch_units_ = 0;
    in_scene_ = true;
    if (zbuffer != zbuffer_ || !applied_blend_) {
        // Depth is tested only with the z-buffer on; without the test nothing is written either.
        if (zbuffer) gl_.Enable(GL_DEPTH_TEST);
        else gl_.Disable(GL_DEPTH_TEST);
        zbuffer_ = zbuffer;
        applied_blend_.reset();
    }

    fit_ = FitCanvas(canvas_w_, canvas_h_, drawable_w, drawable_h);
    drawable_h_ = drawable_h;
    // A layout covers the whole window: no letterbox, vertices placed in window pixels.
    const bool layout = layout_w_ > 0 && layout_h_ > 0;
    const Viewport area = layout ? Viewport{0, 0, drawable_w, drawable_h} : fit_;
    placement_ = layout ? platform::PlaceLayout(drawable_w, drawable_h, layout_w_, layout_h_) : platform::LayoutPlacement{};
    SetTargetSize(layout ? drawable_w : canvas_w_, layout ? drawable_h : canvas_h_);
    // GL rows run bottom-up; the border is symmetric, so only the top edge needs converting.
    const int bottom = drawable_h - area.y - area.h;
    const bool letterbox = area.w != drawable_w || area.h != drawable_h;
    if (letterbox) {
        // The back buffer's content is undefined after a swap: the borders are cleared every frame.
        gl_.Enable(GL_SCISSOR_TEST);
        gl_.ClearColor(0, 0, 0, 1);
        const Viewport strips[2] = {
            fit_.w < drawable_w ? Viewport{0, 0, fit_.x, drawable_h} : Viewport{0, 0, drawable_w, bottom},
            fit_.w < drawable_w ? Viewport{fit_.x + fit_.w, 0, drawable_w - fit_.x - fit_.w, drawable_h}
                                : Viewport{0, bottom + fit_.h, drawable_w, drawable_h - bottom - fit_.h}};
        for (const Viewport& strip : strips) {
            if (strip.w <= 0 || strip.h <= 0) continue;
            gl_.Scissor(strip.x, strip.y, strip.w, strip.h);
            gl_.Clear(GL_COLOR_BUFFER_BIT);
        }
        gl_.Scissor(fit_.x, bottom, fit_.w, fit_.h);
    } else if (scissor_on_) {
        gl_.Disable(GL_SCISSOR_TEST);
    }
    scissor_on_ = letterbox;
    const int key[4] = {area.x, bottom, area.w, area.h};
    if (!std::equal(key, key + 4, viewport_key_)) {
        gl_.Viewport(area.x, bottom, area.w, area.h);
        std::copy(key, key + 4, viewport_key_);
    }
}

void GlRenderer::SetTargetSize(int width, int height) {
    if (width == target_w_ && height == target_h_) return;
    target_w_ = width;
    target_h_ = height;
    for (const GLuint program : {program_, multiply_program_, single_program_}) {
        gl_.UseProgram(program);
        gl_.Uniform2f(gl_.GetUniformLocation(program, "u_canvas"), static_cast<float>(width),
                      static_cast<float>(height));
    }
    gl_.UseProgram(used_program_);
}

void GlRenderer::Clear(DWORD color) {
    Flush();
    gl_.ClearColor(static_cast<float>(GETR(color)) / 255.0f, static_cast<float>(GETG(color)) / 255.0f,
                   static_cast<float>(GETB(color)) / 255.0f, 1.0f);
    GLbitfield bits = GL_COLOR_BUFFER_BIT;
    if (zbuffer_) {
        gl_.DepthMask(GL_TRUE);
        gl_.ClearDepth(1.0);
        bits |= GL_DEPTH_BUFFER_BIT;
        applied_blend_.reset();  // the depth mask is set again by the next batch
    }
    gl_.Clear(bits);
}

void GlRenderer::ActivateUnit(int unit) {
    if (unit == active_unit_) return;
    gl_.ActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    active_unit_ = unit;
}

void GlRenderer::BindUnit(int unit, unsigned texture) {
    ActivateUnit(unit);
    gl_.BindTexture(GL_TEXTURE_2D, texture);
    bound_[static_cast<std::size_t>(unit)] = texture;
    ++stats_.texture_switches;
}

int GlRenderer::UnitFor(unsigned texture) {
    if (texture == last_texture_ && (batch_units_ & (1u << last_unit_))) return last_unit_;
    int unit = -1;
    for (int i = 0; i < unit_count_; ++i)
        if (bound_[static_cast<std::size_t>(i)] == texture) {
            unit = i;
            break;
        }
    if (unit < 0) {
        // Every unit sampled by the open batch: it is drawn first.
        if (batch_units_ == (unit_count_ >= 32 ? ~0u : (1u << unit_count_) - 1)) Flush();
        std::uint32_t oldest = ~0u;
        for (int i = 0; i < unit_count_; ++i)
            if (!(batch_units_ & (1u << i)) && last_use_[static_cast<std::size_t>(i)] <= oldest) {
                oldest = last_use_[static_cast<std::size_t>(i)];
                unit = i;
            }
        BindUnit(unit, texture);
    }
    batch_units_ |= 1u << unit;
    last_use_[static_cast<std::size_t>(unit)] = ++use_clock_;
    last_texture_ = texture;
    last_unit_ = unit;
    return unit;
}

bool GlRenderer::BatchSamplesOnly(unsigned texture) const {
    return batch_units_ != 0 && (batch_units_ & (batch_units_ - 1)) == 0 &&
           bound_[static_cast<std::size_t>(std::countr_zero(batch_units_))] == texture;
}

void GlRenderer::Draw(const hgeVertex* vertices, int vertex_count, unsigned texture, int blend) {
    if (!texture) texture = white_texture_;
    GlBlend blend_state = BlendState(blend, zbuffer_);
    bool own_batch = false;
    if (shortcuts_) {
        const bool large = Area(vertices, vertex_count) * placement_.scale * placement_.scale >= kLargeArea;
        // Blended by its alpha of one, a fragment replaces what lies below.
        bool opaque = (blend & BLEND_ALPHABLEND) && TextureOpaque(texture);
        for (int i = 0; i < vertex_count && opaque; ++i) opaque = (vertices[i].col >> 24) == 0xFFu;
        if (opaque && (large || (vertex_count_ > 0 && batch_blend_ == GlBlend{blend_state.flags, true})))
            blend_state.unblended = true;
        // The one-texture shader has no colour add.
        own_batch = large && !(blend & BLEND_COLORADD);
        if (vertex_count_ > 0 && (own_batch || batch_large_) && (batch_color_add_ || !BatchSamplesOnly(texture)))
            Flush();
    }
    if (vertex_count_ > 0 && (blend_state != batch_blend_ || vertex_count_ >= kMaxBatchQuads * 4)) Flush();
    if (vertex_count_ == 0) batch_blend_ = blend_state;
    const std::uint32_t unit_flags = static_cast<std::uint32_t>(UnitFor(texture)) |
                                     ((blend & BLEND_COLORADD) ? kColorAddFlag : 0u);
    batch_large_ |= own_batch;
    batch_color_add_ |= (blend & BLEND_COLORADD) != 0;
    GpuVertex* out = &vertices_[static_cast<std::size_t>(vertex_count_)];
    vertex_count_ += 4;
    for (int i = 0; i < 4; ++i) {
        // A triple is a quad whose last corner repeats its third: the second triangle is empty.
        const hgeVertex& v = vertices[i < vertex_count ? i : 2];
        out[i] = GpuVertex{v.x * placement_.scale + placement_.x, v.y * placement_.scale + placement_.y, v.z, v.col,
                           v.tx, v.ty, unit_flags};
    }
    if (vertex_count == 4) ++stats_.quads;
    else ++stats_.triples;
}

void GlRenderer::ApplyBlend(GlBlend state) {
    if (applied_blend_ == state) return;
    const bool known = applied_blend_.has_value();
    const int changed = known ? state.flags ^ applied_blend_->flags : ~0;
    if (!known || state.unblended != applied_blend_->unblended) {
        if (state.unblended) gl_.Disable(GL_BLEND);
        else gl_.Enable(GL_BLEND);
    }
    // BLEND_ALPHABLEND: source over target by source alpha; otherwise source times its alpha
    // added to the target.
    if (changed & BLEND_ALPHABLEND)
        gl_.BlendFunc(GL_SRC_ALPHA, (state.flags & BLEND_ALPHABLEND) ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
    // BLEND_ZWRITE: depth is written (it matters only while the z-buffer is on).
    if (changed & BLEND_ZWRITE) gl_.DepthMask((state.flags & BLEND_ZWRITE) ? GL_TRUE : GL_FALSE);
    applied_blend_ = state;
}

void GlRenderer::Flush() {
    const std::uint32_t units = batch_units_;
    batch_units_ = 0;
    batch_large_ = false;
    if (vertex_count_ == 0) return;
    ApplyBlend(batch_blend_);
    const bool color_add = batch_color_add_;
    const bool single = !color_add && (units & (units - 1)) == 0;
    batch_color_add_ = false;
    // Without colour add in the batch, the shader that only multiplies (fewer steps a fragment).
    const unsigned program = single ? single_program_ : color_add || !shortcuts_ ? program_ : multiply_program_;
    if (program != used_program_) {
        gl_.UseProgram(program);
        used_program_ = program;
    }
    if (single && std::countr_zero(units) != single_unit_) {
        single_unit_ = std::countr_zero(units);
        gl_.Uniform1i(single_unit_uniform_, single_unit_);
    }
    const int count = vertex_count_;
    if (ring_next_ + count > ring_vertices_) {
        // Orphaned: draws still reading the old storage keep it, the ring starts over.
        gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ring_vertices_ * sizeof(GpuVertex)), nullptr,
                       GL_STREAM_DRAW);
        ring_next_ = 0;
    }
    gl_.BufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(ring_next_ * sizeof(GpuVertex)),
                      static_cast<GLsizeiptr>(count * sizeof(GpuVertex)), vertices_.get());
    gl_.DrawElementsBaseVertex(GL_TRIANGLES, count / 4 * 6, GL_UNSIGNED_SHORT, nullptr, ring_next_);
    ring_next_ += count;
    ++stats_.draw_calls;
    vertex_count_ = 0;
}

void GlRenderer::EndScene() {
    Flush();
    in_scene_ = false;
    last_stats_ = stats_;
}

void GlRenderer::Submit() { gl_.Flush(); }

void GlRenderer::SetLinearFilter(bool linear) {
    Flush();
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    gl_.SamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, filter);
    gl_.SamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, filter);
}

bool GlRenderer::BatchUses(unsigned texture) const {
    if (vertex_count_ == 0) return false;
    for (int i = 0; i < unit_count_; ++i)
        if ((batch_units_ & (1u << i)) && bound_[static_cast<std::size_t>(i)] == texture) return true;
    return false;
}

unsigned GlRenderer::CreateTexture(int width, int height, const DWORD* texels) {
    GLuint texture = 0;
    gl_.GenTextures(1, &texture);
    ActivateUnit(unit_count_);
    gl_.BindTexture(GL_TEXTURE_2D, texture);
    // One level only, so the texture is complete without mipmaps.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Errors of earlier calls are not this upload's (a lost context keeps reporting its own).
    for (int i = 0; i < 8 && gl_.GetError() != GL_NO_ERROR; ++i) {
    }
    // BGRA with the reversed packed type reads each 0xAARRGGBB word as one texel.
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, texels);
    // A texture without storage would draw black: it is refused instead.
    if (gl_.GetError() == GL_OUT_OF_MEMORY) {
        gl_.DeleteTextures(1, &texture);
        return 0;
    }
    if (texture >= textures_.size()) textures_.resize(texture + 1);
    textures_[texture] = TextureInfo{width, height,
                                     texels && AllOpaque(texels, static_cast<std::size_t>(width) * static_cast<std::size_t>(height))};
    return texture;
}

void GlRenderer::UploadTexture(unsigned texture, int x, int y, int width, int height, int row_length,
                               const DWORD* texels) {
    if (BatchUses(texture)) Flush();  // what is already batched draws with the old texels
    ActivateUnit(unit_count_);
    gl_.BindTexture(GL_TEXTURE_2D, texture);
    gl_.PixelStorei(GL_UNPACK_ROW_LENGTH, row_length);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl_.TexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, texels);
    gl_.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (texture >= textures_.size()) return;
    TextureInfo& info = textures_[texture];
    bool opaque = true;
    for (int row = 0; row < height && opaque; ++row)
        opaque = AllOpaque(texels + static_cast<std::size_t>(row) * static_cast<std::size_t>(row_length),
                           static_cast<std::size_t>(width));
    // Only a whole new picture can make a texture opaque.
    const bool whole = x == 0 && y == 0 && width == info.width && height == info.height;
    info.opaque = opaque && (info.opaque || whole);
}

void GlRenderer::DeleteTexture(unsigned texture) {
    if (BatchUses(texture)) Flush();
    // GL unbinds a deleted texture; its name may come back for a new one.
    for (unsigned& bound : bound_)
        if (bound == texture) bound = 0;
    if (last_texture_ == texture) last_texture_ = ~0u;
    if (texture < textures_.size()) textures_[texture] = TextureInfo{};
    gl_.DeleteTextures(1, &texture);
}

std::vector<DWORD> GlRenderer::ReadTexture(unsigned texture, int width, int height) {
    std::vector<DWORD> texels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    ActivateUnit(unit_count_);
    gl_.BindTexture(GL_TEXTURE_2D, texture);
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 4);
    gl_.GetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, texels.data());
    return texels;
}

Pixels GlRenderer::ReadCanvas() {
    Flush();
    Pixels pixels;
    const auto w = static_cast<std::size_t>(fit_.w), h = static_cast<std::size_t>(fit_.h);
    if (w == 0 || h == 0) return pixels;
    std::vector<DWORD> bottom_up(w * h);
    gl_.ReadBuffer(drawn_buffer_);
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 4);
    gl_.ReadPixels(fit_.x, drawable_h_ - fit_.y - fit_.h, fit_.w, fit_.h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                   bottom_up.data());
    pixels.width = canvas_w_;
    pixels.height = canvas_h_;
    const auto cw = static_cast<std::size_t>(canvas_w_), ch = static_cast<std::size_t>(canvas_h_);
    pixels.texels.resize(cw * ch);
    if (cw == w && ch == h) {
        for (std::size_t row = 0; row < h; ++row) {
            const DWORD* from = &bottom_up[(h - 1 - row) * w];
            DWORD* to = &pixels.texels[row * w];
            for (std::size_t x = 0; x < w; ++x) to[x] = from[x] | 0xFF000000u;
        }
        return pixels;
    }
    // Scaled back to the canvas's size: each canvas pixel averages the window pixels it covers.
    for (std::size_t row = 0; row < ch; ++row) {
        const std::size_t y0 = row * h / ch, y1 = std::max(y0 + 1, (row + 1) * h / ch);
        for (std::size_t col = 0; col < cw; ++col) {
            const std::size_t x0 = col * w / cw, x1 = std::max(x0 + 1, (col + 1) * w / cw);
            unsigned sum[3] = {0, 0, 0};
            for (std::size_t y = y0; y < y1; ++y)
                for (std::size_t x = x0; x < x1; ++x) {
                    const DWORD p = bottom_up[(h - 1 - y) * w + x];
                    sum[0] += GETR(p);
                    sum[1] += GETG(p);
                    sum[2] += GETB(p);
                }
            const auto n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            pixels.texels[row * cw + col] = ARGB(255, (sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n);
        }
    }
    return pixels;
}

}  // namespace sdl_backend
