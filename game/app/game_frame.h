// The game's per-frame work: the five callbacks the engine calls (frame, render, focus lost,
// focus gained, display-mode switch). Input, update and drawing go to the numbered windows
// through fixed lists tested against the window-state table: the input list's order is the input
// priority, the render list's order the z-order (first drawn is lowest).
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
    z_engine::NodePtr wide_border_up;
    z_engine::NodePtr wide_border_down;
    boost::shared_ptr<z_engine::TextNode> fps_node;
};

extern GameDispatchState Dispatch;
// The game's global queue of delayed calls, stepped once per frame.
extern z_engine::DelayedCalls GameDelayedCalls;

// Each window's three handlers; ids without a window have none. Filled with the game's own by
// ResetWindowHandlers, which runs before the entry.
struct WindowHandlers {
    void (*input)() = nullptr;
    void (*update)() = nullptr;
    void (*render)() = nullptr;
};
WindowHandlers& WindowHandlersOf(int id);
void ResetWindowHandlers();

// The cursor wanted for this frame (screens call it during the frame).
void SetFrameCursor(const std::string& name);

bool GameFrame();
bool GameRender();
bool OnFocusLost();
bool OnFocusGain();
// False when the chosen size does not fit the desktop: the platform then stays full screen.
bool OnDisplayModeChange();
