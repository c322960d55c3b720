// Value types of the platform layer: vertices, quads, input events, blend flags and key codes.
#pragma once

#include <cstdint>

using DWORD = std::uint32_t;
using HTEXTURE = std::uintptr_t;  // 0 = no texture (untextured quad)
using HTARGET = std::uintptr_t;   // 0 = the screen
using HWND = void*;                // the native window (SDL_Window*), null when there is none

// Blend flags of a quad. Bit 1: the vertex colour is added to the texel instead of multiplied.
// Bit 2: source blended by alpha over the target, else added to it. Bit 4: depth is written.
enum : int {
    BLEND_COLORMUL = 0,
    BLEND_COLORADD = 1,
    BLEND_ALPHAADD = 0,
    BLEND_ALPHABLEND = 2,
    BLEND_NOZWRITE = 0,
    BLEND_ZWRITE = 4,
    BLEND_DEFAULT = BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_NOZWRITE,
};

constexpr DWORD ARGB(DWORD a, DWORD r, DWORD g, DWORD b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}
constexpr DWORD GETA(DWORD c) { return c >> 24; }
constexpr DWORD GETR(DWORD c) { return (c >> 16) & 0xFF; }
constexpr DWORD GETG(DWORD c) { return (c >> 8) & 0xFF; }
constexpr DWORD GETB(DWORD c) { return c & 0xFF; }

struct hgeVertex {
    float x = 0, y = 0;  // screen position: canvas pixels, or layout units with a layout set
    float z = 0.5f;      // depth 0..1
    DWORD col = 0xFFFFFFFF;
    float tx = 0, ty = 0;  // texture coordinates 0..1
};

// Vertex order: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
struct hgeQuad {
    hgeVertex v[4];
    HTEXTURE tex = 0;
    int blend = BLEND_DEFAULT;
};

struct hgeTriple {
    hgeVertex v[3];
    HTEXTURE tex = 0;
    int blend = BLEND_DEFAULT;
};

// Whether a quad (or a triple, count 3) changes no pixel: every blend mode weighs the source by
// its alpha, so corners all of alpha 0 leave the target as it was; only depth, with BLEND_ZWRITE,
// would still be written.
constexpr bool ShowsNothing(const hgeVertex* v, int count, int blend) {
    if (blend & BLEND_ZWRITE) return false;
    for (int i = 0; i < count; ++i)
        if (GETA(v[i].col) != 0) return false;
    return true;
}

enum : int {
    INPUT_KEYDOWN = 1,
    INPUT_KEYUP = 2,
    INPUT_MBUTTONDOWN = 3,
    INPUT_MBUTTONUP = 4,
    INPUT_MOUSEMOVE = 5,
    INPUT_MOUSEWHEEL = 6,
};

enum : int {
    HGEINP_SHIFT = 1,
    HGEINP_CTRL = 2,
    HGEINP_ALT = 4,
    HGEINP_CAPSLOCK = 8,
    HGEINP_SCROLLLOCK = 16,
    HGEINP_NUMLOCK = 32,
    HGEINP_REPEAT = 64,
};

struct hgeInputEvent {
    int type = 0;   // INPUT_*
    int key = 0;    // key code (HGEK_*)
    int flags = 0;  // HGEINP_*
    int chr = 0;    // one-byte character of a key-down event, 0 when the key types none
    int wheel = 0;  // wheel steps of INPUT_MOUSEWHEEL
    float x = 0, y = 0;  // mouse position: canvas pixels, or layout units with a layout set
};

// Key codes: the Windows virtual-key numbering, which the game's data and bindings use.
enum : int {
    HGEK_LBUTTON = 0x01, HGEK_RBUTTON = 0x02, HGEK_MBUTTON = 0x04,
    HGEK_ESCAPE = 0x1B, HGEK_BACKSPACE = 0x08, HGEK_TAB = 0x09, HGEK_ENTER = 0x0D, HGEK_SPACE = 0x20,
    HGEK_SHIFT = 0x10, HGEK_CTRL = 0x11, HGEK_ALT = 0x12,
    HGEK_LWIN = 0x5B, HGEK_RWIN = 0x5C, HGEK_APPS = 0x5D,
    HGEK_PAUSE = 0x13, HGEK_CAPSLOCK = 0x14, HGEK_NUMLOCK = 0x90, HGEK_SCROLLLOCK = 0x91,
    HGEK_PGUP = 0x21, HGEK_PGDN = 0x22, HGEK_HOME = 0x24, HGEK_END = 0x23,
    HGEK_INSERT = 0x2D, HGEK_DELETE = 0x2E,
    HGEK_LEFT = 0x25, HGEK_UP = 0x26, HGEK_RIGHT = 0x27, HGEK_DOWN = 0x28,
    HGEK_0 = 0x30, HGEK_9 = 0x39,
    HGEK_A = 0x41, HGEK_Z = 0x5A,
    HGEK_GRAVE = 0xC0, HGEK_MINUS = 0xBD, HGEK_EQUALS = 0xBB, HGEK_BACKSLASH = 0xDC,
    HGEK_LBRACKET = 0xDB, HGEK_RBRACKET = 0xDD, HGEK_SEMICOLON = 0xBA, HGEK_APOSTROPHE = 0xDE,
    HGEK_COMMA = 0xBC, HGEK_PERIOD = 0xBE, HGEK_SLASH = 0xBF,
    HGEK_NUMPAD0 = 0x60, HGEK_NUMPAD9 = 0x69,
    HGEK_MULTIPLY = 0x6A, HGEK_DIVIDE = 0x6F, HGEK_ADD = 0x6B, HGEK_SUBTRACT = 0x6D, HGEK_DECIMAL = 0x6E,
    HGEK_F1 = 0x70, HGEK_F12 = 0x7B,
};

// States. The numbers are the ones the engine's callers use.
enum hgeBoolState : int {
    HGE_WINDOWED = 1,
    HGE_ZBUFFER = 2,
    HGE_TEXTUREFILTER = 3,
    HGE_USESOUND = 4,
    HGE_DONTSUSPEND = 5,
    HGE_HIDEMOUSE = 6,
    HGE_SHOWSPLASH = 7,
};

enum hgeFuncState : int {
    HGE_FRAMEFUNC = 8,
    HGE_RENDERFUNC = 9,
    HGE_FOCUSLOSTFUNC = 10,
    HGE_FOCUSGAINFUNC = 11,
    HGE_GFXRESTOREFUNC = 12,
    HGE_EXITFUNC = 13,
    ModeSwitchFuncState = 1003,  // called after a display-mode switch
};

enum hgeHwndState : int {
    HGE_HWND = 15,
    HGE_HWNDPARENT = 16,
};

enum hgeIntState : int {
    HGE_SCREENWIDTH = 17,
    HGE_SCREENHEIGHT = 18,
    HGE_SCREENBPP = 19,
    HGE_FPS = 24,
    HGE_ICON = 26,  // resource id of the window icon; 0 = none
    FullscreenWidthState = 1001,   // -1 = the desktop's; holds the size taken after System_Initiate
    FullscreenHeightState = 1002,
    // The size of the rectangle the caller lays its screen out in, in its own units; 0 (either
    // one): no layout, coordinates are canvas pixels. With both set, every position given
    // (vertices, Input_SetMousePos) and every one reported (Input_GetMousePos, input events) is
    // in layout units: the rectangle is scaled uniformly to fit the screen and centred on it (the
    // canvas; a backend with a window fits it to the whole window, full screen the desktop), and
    // what is drawn beyond its edges shows in the margins.
    LayoutWidthState = 1004,
    LayoutHeightState = 1005,
};

enum hgeStringState : int {
    HGE_TITLE = 27,
    HGE_LOGFILE = 29,
};

using hgeCallback = bool (*)();
