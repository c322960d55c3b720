// The editor's five tool bars, each a fixed row of editor buttons laid out from "e_main": the
// draw bar switches what the board shows; the list bar chooses, shows, adds and deletes the
// current arrangement's lists; the kit bar chooses the brush from ready-made records (Q, W, E
// short cuts); the arrangement bar chooses, adds and deletes arrangements; the system bar saves,
// opens another level and leaves into play.
#pragma once

#include "game/editor/editor_button.h"
#include "game/editor/level_file.h"

inline constexpr int kDrawButtons = 6;
inline constexpr int kKitButtons = 100;

struct DrawBar {
    EditorButton buttons[kDrawButtons];
    bool on[kDrawButtons] = {};
    void Load();
    void Input();
    void Render();
};

struct ListBar {
    EditorButton buttons[kEditorLists];
    bool marked[kEditorLists] = {};
    bool selected[kEditorLists] = {};
    void Load();
    void Refresh();
    void Input();
    void Render();
    void ToggleVisible(int list);
    void SelectList(int list);
    void AddList();
    void DeleteList(int list);
    void Reset();

private:
    void Deselect(int list);
    void SetSelected(int list, bool on);
    void SetMarked(int list, bool on);
    void ShowNumbers();
};

struct KitBar {
    EditorButton buttons[kKitButtons];
    LevelFileRecord records[kKitButtons] = {};
    int count = 0;
    bool q = true, w = false, e = false;
    int last = 0;
    int chosen = -1;
    // The fourth entry, or the last of a shorter kit; -1 for an empty kit.
    int DefaultIndex() const;
    void Load();
    void Choose(int i);
    void Input();
    void Render();
};

struct ArrangementBar {
    EditorButton buttons[kEditorArrangements];
    void Load();
    void Input();
    void Render();
    void SelectArrangement(int a);
    void AddArrangement();
    void DeleteArrangement(int a);

private:
    void ShowButtons();
};

struct SystemBar {
    EditorButton exit, save, open;
    int save_timer = 0;
    void Load();
    void Input();
    void Render();
    void Leave();
    void Save();
};

extern DrawBar g_draw_bar;
extern ListBar g_list_bar;
extern KitBar g_kit_bar;
extern ArrangementBar g_arrangement_bar;
extern SystemBar g_system_bar;

// Where a new arrangement stands.
inline constexpr float kNewArrangementX = 512, kNewArrangementY = 354;
