// Window 30, the reel player: scripted tutorials and story over the world map. The reels are not
// played yet: opening one records its name and the reel ends at once, so nothing of it restricts
// the map; these entry points keep their place for the map and the frame dispatch.
#pragma once

#include <string>

// Set while a reel plays; the world map and the map scene then obey the restriction ("all" locks
// both, "play" leaves the play button, "shellspy" the map's hidden-object spots).
extern bool ReelRunning;
extern std::string ReelRestriction;
// The name of the reel last opened, and how often a reel was told to go on.
extern std::string ReelName;
extern int ReelContinues;

void A30_Input();
void A30_Update();
void A30_Render();
void A30_Open(const std::string& name);
// Ends the running reel at once.
void A30_Stop();
// Lets a reel that waits for an outside event (a scroll, a map event, a window) go on.
void A30_Continue();
void A30_Relayout();
