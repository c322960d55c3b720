#include "platform/sdl/sdl_gl.h"

#include <SDL.h>

namespace sdl_backend {

std::string GlApi::Load() {
#define SDL_BACKEND_GL_LOAD(type, name)                                          \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));            \
    if (!name) return "gl" #name;
    SDL_BACKEND_GL_FUNCTIONS(SDL_BACKEND_GL_LOAD)
#undef SDL_BACKEND_GL_LOAD
    return {};
}

}  // namespace sdl_backend
