// The element bar: edits the brush (the record the mouse places) field by field. For the brush's
// kind the layout "e_main"."bar_el"[kind name] says which field controls show (link flag, list
// number, amount, second cell) and which paged button sets it offers (variants, sub-kinds, paired
// elements). Rebuilt whenever the brush is replaced as a whole.
#pragma once

#include <string>

#include "game/editor/editor_button.h"
#include "game/editor/level_file.h"
#include "game/services/game_timer.h"

inline constexpr int kBarPages = 10;
inline constexpr int kBarPageButtons = 100;

struct ElementButtonSet {
    int page = 0;  // -1: a switch to a set without pages; no button shows
    int page_count = 0;
    int count[kBarPages] = {};
    EditorButton buttons[kBarPages][kBarPageButtons];
    LevelFileRecord data[kBarPages][kBarPageButtons] = {};
    std::string target[kBarPages][kBarPageButtons];
    int target_page[kBarPages][kBarPageButtons] = {};
    int selection = 0;
};

enum ElementSet { kAddSet = 0, kNumSet = 1, kEl2Set = 2 };

struct ElementBar {
    bool active = false;
    bool flag_on = false, extra_on = false, amount_on = false, el2pos_on = false;
    EditorButton flag_num, flag_data, extra, amount1, amount2, el2pos_x, el2pos_y;
    bool pick = false;
    bool extra_blocked = false, el2pos_blocked = false;
    ElementButtonSet sets[3];
    CountdownTimer repeat;

    void Start();
    void Rebuild();
    void Input();
    void Render();
    void Select(int set, int page, int button);
    void Switch(int set, int page, int button, bool follow);
    void SetEl2Pos(int col, int row);
    void ShowFlagValue();
};
extern ElementBar g_element_bar;

// The set a switch target names, -1 for none.
int ElementSetByName(const std::string& name);
