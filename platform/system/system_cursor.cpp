#include "platform/system/system_cursor.h"

#include <SDL.h>

namespace platform {

namespace {

int g_id = 0;
SDL_Cursor* g_cursor = nullptr;
int g_cursor_id = 0;

SDL_SystemCursor ShapeOf(int id) {
    switch (id) {
        case 32650: return SDL_SYSTEM_CURSOR_WAITARROW;  // appstarting
        case 32515: return SDL_SYSTEM_CURSOR_CROSSHAIR;
        case 32649: return SDL_SYSTEM_CURSOR_HAND;
        case 32513: return SDL_SYSTEM_CURSOR_IBEAM;
        case 32648: return SDL_SYSTEM_CURSOR_NO;
        case 32646: return SDL_SYSTEM_CURSOR_SIZEALL;
        case 32643: return SDL_SYSTEM_CURSOR_SIZENESW;
        case 32645: return SDL_SYSTEM_CURSOR_SIZENS;
        case 32642: return SDL_SYSTEM_CURSOR_SIZENWSE;
        case 32644: return SDL_SYSTEM_CURSOR_SIZEWE;
        case 32514: return SDL_SYSTEM_CURSOR_WAIT;
        default: return SDL_SYSTEM_CURSOR_ARROW;  // arrow, help, uparrow and unknown ids
    }
}

}  // namespace

void SetSystemCursor(int id) {
    g_id = id;
    if (id == 0 || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    // A cursor that is no longer SDL's current one went with a closed video subsystem (or was
    // replaced); it is not ours to free any more.
    if (g_cursor && SDL_GetCursor() != g_cursor) g_cursor = nullptr;
    if (g_cursor && g_cursor_id == id) return;
    SDL_Cursor* cursor = SDL_CreateSystemCursor(ShapeOf(id));
    if (!cursor) return;
    SDL_SetCursor(cursor);
    if (g_cursor) SDL_FreeCursor(g_cursor);
    g_cursor = cursor;
    g_cursor_id = id;
}

int GetSystemCursor() { return g_id; }

}  // namespace platform
