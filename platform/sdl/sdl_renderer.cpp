#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/sdl/sdl_gl.h"

namespace sdl_backend {

namespace {

// Vertices are uploaded as the interface stores them.
static_assert(sizeof(hgeVertex) == 24, "hgeVertex must stay packed: x y z col tx ty");
static_assert(offsetof(hgeVertex, col) == 12 && offsetof(hgeVertex, tx) == 16);

constexpr GLuint kPositionAttrib = 0, kColorAttrib = 1, kTexCoordAttrib = 2;

// Vertices come in logical pixels, y down, z 0..1 (0 nearest).
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_texcoord;
uniform vec2 u_canvas;
out vec4 v_color;
out vec2 v_texcoord;
void main() {
    gl_Position = vec4(a_position.x * 2.0 / u_canvas.x - 1.0, 1.0 - a_position.y * 2.0 / u_canvas.y,
                       a_position.z * 2.0 - 1.0, 1.0);
    v_color = a_color;
    v_texcoord = a_texcoord;
}
)";

// BLEND_COLORADD: the vertex colour is added to the texel's colour while the alphas still
// multiply; otherwise texel and vertex colour multiply.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec4 v_color;
in vec2 v_texcoord;
uniform sampler2D u_texture;
uniform bool u_color_add;
out vec4 o_color;
void main() {
    vec4 texel = texture(u_texture, v_texcoord);
    o_color = u_color_add ? vec4(texel.rgb + v_color.rgb, texel.a * v_color.a) : texel * v_color;
}
)";

std::string CompileShader(const GlApi& gl, GLenum type, const char* source, GLuint& shader) {
    shader = gl.CreateShader(type);
    gl.ShaderSource(shader, 1, &source, nullptr);
    gl.CompileShader(shader);
    GLint ok = GL_FALSE;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return {};
    char log[1024] = {};
    gl.GetShaderInfoLog(shader, sizeof log, nullptr, log);
    return std::string("shader compile failed: ") + log;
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
    if (vao_) gl_.DeleteVertexArrays(1, &vao_);
    if (vbo_) gl_.DeleteBuffers(1, &vbo_);
    if (ibo_) gl_.DeleteBuffers(1, &ibo_);
    if (fbo_) gl_.DeleteFramebuffers(1, &fbo_);
    if (color_rb_) gl_.DeleteRenderbuffers(1, &color_rb_);
    if (depth_rb_) gl_.DeleteRenderbuffers(1, &depth_rb_);
    if (white_texture_) gl_.DeleteTextures(1, &white_texture_);
    if (sampler_) gl_.DeleteSamplers(1, &sampler_);
}

bool GlRenderer::Init(int canvas_w, int canvas_h, std::string& error) {
    canvas_w_ = canvas_w;
    canvas_h_ = canvas_h;

    GLuint vs = 0, fs = 0;
    error = CompileShader(gl_, GL_VERTEX_SHADER, kVertexShader, vs);
    if (error.empty()) error = CompileShader(gl_, GL_FRAGMENT_SHADER, kFragmentShader, fs);
    if (error.empty()) {
        program_ = gl_.CreateProgram();
        gl_.AttachShader(program_, vs);
        gl_.AttachShader(program_, fs);
        gl_.LinkProgram(program_);
        GLint ok = GL_FALSE;
        gl_.GetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            char log[1024] = {};
            gl_.GetProgramInfoLog(program_, sizeof log, nullptr, log);
            error = std::string("shader link failed: ") + log;
        }
    }
    if (vs) gl_.DeleteShader(vs);
    if (fs) gl_.DeleteShader(fs);
    if (!error.empty()) return false;

    gl_.UseProgram(program_);
    gl_.Uniform2f(gl_.GetUniformLocation(program_, "u_canvas"), static_cast<float>(canvas_w),
                  static_cast<float>(canvas_h));
    gl_.Uniform1i(gl_.GetUniformLocation(program_, "u_texture"), 0);
    color_add_uniform_ = gl_.GetUniformLocation(program_, "u_color_add");

    gl_.GenVertexArrays(1, &vao_);
    gl_.GenBuffers(1, &vbo_);
    gl_.GenBuffers(1, &ibo_);
    gl_.BindVertexArray(vao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    gl_.EnableVertexAttribArray(kPositionAttrib);
    gl_.VertexAttribPointer(kPositionAttrib, 3, GL_FLOAT, GL_FALSE, sizeof(hgeVertex),
                            reinterpret_cast<const void*>(offsetof(hgeVertex, x)));
    // The 0xAARRGGBB word lies in memory as B, G, R, A on the little-endian targets we build for.
    gl_.EnableVertexAttribArray(kColorAttrib);
    gl_.VertexAttribPointer(kColorAttrib, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(hgeVertex),
                            reinterpret_cast<const void*>(offsetof(hgeVertex, col)));
    gl_.EnableVertexAttribArray(kTexCoordAttrib);
    gl_.VertexAttribPointer(kTexCoordAttrib, 2, GL_FLOAT, GL_FALSE, sizeof(hgeVertex),
                            reinterpret_cast<const void*>(offsetof(hgeVertex, tx)));

    gl_.GetIntegerv(GL_MAX_TEXTURE_SIZE, &max_texture_size_);
    const DWORD white = 0xFFFFFFFF;
    white_texture_ = CreateTexture(1, 1, &white);

    gl_.GenSamplers(1, &sampler_);
    SetLinearFilter(true);

    // The canvas keeps its own framebuffer so it can be scaled into any window size and read
    // back whole at any time.
    gl_.GenRenderbuffers(1, &color_rb_);
    gl_.BindRenderbuffer(GL_RENDERBUFFER, color_rb_);
    gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, canvas_w, canvas_h);
    gl_.GenRenderbuffers(1, &depth_rb_);
    gl_.BindRenderbuffer(GL_RENDERBUFFER, depth_rb_);
    gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, canvas_w, canvas_h);
    gl_.GenFramebuffers(1, &fbo_);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_rb_);
    gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_rb_);
    if (gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the canvas framebuffer is incomplete";
        return false;
    }
    gl_.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl_.ClearColor(0, 0, 0, 1);
    gl_.ClearDepth(1.0);
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    vertices_.reserve(kMaxBatchVertices);
    indices_.reserve(kMaxBatchVertices / 4 * 6);
    return true;
}

void GlRenderer::BeginScene(bool zbuffer) {
    zbuffer_ = zbuffer;
    stats_ = RenderStats{};
    scene_has_batch_ = false;
    vertices_.clear();
    indices_.clear();

    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    gl_.Viewport(0, 0, canvas_w_, canvas_h_);
    // The screen has no alpha channel: the canvas stays opaque whatever is blended into it.
    gl_.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    gl_.Enable(GL_BLEND);
    // Depth is tested only with the z-buffer on; without the test nothing is written either.
    if (zbuffer_) {
        gl_.Enable(GL_DEPTH_TEST);
        gl_.DepthFunc(GL_LEQUAL);
    } else {
        gl_.Disable(GL_DEPTH_TEST);
    }
    gl_.UseProgram(program_);
    gl_.BindVertexArray(vao_);
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindSampler(0, sampler_);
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
    }
    gl_.Clear(bits);
}

void GlRenderer::Draw(const hgeVertex* vertices, int vertex_count, unsigned texture, int blend) {
    if (!indices_.empty() &&
        (texture != batch_texture_ || blend != batch_blend_ ||
         vertices_.size() + static_cast<std::size_t>(vertex_count) > static_cast<std::size_t>(kMaxBatchVertices)))
        Flush();
    if (indices_.empty()) {
        batch_texture_ = texture;
        batch_blend_ = blend;
    }
    const auto base = static_cast<std::uint16_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertex_count);
    indices_.insert(indices_.end(), {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2)});
    if (vertex_count == 4) {
        indices_.insert(indices_.end(),
                        {base, static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 3)});
        ++stats_.quads;
    } else {
        ++stats_.triples;
    }
}

void GlRenderer::ApplyBlend(int blend) {
    // BLEND_ALPHABLEND: source over target by source alpha; otherwise source times its alpha
    // added to the target.
    gl_.BlendFunc(GL_SRC_ALPHA, (blend & BLEND_ALPHABLEND) ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
    gl_.Uniform1i(color_add_uniform_, (blend & BLEND_COLORADD) ? 1 : 0);
    // BLEND_ZWRITE: depth is written (it matters only while the z-buffer is on).
    gl_.DepthMask((zbuffer_ && (blend & BLEND_ZWRITE)) ? GL_TRUE : GL_FALSE);
}

void GlRenderer::Flush() {
    if (indices_.empty()) return;
    if (scene_has_batch_ && batch_texture_ != last_batch_texture_) ++stats_.texture_switches;
    scene_has_batch_ = true;
    last_batch_texture_ = batch_texture_;

    gl_.BindTexture(GL_TEXTURE_2D, batch_texture_ ? batch_texture_ : white_texture_);
    ApplyBlend(batch_blend_);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(hgeVertex)),
                   vertices_.data(), GL_STREAM_DRAW);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint16_t)),
                   indices_.data(), GL_STREAM_DRAW);
    gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
    ++stats_.draw_calls;
    vertices_.clear();
    indices_.clear();
}

void GlRenderer::EndScene(int drawable_w, int drawable_h) {
    Flush();
    last_stats_ = stats_;

    const Viewport fit = FitCanvas(canvas_w_, canvas_h_, drawable_w, drawable_h);
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl_.Viewport(0, 0, drawable_w, drawable_h);
    gl_.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl_.ClearColor(0, 0, 0, 1);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
    const bool same_size = fit.w == canvas_w_ && fit.h == canvas_h_;
    // GL rows run bottom-up; the border is symmetric, so only the top edge needs converting.
    const int bottom = drawable_h - fit.y - fit.h;
    gl_.BlitFramebuffer(0, 0, canvas_w_, canvas_h_, fit.x, bottom, fit.x + fit.w, bottom + fit.h,
                        GL_COLOR_BUFFER_BIT, same_size ? GL_NEAREST : GL_LINEAR);
}

void GlRenderer::SetLinearFilter(bool linear) {
    Flush();
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    gl_.SamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, filter);
    gl_.SamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, filter);
}

unsigned GlRenderer::CreateTexture(int width, int height, const DWORD* texels) {
    GLuint texture = 0;
    gl_.GenTextures(1, &texture);
    gl_.BindTexture(GL_TEXTURE_2D, texture);
    // One level only, so the texture is complete without mipmaps.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // BGRA with the reversed packed type reads each 0xAARRGGBB word as one texel.
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, texels);
    return texture;
}

void GlRenderer::UploadTexture(unsigned texture, int x, int y, int width, int height, int row_length,
                               const DWORD* texels) {
    if (BatchUses(texture)) Flush();  // what is already batched draws with the old texels
    gl_.BindTexture(GL_TEXTURE_2D, texture);
    gl_.PixelStorei(GL_UNPACK_ROW_LENGTH, row_length);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl_.TexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, texels);
    gl_.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void GlRenderer::DeleteTexture(unsigned texture) {
    if (BatchUses(texture)) Flush();
    gl_.DeleteTextures(1, &texture);
}

std::vector<DWORD> GlRenderer::ReadCanvas() {
    Flush();
    const auto w = static_cast<std::size_t>(canvas_w_), h = static_cast<std::size_t>(canvas_h_);
    std::vector<DWORD> bottom_up(w * h);
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 4);
    gl_.ReadPixels(0, 0, canvas_w_, canvas_h_, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, bottom_up.data());
    std::vector<DWORD> top_down(w * h);
    for (std::size_t row = 0; row < h; ++row)
        std::copy_n(&bottom_up[(h - 1 - row) * w], w, &top_down[row * w]);
    return top_down;
}

}  // namespace sdl_backend
