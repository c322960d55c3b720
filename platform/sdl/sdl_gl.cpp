/*
 * Fills the GlApi pointers by name through SDL, so a GL context must be current before Load runs.
 */
#include "platform/sdl/sdl_gl.h"

#include <SDL.h>

namespace sdl_backend {

bool GlApi::Load(std::string& missing) {
#define SDL_BACKEND_GL_LOAD(type, name)                                          \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));            \
    if (!name) {                                                                 \
        missing = "gl" #name;                                                    \
        return false;                                                            \
    }
    // Stops at the first missing name, leaving the pointers listed after it unset.
    SDL_BACKEND_GL_FUNCTIONS(SDL_BACKEND_GL_LOAD)
#undef SDL_BACKEND_GL_LOAD
    return true;
}

}  // namespace sdl_backend
