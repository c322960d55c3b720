// The more-games window's links to the sibling titles: five rows in a fixed order, each present
// when "game_links.lua" gives it a link. Filled once at start; the main menu counts them.
#pragma once

#include <string>

struct GameLinkRow {
    const char* title_key;
    std::string link;
    bool available = false;
};
struct GameLinksState {
    GameLinkRow rows[5] = {{"veldra_5", {}}, {"veldra_4", {}}, {"veldra_3", {}}, {"veldra_2", {}}, {"veldra_1", {}}};
    int available_count = 0;
};
extern GameLinksState GameLinkRows;
