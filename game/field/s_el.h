// A field's element store: 2000 element records and one staging record. A new element is written
// into the staging record (from a level-file table, from numbers or from an extra list), then
// Add copies it into the first free record and builds its scene nodes under the field's root.
#pragma once

#include "engine/scene/z_node.h"
#include "game/field/s_gf.h"

inline constexpr int kElRecords = 2000;
inline constexpr int kTriggerCounters = 100;

struct ElRecord {
    int in_use = 0;  // 0 free, 1 shown, 2 hidden (its cell comes later)
    int el_class = ElClass::kNone;
    int layer = 0;
    int id = 0;
    int col = 0;
    int row = 0;
    int add = 0;
    int num = 0;
    int skin = 0;
    int flag[2] = {0, 0};
    int extra = 0;
    int id2 = 0;
    int pos2[2] = {0, 0};
    int add2 = 0;
    int num2 = 0;
    int skin2 = 0;
    int flag2[2] = {0, 0};
    int amount[2] = {0, 0};
    unsigned char falling = 0;
    int work_state = 0;
    NodePtr holder;
    unsigned char has_extra[4] = {0, 0, 0, 0};
    NodePtr node;
    NodePtr extra_node[4];
    unsigned char has_fx = 0;
    NodePtr fx_node;
    int layer_override = -1;
    int draw_slot = 0;
};

// Staging record layout (also the layout of a field's extra-list records).
namespace Staging {
inline constexpr int kId = 0, kAdd = 1, kNum = 2, kSkin = 3, kCol = 4, kRow = 5, kFlag0 = 6, kFlag1 = 7, kExtra = 8,
                     kId2 = 9, kPos2Col = 10, kPos2Row = 11, kAdd2 = 12, kNum2 = 13, kSkin2 = 14, kFlag20 = 15,
                     kFlag21 = 16, kAmount0 = 17, kAmount1 = 18;
}

// What reading a level-file element table gave: its numbers in the staging record (each clamped
// into its range, logged), a record on no cell (logged, dropped), a record of an element id the
// game does not know, or whose prize (a monolith's or a chest's id2/add2) is of no known kind or
// has no picture in the loaded data (logged with what is missing; the level is refused, as the
// cell would stand without what the level meant), or a table that is no record at all (logged;
// the level cannot be built).
enum class RecordRead { kRead, kDropped, kUnknownKind, kBroken };

class S_EL {
public:
    int gf = 0;
    ElRecord el[kElRecords];
    int staging[kStagingSize] = {};

    void Init(int field);
    // Fills the staging record from a level-file element table; broken (logged) when the table
    // lacks its "pos" or "flag" pair. `where` names the record in the log. The cell is read as it
    // stands: Add refuses (logged) a cell outside the grid. A prize's pictures are looked up in
    // the node data loaded now ("NODES").
    RecordRead ReadRecord(const LuaRef& table, const std::string& where);
    int Add();
    int AddFromLua(const LuaRef& table);
    int AddNew(int kind, int col, int row, int add, int num, int skin, int flag0, int flag1);
    void BuildNodes(int index);
    void AttachNodes(int index);
    void Reseat(int index);
    void AttachToField(int index);
    void DetachFromField(int index);
    void Free(int index);
    void SetHidden(int index, bool hidden);
    void AttachFx(int index, const std::string& node_name, const std::string& fx);
    void AttachFxNode(int index, const NodePtr& node, const std::string& fx);

    static bool ValidIndex(int index) { return index >= 0 && index < kElRecords; }
};

extern S_EL s_el[kFieldCount];
extern int trigger_count[kTriggerCounters];

// Told when a freed element moves its trigger counter up or down by one; the animation manager
// installs it, for the trans elements that watch the counters. Nothing is told without one.
using TriggerMovedCall = void (*)();
void S_SetTriggerMoved(TriggerMovedCall moved);
