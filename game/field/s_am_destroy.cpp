// Destroying elements: a hit element leaves its cell, a weaker one takes its place where the kind
// has strength left (a double rope, a layered tile, a monolith with hits left, a lit crystal, a
// black chip that becomes a plain chip), and the kind shows its debris, plays its sound, counts
// its statistic and sends collected things flying to the panels. Each handler runs to its end in
// one call.
#include <algorithm>
#include <string>

#include <boost/format.hpp>

#include "engine/core/z_sound.h"
#include "game/field/board_events.h"
#include "game/field/s_am.h"
#include "game/field/s_el.h"
#include "game/field/s_field_state.h"
#include "game/field/s_freenode.h"
#include "game/field/s_gf.h"
#include "game/services/game_random.h"

namespace {

S_GF& Field() { return s_gf[cur_field]; }

// The element of the kind the handler works on: the given record, or with -1 the first of the
// kind on the cell; -1 when there is none.
int Target(int kind, int col, int row, int el) {
    if (el == -1) return Field().FindEl(kind, -1, col, row);
    return S_EL::ValidIndex(el) ? el : -1;
}

// Takes the element off its cell and frees its record; the copy keeps its values.
ElRecord Remove(int kind, int col, int row, int el) {
    const ElRecord record = s_el[cur_field].el[el];
    Field().DelElFromGF(col, row, kind, true);
    return record;
}

void Sound(const char* name) { z_engine::SoundManager::Play(name, -1000); }

void Play(const std::string& node, const std::string& fx, int col, int row) {
    s_field_fx.PlayAt(node, fx, Field().GetCellPos(col, row));
}

// n pieces of debris, each a node of the pattern numbered 1..m flying one of ten ways.
void Debris(const char* pattern, int m, int n, int col, int row) {
    const hgeVector at = Field().GetCellPos(col, row);
    for (int k = 0; k < n; ++k) {
        const std::string node = (boost::format(pattern) % (1 + RandomRange(0, m))).str();
        const std::string fx = (boost::format("s_rope_debris_%1%") % (1 + RandomRange(0, 10))).str();
        s_field_fx.PlayAt(node, fx, at);
    }
}

// The flight of a piece thrown off the board: random ways up, or away from a blast's centre in
// its direction (0..5; anything else counts as 0).
std::string FlyFx(int with_dir, int dir) {
    if (with_dir == 0) return (boost::format("s_chip_fly_%1%") % (1 + RandomRange(0, 8))).str();
    return (boost::format("s_chip_fly_bomb_dir_%1%") % (dir >= 0 && dir <= 5 ? dir + 1 : 1)).str();
}

void ResFly(int kind, int index, int col, int row) {
    const hgeVector at = Field().GetCellPos(col, row);
    BoardToResources({.kind = kind, .x = at.x, .y = at.y, .index = index, .col = col, .row = row});
}

// The staging record filled as the element was on the cell (kind, numbers, flags, extra), with
// no content; the caller changes what its replacement changes.
int* Restage(const ElRecord& r, int col, int row) {
    int* s = s_el[cur_field].staging;
    std::fill(s, s + kStagingSize, 0);
    s[Staging::kId] = r.id;
    s[Staging::kAdd] = r.add;
    s[Staging::kNum] = r.num;
    s[Staging::kSkin] = r.skin;
    s[Staging::kCol] = col;
    s[Staging::kRow] = row;
    s[Staging::kFlag0] = r.flag[0];
    s[Staging::kFlag1] = r.flag[1];
    s[Staging::kExtra] = r.extra;
    return s;
}

// A free node over the cell (draw slot 12) playing its effect.
void CellFlash(const std::string& node, const char* fx, int col, int row) {
    const hgeVector& at = Field().cell[col][row].pos;
    s_freenode.Add(node, fx, at.x, at.y, col, row, 0, kTopDrawSlot);
}

}  // namespace

void S_AM::DestroyRope(int col, int row, int el) {
    if ((el = Target(ElId::kRope, col, row, el)) == -1) return;
    const ElRecord rope = Remove(ElId::kRope, col, row, el);
    if (rope.add == 2) Field().AddEl(ElId::kRope, col, row, 1, 0, 0, 0, 0);
    Debris("s_rope_debris_%1%", 6, 20, col, row);
    Sound("g_lock_destroy");
}

void S_AM::DestroyCloud(int col, int row, int el) {
    if ((el = Target(ElId::kCloud, col, row, el)) == -1) return;
    const ElRecord cloud = Remove(ElId::kCloud, col, row, el);
    Play((boost::format("s_cloud_%1%_dis") % cloud.skin).str(), "s_cloud_dis", col, row);
    Sound("g_cloud_destroy");
    BoardCount(BoardTally::kCloud);
}

void S_AM::DestroyFirestone(int col, int row, int el) {
    if ((el = Target(ElId::kFirestone, col, row, el)) == -1) return;
    Remove(ElId::kFirestone, col, row, el);
    Debris("s_firestone_debris_%1%", 6, 40, col, row);
    Sound("g_stone_destroy");
}

void S_AM::DestroyPlant(int col, int row, int el) {
    if ((el = Target(ElId::kPlant, col, row, el)) == -1) return;
    const ElRecord plant = Remove(ElId::kPlant, col, row, el);
    ResFly(7, plant.skin, col, row);
    BoardCount(BoardTally::kPlant);
}

void S_AM::DestroyBlackChip(int col, int row, int el) {
    if ((el = Target(ElId::kBlackChip, col, row, el)) == -1) return;
    const ElRecord black = Remove(ElId::kBlackChip, col, row, el);
    Field().AddEl(ElId::kChip, col, row, black.add, 0, 0, 0, 0);
    Play("s_blackchip_dis", "s_blackchip_dis", col, row);
    Debris("s_blackchip_debris_%1%", 14, 60, col, row);
    Sound("g_black_chip_destroy");
}

void S_AM::DestroyTile(int col, int row, int el) {
    if ((el = Target(ElId::kTile, col, row, el)) == -1) return;
    const ElRecord tile = Remove(ElId::kTile, col, row, el);
    if (tile.add > 1) Field().AddEl(ElId::kTile, col, row, tile.add - 1, 0, 0, 0, 0);
    ResFly(1, tile.add, col, row);
    if (tile.add == 1) BoardCount(BoardTally::kTile);
}

void S_AM::DestroyETile(int col, int row, int el) {
    if ((el = Target(ElId::kETile, col, row, el)) == -1) return;
    const ElRecord tile = Remove(ElId::kETile, col, row, el);
    if (tile.add > 1) Field().AddEl(ElId::kETile, col, row, tile.add - 1, 0, 0, 0, 0);
    Play("s_etile_expl", "s_mono_expl", col, row);
    Sound("g_etile_expl");
    if (tile.add == 1) BoardCount(BoardTally::kEtile);
}

void S_AM::DestroyEHidden(int col, int row, int el) {
    if ((el = Target(ElId::kEHidden, col, row, el)) == -1) return;
    const ElRecord tile = Remove(ElId::kEHidden, col, row, el);
    if (tile.add > 1) Field().AddEl(ElId::kEHidden, col, row, tile.add - 1, 0, 0, 0, 0);
    Play("s_etile_expl", "s_mono_expl", col, row);
    if (tile.add == 1) {
        ResFly(2, tile.add, col, row);
        BoardCount(BoardTally::kEhidden);
        BoardCount(BoardTally::kEtile);
    }
}

void S_AM::DestroyChip(int col, int row, int el, int with_dir, int dir) {
    if ((el = Target(ElId::kChip, col, row, el)) == -1) return;
    const ElRecord chip = Remove(ElId::kChip, col, row, el);
    const hgeVector at = Field().GetCellPos(col, row);
    // A hero of the colour takes the chip and flies it itself.
    if (!BoardToHero(chip.add, at.x, at.y))
        s_field_fx.PlayAt((boost::format("s_chip_fly_%1%") % chip.add).str(), FlyFx(with_dir, dir), at);
    BoardCount(BoardTally::kChip);
}

void S_AM::DestroyCoin(int col, int row, int el, int with_dir, int dir) {
    if ((el = Target(ElId::kCoin, col, row, el)) == -1) return;
    Remove(ElId::kCoin, col, row, el);
    Play("s_coin_debris", FlyFx(with_dir, dir), col, row);
    BoardCount(BoardTally::kCoin);
}

void S_AM::DestroyPhoenix(int col, int row, int el) {
    if ((el = Target(ElId::kPhoenix, col, row, el)) == -1) return;
    Remove(ElId::kPhoenix, col, row, el);
    ResFly(6, 0, col, row);
    BoardCount(BoardTally::kPhoenix);
}

void S_AM::DestroySign(int col, int row, int el) {
    if ((el = Target(ElId::kSign, col, row, el)) == -1) return;
    const ElRecord sign = Remove(ElId::kSign, col, row, el);
    // Signs 1..10 have tool slots 5..14; any other number flies to the first.
    const int slot = sign.add >= 1 && sign.add <= 10 ? sign.add + 4 : 5;
    const hgeVector at = Field().GetCellPos(col, row);
    BoardToTools({.slot = slot, .x = at.x, .y = at.y, .col = col, .row = row, .el = el});
}

void S_AM::DestroyEye(int col, int row, int el) {
    if ((el = Target(ElId::kEye, col, row, el)) == -1) return;
    Remove(ElId::kEye, col, row, el);
    AddWorkEye(col, row);
    CellFlash("s_eye_dis", "g_fly_sign_start", col, row);
    Sound("g_eye");
}

void S_AM::DestroyMono(int col, int row, int el) {
    if ((el = Target(ElId::kMono, col, row, el)) == -1) return;
    const ElRecord mono = Remove(ElId::kMono, col, row, el);
    S_GF& f = Field();
    if (mono.add > 1) {
        // It cracks: the same monolith with one hit less, holding the same.
        int* s = Restage(mono, col, row);
        s[Staging::kAdd] = mono.add - 1;
        s[Staging::kId2] = mono.id2;
        s[Staging::kPos2Col] = mono.pos2[0];
        s[Staging::kPos2Row] = mono.pos2[1];
        s[Staging::kAdd2] = mono.add2;
        s[Staging::kNum2] = mono.num2;
        s[Staging::kSkin2] = mono.skin2;
        s[Staging::kFlag20] = mono.flag2[0];
        s[Staging::kFlag21] = mono.flag2[1];
        f.AddStaged();
    } else if (mono.num == 1) {
        // Kinds 0 and 1 are no element: an empty monolith releases nothing.
        if (mono.id2 != 0 && mono.id2 != ElId::kEmpty)
            f.AddEl(mono.id2, col, row, mono.add2, mono.num2, mono.skin2, mono.flag2[0], mono.flag2[1]);
    } else if (mono.num == 2 || mono.num == 3) {
        Play(mono.num == 2 ? "s_am_mon23_expl2" : "s_am_mon23_expl3", "s_am_mon45_expl", col, row);
        AddWorkFlyEl(col, row, 0, 0, mono.pos2[0], mono.pos2[1], mono.id2, mono.add2, mono.num2, mono.skin2,
                     mono.flag2[0], mono.flag2[1], mono.num, 0);
        Sound("g_mon23_expl");
    } else if (mono.num == 4 || mono.num == 5) {
        AddWorkMon45(col, row, mono.extra, mono.num);
    }
    switch (mono.add) {
        case 1:
            Debris("s_mono_debris_1_%1%", 13, 27, col, row);
            Play("s_mono_expl", "s_mono_expl", col, row);
            Sound("g_monolith_1_destroy");
            BoardCount(BoardTally::kMonolith);
            break;
        case 2:
            Debris("s_mono_debris_2_%1%", 8, 36, col, row);
            Sound("g_monolith_2_destroy");
            break;
        case 3:
            Debris("s_mono_debris_3_%1%", 8, 36, col, row);
            Sound("g_monolith_2_destroy");
            break;
        default: break;
    }
}

namespace {
// The locked monoliths break alike: their debris, a burst, their sound.
void BreakLocked(const char* debris, const char* sound, int col, int row) {
    Debris(debris, 17, 27, col, row);
    Play("s_mono_expl", "s_mono_expl", col, row);
    Sound(sound);
}
}  // namespace

void S_AM::DestroyMonoMega(int col, int row, int el) {
    if ((el = Target(ElId::kMonoMega, col, row, el)) == -1) return;
    Remove(ElId::kMonoMega, col, row, el);
    BreakLocked("s_monomega_debris_%1%", "g_megamonolith_destroy", col, row);
    BoardCount(BoardTally::kMonolith);
}

void S_AM::DestroyMonoSign(int col, int row, int el) {
    if ((el = Target(ElId::kMonoSign, col, row, el)) == -1) return;
    Remove(ElId::kMonoSign, col, row, el);
    BreakLocked("s_monosign_debris_%1%", "g_megamonolith_destroy", col, row);
    BoardCount(BoardTally::kMonolith);
}

void S_AM::DestroyMonoMedusa(int col, int row, int el) {
    if ((el = Target(ElId::kMonoMedusa, col, row, el)) == -1) return;
    Remove(ElId::kMonoMedusa, col, row, el);
    BreakLocked("s_monomedusa_debris_%1%", "g_meduza_destroy", col, row);
    BoardCount(BoardTally::kMedusa);
}

void S_AM::DestroyDoor(int col, int row, int el) {
    if ((el = Target(ElId::kDoor, col, row, el)) == -1) return;
    Remove(ElId::kDoor, col, row, el);
}

void S_AM::DestroyCrystal(int col, int row, int el) {
    if ((el = Target(ElId::kCrystal, col, row, el)) == -1) return;
    const ElRecord crystal = Remove(ElId::kCrystal, col, row, el);
    if (crystal.num > 1) {
        // It lights up: one light less to go, and no content.
        Restage(crystal, col, row)[Staging::kNum] = crystal.num - 1;
        Field().AddStaged();
        CellFlash((boost::format("s_crystal_light_%1%") % crystal.skin).str(), "s_crystal_light_fx", col, row);
        Sound("g_crystal_light");
        return;
    }
    ResFly(9, crystal.skin, col, row);
    BoardCount(BoardTally::kCrystal);
}
