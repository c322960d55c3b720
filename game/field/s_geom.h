// The board's fixed geometry: a 17x11 grid of flat-topped hexagons (odd columns half a cell
// lower), the neighbour of every cell in every direction, draw layers by slot and cell, the areas
// of bombs and hero powers, lightning direction sets, and the element-kind tables (class, layer,
// random skin, node name). Built once per level start; nothing here allocates.
#pragma once

#include <string>

#include "platform/hge/hge_vector.h"

// The six neighbour directions of a cell; -1 means none.
enum HexDir { kDirNone = -1, kDirUp = 0, kDirDown = 1, kDirUpLeft = 2, kDirUpRight = 3, kDirDownLeft = 4, kDirDownRight = 5 };

inline constexpr int kFieldCols = 17;
inline constexpr int kFieldRows = 11;
inline constexpr int kDrawSlots = 13;
// The draw slot over everything on a cell: marks and one-shot effects.
inline constexpr int kTopDrawSlot = 12;

// Element kinds (ElId) the field code names.
namespace ElId {
inline constexpr int kEmpty = 1;
inline constexpr int kCellApp = 8;
inline constexpr int kCellDel = 9;
inline constexpr int kCell = 10;
inline constexpr int kTile = 11;
inline constexpr int kETile = 12;
inline constexpr int kEHidden = 13;
inline constexpr int kChip = 100;
inline constexpr int kCoin = 101;
inline constexpr int kLightning = 102;
inline constexpr int kBomb = 103;
inline constexpr int kMegabomb = 104;
inline constexpr int kGem = 200;
inline constexpr int kChest = 201;
inline constexpr int kSwordMedusa = 202;
inline constexpr int kKey = 203;
inline constexpr int kLaureal = 204;
inline constexpr int kExtra = 205;
inline constexpr int kShell = 206;
inline constexpr int kPlant = 300;
inline constexpr int kBlackChip = 301;
inline constexpr int kFirestone = 400;
inline constexpr int kStoneEl = 401;
inline constexpr int kWings = 500;
inline constexpr int kTrans = 501;
inline constexpr int kMono = 600;
inline constexpr int kMonoMega = 601;
inline constexpr int kMonoSign = 602;
inline constexpr int kMonoMedusa = 603;
inline constexpr int kDoor = 604;
inline constexpr int kCrystal = 605;
inline constexpr int kPhoenix = 700;
inline constexpr int kSign = 701;
inline constexpr int kEye = 702;
inline constexpr int kRope = 800;
inline constexpr int kCloud = 900;
inline constexpr int kBorder = 1000;
}  // namespace ElId

// Behaviour classes (ElClass); -1 for a kind the field builds nothing for.
namespace ElClass {
inline constexpr int kNone = -1;
inline constexpr int kCell = 0;
inline constexpr int kTile = 1;
inline constexpr int kChip = 2;
inline constexpr int kBonus = 3;
inline constexpr int kCollectible = 4;
inline constexpr int kPlant = 5;
inline constexpr int kFirestone = 6;
inline constexpr int kWinged = 7;
inline constexpr int kMonolith = 8;
inline constexpr int kTopPiece = 9;
inline constexpr int kRope = 10;
inline constexpr int kCloud = 11;
inline constexpr int kBorder = 12;
}  // namespace ElClass

// Layers of a cell's stack (ElLayer).
namespace ElLayer {
inline constexpr int kCell = 0;
inline constexpr int kTile = 1;
inline constexpr int kPiece = 2;
inline constexpr int kTopPiece = 3;
inline constexpr int kRope = 4;
inline constexpr int kCloud = 5;
inline constexpr int kMarker = 6;
}  // namespace ElLayer

// The entries of a bomb's or megabomb's reach: each entry a centre (a direction from the hit
// cell, -1 for the cell itself) and the mark written for each neighbour of that centre.
struct S_AREA_TABLE {
    int count = 0;
    int centre[10] = {};
    int mark[10][6] = {};
};

struct S_GEOM {
    int nb_col[6][kFieldCols][kFieldRows];
    int nb_row[6][kFieldCols][kFieldRows];
    int draw_layer[kDrawSlots][kFieldCols][kFieldRows];
    int opposite[6];
    S_AREA_TABLE bomb_area;
    S_AREA_TABLE megabomb_area;
    int power_area[4][6];
    int area[kFieldCols][kFieldRows];
    int lightning_dirs[5][6];
    hgeVector edge_offset[6];

    void Build();
    int GetDir(int col, int row, int col2, int row2) const;

    // Read against the current field's cells (s_geom_field.cpp): the areas leave out the cells
    // it lacks, and a point is tested against a cell where the field places it.
    // Fills `area` for a bomb (103) or megabomb (104) hitting (col, row) on the current field.
    void CalcBlastArea(int kind, int col, int row);
    // Fills `area` with the cell and the neighbours of the power mode 0..3.
    void CalcPowerArea(int mode, int col, int row);
    bool PointInCell(int x, int y, int col, int row) const;
    bool IsAboveCentre(int x, int y, int col, int row) const;

    // Element-kind tables.
    // Whether the kind is one of the element kinds above (the editor's kinds).
    static bool KnownKind(int kind);
    static int GetLayer(int kind);
    static int GetClass(int kind);  // ElClass::kNone for kinds the field builds nothing for
    // How many pictures a skin 0 of the kind is drawn from (RandomSkin's 1..n); 0 for a kind
    // drawn as written.
    static int SkinCount(int kind);
    static int RandomSkin(int kind);
    static std::string GetNodeName(int kind, int add = 0, int num = 0, int skin = 0, int id2 = 0, int add2 = 0);

    // The centre of a cell relative to the field's root node.
    static hgeVector CellOffset(int col, int row);
    static bool InGrid(int col, int row) { return col >= 0 && col < kFieldCols && row >= 0 && row < kFieldRows; }
};

extern S_GEOM s_geom;

// The node name of the current level's shell; empty when the level has none or its index is
// outside the shell table.
std::string S_ShellNodeName();
