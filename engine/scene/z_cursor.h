// What the mouse pointer looks like: a system pointer shape or a custom node that follows the
// mouse in node-registry layer 10000. Cursors are named in the table "CURSOR" and kept on a
// stack, so that a GUI element can put its own cursor on while hovered and take it off again.
// The player's setting (EngineConfig::custom_cursor) picks the form, unless the cursor on top
// forces the custom node.
#pragma once

#include <string>

#include "engine/scene/z_node.h"

namespace z_engine {

// Adds a system cursor name; a name already there keeps its id (and a warning is logged).
void RegisterSystemCursorIcon(const std::string& name, int id);

namespace CursorManager {

// Makes the holder node and registers the 14 system cursor names.
void Init();
void UnregisterSystemCursorIcon(const std::string& name);
// The registered id, or the arrow's (32512) for an unknown name.
int GetSystemCursorId(const std::string& name);

// Pushes and shows the "CURSOR" entry of the name; a missing entry is logged and changes nothing.
void PushCursor(const std::string& name);
void PushCursorEntry(const NodePtr& node, bool force_custom, int id);
// Replaces the top entry with the "CURSOR" entry of the name (pushes onto an empty stack). For a
// caller that switches one cursor of its own every frame without ever popping it: the stack does
// not grow with every change.
void ReplaceTopCursor(const std::string& name);
void ReplaceTopCursorEntry(const NodePtr& node, bool force_custom, int id);
// Removes the top entry and shows the one below; the bottom entry is never removed.
void PopCursor();
// Detaches the shown node and empties the stack.
void ClearCursors();
int GetStackSize();

// system true: the system pointer with the shape of the id, the node hidden; false: the node
// shown, the system pointer hidden. store writes the choice into the player's setting.
void ShowSystemCursor(bool system, bool store, int id);
// Neither the setting nor the top entry asks for the custom node.
bool IsSystemCursorShown();

// Once per frame: the holder follows the mouse, comes back into the node registry after the
// registry was cleared, and the system pointer keeps the top entry's shape.
void Update();

// The node that carries the shown cursor node as its only child.
NodePtr GetHolder();

// Drops the holder, the stack and the names (engine shutdown).
void Release();

}  // namespace CursorManager

}  // namespace z_engine
