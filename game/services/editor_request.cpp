/*
 * Keeps one set of editor callbacks and forwards calls to it, testing each pointer first.
 */
#include "game/services/editor_request.h"

namespace {
EditorEntry g_editor;
}  // namespace

// An entry without open is replaced by an empty one, so its other handlers are dropped too.
void InstallEditor(const EditorEntry& entry) { g_editor = entry.open ? entry : EditorEntry{}; }

bool IsEditorInstalled() { return g_editor.open != nullptr; }

bool RequestEditor(const std::string& level_name, const std::string& file_name) {
    if (!g_editor.open) return false;
    g_editor.open(level_name, file_name);
    return true;
}

void EditorInput() {
    if (g_editor.input) g_editor.input();
}
void EditorUpdate() {
    if (g_editor.update) g_editor.update();
}
void EditorRender() {
    if (g_editor.render) g_editor.render();
}
