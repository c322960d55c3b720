// Window 31, the map view panel: the bare map without the world map screen's buttons and panels.
// Opening it slides the world map's interface out and a small panel with a back button in at the
// left edge; the map scene stays usable under it. The back button or Escape make the panel vanish,
// and once it is gone the window closes and the interface slides back.
#pragma once

#include "engine/gui/z_gui_button.h"
#include "engine/scene/z_node.h"
#include "platform/hge/hge_vector.h"

struct MapViewState {
    z_engine::NodePtr panel;
    boost::shared_ptr<z_engine::Gui::Button> back;
    hgeVector base_show, base_hide;
    hgeVector show, hide;  // the base positions with the wide-screen offset taken off x
    bool shown = false;
    bool first_show = false;
    bool vanishing = false;
    int mode = 0;  // 1 brings the world map's interface back at close
};

// Mode 1 is the world map's view button and its idle time-out.
void A31_Open(int mode);
void A31_Input();
void A31_Update();
void A31_Render();
void A31_Relayout();
void A31_SlideIn();
void A31_SlideOut();
void A31_OnBack();
void A31_StartVanish();
void A31_Close();

const MapViewState& A31_View();
