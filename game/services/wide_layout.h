// Where the screen elements that stick to the left or right edge stand on a wide screen: the game
// draws in units of the 1024x768 design, centred with a margin of the offset's width on each side
// (-offset .. 1024 + offset). Each position keeps the value read at start-up (its base) and its
// working position, which follows the current offset.
#pragma once

#include "platform/hge/hge_vector.h"

struct AnchoredPosition {
    hgeVector base;
    hgeVector pos;  // base moved by the current offset: left-anchored left, right-anchored right
    bool right = false;
};

// The world map screen's buttons, hidden and shown.
struct MapButtonPositionSet {
    AnchoredPosition play_hide, play_show, exit_hide, exit_show;
    AnchoredPosition view_hide, view_show, levels_hide, levels_show;
};
extern MapButtonPositionSet MapButtonPositions;

// The in-level interface panels, hidden and shown.
struct InLevelPanelPositionSet {
    AnchoredPosition timer_hide, timer_show, res_hide, res_show, res_num, tool_hide, tool_show;
    AnchoredPosition menu_hide, menu_show;
    AnchoredPosition task_slot_hide[4], task_slot_show[4], task_slot_open[4];
    AnchoredPosition hero_slot_hide[3], hero_slot_show[3];
};
extern InLevelPanelPositionSet InLevelPanelPositions;

// Moves every anchored position from its base by the offset, which becomes the current one.
void PlaceAnchoredPositions(int offset);
int CurrentWideScreenOffset();
