#include "game/field/s_el.h"

#include <boost/format.hpp>

#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/scene/z_node_factory.h"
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

bool Present(const LuaRef& v) { return !v.IsNil(); }

// Reads t[1] and t[2] of a pair; false when the pair is missing or not a table.
bool ReadPair(const LuaRef& table, const char* key, int& a, int& b) {
    const LuaRef pair = table[key];
    if (!pair.IsTable()) return false;
    a = pair[1].ToInt();
    b = pair[2].ToInt();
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

bool S_EL::ReadRecord(const LuaRef& table) {
    try {
        int* s = staging;
        s[Staging::kId] = table["id"].ToInt();
        if (!ReadPair(table, "pos", s[Staging::kCol], s[Staging::kRow])) {
            ScreenLog::Error1("_S_EL::ReadRecord: element %1% has no pos", s[Staging::kId]);
            return false;
        }
        s[Staging::kAdd] = table["add"].ToInt();
        s[Staging::kNum] = table["num"].ToInt();
        s[Staging::kSkin] = table["skin"].ToInt();
        if (!ReadPair(table, "flag", s[Staging::kFlag0], s[Staging::kFlag1])) {
            ScreenLog::Error1("_S_EL::ReadRecord: element %1% has no flag", s[Staging::kId]);
            return false;
        }
        s[Staging::kExtra] = table["extra"].ToInt();
        const LuaRef id2 = table["id2"];
        s[Staging::kId2] = Present(id2) ? id2.ToInt() : 1;
        if (!ReadPair(table, "pos2", s[Staging::kPos2Col], s[Staging::kPos2Row]))
            s[Staging::kPos2Col] = s[Staging::kPos2Row] = 0;
        s[Staging::kAdd2] = table["add2"].ToInt();
        s[Staging::kNum2] = table["num2"].ToInt();
        s[Staging::kSkin2] = table["skin2"].ToInt();
        if (!ReadPair(table, "flag2", s[Staging::kFlag20], s[Staging::kFlag21]))
            s[Staging::kFlag20] = s[Staging::kFlag21] = 0;
        if (!ReadPair(table, "amount", s[Staging::kAmount0], s[Staging::kAmount1]))
            s[Staging::kAmount0] = s[Staging::kAmount1] = 0;
        return true;
    } catch (const z_engine::Lua::Error&) {
        ScreenLog::Error("_S_EL::ReadRecord: element is not a table");
        return false;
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
    // A reused record starts clean: nothing of its previous occupant may leak into this kind.
    NodePtr holder = r.holder;
    r = ElRecord{};
    r.holder = holder;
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
    if (!ReadRecord(table)) return -1;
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
