// The in-level panels of later work (the up panel, the battle weapon panel and the battle monster
// panel) with the least behaviour: each operation the interface owner calls is counted, nothing is
// drawn. Their calls show that the owner drives every panel in its order.
#pragma once

struct LaterPanelCalls {
    int init = 0, release = 0, input = 0, update = 0, draw = 0, show = 0, hide = 0, wide = 0;
};

class G_INT_LATER {
public:
    bool Init() {
        ++calls.init;
        return true;
    }
    void Release() { ++calls.release; }
    void Input() { ++calls.input; }
    void Update() { ++calls.update; }
    void Draw() { ++calls.draw; }
    void Show() { ++calls.show; }
    void Hide() { ++calls.hide; }
    void UpdateWide() { ++calls.wide; }
    void OnLevelStart() {}
    void OnLevelRestart() {}
    void OnLevelWin() {}

    LaterPanelCalls calls;
};

extern G_INT_LATER g_int_up;
extern G_INT_LATER g_int_weapon;
// The battle monster panel (`hoverEnabled` is the owner's hover flag).
extern G_INT_LATER g_int_monster;
