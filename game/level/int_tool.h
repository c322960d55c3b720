// The tools panel of the in-level interface: keys 1 to 4, the medusa sword and signs 1 to 10
// collected on the board fly across the screen, are spent at once on the targets the current field
// shows and, while targets remain elsewhere in the level, slot into the panel; a held tool is spent
// from the panel as soon as the calm board offers a target. The slot index (0..14) names a tool
// everywhere: 0..3 keys, 4 the sword, 5..14 signs.
#pragma once

#include <boost/shared_ptr.hpp>

#include "engine/scene/z_node.h"
#include "engine/scene/z_text_node.h"
#include "game/services/game_timer.h"
#include "game/widgets/cover_popups.h"
#include "platform/hge/hge_vector.h"

namespace ToolType {
inline constexpr int kKey = 0, kSword = 1, kSign = 2;
}

struct ToolFlight {
    bool used = false;
    int slot = 0;
    int type = 0;
    int stage = 0;
    int number = 0;  // the collected element's number
    bool act = false;
    bool to_panel = false;
    z_engine::NodePtr node;
    CountdownTimer timer;
};

struct ToolSlotAnim {
    bool used = false;
    bool existing = false;  // the slot already had its position
    int position = 0;
    int slot = 0;
    int type = 0;
    CountdownTimer timer;
    int stage = 0;
};

class G_INT_TOOL {
public:
    static constexpr int kSlots = 15;
    static constexpr int kFlights = 20;
    static constexpr int kSlotAnims = 10;
    static constexpr int kSwordSlot = 4;

    // Back to the state before any level: nothing flies, no slot, no node.
    void Reset() { *this = G_INT_TOOL{}; }
    bool Init();
    void Release() {}
    void Input();
    void Update();
    void Draw();
    void DrawCovers();
    void Show();
    void Hide();
    void OnLevelStart();
    void OnLevelRestart() { OnLevelStart(); }
    void OnLevelFail();
    void OnLevelWin() { OnLevelFail(); }
    void UpdateWide();
    void AddSlot(int slot);
    void SetSlotNumber(int slot);
    // A tool taken off the board at the screen point (x, y); column and row are not used.
    void AddFly(int slot, float x, float y, int col, int row, int el);
    void UpdateFlights();
    void UpdateUse();

    // The fixed type of a slot: keys 0..3, the sword 4, signs 5..14.
    static int SlotType(int slot) {
        return slot < 4 ? ToolType::kKey : (slot == kSwordSlot ? ToolType::kSword : ToolType::kSign);
    }
    // The slot's targets the current field offers now (uncovered, on present cells).
    int Reachable(int slot);
    // The screen point of panel position p.
    hgeVector SlotPoint(int position) const;
    // The position of the slot in the panel, -1 when it has none.
    int PositionOf(int slot) const;

    bool shown = false;
    z_engine::NodePtr root;
    z_engine::NodePtr key_fly[10];
    z_engine::NodePtr sign_fly[20];
    z_engine::NodePtr sword_fly;
    CoverNode covers[kSlots];
    z_engine::NodePtr main[kSlots];
    z_engine::NodePtr icon[kSlots];
    z_engine::NodePtr num_back[kSlots];
    boost::shared_ptr<z_engine::TextNode> num_text[kSlots];
    hgeVector show_point[kSlots];
    hgeVector hide_point[kSlots];
    int type[kSlots] = {};
    int target_kind[kSlots] = {};
    int target_num[kSlots] = {};
    int occupied = 0;
    int position[kSlots] = {};  // the slot at each panel position
    int total[kSlots] = {};
    int shown_count[kSlots] = {};
    int used_count[kSlots] = {};
    int left[kSlots] = {};
    ToolFlight flights[kFlights];
    ToolSlotAnim anims[kSlotAnims];
    // The use of a held tool on the board.
    bool using_tool = false;
    int use_state = 0;
    int use_position = 0;
    int use_slot = 0;
    int use_type = 0;
    CountdownTimer use_timer;

private:
    void UpdateSlotAnims();
    void StartUse();
};

extern G_INT_TOOL g_int_tool;
