// Statistics and awards as the frame needs them: the award pop-up drawn over every screen and the
// play-time count. The award table and its statistics are not built yet.
#pragma once

#include "engine/scene/z_node.h"

class AwardPopup {
public:
    // Builds the pop-up's nodes (called by the loading sequence).
    static void Init();

    static bool showing;
    static z_engine::NodePtr node;  // its running effect ends the showing
};

// Clears the pop-up and the play-time count (called once by the game initialisation).
void SetAwardThresholds();
// Adds the frame's milliseconds while the game has the focus; each full minute counts one minute
// of play.
void CountPlayTime();
int PlayTimeMinutes();
