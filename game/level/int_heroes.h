// The heroes panel of the in-level interface: the level's heroes (entry "hero_1" .. "hero_3" of
// the level in "levels_chips") in three hero slots beside the board, and their hover pop-up set.
// Destroyed chips go to the first hero of their colour below the top rank; the level flow asks
// whether a chip still flies or a power runs before it moves the level on.
#pragma once

#include <string>

#include "game/level/int_hero.h"
#include "game/widgets/cover_popups.h"

class G_HEROES {
public:
    static constexpr int kSlots = 3;

    // The board's view of the panel at a level's entry, before the interface sets it up: no hero.
    void Reset();
    bool Init();
    void Release();
    void Input();
    void Update();
    void Draw();
    void DrawPopups();
    void ShowAll();
    void HideAll();
    void OnLevelStart() { ShowAll(); }
    void OnLevelRestart() { ShowAll(); }
    void OnLevelWin() { HideAll(); }
    void OnLevelFail() { HideAll(); }
    // Whether a hero took the chip: the first active slot below the top rank of its colour.
    bool AddChip(int colour, float x, float y);
    bool IsChipFlying() const;
    bool IsFiring() const;
    bool AnyCharged() const;
    void UpdateWide();

    bool active = false;
    std::string hero_ids[kSlots];
    G_HERO slots[kSlots];
    CoverNodeManager& popups = HeroesCoverSet;
};

extern G_HEROES g_heroes;
