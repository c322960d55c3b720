// The resources panel of the in-level interface: the level's task shown as an icon and a count
// over the goal. Collected pieces fly from their cells to its number; each arrival adds to a
// pending amount that is counted into the shown count in timed steps, and a count that reaches the
// goal raises the level's goal flag, freezes the timer and plays the completion. Its Init also
// sets the level's task prize.
#pragma once

#include <string>

#include "engine/scene/z_node.h"
#include "engine/scene/z_text_node.h"
#include "platform/hge/hge_vector.h"

// One flight to the panel: its first leg runs on the slot's own node (stage 0), its main flight in
// the interface's effect player (stage 1).
struct ResFlight {
    bool used = false;
    int amount = 0;
    int kind = 0;  // FlightKind, 1..9
    int fx_id = -1;
    z_engine::NodePtr node;
    z_engine::NodePtr extra_node;
    int stage = 0;
};

// Whether the current level's task counts nothing where its kind counts pieces (a task of tiles,
// gems and the like whose number is 0 or less, with none of them on the boards at the start): the
// count could never reach it. Read after the field is built; a battle's goal is its fight, and a
// level without a task entry is the game data's fault, logged by the panel.
bool LevelGoalCountsNothing();

class G_INT_RES {
public:
    static constexpr int kFlights = 50;

    bool Init();
    // Back to the state before any level: no flight, nothing counted.
    void Reset() { *this = G_INT_RES{}; }
    void Release() {}
    void Input() {}
    void Tick();
    void Draw();
    void Show();
    void Hide();
    void UpdateWide();
    void OnLevelStart();
    void OnLevelRestart();
    void OnLevelFail();
    void OnLevelWin();
    void AddGold(int amount);
    void UpdateText();
    // Starts a flight of that kind from the screen point; a full table drops it silently.
    void AddFly(int kind, int amount, float x, float y, int index, int col, int row);
    int CountFlights(int kind) const;
    bool AnyFlight() const;
    // The win counts the level's gold prize in the panel: the gold's icon takes the place of the
    // goal's and its check, which beside the counted gold would read as that many of the goal.
    void ShowGoldPrize();
    // Unreached: a chest's prize shown where the chest opened.
    void ShowChestPrize(int kind, int amount, float x, float y);
    // The time factor of a main flight starting at p.
    static float FlightFactor(const hgeVector& p);

    z_engine::NodePtr main;
    z_engine::NodePtr back_node;
    z_engine::NodePtr icon;
    ResFlight flights[kFlights];
    int pending = 0;
    int pending_ms = 0;
    int need_num_res_time = 0;
    int need_num_res_d = 0;
    bool add_sound_latch = false;
    int add_sound_ms = 0;
    boost::shared_ptr<z_engine::TextNode> count_text;
    boost::shared_ptr<z_engine::TextNode> prize_text;
    std::string coins_box_text;
    bool shown = false;
    z_engine::NodePtr plant_nodes[5];
    z_engine::NodePtr crystal_nodes[2];
    int task_type = 0;
    int count = 0;
    int goal = 0;
    z_engine::NodePtr completed_icon;
    z_engine::NodePtr complete_fx;
    boost::shared_ptr<z_engine::TextNode> completed_text;

private:
    void ReadTask();
    void FlightStep();
    void CountStep();
    void ReachGoal();
    void StartMain(ResFlight& f, const hgeVector& from);
};

extern G_INT_RES g_int_res;
