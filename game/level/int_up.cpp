/*
 * Defines the two panels' global objects; the up panel keeps its node from Init, and drawing,
 * showing and hiding it do nothing while that node is null.
 */
#include "game/level/int_up.h"

#include "engine/scene/z_node_registry.h"
#include "game/level/panel_nodes.h"

G_INT_UP g_int_up;
G_INT_WEAPON g_int_weapon;

bool G_INT_UP::Init() {
    active = true;
    display = PanelNode("empty");
    spare = PanelNode("empty");
    return true;
}

void G_INT_UP::Draw() {
    if (active && display) z_engine::UpdateAndDrawNode(display);
}

void G_INT_UP::Show() {
    if (display) display->StartFx("g_int_up_show");
}

void G_INT_UP::Hide() {
    if (display) display->StartFx("g_int_up_hide");
}
