// The task cards of the in-level interface: up to four cards, each with a task's icon, its
// description and a progress bar, that slide in with the panels, light up under the pointer, open
// into a larger card on a click and play a short completion when done. Nothing in the game sets
// the list up for a level, so it stays inactive and its live entry points return at once; a level's
// task is shown by the resources panel.
#pragma once

#include <string>

#include "engine/core/z_input.h"
#include "engine/scene/z_node.h"
#include "engine/scene/z_sprite_node.h"
#include "engine/scene/z_text_node.h"
#include "game/services/game_timer.h"
#include "game/widgets/cover_popups.h"
#include "platform/hge/hge_vector.h"

// One card.
class G_INT_TASK {
public:
    void Init(int index, int kind, int target, bool all);
    void Input();
    void Show();
    void Hide();
    void Open();
    void Close();
    void UpdateWide();
    void Draw();
    void Complete();
    void UpdateEffect();

    bool finished = false;
    bool completed = false;
    CountdownTimer effect_timer;
    CountdownTimer burst_timer;
    int effect_stage = 0;
    int index = 0;
    int kind = 0;
    int target = 0;
    bool all = false;
    int target_copy = 0;
    int progress = 0;
    CoverNode hover;
    hgeVector effect_offset;
    std::string description;
    z_engine::NodePtr icon;
    bool active = false;
    bool hovered = false;
    bool open = false;
    bool shown = false;
    KeyBinding click;
    std::string closed_shape;
    std::string open_shape;
    float bar_frame[4] = {};  // left, top, right, bottom
    bool pressed_inside = false;
    z_engine::NodePtr main;
    z_engine::NodePtr highlight;
    boost::shared_ptr<z_engine::TextNode> text;
    boost::shared_ptr<z_engine::SpriteNode> bar;
    z_engine::NodePtr done_back;
    z_engine::NodePtr done_icon;
    z_engine::NodePtr effect_holder;
    z_engine::NodePtr burst;
};

// The list of cards.
class G_INT_TASKS {
public:
    static constexpr int kSlots = 4;
    static constexpr int kKinds = 11;

    void Init();
    void Release() {}
    void ShowAll();
    void HideAll();
    void OnLevelStart() { ShowAll(); }
    void OnLevelRestart() { ShowAll(); }
    void OnLevelWin() { HideAll(); }
    void OnLevelFail() { HideAll(); }
    // Closes the cards' hover pop-ups (windows opening over the level, the focus lost).
    static void HideCovers();
    void UpdateWide();
    void AddTask(int kind, int target, bool all);
    void Input();
    void UpdateEffects();
    void Draw();
    void DrawCovers();
    void AddProgress(int kind, int amount);
    bool AnyFinishing() const;
    bool AllDone() const;
    bool HasOpenTask(int kind) const;
    int Remaining(int kind) const;
    void SetMonolithTally() { tallies[2] = 1000; }
    void CheckAllComplete();

    bool active = false;
    bool used[kSlots] = {};
    G_INT_TASK slots[kSlots];
    int tallies[kKinds] = {};
    int task_count = 0;
};

extern G_INT_TASKS g_int_tasks;
