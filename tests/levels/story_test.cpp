// One new player's whole story, headless, played as a player plays it (the walk of
// tests/support/story_walk.h): from an empty home the title's key leads to the intro comic; the
// first reel asks the name, which is typed into its window, and the game mode; every reel window
// is closed by its OK, every hero page by Escape; the map's play button starts each main level in
// turn, which the automatic player wins (a minigame is solved from its pause menu); each shell a
// level reveals on the map is scrolled to and clicked. The main list ends with the treasury's last stage and the final reel, which marks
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
#include "tests/support/story_walk.h"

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

    using Click = std::function<void(hgeVector)>;
    static hgeVector At(const z_engine::NodePtr& node) { return ztest::StoryWalk::At(node); }
    static bool MapReady() { return ztest::StoryWalk::MapReady(); }
    static std::string Where() { return ztest::StoryWalk::Where(); }

    // The walk of the story with this part's level player and moves.
    class Walk final : public ztest::StoryWalk {
    public:
        Walk(StoryTest& test, const std::function<bool()>& done)
            : StoryWalk(kName, "a20_mode_1"), test_(test), done_(done) {}
        std::unique_ptr<ztest::AutoPlayer> player;
        int level_frames = 0;

    private:
        void See(const std::string& what) override {
            test_.See(what);
            if (what == "reel final") test_.final_after_ = test_.last_won_;
        }
        bool InLevel(ztest::Hands& hands, int frame) override {
            (void)frame;
            if (!player && CurrentLevelPhase() == kLevelPlay && CurrentLevel.name != level_in_play_) {
                level_in_play_ = CurrentLevel.name;
                player = std::make_unique<ztest::AutoPlayer>(std::vector<ztest::SolutionChain>{}, true);
                level_frames = 0;
            }
            if (!player || player->Finished()) return false;
            player->Step(hands, EngineTime::GetDeltaMs(), CurrentRecord().status == 2);
            if (++level_frames > kGameTimeCapMs / kFrameMs) {
                ADD_FAILURE() << CurrentLevel.name << ": no win in 30 minutes of game time";
                test_.Exit(*this);
            }
            if (player->Finished()) {
                if (player->Result().won) {
                    test_.See("won " + CurrentLevel.name);
                    test_.last_won_ = CurrentLevel.name;
                    test_.gains_.push_back(CurrentLevel.name + " " + std::to_string(CurrentLevel.res_uin) + " " +
                                           std::to_string(CurrentLevel.gold_earned));
                } else {
                    ADD_FAILURE() << CurrentLevel.name << ": " << player->Result().why;
                    test_.Exit(*this);
                }
            }
            return true;
        }
        void OutOfLevel() override {
            player.reset();
            level_in_play_.clear();
        }
        bool Act(ztest::Hands& hands, int frame) override {
            return test_.act_ && test_.act_(*this, hands, [&](hgeVector at) { ClickNow(hands, frame, at); });
        }
        bool Done() override { return done_(); }

        StoryTest& test_;
        std::function<bool()> done_;
        std::string level_in_play_;
    };

    void Exit(ztest::StoryWalk& walk) {
        walk.Stop();
        EngineCore::RequestExit();
    }

    // Plays the story from the title until `done` answers true at a calm map, or the frame limit.
    void PlayStory(const std::function<bool()>& done, int max_frames) {
        Walk walk(*this, done);
        Run(
            [&](HeadlessHge& hge, int frame) {
                if (frame == 1) hge.SetFrameDelta(kFrameSeconds);
                ztest::SeeEveryTip();
                // A story that stands still for ten minutes of game time has lost its way: say where.
                const std::string progress = std::to_string(PlayerProfile.level_num) + " " + std::to_string(seen_.size()) +
                                             " " + ReelName + " " + std::to_string(A30_State().position) + " " +
                                             CurrentLevel.name + " " + std::to_string(P_Main.active);
                // (A level in play has the player's own limit.)
                if (progress != last_progress_ || (walk.player && !walk.player->Finished())) {
                    last_progress_ = progress;
                    still_since_ = frame;
                } else if (frame - still_since_ > 12000 && !walk.Stopped()) {
                    ADD_FAILURE() << "the story stands still: " << Where();
                    Exit(walk);
                }
                ztest::HeadlessHands hands(hge);
                walk.Step(hands, frame);
            },
            max_frames);
        if (!walk.Stopped()) ADD_FAILURE() << "the story ran out of frames: " << Where();
    }


    // The part's own moves beyond the main list; true when it acted this frame.
    std::function<bool(ztest::StoryWalk&, ztest::Hands&, const Click&)> act_;


    // In the levels window, the main level's spot: the main mode, its page, then the spot.
    static bool ClickMainSpot(int main_index, const Click& click) {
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
        act_ = [&](ztest::StoryWalk&, ztest::Hands&, const Click& click) {
            if (!PlayerProfile.is_game_win || MainLevelsLeft() == 0) return false;
            if (WindowRegistry::IsOpen(7)) {
                if (!ztest::StoryWalk::DialogStands(7) || ReelRunning) return true;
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
    act_ = [&](ztest::StoryWalk& walk, ztest::Hands& hands, const Click& click) {
        const auto stands = &ztest::StoryWalk::DialogStands;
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
            walk.Press(hands, HGEK_ESCAPE);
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
    // The six wakes and six homes, and the stage events of every stage the main story reaches (the
    // treasury's seventh is the final reel).
    int event_count = 0;
    for (const std::string& line : seen)
        event_count += line.rfind("event ", 0) == 0 && line.rfind("event ev_res_", 0) != 0 ? 1 : 0;
    EXPECT_EQ(event_count, 12);
    for (int b = 2; b <= kResBuildings; ++b)
        for (int k = 1; k <= (b == 4 ? 6 : 7); ++k) {
            const std::string stage = "event ev_res_" + std::to_string(b) + "_" + std::to_string(k);
            EXPECT_TRUE(saw(stage)) << stage;
        }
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
