// The second minigame kind ("p_diff"): no playing surface, no drawing and no input of its own. It
// shows only what the minigame frame shows over the world map and ends only through the frame's
// pause menu: solved, which wins it, or given up.
#pragma once

#include <string>

#include "game/services/game_timer.h"

class DiffMinigame {
public:
    void Start(const std::string& name);
    void Stop();
    void Input() {}
    void Update();
    void Render() {}
    // Wins at once through the frame's finish sequence.
    void Solve();
    void Hint() {}
    void Complete();
    void ShowInterface() {}
    void HideInterface() {}
    void Abort() {}
    void UpdateWide() {}

    bool active = false;
    std::string name;
    std::string prefix;  // read and never used: nothing is built from it
    bool finishing = false;
    CountdownTimer finishing_timer;
};

extern DiffMinigame PDiff;
