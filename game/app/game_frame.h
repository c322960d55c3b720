// The game's per-frame work: the five callbacks the engine calls (frame, render, focus lost,
// focus gained, display-mode switch). Input, update and drawing go to the numbered windows
// through fixed lists tested against the window-state table: the input list's order is the input
// priority, the render list's order the z-order (first drawn is lowest).
#pragma once

#include <string>
#include <vector>

#include "game/services/frame_state.h"
#include "game/services/window_ids.h"

// Each window's three handlers; ids without a window have none. Filled with the game's own by
// ResetWindowHandlers, which runs before the entry.
struct WindowHandlers {
    void (*input)() = nullptr;
    void (*update)() = nullptr;
    void (*render)() = nullptr;
};
WindowHandlers& WindowHandlersOf(int id);
void ResetWindowHandlers();

// The windows each step of the frame is given to, in its order (the windows that take a step
// alone included), to hold against the catalogue and the handlers.
struct FrameOrders {
    std::vector<WindowId> input;
    std::vector<WindowId> update;
    std::vector<WindowId> render;
};
FrameOrders FrameDispatchOrders();

bool GameFrame();
bool GameRender();
bool OnFocusLost();
bool OnFocusGain();
// False when the chosen size does not fit the desktop: the platform then stays full screen.
bool OnDisplayModeChange();
