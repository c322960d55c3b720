// The SDL2 + OpenGL 3.3 backend of the platform interface: a real window.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/hge/backend_state.h"
#include "platform/hge/hge.h"
#include "platform/hge/texture_store.h"
#include "platform/sdl/sdl_renderer.h"

struct SDL_Window;
union SDL_Event;

namespace sdl_backend {
struct GlApi;
}

class SdlHge final : public HGE {
public:
    using Stats = sdl_backend::RenderStats;

    SdlHge();
    ~SdlHge() override;
    SdlHge(const SdlHge&) = delete;
    SdlHge& operator=(const SdlHge&) = delete;

    void AddRef() { ++refs_; }
    // Counters of the last finished scene.
    const Stats& FrameStats() const;
    // Textures one draw call can sample.
    int TexturesPerBatch() const { return renderer_ ? renderer_->UnitCount() : 0; }

    void Release() override;
    bool System_Initiate() override;
    void System_Shutdown() override;
    bool System_Start() override;
    const char* System_GetErrorMessage() override { return error_.c_str(); }
    void System_Log(const char* text) override;
    void System_Snapshot(const char* filename) override;
    void System_SetState(hgeBoolState state, bool value) override;
    void System_SetState(hgeFuncState state, hgeCallback value) override;
    void System_SetState(hgeHwndState state, HWND value) override;
    void System_SetState(hgeIntState state, int value) override;
    void System_SetState(hgeStringState state, const char* value) override;
    bool System_GetState(hgeBoolState state) override;
    hgeCallback System_GetState(hgeFuncState state) override;
    HWND System_GetState(hgeHwndState state) override;
    int System_GetState(hgeIntState state) override;
    const char* System_GetState(hgeStringState state) override;
    float Timer_GetTime() override { return time_; }
    float Timer_GetDelta() override { return delta_; }
    int Timer_GetFPS() override { return fps_; }
    void Input_GetMousePos(float* x, float* y) override;
    void Input_SetMousePos(float x, float y) override;
    int Input_GetMouseWheel() override { return wheel_; }
    bool Input_GetKeyState(int key) override;
    int Input_GetChar() override { return last_char_; }
    bool Input_GetEvent(hgeInputEvent* event) override;
    bool Gfx_BeginScene(HTARGET target) override;
    void Gfx_EndScene() override;
    void Gfx_Clear(DWORD color) override;
    void Gfx_RenderQuad(const hgeQuad* quad) override;
    void Gfx_RenderTriple(const hgeTriple* triple) override;
    HTEXTURE Texture_Create(int width, int height) override;
    HTEXTURE Texture_LoadFromMemory(const void* data, std::size_t size) override;
    HTEXTURE Texture_CreateFromTexels(int width, int height, const DWORD* texels) override;
    void Texture_Free(HTEXTURE tex) override;
    int Texture_GetWidth(HTEXTURE tex) override;
    int Texture_GetHeight(HTEXTURE tex) override;
    DWORD* Texture_Lock(HTEXTURE tex, bool read_only, int left, int top, int width, int height) override;
    void Texture_Unlock(HTEXTURE tex) override;

private:
    using Clock = std::chrono::steady_clock;

    bool Fail(const std::string& message);
    bool OpenWindow();
    void DestroyWindow();
    void SetWindowIcon();
    bool TextureSizeFits(int width, int height) const;
    HTEXTURE AddTexture(int width, int height, const DWORD* texels);
    void SwitchMode(bool windowed);
    // A window of the canvas's size fits the display's usable area (true when that is unknown).
    bool CanvasFitsTheDesktop() const;
    void WriteSnapshot(const std::string& name);
    void TakeDesktopSize();
    void PollFrameEvents();
    void HandleEvent(const SDL_Event& event);
    void PushInputEvent(int type, int key, int flags);
    void SetHeld(int key, bool down);
    // A window pixel in the units the engine reads: the layout's, else the canvas's.
    void WindowToEngine(int wx, int wy, float* x, float* y);
    void ApplyLayout();
    // The renderer's name of a texture handle (0: none, drawn untextured).
    unsigned GpuName(HTEXTURE tex);

    int refs_ = 1;
    bool initiated_ = false;
    bool video_started_ = false;
    bool offscreen_ = false;
    std::string error_;

    platform::BackendStates states_;

    // Window and renderer.
    SDL_Window* window_ = nullptr;
    void* gl_context_ = nullptr;
    std::unique_ptr<sdl_backend::GlApi> gl_;
    std::unique_ptr<sdl_backend::GlRenderer> renderer_;
    bool in_scene_ = false;
    std::string pending_snapshot_;  // file of a snapshot to take at the end of the next scene
    bool has_focus_ = true;

    // Time.
    Clock::time_point start_time_;
    float time_ = 0, delta_ = 0;
    int fps_ = 0;

    // Input: as it arrives, and as the current frame takes it.
    platform::FrameInput input_;
    int held_count_[256] = {};
    bool scancode_held_[512] = {};
    bool mode_key_down_ = false;  // the Enter of an Alt+Enter is held
    bool close_requested_ = false;
    float mouse_x_ = 0, mouse_y_ = 0;  // where the pointer is now, in the units the engine reads
    int wheel_ = 0;
    int last_char_ = 0;

    platform::TextureStore textures_;
    static constexpr HTEXTURE kNoHandle = ~HTEXTURE{0};
    HTEXTURE drawn_handle_ = kNoHandle;  // the handle GpuName last looked up, and its name
    unsigned drawn_gpu_name_ = 0;
};

// The interface is one object: a second call hands out the same one with one more reference.
HGE* CreateSdlHge();
