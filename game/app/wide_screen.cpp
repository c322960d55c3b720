/*
 * Turns a screen size into a side margin in design units and spreads a changed margin through the
 * game. WideScreenOffset only computes; ApplyWideScreenOffset picks one of the two offsets held in
 * GameScreen, moves the anchored positions and then has the screens lay themselves out.
 * UseDesignLayout separately hands the design size to the platform.
 */
#include "game/app/wide_screen.h"

#include "engine/core/z_platform.h"
#include "game/app/game_screen.h"
#include "game/level/a8_tip_window.h"
#include "game/level/int_heroes.h"
#include "game/level/int_menu.h"
#include "game/level/int_res.h"
#include "game/level/int_tasks.h"
#include "game/level/int_timer.h"
#include "game/level/int_tool.h"
#include "game/level/interface.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a31_map_view.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/map/a6_hero_window.h"
#include "game/minigame/minigame_frame.h"
#include "game/scenery/level_background.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/windows/a23_comics_player.h"

namespace {

constexpr int kDesignWidth = 1024, kDesignHeight = 768;

}  // namespace

void UseDesignLayout() {
    HGE* hge = GetHGE();
    if (!hge) return;
    hge->System_SetState(LayoutWidthState, kDesignWidth);
    hge->System_SetState(LayoutHeightState, kDesignHeight);
}

int WideScreenOffset(int width, int height, int desktop_width, int desktop_height) {
    // The height test also guards the divisions by height and by scale below.
    if (desktop_width < desktop_height || height <= 0) return 0;
    // Single-precision throughout, as the layout was tuned with it.
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    if (!(ratio > 4.0f / 3.0f)) return 0;
    // For 1920x1080 the scale is 1.40625, the design is 1440 pixels wide and the margin 240
    // pixels, which is 170.67 design units, cut to 170.
    const float scale = static_cast<float>(height) / static_cast<float>(kDesignHeight);
    const float design_width = scale * static_cast<float>(kDesignWidth);
    const float margin = (static_cast<float>(width) - design_width) / 2.0f;
    return static_cast<int>(margin / scale);
}

void ApplyWideScreenOffset(bool full_screen) {
    // Comes before the layouts below, which are to follow the moved positions.
    PlaceAnchoredPositions(full_screen ? GameScreen.fullscreen_offset : GameScreen.window_offset);
    if (WindowRegistry::IsOpen(kWin1Level)) {
        g_interface.UpdateWide();
        g_int_menu.UpdateWide();
        g_int_timer.UpdateWide();
        g_int_res.UpdateWide();
        g_int_tool.UpdateWide();
        g_int_tasks.UpdateWide();
        g_heroes.UpdateWide();
        LevelBackground::UpdateWide();
    }
    // P_Main, like A30_Relayout at the end, is updated without asking the registry whether a
    // window is open.
    P_Main.UpdateWide();
    if (WindowRegistry::IsOpen(kWin3Map)) A3_Relayout();
    if (WindowRegistry::IsOpen(kWin33MapScene)) A33_Relayout();
    if (WindowRegistry::IsOpen(kWin31MapView)) A31_Relayout();
    if (WindowRegistry::IsOpen(kWin6Hero)) A6_Relayout();
    if (WindowRegistry::IsOpen(kWin8Tip)) A8_Relayout();
    if (WindowRegistry::IsOpen(kWin23Comics)) A23_Relayout();
    A30_Relayout();
}
