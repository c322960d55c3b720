/*
 * Runs a wide scrolling map made of parallax sheets. Input turns the pointer's place into a zone,
 * a direction and a target speed, or a scripted goto sets the same fields; the update ramps the
 * speed, moves the centre x and hands it to A33_SetMapX, which clamps it, saves it in the profile
 * and places the sheets. All of this meets in g_scene, which outlives a close, so the open must
 * reset what should not carry over. Objects, marks and ambient animations are children of the
 * sheets and move with them. A goto's end goes back to the map event or reel that waits for it.
 */
#include "game/map/a33_map_scene.h"

#include <cmath>

#include <boost/bind/bind.hpp>
#include <boost/format.hpp>

#include "engine/core/z_input.h"
#include "engine/core/z_log.h"
#include "engine/core/z_random.h"
#include "engine/core/z_sound.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a33_map_events.h"
#include "game/map/a33_map_marks.h"
#include "game/map/a3_map_screen.h"
#include "game/save/level_records.h"
#include "game/save/map_tables.h"
#include "game/save/options.h"
#include "game/scenery/map_ambient_anims.h"
#include "game/services/ambient_sounds.h"
#include "game/services/frame_state.h"
#include "game/services/game_keys.h"
#include "game/services/game_random.h"
#include "game/services/geometry.h"
#include "game/services/transition_request.h"
#include "game/services/wide_layout.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"

static_assert(kAnimSheets == kMapSheets, "the ambient animations hang on the map's sheets");

float MapSceneScrollX = 0.0f;

namespace {

using z_engine::NodePtr;

constexpr WindowId kWindow = kWin33MapScene;
constexpr int kEffectLayer = 33;
constexpr int kSoundNow = -1000;
constexpr int kObjectSoundDelayMs = 200;
constexpr int kBubbleVanishMs = 1000;
constexpr float kMinSlowFactor = 0.1f;
constexpr int kLeft = 0, kRight = 1;
constexpr int kNoRestriction = 0, kLockAll = 1, kSpotsOnly = 2;

MapSceneState g_scene;
FxPlayer g_fx;
AmbientSounds g_ambient;
// A33_SheetNode returns a reference, so a bad index needs an empty pointer that outlives the call.
const NodePtr g_no_node;

NodePtr Node(const std::string& name) { return z_engine::NodeFactory::Instance().GetNode(name); }

void StartFx(const NodePtr& node, const std::string& fx) {
    if (node) node->StartFx(fx);
}

void Draw(const NodePtr& node) {
    if (node) z_engine::UpdateAndDrawNode(node);
}

void PlayObjectSound() { z_engine::SoundManager::Play("a33_object_add", kSoundNow); }

// The pattern pads one-digit numbers by hand: 7 gives "a33_s07_main", 12 gives "a33_s12_main".
std::string SheetName(int i) { return (boost::format(i < 10 ? "a33_s0%1%_main" : "a33_s%1%_main") % i).str(); }

// Picks one pack name at random from the scene's list, then loads the table of that name from
// sound_surr. Lua lists count from 1, hence r + 1.
void LoadAmbientSounds(const LuaRef& feat) {
    using namespace MapTables;
    const LuaRef packs = Table(feat, "a33_feat", "sound_surr_packs");
    const int n = packs.IsTable() ? packs.Length() : 0;
    const int r = RandomRange(0, n);
    const std::string pack = TextAt(packs, r + 1);
    const LuaRef surr = Global("sound_surr");
    g_ambient.Load(Table(surr, "sound_surr", pack));
}

// Copies the scene's Lua numbers into g_scene. It must run before A33_Relayout, which works out
// the scroll range and the parallax ratios from the sheet widths read here.
void ReadTuning(const LuaRef& feat) {
    using namespace MapTables;
    MapSceneState& s = g_scene;
    const LuaRef widths = Table(feat, "a33_feat", "b_width");
    for (int i = 0; i < kMapSheets; ++i) s.sheets[i].width = FloatAt(widths, i + 1);
    s.vel_d_normal = Float(feat, "scrool_vel_d_normal");
    s.vel_d_stop = Float(feat, "scrool_vel_d_stop");
    s.vel_d_goto = Float(feat, "scrool_vel_d_goto");
    s.border_len = Float(feat, "a33_scrool_borders_len");
    s.goto_velocity = Float(feat, "scrool_goto_velocity");
    s.num_shells_to_light = Int(Global("a6_heroopen"), "num_shells_to_light");
    const LuaRef xs = Table(feat, "a33_feat", "scrool_buttons_x");
    const LuaRef ys = Table(feat, "a33_feat", "scrool_buttons_y");
    const LuaRef vs = Table(feat, "a33_feat", "scrool_buttons_velocity");
    for (int k = 0; k < 3; ++k) {
        s.zone_x[k] = IntAt(xs, k + 1);
        s.zone_y[k] = IntAt(ys, k + 1);
        s.zone_velocity[k] = FloatAt(vs, k + 1);
    }
    // The same middle line that TestZones measures the zones' height from, up and down.
    s.arrow_y[0] = s.arrow_y[1] = 384;
}

// A saved centre x that is no number (a damaged profile) would place every sheet nowhere and be
// written back as text no profile reader takes.
void CheckSavedCentre(const LuaRef& feat) {
    if (std::isfinite(PlayerProfile.feat_cx)) return;
    const float fallback = MapTables::Float(feat, "global_cx_default");
    Z_LOG(EngineLog::Warning, "profile: feat_cx is no finite number; the map starts at global_cx_default");
    // The default comes from data too, so it gets the same test. A centre of 0 is still usable:
    // A33_SetMapX moves it to the left end, 512 for a view 1024 wide.
    PlayerProfile.feat_cx = std::isfinite(fallback) ? fallback : 0.0f;
}

// The reel's restriction counts only while a reel runs; text left over from an ended reel, or a
// word not listed here, locks nothing.
int Restriction() {
    if (!ReelRunning) return kNoRestriction;
    if (ReelRestriction == "all") return kLockAll;
    if (ReelRestriction == "shellspy") return kSpotsOnly;
    return kNoRestriction;
}

const NodePtr& SideArrow(int side) { return side == kLeft ? g_scene.left_arrow : g_scene.right_arrow; }

// Finds the speed zone under the pointer and starts a speed ramp when the zone changes. It only
// sets targets; A33_Update does the moving.
void TestZones() {
    MapSceneState& s = g_scene;
    const hgeVector m = InputState::GetMousePos();
    const int mx = static_cast<int>(m.x), my = static_cast<int>(m.y);
    bool hit = false;
    for (int side = kLeft; side <= kRight; ++side) {
        // The three zones of a side all start at the screen's edge and share one middle line, so
        // they overlap. Testing from 3 down lets the highest number that holds the pointer win.
        for (int k = 3; k >= 1; --k) {
            const int w = s.zone_x[k - 1], h = s.zone_y[k - 1];
            const bool in = side == kLeft ? PointInRect(mx, my, s.left_edge, 384 - h, s.left_edge + w, 384 + h)
                                          : PointInRect(mx, my, s.right_edge - w, 384 - h, s.right_edge, 384 + h);
            if (!in) continue;
            // Resting in the same zone must not restart the ramp or the arrow's effect each frame.
            if (s.zone != k) {
                // Stepping down by one zone plays the "dis" effect, any other change the "app"
                // one: 3 to 2 gives a33_scrool_dis_2, while 0 to 2 and 1 to 2 give
                // a33_scrool_app_2.
                const std::string fx =
                    (boost::format(s.zone == k + 1 ? "a33_scrool_dis_%1%" : "a33_scrool_app_%1%") % k).str();
                s.zone = k;
                s.direction = side;
                s.ramping = true;
                s.target_speed = s.zone_velocity[k - 1];
                s.ramp_rate = s.vel_d_normal;
                StartFx(SideArrow(side), fx);
            }
            hit = true;
            break;
        }
        // The pointer has left the zones. The direction is kept, so the map coasts on the same way
        // while the speed falls to 0.
        if (!hit && s.direction == side && s.zone != 0) {
            s.zone = 0;
            s.ramping = true;
            s.target_speed = 0;
            s.ramp_rate = s.vel_d_stop;
            StartFx(SideArrow(side), "a33_scrool_dis_0");
        }
    }
}

void ReportGotoEnd() {
    if (!A33_EventGotoEnded()) A30_Continue();
}

// The minigame's hold (its tip, its hint).
bool g_input_held = false;

}  // namespace

bool MapInputLock() { return g_input_held || WindowRegistry::AnyOpen(&WindowLocksMapInput); }

void A33_HoldInput(bool held) { g_input_held = held; }

// The order matters: the tuning and the centre check come before the layout, the arrows before
// A33_ResetScroll starts effects on them, and the sheets before the objects, animations and marks
// that hang on them. A33_Relayout comes last, as it places the sheets.
void A33_Open() {
    WindowRegistry::Open(kWindow);
    g_input_held = false;
    g_fx.Reset(kEffectLayer);
    const LuaRef feat = MapTables::Global("a33_feat");
    LoadAmbientSounds(feat);
    ReadTuning(feat);
    CheckSavedCentre(feat);
    MapSceneState& s = g_scene;
    s.left_holder = Node("empty");
    s.right_holder = Node("empty");
    s.left_arrow = Node("a33_scrool_l");
    s.right_arrow = Node("a33_scrool_r");
    s.left_holder->AddChild(s.left_arrow, false);
    s.right_holder->AddChild(s.right_arrow, false);
    A33_ResetScroll();
    // Cleared before A33_Relayout, whose clamp would otherwise report the end of a goto left from
    // the last time the scene was open.
    s.goto_active = false;
    A33_ClearEvent();
    s.bubble_shown = false;
    const LuaRef bases = MapTables::Table(feat, "a33_feat", "pos_sheets");
    for (int i = 0; i < kMapSheets; ++i) {
        s.sheets[i].node = Node(SheetName(i));
        s.sheets[i].base = MapTables::Pair(MapTables::Item(bases, i + 1));
    }
    for (int o = 0; o < kMapObjects; ++o) {
        // The flags survive a close, so each is cleared first; the objects the profile holds are
        // then rebuilt without effect or sound.
        s.object_shown[o] = false;
        if (PlayerProfile.feat_objects[o] == 1) A33_ShowObject(o, false, "");
    }
    A33_SetAnimSheets(&A33_SheetNode);
    A33_StartAnims();
    A33_ResetFreeNodes();
    s.bubble[0] = Node("a3_bubble_1");
    s.bubble[1] = Node("a3_bubble_2");
    A33_InitClickMarks();
    A33_InitSpyMarks();
    A33_Relayout();
}

// Stops the effects before the resource group and the node registry are released. g_scene keeps
// its pointers and values until the next open.
void A33_Close() {
    g_fx.StopAll();
    z_engine::ResourceManager::UnloadGroup("33");
    z_engine::NodeRegistry::Instance().Clear();
    WindowRegistry::Close(kWindow);
}

// Needed again whenever the wide-screen offset changes. With an offset of 171 the view is 1366
// wide and its edges lie at -171 and 1195, since x 0 stays at the left of the middle 1024.
void A33_Relayout() {
    MapSceneState& s = g_scene;
    const int offset = CurrentWideScreenOffset();
    s.view_width = static_cast<float>(1024 + 2 * offset);
    s.half_view = s.view_width / 2;
    s.min_left = 0;
    s.max_left = s.sheets[1].width - s.view_width;
    const float excess1 = s.sheets[1].width - s.view_width;
    for (MapSheet& sheet : s.sheets) {
        const float excess = sheet.width - s.view_width;
        // Scales each sheet so that it reaches its own right end just when sheet 1 does. In a 1024
        // view, with sheet 1 3072 wide (2048 to scroll) and another 2048 wide (1024 to scroll),
        // the ratio is 2: that sheet moves half as far. A sheet no wider than the view gets 0,
        // which also avoids a division by zero.
        sheet.ratio = excess > 0 ? excess1 / excess : 0;
    }
    // Has to follow the new limits and ratios, which it uses to clamp the saved centre and shift
    // the sheets.
    A33_SetMapX(PlayerProfile.feat_cx);
    s.left_edge = -offset;
    s.right_edge = offset + 1024;
    if (s.left_arrow)
        s.left_arrow->SetPosition(static_cast<float>(s.left_edge), static_cast<float>(s.arrow_y[0]), true);
    if (s.right_arrow)
        s.right_arrow->SetPosition(static_cast<float>(s.right_edge), static_cast<float>(s.arrow_y[1]), true);
}

// The one place where the centre x changes, so the clamp, the profile, the arrows' end state, the
// slow-down and the sheets stay in step.
void A33_SetMapX(float x) {
    MapSceneState& s = g_scene;
    s.centre_x = x;
    s.left = s.centre_x - s.half_view;
    if (s.left < s.min_left) {
        // The centre is pushed back by the same amount as the left edge, so the two stay half a
        // view apart: in a 1024 view, x 300 gives left -212, and the centre becomes 512.
        s.centre_x += s.min_left - s.left;
        s.left = s.min_left;
        // A goto whose target lies beyond the map can never arrive; it ends at the border instead,
        // so whoever waits for it goes on.
        if (s.goto_active) A33_EndGoto();
    }
    if (s.left > s.max_left) {
        s.centre_x -= s.left - s.max_left;
        s.left = s.max_left;
        if (s.goto_active) A33_EndGoto();
    }
    PlayerProfile.feat_cx = s.centre_x;
    MapSceneScrollX = s.centre_x;

    // The flags make each border effect start once, on reaching or leaving an end, not every
    // frame. These effects run on the holders, the zone effects on the arrows inside them.
    if (s.left <= s.min_left && s.left_end_shown) {
        StartFx(s.left_holder, "a33_scrool_dis_border");
        s.left_end_shown = false;
    } else if (s.left > s.min_left && !s.left_end_shown) {
        StartFx(s.left_holder, "a33_scrool_app_border");
        s.left_end_shown = true;
    }
    if (s.left >= s.max_left && s.right_end_shown) {
        StartFx(s.right_holder, "a33_scrool_dis_border");
        s.right_end_shown = false;
    } else if (s.left < s.max_left && !s.right_end_shown) {
        StartFx(s.right_holder, "a33_scrool_app_border");
        s.right_end_shown = true;
    }

    const float band = s.border_len;
    // With -1 the update ignores slow_factor, so an old factor may stay in it outside the bands.
    s.border_side = -1;
    if (s.left < s.min_left + band) {
        s.border_side = 0;
        // The factor falls evenly towards the end: with a band of 200, left 50 gives 0.25.
        s.slow_factor = s.left / (s.min_left + band);
    }
    if (s.left > s.max_left - band) {
        s.border_side = 1;
        s.slow_factor = (s.max_left - s.left) / band;
    }
    // Without this floor the speed would shrink with the distance left, and the map would creep
    // towards the end without reaching it.
    if (s.slow_factor < kMinSlowFactor) s.slow_factor = kMinSlowFactor;
    // Near its target a goto slows down in the same way, and this replaces the factor of the map's
    // own border.
    if (s.goto_active) {
        const float t = s.goto_target - s.half_view;
        if (t < s.left && s.left - t < band) {
            s.border_side = 0;
            s.slow_factor = (s.left - t) / band;
        }
        if (t > s.left && t - s.left < band) {
            s.border_side = 1;
            s.slow_factor = (t - s.left) / band;
        }
        if (s.slow_factor < kMinSlowFactor) s.slow_factor = kMinSlowFactor;
    }

    const float offset = static_cast<float>(CurrentWideScreenOffset());
    for (int i = 0; i < kMapSheets; ++i) {
        MapSheet& sheet = s.sheets[i];
        // The shift also takes off the wide-screen offset, because the visible area starts at
        // -offset. At left 2048 with offset 0, a sheet of ratio 2 is shifted by -1024.
        sheet.shift = sheet.ratio != 0 ? -s.left / sheet.ratio - offset : -s.left - offset;
        // Sheet 0 stays where its descriptor puts it.
        if (i > 0 && sheet.node) sheet.node->SetPosition(sheet.base.x + sheet.shift, sheet.base.y, true);
    }
}

void A33_Update() {
    MapSceneState& s = g_scene;
    A33_UpdateAnims();
    A33_UpdateEvent();
    A33_UpdateFreeFish();
    A33_UpdateShellFlights();
    g_ambient.Update(GameOptions.ambient_volume);
    // A vanishing bubble counts as shown until its timer ends, so that A33_Render goes on drawing
    // its closing effect.
    if (s.bubble_shown && s.bubble_vanishing && s.bubble_timer.Update()) s.bubble_shown = false;
    const float ms = static_cast<float>(EngineTime::GetDeltaMs());
    if (s.ramping) {
        // Speeds are per millisecond and the ramp is a change of speed per millisecond, so the
        // motion doesn't depend on the frame rate. Both branches stop exactly on the target rather
        // than overshoot it.
        const float dv = ms * s.ramp_rate;
        if (s.target_speed > s.speed) {
            s.speed += dv;
            if (s.speed >= s.target_speed) {
                s.speed = s.target_speed;
                s.ramping = false;
            }
        } else {
            s.speed -= dv;
            if (s.speed <= s.target_speed) {
                s.speed = s.target_speed;
                s.ramping = false;
            }
        }
    }
    // In zone 0 the map still moves while the ramp brings the speed down; only when that is done
    // is there nothing to do.
    if (s.zone == 0 && !s.ramping) return;
    float d = ms * s.speed;
    float x = s.centre_x;
    if (s.direction == 1) {
        // Only a move towards the end or target is slowed; moving away from it runs at full speed.
        if (s.border_side == 1) d *= s.slow_factor;
        x += d;
        // A long frame may step past the target, so x is set to it exactly. EndGoto reports before
        // A33_SetMapX below runs, so a listener still finds the previous centre x.
        if (s.goto_active && x >= s.goto_target) {
            x = s.goto_target;
            A33_EndGoto();
        }
    } else {
        if (s.border_side == 0) d *= s.slow_factor;
        x -= d;
        if (s.goto_active && x <= s.goto_target) {
            x = s.goto_target;
            A33_EndGoto();
        }
    }
    A33_SetMapX(x);
}

// Handles input in steps: a transition, a lock or a pending level-up stops all of it, a reel may
// leave only the hidden-object spots, and the zones are off during a goto so the pointer can't
// redirect it.
void A33_Input() {
    if (IsTransitionRunning() || MapInputLock() || LevelUpPending) return;
    const int restriction = Restriction();
    if (restriction == kNoRestriction && !g_scene.goto_active) TestZones();
    if (restriction == kNoRestriction || restriction == kSpotsOnly) A33_SpyInput();
    if (restriction != kNoRestriction) return;
    A33_UpdateClickMarks();
    if (key_click.IsDown()) {
        A33_SpawnClickMark(1);
        if (A33_Marks().click_mode == 3) A33_SpawnClickMark(1);
    }
}

void A33_Render() {
    const MapSceneState& s = g_scene;
    // Draws from the back: sheets 33 down to 0, then sheet 34 over them all. Flights, arrows, the
    // bubble and effects follow on top.
    for (int i = kMapSheets - 2; i >= 0; --i) Draw(s.sheets[i].node);
    Draw(s.sheets[kMapSheets - 1].node);
    A33_RenderShellFlights();
    Draw(s.left_holder);
    Draw(s.right_holder);
    if (s.bubble_shown) Draw(s.bubble[s.bubble_index]);
    g_fx.UpdateAndRender();
}

// Drives the goto through the same zone, ramp and direction fields as the pointer does, starting
// from rest.
void A33_ScrollTo(float x) {
    MapSceneState& s = g_scene;
    if (x == s.centre_x) {
        A33_EndGoto();
        return;
    }
    s.goto_active = true;
    s.goto_target = x;
    s.speed = 0;
    s.target_speed = s.goto_velocity;
    // No pointer zone is meant here: a zone other than 0 keeps A33_Update moving the map after the
    // ramp has reached full speed.
    s.zone = 1;
    s.ramping = true;
    s.ramp_rate = s.vel_d_goto;
    StartFx(s.left_arrow, "noalpha");
    StartFx(s.right_arrow, "noalpha");
    s.direction = s.centre_x < x ? 1 : 0;
}

void A33_EndGoto() {
    // Cleared before A33_StopScroll, which would otherwise report the same end a second time.
    g_scene.goto_active = false;
    A33_StopScroll();
    ReportGotoEnd();
}

void A33_StopScroll() {
    MapSceneState& s = g_scene;
    // Remembered before the flag is cleared. The report comes last, so a new scroll started by it
    // isn't wiped by the resets here.
    const bool stopped_a_goto = s.goto_active;
    s.goto_active = false;
    s.speed = s.target_speed = 0;
    s.zone = 0;
    s.ramping = false;
    // A reel or an event waiting for the scroll would otherwise wait for good.
    if (stopped_a_goto) ReportGotoEnd();
}

void A33_ResetScroll() {
    MapSceneState& s = g_scene;
    s.zone = 0;
    s.direction = 0;
    s.ramping = false;
    s.speed = s.target_speed = s.ramp_rate = 0;
    s.border_side = -1;
    StartFx(s.left_arrow, "noalpha");
    StartFx(s.right_arrow, "noalpha");
    // Set as if both ends were open; the next A33_SetMapX then fades the arrow of an end the map
    // already stands at.
    s.left_end_shown = s.right_end_shown = true;
}

int A33_SheetIndex(int n) { return n; }

// A bad index gives 0, the same value as a sheet that moves along with sheet 1.
float A33_SheetRatio(int i) { return i >= 0 && i < kMapSheets ? g_scene.sheets[i].ratio : 0.0f; }

const NodePtr& A33_SheetNode(int i) { return i >= 0 && i < kMapSheets ? g_scene.sheets[i].node : g_no_node; }

// Each part goes on its own sheet, so one object can span several depths. This leaves the profile
// alone, while A33_HideObject also clears the object's saved entry.
void A33_ShowObject(int o, bool with_effect, const std::string& fx) {
    if (o < 0 || o >= kMapObjects) return;
    MapSceneState& s = g_scene;
    s.object_shown[o] = true;
    const MapObject& object = map_objects[o];
    for (int p = 0; p < object.count && p < kMapObjectParts; ++p) {
        const MapObjectItem& item = object.items[p];
        const NodePtr node = Node(item.node);
        if (item.has_z) node->SetZ(item.z);
        if (item.has_pos) node->SetPosition(item.x, item.y, true);
        if (!fx.empty()) node->StartFx(fx);
        NodePtr second;
        if (with_effect && !item.node2.empty()) {
            second = Node(item.node2);
            // One above the first node, so that the effect's node lies over it.
            if (item.has_z) second->SetZ(item.z + 1);
            if (item.has_pos) second->SetPosition(item.x, item.y, true);
            // Queued once for each part that has a second node, not once for the object.
            GameDelayedCalls.Add(&PlayObjectSound, kObjectSoundDelayMs);
        }
        s.object_node[o][p] = node;
        s.object_second[o][p] = second;
        const NodePtr& sheet = A33_SheetNode(item.sheet);
        // A part whose sheet index is out of range is kept in the arrays but gets no parent, and
        // so is not drawn.
        if (!sheet) continue;
        sheet->AddChild(node, false);
        if (second) sheet->AddChild(second, false);
    }
    if (o == 1 && with_effect) z_engine::SoundManager::Play("a33_object_light_add", kSoundNow);
}

// An object not shown is left alone, its saved entry too. The parts stay children of their sheets;
// only fx changes how they look.
void A33_HideObject(int o, const std::string& fx) {
    if (o < 0 || o >= kMapObjects || !g_scene.object_shown[o]) return;
    for (int p = 0; p < map_objects[o].count && p < kMapObjectParts; ++p)
        if (!fx.empty()) StartFx(g_scene.object_node[o][p], fx);
    g_scene.object_shown[o] = false;
    PlayerProfile.feat_objects[o] = 0;
}

void A33_ShowBubble(int n, float x, float y) {
    MapSceneState& s = g_scene;
    s.bubble_shown = true;
    s.bubble_vanishing = false;
    // Only 1 picks the second bubble, a3_bubble_2; any other n shows a3_bubble_1. Resetting the
    // vanishing flag above keeps an earlier hide's timer from removing the new bubble.
    s.bubble_index = n == 1 ? 1 : 0;
    const NodePtr& bubble = s.bubble[s.bubble_index];
    if (bubble) {
        bubble->SetPosition(x, y, true);
        bubble->StartFx("a3_bubble_app");
    }
    z_engine::SoundManager::Play("a33_bubble_app", kSoundNow);
}

// Only starts the closing effect and its timer; A33_Update clears the shown flag when the time is
// up. A second call while it vanishes starts both again.
void A33_HideBubble() {
    MapSceneState& s = g_scene;
    if (!s.bubble_shown) return;
    s.bubble_vanishing = true;
    s.bubble_timer.Start(kBubbleVanishMs);
    StartFx(s.bubble[s.bubble_index], "a3_bubble_dis_fast");
}

const MapSceneState& A33_Scene() { return g_scene; }

FxPlayer& A33_Effects() { return g_fx; }
