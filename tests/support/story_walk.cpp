/*
 * Drives the game from its logos through the story with mouse and key input, choosing each move
 * from the game's own live state. Step takes one frame at a time: it finishes a half-done press,
 * then answers the first thing it finds standing, from levels through dialogs, reels and minigames
 * down to the open map. InLevel, OutOfLevel, Act and Done are the points where a particular walk
 * adds its own play and its end. Points are in canvas coordinates, the design's x plus Offset().
 * Where puts the state that these choices rest on into one line of text.
 */
#include "tests/support/story_walk.h"

#include <algorithm>
#include <cctype>

#include "engine/core/z_lua.h"
#include "engine/frame/z_core.h"
#include "game/app/logo_screen.h"
#include "game/app/screen_transition.h"
#include "game/level/level_screen.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a33_map_events.h"
#include "game/map/a33_map_marks.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/map/a6_hero_window.h"
#include "game/minigame/minigame_frame.h"
#include "game/progress/level_select.h"
#include "game/save/level_records.h"
#include "game/services/wide_layout.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace ztest {

// A missing node gives a point far off the canvas, so a click meant for it lands on nothing. The
// transform is brought up to date before it is read.
hgeVector StoryWalk::At(const z_engine::NodePtr& node) {
    if (!node) return hgeVector(-1000, -1000);
    node->UpdateTransform(true);
    const z_engine::NodeTransform& t = node->GetAbsoluteTransform();
    return hgeVector(t.x + Offset(), t.y);
}

float StoryWalk::Offset() { return static_cast<float>(CurrentWideScreenOffset()); }

bool StoryWalk::MapReady() {
    return WindowRegistry::IsOpen(3) && !IsTransitionActive() && A3_GroupsShown() && !MapCovered() && !MapInputLock() &&
           !LevelUpPending && !ReelRunning && !WindowRegistry::IsOpen(30) && !WindowRegistry::IsOpen(6) &&
           !WindowRegistry::IsOpen(1) && !A33_Event().running && !A33_IsShellFlying();
}

// The first shell in table order wins when several are open; -1 when there is none.
int StoryWalk::OpenMapShell() {
    for (int i = 0; i < shell_count; ++i)
        if (shell_info[i].mode == 2 && PlayerProfile.shell[i] == 1) return i;
    return -1;
}

bool StoryWalk::DialogStands(int id) {
    return WindowRegistry::IsOpen(id) && !DialogFrame(id).appearing && !DialogFrame(id).vanishing;
}

// Only moves the pointer and leaves a mark; the next Step presses the button and the one after
// releases it, so a click takes three frames. A second call before the press would replace the
// first one's position.
void StoryWalk::Click(Hands& hands, hgeVector at) {
    hands.SetMouse(at.x, at.y);
    press_ = true;
}

void StoryWalk::Press(Hands& hands, int key) {
    hands.SetKey(key, true);
    release_key_ = key;
}

// True once a click on the shell is under way. False means its nodes are not there or the map
// still has to scroll, and the caller tries again on a later frame.
bool StoryWalk::GoForShell(Hands& hands, int shell) {
    const SpySpot& spot = A33_Marks().spots[shell];
    const z_engine::NodePtr& sheet = A33_Scene().sheets[shell_info[shell].sheet].node;
    if (!spot.node || !sheet) return false;
    // On the canvas, which shows the design from -margin to 1024 + margin.
    const float x = sheet->GetPosition().x + spot.node->GetPosition().x + Offset();
    const float y = sheet->GetPosition().y + spot.node->GetPosition().y;
    const float width = 1024 + 2 * Offset();
    const MapSceneState& map = A33_Scene();
    const float left = map.centre_x - map.half_view;
    // A shell within 150 of an edge is first brought inward by resting the pointer at that edge.
    // With no offset, x = 900 is past 874, so the pointer goes to 1021. Where the map can scroll
    // no further, the shell is clicked where it stands.
    if (x < 150 && left > map.min_left + 1) {
        hands.SetMouse(2, 384);
        return false;
    }
    if (x > width - 150 && left < map.max_left - 1) {
        hands.SetMouse(width - 3, 384);
        return false;
    }
    Click(hands, hgeVector(x, y));
    return true;
}

std::optional<hgeVector> StoryWalk::ReelButton(int frame) {
    const ReelPlayerState& r = A30_State();
    if (!r.loaded || r.closing || r.position >= r.count) return std::nullopt;
    // The wait restarts on a new reel as well as on a new action, since two reels can stand at the
    // same position number. The button is given only after its action has been current for ten
    // frames.
    if (r.position != reel_position_ || ReelName != reel_of_position_) {
        reel_position_ = r.position;
        reel_of_position_ = ReelName;
        reel_since_ = frame;
    }
    const ReelAction& a = r.actions[r.position];
    if ((a.type != "win_ok" && a.type != "win_yes_no") || frame - reel_since_ < 10) return std::nullopt;
    const z_engine::LuaRef gui = z_engine::Lua::Instance().GetGlobal("GUI");
    const z_engine::LuaRef at = gui[a.type == "win_ok" ? a.ok_name : a.yes_name]["node_data"];
    // The canvas offset is added once more below, so wide_s 1 moves the window by twice the offset
    // and 2 cancels it. With an offset of 100, a.x = 50 becomes 250, 50 or, for other values, 150.
    const float shift = a.wide_s == 1 ? Offset() : a.wide_s == 2 ? -Offset() : 0;
    return hgeVector(a.x + shift + at["x"].ToFloat() + Offset(), a.y + at["y"].ToFloat());
}

// The order of the checks is the priority: nearly each branch returns, so a step makes one move at
// most and whatever stands on top is answered before what lies under it.
void StoryWalk::Step(Hands& hands, int frame) {
    // Press and release fall on separate frames, and nothing else is decided in between. This
    // comes before the stopped_ check, so a press already begun is still let go.
    if (press_) {
        hands.SetKey(HGEK_LBUTTON, true);
        press_ = false;
        release_ = true;
        return;
    }
    if (release_) {
        hands.SetKey(HGEK_LBUTTON, false);
        release_ = false;
        return;
    }
    if (release_key_ >= 0) {
        hands.SetKey(release_key_, false);
        release_key_ = -1;
        return;
    }
    const LogoScreenPhase phase = A13_Phase();
    // A negative frame number means not yet met. Once set it is never cleared here, so the logos
    // get one Enter and the press screen one click, two frames after it is first seen.
    if (phase.logos_active && !IsTransitionActive() && skip_frame_ < 0) skip_frame_ = frame;
    if (frame == skip_frame_) return Press(hands, HGEK_ENTER);
    if (phase.press_active && key_frame_ < 0) key_frame_ = frame + 2;
    if (frame == key_frame_) return Click(hands, hgeVector(512 + Offset(), 600));
    if (stopped_) return;

    // What the player meets, noted once.
    if (ReelRunning && ReelName != reel_seen_) {
        reel_seen_ = ReelName;
        See("reel " + ReelName);
    }
    // Forgetting the name between reels lets the same reel be noted again when it runs a second
    // time.
    if (!ReelRunning) reel_seen_.clear();
    if (WindowRegistry::IsOpen(6) && A6_State().mode != 3) See("hero " + A6_State().hero + " " + A6_State().text_key);
    if (A33_Event().running) See("event " + A33_Event().name);
    if (IsTransitionActive()) return;

    // A level in play: the caller's, then clicks through its end.
    if (WindowRegistry::IsOpen(1) && IsLevelLoaded()) {
        if (InLevel(hands, frame)) return;
        if (frame - last_click_ > 20) ClickNow(hands, frame, hgeVector(512 + Offset(), 300));
        return;
    }
    // Runs on each step that gets this far, not once on leaving a level, so an override must bear
    // being called repeatedly.
    OutOfLevel();

    // The name window: the name, then Enter, one key a frame.
    if (DialogStands(16)) {
        const std::string text = name_ + "\r";
        if (typed_ < 0) typed_ = 0;
        if (typed_ < static_cast<int>(text.size())) {
            const char c = text[typed_++];
            // The key code takes the capital and the character stays as written: "a" sends key A
            // with character a. The count includes the closing Enter, so a name of two letters
            // takes three steps.
            hands.TypeKey(c == '\r' ? HGEK_ENTER : std::toupper(static_cast<unsigned char>(c)), static_cast<unsigned char>(c));
            if (typed_ == static_cast<int>(text.size())) See("named");
        }
        return;
    }
    // Twelve frames at least between moves from here on. Branches that call Click or Press
    // directly must set last_click_ themselves, or they would fire again as soon as the press is
    // over.
    if (frame - last_click_ < 12) return;
    const auto click = [&](hgeVector at) { ClickNow(hands, frame, at); };
    // The game mode of a new player: the mode, then OK, then again until the window takes them.
    if (DialogStands(20)) {
        // Flips at each click, so the mode and the OK button take turns for as long as the window
        // stands.
        mode_picked_ = !mode_picked_;
        return click(At(WindowElement(20, mode_picked_ ? mode_ : "a20_ok")));
    }
    // A minigame's questions and menu: solve it.
    if (DialogStands(11)) return click(At(WindowElement(11, "a11_p_solve_yes")));
    if (DialogStands(28)) return click(At(WindowElement(28, "a28_solve")));
    // A hero page: Escape once it stands; the collection page first places its parts and then
    // waits for a click.
    if (WindowRegistry::IsOpen(6)) {
        const HeroWindowState& h = A6_State();
        if (h.appearing || h.vanishing) return;
        // While the parts are being placed, only step 4 takes the click; after placing ends, the
        // page is left with Escape like the others.
        if (h.mode == 3 && h.placing && h.placing_step != 4) return;
        last_click_ = frame;
        if (h.mode == 3 && h.placing) return Click(hands, hgeVector(512 + Offset(), 384));
        return Press(hands, HGEK_ESCAPE);
    }
    // A reel's window: its OK; a reel that leaves only the play button: play.
    if (WindowRegistry::IsOpen(30)) {
        if (const std::optional<hgeVector> ok = ReelButton(frame)) return click(*ok);
        if (ReelRestriction == "play" && WindowRegistry::IsOpen(3) && A3_GroupsShown()) return click(At(A3_Screen().play));
        // While GoForShell is still scrolling, last_click_ stays as it was, so the next frame
        // carries on without the twelve-frame wait.
        if (ReelRestriction == "shellspy" && OpenMapShell() >= 0 && GoForShell(hands, OpenMapShell())) {
            last_click_ = frame;
            See("shell " + std::to_string(OpenMapShell()));
        }
        return;
    }
    // The comics: a click skips on.
    if (WindowRegistry::IsOpen(23)) return click(hgeVector(512 + Offset(), 400));
    // A minigame: its finish waits for clicks; else its menu.
    if (P_Main.active) {
        // Its finish takes a click anywhere; the painting's waits for its reward shell, which comes
        // out of the tray.
        if (P_Main.finish_started) return click(hgeVector(512 + Offset(), 690));
        if (P_Main.panels_shown && !P_Main.input_blocked && P_Main.menu_button) return click(At(P_Main.menu_button));
        return;
    }
    // The map's view, which an idle pointer opens: Escape leaves it.
    if (WindowRegistry::IsOpen(31)) {
        last_click_ = frame;
        return Press(hands, HGEK_ESCAPE);
    }
    // Asked before the map is tested, so it is also called while the map is covered or locked;
    // true ends the step.
    if (Act(hands, frame)) return;
    if (!MapReady()) return;
    // A shell on the map: go and take it.
    if (const int shell = OpenMapShell(); shell >= 0) {
        if (GoForShell(hands, shell)) {
            last_click_ = frame;
            See("shell " + std::to_string(shell));
        }
        // Returns while scrolling too, because the pointer move below would pull the mouse off the
        // edge and halt the scroll.
        return;
    }
    // A hand on the mouse: the pointer never rests long enough for the idle map view.
    hands.SetMouse(512 + Offset() + static_cast<float>(frame % 2) * 4, 500);
    // Reached only with the map ready and no shell left open, so a walk does not end in the middle
    // of a reel or an event.
    if (Done()) {
        stopped_ = true;
        EngineCore::RequestExit();
        return;
    }
    if (!PlayerProfile.is_game_win) click(At(A3_Screen().play));
}

std::string StoryWalk::Where() {
    std::string open;
    for (int id = 0; id < WindowRegistry::kWindowCount; ++id)
        if (WindowRegistry::IsOpen(id)) open += std::string(" ") + std::to_string(id);
    const ReelPlayerState& r = A30_State();
    std::string s = "windows" + open + "; level " + std::to_string(PlayerProfile.level_num) + " " + CurrentLevel.name;
    s += "; reel [" + ReelName + "] running " + std::to_string(ReelRunning) + " restriction [" + ReelRestriction + "]";
    // The position equals the count once a reel has run through, and there is no action to name
    // then.
    if (r.loaded && r.position < r.count) s += " at " + std::to_string(r.position) + " " + r.actions[r.position].type;
    s += "; map covered " + std::to_string(MapCovered()) + " locked " + std::to_string(MapInputLock()) + " pending " +
         std::to_string(LevelUpPending) + " groups " + std::to_string(A3_GroupsShown()) + " transition " +
         std::to_string(IsTransitionActive());
    for (int b = 0; b < kResBuildings; ++b) {
        // A finished building's stage equals kResStages, one past the last need, and is written
        // with -1 as its next.
        const int k = PlayerProfile.res_build[b];
        s += "; building " + std::to_string(b) + " " + std::to_string(PlayerProfile.res_show[b]) + "/" +
             std::to_string(PlayerProfile.res_cur[b]) + " stage " + std::to_string(k) + " next " +
             std::to_string(k < kResStages ? PlayerProfile.res_need[b][k] : -1) + " shown " +
             (WindowRegistry::IsOpen(3) ? std::to_string(A3_Screen().buildings[b].count) : std::string("-"));
    }
    if (P_Main.active)
        s += "; minigame " + P_Main.name + " panels " + std::to_string(P_Main.panels_shown) + " blocked " +
             std::to_string(P_Main.input_blocked) + " tip " + std::to_string(P_Main.tip_shown) + " busy " +
             std::to_string(P_Main.busy) + " finish " + std::to_string(P_Main.finish_started) + " stage " +
             std::to_string(P_Main.finish_stage);
    if (WindowRegistry::IsOpen(6))
        s += "; hero page " + A6_State().hero + " mode " + std::to_string(A6_State().mode) + " appearing " +
             std::to_string(A6_State().appearing) + " vanishing " + std::to_string(A6_State().vanishing) + " ok " +
             std::to_string(A6_State().ok_active) + " placing " + std::to_string(A6_State().placing_step);
    return s;
}

}  // namespace ztest
