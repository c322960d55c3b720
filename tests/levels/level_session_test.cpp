// A level's board starts the same whatever the session played before it. Levels 12 and 13 are
// played in one game, headless: 12 restarted from the pause menu and then failed on its time, 13
// failed on its time while cells of its first field were still to come; then 14 starts from the
// map. Its first board, cell by cell, is the one a game that played nothing before it shows, which
// the test program plays as a child process of its own.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/field/s_el.h"
#include "game/field/s_field_state.h"
#include "game/field/s_gf.h"
#include "game/level/a36_level_failed.h"
#include "game/level/a4_ingame_menu.h"
#include "game/level/level_state.h"
#include "tests/levels/level_play_fixture.h"
#include "tests/support/child_process.h"

namespace {

// Where the child writes the first board it met; the child's case skips without it.
constexpr const char* kBoardOutVar = "ZE_SESSION_BOARD_OUT";
constexpr const char* kChildCase = "LevelSessionTest.FreshGameChildWritesItsFirstBoard";
constexpr const char* kLevel12 = "level_012_heart";
constexpr const char* kLevel13 = "level_013_flower";
constexpr const char* kLevel14 = "level_014_flower";
// The played levels' time, short enough that a try fails on it within the test.
constexpr int kShortLimitS = 20;
// A try's chains are drawn in its first frames (a few chains, no win).
constexpr int kChainFrames = 120;
// The cells' pop effects have ended and the first fill has settled by then.
constexpr int kSettleFrames = 40;
// A picture drawn on a cell stands this near its middle (the cells are 54 pixels apart).
constexpr float kNear = 4;

const char* StateName(int state) {
    switch (state) {
        case CellState::kPresent: return "in play";
        case CellState::kLater: return "to come";
        default: return "none";
    }
}

// The board of the level in play as the player meets it: for each cell of each field that is a
// cell or holds anything, whether it is in play, the kinds on it and whether each shows (a chip's
// colour is the generator's draw, left out), and on the field in play what is drawn there: its
// cell's and its piece's pictures.
std::vector<std::string> BoardNow(const HeadlessHge& hge) {
    std::vector<std::string> lines;
    const float margin = static_cast<float>(CurrentWideScreenOffset());
    for (int i = 0; i < lea_amount; ++i) {
        const S_GF& f = s_gf[i];
        for (int r = 0; r < kFieldRows; ++r) {
            for (int c = 0; c < kFieldCols; ++c) {
                const S_CELL& cell = f.cell[c][r];
                if (cell.state == CellState::kNone && cell.num_el == 0) continue;
                std::ostringstream line;
                line << "field " << i + 1 << " (" << c << "," << r << ") " << StateName(cell.state) << ":";
                for (int k = 0; k < cell.num_el && k < kStackMax; ++k) {
                    const ElRecord& e = s_el[i].el[cell.el[k]];
                    const bool shows = e.in_use == 1 && e.holder && e.holder->IsVisible() && e.node && e.node->IsVisible();
                    line << " " << e.id << (shows ? "" : " unseen");
                }
                if (i == cur_field) {
                    const hgeVector at = f.GetCellPos(c, r);
                    int cells = 0, pieces = 0;
                    for (const hgeQuad& q : hge.Quads()) {
                        const float x1 = std::min({q.v[0].x, q.v[1].x, q.v[2].x, q.v[3].x});
                        const float x2 = std::max({q.v[0].x, q.v[1].x, q.v[2].x, q.v[3].x});
                        const float y1 = std::min({q.v[0].y, q.v[1].y, q.v[2].y, q.v[3].y});
                        const float y2 = std::max({q.v[0].y, q.v[1].y, q.v[2].y, q.v[3].y});
                        if (std::fabs((x1 + x2) / 2 - margin - at.x) > kNear || std::fabs((y1 + y2) / 2 - at.y) > kNear)
                            continue;
                        cells += std::fabs(x2 - x1 - 72) < 1 && std::fabs(y2 - y1 - 62) < 1;
                        pieces += std::fabs(x2 - x1 - 64) < 1 && std::fabs(y2 - y1 - 64) < 1;
                    }
                    line << "; drawn: " << cells << " cell, " << pieces << " piece";
                }
                lines.push_back(line.str());
            }
        }
    }
    return lines;
}

class LevelSessionTest : public ztest::LevelPlayTest {
protected:
    void SetUp() override {
        LevelPlayTest::SetUp();
        // The pause menu and the failed window work as in the game.
        WindowHandlersOf(kWin4IngameMenu) = WindowHandlers{&A4_Input, &A4_Update, &A4_Render};
        WindowHandlersOf(kWin36LevelFailed) = WindowHandlers{&A36_Input, &A36_Update, &A36_Render};
    }

    static const ztest::ShippedLevel& Shipped(const std::vector<ztest::ShippedLevel>& all, const std::string& name) {
        static const ztest::ShippedLevel none;
        const auto it = std::find_if(all.begin(), all.end(), [&](const ztest::ShippedLevel& l) { return l.name == name; });
        return it == all.end() ? none : *it;
    }

    static bool InPlay(const std::string& name) {
        return WindowRegistry::IsOpen(kWin1Level) && IsLevelLoaded() && CurrentLevelPhase() == kLevelPlay &&
               CurrentLevel.name == name;
    }

    // The level's first board once it has settled, reached by the debug start from the title;
    // empty when it never came into play.
    std::vector<std::string> FirstBoardFromTitle(const ztest::ShippedLevel& level) {
        WritePlayer();
        std::vector<std::string> board;
        int in_play = -1;
        PlayFromTitle(
            "",
            [&] {
                GetHeadlessHge()->SetFrameDelta(kFrameSeconds);
                GameData().DoString("debug.play_level = '" + level.name + "'");
                PlayerProfile.level_num = level.index;
                main_levels[level.index].status = 1;
            },
            [](HeadlessHge&, int) { ztest::SeeEveryTip(); },
            [&](HeadlessHge& hge, int) {
                if (!InPlay(level.name)) return;
                if (++in_play < kSettleFrames || s_field.fall_pending || !board.empty()) return;
                board = BoardNow(hge);
                EngineCore::RequestExit();
            },
            kStartFrames);
        return board;
    }
};

// Run by the session's case as a child: a game that has played nothing writes level 14's first board.
TEST_F(LevelSessionTest, FreshGameChildWritesItsFirstBoard) {
    const char* out = std::getenv(kBoardOutVar);
    if (!out) GTEST_SKIP() << "runs only as the child of the session's case";
    const std::vector<ztest::ShippedLevel> all = ztest::ShippedLevels();
    const std::vector<std::string> board = FirstBoardFromTitle(Shipped(all, kLevel14));
    ASSERT_FALSE(board.empty()) << "level 14 never came into play";
    std::ofstream file(out);
    for (const std::string& line : board) file << line << "\n";
    ASSERT_TRUE(file.flush()) << "can't write " << out;
}

TEST_F(LevelSessionTest, TheLevelAfterARestartedAndFailedLevelAndALevelLeftWithCellsToComeStartsAsInAFreshGame) {
    const std::vector<ztest::ShippedLevel> all = ztest::ShippedLevels();
    const ztest::ShippedLevel& l12 = Shipped(all, kLevel12);
    const ztest::ShippedLevel& l13 = Shipped(all, kLevel13);
    const ztest::ShippedLevel& l14 = Shipped(all, kLevel14);
    ASSERT_EQ(l12.name, kLevel12);
    ASSERT_EQ(l13.name, kLevel13);
    ASSERT_EQ(l14.name, kLevel14);

    // Level 14's first board in a game of its own, in a process of its own.
    const std::filesystem::path fresh_file = root_.Path() / "fresh_board.txt";
    {
        ztest::SpawnOptions options;
        options.env = ztest::WithEnvironment(options.env, {std::string(kBoardOutVar) + "=" + fresh_file.string()});
        options.stderr_path.clear();
        const pid_t child = ztest::Spawn(
            {std::filesystem::read_symlink("/proc/self/exe").string(), std::string("--gtest_filter=") + kChildCase}, options);
        ASSERT_GT(child, 0);
        const std::optional<int> status = ztest::WaitFor(child, std::chrono::seconds(200));
        ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "the fresh game's child failed";
    }
    std::vector<std::string> fresh;
    {
        std::ifstream in(fresh_file);
        for (std::string line; std::getline(in, line);) fresh.push_back(line);
    }
    ASSERT_FALSE(fresh.empty()) << "the child wrote no board";

    // The session: 12 restarted, then failed; 13 failed with cells to come; 14 from the map.
    WritePlayer();
    enum Stage { k12First, k12Restarting, k12Again, k13, k14 };
    Stage stage = k12First;
    std::optional<ztest::AutoPlayer> player;
    int in_play = 0, restarts = 0, failures = 0, to_come_at_13s_end = 0;
    bool leaving = false;
    std::vector<std::string> board;
    const auto start_from_map = [&](const ztest::ShippedLevel& level) {
        PlayerProfile.level_num = level.index;
        main_levels[level.index].status = 1;
        A3_StartLevel();
        leaving = false;
        in_play = 0;
        player.reset();
    };
    // A failed try's window leads to the map.
    const auto leave_when_failed = [&] {
        if (leaving || !WindowRegistry::IsOpen(kWin36LevelFailed) || IsTransitionActive()) return false;
        ++failures;
        leaving = true;
        A36_OnMenu(nullptr);
        return true;
    };
    PlayFromTitle(
        "",
        [&] {
            GetHeadlessHge()->SetFrameDelta(kFrameSeconds);
            GameData().DoString("debug.play_level = '" + l12.name + "'");
            for (const char* name : {kLevel12, kLevel13})
                GameData().DoString("levels_timer['" + std::string(name) + "'] = { ttime1 = " + std::to_string(kShortLimitS) +
                                    ", ttime2 = 100, gold1 = 60, gold2 = 60 }");
            PlayerProfile.level_num = l12.index;
            main_levels[l12.index].status = 1;
        },
        [](HeadlessHge&, int) { ztest::SeeEveryTip(); },
        [&](HeadlessHge& hge, int) {
            // Chains for the first seconds of a try, then the time runs out.
            const auto play = [&] {
                if (!player) player.emplace();
                if (player->Finished() || (++in_play > kChainFrames && !player->Dragging())) return;
                player->Step(hge, EngineTime::GetDeltaMs(), false);
            };
            switch (stage) {
                case k12First:
                    if (!InPlay(kLevel12)) return;
                    // The map's start plays the level it is given from now on.
                    GameData().DoString("debug.play_level = ''");
                    play();
                    // A few chains in, the pause menu's restart.
                    if (in_play > kChainFrames && !player->Dragging() && !WindowRegistry::IsOpen(kWin4IngameMenu)) {
                        A4_Open(0);
                        A4_OnRestart(nullptr);
                        stage = k12Restarting;
                    }
                    return;
                case k12Restarting:
                    if (CurrentLevelPhase() != kLevelRestart) return;
                    ++restarts;
                    player.reset();
                    in_play = 0;
                    stage = k12Again;
                    return;
                case k12Again:
                    if (InPlay(kLevel12) && !CurrentLevel.time_over) play();
                    if (leave_when_failed()) return;
                    if (leaving && WindowRegistry::IsOpen(kWin3Map) && !WindowRegistry::IsOpen(kWin1Level) &&
                        !IsTransitionActive()) {
                        start_from_map(l13);
                        stage = k13;
                    }
                    return;
                case k13:
                    if (InPlay(kLevel13) && !CurrentLevel.time_over) play();
                    if (!leaving && WindowRegistry::IsOpen(kWin36LevelFailed)) {
                        to_come_at_13s_end = 0;
                        for (int r = 0; r < kFieldRows; ++r)
                            for (int c = 0; c < kFieldCols; ++c)
                                to_come_at_13s_end += s_gf[0].cell[c][r].state == CellState::kLater;
                    }
                    if (leave_when_failed()) return;
                    if (leaving && WindowRegistry::IsOpen(kWin3Map) && !WindowRegistry::IsOpen(kWin1Level) &&
                        !IsTransitionActive()) {
                        start_from_map(l14);
                        stage = k14;
                    }
                    return;
                case k14:
                    if (!InPlay(kLevel14)) return;
                    if (++in_play < kSettleFrames || s_field.fall_pending || !board.empty()) return;
                    board = BoardNow(hge);
                    EngineCore::RequestExit();
                    return;
            }
        },
        20000);
    // Where the session stopped, for one that lost its way.
    const std::string why = "stopped at stage " + std::to_string(stage) + " in " + CurrentLevel.name + ", phase " +
                            std::to_string(CurrentLevelPhase()) + (CurrentLevel.goal_reached ? ", goal reached" : "") +
                            (CurrentLevel.time_over ? ", time over" : "") +
                            (WindowRegistry::IsOpen(kWin36LevelFailed) ? ", failed window open" : "") +
                            (WindowRegistry::IsOpen(kWin3Map) ? ", map open" : "");
    ASSERT_EQ(restarts, 1) << why;
    ASSERT_EQ(failures, 2) << why;
    // The lead of the fault: level 13 was left with cells of its first field still hidden.
    ASSERT_GT(to_come_at_13s_end, 0) << why;
    ASSERT_FALSE(board.empty()) << "level 14 never came into play after the others";

    std::ostringstream differences;
    int differing = 0;
    for (std::size_t i = 0; i < std::max(board.size(), fresh.size()); ++i) {
        const std::string now = i < board.size() ? board[i] : "(nothing)";
        const std::string then = i < fresh.size() ? fresh[i] : "(nothing)";
        if (now == then) continue;
        if (++differing <= 12) differences << "\n  after the session: " << now << "\n  in a fresh game:   " << then;
    }
    EXPECT_EQ(differing, 0) << "of " << fresh.size() << " cells, level 14's first board differs at" << differences.str();
}

}  // namespace
