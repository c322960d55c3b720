/*
 * Recomputes the working place of each edge-anchored screen element from its base and the offset.
 * The base is not changed here, so repeated calls do not add up.
 */
#include "game/services/wide_layout.h"

#include <initializer_list>

MapButtonPositionSet MapButtonPositions;
InLevelPanelPositionSet InLevelPanelPositions;

namespace {

int g_offset = 0;

void Place(AnchoredPosition& p) {
    p.pos.y = p.base.y;
    // With offset 100, a right-anchored base x of 900 goes to 1000 and a left-anchored one of 20
    // to -80.
    p.pos.x = p.base.x + static_cast<float>(p.right ? g_offset : -g_offset);
}

}  // namespace

void PlaceAnchoredPositions(int offset) {
    g_offset = offset;
    MapButtonPositionSet& m = MapButtonPositions;
    // A position left out of these lists would keep its old place when the offset changes.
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
}

int CurrentWideScreenOffset() { return g_offset; }
