// The engine's application frame: start-up, the main loop's frame and render functions, and
// shutdown, over the platform interface. It sits above every subsystem it starts; the units
// below it read what it publishes through "engine/core/z_platform.h" and never include this.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/z_platform.h"

using EngineCallback = bool (*)();

namespace EngineCore {

void SetFrameFunc(EngineCallback f);
void SetRenderFunc(EngineCallback f);
void SetFocusLostFunc(EngineCallback f);
void SetFocusGainFunc(EngineCallback f);
void SetGfxRestoreFunc(EngineCallback f);
void SetExitFunc(EngineCallback f);
void SetModeSwitchFunc(EngineCallback f);
void SetPortable(bool portable);
void SetLogEnabled(bool enabled);
void SetZBuffer(bool enabled);
void SetIcon(std::uint16_t icon);
void SetProductId(const std::string& product_id);

// False means the program must not run its loop (Shutdown is still called, and writes no file of
// the user's). A failed start has shown its reason in an error box, except when another process of
// the product runs (see below). The engine's configuration file must run and hold every descriptor
// table the engine reads.
bool Init(HWND parent = nullptr);
// True after Init refused to start because another process runs over the same user data (its
// window was asked to come to the front): a normal end, not a failure.
bool AnotherInstanceRuns();
// The program's own refusal after a successful Init (its data did not load): logs and shows why
// as Init's refusals do, and Shutdown then leaves "config.lua" as it found it. The program must
// not run its loop.
void RefuseStart(const std::string& log_line, const std::string& box_text);
void Run();
void Shutdown();
void RequestExit();
void LoadParticleTemplates();
void SetFullscreen(bool full);
void TakeScreenshot(const std::string& file_name);
void RefreshScreenSize();


// The functions the platform's main loop calls.
bool FrameFunc();
bool RenderFunc();
bool FocusLostFunc();
bool FocusGainFunc();
bool GfxRestoreFunc();
bool ExitFunc();
bool ModeSwitchFunc();

}  // namespace EngineCore

