// Window 32, the hidden-object minigames: one frame object drives whichever minigame runs. Not
// built yet; the entry points keep its place in the frame dispatch.
#pragma once

#include <string>

class P_MAIN {
public:
    void Input();
    void Update();
    void Render();
    // Starts the named minigame level in window 32 and closes it again.
    void Start(const std::string& level);
    void Close();
    // The menu and help panels slide out.
    void HidePanels();
    // The minigame given up, or solved, from its pause menu's confirmation.
    void Abort();
    void Solve();

    // Set while a message box asks over the minigame: the frame takes no input.
    bool input_blocked = false;
};

extern P_MAIN P_Main;
