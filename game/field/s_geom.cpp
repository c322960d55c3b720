/*
 * Holds the geometry of the hexagonal board and the fixed facts about element kinds. Build fills
 * the tables of neighbours, draw layers, blast areas and edge offsets, and must run before GetDir
 * or other code reads them. The kind functions are plain lookups that need no Build: they give a
 * kind's layer, class, skins and node name. Directions are numbered the same way throughout: 0 up,
 * 1 down, 2 upper left, 3 upper right, 4 lower left, 5 lower right.
 */
#include "game/field/s_geom.h"

#include <cstdlib>

#include <boost/format.hpp>

#include "game/progress/current_level.h"
#include "game/save/level_records.h"
#include "game/services/game_random.h"

S_GEOM s_geom;

std::string S_ShellNodeName() {
    const int shell = CurrentLevel.shell;
    // The index is checked against both the loaded count and the array size; a level without a
    // valid shell gets an empty name.
    if (shell < 0 || shell >= shell_count || shell >= kMaxShells) return std::string();
    return shell_info[shell].nodeobj;
}

namespace {

// Slots with equal bases share their layer numbers. The bases do not rise with the slot index:
// slot 7 starts at 948, slot 8 at 711.
constexpr int kSlotBase[kDrawSlots] = {10, 10, 237, 474, 474, 474, 474, 948, 711, 1185, 1422, 1659, 1896};

void SetTable(S_AREA_TABLE& t, int entry, int centre, const int (&marks)[6]) {
    t.centre[entry] = centre;
    for (int k = 0; k < 6; ++k) t.mark[entry][k] = marks[k];
}

}  // namespace

void S_GEOM::Build() {
    for (int c = 0; c < kFieldCols; ++c) {
        for (int r = 0; r < kFieldRows; ++r) {
            const bool odd = (c & 1) != 0;
            const int cols[6] = {c, c, c - 1, c + 1, c - 1, c + 1};
            // Odd columns sit half a cell lower, so their side neighbours are in rows r and r + 1,
            // those of even columns in r - 1 and r. From (3, 4), direction 5 leads to (4, 5), and
            // from there direction 2 leads back to (3, 4).
            const int rows[6] = {r - 1, r + 1, odd ? r : r - 1, odd ? r : r - 1, odd ? r + 1 : r, odd ? r + 1 : r};
            for (int d = 0; d < 6; ++d) {
                const bool inside = InGrid(cols[d], rows[d]);
                // Column and row both become -1 beyond the grid, so readers must test before using
                // them as indices.
                nb_col[d][c][r] = inside ? cols[d] : -1;
                nb_row[d][c][r] = inside ? rows[d] : -1;
            }
            for (int s = 0; s < kDrawSlots; ++s) draw_layer[s][c][r] = kSlotBase[s] + kFieldCols * r + c;
        }
    }
    // Must match the direction order above: upper left pairs with lower right, upper right with
    // lower left.
    const int opp[6] = {1, 0, 5, 4, 3, 2};
    for (int d = 0; d < 6; ++d) opposite[d] = opp[d];

    bomb_area = S_AREA_TABLE{};
    bomb_area.count = 1;
    SetTable(bomb_area, 0, -1, {0, 1, 2, 3, 4, 5});

    // Entries 1 to 6 have centres 0 to 5. Each sets the mark at its centre's own index and at the
    // two beside it around the hexagon, and leaves the other three at -1: entry 1, with centre 0,
    // sets 0, 2 and 3.
    megabomb_area = S_AREA_TABLE{};
    megabomb_area.count = 7;
    SetTable(megabomb_area, 0, -1, {0, 1, 2, 3, 4, 5});
    SetTable(megabomb_area, 1, 0, {0, -1, 2, 3, -1, -1});
    SetTable(megabomb_area, 2, 1, {-1, 1, -1, -1, 4, 5});
    SetTable(megabomb_area, 3, 2, {2, -1, 2, -1, 2, -1});
    SetTable(megabomb_area, 4, 3, {3, -1, -1, 3, -1, 3});
    SetTable(megabomb_area, 5, 4, {-1, 4, 2, -1, 4, -1});
    SetTable(megabomb_area, 6, 5, {-1, 5, -1, 3, -1, 5});

    // A direction that belongs to the row holds its own number, any other -1. Row 1 has the three
    // upper directions, row 2 the three lower ones, and row 3 both together.
    const int power[4][6] = {{-1, -1, -1, -1, -1, -1}, {0, -1, 2, 3, -1, -1}, {-1, 1, -1, -1, 4, 5}, {0, 1, 2, 3, 4, 5}};
    for (int m = 0; m < 4; ++m)
        for (int k = 0; k < 6; ++k) power_area[m][k] = power[m][k];

    // Here the values are 0 or 1 flags per direction, not direction numbers. The first three rows
    // are the three straight lines through a cell, the fourth joins the two slanted lines and the
    // fifth has all six directions.
    const int lightning[5][6] = {{1, 1, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 1}, {0, 0, 0, 1, 1, 0}, {0, 0, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}};
    for (int a = 0; a < 5; ++a)
        for (int k = 0; k < 6; ++k) lightning_dirs[a][k] = lightning[a][k];

    // Half the way to the neighbour's centre as CellOffset spaces them: 62 / 2 = 31 vertically,
    // and 54 / 2 = 27 by 31 / 2, rounded to 16, sideways.
    const hgeVector edges[6] = {{0, -31}, {0, 31}, {-27, -16}, {27, -16}, {-27, 16}, {27, 16}};
    for (int d = 0; d < 6; ++d) edge_offset[d] = edges[d];
}

int S_GEOM::GetDir(int col, int row, int col2, int row2) const {
    // Negative targets must be refused: missing neighbours are stored as -1, so at the grid's edge
    // (-1, -1) would otherwise match a direction. Cells that do not touch, or the same cell twice,
    // also give -1.
    if (col < 0 || row < 0 || col2 < 0 || row2 < 0 || !InGrid(col, row)) return -1;
    for (int d = 0; d < 6; ++d)
        if (nb_col[d][col][row] == col2 && nb_row[d][col][row] == row2) return d;
    return -1;
}

bool S_GEOM::KnownKind(int kind) {
    switch (kind) {
        // The kinds without a class of their own: markers and the editor's stone.
        case ElId::kEmpty: case ElId::kCellApp: case ElId::kCellDel: case ElId::kStoneEl: return true;
        default: return GetClass(kind) != ElClass::kNone;
    }
}

// A kind not listed falls to the tile layer, so the result does not show whether a kind exists;
// KnownKind answers that.
int S_GEOM::GetLayer(int kind) {
    switch (kind) {
        case ElId::kCell: return ElLayer::kCell;
        case ElId::kEmpty:
        case ElId::kChip: case ElId::kCoin: case ElId::kLightning: case ElId::kBomb: case ElId::kMegabomb:
        case ElId::kGem: case ElId::kChest: case ElId::kSwordMedusa: case ElId::kKey: case ElId::kLaureal:
        case ElId::kExtra: case ElId::kShell:
        case ElId::kPlant: case ElId::kBlackChip: case ElId::kFirestone:
        case ElId::kWings: case ElId::kTrans:
        case ElId::kMono: case ElId::kMonoMega: case ElId::kMonoSign: case ElId::kMonoMedusa: case ElId::kDoor:
        case ElId::kCrystal:
            return ElLayer::kPiece;
        case ElId::kPhoenix: case ElId::kSign: case ElId::kEye: return ElLayer::kTopPiece;
        case ElId::kRope: return ElLayer::kRope;
        case ElId::kCloud: return ElLayer::kCloud;
        case ElId::kCellApp: case ElId::kCellDel: case ElId::kBorder: return ElLayer::kMarker;
        default: return ElLayer::kTile;
    }
}

// KnownKind relies on kNone for unlisted kinds, so a new kind needs a case here or in KnownKind.
// kBlackChip is classed with kPlant, not with kChip.
int S_GEOM::GetClass(int kind) {
    switch (kind) {
        case ElId::kCell: return ElClass::kCell;
        case ElId::kTile: case ElId::kETile: case ElId::kEHidden: return ElClass::kTile;
        case ElId::kChip: return ElClass::kChip;
        case ElId::kCoin: case ElId::kLightning: case ElId::kBomb: case ElId::kMegabomb: return ElClass::kBonus;
        case ElId::kGem: case ElId::kChest: case ElId::kSwordMedusa: case ElId::kKey: case ElId::kLaureal:
        case ElId::kExtra: case ElId::kShell:
            return ElClass::kCollectible;
        case ElId::kPlant: case ElId::kBlackChip: return ElClass::kPlant;
        case ElId::kFirestone: return ElClass::kFirestone;
        case ElId::kWings: case ElId::kTrans: return ElClass::kWinged;
        case ElId::kMono: case ElId::kMonoMega: case ElId::kMonoSign: case ElId::kMonoMedusa: case ElId::kDoor:
        case ElId::kCrystal:
            return ElClass::kMonolith;
        case ElId::kPhoenix: case ElId::kSign: case ElId::kEye: return ElClass::kTopPiece;
        case ElId::kRope: return ElClass::kRope;
        case ElId::kCloud: return ElClass::kCloud;
        case ElId::kBorder: return ElClass::kBorder;
        default: return ElClass::kNone;
    }
}

int S_GEOM::SkinCount(int kind) {
    switch (kind) {
        case ElId::kBorder: return 3;
        case ElId::kFirestone: return 5;
        case ElId::kPlant: return 5;
        case ElId::kGem: return 10;
        case ElId::kCloud: return 5;
        case ElId::kMono: return 3;
        case ElId::kCrystal: return 2;
        default: return 0;
    }
}

int S_GEOM::RandomSkin(int kind) {
    const int n = SkinCount(kind);
    // Skins are numbered from 1. Kinds without skins get 0, and no random number is drawn for
    // them.
    return n == 0 ? 0 : 1 + RandomRange(0, n);
}

// Which arguments count depends on the kind; the rest are ignored. An unlisted kind gives an empty
// name.
std::string S_GEOM::GetNodeName(int kind, int add, int num, int skin, int id2, int add2) {
    using boost::format;
    switch (kind) {
        case ElId::kCell: return "s_cell";
        case ElId::kTile: return (format("s_tile_%1%") % add).str();
        case ElId::kETile: return (format("s_etile_%1%") % add).str();
        case ElId::kEHidden: return (format("s_ehidden_%1%") % add).str();
        case ElId::kChip: return (format("s_chip_%1%") % add).str();
        case ElId::kCoin: return "s_coin";
        case ElId::kLightning: return (format("s_lightning_%1%") % add).str();
        case ElId::kBomb: return "s_bomb";
        case ElId::kMegabomb: return "s_megabomb";
        case ElId::kGem: return (format("s_gem_%1%") % add).str();
        case ElId::kChest: return "s_chest";
        case ElId::kSwordMedusa: return "s_swordmedusa";
        case ElId::kKey: return (format("s_key_%1%") % add).str();
        case ElId::kLaureal: return "s_laureal";
        case ElId::kExtra: return "s_extra";
        case ElId::kShell: return S_ShellNodeName();
        case ElId::kPlant: return (format("s_plant_%1%") % skin).str();
        case ElId::kBlackChip: return (format("s_blackchip_%1%") % add).str();
        case ElId::kFirestone: return (format("s_firestone_%1%") % skin).str();
        case ElId::kWings: return (format("s_wings_%1%") % add).str();
        case ElId::kTrans: return (format("s_trans_%1%") % add).str();
        case ElId::kMono:
            // num chooses the pattern. With add 2, id2 7 and add2 3, num 1 gives "s_mono_2_7_3";
            // with add 2 and skin 1, num 3 gives "s_mono_num3_2_1".
            switch (num) {
                case 0: return (format("s_mono_num0_%1%_%2%") % add % skin).str();
                case 1: return (format("s_mono_%1%_%2%_%3%") % add % id2 % add2).str();
                case 2: case 3: case 4: case 5:
                    return (format("s_mono_num%1%_%2%_%3%") % num % add % skin).str();
                default: return std::string();
            }
        case ElId::kMonoMega: return "s_monomega";
        case ElId::kMonoSign: return (format("s_monosign_%1%") % add).str();
        case ElId::kMonoMedusa: return "s_monomedusa";
        case ElId::kDoor: return (format("s_door_%1%") % add).str();
        case ElId::kCrystal: return (format("s_crystal_%1%_%2%") % skin % num).str();
        case ElId::kPhoenix: return "s_phoenix";
        case ElId::kSign: return (format("s_sign_%1%") % add).str();
        case ElId::kEye: return "s_eye";
        case ElId::kRope: return (format("s_rope_%1%") % add).str();
        case ElId::kCloud: return (format("s_cloud_%1%") % skin).str();
        // The name counts from 1 where add counts from 0: add 0 with skin 2 gives "s_border_1_2".
        case ElId::kBorder: return (format("s_border_%1%_%2%") % (add + 1) % skin).str();
        default: return std::string();
    }
}

hgeVector S_GEOM::CellOffset(int col, int row) {
    // Cell (8, 5) is the origin. Cell (9, 5) lies at (54, 31), as odd columns are moved down by
    // half of the 62 row step, in keeping with the neighbour rows in Build.
    const float x = 54.0f * static_cast<float>(col - 8);
    float y = 62.0f * static_cast<float>(row - 5);
    if (col & 1) y += 31.0f;
    return hgeVector(x, y);
}
