// What the frame dispatch and the screens share during a frame: the focus and input-skip latches,
// the cursor wanted this frame, the debug switches, and the game's global delayed calls.
#pragma once

#include <string>

#include "engine/scene/z_delayed_calls.h"
#include "engine/scene/z_node.h"
#include "engine/scene/z_text_node.h"

struct GameDispatchState {
    bool focus_lost = false;
    bool input_skip = false;      // the next input dispatch does nothing
    std::string frame_cursor;     // wanted this frame; "cursor_menu" at the start of each frame
    std::string hover_cursor;     // wanted while a GUI button is under the mouse
    std::string applied_cursor;   // last handed to the cursor manager
    bool show_fps = false;        // the game data's debug switch
    bool screen_log_enabled = false;
    // The cheat and editor switches: off in the game; only the designer's entry turns them on.
    bool cheats = false;
    bool editor = false;
    z_engine::NodePtr wide_border_up;
    z_engine::NodePtr wide_border_down;
    boost::shared_ptr<z_engine::TextNode> fps_node;
};

extern GameDispatchState Dispatch;
// The game's global queue of delayed calls, stepped once per frame.
extern z_engine::DelayedCalls GameDelayedCalls;

// The cursor wanted for this frame (screens call it during the frame).
void SetFrameCursor(const std::string& name);
