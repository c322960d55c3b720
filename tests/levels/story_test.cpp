// One new player's whole story, headless, played as a player plays it: from an empty home the
// title's key leads to the intro comic; the first reel asks the name, which is typed into its
// window, and the game mode; every reel window is closed by its OK, every hero page by Escape;
// the map's play button starts each main level in turn, which the automatic player wins (a
// minigame is solved from its pause menu); each shell a level reveals on the map is scrolled to
// and clicked. The main list ends with the treasury's last stage and the final reel, which marks
// the game won. Then the extra shell levels are played from the levels window, the collection
// page is opened from the main menu and fills, its reel plays, and the edition's levels open in
// the extras. At the end the saved profile and the map hold the whole story; the game started
// again finds the named player with all of it.
//
// The story runs in parts, each a process of its own that continues the home the part before it
// left (ctest orders them as fixtures); the folder is ZE_STORY_DIR, or one under the temporary
// folder. Each part appends what it saw to "seen.txt" there; the last part checks the whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/gui/z_gui_button.h"
#include "game/app/game_frame.h"
#include "game/map/a16_player_name.h"
#include "game/map/a18_extras_state.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a33_map_events.h"
#include "game/map/a33_map_marks.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/map/a6_hero_window.h"
#include "game/map/a7_levels_window.h"
#include "game/minigame/minigame_frame.h"
#include "game/progress/level_select.h"
#include "game/save/profile_list.h"
#include "game/scenery/map_ambient_anims.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"
#include "tests/game/windows/dialog_run_fixture.h"
#include "tests/game/windows/map_buttons.h"
#include "tests/levels/level_play_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kName = "Robin";
// Where each part stops: the main list's cursor it plays up to (the last main part plays to the
// end of the story's main list, the part after it the game after the win).
const std::vector<int> kStops = {21, 42, 63, 84, -1, -2};
constexpr int kParts = 6;

fs::path StoryDir() {
    const char* dir = std::getenv("ZE_STORY_DIR");
    return dir && *dir ? fs::path(dir) : fs::temp_directory_path() / "ze_story";
}

std::set<std::string> ReadSeen() {
    std::set<std::string> seen;
    std::ifstream in(StoryDir() / "seen.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) seen.insert(line);
    return seen;
}

// Where a node's centre stands on the canvas: its place in the design, moved by the wide-screen
// margin.
hgeVector At(const z_engine::NodePtr& node) {
    if (!node) return hgeVector(-1000, -1000);
    node->UpdateTransform(true);
    const z_engine::NodeTransform& t = node->GetAbsoluteTransform();
    return hgeVector(t.x + static_cast<float>(CurrentWideScreenOffset()), t.y);
}

class StoryTest : public ztest::LevelPlayTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        LevelPlayTest::SetUp();
        ResetWindowHandlers();
        UseLogoScreen();
    }

    // The home the part before left, copied into this run's user folder (the first part starts
    // from none).
    void TakeHome(int part) {
        fs::create_directories(StoryDir());
        if (part == 0) {
            fs::remove_all(StoryDir());
            fs::create_directories(StoryDir());
            return;
        }
        const fs::path from = StoryDir() / ("home_" + std::to_string(part - 1));
        ASSERT_TRUE(fs::exists(from)) << "the part before left no home: run the parts in order";
        fs::create_directories(UserFolder());
        for (const fs::directory_entry& e : fs::directory_iterator(from))
            fs::copy_file(e.path(), fs::path(UserFolder()) / e.path().filename(), fs::copy_options::overwrite_existing);
    }
    void LeaveHome(int part) {
        const fs::path to = StoryDir() / ("home_" + std::to_string(part));
        fs::remove_all(to);
        fs::create_directories(to);
        for (const fs::directory_entry& e : fs::directory_iterator(UserFolder()))
            if (e.is_regular_file()) fs::copy_file(e.path(), to / e.path().filename());
        std::ofstream out(StoryDir() / "seen.txt", std::ios::app);
        for (const std::string& s : seen_) out << s << "\n";
        // The gold each level brought to its building, for a look at the story's economy.
        std::ofstream gains(StoryDir() / "gains.txt", std::ios::app);
        for (const std::string& g : gains_) gains << g << "\n";
    }
    void See(const std::string& what) { seen_.insert(what); }

    // A click as a hand makes it: the pointer there now, the button down at the next frame and up
    // at the one after, so that what is under it has seen it arrive.
    void Click(HeadlessHge& hge, hgeVector at) {
        hge.SetMouse(at.x, at.y);
        press_ = true;
    }
    void Press(HeadlessHge& hge, int key) {
        hge.SetKey(key, true);
        release_key_ = key;
    }
    static float Offset() { return static_cast<float>(CurrentWideScreenOffset()); }

    // The map takes the player's clicks: nothing over it, its groups in, nothing counting.
    static bool MapReady() {
        return WindowRegistry::IsOpen(3) && !IsTransitionActive() && A3_GroupsShown() && !MapCovered() && !MapInputLock() &&
               !LevelUpPending && !ReelRunning && !WindowRegistry::IsOpen(30) && !WindowRegistry::IsOpen(6) &&
               !WindowRegistry::IsOpen(1) && !A33_Event().running && !A33_IsShellFlying();
    }

    // A map shell revealed and not collected yet; -1 when none.
    static int OpenMapShell() {
        for (int i = 0; i < shell_count; ++i)
            if (shell_info[i].mode == 2 && PlayerProfile.shell[i] == 1) return i;
        return -1;
    }

    // Scrolls the map by the pointer at a screen edge until the shell's spot stands in view, then
    // clicks it. True when the click went out.
    bool GoForShell(HeadlessHge& hge, int shell) {
        const SpySpot& spot = A33_Marks().spots[shell];
        const z_engine::NodePtr& sheet = A33_Scene().sheets[shell_info[shell].sheet].node;
        if (!spot.node || !sheet) return false;
        // On the canvas, which shows the design from -margin to 1024 + margin.
        const float x = sheet->GetPosition().x + spot.node->GetPosition().x + Offset();
        const float y = sheet->GetPosition().y + spot.node->GetPosition().y;
        const float width = 1024 + 2 * Offset();
        const MapSceneState& map = A33_Scene();
        const float left = map.centre_x - map.half_view;
        if (x < 150 && left > map.min_left + 1) {
            hge.SetMouse(2, 384);
            return false;
        }
        if (x > width - 150 && left < map.max_left - 1) {
            hge.SetMouse(width - 3, 384);
            return false;
        }
        Click(hge, hgeVector(x, y));
        return true;
    }

    // The reel window's button of the action in play, once the window has stood half a second:
    // the window's place (shifted on a wide screen as its action says) and the button's own.
    std::optional<hgeVector> ReelButton(int frame) {
        const ReelPlayerState& r = A30_State();
        if (!r.loaded || r.closing || r.position >= r.count) return std::nullopt;
        if (r.position != reel_position_ || ReelName != reel_of_position_) {
            reel_position_ = r.position;
            reel_of_position_ = ReelName;
            reel_since_ = frame;
        }
        const ReelAction& a = r.actions[r.position];
        if ((a.type != "win_ok" && a.type != "win_yes_no") || frame - reel_since_ < 10) return std::nullopt;
        const z_engine::LuaRef gui = z_engine::Lua::Instance().GetGlobal("GUI");
        const z_engine::LuaRef at = gui[a.type == "win_ok" ? a.ok_name : a.yes_name]["node_data"];
        const float shift = a.wide_s == 1 ? Offset() : a.wide_s == 2 ? -Offset() : 0;
        return hgeVector(a.x + shift + at["x"].ToFloat() + Offset(), a.y + at["y"].ToFloat());
    }

    // Plays the story from the title until `done` answers true at a calm map, or the frame limit.
    void PlayStory(const std::function<bool()>& done, int max_frames) {
        std::unique_ptr<ztest::AutoPlayer> player;
        int typed = -1, key_frame = -1, skip_frame = -1, last_click = -1000, level_frames = 0;
        std::string reel_seen, level_in_play;
        bool exit_asked = false;
        Run(
            [&](HeadlessHge& hge, int frame) {
                if (frame == 1) hge.SetFrameDelta(kFrameSeconds);
                ztest::SeeEveryTip();
                // A story that stands still for ten minutes of game time has lost its way: say where.
                const std::string progress = std::to_string(PlayerProfile.level_num) + " " + std::to_string(seen_.size()) +
                                             " " + ReelName + " " + std::to_string(A30_State().position) + " " +
                                             CurrentLevel.name + " " + std::to_string(P_Main.active);
                // (A level in play has the player's own limit.)
                if (progress != last_progress_ || (player && !player->Finished())) {
                    last_progress_ = progress;
                    still_since_ = frame;
                } else if (frame - still_since_ > 12000 && !exit_asked) {
                    ADD_FAILURE() << "the story stands still: " << Where();
                    exit_asked = true;
                    EngineCore::RequestExit();
                }
                if (press_) {
                    hge.SetKey(HGEK_LBUTTON, true);
                    press_ = false;
                    release_ = true;
                    return;
                }
                if (release_) {
                    hge.SetKey(HGEK_LBUTTON, false);
                    release_ = false;
                    return;
                }
                if (release_key_ >= 0) {
                    hge.SetKey(release_key_, false);
                    release_key_ = -1;
                    return;
                }
                const LogoScreenPhase phase = A13_Phase();
                if (phase.logos_active && !IsTransitionActive() && skip_frame < 0) skip_frame = frame;
                if (frame == skip_frame) return Press(hge, HGEK_ENTER);
                if (phase.press_active && key_frame < 0) key_frame = frame + 2;
                if (frame == key_frame) return Click(hge, hgeVector(512 + Offset(), 600));
                if (exit_asked) return;

                // What the player meets, noted once.
                if (ReelRunning && ReelName != reel_seen) {
                    reel_seen = ReelName;
                    See("reel " + ReelName);
                    if (ReelName == "final") final_after_ = last_won_;
                }
                if (!ReelRunning) reel_seen.clear();
                if (WindowRegistry::IsOpen(6) && A6_State().mode != 3) See("hero " + A6_State().hero + " " + A6_State().text_key);
                if (A33_Event().running) See("event " + A33_Event().name);
                if (IsTransitionActive()) return;

                // A level in play: the automatic player, then clicks through the win.
                if (WindowRegistry::IsOpen(1) && IsLevelLoaded()) {
                    if (!player && CurrentLevelPhase() == kLevelPlay && CurrentLevel.name != level_in_play) {
                        level_in_play = CurrentLevel.name;
                        player = std::make_unique<ztest::AutoPlayer>(std::vector<ztest::SolutionChain>{}, true);
                        level_frames = 0;
                    }
                    if (player && !player->Finished()) {
                        player->Step(hge, EngineTime::GetDeltaMs(), CurrentRecord().status == 2);
                        if (++level_frames > kGameTimeCapMs / kFrameMs) {
                            ADD_FAILURE() << CurrentLevel.name << ": no win in 30 minutes of game time";
                            exit_asked = true;
                            EngineCore::RequestExit();
                        }
                        if (player->Finished()) {
                            if (player->Result().won) {
                                See("won " + CurrentLevel.name);
                                last_won_ = CurrentLevel.name;
                                gains_.push_back(CurrentLevel.name + " " + std::to_string(CurrentLevel.res_uin) + " " +
                                                 std::to_string(CurrentLevel.gold_earned));
                            }
                            else {
                                ADD_FAILURE() << CurrentLevel.name << ": " << player->Result().why;
                                exit_asked = true;
                                EngineCore::RequestExit();
                            }
                        }
                        return;
                    }
                    if (frame - last_click > 20) {
                        last_click = frame;
                        Click(hge, hgeVector(512 + Offset(), 300));
                    }
                    return;
                }
                player.reset();
                level_in_play.clear();

                // The name window: the name, then Enter, one key a frame.
                if (WindowRegistry::IsOpen(16) && !DialogFrame(16).appearing && !DialogFrame(16).vanishing) {
                    const std::string text = std::string(kName) + "\r";
                    if (typed < 0) typed = 0;
                    if (typed < static_cast<int>(text.size())) {
                        const char c = text[typed++];
                        hge.TypeKey(c == '\r' ? HGEK_ENTER : std::toupper(static_cast<unsigned char>(c)),
                                    static_cast<unsigned char>(c));
                        if (typed == static_cast<int>(text.size())) See("named");
                    }
                    return;
                }
                if (frame - last_click < 12) return;
                const auto click = [&](hgeVector at) {
                    last_click = frame;
                    Click(hge, at);
                };
                // The game mode of a new player: the untimed mode, then OK.
                if (WindowRegistry::IsOpen(20) && !DialogFrame(20).appearing && !DialogFrame(20).vanishing) {
                    // Until the window takes them: the mode, then OK, then again.
                    mode_picked_ = !mode_picked_;
                    return click(At(ztest::WindowElement(20, mode_picked_ ? "a20_mode_1" : "a20_ok")));
                }
                // A minigame's questions and menu: solve it.
                if (WindowRegistry::IsOpen(11) && !DialogFrame(11).appearing && !DialogFrame(11).vanishing)
                    return click(At(ztest::WindowElement(11, "a11_p_solve_yes")));
                if (WindowRegistry::IsOpen(28) && !DialogFrame(28).appearing && !DialogFrame(28).vanishing)
                    return click(At(ztest::WindowElement(28, "a28_solve")));
                // A hero page: Escape once it stands; the collection page first places its parts
                // and then waits for a click.
                if (WindowRegistry::IsOpen(6)) {
                    const HeroWindowState& h = A6_State();
                    if (h.appearing || h.vanishing) return;
                    if (h.mode == 3 && h.placing && h.placing_step != 4) return;
                    last_click = frame;
                    if (h.mode == 3 && h.placing) return Click(hge, hgeVector(512 + Offset(), 384));
                    return Press(hge, HGEK_ESCAPE);
                }
                // A reel's window: its OK; a reel that leaves only the play button: play.
                if (WindowRegistry::IsOpen(30)) {
                    if (const std::optional<hgeVector> ok = ReelButton(frame)) return click(*ok);
                    if (ReelRestriction == "play" && WindowRegistry::IsOpen(3) && A3_GroupsShown())
                        return click(At(A3_Screen().play));
                    if (ReelRestriction == "shellspy" && OpenMapShell() >= 0 && GoForShell(hge, OpenMapShell())) {
                        last_click = frame;
                        See("shell " + std::to_string(OpenMapShell()));
                    }
                    return;
                }
                // The comics: a click skips on.
                if (WindowRegistry::IsOpen(23)) return click(hgeVector(512 + Offset(), 400));
                // A minigame: its finish waits for clicks; else its menu.
                if (P_Main.active) {
                    // Its finish takes a click anywhere; the painting's waits for its reward shell,
                    // which comes out of the tray.
                    if (P_Main.finish_started) return click(hgeVector(512 + Offset(), 690));
                    if (P_Main.panels_shown && !P_Main.input_blocked && P_Main.menu_button)
                        return click(At(P_Main.menu_button));
                    return;
                }
                // The map's view, which an idle pointer opens: Escape leaves it.
                if (WindowRegistry::IsOpen(31)) {
                    last_click = frame;
                    return Press(hge, HGEK_ESCAPE);
                }
                if (Act(hge, frame, click)) return;
                if (!MapReady()) return;
                // A shell on the map: go and take it.
                if (const int shell = OpenMapShell(); shell >= 0) {
                    if (GoForShell(hge, shell)) {
                        last_click = frame;
                        See("shell " + std::to_string(shell));
                    }
                    return;
                }
                // A hand on the mouse: the pointer never rests long enough for the idle map view.
                hge.SetMouse(512 + Offset() + static_cast<float>(frame % 2) * 4, 500);
                if (done()) {
                    exit_asked = true;
                    EngineCore::RequestExit();
                    return;
                }
                if (!PlayerProfile.is_game_win) click(At(A3_Screen().play));
            },
            max_frames);
        if (!exit_asked) ADD_FAILURE() << "the story ran out of frames: " << Where();
    }

    // What is on the screen, for a story that lost its way.
    static std::string Where() {
        std::string open;
        for (int id = 0; id < WindowRegistry::kWindowCount; ++id)
            if (WindowRegistry::IsOpen(id)) open += " " + std::to_string(id);
        const ReelPlayerState& r = A30_State();
        std::string s = "windows" + open + "; level " + std::to_string(PlayerProfile.level_num) + " " + CurrentLevel.name;
        s += "; reel [" + ReelName + "] running " + std::to_string(ReelRunning) + " restriction [" + ReelRestriction + "]";
        if (r.loaded && r.position < r.count) s += " at " + std::to_string(r.position) + " " + r.actions[r.position].type;
        s += "; map covered " + std::to_string(MapCovered()) + " locked " + std::to_string(MapInputLock()) + " pending " +
             std::to_string(LevelUpPending) + " groups " + std::to_string(A3_GroupsShown()) + " transition " +
             std::to_string(IsTransitionActive());
        for (int b = 0; b < kResBuildings; ++b) {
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

    // The part's own moves beyond the main list; true when it acted this frame.
    std::function<bool(HeadlessHge&, int, const std::function<void(hgeVector)>&)> act_;
    bool Act(HeadlessHge& hge, int frame, const std::function<void(hgeVector)>& click) {
        return act_ && act_(hge, frame, click);
    }

    // In the levels window, the main level's spot: the main mode, its page, then the spot.
    static bool ClickMainSpot(int main_index, const std::function<void(hgeVector)>& click) {
        const LevelsWindowState& w = A7_State();
        if (w.mode != 0) {
            click(At(ztest::WindowElement(7, "a7_mode_normal")));
            return true;
        }
        for (int p = 0; p < w.count; ++p) {
            if (w.list[p] != main_index) continue;
            const int page = p / std::max(1, w.per_page);
            if (page != w.page) click(At(ztest::WindowElement(7, page > w.page ? "a7_next" : "a7_prev")));
            else click(At(w.main[p].holder));
            return true;
        }
        return false;
    }
    // A main level whose board shell is still to take; -1 when none.
    static int MainLevelWithShellLeft() {
        for (int i = 0; i < main_level_count; ++i) {
            const int s = main_levels[i].shell;
            if (main_levels[i].is_board && s >= 0 && s < shell_count && !IsShellCollected(s)) return i;
        }
        return -1;
    }

    // Main board levels not won yet.
    static int MainLevelsLeft() {
        int left = 0;
        for (int i = 0; i < main_level_count; ++i) left += main_levels[i].is_board && main_levels[i].status != 2 ? 1 : 0;
        return left;
    }
    static bool DialogStands(int id) {
        return WindowRegistry::IsOpen(id) && !DialogFrame(id).appearing && !DialogFrame(id).vanishing;
    }

    // The record of the level in play.
    static LevelRecord& CurrentRecord() {
        if (LevelChoice.extra) return extra_levels[LevelChoice.extra_group][LevelChoice.extra_index];
        if (LevelChoice.edition) return gx_levels[LevelChoice.edition_index];
        return main_levels[std::clamp(CurrentLevel.main_index, 0, kMaxMainLevels - 1)];
    }

    std::set<std::string> seen_;
    std::vector<std::string> gains_;
    std::string last_won_, final_after_;
    std::string last_progress_;
    int still_since_ = 0;
    int reel_position_ = -1, reel_since_ = 0;
    std::string reel_of_position_;
    bool press_ = false, release_ = false;
    int release_key_ = -1;
    bool mode_picked_ = false;
};

TEST_P(StoryTest, PlaysItsPart) {
    const int part = GetParam();
    TakeHome(part);
    if (HasFatalFailure()) return;
    const int stop = kStops[part];
    if (stop >= 0) {
        PlayStory([stop] { return PlayerProfile.level_num >= stop; }, kMaxFrames);
        EXPECT_GE(PlayerProfile.level_num, stop);
        LeaveHome(part);
        return;
    }
    if (stop == -1) {
        // To the end of the main list: the treasury's last stage plays the final reel, whose page
        // marks the game won. It comes two levels before the end for a player as rich as the
        // measures, so that a poorer one still meets it: the levels left are then played from the
        // levels window, where the map's play button leads once the game is won.
        act_ = [&](HeadlessHge&, int, const std::function<void(hgeVector)>& click) {
            if (!PlayerProfile.is_game_win || MainLevelsLeft() == 0) return false;
            if (WindowRegistry::IsOpen(7)) {
                if (!DialogStands(7) || ReelRunning) return true;
                const LevelsWindowState& w = A7_State();
                for (int p = 0; p < w.count; ++p)
                    if (main_levels[w.list[p]].status != 2) return ClickMainSpot(w.list[p], click);
                return true;
            }
            if (!MapReady()) return false;
            click(At(A3_Screen().play));
            return true;
        };
        PlayStory([] { return PlayerProfile.is_game_win && MainLevelsLeft() == 0; }, kMaxFrames);
        EXPECT_TRUE(PlayerProfile.is_game_win);
        for (int i = 0; i < main_level_count; ++i)
            if (main_levels[i].is_board) {
                EXPECT_EQ(main_levels[i].status, 2) << main_levels[i].name;
            }
        // The final came at the end of the story: on the win of one of its last three levels.
        std::vector<std::string> last;
        for (int i = main_level_count - 1; i >= 0 && last.size() < 3; --i)
            if (main_levels[i].is_board) last.push_back(main_levels[i].name);
        EXPECT_NE(std::find(last.begin(), last.end(), final_after_), last.end()) << "the final came after " << final_after_;
        LeaveHome(part);
        return;
    }
    // After the win: the extra shell levels from the levels window, the collection page from the
    // main menu, the edition's levels in the extras.
    bool collection_opened = false, extras_opened = false, extras_closing = false;
    act_ = [&](HeadlessHge& hge, int frame, const std::function<void(hgeVector)>& click) {
        (void)hge;
        (void)frame;
        const auto stands = &DialogStands;
        const int replay = MainLevelWithShellLeft();
        if (WindowRegistry::IsOpen(7)) {
            if (!stands(7) || ReelRunning) return true;
            // A shell a main level's board still holds: that level again.
            if (replay >= 0) return ClickMainSpot(replay, click);
            const LevelsWindowState& w = A7_State();
            if (w.mode != 1) {
                click(At(ztest::WindowElement(7, "a7_mode_extra")));
                return true;
            }
            for (int k = 0; k < kExtraLevels; ++k) {
                if (extra_levels[0][k].status == 2 || w.extra[0][k].locked) continue;
                click(At(w.extra[0][k].holder));
                return true;
            }
            click(At(ztest::WindowElement(7, "a7_ok")));
            return true;
        }
        if (WindowRegistry::IsOpen(21)) {
            if (stands(21)) {
                z_engine::NodePtr shell = ztest::WindowElement(21, "a21_shell");
                click(At(shell ? shell : ztest::WindowElement(21, "a21_shell_2")));
            }
            collection_opened = true;
            return true;
        }
        if (WindowRegistry::IsOpen(18)) {
            if (!stands(18) || extras_closing) return true;
            See(std::string("edition ") + (gx_levels[0].status == 1 ? "opens" : "stays locked"));
            for (const char* id : {"h01", "h02", "h03", "h04", "h05", "h06", "h07"})
                if (A18_IsLocked(4, id)) See(std::string("locked ") + id);
            for (const char* id : {"birds", "cerber", "dragon", "eyes", "snake", "fishes", "kingeye", "kingfish"})
                if (A18_IsLocked(5, id)) See(std::string("locked ") + id);
            extras_closing = true;
            Press(hge, HGEK_ESCAPE);
            return true;
        }
        if (!MapReady()) return false;
        bool shells_left = replay >= 0;
        for (int k = 0; k < kExtraLevels; ++k) shells_left = shells_left || extra_levels[0][k].status != 2;
        if (shells_left) {
            click(At(A3_Screen().play));
            return true;
        }
        if (!collection_opened) {
            click(At(A3_Screen().menu));
            return true;
        }
        if (!extras_opened) {
            extras_opened = true;
            click(At(A3_Screen().gx));
            return true;
        }
        return false;
    };
    PlayStory([&] { return collection_opened && extras_opened && !ReelRunning; }, kMaxFrames);
    LeaveHome(part);

    // The whole story, as the parts saw it and as the saved profile and the map keep it.
    const std::set<std::string> seen = ReadSeen();
    const auto saw = [&](const std::string& what) { return seen.count(what) > 0; };
    for (const char* reel : {"gamestart", "e1_plant", "shellspy", "final", "a3_res_col_1", "p_ispy_tutorial",
                             "p_ispyd_tutorial"})
        EXPECT_TRUE(saw(std::string("reel ") + reel)) << reel;
    EXPECT_TRUE(saw("named"));
    const z_engine::LuaRef events = GameData().GetGlobal("a33_feat")["events"];
    int event_count = 0;
    for (const std::string& line : seen) event_count += line.rfind("event ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(event_count, 12);
    for (int n = 2; n <= 7; ++n) {
        const std::string h = "h0" + std::to_string(n);
        EXPECT_TRUE(saw("reel a3_hero_" + h)) << h;
        EXPECT_TRUE(saw("hero " + h + " a6_" + h + "_meet")) << h;
        EXPECT_TRUE(saw("event ev_home_" + h)) << h;
    }
    EXPECT_TRUE(saw("hero h01 a6_h01_meet"));
    EXPECT_TRUE(saw("hero h01 a6_final"));
    for (int i = 0; i < shell_count; ++i)
        if (shell_info[i].mode == 2) {
            EXPECT_TRUE(saw("shell " + std::to_string(i))) << "map shell " << i;
        }
    EXPECT_TRUE(saw("edition opens"));
    for (const std::string& line : seen) EXPECT_NE(line.rfind("locked ", 0), 0u) << line;

    const auto check_profile = [&](const char* when) {
        SCOPED_TRACE(when);
        const z_engine::LuaData saved = z_engine::LoadLuaDataFile(UserFile("profile_0.lua"));
        ASSERT_TRUE(saved.Ok());
        EXPECT_EQ(saved.Global("name").ToString(), kName);
        EXPECT_TRUE(saved.Global("is_game_win").ToBool());
        for (int o = 0; o < kFeatObjects; ++o) EXPECT_EQ(saved.Global("feat_objects")[o + 1].ToInt(), 1) << "object " << o;
        for (int k = 0; k < kFeatAnims; ++k) EXPECT_GT(saved.Global("feat_anim")[k + 1].ToInt(), 0) << "creature kind " << k;
        for (int b = 1; b < kResBuildings; ++b) EXPECT_GE(saved.Global("res_build")[b + 1].ToInt(), 7) << "building " << b;
        for (int i = 0; i < shell_count; ++i)
            if (shell_info[i].colnum == 1) {
                EXPECT_EQ(saved.Global("shell")[i + 1].ToInt(), 11) << "shell " << i;
            }
        EXPECT_EQ(saved.Global("gx_levels_status")[1].ToInt(), 1);
    };
    check_profile("after the story");

    // The game started again: the named player, the whole map.
    LevelFromTitleTest::TearDown();
    LevelFromTitleTest::SetUp();
    ResetWindowHandlers();
    UseLogoScreen();
    TakeHome(part + 1);
    act_ = nullptr;
    std::string shown_name;
    int objects_shown = 0;
    PlayStory(
        [&] {
            shown_name = ProfileList.name[ProfileList.active_num];
            for (int o = 0; o < kMapObjects; ++o) objects_shown += A33_Scene().object_shown[o] ? 1 : 0;
            return true;
        },
        20000);
    EXPECT_EQ(shown_name, kName);
    EXPECT_EQ(objects_shown, kMapObjects);
    for (int k = 2; k < kFeatAnims; ++k) EXPECT_GT(A33_AnimKind(k).entries, 0) << "creature kind " << k;
    check_profile("after a new start");
}

INSTANTIATE_TEST_SUITE_P(Story, StoryTest, ::testing::Range(0, kParts));

}  // namespace
