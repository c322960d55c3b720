// The ceiling of the sprite workload (workload.h): a raw OpenGL 3.3 program with nothing between
// the loop and the driver. Each frame the quads' corners are written straight into one streamed
// vertex buffer (mapped, orphaned), the index pattern lives in a static buffer, every texture is
// bound once to a unit of its own and each vertex names its unit, so a frame is one clear and one
// draw call. Usage: gl_ceiling <sprites> <textures> <seconds>; prints "fps <n>".
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <SDL.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/render_compare/gl_shader.h"
#include "bench/render_compare/workload.h"

namespace {

// Draws spinning sprites with one OpenGL draw call per frame and prints the rate reached. main
// opens a window and context, builds the shaders, gives each texture its own unit and prepares the
// index buffer; the loop then maps the vertex buffer, writes four Vertex records per sprite, draws
// and swaps until the counter stops it. The struct's layout, the attribute pointers and the
// shader's input locations describe the same bytes, so they must change together.
struct Vertex {
    float x, y, u, v;
    // Read as four bytes in BGRA order, which is how 0xAARRGGBB lies in little-endian memory.
    std::uint32_t color;
    std::uint32_t unit;
};

// The literals map an 800 by 600 canvas to clip space and turn y over: pixel (0, 0) becomes (-1,
// 1) and (800, 600) becomes (1, -1). They do not follow kWidth and kHeight by themselves.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec4 a_pos_uv;
layout(location = 1) in vec4 a_color;
layout(location = 2) in uint a_unit;
flat out uint v_unit;
out vec4 v_color;
out vec2 v_uv;
void main() {
    gl_Position = vec4(a_pos_uv.x / 400.0 - 1.0, 1.0 - a_pos_uv.y / 300.0, 0.0, 1.0);
    v_uv = a_pos_uv.zw;
    v_color = a_color;
    v_unit = a_unit;
}
)";

// Units indexed by the vertex's unit on Mesa's software rasteriser (it shades each primitive
// apart, so the index is uniform across an invocation as GLSL 4.00 asks), elsewhere picked by a
// branch per unit with a constant index.
std::string FragmentShader(int units, bool indexed) {
    std::string s = "#version 330 core\nflat in uint v_unit;\nin vec4 v_color;\nin vec2 v_uv;\n"
                    "uniform sampler2D u_tex[" + std::to_string(units) + "];\nout vec4 o_color;\nvoid main() {\n";
    if (units == 1) {
        s += "    o_color = texture(u_tex[0], v_uv) * v_color;\n";
    } else if (indexed) {
        // The version line must come first in a shader, so the old one is cut off at its newline
        // and a 4.00 line put in front; GLSL 3.30 accepts only constant indices into a sampler
        // array.
        s = "#version 400 core\n" + s.substr(s.find('\n') + 1);
        s += "    o_color = texture(u_tex[v_unit], v_uv) * v_color;\n";
    } else {
        s += "    vec4 t;\n";
        // For two units this writes an if for 0u and an else if for 1u, each sampling with a
        // literal index.
        for (int i = 0; i < units; ++i)
            s += (i == 0 ? "    if" : "    else if") + std::string(" (v_unit == ") + std::to_string(i) +
                 "u) t = texture(u_tex[" + std::to_string(i) + "], v_uv);\n";
        // The final else gives t a defined value on every path.
        s += "    else t = vec4(0.0);\n    o_color = t * v_color;\n";
    }
    return s + "}\n";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace render_compare;
    const Args args = ParseArgs(argc, argv);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("gl ceiling", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          kHeight, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    // Without this, swaps could wait for the display and the count would show its refresh rate.
    SDL_GL_SetSwapInterval(0);

    const GLuint program = glCreateProgram();
    // The renderer string can be read only with a current context, and may be null, so it is
    // checked before strstr.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string fragment = FragmentShader(args.textures, renderer && std::strstr(renderer, "llvmpipe"));
    glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, fragment.c_str()));
    glLinkProgram(program);
    glUseProgram(program);
    std::vector<GLint> units(static_cast<std::size_t>(args.textures));
    std::vector<GLuint> textures(units.size());
    glGenTextures(args.textures, textures.data());
    for (int t = 0; t < args.textures; ++t) {
        units[static_cast<std::size_t>(t)] = t;
        const std::vector<std::uint32_t> texels = TextureTexels(t);
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(t));
        glBindTexture(GL_TEXTURE_2D, textures[static_cast<std::size_t>(t)]);
        // Only level 0 is uploaded; the level limit and the non-mipmap filter keep the texture
        // complete without further levels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSpriteSize, kSpriteSize, 0, GL_BGRA,
                     GL_UNSIGNED_INT_8_8_8_8_REV, texels.data());
    }
    // Points sampler t at unit t, so a vertex's unit number is also its texture number.
    // glUniform1iv acts on the program in use, so it has to follow glUseProgram.
    glUniform1iv(glGetUniformLocation(program, "u_tex"), args.textures, units.data());

    GLuint vao = 0, vbo = 0, ibo = 0;
    glGenVertexArrays(1, &vao);
    // The vertex array records the attribute pointers and the index buffer binding made below, so
    // it must be bound before them; a core profile also refuses to draw without one.
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    std::vector<std::uint32_t> indices;
    // Two triangles share the diagonal from corner 0 to corner 2: sprite 0 gives 0 1 2 0 2 3 and
    // sprite 1 gives 4 5 6 4 6 7.
    for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(args.sprites); ++q)
        for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + k);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(),
                 GL_STATIC_DRAW);
    const auto vertex_bytes = static_cast<GLsizeiptr>(sizeof(Vertex) * 4 * static_cast<std::size_t>(args.sprites));
    glBufferData(GL_ARRAY_BUFFER, vertex_bytes, nullptr, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribIPointer(2, 1, GL_UNSIGNED_INT, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, unit)));

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    const float half = kSpriteSize / 2.0f;
    // Offset and texture coordinate of each corner, going round the quad from top left; the index
    // pattern relies on this order.
    const float corners[4][4] = {{-half, -half, 0, 0}, {half, -half, 1, 0}, {half, half, 1, 1}, {-half, half, 0, 1}};

    FrameCounter counter(args.seconds);
    for (int frame = 0;; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) return 0;
        glClear(GL_COLOR_BUFFER_BIT);
        // Invalidating lets the driver supply fresh storage instead of waiting for the previous
        // draw to finish reading. The old contents are lost, so the loop below has to write every
        // vertex again.
        auto* out = static_cast<Vertex*>(glMapBufferRange(
            GL_ARRAY_BUFFER, 0, vertex_bytes, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT));
        for (int i = 0; i < args.sprites; ++i) {
            const Placement p = Place(i, frame, args.textures);
            const float c = std::cos(p.angle) * p.scale, s = std::sin(p.angle) * p.scale;
            for (const auto& k : corners)
                *out++ = {p.x + k[0] * c - k[1] * s, p.y + k[0] * s + k[1] * c, k[2], k[3], 0xFFFFFFFFu,
                          static_cast<std::uint32_t>(p.texture)};
        }
        // The buffer may not be drawn from while it is mapped this way.
        glUnmapBuffer(GL_ARRAY_BUFFER);
        glDrawElements(GL_TRIANGLES, args.sprites * 6, GL_UNSIGNED_INT, nullptr);
        SDL_GL_SwapWindow(window);
        if (!counter.Tick()) break;
    }
    counter.Print();
    SDL_Quit();
    return 0;
}
