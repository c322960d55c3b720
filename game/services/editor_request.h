// The level editor asked for from below it. The editor is a library of its own that only the
// designer's program links; that program installs it here before the game starts (E_Install), so
// that the level screen's designer key and the frame's window 59 reach it without naming it. In
// the player's program nothing is installed: the key does nothing and the window has no work.
#pragma once

#include <string>

struct EditorEntry {
    void (*open)(const std::string& level_name, const std::string& file_name) = nullptr;
    void (*input)() = nullptr;
    void (*update)() = nullptr;
    void (*render)() = nullptr;
};
// An entry with no open leaves the game without an editor.
void InstallEditor(const EditorEntry& entry);
bool IsEditorInstalled();
// Opens the installed editor on a level file; false, and nothing happens, without one.
bool RequestEditor(const std::string& level_name, const std::string& file_name);
// Window 59's handlers, handed on to the installed editor.
void EditorInput();
void EditorUpdate();
void EditorRender();
