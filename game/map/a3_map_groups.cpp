// The world map's interface slides in and out as a whole: the five button groups between their
// shown and hidden places, the active buildings with them, at once or sliding; and the notice
// badge on the view group, which counts the new awards and the newly collected shells.
#include <string>

#include "engine/core/z_sound.h"
#include "engine/scene/z_node_factory.h"
#include "game/map/a33_map_marks.h"
#include "game/map/a3_map_state.h"
#include "game/progress/level_select.h"
#include "game/services/wide_layout.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"

namespace {

using a3::screen;
using z_engine::NodePtr;

// A3_Update lets the buildings count up once refresh_timer has stopped, so this second holds the
// counting back while the interface slides in.
constexpr int kShowTimerMs = 1000;
constexpr int kBadgeLimit = 10;
constexpr int kCollecting = 2;
constexpr int kCollected = 10;

// The node is a pointer to a member, not a node, so the constant table finds whatever group
// A3_Open last built.
struct Group {
    const char* name;
    NodePtr MapScreenState::*node;
    const char* show_fx;
    const char* hide_fx;
};

// The row order is a contract: Place switches on it, Slide and Snap know the view group as 3,
// A3_ShowExit knows the exit group as 1, and the loops count to 5.
constexpr Group kGroups[] = {
    {"play", &MapScreenState::play_group, "a3_show_play", "a3_hide_play"},
    {"exit", &MapScreenState::exit_group, "a3_show_menu", "a3_hide_menu"},
    {"player", &MapScreenState::player_group, "a3_show_menu", "a3_hide_menu"},
    {"view", &MapScreenState::view_group, "a3_show_menu", "a3_hide_menu"},
    {"levels", &MapScreenState::levels_group, "a3_show_menu", "a3_hide_menu"},
};

// Four groups read MapButtonPositions at each call, so a changed wide-screen layout takes effect
// at the next move. The player group's places come from the map data that A3_Open read.
hgeVector Place(int group, bool shown) {
    const MapButtonPositionSet& p = MapButtonPositions;
    switch (group) {
        case 0:
            return (shown ? p.play_show : p.play_hide).pos;
        case 1:
            return (shown ? p.exit_show : p.exit_hide).pos;
        case 2:
            return shown ? screen.player_show : screen.player_hide;
        case 3:
            return (shown ? p.view_show : p.view_hide).pos;
        default:
            return (shown ? p.levels_show : p.levels_hide).pos;
    }
}

int GroupIndex(const std::string& name) {
    for (int i = 0; i < 5; ++i)
        if (name == kGroups[i].name) return i;
    // An unknown name gives -1, which the callers test before indexing the table, so such a call
    // does nothing.
    return -1;
}

// The slide starts from the position the node has at the call, read before the new effect is set,
// and not from the opposite end's place.
void Slide(int g, bool in) {
    const NodePtr& node = screen.*kGroups[g].node;
    if (!node) return;
    a3::PlayFx(node, in ? kGroups[g].show_fx : kGroups[g].hide_fx, node->GetPosition(), Place(g, in));
    // The badge hangs on the view group, so it is recounted whenever that group comes in.
    if (in && g == 3) A3_UpdateNotice();
}

void Snap(int g, bool shown) {
    const NodePtr& node = screen.*kGroups[g].node;
    if (!node) return;
    // The sliding effect is replaced before the position is set, so that it does not go on moving
    // the node.
    node->StartFx("nofx");
    const hgeVector at = Place(g, shown);
    node->SetPosition(at.x, at.y, true);
    if (shown && g == 3) A3_UpdateNotice();
}

void SlideButtons(bool in) {
    for (int g = 0; g < 5; ++g) Slide(g, in);
}

// One effect serves both directions with its ends swapped. Unlike the buttons, a building starts
// from its fixed place at the other end, wherever it stands now.
void SlideBuildings(bool in) {
    const int mode = A3_BuildingMode();
    for (int b = 0; b < kResBuildings; ++b) {
        if (!A3_BuildingActive(mode, b)) continue;
        const MapBuilding& building = screen.buildings[b];
        a3::PlayFx(building.group, "a3_show_res", in ? building.hide_pos : building.show_pos,
                   in ? building.show_pos : building.hide_pos);
    }
}

void SnapBuildings(bool shown) {
    const int mode = A3_BuildingMode();
    for (int b = 0; b < kResBuildings; ++b) {
        if (!A3_BuildingActive(mode, b)) continue;
        const MapBuilding& building = screen.buildings[b];
        if (!building.group) continue;
        building.group->StartFx("nofx");
        const hgeVector& at = shown ? building.show_pos : building.hide_pos;
        building.group->SetPosition(at.x, at.y, true);
    }
}

void SnapButtons(bool shown) {
    for (int g = 0; g < 5; ++g) Snap(g, shown);
}

}  // namespace

namespace a3 {

// Text, back and badge are nested so that they travel with the view group, which must be built
// first or the badge stays unattached.
void BuildNotice() {
    screen.notice = Node("a3_not_main");
    screen.notice_back = Node("a3_not_back");
    screen.notice_text = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>("nt_a3_not");
    screen.notice_back->AddChild(screen.notice_text, false);
    screen.notice->AddChild(screen.notice_back, false);
    if (screen.view_group) screen.view_group->AddChild(screen.notice, false);
}

}  // namespace a3

void A3_ShowGroup(const std::string& name) {
    const int g = GroupIndex(name);
    if (g >= 0) Slide(g, true);
}

void A3_HideGroup(const std::string& name) {
    const int g = GroupIndex(name);
    if (g >= 0) Slide(g, false);
}

// While the map view is open this returns before touching anything, groups_shown included.
// Otherwise the buildings are refreshed before they slide, since the slide reads their places and
// which are active.
void A3_ShowAll() {
    if (WindowRegistry::IsOpen(kWin31MapView)) return;
    SlideButtons(true);
    A3_RefreshBuildings();
    SlideBuildings(true);
    screen.refresh_timer.Start(kShowTimerMs);
    z_engine::SoundManager::Play("menu_show", a3::kSoundNow);
    screen.groups_shown = true;
}

void A3_HideAll() {
    SlideButtons(false);
    SlideBuildings(false);
    z_engine::SoundManager::Play("menu_hide", a3::kSoundNow);
    screen.groups_shown = false;
}

void A3_ShowButtons() {
    SlideButtons(true);
    z_engine::SoundManager::Play("menu_show", a3::kSoundNow);
    screen.groups_shown = true;
}

void A3_HideButtons() {
    SlideButtons(false);
    z_engine::SoundManager::Play("menu_hide", a3::kSoundNow);
    screen.groups_shown = false;
}

// Unlike A3_ShowAll this does not ask about the map view, plays no sound and leaves refresh_timer
// as it is.
void A3_FastShowAll() {
    SnapButtons(true);
    A3_RefreshBuildings();
    SnapBuildings(true);
    screen.groups_shown = true;
}

void A3_FastHideAll() {
    SnapButtons(false);
    SnapBuildings(false);
    screen.groups_shown = false;
}

void A3_FastShowButtons() {
    SnapButtons(true);
    screen.groups_shown = true;
}

void A3_FastHideButtons() {
    SnapButtons(false);
    screen.groups_shown = false;
}

// Moving a single group leaves groups_shown alone: the flag speaks for the interface as a whole.
void A3_FastHideGroup(const std::string& name) {
    const int g = GroupIndex(name);
    if (g >= 0) Snap(g, false);
}

void A3_ShowExit(bool shown, bool at_once) {
    if (shown && WindowRegistry::IsOpen(kWin31MapView)) return;
    constexpr int kExitGroup = 1;
    if (at_once)
        Snap(kExitGroup, shown);
    else
        Slide(kExitGroup, shown);
}

void A3_UpdateNotice() {
    MapScreenState& s = screen;
    NewAwardCount = 0;
    for (int i = 0; i < kAwards; ++i)
        if (PlayerProfile.award_ach[i] == 1 && PlayerProfile.award_new[i] == 1) ++NewAwardCount;
    // Shells still in the collecting state are settled before the count below, so those that
    // become collected are counted in the same pass. While one is flying they wait for a later
    // call.
    if (!A33_IsShellFlying())
        for (int i = 0; i < shell_count; ++i)
            if (PlayerProfile.shell[i] == kCollecting) CollectShell(i);
    NewShellCount = 0;
    for (int i = 0; i < shell_count; ++i)
        if (PlayerProfile.shell[i] == kCollected) ++NewShellCount;
    const int total = NewAwardCount + NewShellCount;
    // The two counters are already set here, so they hold even without a badge to show them.
    if (!s.notice) return;
    if (total == 0) {
        s.notice->SetVisible(false);
    } else {
        s.notice->SetVisible(true);
        // A total of 9 uses "not_1" with "9"; 10 or 12 uses "not_2", also with "9".
        if (s.notice_text)
            s.notice_text->SetText(total >= kBadgeLimit ? a3::Text("not_2", "9")
                                                        : a3::Text("not_1", std::to_string(total)));
        // The effect marks a change: going from 3 to 5 plays it, a recount that gives 5 again does
        // not.
        if (total != s.notice_last) s.notice->StartFx("a3_not_new");
    }
    s.notice_last = total;
}

bool A3_GroupsShown() { return screen.groups_shown; }
