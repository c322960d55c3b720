// What the units below the engine frame need of it: the platform interface and the folders and
// file systems the frame opened at start. Include this, not the frame's header.
//
// The frame (engine/frame/z_core) fills the context as it starts and empties it as it stops;
// the units here only read it, so they build and link without the frame. Tests fill what the
// unit under test reads.
#pragma once

#include <boost/shared_ptr.hpp>
#include <string>

#include "platform/hge/hge.h"

namespace z_engine {

class FileSystem;

struct FrameContext {
    HGE* hge = nullptr;
    std::wstring program_folder;
    std::wstring user_data_folder;
    boost::shared_ptr<FileSystem> user_fs;
    boost::shared_ptr<FileSystem> program_fs;
    std::wstring product_id = L"z_engine";
    std::string title = "\"Z\" engine";
    bool zbuffer = false;
    bool has_focus = true;
};

// The one context of the process.
FrameContext& Context();

}  // namespace z_engine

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
