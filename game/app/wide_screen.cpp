#include "game/app/wide_screen.h"

#include <initializer_list>

#include "engine/core/z_platform.h"
#include "game/app/game_screen.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a31_map_view.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/services/window_registry.h"

MapButtonPositionSet MapButtonPositions;
InLevelPanelPositionSet InLevelPanelPositions;

namespace {

constexpr int kDesignWidth = 1024, kDesignHeight = 768;

int g_offset = 0;

void Place(AnchoredPosition& p) {
    p.pos.y = p.base.y;
    p.pos.x = p.base.x + static_cast<float>(p.right ? g_offset : -g_offset);
}

}  // namespace

void UseDesignLayout() {
    HGE* hge = GetHGE();
    if (!hge) return;
    hge->System_SetState(LayoutWidthState, kDesignWidth);
    hge->System_SetState(LayoutHeightState, kDesignHeight);
}

int WideScreenOffset(int width, int height, int desktop_width, int desktop_height) {
    if (desktop_width < desktop_height || height <= 0) return 0;
    // Single-precision throughout, as the layout was tuned with it.
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    if (!(ratio > 4.0f / 3.0f)) return 0;
    const float scale = static_cast<float>(height) / static_cast<float>(kDesignHeight);
    const float design_width = scale * static_cast<float>(kDesignWidth);
    const float margin = (static_cast<float>(width) - design_width) / 2.0f;
    return static_cast<int>(margin / scale);
}

void ApplyWideScreenOffset(bool full_screen) {
    g_offset = full_screen ? GameScreen.fullscreen_offset : GameScreen.window_offset;
    MapButtonPositionSet& m = MapButtonPositions;
    for (AnchoredPosition* p : {&m.play_hide, &m.play_show, &m.exit_hide, &m.exit_show, &m.view_hide, &m.view_show,
                                &m.levels_hide, &m.levels_show})
        Place(*p);
    InLevelPanelPositionSet& g = InLevelPanelPositions;
    for (AnchoredPosition* p : {&g.timer_hide, &g.timer_show, &g.res_hide, &g.res_show, &g.res_num, &g.tool_hide,
                                &g.tool_show, &g.menu_hide, &g.menu_show})
        Place(*p);
    for (int i = 0; i < 4; ++i) {
        Place(g.task_slot_hide[i]);
        Place(g.task_slot_show[i]);
        Place(g.task_slot_open[i]);
    }
    for (int i = 0; i < 3; ++i) {
        Place(g.hero_slot_hide[i]);
        Place(g.hero_slot_show[i]);
    }
    if (WindowRegistry::IsOpen(3)) A3_Relayout();
    if (WindowRegistry::IsOpen(33)) A33_Relayout();
    if (WindowRegistry::IsOpen(31)) A31_Relayout();
    A30_Relayout();
}

int CurrentWideScreenOffset() { return g_offset; }
