// The hero powers on the board. A charged hero's click releases its power here: "h01" mixes the
// board, "h02" strikes an area the player aims at with the pointer, "h03".."h07" fire shots at
// random targets of one kind (firestones, black chips, clouds, monoliths). While a power runs the
// board is busy and chain input is locked.
//
// The hero slot sits above the field: it tells the power when it really starts and when it ends
// through two hooks it installs (FireStart and FireDone, each given the firing slot). Every call
// is also counted here, so the field runs and can be checked without the slot.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/z_node.h"
#include "game/field/s_geom.h"
#include "game/services/game_timer.h"
#include "platform/hge/hge_vector.h"

inline constexpr int kPowerMarkers = 10;
inline constexpr int kPowerShots = 15;

class S_POWER {
public:
    bool active = false;
    std::string hero;
    int slot = 0;
    int rank = 0;
    int stage = 0;
    CountdownTimer timer;
    bool loaded = false;
    int aim_col = -1, aim_row = -1;
    int area_mode = 0;
    z_engine::NodePtr marker_node;
    z_engine::NodePtr markers[kPowerMarkers];
    bool marker_used[kPowerMarkers] = {};
    int marks[kFieldCols][kFieldRows] = {};
    // The area of the aimed cell, kept apart from the shared grid bombs also fill.
    int area[kFieldCols][kFieldRows] = {};
    z_engine::NodePtr fire_templates[3];
    z_engine::NodePtr fire_node;
    z_engine::NodePtr expl_templates[3];
    hgeVector strike_at;
    int shot_count = 0;
    int timeout_min = 0, timeout_max = 0;
    int shot_stage[kPowerShots] = {};
    int shot_col[kPowerShots] = {}, shot_row[kPowerShots] = {}, shot_el[kPowerShots] = {};
    hgeVector shot_target[kPowerShots];
    hgeVector shot_start[kPowerShots];
    int shot_delay[kPowerShots] = {};
    CountdownTimer shot_timer[kPowerShots];
    z_engine::NodePtr shot_fire_template;
    z_engine::NodePtr shot_nodes[kPowerShots];
    z_engine::NodePtr shot_expl_template;

    // The hero slot's two calls, installed from above; each takes the firing slot.
    std::function<void(int)> fire_start_hook;
    std::function<void(int)> fire_done_hook;
    int fire_start_calls = 0;
    int fire_done_calls = 0;
    int init_calls = 0;

    // Per level: nothing runs, the aimed-strike templates are built again at their first use.
    void Init();
    void Fire(const std::string& hero_id, int slot_index, int hero_rank);
    // Ends the power; an aimed strike's marks go. The hero slot calls it to cancel an aim.
    void Stop();
    void Update();
    void Render();
    // The targets of the hero's shots on the current field (0 for the others).
    int CountTargets(const std::string& hero_id) const;

private:
    void FireStart();
    void FireDone();
    void StartShots();
    void UpdateMix();
    void UpdateAim();
    void UpdateShots();
    void SetMarks();
    void ClearMark(int col, int row);
};

extern S_POWER s_power;
