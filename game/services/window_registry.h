// Which numbered windows take part in a frame: three flags per window id (input, update,
// render), set together when the window opens and cleared together when it closes. There is no
// window stack; the frame dispatch walks fixed lists of ids against these flags.
#pragma once

#include "engine/scene/z_node.h"

namespace WindowRegistry {

inline constexpr int kWindowCount = 100;

// Ids outside 0..99 have no record: they read as closed and opening or closing them does nothing.
void Init();  // every window closed
void Exit();
void Open(int id);
void Close(int id);
bool IsOpen(int id);
bool IsClosed(int id);
bool TakesInput(int id);
bool Updates(int id);
bool Renders(int id);
// True when a window of the catalogue that has the attribute is open.
bool AnyOpen(bool (*attribute)(int id));

}  // namespace WindowRegistry

// True when the node carries an effect and that effect has finished.
bool IsNodeFxDone(z_engine::NodePtr node);
