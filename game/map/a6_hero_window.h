// Window 6, the hero and collections window: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

#include <string>

void A6_Input();
void A6_Update();
void A6_Render();

// Opens the hero window on a hero ("h01"), a second name and a mode (3: the collections view).
void A6_Open(const std::string& hero, const std::string& second, int mode);

// The collection counter and its flying items, stepped and drawn every frame whatever window is
// open; its nodes are built once by the loading sequence.
void A6_CaInit();
void A6_CaUpdate();
void A6_CaRender();
// A shell collected at the screen point (x, y): marked collected, and for a map shell the world
// map's notice badge counts it. Its flight to the counter is not built yet: the flights asked for
// are recorded.
void A6_CaFly(int shell, float x, float y);
struct A6_CaFlights {
    int calls = 0;
    int shell = -1;
    float x = 0, y = 0;
};
extern A6_CaFlights a6_ca_flights;
