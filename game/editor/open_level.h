// The open-level window: a part of the editor that, while open, takes its whole input and
// drawing. A grid of buttons, one per level of the four level groups (main, extra groups 1 and 2,
// the edition's), each labelled with the level's name, and a second button for a level that has a
// shell variant file ("name_a"). A choice loads that level's file in place of the edited one.
#pragma once

#include <string>

#include "engine/scene/z_node.h"
#include "game/editor/editor_button.h"

inline constexpr int kOpenGroups = 4;
inline constexpr int kOpenEntries = 200;

struct OpenLevelWindow {
    bool open = false;
    int column_step = 0, row_step = 0;
    z_engine::NodePtr back;
    int entries[kOpenGroups] = {};
    EditorButton level_buttons[kOpenGroups][kOpenEntries];
    EditorButton shell_buttons[kOpenGroups][kOpenEntries];
    std::string names[kOpenGroups][kOpenEntries];
    int shell[kOpenGroups][kOpenEntries] = {};

    void Load();
    void Open() { open = true; }
    void Close() { open = false; }
    void Input();
    void Render();
    void Choose(int group, int entry, bool shell_variant);
};
extern OpenLevelWindow g_open_level;
