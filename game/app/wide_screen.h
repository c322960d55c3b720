// The wide-screen layout: the game draws and reads the mouse in units of the 1024x768 design,
// which the platform scales to fit the window (in full screen, the desktop) and centres, so that
// a wider one shows a margin of the offset's width on each side (-offset .. 1024 + offset). The positions of the
// screen elements that stick to the left or right edge are read once at start-up; each keeps the
// value read (its base) and its working position, which follows the current offset.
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

// Makes the platform take every position in design units, placed as above.
void UseDesignLayout();

// The offset, in design units, that centres the 1024x768 design on a screen of the size: 0 for
// 4:3 and narrower and whenever the desktop is portrait.
int WideScreenOffset(int width, int height, int desktop_width, int desktop_height);

// Makes the full-screen (true) or the window offset current, moves every anchored position from
// its base and lets the open map screens lay themselves out anew.
void ApplyWideScreenOffset(bool full_screen);
int CurrentWideScreenOffset();
