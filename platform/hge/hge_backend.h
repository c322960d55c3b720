// The seam between the interface and its implementations. The program installs the backend it
// runs on (the game: the SDL2 one; tests and benchmarks: the headless one) before the engine
// starts; hgeCreate and the system services ask the installed backend, never name one.
//
// A backend is a table of functions so that installing one needs no object to live anywhere:
// each backend's folder offers its own table (platform/sdl/sdl_backend.h,
// platform/headless/headless_backend.h), filled with designated initialisers. A null entry
// means the backend has no such service; a new service is a new entry, asked for by the system
// unit that offers it (see platform/system/window_raise.cpp).
#pragma once

#include <cstdint>
#include <string>

#include "platform/hge/hge_types.h"

class HGE;

struct HgeBackend {
    const char* name = "";
    // A new interface, or the live one with one more reference. Null when it cannot be made.
    HGE* (*create)() = nullptr;
    // Shows a desktop error dialog; false when none could be shown.
    bool (*show_error_box)(const std::string& caption, const std::string& text) = nullptr;
    // Un-minimises a window of this backend and brings it to the front.
    void (*raise_window)(HWND window) = nullptr;
    // A clock of the backend's own (milliseconds, wrapping at 2^32) and the sleep that advances
    // it; both null: the system's clock.
    std::uint32_t (*time_ms)() = nullptr;
    void (*sleep_ms)(std::uint32_t ms) = nullptr;
    // Where the backend keeps the program's files, with its trailing '/'; null or "": the
    // running executable's folder.
    std::string (*program_folder)() = nullptr;
    // Gives the system mouse pointer the shape of a cursor id (0: no shape).
    void (*show_system_cursor)(int id) = nullptr;
    // Threads that may decode images ahead of their use (platform/system/decode_queue.h); null:
    // none, images ahead decode on the game's thread as they are taken (the same every run).
    int (*decode_workers)() = nullptr;
};

// Installs the backend hgeCreate makes from now on (null: none) and returns the one installed
// before, so that a caller can put it back.
const HgeBackend* InstallHgeBackend(const HgeBackend* backend);
// The installed backend, or null.
const HgeBackend* InstalledHgeBackend();
