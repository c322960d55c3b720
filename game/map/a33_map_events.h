// The map scene's scripted events: named lists of steps from a33_feat "events" that scroll the
// map, show and hide map objects, pause, change the ambient animations, drop extra nodes and
// swimming fish onto the sheets and play sounds, each step followed by its wait. One event runs at
// a time; its end writes what it showed to the profile and tells the reel player, which may wait
// for it.
#pragma once

#include <string>

#include "game/scenery/path_mover.h"

inline constexpr int kEventSteps = 20;
inline constexpr int kFreeSlots = 10;

struct MapEventStep {
    std::string type;
    int time = 0;
    float x = 0;
    int object = 0;
    std::string fx;
    int kind = 0, count_start = 0, count_after = 0;
    std::string name;
    int sheet = 0;
    std::string sound;
};

struct MapEventState {
    std::string name;
    bool running = false;
    int count = 0;
    int current = 0, next = 0;
    int timer = 0, wait = 0;
    bool goto_done = false;
    MapEventStep steps[kEventSteps];
    int free_nodes = 0;
    z_engine::NodePtr free_node[kFreeSlots];
    int free_fish = 0;
    PathMover fish[kFreeSlots];
};

// Starts the event; a name "events" lacks starts nothing and is reported ended at once.
void A33_StartEvent(const std::string& name);
void A33_UpdateEvent();
void A33_RunEventStep();
void A33_EndEvent();
void A33_AddFreeNode(const std::string& name, int sheet);
void A33_AddFreeFish(const std::string& name, int sheet);
void A33_UpdateFreeFish();
void A33_ResetFreeNodes();
// The scene's open: no event runs.
void A33_ClearEvent();
// The end of a goto scroll: the event's goto step is done (false when no event runs).
bool A33_EventGotoEnded();

const MapEventState& A33_Event();
