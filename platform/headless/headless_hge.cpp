/*
 * Runs the game loop in memory: scripted input goes in, the registered callbacks run, and quads,
 * textures and log lines are kept for reading back. System_Initiate must succeed before
 * Gfx_BeginScene will; System_Start then repeats StepFrame, which delivers pending focus, mode and
 * close requests, takes the frame's input and calls the frame and render functions. Settings and
 * layout placement live in states_, input events in input_, pixels in textures_. Frame time and
 * the millisecond clock are separate: StepFrame itself moves only the first.
 */
#include "platform/headless/headless_hge.h"

#include <cstdio>
#include <new>

#include "platform/system/image_decode.h"
#include "platform/system/memory_shortage.h"

namespace {
HeadlessHge* g_live = nullptr;
std::string g_fail_next_initiate;
}  // namespace

void HeadlessHge::FailNextInitiate(const std::string& message) { g_fail_next_initiate = message; }

HeadlessHge* GetHeadlessHge() { return g_live; }

HeadlessHge::HeadlessHge() {
    g_live = this;
    // The swap hands the armed message to this instance and leaves the global empty, so only one
    // interface fails.
    initiate_error_.swap(g_fail_next_initiate);
}

HeadlessHge::~HeadlessHge() {
    // An older instance destroyed later must not clear the pointer to a newer one.
    if (g_live == this) g_live = nullptr;
}

void HeadlessHge::Release() {
    if (--refs_ == 0) {
        System_Shutdown();
        delete this;
    }
}

bool HeadlessHge::System_Initiate() {
    // The message is kept, so each further try fails too until SetInitiateFails clears it.
    if (!initiate_error_.empty()) {
        error_ = initiate_error_;
        return false;
    }
    initiated_ = true;
    if (!states_.Get(HGE_WINDOWED)) {
        // Full screen takes the requested size, or the desktop's for -1.
        if (states_.Get(FullscreenWidthState) == -1 || states_.Get(FullscreenHeightState) == -1) {
            // A single -1 replaces both sizes: 800 by -1 becomes the default desktop, 1920 by
            // 1080.
            states_.Set(FullscreenWidthState, desktop_w_);
            states_.Set(FullscreenHeightState, desktop_h_);
        }
    }
    time_ = 0;
    delta_ = 0;
    return true;
}

void HeadlessHge::System_Shutdown() {
    initiated_ = false;
    textures_.Clear();
}

void HeadlessHge::BeginFrameInput() {
    input_.BeginFrame();
    wheel_ = pending_wheel_;
    // Steps added during this frame's callbacks gather for the next frame.
    pending_wheel_ = 0;
    last_char_ = input_.Events().LastChar();
}

bool HeadlessHge::StepFrame() {
    if (before_frame_) before_frame_(frames_run_);
    for (bool gained : pending_focus_) {
        hgeCallback f = states_.Get(gained ? HGE_FOCUSGAINFUNC : HGE_FOCUSLOSTFUNC);
        if (f) f();
    }
    pending_focus_.clear();
    if (mode_switch_requested_) {
        // Cleared before the call, so a switch requested inside the callback waits for the next
        // frame.
        mode_switch_requested_ = false;
        if (hgeCallback f = states_.Get(ModeSwitchFuncState)) f();
    }
    if (close_requested_) {
        close_requested_ = false;
        hgeCallback exit_func = states_.Get(HGE_EXITFUNC);
        // An exit function that returns false keeps the loop running and uses up the request.
        // Without one the loop ends, before this frame is counted.
        if (!exit_func || exit_func()) return false;
    }
    BeginFrameInput();
    delta_ = frame_delta_;
    time_ += frame_delta_;
    // Rounded to the nearest whole: 0.03 s gives 33.3 + 0.5, cut to 33. A zero delta gives 0 and
    // avoids the division.
    fps_ = frame_delta_ > 0 ? static_cast<int>(1.0f / frame_delta_ + 0.5f) : 0;
    ++frames_run_;
    bool done = false;
    if (hgeCallback frame = states_.Get(HGE_FRAMEFUNC)) done = frame();
    if (done) return false;  // the last frame is not drawn
    if (hgeCallback render = states_.Get(HGE_RENDERFUNC)) render();
    return true;
}

bool HeadlessHge::System_Start() {
    if (std::string why = states_.StartError(initiated_); !why.empty()) {
        error_ = why;
        return false;
    }
    // Reaching max_frames_ counts as a normal end, so the result is still true.
    for (int i = 0; i < max_frames_; ++i)
        if (!StepFrame()) break;
    return true;
}

void HeadlessHge::System_Log(const char* text) {
    // A std::string cannot be built from null, so a null text is recorded as an empty line.
    log_lines_.emplace_back(text ? text : "");
    states_.Log(text);
}

void HeadlessHge::System_Snapshot(const char* filename) {
    ++snapshots_;
    last_snapshot_ = filename ? filename : "";
}

void HeadlessHge::System_SetState(hgeBoolState state, bool value) { states_.Set(state, value); }
void HeadlessHge::System_SetState(hgeFuncState state, hgeCallback value) { states_.Set(state, value); }
void HeadlessHge::System_SetState(hgeHwndState state, HWND value) {
    if (state == HGE_HWNDPARENT) states_.SetParentWindow(value);
}
void HeadlessHge::System_SetState(hgeIntState state, int value) { states_.Set(state, value); }
void HeadlessHge::System_SetState(hgeStringState state, const char* value) { states_.Set(state, value); }

bool HeadlessHge::System_GetState(hgeBoolState state) { return states_.Get(state); }
hgeCallback HeadlessHge::System_GetState(hgeFuncState state) { return states_.Get(state); }
HWND HeadlessHge::System_GetState(hgeHwndState state) {
    // A window exists once initiated; its handle is this object.
    if (state == HGE_HWND) return initiated_ ? static_cast<HWND>(this) : nullptr;
    return states_.ParentWindow();
}
int HeadlessHge::System_GetState(hgeIntState state) { return states_.Get(state); }
const char* HeadlessHge::System_GetState(hgeStringState state) { return states_.Get(state); }

void HeadlessHge::SetKey(int key, bool down, int chr) {
    if (key < 0 || key > 255) return;
    // Asking for the state the key already has pushes no event.
    if (input_.Arrived(key) == down) return;
    input_.SetHeld(key, down);
    hgeInputEvent e;
    const bool mouse = key == HGEK_LBUTTON || key == HGEK_RBUTTON || key == HGEK_MBUTTON;
    e.type = mouse ? (down ? INPUT_MBUTTONDOWN : INPUT_MBUTTONUP) : (down ? INPUT_KEYDOWN : INPUT_KEYUP);
    e.key = key;
    if (down && !mouse) e.chr = chr;
    e.x = mouse_x_;
    e.y = mouse_y_;
    input_.Push(e);
}

void HeadlessHge::PushEvent(const hgeInputEvent& event) { input_.Push(event); }

void HeadlessHge::TypeKey(int key, int chr) {
    hgeInputEvent e;
    e.type = INPUT_KEYDOWN;
    e.key = key;
    e.chr = chr;
    e.x = mouse_x_;
    e.y = mouse_y_;
    input_.Push(e);
}

void HeadlessHge::SetMouse(float x, float y) {
    mouse_x_ = x;
    mouse_y_ = y;
}

void HeadlessHge::MoveMouse(float x, float y) {
    SetMouse(x, y);
    hgeInputEvent e;
    e.type = INPUT_MOUSEMOVE;
    e.x = x;
    e.y = y;
    input_.Push(e);
}

void HeadlessHge::Input_GetMousePos(float* x, float* y) {
    float px = mouse_x_, py = mouse_y_;
    // input_ may replace the scripted position with the one it holds for the frame; either way
    // these are canvas pixels until ToLayout converts them.
    input_.FramePointer(&px, &py);
    states_.Placement().ToLayout(px, py);
    if (x) *x = px;
    if (y) *y = py;
}

void HeadlessHge::Input_SetMousePos(float x, float y) {
    states_.Placement().ToCanvas(x, y);
    SetMouse(x, y);
    // Without this, a read later in the same frame could still return the pointer held from before
    // the warp.
    input_.ForgetFramePointer();
}

bool HeadlessHge::Input_GetKeyState(int key) { return input_.KeyDown(key); }

bool HeadlessHge::Input_GetEvent(hgeInputEvent* event) {
    if (!input_.Events().Pop(event)) return false;
    // Converted as the event is popped, so the layout set at that moment applies, not the one at
    // the push.
    if (event) states_.Placement().ToLayout(event->x, event->y);
    return true;
}

bool HeadlessHge::Gfx_BeginScene(HTARGET) {
    if (begin_scene_fails_ || !initiated_) return false;
    in_scene_ = true;
    // Cleared here and not in Gfx_EndScene, so the quads of a finished scene stay readable until
    // the next one begins.
    quads_.clear();
    stats_ = Stats{};
    batch_open_ = false;
    return true;
}

void HeadlessHge::Gfx_EndScene() {
    if (!in_scene_) return;
    in_scene_ = false;
    batch_open_ = false;
    // Published only now, so FrameStats does not show a half-drawn scene.
    frame_stats_ = stats_;
    ++scenes_drawn_;
}

// A batch runs on while texture and blend stay the same, for quads and triples alike. With one
// blend, textures A, A, B, A give 3 draw calls and 2 texture switches; the scene's first batch is
// not a switch.
void HeadlessHge::Submit(HTEXTURE tex, int blend) {
    if (!batch_open_ || tex != batch_tex_ || blend != batch_blend_) {
        ++stats_.draw_calls;
        if (batch_open_ && tex != last_tex_) ++stats_.texture_switches;
        batch_open_ = true;
        batch_tex_ = tex;
        batch_blend_ = blend;
        last_tex_ = tex;
    }
}

void HeadlessHge::Gfx_RenderQuad(const hgeQuad* quad) {
    if (!quad || !in_scene_) return;
    quads_.push_back(*quad);
    // Only the stored copy is moved to canvas positions; the caller's quad stays as it was.
    states_.Placement().ToCanvas(quads_.back().v, 4);
    ++stats_.quads;
    Submit(quad->tex, quad->blend);
}

void HeadlessHge::Gfx_RenderTriple(const hgeTriple* triple) {
    if (!triple || !in_scene_) return;
    ++stats_.triples;
    Submit(triple->tex, triple->blend);
}

HTEXTURE HeadlessHge::Texture_Create(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    // Casting before multiplying keeps the count from overflowing int: 50000 by 50000 is
    // 2,500,000,000 texels.
    return textures_.Add(width, height,
                         std::vector<DWORD>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0));
}

HTEXTURE HeadlessHge::Texture_LoadFromMemory(const void* data, std::size_t size) {
    platform::DecodedImage image;
    if (!platform::DecodeImage(data, size, image)) {
        // Keeps the decoder's reason for System_GetErrorMessage.
        error_ = image.error;
        return 0;
    }
    return Texture_CreateFromTexels(image.width, image.height, image.texels.data());
}

HTEXTURE HeadlessHge::Texture_CreateFromTexels(int width, int height, const DWORD* texels) {
    if (!texels || width <= 0 || height <= 0) return 0;
    // The copy is the texture's own memory: a copy that cannot be had is a texture not made.
    try {
        return textures_.Add(width, height,
                             std::vector<DWORD>(texels, texels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height)));
    } catch (const std::bad_alloc&) {
        error_ = "out of memory";
        platform::NotePictureShortOfMemory();
        return 0;
    }
}

void HeadlessHge::Texture_Free(HTEXTURE tex) { textures_.Erase(tex); }
int HeadlessHge::Texture_GetWidth(HTEXTURE tex) { return textures_.Width(tex); }
int HeadlessHge::Texture_GetHeight(HTEXTURE tex) { return textures_.Height(tex); }

DWORD* HeadlessHge::Texture_Lock(HTEXTURE tex, bool read_only, int left, int top, int width, int height) {
    return textures_.Lock(tex, read_only, left, top, width, height);
}

void HeadlessHge::Texture_Unlock(HTEXTURE tex) { textures_.Unlock(tex); }

// Returns a copy, so later locks do not change it; an unknown texture gives an empty vector.
std::vector<DWORD> HeadlessHge::TexturePixels(HTEXTURE tex) const {
    const platform::StoredTexture* t = textures_.Find(tex);
    return t ? t->texels : std::vector<DWORD>{};
}

int HeadlessHge::LockCount(HTEXTURE tex) const {
    const platform::StoredTexture* t = textures_.Find(tex);
    return t ? t->locks : 0;
}

int HeadlessHge::UnlockCount(HTEXTURE tex) const {
    const platform::StoredTexture* t = textures_.Find(tex);
    return t ? t->unlocks : 0;
}
