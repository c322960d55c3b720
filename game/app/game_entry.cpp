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
    const bool started = EngineCore::Init(nullptr);
    if (started) EngineCore::Run();
    EngineCore::Shutdown();
    // A failed start has shown why; only a second start of a running game ends normally.
    return started || EngineCore::AnotherInstanceRuns() ? 0 : 1;
}
