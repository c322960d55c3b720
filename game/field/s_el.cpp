#include "game/field/s_el.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/scene/z_node_factory.h"
#include "game/field/level_number.h"
#include "game/progress/current_level.h"
#include "game/services/screen_log.h"

using z_engine::NodeFactory;

S_EL s_el[kFieldCount];
int trigger_count[kTriggerCounters] = {};

namespace {

// Set by the board's start-up (S_AM::InstallHandlers).
TriggerMovedCall g_trigger_moved = nullptr;

void TriggerMoved() {
    if (g_trigger_moved) g_trigger_moved();
}

using namespace RecordRange;
static_assert(kTransCountMax == kFieldCount * (kElRecords + kExtraLists * kExtraRecords));

// Reads t[1] and t[2] of a pair as whole numbers of their ranges; false when the pair is missing
// or not a table.
bool ReadPair(const LuaRef& table, const char* key, int& a, int& b, int lo_a, int hi_a, int lo_b, int hi_b,
              const std::string& where) {
    const LuaRef pair = table[key];
    if (!pair.IsTable()) return false;
    const std::string name(key);
    a = LevelInt(pair[1], lo_a, hi_a, 0, where, (name + "[1]").c_str());
    b = LevelInt(pair[2], lo_b, hi_b, 0, where, (name + "[2]").c_str());
    return true;
}

// Whether the number is a whole number in lo..hi.
bool WholeIn(const LevelNumber& n, int lo, int hi) { return n.whole && n.value >= lo && n.value <= hi; }

// Whether the staged record shows or throws the element its id2/add2 describe: a monolith with a
// window on it (num 1) or one that explodes and throws it (num 2, 3), or a chest that sprays it
// (any but a chest of gold, num 1) at least once.
bool HoldsPrize(const int* s) {
    using namespace Staging;
    if (s[kId] == ElId::kMono) return s[kNum] >= 1 && s[kNum] <= 3;
    if (s[kId] == ElId::kChest) return s[kNum] != 1 && (s[kAmount0] > 0 || s[kAmount1] > 0);
    return false;
}

// Whether the data describes every picture the staged record's prize is drawn with; `missing`
// names the first node it lacks (empty for a kind the board builds no node for). A monolith shows
// the prize in its window at each crack it has left, then drops it on its cell; a thrown or
// sprayed prize flies as itself, skin 0 taking any of its kind's skins. Kind 0 or 1 is no element
// to fly or drop: only a window would show it.
bool PrizeDrawn(const int* s, std::string& missing) {
    using namespace Staging;
    const auto drawn = [&missing](const std::string& name) {
        missing = name;
        return !name.empty() && NodeFactory::Instance().HasNode(name);
    };
    const int kind = s[kId2];
    if (s[kId] == ElId::kMono && s[kNum] == 1)
        for (int add = s[kAdd]; add >= std::min(s[kAdd], 1); --add)
            if (!drawn(S_GEOM::GetNodeName(ElId::kMono, add, 1, 0, kind, s[kAdd2]))) return false;
    if (kind == 0 || kind == ElId::kEmpty) return true;
    int first = s[kSkin2], last = s[kSkin2];
    if (first == 0 && S_GEOM::SkinCount(kind) > 0) {
        first = 1;
        last = S_GEOM::SkinCount(kind);
    }
    for (int skin = first; skin <= last; ++skin)
        if (!drawn(S_GEOM::GetNodeName(kind, s[kAdd2], s[kNum2], skin))) return false;
    return true;
}

}  // namespace

void S_SetTriggerMoved(TriggerMovedCall moved) { g_trigger_moved = moved; }

void S_EL::Init(int field) {
    gf = field;
    for (ElRecord& r : el) {
        r.in_use = 0;
        if (!r.holder) r.holder = NodeFactory::CreateBasicNode();
    }
}

RecordRead S_EL::ReadRecord(const LuaRef& table, const std::string& where) {
    try {
        int* s = staging;
        const LevelNumber id = ReadLevelNumber(table["id"], 0);
        s[Staging::kId] = id.value;
        const LuaRef pos = table["pos"];
        if (!pos.IsTable()) {
            ScreenLog::Error1("_S_EL::ReadRecord: element %1% has no pos", s[Staging::kId]);
            return RecordRead::kBroken;
        }
        const std::string at = "_S_EL::ReadRecord: " + where;
        // Which cells the grid has is the caller's to say (Add refuses one outside it); a
        // fraction names no cell at all.
        const LevelNumber col = ReadLevelNumber(pos[1], 0), row = ReadLevelNumber(pos[2], 0);
        s[Staging::kCol] = col.value;
        s[Staging::kRow] = row.value;
        const LuaRef flag = table["flag"];
        if (!flag.IsTable()) {
            ScreenLog::Error1("_S_EL::ReadRecord: element %1% has no flag", s[Staging::kId]);
            return RecordRead::kBroken;
        }
        if (!id.whole || !S_GEOM::KnownKind(id.value)) {
            LevelFileError(at, (boost::format("id = %1% is no element kind the game knows") % id.text).str());
            return RecordRead::kUnknownKind;
        }
        if (!col.whole || !row.whole) {
            LevelFileError(at, (boost::format("pos = { %1%, %2% } is no cell, the record is dropped") %
                                (col.present ? col.text : "nil") % (row.present ? row.text : "nil"))
                                   .str());
            return RecordRead::kDropped;
        }
        s[Staging::kAdd] = LevelInt(table["add"], 0, kAddMax, 0, at, "add");
        s[Staging::kNum] = LevelInt(table["num"], 0, kNumMax, 0, at, "num");
        s[Staging::kSkin] = LevelInt(table["skin"], 0, kSkinMax, 0, at, "skin");
        ReadPair(table, "flag", s[Staging::kFlag0], s[Staging::kFlag1], 0, kFlagGroupMax, kFlagValueMin, kFlagValueMax,
                 at);
        s[Staging::kExtra] = LevelInt(table["extra"], 0, kExtraMax, 0, at, "extra");
        const LevelNumber id2 = ReadLevelNumber(table["id2"], 1);
        const bool id2_known = id2.whole && (id2.value == 0 || S_GEOM::KnownKind(id2.value));
        s[Staging::kId2] = id2_known ? id2.value : 1;
        s[Staging::kPos2Col] = s[Staging::kPos2Row] = 0;
        const LuaRef pos2 = table["pos2"];
        if (pos2.IsTable()) {
            const LevelNumber c = ReadLevelNumber(pos2[1], 0), r = ReadLevelNumber(pos2[2], 0);
            if (WholeIn(c, -1, kFieldCols - 1) && WholeIn(r, -1, kFieldRows - 1)) {
                s[Staging::kPos2Col] = c.value;
                s[Staging::kPos2Row] = r.value;
            } else {
                // A second cell off the grid names none.
                LevelFileError(at, (boost::format("pos2 = { %1%, %2% } is no cell of the grid, taken as { -1, -1 }") %
                                    (c.present ? c.text : "nil") % (r.present ? r.text : "nil"))
                                       .str());
                s[Staging::kPos2Col] = s[Staging::kPos2Row] = -1;
            }
        }
        s[Staging::kAdd2] = LevelInt(table["add2"], 0, kAddMax, 0, at, "add2");
        s[Staging::kNum2] = LevelInt(table["num2"], 0, kNumMax, 0, at, "num2");
        s[Staging::kSkin2] = LevelInt(table["skin2"], 0, kSkinMax, 0, at, "skin2");
        if (!ReadPair(table, "flag2", s[Staging::kFlag20], s[Staging::kFlag21], 0, kFlagGroupMax, kFlagValueMin,
                      kFlagValueMax, at))
            s[Staging::kFlag20] = s[Staging::kFlag21] = 0;
        const int count_max = s[Staging::kId] == ElId::kTrans ? kTransCountMax : kAmountMax;
        if (!ReadPair(table, "amount", s[Staging::kAmount0], s[Staging::kAmount1], 0, kAmountMax, 0, count_max, at))
            s[Staging::kAmount0] = s[Staging::kAmount1] = 0;
        // A prize the board cannot draw would stand or fly unseen: refused as an unknown kind is.
        // Elsewhere id2 is never shown, and an unknown one is only told.
        if (!id2_known && HoldsPrize(s)) {
            LevelFileError(at, (boost::format("id2 = %1% is no element kind the game knows") % id2.text).str());
            return RecordRead::kUnknownKind;
        }
        if (!id2_known)
            LevelFileError(at, (boost::format("id2 = %1% is no element kind, taken as 1") % id2.text).str());
        std::string missing;
        if (HoldsPrize(s) && !PrizeDrawn(s, missing)) {
            std::string message =
                (boost::format("prize id2 = %1%, add2 = %2% has no picture") % s[Staging::kId2] % s[Staging::kAdd2])
                    .str();
            if (!missing.empty()) message += ": node [" + missing + "] is not in the data";
            LevelFileError(at, message);
            return RecordRead::kUnknownKind;
        }
        return RecordRead::kRead;
    } catch (const z_engine::Lua::Error&) {
        ScreenLog::Error("_S_EL::ReadRecord: element is not a table");
        return RecordRead::kBroken;
    }
}

int S_EL::Add() {
    const int* s = staging;
    if (s[Staging::kId] == ElId::kEmpty) return -1;
    if (!S_GEOM::InGrid(s[Staging::kCol], s[Staging::kRow])) {
        ScreenLog::Error3("_S_EL::Add: cell (%1%, %2%) outside the field, kind %3%", s[Staging::kCol],
                          s[Staging::kRow], s[Staging::kId]);
        return -1;
    }
    int index = -1;
    for (int i = 0; i < kElRecords; ++i) {
        if (el[i].in_use == 0) {
            index = i;
            break;
        }
    }
    if (index == -1) {
        ScreenLog::Error("_S_EL::Add: full");
        return -1;
    }
    ElRecord& r = el[index];
    if (!r.holder) r.holder = NodeFactory::CreateBasicNode();
    r.holder->RemoveAllChildren(true);
    // A reused record starts clean: nothing of its previous occupant may leak into this kind. The
    // holder outlives its occupants, across levels and restarts too: one hidden on a cell still
    // to come would leave the new element unseen (AttachNodes hides it again on such a cell).
    NodePtr holder = r.holder;
    r = ElRecord{};
    r.holder = holder;
    r.holder->SetVisible(true);
    r.in_use = 1;
    r.id = s[Staging::kId];
    r.col = s[Staging::kCol];
    r.row = s[Staging::kRow];
    r.add = s[Staging::kAdd];
    r.num = s[Staging::kNum];
    r.skin = s[Staging::kSkin];
    r.flag[0] = s[Staging::kFlag0];
    r.flag[1] = s[Staging::kFlag1];
    r.extra = s[Staging::kExtra];
    if (r.id == ElId::kShell && CurrentLevel.shell_taken) r.id = ElId::kCoin;
    if (r.id == ElId::kMono || r.id == ElId::kChest) {
        r.id2 = s[Staging::kId2];
        r.pos2[0] = s[Staging::kPos2Col];
        r.pos2[1] = s[Staging::kPos2Row];
        r.add2 = s[Staging::kAdd2];
        r.num2 = s[Staging::kNum2];
        r.skin2 = s[Staging::kSkin2];
        r.flag2[0] = s[Staging::kFlag20];
        r.flag2[1] = s[Staging::kFlag21];
    }
    if (r.id == ElId::kChest || r.id == ElId::kTrans) {
        r.amount[0] = s[Staging::kAmount0];
        r.amount[1] = s[Staging::kAmount1];
    }
    BuildNodes(index);
    AttachToField(index);
    return index;
}

int S_EL::AddFromLua(const LuaRef& table) {
    if (ReadRecord(table, "element") != RecordRead::kRead) return -1;
    return Add();
}

int S_EL::AddNew(int kind, int col, int row, int add, int num, int skin, int flag0, int flag1) {
    int* s = staging;
    s[Staging::kId] = kind;
    s[Staging::kCol] = col;
    s[Staging::kRow] = row;
    s[Staging::kAdd] = add;
    s[Staging::kNum] = num;
    s[Staging::kSkin] = skin;
    s[Staging::kFlag0] = flag0;
    s[Staging::kFlag1] = flag1;
    s[Staging::kExtra] = 0;
    s[Staging::kId2] = 1;
    for (int k = Staging::kPos2Col; k <= Staging::kFlag21; ++k) s[k] = 0;
    return Add();
}

void S_EL::BuildNodes(int index) {
    if (!ValidIndex(index)) return;
    ElRecord& r = el[index];
    for (unsigned char& h : r.has_extra) h = 0;
    r.has_fx = 0;
    r.layer_override = -1;
    r.draw_slot = -1;
    r.layer = S_GEOM::GetLayer(r.id);
    if (r.id == ElId::kGem && r.add == 0) r.add = S_GEOM::RandomSkin(ElId::kGem);
    switch (r.id) {
        case ElId::kBorder: case ElId::kFirestone: case ElId::kPlant: case ElId::kCloud: case ElId::kMono:
        case ElId::kCrystal:
            if (r.skin == 0) r.skin = S_GEOM::RandomSkin(r.id);
            break;
        default: break;
    }
    r.el_class = S_GEOM::GetClass(r.id);
    const std::string name = S_GEOM::GetNodeName(r.id, r.add, r.num, r.skin, r.id2, r.add2);
    // Kinds the field builds nothing for (an editor-only kind, a list marker) get a plain node.
    r.node = name.empty() ? NodeFactory::CreateBasicNode() : NodeFactory::Instance().GetNode(name);
    if (!r.node) r.node = NodeFactory::CreateBasicNode();
    if (r.id == ElId::kRope) {
        r.has_extra[0] = 1;
        r.extra_node[0] = NodeFactory::Instance().GetNode((boost::format("s_rope_%1%_shake") % r.add).str());
        if (!r.extra_node[0]) r.extra_node[0] = NodeFactory::CreateBasicNode();
        r.extra_node[0]->SetVisible(false);
        r.extra_node[0]->SetPosition(0, 0, false);
    }
    r.draw_slot = r.id == ElId::kShell ? 7 : (r.el_class >= 0 ? r.el_class : 0);
    r.node->SetPosition(0, 0, false);
    AttachNodes(index);
    Reseat(index);
}

void S_EL::AttachNodes(int index) {
    if (!ValidIndex(index)) return;
    ElRecord& r = el[index];
    if (!r.holder) return;
    if (r.node) r.holder->AddChild(r.node, true);
    for (int k = 0; k < 4; ++k)
        if (r.has_extra[k] && r.extra_node[k]) r.holder->AddChild(r.extra_node[k], true);
    r.holder->StartFx("nofx");
    if (S_GEOM::InGrid(r.col, r.row) && s_gf[gf].cell[r.col][r.row].state == CellState::kLater) SetHidden(index, true);
}

void S_EL::Reseat(int index) {
    if (!ValidIndex(index)) return;
    ElRecord& r = el[index];
    if (!r.holder || !S_GEOM::InGrid(r.col, r.row)) return;
    const int slot = r.draw_slot >= 0 && r.draw_slot < kDrawSlots ? r.draw_slot : 0;
    const int layer = r.layer_override != -1 ? r.layer_override : s_geom.draw_layer[slot][r.col][r.row];
    r.holder->SetLayer(layer, true);
    const hgeVector& p = s_gf[gf].cell[r.col][r.row].pos;
    r.holder->SetPosition(p.x, p.y, false);
}

void S_EL::AttachToField(int index) {
    if (!ValidIndex(index)) return;
    ElRecord& r = el[index];
    S_GF& field = s_gf[gf];
    if (!field.root) field.root = NodeFactory::CreateBasicNode();
    if (r.holder) field.root->AddChild(r.holder, true);
}

void S_EL::DetachFromField(int index) {
    if (!ValidIndex(index)) return;
    ElRecord& r = el[index];
    S_GF& field = s_gf[gf];
    if (field.root && r.holder) field.root->RemoveChild(r.holder, true);
}

void S_EL::Free(int index) {
    if (!ValidIndex(index)) return;
    ElRecord& r = el[index];
    DetachFromField(index);
    const int counter = r.flag[0];
    if (counter > 0 && counter < kTriggerCounters) {
        if (r.flag[1] == -1) {
            ++trigger_count[counter];
            TriggerMoved();
        } else if (r.flag[1] == -2) {
            --trigger_count[counter];
            TriggerMoved();
        } else if (r.flag[1] >= 0) {
            trigger_count[counter] = r.flag[1];
        }
    }
    r.in_use = 0;
}

void S_EL::SetHidden(int index, bool hidden) {
    if (!ValidIndex(index)) return;
    ElRecord& r = el[index];
    r.in_use = hidden ? 2 : 1;
    if (r.holder) r.holder->SetVisible(!hidden);
}

void S_EL::AttachFx(int index, const std::string& node_name, const std::string& fx) {
    if (!ValidIndex(index)) return;
    AttachFxNode(index, NodeFactory::Instance().GetNode(node_name), fx);
}

void S_EL::AttachFxNode(int index, const NodePtr& node, const std::string& fx) {
    if (!ValidIndex(index) || !node) return;
    ElRecord& r = el[index];
    r.has_fx = 1;
    r.fx_node = node;
    if (!fx.empty()) node->StartFx(fx);
    if (r.holder) r.holder->AddChild(node, true);
}
