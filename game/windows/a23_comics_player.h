// Window 23, the comics player: a full screen that plays a comic strip from a script of the game
// data's table "a23_comics" ("intro" after a new player's title, "final" after the last level):
// pictures in 20 slots, a character portrait, captions that replace each other, a voice, music and
// sounds, a skip prompt and a close button, each change one timed step of the script. When the
// script ends the player asks the router for the change to the world map.
//
// LIMITATIONS: 100 steps, 20 slots and a ring of 100 extra pictures; a longer script, a slot out
// of range and a closing part starting past the end are clamped with a log line. A script that
// cannot be read ends the comic at once, logged.
#pragma once

#include <string>

#include "engine/gui/z_gui_button.h"

void A23_Open(const std::string& comics);
void A23_Input();
void A23_Update();
void A23_Render();
void A23_Close();
// Places the close button for the current wide-screen offset.
void A23_Relayout();

// The close button's click and Escape: to the closing part, or the end when there is none.
void A23_CloseAction(z_engine::Gui::Button* = nullptr);

// What a test or the dispatch may ask of the running comic.
struct ComicsView {
    int step_count = 0;
    int next_step = 0;
    int clock = 0;  // ms since the script started
    bool closing = false;
    bool close_shown = false;
    bool skip_shown = false;
    bool skip_blocked = false;
    int ring_index = 0;
    bool has_closing_part = false;
    int closing_start = 0;  // step index (from 0)
};
ComicsView A23_View();
// The node on picture slot 0..19 (empty outside).
z_engine::NodePtr A23_SlotNode(int slot);
// The extra-node ring's entry 0..99.
z_engine::NodePtr A23_RingNode(int index);
// The node holding the close button.
z_engine::NodePtr A23_CloseNode();
