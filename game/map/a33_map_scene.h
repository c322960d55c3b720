// Window 33, the map scene: the wide picture of the world behind the world map screen, built from
// 35 sheets that scroll at different speeds (the nearer, the faster) around the player's centre x,
// which the profile keeps ("feat_cx"). It holds the 44 map objects the player's progress shows,
// scrolls while the pointer rests in the speed zones at the screen's sides, runs goto scrolls for
// reels, map events and hints, and shows the reels' speech bubbles. Map events, click marks and
// hidden-object spots hang on its sheets (a33_map_events, a33_map_marks); the ambient animations
// too (game/scenery/map_ambient_anims).
#pragma once

#include <string>

#include "engine/scene/z_node.h"
#include "game/services/fx_player.h"
#include "game/services/game_timer.h"
#include "platform/hge/hge_vector.h"

inline constexpr int kMapSheets = 35;
inline constexpr int kMapObjectParts = 10;

struct MapSheet {
    z_engine::NodePtr node;
    float width = 0;
    hgeVector base;
    float ratio = 0;  // how much slower than sheet 1 it moves; 0 moves with it
    float shift = 0;
};

struct MapSceneState {
    MapSheet sheets[kMapSheets];
    float view_width = 1024, half_view = 512;
    float min_left = 0, max_left = 0;
    float left = 0;
    float centre_x = 0;
    int left_edge = 0, right_edge = 1024;
    int arrow_y[2] = {384, 384};
    // Speed zones 1 to 3 at either side.
    int zone_x[3] = {}, zone_y[3] = {};
    float zone_velocity[3] = {};
    float vel_d_normal = 0, vel_d_stop = 0, goto_velocity = 0, vel_d_goto = 0, border_len = 0;
    int zone = 0;
    int direction = 0;  // 1 while the centre x grows
    bool ramping = false;
    float speed = 0, target_speed = 0, ramp_rate = 0;
    int border_side = -1;  // the slow-down band the map is in: 0 left, 1 right
    float slow_factor = 1;
    bool goto_active = false;
    float goto_target = 0;
    bool left_end_shown = false, right_end_shown = false;
    bool bubble_shown = false, bubble_vanishing = false;
    int bubble_index = 0;
    CountdownTimer bubble_timer;
    z_engine::NodePtr left_holder, right_holder, left_arrow, right_arrow;
    z_engine::NodePtr bubble[2];
    int num_shells_to_light = 0;
    bool object_shown[44] = {};
    z_engine::NodePtr object_node[44][kMapObjectParts];
    z_engine::NodePtr object_second[44][kMapObjectParts];
};

// True while a window that locks the scene is open (WindowLocksMapInput) or the minigame holds
// it still: the scene then takes no input.
bool MapInputLock();
// The minigame's tip and hint hold the scene still while they show; the scene's open lets go.
void A33_HoldInput(bool held);
// The centre x, shown by the frame-rate display while the scene is open.
extern float MapSceneScrollX;

void A33_Open();
void A33_Close();
void A33_Input();
void A33_Update();
void A33_Render();
// Places the sheets and arrows for the current wide-screen offset.
void A33_Relayout();
// Clamps the centre x to the map and places the sheets.
void A33_SetMapX(float x);
// A goto scroll to the centre x; one that starts where the map is ends at once. Its end is
// reported to the running map event, else to the reel player.
void A33_ScrollTo(float x);
void A33_EndGoto();
// Stops every scroll; a goto so stopped reports its end as one that arrived.
void A33_StopScroll();
// Speeds and zone back to rest, both arrows hidden until the next move.
void A33_ResetScroll();
int A33_SheetIndex(int n);
float A33_SheetRatio(int i);
const z_engine::NodePtr& A33_SheetNode(int i);
// Builds object o's parts on their sheets (again, when it is shown already). With the effect, the
// parts' second nodes are laid over them and sounds play.
void A33_ShowObject(int o, bool with_effect, const std::string& fx);
void A33_HideObject(int o, const std::string& fx);
void A33_ShowBubble(int n, float x, float y);
void A33_HideBubble();

const MapSceneState& A33_Scene();
// The scene's effect player (layer 33), also used by the collection counter's flights.
FxPlayer& A33_Effects();
