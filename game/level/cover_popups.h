// Hover pop-ups and hover texts. At start-up "covernode.lua" (the pop-ups: tables "covernodes",
// "windows" and "managers") and "covertext.lua" (the hover texts: table "covertext") run from the
// shared configuration folder, each into a state of its own that lives until shutdown; the pop-up
// loads read their tables from the pop-up state. The pop-ups themselves are not built yet: the
// sets hold no pop-up, and no hover text is shown.
#pragma once

#include "engine/core/z_lua.h"

class CoverNodeManager {
public:
    // Closes every open pop-up of the set and restarts the hover timers.
    void HideAll();
};

extern CoverNodeManager InterfaceCoverSet;
extern CoverNodeManager HeroesCoverSet;

// Start-up steps: each runs its file into a fresh state of its own (the previous one is dropped).
void LoadCoverTextConfig();
void LoadCoverNodeConfig();
// The states the files ran into; empty states before the start-up steps.
z_engine::Lua& CoverTextState();
z_engine::Lua& CoverNodeState();
// Drops both states (at shutdown).
void ReleaseCoverConfig();
