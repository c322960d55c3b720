/*
 * Holds the one context of the process and answers queries about it through free functions. Each
 * getter reads the context at the time of the call, and the pointers it gives are borrowed.
 */
#include "engine/core/z_platform.h"

#include "engine/core/z_fstreams.h"

namespace z_engine {

FrameContext& Context() {
    // Built on the first call, so initialisers of statics in other units can use it too.
    static FrameContext context;
    return context;
}

}  // namespace z_engine

HGE* GetHGE() { return z_engine::Context().hge; }

namespace EngineCore {

const std::wstring& GetUserDataFolder() { return z_engine::Context().user_data_folder; }
const std::wstring& GetProgramFolder() { return z_engine::Context().program_folder; }
z_engine::FileSystem* GetUserFileSystem() { return z_engine::Context().user_fs.get(); }
z_engine::FileSystem* GetProgramFileSystem() { return z_engine::Context().program_fs.get(); }
HWND GetWindowHandle() {
    HGE* hge = z_engine::Context().hge;
    return hge ? hge->System_GetState(HGE_HWND) : nullptr;
}
bool IsZBufferEnabled() { return z_engine::Context().zbuffer; }
const std::wstring& GetProductId() { return z_engine::Context().product_id; }
const std::string& GetTitle() { return z_engine::Context().title; }
bool HasFocus() { return z_engine::Context().has_focus; }

}  // namespace EngineCore
