// The in-level interface owner: sets every panel of the level screen up for a level, releases
// them, and passes the frame's input, update, drawing, show, hide and wide-screen steps to all of
// them in one fixed order. It owns the hover pop-up set of the level's mode and an effect player
// and a pool of one-shot effects for the panels.
#pragma once

#include <string>

#include "game/services/fx_player.h"
#include "game/services/fx_slots.h"
#include "game/widgets/cover_popups.h"

class G_INTERFACE {
public:
    static constexpr int kFxLayer = 99;

    bool Init();
    void Release();
    void Input();
    void Update();
    void Draw();
    void ShowAll();
    void HideAll();
    void UpdateWide();
    // The hover set of the level's mode; empty for none.
    static std::string HoverSetName();

    bool hover_on = false;
    FxSlots fx_slots;
    FxPlayer fx;
    CoverNodeManager& hover = InterfaceCoverSet;
    bool hover_loaded = false;
};

extern G_INTERFACE g_interface;
