// Falling effects: a collectible or firestone on a cell with nothing below it (the bottom row, or
// a gap) leaves the board. Its piece is taken off the cell and its kind reacts: gems, laureals and
// extras fly to the resources panel, keys and the medusa sword to the tool panel, the level's
// shell to the collection counter, a chest opens its work, a firestone falls away. The cell is
// held for 550 ms so nothing falls into it before the effect has moved off.
#include <boost/format.hpp>

#include "engine/core/z_sound.h"
#include "game/field/board_events.h"
#include "game/field/s_am.h"
#include "game/field/s_el.h"
#include "game/field/s_field_state.h"
#include "game/field/s_gf.h"

namespace {

constexpr int kDropWaitMs = 550;
constexpr int kStoneDownMs = 400;
constexpr int kSwordSlot = 4;
// FlightKind of the resources panel.
constexpr int kFlyGem = 3, kFlyLaureal = 4, kFlyExtra = 5;

S_GF& Field() { return s_gf[cur_field]; }

// Takes the element at the stack slot off its cell; the copy keeps its values, and its record
// index is returned through el.
ElRecord TakeOff(int col, int row, int slot, int& el) {
    const S_CELL& c = Field().cell[col][row];
    el = c.el[slot];
    const ElRecord record = s_el[cur_field].el[el];
    Field().DelElAt(col, row, slot, true);
    return record;
}

void PlaySound(const char* name) { z_engine::SoundManager::Play(name, -1000); }

// Takes the piece off and starts its flight to the resources panel, with the look of its add
// when asked.
void FlyToResources(int col, int row, int slot, int kind, bool look) {
    int el = -1;
    const ElRecord r = TakeOff(col, row, slot, el);
    const hgeVector at = Field().GetCellPos(col, row);
    BoardToResources({.kind = kind, .x = at.x, .y = at.y, .index = look ? r.add : 0, .col = col, .row = row});
}

}  // namespace

void S_AM::StartFallEffect(int col, int row) {
    if (!S_GEOM::InGrid(col, row)) return;
    const S_CELL& c = Field().cell[col][row];
    for (int slot = 0; slot < c.num_el; ++slot) {
        const ElRecord& e = s_el[cur_field].el[c.el[slot]];
        if (e.layer != ElLayer::kPiece) continue;
        switch (e.id) {
            case ElId::kFirestone: DropFirestone(col, row, slot); break;
            case ElId::kLaureal: DropLaureal(col, row, slot); break;
            case ElId::kExtra: DropExtra(col, row, slot); break;
            case ElId::kShell: DropShell(col, row, slot); break;
            case ElId::kGem: DropGem(col, row, slot); break;
            case ElId::kKey: DropKey(col, row, slot); break;
            case ElId::kSwordMedusa: DropSword(col, row, slot); break;
            case ElId::kChest: DropChest(col, row, slot); break;
            default: break;
        }
        PlaySound("g_fall");
        return;
    }
}

void S_AM::DropFirestone(int col, int row, int slot) {
    int el = -1;
    const ElRecord r = TakeOff(col, row, slot, el);
    s_field_fx.PlayFromTo((boost::format("s_firestone_%1%") % r.skin).str(), "s_firestone_drop",
                          Field().GetCellPos(col, row), hgeVector(0, 0));
    BoardLater([] { PlaySound("g_stone_down"); }, kStoneDownMs);
    AddWorkCellWait(col, row, kDropWaitMs);
}

void S_AM::DropLaureal(int col, int row, int slot) {
    FlyToResources(col, row, slot, kFlyLaureal, false);
    AddWorkCellWait(col, row, kDropWaitMs);
}

void S_AM::DropExtra(int col, int row, int slot) {
    FlyToResources(col, row, slot, kFlyExtra, false);
    AddWorkCellWait(col, row, kDropWaitMs);
}

void S_AM::DropShell(int col, int row, int slot) {
    int el = -1;
    TakeOff(col, row, slot, el);
    const hgeVector at = Field().GetCellPos(col, row);
    BoardToCollection(at.x, at.y);
    AddWorkCellWait(col, row, kDropWaitMs);
}

void S_AM::DropGem(int col, int row, int slot) {
    FlyToResources(col, row, slot, kFlyGem, true);
    AddWorkCellWait(col, row, kDropWaitMs);
}

void S_AM::DropKey(int col, int row, int slot) {
    int el = -1;
    const ElRecord r = TakeOff(col, row, slot, el);
    const hgeVector at = Field().GetCellPos(col, row);
    const int tool = r.add >= 1 && r.add <= 4 ? r.add - 1 : 0;
    BoardToTools({.slot = tool, .x = at.x, .y = at.y, .col = col, .row = row, .el = el});
    AddWorkCellWait(col, row, kDropWaitMs);
}

void S_AM::DropSword(int col, int row, int slot) {
    int el = -1;
    TakeOff(col, row, slot, el);
    const hgeVector at = Field().GetCellPos(col, row);
    BoardToTools({.slot = kSwordSlot, .x = at.x, .y = at.y, .col = col, .row = row, .el = el});
    AddWorkCellWait(col, row, kDropWaitMs);
}

void S_AM::DropChest(int col, int row, int slot) {
    int el = -1;
    const ElRecord r = TakeOff(col, row, slot, el);
    AddWorkChest(col, row, r.pos2[0], r.pos2[1], r.id2, r.add2, r.num2, r.skin2, r.flag2[0], r.flag2[1], r.amount[0],
                 r.amount[1], r.num);
    BoardCount(BoardTally::kChest);
    AddWorkCellWait(col, row, kDropWaitMs);
}
