// What the units below the engine frame need of it: the platform interface and the folders and
// file systems the frame opened at start. Include this, not the frame's header.
#pragma once

#include <string>

#include "platform/hge/hge.h"

namespace z_engine {
class FileSystem;
}

namespace EngineCore {

const std::wstring& GetUserDataFolder();
const std::wstring& GetProgramFolder();
z_engine::FileSystem* GetUserFileSystem();
z_engine::FileSystem* GetProgramFileSystem();
HWND GetWindowHandle();
bool IsZBufferEnabled();
const std::wstring& GetProductId();
const std::string& GetTitle();
bool HasFocus();

}  // namespace EngineCore

// The platform interface every engine part draws, reads input and time through; null before Init.
HGE* GetHGE();
