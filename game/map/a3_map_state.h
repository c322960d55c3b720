// The world map screen's file-level state, shared by its three units: the screen
// (a3_map_screen), its buildings (a3_map_buildings) and its sliding groups and notice badge
// (a3_map_groups). Nothing outside them includes it.
#pragma once

#include <string>

#include "game/map/a3_map_screen.h"
#include "game/services/fx_player.h"
#include "game/services/window_ids.h"

namespace a3 {

extern MapScreenState screen;
// The screen's one-shot effects, layer 30.
extern FxPlayer effects;

inline constexpr int kSoundNow = -1000;

z_engine::NodePtr Node(const std::string& name);
void StartFx(const z_engine::NodePtr& node, const std::string& fx);
// Starts the effect on the node and moves it from one point to another.
void PlayFx(const z_engine::NodePtr& node, const std::string& fx, const hgeVector& from, const hgeVector& to);
void Draw(const z_engine::NodePtr& node);
// texts.a3_map[key] of the shared state, formatted with the value when given.
std::string Text(const std::string& key);
std::string Text(const std::string& key, const std::string& value);

// Building construction at open (a first set of stars included).
void BuildBuildings();
// The after-level gain and the pending level-ups, at open.
void PrepareGain();
// The count-up step of A3_Update.
void CountUp();
void DrawBuildings();
// The notice badge's nodes in the view group.
void BuildNotice();

}  // namespace a3
