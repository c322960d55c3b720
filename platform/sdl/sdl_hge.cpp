// PLATFORM: Linux desktops through SDL2 with an OpenGL 3.3 core driver (checked on X11 under
//   Xvfb and on SDL's offscreen EGL driver, which the tests use).
// LIMITATIONS:
//   - Full screen is a desktop-sized borderless window: a requested full-screen size other than
//     the desktop's is not honoured, and states 1001/1002 report the desktop size taken.
//   - A layout (states 1004/1005) is placed on the whole window, so that in full screen its
//     margins are the desktop's (what the caller's full-screen offsets assume), not the
//     letterboxed canvas's; the canvas is then only the size of a snapshot, which shows the
//     largest rectangle of its shape centred in the window.
//   - Render targets are not supported (Gfx_BeginScene with a target fails).
//   - A snapshot in full screen is the letterbox rectangle scaled back to the screen size. One
//     asked for between frames is of the frame last shown where the driver keeps it after the
//     swap (Mesa's software GL, single-buffered surfaces); elsewhere it is of the next frame,
//     written when that frame ends.
//   - HGE_ICON names the image "icon_<id>.png" in the working folder (the program folder), in
//     place of a resource of the program file; one larger than 256 a side is scaled down to that.
//   - HGE_HWNDPARENT, HGE_FPS, HGE_SCREENBPP, HGE_USESOUND and HGE_SHOWSPLASH are
//     stored and reported but change nothing; the loop never suspends (as with HGE_DONTSUSPEND).
//   - The graphics-restore function is never called: OpenGL keeps textures across mode switches.
//   - Only the driver holds a texture's texels: Texture_Lock reads the whole texture back from it
//     and the texels are dropped again at Texture_Unlock.
//   - Key-down characters are printable Latin-1 plus Backspace, Tab, Enter and Escape.
//   - Alt+Enter switches between full screen and a window, as setting HGE_WINDOWED does, but
//     leaves full screen only for a window that fits the display's usable area; that Enter
//     reaches no input state.
//   - The screen size is taken at System_Initiate; later changes of it are ignored.
// DEPENDENCIES: SDL2 (video and events only; sound opens its own subsystem), an OpenGL 3.3
//   core driver, SDL2_image through platform/system/image_decode.h for images and PNG output.
#include "platform/sdl/sdl_hge.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>

#include "platform/sdl/sdl_display_lost.h"
#include "platform/sdl/sdl_gl.h"
#include "platform/sdl/sdl_keymap.h"
#include "platform/sdl/sdl_video.h"
#include "platform/system/image_decode.h"
#include "platform/system/memory_shortage.h"
#include "platform/system/regular_file.h"

namespace {

SdlHge* g_instance = nullptr;

constexpr int kMaxSnapshotNumber = 999;

// Typed characters travel as one byte, as a one-byte code page would give them: the printable
// part of Latin-1. Returns the next code point of UTF-8 text and advances past it.
unsigned NextCodePoint(const char*& p) {
    const auto c = static_cast<unsigned char>(*p++);
    int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0) return 0xFFFD;
    unsigned cp = extra == 0 ? c : c & (0x3F >> extra);
    for (; extra > 0; --extra) {
        if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(*p++) & 0x3F);
    }
    return cp;
}

bool IsTypedByte(unsigned cp) { return (cp >= 0x20 && cp < 0x7F) || (cp >= 0xA0 && cp <= 0xFF); }

// Window systems show icons of at most this size, and X carries the whole icon in one window
// property: a huge one stalls the window manager's connection until the process is ended.
constexpr int kMaxIconSide = 256;

// The image scaled to fit max_side, each texel the average of the block it covers, taken over
// premultiplied colour so that transparent texels lend no colour to the edges.
platform::DecodedImage ScaledToFit(const platform::DecodedImage& image, int max_side) {
    const double scale = static_cast<double>(max_side) / std::max(image.width, image.height);
    platform::DecodedImage out;
    out.width = std::clamp(static_cast<int>(std::lround(image.width * scale)), 1, max_side);
    out.height = std::clamp(static_cast<int>(std::lround(image.height * scale)), 1, max_side);
    if (!out.texels.Allocate(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height))) return {};
    const auto edge = [](int i, int from, int to) { return static_cast<int>(static_cast<std::int64_t>(i) * from / to); };
    for (int y = 0; y < out.height; ++y) {
        const int y0 = edge(y, image.height, out.height);
        const int y1 = std::max(y0 + 1, edge(y + 1, image.height, out.height));
        for (int x = 0; x < out.width; ++x) {
            const int x0 = edge(x, image.width, out.width);
            const int x1 = std::max(x0 + 1, edge(x + 1, image.width, out.width));
            std::uint64_t a = 0, r = 0, g = 0, b = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const std::uint32_t t = image.texels[static_cast<std::size_t>(sy) * image.width + sx];
                    const std::uint32_t ta = t >> 24;
                    a += ta;
                    r += ((t >> 16) & 0xFF) * ta;
                    g += ((t >> 8) & 0xFF) * ta;
                    b += (t & 0xFF) * ta;
                }
            const std::uint64_t count = static_cast<std::uint64_t>(x1 - x0) * static_cast<std::uint64_t>(y1 - y0);
            std::uint32_t texel = 0;
            if (a > 0)
                texel = static_cast<std::uint32_t>((a / count) << 24 | (r / a) << 16 | (g / a) << 8 | (b / a));
            out.texels[static_cast<std::size_t>(y) * out.width + x] = texel;
        }
    }
    return out;
}

}  // namespace

HGE* CreateSdlHge() {
    if (g_instance) {
        g_instance->AddRef();
        return g_instance;
    }
    g_instance = new SdlHge();
    return g_instance;
}

SdlHge::SdlHge() { states_.Set(HGE_TEXTUREFILTER, true); }

SdlHge::~SdlHge() {
    System_Shutdown();
    if (g_instance == this) g_instance = nullptr;
}

void SdlHge::Release() {
    if (--refs_ == 0) delete this;
}

const SdlHge::Stats& SdlHge::FrameStats() const {
    static const Stats kNone;
    return renderer_ ? renderer_->LastSceneStats() : kNone;
}

bool SdlHge::Fail(const std::string& message) {
    error_ = message;
    DestroyWindow();
    return false;
}

// ---------------------------------------------------------------------------------------------
// Window and context

bool SdlHge::System_Initiate() {
    if (initiated_) return true;
    // Short of memory (an address-space limit below what the driver and the renderer ask for),
    // a step of the setup throws: the start fails as any other does, with its message, and what
    // was opened is closed first, which frees what the message needs.
    try {
        return OpenWindow();
    } catch (const std::bad_alloc&) {
        DestroyWindow();
        error_ = "Can't open the window: out of memory";
        return false;
    }
}

bool SdlHge::OpenWindow() {
    error_.clear();
    // With no display to open, SDL falls back to its offscreen driver unasked: the game would run
    // with no window to see, its software driver keeping every unflushed frame; that start fails.
    if (std::string why; !sdl_backend::StartVideo(why)) return Fail("Can't initialise SDL video: " + why);
    video_started_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    offscreen_ = driver && std::strcmp(driver, "offscreen") == 0;

    const int width = states_.Get(HGE_SCREENWIDTH);
    const int height = states_.Get(HGE_SCREENHEIGHT);
    if (width <= 0 || height <= 0) return Fail("Can't create window: bad screen size");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The canvas is drawn straight into the window, z-buffer included.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const bool windowed = states_.Get(HGE_WINDOWED);
    int window_w = width, window_h = height;
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!windowed) {
        SDL_DisplayMode desktop;
        if (SDL_GetDesktopDisplayMode(0, &desktop) != 0)
            return Fail(std::string("Can't read the desktop size: ") + SDL_GetError());
        window_w = desktop.w;
        window_h = desktop.h;
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow(states_.Get(HGE_TITLE), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               window_w, window_h, flags);
    if (!window_) return Fail(std::string("Can't create window: ") + SDL_GetError());
    SetWindowIcon();
    gl_context_ = SDL_GL_CreateContext(window_);
    if (!gl_context_) return Fail(std::string("Can't create an OpenGL 3.3 core context: ") + SDL_GetError());
    gl_ = std::make_unique<sdl_backend::GlApi>();
    if (std::string missing; !gl_->Load(missing)) return Fail("OpenGL function missing: " + missing);
    // Vsync paces the loop where the driver offers it; nothing else caps the frame rate.
    SDL_GL_SetSwapInterval(1);

    renderer_ = std::make_unique<sdl_backend::GlRenderer>(*gl_);
    if (std::string why; !renderer_->Init(width, height, why)) return Fail("Can't set up OpenGL: " + why);
    renderer_->SetLinearFilter(states_.Get(HGE_TEXTUREFILTER));
    ApplyLayout();

    if (!windowed) TakeDesktopSize();
    SDL_ShowCursor(states_.Get(HGE_HIDEMOUSE) ? SDL_DISABLE : SDL_ENABLE);
    SDL_StartTextInput();
    if (!offscreen_) sdl_backend::EndTheGameWhenTheDisplayGoes();

    initiated_ = true;
    has_focus_ = true;
    start_time_ = Clock::now();
    time_ = delta_ = 0;
    fps_ = 0;
    return true;
}

void SdlHge::TakeDesktopSize() {
    SDL_DisplayMode desktop;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (SDL_GetDesktopDisplayMode(display, &desktop) != 0) return;
    states_.Set(FullscreenWidthState, desktop.w);
    states_.Set(FullscreenHeightState, desktop.h);
}

void SdlHge::SetWindowIcon() {
    const int icon = states_.Get(HGE_ICON);
    if (icon == 0) return;
    std::string bytes;
    (void)platform::ReadRegularFile("icon_" + std::to_string(icon) + ".png", platform::kMaxWholeFileBytes, bytes);
    platform::DecodedImage image;
    if (!platform::DecodeImage(bytes.data(), bytes.size(), image)) return;  // no icon is no failure
    if (image.width > kMaxIconSide || image.height > kMaxIconSide) image = ScaledToFit(image, kMaxIconSide);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.texels.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void SdlHge::DestroyWindow() {
    if (gl_context_) SDL_GL_MakeCurrent(window_, gl_context_);
    for (auto& [handle, texture] : textures_.All())
        if (renderer_) renderer_->DeleteTexture(texture.gpu_name);
    textures_.Clear();
    drawn_handle_ = kNoHandle;
    renderer_.reset();  // its GL objects go while the context is still current
    gl_.reset();
    if (gl_context_) SDL_GL_DeleteContext(gl_context_);
    gl_context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    video_started_ = false;
    in_scene_ = false;
    initiated_ = false;
}

void SdlHge::System_Shutdown() { DestroyWindow(); }

bool SdlHge::CanvasFitsTheDesktop() const {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &usable) != 0) return true;
    return renderer_->CanvasWidth() <= usable.w && renderer_->CanvasHeight() <= usable.h;
}

void SdlHge::SwitchMode(bool windowed) {
    if (windowed) {
        if (SDL_SetWindowFullscreen(window_, 0) != 0) {
            error_ = std::string("Can't leave full screen: ") + SDL_GetError();
            states_.Set(HGE_WINDOWED, false);
            return;
        }
        SDL_SetWindowSize(window_, renderer_->CanvasWidth(), renderer_->CanvasHeight());
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else {
        if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            error_ = std::string("Can't go full screen: ") + SDL_GetError();
            states_.Set(HGE_WINDOWED, true);
            return;
        }
        TakeDesktopSize();
    }
    if (hgeCallback switched = states_.Get(ModeSwitchFuncState)) switched();
}

// ---------------------------------------------------------------------------------------------
// Main loop

bool SdlHge::System_Start() {
    if (std::string why = states_.StartError(initiated_); !why.empty()) {
        error_ = why;
        return false;
    }
    Clock::time_point last_frame = Clock::now();
    Clock::time_point fps_start = last_frame;
    int fps_frames = 0;
    for (;;) {
        PollFrameEvents();
        if (close_requested_) {
            close_requested_ = false;
            hgeCallback exit_func = states_.Get(HGE_EXITFUNC);
            if (!exit_func || exit_func()) break;
        }

        const Clock::time_point now = Clock::now();
        delta_ = std::chrono::duration<float>(now - last_frame).count();
        time_ = std::chrono::duration<float>(now - start_time_).count();
        last_frame = now;
        ++fps_frames;
        const float fps_span = std::chrono::duration<float>(now - fps_start).count();
        if (fps_span >= 1.0f) {
            fps_ = static_cast<int>(std::lround(static_cast<float>(fps_frames) / fps_span));
            fps_frames = 0;
            fps_start = now;
        }

        hgeCallback frame = states_.Get(HGE_FRAMEFUNC);
        if (frame && frame()) break;  // the last frame is not drawn
        if (hgeCallback render = states_.Get(HGE_RENDERFUNC)) render();
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Input

void SdlHge::PollFrameEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    input_.BeginFrame();
    wheel_ = input_.Events().Wheel();
    last_char_ = input_.Events().LastChar();
}

void SdlHge::PushInputEvent(int type, int key, int flags) {
    hgeInputEvent e;
    e.type = type;
    e.key = key;
    e.flags = flags;
    e.x = mouse_x_;
    e.y = mouse_y_;
    input_.Push(e);
}

void SdlHge::SetHeld(int key, bool down) {
    if (key <= 0 || key >= 256) return;
    held_count_[key] = down ? 1 : 0;
    input_.SetHeld(key, down);
}

void SdlHge::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            close_requested_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                close_requested_ = true;
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && has_focus_) {
                has_focus_ = false;
                // Button releases outside the window never arrive.
                for (int key : {HGEK_LBUTTON, HGEK_RBUTTON, HGEK_MBUTTON}) SetHeld(key, false);
                if (hgeCallback lost = states_.Get(HGE_FOCUSLOSTFUNC)) lost();
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !has_focus_) {
                has_focus_ = true;
                if (hgeCallback gained = states_.Get(HGE_FOCUSGAINFUNC)) gained();
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keysym& sym = event.key.keysym;
            // Alt+Enter switches between full screen and a window; the game never sees the Enter.
            if (sym.scancode == SDL_SCANCODE_RETURN || sym.scancode == SDL_SCANCODE_KP_ENTER) {
                if (event.type == SDL_KEYDOWN && (sym.mod & KMOD_ALT) != 0 && !event.key.repeat) {
                    mode_key_down_ = true;
                    const bool to_window = !states_.Get(HGE_WINDOWED);
                    if (!to_window || CanvasFitsTheDesktop()) System_SetState(HGE_WINDOWED, to_window);
                    break;
                }
                if (mode_key_down_) {
                    if (event.type == SDL_KEYUP) mode_key_down_ = false;
                    break;
                }
            }
            const int key = sdl_backend::KeyCodeFromSdl(sym.scancode, sym.sym);
            if (key == 0) break;
            const bool down = event.type == SDL_KEYDOWN;
            // Either Shift (Ctrl, Enter...) holds the one code: count the physical keys behind it.
            if (sym.scancode >= 0 && sym.scancode < SDL_NUM_SCANCODES && scancode_held_[sym.scancode] != down) {
                scancode_held_[sym.scancode] = down;
                held_count_[key] += down ? 1 : -1;
                input_.SetHeld(key, held_count_[key] > 0);
            }
            int flags = sdl_backend::InputFlagsFromSdl(sym.mod);
            if (down && event.key.repeat) flags |= HGEINP_REPEAT;
            PushInputEvent(down ? INPUT_KEYDOWN : INPUT_KEYUP, key, flags);
            if (down) input_.LastPushed()->chr = sdl_backend::ControlCharOfKey(key);
            break;
        }
        case SDL_TEXTINPUT:
            // The text of a key-down arrives right after it. Text with no key-down waiting (an
            // input method, a second character) becomes a key-down of key 0 of its own.
            for (const char* p = event.text.text; *p;) {
                const unsigned cp = NextCodePoint(p);
                if (!IsTypedByte(cp)) continue;
                const int c = static_cast<int>(cp);
                hgeInputEvent* last = input_.LastPushed();
                if (last && last->type == INPUT_KEYDOWN && last->key != 0 && last->chr == 0) {
                    last->chr = c;
                } else {
                    PushInputEvent(INPUT_KEYDOWN, 0, sdl_backend::InputFlagsFromSdl(SDL_GetModState()));
                    input_.LastPushed()->chr = c;
                }
            }
            break;
        case SDL_MOUSEMOTION:
            WindowToEngine(event.motion.x, event.motion.y, &mouse_x_, &mouse_y_);
            PushInputEvent(INPUT_MOUSEMOVE, 0, sdl_backend::InputFlagsFromSdl(SDL_GetModState()));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int key = 0;
            if (event.button.button == SDL_BUTTON_LEFT) key = HGEK_LBUTTON;
            else if (event.button.button == SDL_BUTTON_RIGHT) key = HGEK_RBUTTON;
            else if (event.button.button == SDL_BUTTON_MIDDLE) key = HGEK_MBUTTON;
            if (key == 0) break;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            WindowToEngine(event.button.x, event.button.y, &mouse_x_, &mouse_y_);
            SetHeld(key, down);
            PushInputEvent(down ? INPUT_MBUTTONDOWN : INPUT_MBUTTONUP, key,
                           sdl_backend::InputFlagsFromSdl(SDL_GetModState()));
            break;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.y == 0) break;
            PushInputEvent(INPUT_MOUSEWHEEL, 0, sdl_backend::InputFlagsFromSdl(SDL_GetModState()));
            input_.LastPushed()->wheel = event.wheel.y;
            break;
        default:
            break;
    }
}

void SdlHge::WindowToEngine(int wx, int wy, float* x, float* y) {
    int window_w = 0, window_h = 0;
    if (window_) SDL_GetWindowSize(window_, &window_w, &window_h);
    if (states_.HasLayout() && window_w > 0 && window_h > 0) {
        *x = static_cast<float>(wx);
        *y = static_cast<float>(wy);
        states_.PlaceLayoutOn(window_w, window_h).ToLayout(*x, *y);
        return;
    }
    const int canvas_w = renderer_ ? renderer_->CanvasWidth() : 0;
    const int canvas_h = renderer_ ? renderer_->CanvasHeight() : 0;
    const sdl_backend::Viewport fit = sdl_backend::FitCanvas(canvas_w, canvas_h, window_w, window_h);
    if (fit.w <= 0 || fit.h <= 0 || canvas_w <= 0 || canvas_h <= 0) {
        *x = static_cast<float>(wx);
        *y = static_cast<float>(wy);
        return;
    }
    *x = static_cast<float>(wx - fit.x) * static_cast<float>(canvas_w) / static_cast<float>(fit.w);
    *y = static_cast<float>(wy - fit.y) * static_cast<float>(canvas_h) / static_cast<float>(fit.h);
}

void SdlHge::Input_GetMousePos(float* x, float* y) {
    if (input_.FramePointer(x, y)) return;
    if (x) *x = mouse_x_;
    if (y) *y = mouse_y_;
}

void SdlHge::Input_SetMousePos(float x, float y) {
    mouse_x_ = x;
    mouse_y_ = y;
    input_.ForgetFramePointer();
    if (!window_ || !renderer_) return;
    int window_w = 0, window_h = 0;
    SDL_GetWindowSize(window_, &window_w, &window_h);
    if (states_.HasLayout() && window_w > 0 && window_h > 0) {
        states_.PlaceLayoutOn(window_w, window_h).ToCanvas(x, y);
        SDL_WarpMouseInWindow(window_, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
        return;
    }
    const int canvas_w = renderer_->CanvasWidth(), canvas_h = renderer_->CanvasHeight();
    const sdl_backend::Viewport fit = sdl_backend::FitCanvas(canvas_w, canvas_h, window_w, window_h);
    SDL_WarpMouseInWindow(window_, fit.x + static_cast<int>(std::lround(x * static_cast<float>(fit.w) / static_cast<float>(canvas_w))),
                          fit.y + static_cast<int>(std::lround(y * static_cast<float>(fit.h) / static_cast<float>(canvas_h))));
}

bool SdlHge::Input_GetKeyState(int key) { return input_.KeyDown(key); }

bool SdlHge::Input_GetEvent(hgeInputEvent* event) { return input_.Events().Pop(event); }

// ---------------------------------------------------------------------------------------------
// Log, snapshot and states

void SdlHge::System_Log(const char* text) { states_.Log(text); }

void SdlHge::System_Snapshot(const char* filename) {
    if (!initiated_) return;
    std::string name = filename ? filename : "";
    if (name.empty()) {
        for (int i = 1; i <= kMaxSnapshotNumber && name.empty(); ++i) {
            char candidate[32];
            std::snprintf(candidate, sizeof candidate, "shot%03d.png", i);
            std::error_code ec;
            if (!std::filesystem::exists(candidate, ec) && !ec) name = candidate;
        }
        if (name.empty()) {
            error_ = "System_Snapshot: no free shot file name";
            return;
        }
    }
    // Where the driver drops the frame at the swap, the next frame is taken before its swap.
    if (in_scene_ || renderer_->FrameKeptAfterSwap()) WriteSnapshot(name);
    else pending_snapshot_ = name;
}

void SdlHge::WriteSnapshot(const std::string& name) {
    const sdl_backend::Pixels pixels = renderer_->ReadCanvas();
    if (pixels.texels.empty() || !platform::WritePng(name.c_str(), pixels.width, pixels.height, pixels.texels.data()))
        error_ = "System_Snapshot: can't write " + name;
}

void SdlHge::System_SetState(hgeBoolState state, bool value) {
    const bool old = states_.Get(state);
    states_.Set(state, value);
    if (!initiated_) return;
    switch (state) {
        case HGE_WINDOWED:
            if (value != old) SwitchMode(value);
            break;
        case HGE_TEXTUREFILTER:
            renderer_->SetLinearFilter(value);
            break;
        case HGE_HIDEMOUSE:
            SDL_ShowCursor(value ? SDL_DISABLE : SDL_ENABLE);
            break;
        default:
            break;
    }
}

void SdlHge::System_SetState(hgeFuncState state, hgeCallback value) { states_.Set(state, value); }

void SdlHge::System_SetState(hgeHwndState state, HWND value) {
    if (state == HGE_HWNDPARENT) states_.SetParentWindow(value);
}

void SdlHge::System_SetState(hgeIntState state, int value) {
    // The canvas is built at System_Initiate.
    if (initiated_ && (state == HGE_SCREENWIDTH || state == HGE_SCREENHEIGHT)) return;
    states_.Set(state, value);
    if (state == LayoutWidthState || state == LayoutHeightState) ApplyLayout();
}

void SdlHge::ApplyLayout() {
    if (!renderer_) return;
    const bool on = states_.HasLayout();
    renderer_->SetLayout(on ? states_.Get(LayoutWidthState) : 0, on ? states_.Get(LayoutHeightState) : 0);
}

void SdlHge::System_SetState(hgeStringState state, const char* value) {
    states_.Set(state, value);
    if (state == HGE_TITLE && window_) SDL_SetWindowTitle(window_, states_.Get(state));
}

bool SdlHge::System_GetState(hgeBoolState state) { return states_.Get(state); }
hgeCallback SdlHge::System_GetState(hgeFuncState state) { return states_.Get(state); }
HWND SdlHge::System_GetState(hgeHwndState state) {
    if (state == HGE_HWND) return window_;
    return states_.ParentWindow();
}
int SdlHge::System_GetState(hgeIntState state) { return states_.Get(state); }
const char* SdlHge::System_GetState(hgeStringState state) { return states_.Get(state); }

// ---------------------------------------------------------------------------------------------
// Drawing

bool SdlHge::Gfx_BeginScene(HTARGET target) {
    if (target != 0 || !initiated_ || in_scene_) return false;
    in_scene_ = true;
    int drawable_w = 0, drawable_h = 0;
    SDL_GL_GetDrawableSize(window_, &drawable_w, &drawable_h);
    renderer_->BeginScene(states_.Get(HGE_ZBUFFER), drawable_w, drawable_h);
    return true;
}

void SdlHge::Gfx_EndScene() {
    if (!in_scene_) return;
    in_scene_ = false;
    renderer_->EndScene();
    if (!pending_snapshot_.empty()) {
        WriteSnapshot(pending_snapshot_);
        pending_snapshot_.clear();
    }
    SDL_GL_SwapWindow(window_);
    // The offscreen driver's swap submits nothing: without a flush the software driver holds
    // every frame's commands.
    if (offscreen_) renderer_->Submit();
}

void SdlHge::Gfx_Clear(DWORD color) {
    if (in_scene_) renderer_->Clear(color);
}

unsigned SdlHge::GpuName(HTEXTURE tex) {
    // Runs of quads share a texture: the last one found is kept.
    if (tex != drawn_handle_) {
        const platform::StoredTexture* texture = textures_.Find(tex);
        drawn_handle_ = tex;
        drawn_gpu_name_ = texture ? texture->gpu_name : 0;
    }
    return drawn_gpu_name_;
}

void SdlHge::Gfx_RenderQuad(const hgeQuad* quad) {
    if (!quad || !in_scene_) return;
    renderer_->Draw(quad->v, 4, GpuName(quad->tex), quad->blend);
}

void SdlHge::Gfx_RenderTriple(const hgeTriple* triple) {
    if (!triple || !in_scene_) return;
    renderer_->Draw(triple->v, 3, GpuName(triple->tex), triple->blend);
}

// ---------------------------------------------------------------------------------------------
// Textures

bool SdlHge::TextureSizeFits(int width, int height) const {
    return initiated_ && width > 0 && height > 0 && width <= renderer_->MaxTextureSize() &&
           height <= renderer_->MaxTextureSize();
}

HTEXTURE SdlHge::AddTexture(int width, int height, const DWORD* texels) {
    if (!TextureSizeFits(width, height)) return 0;
    // The driver's copy is the only one: a lock reads it back.
    const HTEXTURE handle = textures_.Add(width, height, {});
    drawn_handle_ = kNoHandle;
    const unsigned gpu_name = renderer_->CreateTexture(width, height, texels);
    if (gpu_name == 0) {
        textures_.Erase(handle);
        error_ = "out of memory for a " + std::to_string(width) + " x " + std::to_string(height) + " texture";
        platform::NotePictureShortOfMemory();
        return 0;
    }
    textures_.Find(handle)->gpu_name = gpu_name;
    return handle;
}

HTEXTURE SdlHge::Texture_Create(int width, int height) {
    if (!TextureSizeFits(width, height)) return 0;
    const std::vector<DWORD> transparent(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    return AddTexture(width, height, transparent.data());
}

HTEXTURE SdlHge::Texture_LoadFromMemory(const void* data, std::size_t size) {
    if (!initiated_) {
        error_ = "Texture_LoadFromMemory: no renderer";
        return 0;
    }
    // Decoded straight into the buffer the driver copies from, and dropped once it has.
    platform::DecodedImage image;
    if (!platform::DecodeImage(data, size, image, renderer_->MaxTextureSize())) {
        error_ = image.error;
        return 0;
    }
    return AddTexture(image.width, image.height, image.texels.data());
}

HTEXTURE SdlHge::Texture_CreateFromTexels(int width, int height, const DWORD* texels) {
    if (!texels || !TextureSizeFits(width, height)) {
        error_ = "Texture_CreateFromTexels: no renderer, or a size the driver does not take";
        return 0;
    }
    return AddTexture(width, height, texels);
}

void SdlHge::Texture_Free(HTEXTURE tex) {
    platform::StoredTexture* t = textures_.Find(tex);
    if (!t) return;
    renderer_->DeleteTexture(t->gpu_name);
    textures_.Erase(tex);
    drawn_handle_ = kNoHandle;
}

int SdlHge::Texture_GetWidth(HTEXTURE tex) { return textures_.Width(tex); }
int SdlHge::Texture_GetHeight(HTEXTURE tex) { return textures_.Height(tex); }

DWORD* SdlHge::Texture_Lock(HTEXTURE tex, bool read_only, int left, int top, int width, int height) {
    platform::StoredTexture* t = textures_.Find(tex);
    if (!t || t->locked) return nullptr;
    // The texels live only while locked.
    t->texels = renderer_->ReadTexture(t->gpu_name, t->width, t->height);
    DWORD* texels = textures_.Lock(tex, read_only, left, top, width, height);
    if (!texels) t->texels = {};
    return texels;
}

void SdlHge::Texture_Unlock(HTEXTURE tex) {
    platform::StoredTexture* t = textures_.Find(tex);
    if (!t || !t->locked) return;
    if (textures_.Unlock(tex))
        renderer_->UploadTexture(t->gpu_name, t->lock_x, t->lock_y, t->lock_w, t->lock_h, t->width, t->LockedFirst());
    t->texels = {};
}
