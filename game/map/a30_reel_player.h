// Window 30, the reel player: short scripts of actions from the game data's "a30_reel" that drive
// the tutorials and the story over the world map, the minigames and the levels window. A reel
// shows speech windows (a speaker's face and name, a text, a pointer arrow, and OK or yes/no
// buttons), highlights a node until it is clicked, restricts what the player may touch on the map,
// slides the map's buttons, starts map events, bubbles and scrolls, opens the player-name and hero
// windows, unlocks the final award and names the reel that follows it (the profile's pending reel).
// Actions wait for their time, for a click (-1 after 500 ms, -10 after 1000 ms) or for
// A30_Continue (-2).
#pragma once

#include <string>

// Set while a reel plays; the world map and the map scene then obey the restriction ("all" locks
// both, "play" leaves the play button, "shellspy" the map's hidden-object spots).
extern bool ReelRunning;
extern std::string ReelRestriction;
// The name of the reel last opened, and how often a reel was told to go on.
extern std::string ReelName;
extern int ReelContinues;

inline constexpr int kReelMaxActions = 100;

struct ReelAction {
    std::string type;
    int ttime = 0;
    std::string data, text_node, win_node, face, arrow_name, ok_name, yes_name, no_name, event_name;
    float x = 0, y = 0, arrow_x = 0, arrow_y = 0;
    int wide_s = 0;
    int yes_goto = 0, no_goto = 0;
    int num = 0;
};

// What the player shows of the current action and where it is in the reel.
struct ReelPlayerState {
    bool loaded = false;
    std::string area;
    int count = 0;
    int position = 0;
    int elapsed = 0;
    int click_wait = 0;
    bool closing = false;
    bool close_fx = false;  // the closing plays a disappear effect (the descriptors have it)
    int answer = -1;  // -1 none, 0 yes, 1 no
    bool reel_action_seen = false;
    bool event_override = false;
    std::string override_name;
    ReelAction actions[kReelMaxActions];
};

void A30_Input();
void A30_Update();
void A30_Render();
void A30_Open(const std::string& name);
// Ends the running reel at once; the next "reel" action still ahead names the pending reel.
void A30_Stop();
// Lets an action that waits for an outside event (a scroll, a map event, a window) go on.
void A30_Continue();
void A30_Relayout();
void A30_SetEventOverride(const std::string& name);
void A30_OnOk();
void A30_OnYes();
void A30_OnNo();

const ReelPlayerState& A30_State();
