// PLATFORM: none (no window, no GPU, no audio device).
// LIMITATIONS: nothing is rasterised; System_Snapshot writes no file. Textures are kept as
//   texel arrays so that locking and decoding behave as on the real backend.
// DEPENDENCIES: SDL2_image for decoding (no video subsystem needed).
//
// The clock advances by a fixed frame delta that the test sets; input is scripted; every quad is
// recorded with the batching the real renderer would do, so tests can count draw calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/hge/backend_state.h"
#include "platform/hge/hge.h"
#include "platform/hge/texture_store.h"

class HeadlessHge final : public HGE {
public:
    HeadlessHge();
    ~HeadlessHge() override;

    // Scripting.
    void SetFrameDelta(float seconds) { frame_delta_ = seconds; }
    // System_Start stops after this many frames even if the frame function never asks to.
    void SetMaxFrames(int frames) { max_frames_ = frames; }
    // Runs at the start of every frame, before input is taken and the frame function runs.
    void SetBeforeFrame(std::function<void(int frame)> hook) { before_frame_ = std::move(hook); }
    // A key goes down or up now, as on a real keyboard: a press and its release scripted before
    // one frame read down in that frame and up in the next. A key-down's event carries the
    // character it types, if any.
    void SetKey(int key, bool down, int chr = 0);
    // Scripted positions are where the pointer is on the canvas (pixels); with a layout set the
    // engine reads them in layout units, as it would from a real window.
    void PushEvent(const hgeInputEvent& event);
    void TypeKey(int key, int chr);  // a key-down event carrying a character
    // Puts the pointer there without a report, as a warp would.
    void SetMouse(float x, float y);
    // Moves the pointer there and reports the move, as a real window reports each motion.
    void MoveMouse(float x, float y);
    void AddWheel(int steps) { pending_wheel_ += steps; }
    void RequestClose() { close_requested_ = true; }  // the window's close button
    void LoseFocus() { pending_focus_.push_back(false); }
    void GainFocus() { pending_focus_.push_back(true); }
    void SwitchMode() { mode_switch_requested_ = true; }
    void SetBeginSceneFails(bool fails) { begin_scene_fails_ = fails; }
    void SetInitiateFails(const std::string& message) { initiate_error_ = message; }
    // The next interface made fails its System_Initiate with this message.
    static void FailNextInitiate(const std::string& message);
    void SetDesktopSize(int width, int height) { desktop_w_ = width; desktop_h_ = height; }
    // The virtual millisecond clock behind platform::TimeGetTime while this backend lives.
    std::uint32_t ClockMs() const { return clock_ms_; }
    void AdvanceClock(std::uint32_t ms) { clock_ms_ += ms; }

    // Records.
    using Stats = platform::RenderStats;
    // Since the last BeginScene, placed on the canvas as a real window would draw them.
    const std::vector<hgeQuad>& Quads() const { return quads_; }
    const Stats& FrameStats() const { return frame_stats_; }      // of the last finished scene
    void ClearQuads() { quads_.clear(); }
    // Every System_Log line, whether or not a log file is set.
    const std::vector<std::string>& LogLines() const { return log_lines_; }
    void ClearLog() { log_lines_.clear(); }
    int FramesRun() const { return frames_run_; }
    int ScenesDrawn() const { return scenes_drawn_; }
    bool Initiated() const { return initiated_; }
    std::vector<DWORD> TexturePixels(HTEXTURE tex) const;
    int LiveTextures() const { return textures_.Count(); }
    int LockCount(HTEXTURE tex) const;
    int UnlockCount(HTEXTURE tex) const;
    int SnapshotsTaken() const { return snapshots_; }
    const std::string& LastSnapshotName() const { return last_snapshot_; }

    // HGE.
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
    void Gfx_Clear(DWORD color) override { clear_color_ = color; }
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

    // Runs one frame of the loop (input, frame function, render function). False when the loop
    // would end after it.
    bool StepFrame();

private:
    void Submit(HTEXTURE tex, int blend);
    void BeginFrameInput();

    int refs_ = 1;
    bool initiated_ = false;
    std::string error_;
    std::string initiate_error_;

    platform::BackendStates states_;
    int desktop_w_ = 1920, desktop_h_ = 1080;

    // Loop and time.
    float frame_delta_ = 1.0f / 60.0f;
    int max_frames_ = 100000;
    std::function<void(int)> before_frame_;
    float time_ = 0, delta_ = 0;
    int fps_ = 0;
    int frames_run_ = 0;
    int scenes_drawn_ = 0;
    std::uint32_t clock_ms_ = 1000;
    bool close_requested_ = false;
    bool mode_switch_requested_ = false;
    std::vector<bool> pending_focus_;

    // Input.
    platform::FrameInput input_;
    float mouse_x_ = 0, mouse_y_ = 0;
    int pending_wheel_ = 0, wheel_ = 0;
    int last_char_ = 0;

    // Drawing.
    bool in_scene_ = false;
    bool begin_scene_fails_ = false;
    DWORD clear_color_ = 0;
    std::vector<hgeQuad> quads_;
    Stats stats_, frame_stats_;
    bool batch_open_ = false;
    HTEXTURE batch_tex_ = 0;
    int batch_blend_ = -1;
    HTEXTURE last_tex_ = 0;

    platform::TextureStore textures_;
    int snapshots_ = 0;
    std::string last_snapshot_;
    std::vector<std::string> log_lines_;
};

// The live headless interface, or null when the current one is another backend or none exists.
HeadlessHge* GetHeadlessHge();
