#include "game/app/game_entry.h"

#include "engine/core/z_config.h"
#include "engine/frame/z_core.h"

namespace {

bool FrameFunc() { return false; }

bool RenderFunc() {
    if (HGE* hge = GetHGE()) hge->Gfx_Clear(0);
    return false;
}

}  // namespace

int GameMain() {
    EngineCore::SetFrameFunc(&FrameFunc);
    EngineCore::SetRenderFunc(&RenderFunc);
    EngineCore::SetProductId("VeldraRising_Tome2_GX");
    EngineCore::SetLogEnabled(false);
    EngineCore::SetPortable(false);
    EngineCore::SetIcon(101);
    EngineConfig::SetDefaults();
    if (EngineCore::Init(nullptr)) EngineCore::Run();
    EngineCore::Shutdown();
    return 0;
}
