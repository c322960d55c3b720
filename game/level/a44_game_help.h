// Window 44, the game help: a paged book over the level in three sections (modes, pieces,
// heroes). Pages unlock as the levels that bring in their subject are met; the unlocked topics
// live in the player's profile. It opens at the page of the level's mode when that page is
// unlocked, from the in-game menu or from the level's menu panel, and pauses the level meanwhile.
#pragma once

#include <string>

#include "engine/gui/z_gui_button.h"

void A44_Open();
void A44_Vanish();
void A44_Close();
void A44_Input();
void A44_Update();
void A44_Render();

void A44_OnOk(z_engine::Gui::Button*);
void A44_OnSection1(z_engine::Gui::Button*);
void A44_OnSection2(z_engine::Gui::Button*);
void A44_OnSection3(z_engine::Gui::Button*);
void A44_OnNext(z_engine::Gui::Button*);
void A44_OnPrev(z_engine::Gui::Button*);

void A44_ShowSection();
void A44_ShowPage();

// Unlocks every page whose "open_level" is the name: a level's name, "any_puzzle_level",
// "any_extra_level" or "any_gx_level".
void A44_UnlockPages(const std::string& name);

// What the window shows, for the level and for tests.
struct GameHelpView {
    int section;
    int page;
    int page_count;
    std::string page_name;  // empty when the section has no unlocked page
    std::string counter;
    bool leafing;  // the next and previous buttons take clicks
};
GameHelpView A44_View();
