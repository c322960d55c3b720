// Window 32, the hidden-object minigames: one frame object drives whichever minigame runs. Not
// built yet; the entry points keep its place in the frame dispatch.
#pragma once

class P_MAIN {
public:
    void Input();
    void Update();
    void Render();
};

extern P_MAIN P_Main;
