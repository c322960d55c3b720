// Two small panels of the in-level interface that show nothing of their own: the up panel, whose
// display node is a plain "empty" node that still receives its show and hide effects in every
// level mode, and the battle weapon panel, which is never active (its busy flag never holds up
// the battle monster's fire).
#pragma once

#include "engine/scene/z_node.h"

class G_INT_UP {
public:
    bool Init();
    void Release() {}
    void Input() {}
    void Update() {}
    void Draw();
    void Show();
    void Hide();
    void OnLevelStart() { Show(); }
    void OnLevelRestart() { Show(); }
    void OnLevelWin() { Hide(); }
    void OnLevelFail() { Hide(); }

    bool active = false;
    z_engine::NodePtr spare;
    z_engine::NodePtr display;
};

class G_INT_WEAPON {
public:
    bool Init() {
        active = false;
        return true;
    }
    void Release() {}
    void Input() {}
    void Update() {}
    void Draw() {}
    void Show() {}
    void Hide() {}
    void OnLevelStart() {
        if (active) Show();
    }
    void OnLevelRestart() {
        if (active) Show();
    }
    void OnLevelWin() {
        if (active) Hide();
    }

    bool active = false;
    bool busy = false;
};

extern G_INT_UP g_int_up;
extern G_INT_WEAPON g_int_weapon;
