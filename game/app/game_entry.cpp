#include "game/app/game_entry.h"

#include <new>
#include <string>

#include "engine/core/z_config.h"
#include "engine/frame/z_core.h"
#include "engine/scene/z_node_factory.h"
#include "game/app/game_frame.h"
#include "game/app/game_init.h"
#include "game/app/game_screen.h"
#include "game/field/field_node.h"
#include "game/save/options.h"
#include "game/save/profile_file.h"
#include "game/save/profile_list.h"
#include "game/services/frame_state.h"
#include "game/services/game_log.h"
#include "game/services/game_timer.h"
#include "game/services/intersect_shapes.h"
#include "game/services/screen_log.h"
#include "game/services/window_registry.h"
#include "game/services/windowed_mode.h"
#include "game/widgets/cover_popups.h"
#include "platform/system/address_space.h"
#include "platform/system/memory_shortage.h"
#include "platform/system/message_box.h"

namespace {
constexpr int kGameNodeType = 100;
}  // namespace

bool GameStartup() {
    WindowRegistry::Init();
    TickClock::Init();
    IntersectShapes::Load();
    LoadCoverTextConfig();
    LoadCoverNodeConfig();
    return true;
}

void GameShutdown() {
    WindowRegistry::Exit();
    TickClock::Exit();
    ScreenLog::Release();
    IntersectShapes::Release();
    ReleaseCoverConfig();
}

bool GameExit() {
    SaveOptions();
    SaveProfileList();
    SaveProfile();
    GameLog::Write("========== EXIT GAME - a0_close ==========\n", true);
    return true;
}

bool OnExit() { return true; }

namespace {

int RunGame(bool designer) {
    EngineCore::SetFrameFunc(&GameFrame);
    EngineCore::SetRenderFunc(&GameRender);
    EngineCore::SetFocusLostFunc(&OnFocusLost);
    EngineCore::SetFocusGainFunc(&OnFocusGain);
    EngineCore::SetExitFunc(&OnExit);
    EngineCore::SetModeSwitchFunc(&OnDisplayModeChange);
    EngineCore::SetPortable(false);
    EngineCore::SetProductId("VeldraRising_Tome2_GX");
    EngineCore::SetIcon(101);
    EngineCore::SetLogEnabled(false);

    EngineConfig::SetDefaults();
    SetUpScreenSize();
    // "config.lua", read during the engine start, may change these but never the size.
    EngineConfig::fullscreen = true;
    EngineConfig::sound_volume = 50;
    EngineConfig::music_volume = 50;

    const bool started = EngineCore::Init(nullptr);
    bool played = false;
    if (started) {
        // A size that does not fit the work area is only ever shown full screen.
        if (!WindowedModeAvailable) EngineCore::SetFullscreen(true);
        z_engine::NodeFactory::Instance().RegisterNode(kGameNodeType, &CreateRiviRUvidazeDaza);
        GameStartup();
        played = GameInit();
        if (played) {
            if (designer) GameDebug.cheats = Dispatch.cheats = Dispatch.editor = true;
            EngineCore::Run();
        }
        GameShutdown();
        // A refused start read no save, so it writes none; nor does a game that ran short of
        // memory for its pictures, whose screens may stand half loaded.
        if (played && !platform::PictureShortOfMemory()) GameExit();
    }
    EngineCore::Shutdown();
    // A failed start has shown why; only a second start of a running game ends normally.
    return played || EngineCore::AnotherInstanceRuns() ? 0 : 1;
}

}  // namespace

int GameMain(bool designer) {
    if (const std::string why = platform::AddressSpaceShortfall(kAddressSpaceNeeded); !why.empty()) {
        platform::ShowErrorBox("Error", why);
        return 1;
    }
    try {
        const int code = RunGame(designer);
        if (!platform::PictureShortOfMemory()) return code;
        platform::ShowErrorBox("Error", "Not enough memory for the game's pictures: the game ends. Its saves are as "
                                        "they were last written.");
        return 1;
    } catch (const std::bad_alloc&) {
        // Nothing is saved: the state that ran short midway may be half made, and the saves on
        // the disk are whole.
        platform::ShowErrorBox("Error", "Not enough memory: the game ends. Its saves are as they were last written.");
        return 1;
    }
}
