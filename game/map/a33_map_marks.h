// Three small features of the map scene: the click marks (short-lived sparkles left on sheet 1
// while the left button is held on the map, more often the faster the mouse moves), the
// hidden-object spots of the shells that lie on the map (shown once a shell is open, clicked to
// collect it, faded around a minigame), and ten slots of shell flights from a spot to the world
// map's menu corner, which nothing starts.
#pragma once

#include <string>

#include "engine/scene/z_node.h"
#include "game/save/level_records.h"
#include "game/services/game_timer.h"

inline constexpr int kClickMarks = 150;
inline constexpr int kShellFlights = 10;

struct ClickMark {
    bool used = false;
    z_engine::NodePtr node;
    int sheet = 0;
};

struct SpySpot {
    z_engine::NodePtr node;
    std::string name;  // the shell's "nodeobj": its hit shape
    bool attached = false;
};

struct MapShellFlight {
    bool used = false;
    int phase = 0;
    int shell = 0;
    CountdownTimer timer;
    z_engine::NodePtr node;
};

struct MapMarksState {
    z_engine::NodePtr templates[4];
    ClickMark marks[kClickMarks];
    int click_mode = 0;
    CountdownTimer mode_timer[4];
    CountdownTimer sample_timer;
    int delay[4] = {};
    int radius[3] = {};
    int sample_delay = 0;
    hgeVector sample, previous;
    bool light = false;
    SpySpot spots[kMaxShells];
    bool hidden = false;
    MapShellFlight flights[kShellFlights];
};

void A33_InitClickMarks();
void A33_UpdateClickMarks();
void A33_SpawnClickMark(int sheet);
void A33_InitSpyMarks();
void A33_SpyInput();
void A33_AttachSpyMarks();
void A33_HideSpyMarks(bool hide);
void A33_StartShellFlight(int shell, float x, float y);
void A33_UpdateShellFlights();
void A33_RenderShellFlights();
bool A33_IsShellFlying();
const MapMarksState& A33_Marks();
