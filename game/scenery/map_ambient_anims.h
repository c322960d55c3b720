// The world map's ambient animations: two kinds of drifting clouds (chains effects) and six kinds
// of creatures (dragons, birds, eyes, fishes, "coleye", "colfish") moved by path movers, each kind
// switched on and thinned by the player's enable count "feat_anim"[kind]. Every node hangs on one
// of the map scene's sheets, so it scrolls and draws with it; the map scene starts the kinds when
// it is built and steps them every frame, and its map events start or thin a kind.
#pragma once

#include "game/scenery/chains_effect.h"
#include "game/scenery/path_mover.h"

inline constexpr int kAnimKinds = 8;
// The map scene's sheets, 0 to 34, which the animations hang on.
inline constexpr int kAnimSheets = 35;
inline constexpr int kAnimEntries = 10;

struct MapAnimKind {
    // Clouds.
    int sheet = 0;
    ChainsEffect chains;
    // Creatures.
    int entries = 0;
    std::string name[kAnimEntries];
    int entry_sheet[kAnimEntries] = {};
    int threshold[kAnimEntries] = {};
    PathMover mover[kAnimEntries];
    // Kinds whose one creature on the map is chosen by weight.
    int cumulative[5] = {};
    int variant = 0;
    int state = 0;  // 0 choose, 1 wait for the start, 2 wait for the end
    bool first_pass = false;
};

// The map scene's node of a sheet (null outside the map), given by the scene as it builds its
// sheets; until then nothing is attached.
using AnimSheetLookup = const z_engine::NodePtr& (*)(int sheet);
void A33_SetAnimSheets(AnimSheetLookup sheets);
// Kinds 0 to 7 in turn (after the map scene has built its sheets).
void A33_StartAnims();
// One kind, when its count is not 0: reads its tables, loads and attaches its animations.
void A33_StartAnim(int kind);
// The per-frame step of every kind whose count is positive.
void A33_UpdateAnims();
// After a map event raised a running kind's count: its entries whose threshold is now below the
// count finish their run and stop.
void A33_TriggerAnim(int kind);

const MapAnimKind& A33_AnimKind(int kind);
// The weighted choice: the first variant whose running weight lies above a draw of 0 to range - 1,
// else the last one.
int ChooseWeightedVariant(const int* cumulative, int count, int range);
