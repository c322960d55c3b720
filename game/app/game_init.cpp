#include "game/app/game_init.h"

#include "engine/frame/z_core.h"
#include "engine/core/z_random.h"
#include "engine/scene/z_cursor.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_text_node.h"
#include "game/app/awards.h"
#include "game/app/game_frame.h"
#include "game/app/game_keys.h"
#include "game/app/logo_screen.h"
#include "game/app/options.h"
#include "game/app/screen_transition.h"
#include "platform/system/system_cursor.h"

bool GameInit() {
    EngineRandom::Seed(0);
    Dispatch.focus_lost = false;
    SetOptionDefaults();
    LoadOptions();
    z_engine::CursorManager::ShowSystemCursor(GameOptions.system_cursor, true, platform::kCursorArrow);
    z_engine::CursorManager::PushCursor("cursor_menu");
    Dispatch.applied_cursor = Dispatch.frame_cursor = "cursor_menu";
    Dispatch.hover_cursor.clear();
    BindKeys();
    if (!InitTransition()) EngineCore::RequestExit();
    SetAwardThresholds();
    Dispatch.fps_node = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>("nt_global_fps");
    A13_Open();
    return true;
}
