#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/sdl/sdl_hge.h"
#include "platform/system/decode_queue.h"

namespace {

bool IsWindowless(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool HasDisplay() {
    if (IsWindowless(std::getenv("SDL_VIDEODRIVER"))) return false;
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// The box is drawn by a forked process: the audio callback, which allocates as it mixes, waits
// while it is up, so that the fork finds no allocator lock half taken.
bool ShowErrorBox(const std::string& caption, const std::string& text) {
    if (!HasDisplay()) return false;
    // SDL's X11 box places itself by the running video driver's first display, read as an X11
    // one: a windowless driver's has no such record, and the box's process would die on it. SDL
    // runs on one unasked only when the display failed its start, and the game opens no window
    // there, so the video is stopped and the box opens the display by itself.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && IsWindowless(SDL_GetCurrentVideoDriver())) {
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        if (asked && std::strstr(asked, SDL_GetCurrentVideoDriver())) return false;
        constexpr int kMostStarts = 16;  // each start of the subsystem is stopped once
        for (int i = 0; i < kMostStarts && SDL_WasInit(SDL_INIT_VIDEO) != 0; ++i) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    constexpr SDL_AudioDeviceID kDevicesLooked = 16;
    std::vector<SDL_AudioDeviceID> held;
    for (SDL_AudioDeviceID id = 1; id <= kDevicesLooked; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) {
            SDL_LockAudioDevice(id);
            held.push_back(id);
        }
    const bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr) == 0;
    for (SDL_AudioDeviceID id : held) SDL_UnlockAudioDevice(id);
    return shown;
}

void RaiseWindow(HWND window) {
    if (!window || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    auto* sdl_window = static_cast<SDL_Window*>(window);
    if (SDL_GetWindowFlags(sdl_window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(sdl_window);
    SDL_RaiseWindow(sdl_window);
}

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

SDL_Cursor* g_cursor = nullptr;
int g_cursor_id = 0;

void ShowSystemCursor(int id) {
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

const HgeBackend kSdlBackend{
    .name = "sdl",
    .create = &CreateSdlHge,
    .show_error_box = &ShowErrorBox,
    .raise_window = &RaiseWindow,
    .show_system_cursor = &ShowSystemCursor,
    .decode_workers = &platform::DecodeWorkersForThisMachine,
};

}  // namespace

const HgeBackend& SdlBackend() { return kSdlBackend; }
