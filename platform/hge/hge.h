// The window, drawing, input and timer interface the engine stands on.
//
// Two backends implement it: the SDL2/OpenGL one (a real window) and the headless one (no
// window, a clock driven by the caller, scripted input, every quad recorded). hgeCreate makes
// the one the program installed (platform/hge/hge_backend.h); this header names neither.
#pragma once

#include <functional>
#include <memory>

#include "platform/hge/hge_types.h"

class HGE {
public:
    virtual ~HGE() = default;

    // Drops one reference; the interface is destroyed with the last one.
    virtual void Release() = 0;

    // Opens the window and the renderer with the states set so far. False on failure, with the
    // reason in System_GetErrorMessage.
    virtual bool System_Initiate() = 0;
    virtual void System_Shutdown() = 0;
    // Runs the main loop: frame function, then render function, once per frame, until the frame
    // function returns true or the window is closed and the exit function allows it.
    virtual bool System_Start() = 0;
    virtual const char* System_GetErrorMessage() = 0;
    // Writes one line verbatim (never read as a format) to the log file, when one is set.
    virtual void System_Log(const char* text) = 0;
    // Saves the screen as a PNG; a null name picks "shotNNN.png" in the working folder.
    virtual void System_Snapshot(const char* filename = nullptr) = 0;

    virtual void System_SetState(hgeBoolState state, bool value) = 0;
    virtual void System_SetState(hgeFuncState state, hgeCallback value) = 0;
    virtual void System_SetState(hgeHwndState state, HWND value) = 0;
    virtual void System_SetState(hgeIntState state, int value) = 0;
    virtual void System_SetState(hgeStringState state, const char* value) = 0;
    virtual bool System_GetState(hgeBoolState state) = 0;
    virtual hgeCallback System_GetState(hgeFuncState state) = 0;
    virtual HWND System_GetState(hgeHwndState state) = 0;
    virtual int System_GetState(hgeIntState state) = 0;
    virtual const char* System_GetState(hgeStringState state) = 0;

    virtual float Timer_GetTime() = 0;   // seconds since System_Initiate
    virtual float Timer_GetDelta() = 0;  // seconds of the last frame
    virtual int Timer_GetFPS() = 0;

    virtual void Input_GetMousePos(float* x, float* y) = 0;  // canvas pixels, or layout units
    virtual void Input_SetMousePos(float x, float y) = 0;
    virtual int Input_GetMouseWheel() = 0;          // wheel steps of this frame
    // Held in this frame. A key's changes come one a frame at most: a key that went down and up
    // again since the last frame reads held now and up in the next.
    virtual bool Input_GetKeyState(int key) = 0;
    virtual int Input_GetChar() = 0;                // character of the last key-down of this frame
    virtual bool Input_GetEvent(hgeInputEvent* event) = 0;  // pops this frame's next event

    virtual bool Gfx_BeginScene(HTARGET target = 0) = 0;
    virtual void Gfx_EndScene() = 0;
    virtual void Gfx_Clear(DWORD color) = 0;
    virtual void Gfx_RenderQuad(const hgeQuad* quad) = 0;
    virtual void Gfx_RenderTriple(const hgeTriple* triple) = 0;

    // Textures hold 32-bit ARGB texels (0xAARRGGBB words in memory order).
    virtual HTEXTURE Texture_Create(int width, int height) = 0;
    // Decodes an image file held in memory; the surface size is the image size. 0 on failure,
    // with the reason in System_GetErrorMessage.
    virtual HTEXTURE Texture_LoadFromMemory(const void* data, std::size_t size) = 0;
    // A texture of decoded texels (0xAARRGGBB, rows top to bottom), as Texture_LoadFromMemory
    // makes of the file they came from. 0 on failure (a size the backend does not take), with the
    // reason in System_GetErrorMessage.
    virtual HTEXTURE Texture_CreateFromTexels(int width, int height, const DWORD* texels) = 0;
    virtual void Texture_Free(HTEXTURE tex) = 0;
    virtual int Texture_GetWidth(HTEXTURE tex) = 0;
    virtual int Texture_GetHeight(HTEXTURE tex) = 0;
    // All zeros lock the whole texture. The pointer addresses the rectangle's first texel; rows
    // are Texture_GetWidth texels apart.
    virtual DWORD* Texture_Lock(HTEXTURE tex, bool read_only = true, int left = 0, int top = 0,
                                int width = 0, int height = 0) = 0;
    virtual void Texture_Unlock(HTEXTURE tex) = 0;
};

// Creates the interface (version 0x180) of the installed backend. Null when no backend is
// installed or it cannot be made.
HGE* hgeCreate(int version);
