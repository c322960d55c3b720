#include "game/app/game_init.h"

#include "engine/frame/z_core.h"
#include "engine/core/z_random.h"
#include "game/app/awards.h"
#include "game/app/game_frame.h"
#include "game/app/game_keys.h"
#include "game/app/logo_screen.h"
#include "game/app/options.h"
#include "game/app/screen_transition.h"

bool GameInit() {
    EngineRandom::Seed(0);
    Dispatch.focus_lost = false;
    SetOptionDefaults();
    LoadOptions();
    Dispatch.applied_cursor = Dispatch.frame_cursor = "cursor_menu";
    Dispatch.hover_cursor.clear();
    BindKeys();
    if (!InitTransition()) EngineCore::RequestExit();
    SetAwardThresholds();
    A13_Open();
    return true;
}
