// Hover pop-ups of the in-level interface, configured from "covertext.lua" and "covernode.lua".
// Not built yet: the sets hold no pop-up and the configuration files are not read.
#pragma once

class CoverNodeManager {
public:
    // Closes every open pop-up of the set and restarts the hover timers.
    void HideAll();
};

extern CoverNodeManager InterfaceCoverSet;
extern CoverNodeManager HeroesCoverSet;

void LoadCoverTextConfig();
void LoadCoverNodeConfig();
