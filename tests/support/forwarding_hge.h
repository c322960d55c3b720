// A layer between the engine and a backend that hands every call on: the real-window tools derive
// from it and take over only what they watch or replace (the frame function, the input, the
// end of a frame).
#pragma once

#include <cstddef>

#include "platform/hge/hge.h"

namespace ztest {

// Passes each call of the platform interface to the wrapped one with arguments and results
// unchanged, so a derived class overrides only the calls it cares about. Calls the wrapped
// interface makes on itself do not come back through this layer. Texture handles, strings and
// locked texels are the wrapped interface's own, handed through without translation, so their
// lifetime follows its rules. One Release ends both the layer and its hold on the wrapped
// interface.
class ForwardingHge : public HGE {
public:
    // The pointer must not be null, as no call checks it. The layer takes over the caller's
    // reference, which Release gives back.
    explicit ForwardingHge(HGE* inner) : in_(inner) {}

    void Release() override {
        in_->Release();
        // The layer has to be made with new, and neither it nor in_ may be used after this call. A
        // derived class that overrides Release must still reach this one or do both steps itself.
        delete this;
    }
    bool System_Initiate() override { return in_->System_Initiate(); }
    void System_Shutdown() override { in_->System_Shutdown(); }
    bool System_Start() override { return in_->System_Start(); }
    const char* System_GetErrorMessage() override { return in_->System_GetErrorMessage(); }
    void System_Log(const char* text) override { in_->System_Log(text); }
    void System_Snapshot(const char* filename) override { in_->System_Snapshot(filename); }
    // The type of the state picks the overload. A derived class that overrides one of them hides
    // the others for calls made through its own type, though calls through an HGE pointer still
    // find them all.
    void System_SetState(hgeBoolState state, bool value) override { in_->System_SetState(state, value); }
    // The callback goes on as it is, so the wrapped interface calls it directly; to step in
    // between, a derived class has to pass its own function here.
    void System_SetState(hgeFuncState state, hgeCallback value) override { in_->System_SetState(state, value); }
    void System_SetState(hgeHwndState state, HWND value) override { in_->System_SetState(state, value); }
    void System_SetState(hgeIntState state, int value) override { in_->System_SetState(state, value); }
    void System_SetState(hgeStringState state, const char* value) override { in_->System_SetState(state, value); }
    bool System_GetState(hgeBoolState state) override { return in_->System_GetState(state); }
    hgeCallback System_GetState(hgeFuncState state) override { return in_->System_GetState(state); }
    HWND System_GetState(hgeHwndState state) override { return in_->System_GetState(state); }
    int System_GetState(hgeIntState state) override { return in_->System_GetState(state); }
    const char* System_GetState(hgeStringState state) override { return in_->System_GetState(state); }
    float Timer_GetTime() override { return in_->Timer_GetTime(); }
    float Timer_GetDelta() override { return in_->Timer_GetDelta(); }
    int Timer_GetFPS() override { return in_->Timer_GetFPS(); }
    void Input_GetMousePos(float* x, float* y) override { in_->Input_GetMousePos(x, y); }
    void Input_SetMousePos(float x, float y) override { in_->Input_SetMousePos(x, y); }
    int Input_GetMouseWheel() override { return in_->Input_GetMouseWheel(); }
    bool Input_GetKeyState(int key) override { return in_->Input_GetKeyState(key); }
    int Input_GetChar() override { return in_->Input_GetChar(); }
    bool Input_GetEvent(hgeInputEvent* event) override { return in_->Input_GetEvent(event); }
    bool Gfx_BeginScene(HTARGET target) override { return in_->Gfx_BeginScene(target); }
    void Gfx_EndScene() override { in_->Gfx_EndScene(); }
    void Gfx_Clear(DWORD color) override { in_->Gfx_Clear(color); }
    void Gfx_RenderQuad(const hgeQuad* quad) override { in_->Gfx_RenderQuad(quad); }
    void Gfx_RenderTriple(const hgeTriple* triple) override { in_->Gfx_RenderTriple(triple); }
    HTEXTURE Texture_Create(int width, int height) override { return in_->Texture_Create(width, height); }
    HTEXTURE Texture_LoadFromMemory(const void* data, std::size_t size) override {
        return in_->Texture_LoadFromMemory(data, size);
    }
    HTEXTURE Texture_CreateFromTexels(int width, int height, const DWORD* texels) override {
        return in_->Texture_CreateFromTexels(width, height, texels);
    }
    void Texture_Free(HTEXTURE tex) override { in_->Texture_Free(tex); }
    int Texture_GetWidth(HTEXTURE tex) override { return in_->Texture_GetWidth(tex); }
    int Texture_GetHeight(HTEXTURE tex) override { return in_->Texture_GetHeight(tex); }
    DWORD* Texture_Lock(HTEXTURE tex, bool read_only, int left, int top, int width, int height) override {
        return in_->Texture_Lock(tex, read_only, left, top, width, height);
    }
    void Texture_Unlock(HTEXTURE tex) override { in_->Texture_Unlock(tex); }

protected:
    // Open to derived classes, so that an override can do its own work and still make the real
    // call.
    HGE* in_;
};

}  // namespace ztest
