// The ceiling of a recorded game frame (game_frame.h): a raw OpenGL 3.3 program drawing the same
// quads in the same order over the same pixels, with nothing between the loop and the driver.
// Each frame the quads' corners are written into one vertex buffer (orphaned and filled in one
// call), the index pattern lives in a static buffer, and each run of quads of one texture and
// blend mode is one draw call through the plain shader (texel times vertex colour, or the colour
// added), blended as the quads ask. A run of recorded frames is drawn frame after frame.
// Usage: render_gl_frame <frame file> <seconds> [<ppm file>]; prints "fps <n> cpufps <m>" and
// "rss_kib <resident after loading> texture_kib <texels>"; with a ppm file, writes the first frame
// there.
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/render_compare/game_frame.h"
#include "bench/render_compare/gl_shader.h"
#include "bench/render_compare/workload.h"

namespace {

using namespace render_compare;

// Replays recorded quads through OpenGL and reports frame rate and memory. main reads the
// recording, uploads its textures and cuts each recorded frame into runs that share a texture and
// blend mode, all before timing starts. The loop then refills the vertex buffer with one frame's
// corners and issues one draw per run, switching program or blend function only when a run needs
// it. Quad numbers in a Run count from its own frame's start, because the buffer holds one frame
// at a time.
struct Vertex {
    float x, y, u, v;
    std::uint32_t color;
};

// Maps canvas pixels to clip space with y turned over: with a width of 800, x = 200 gives 200 * 2
// / 800 - 1 = -0.5.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec4 a_pos_uv;
layout(location = 1) in vec4 a_color;
uniform vec2 u_size;
out vec4 v_color;
out vec2 v_uv;
void main() {
    gl_Position = vec4(a_pos_uv.x * 2.0 / u_size.x - 1.0, 1.0 - a_pos_uv.y * 2.0 / u_size.y, 0.0, 1.0);
    v_uv = a_pos_uv.zw;
    v_color = a_color;
}
)";

constexpr const char* kMultiply = R"(#version 330 core
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D u_tex;
out vec4 o_color;
void main() { o_color = texture(u_tex, v_uv) * v_color; }
)";

constexpr const char* kAdd = R"(#version 330 core
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D u_tex;
out vec4 o_color;
void main() {
    vec4 t = texture(u_tex, v_uv);
    o_color = vec4(t.rgb + v_color.rgb, t.a * v_color.a);
}
)";

// Sets the uniforms once, as they stay with the program object across later switches. The program
// has to be in use while they are set, so the one built last is left current.
GLuint Program(const char* fragment, int width, int height) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, fragment));
    glLinkProgram(program);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "u_size"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(glGetUniformLocation(program, "u_tex"), 0);
    return program;
}

struct Run {
    GLuint texture;
    int blend;
    // Both count quads, not vertices or indices; first is relative to the frame's own first quad.
    int first, count;  // quads
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <frame file> <seconds> [<ppm file>]\n", argv[0]);
        return 2;
    }
    GameFrame frame;
    if (!ReadFrame(argv[1], frame)) {
        std::fprintf(stderr, "can't read %s\n", argv[1]);
        return 1;
    }
    const double seconds = std::atof(argv[2]);
    const std::string ppm = argc > 3 ? argv[3] : "";
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("gl frame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, frame.width,
                                          frame.height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    const GLuint multiply = Program(kMultiply, frame.width, frame.height);
    const GLuint add = Program(kAdd, frame.width, frame.height);

    // From the texture handles stored in the recording to the OpenGL names made in this run.
    std::map<HTEXTURE, GLuint> names;
    const auto upload = [](int width, int height, const std::uint32_t* texels) {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // This format and type pair takes each 32-bit texel as 0xAARRGGBB, the layout the
        // recording stores.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, texels);
        return texture;
    };
    const std::uint32_t white = 0xFFFFFFFFu;
    // Quads with handle 0 sample a single white texel, so the multiply shader yields their plain
    // vertex colour and they need no shader of their own.
    names[0] = upload(1, 1, &white);
    // Summed before the upload loop empties the texel vectors, after which it would come to 0.
    const std::size_t texture_bytes = frame.TextureBytes();
    for (FrameTexture& t : frame.textures) {
        names[t.id] = upload(t.width, t.height, t.texels.data());
        t.texels = {};
    }

    // Each recorded frame's runs of one texture and blend mode, in the recorded order; their
    // first quads count from the frame's first.
    struct Recorded {
        std::size_t first = 0, count = 0;
        std::vector<Run> runs;
    };
    std::vector<Recorded> recorded;
    std::size_t most_quads = 0;
    for (const std::uint32_t count : frame.FrameQuads()) {
        Recorded r;
        // Frames lie end to end in frame.quads: counts of 10, 5 and 7 start at 0, 10 and 15.
        r.first = recorded.empty() ? 0 : recorded.back().first + recorded.back().count;
        r.count = count;
        for (std::size_t i = 0; i < count; ++i) {
            const hgeQuad& q = frame.quads[r.first + i];
            const GLuint texture = names[q.tex];
            // Only neighbours are merged, because blending depends on draw order. Textures A A B A
            // give three runs, (0, 2), (2, 1) and (3, 1) as first and count, rather than joining
            // the last A to the others.
            if (r.runs.empty() || r.runs.back().texture != texture || r.runs.back().blend != q.blend)
                r.runs.push_back({texture, q.blend, static_cast<int>(i), 0});
            ++r.runs.back().count;
        }
        // The largest frame sets the size of the index buffer and the vertex array, which all
        // frames share.
        most_quads = std::max(most_quads, r.count);
        recorded.push_back(std::move(r));
    }

    GLuint vao = 0, vbo = 0, ibo = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    std::vector<std::uint32_t> indices;
    // Quad q uses vertices 4q to 4q + 3, split into two triangles along the diagonal from its
    // first to its third corner.
    for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(most_quads); ++q)
        for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + k);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    // GL_BGRA as the size puts the bytes of a little-endian 0xAARRGGBB colour in the right
    // channels; OpenGL accepts it only with normalised values for this type.
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    glClearColor(0, 0, 0, 1);
    std::vector<Vertex> vertices(most_quads * 4);

    FrameCounter counter(seconds);
    for (int frame_number = 0;; ++frame_number) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) return 0;
        glClear(GL_COLOR_BUFFER_BIT);
        // Wraps to the first frame after the last. FrameQuads returns at least one entry, so the
        // divisor is not zero.
        const Recorded& now = recorded[static_cast<std::size_t>(frame_number) % recorded.size()];
        Vertex* out = vertices.data();
        for (std::size_t i = now.first; i < now.first + now.count; ++i)
            for (const hgeVertex& v : frame.quads[i].v) *out++ = {v.x, v.y, v.tx, v.ty, v.col};
        // Giving the buffer new storage each frame spares the driver waiting for draws still
        // reading the old one. Only this frame's vertices are sent, from offset 0, which is what
        // each run's first expects.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(now.count * 4 * sizeof(Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
        // Neither starting value matches a real run, so the first run sets both the program and
        // the blend function.
        GLuint program = 0;
        int blend = -1;
        for (const Run& r : now.runs) {
            const GLuint wanted = (r.blend & BLEND_COLORADD) ? add : multiply;
            if (wanted != program) glUseProgram(program = wanted);
            if ((r.blend & BLEND_ALPHABLEND) != blend) {
                blend = r.blend & BLEND_ALPHABLEND;
                // With the alpha-blend bit the quad covers what lies beneath in proportion to its
                // alpha; without it, its alpha-weighted colour is added to the picture.
                glBlendFunc(GL_SRC_ALPHA, blend ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
            }
            glBindTexture(GL_TEXTURE_2D, r.texture);
            // The last argument is a byte offset into the index buffer, six indices of four bytes
            // per quad: a run starting at quad 2 begins at byte 48.
            glDrawElements(GL_TRIANGLES, r.count * 6, GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<std::uintptr_t>(r.first) * 6 * 4));
        }
        // Has to happen before the swap, after which the back buffer's contents are undefined.
        if (frame_number == 0 && !ppm.empty()) {
            std::vector<std::uint32_t> bottom_up(static_cast<std::size_t>(frame.width) * frame.height), top_down;
            glReadPixels(0, 0, frame.width, frame.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, bottom_up.data());
            // OpenGL returns the bottom row first, while WritePpm wants the top row first, so rows
            // are copied from the last to the first.
            for (int y = frame.height - 1; y >= 0; --y)
                top_down.insert(top_down.end(), bottom_up.begin() + static_cast<std::ptrdiff_t>(y) * frame.width,
                                bottom_up.begin() + static_cast<std::ptrdiff_t>(y + 1) * frame.width);
            WritePpm(ppm, frame.width, frame.height, top_down);
        }
        SDL_GL_SwapWindow(window);
        if (!counter.Tick()) break;
    }
    counter.Print();
    long rss = 0, peak = 0;
    ReadRss(rss, peak);
    // The texture figure covers the recorded textures at four bytes a texel, without the white
    // one: a single 256 by 256 texture prints 256.
    std::printf("rss_kib %ld texture_kib %zu\n", rss, texture_bytes / 1024);
    SDL_Quit();
    return 0;
}
