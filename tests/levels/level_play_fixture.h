// The automatic player on one level of the real game over its shipped data, headless: a named
// player on difficulty 2 with the timer on and every tip seen goes from the title into the level by
// the debug start (an extra or edition level by the choice its window would leave), the board's
// random generator seeded, and plays it to the win; the win must reach the level's record and the
// saved profile. The level's timer runs with a lifted limit, the same for every level (a bonus
// level keeps its own), and the caller sets the time of the win against the level's difficulty-2
// time. The headless clock steps 50 ms a frame.
//
// With ZE_LEVEL_MEASURES naming a file, every run appends "<level> <seed> <won> <time_ms> <moves>
// <gold>", the gold being what the win brings to the level's building.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/frame/z_core.h"
#include "game/level/level_screen.h"
#include "game/map/a3_map_screen.h"
#include "game/services/window_registry.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"
#include "game/save/game_data.h"
#include "game/save/game_tables.h"
#include "game/save/level_records.h"
#include "tests/game/app/game_run_fixture.h"
#include "tests/support/auto_player.h"
#include "tests/support/game_screens.h"

namespace ztest {

// A shipped level and where its list keeps it.
struct ShippedLevel {
    std::string name;
    std::string mode;
    int group = 0;  // 0 main, 1 and 2 the extra groups, 3 the edition levels
    int index = 0;  // in its list
};

inline void PrintTo(const ShippedLevel& level, std::ostream* os) { *os << level.name << " (" << level.mode << ")"; }

inline std::string LevelFile(const std::string& name) {
    return std::string(ZE_TEST_DATA_DIR) + "/levels/" + name + ".lua";
}

// Every board level the shipped lists name, as the game's reader takes them: the main levels, both
// extra groups, the edition levels. Minigames have no board; nothing could win a battle; the test
// levels that earlier tests start by name are no campaign levels.
inline std::vector<ShippedLevel> ShippedLevels() {
    z_engine::Lua data;
    if (data.DoFile(std::string(ZE_TEST_DATA_DIR) + "/z_game.lua") != 0) return {};
    LoadGameTables(data);
    std::vector<ShippedLevel> out;
    const auto add = [&](const LevelRecord& r, int group, int index) {
        if (r.name.empty() || r.name.rfind("test_", 0) == 0 || !r.is_board || r.type == "battle" || r.type == "p_ispy" ||
            r.type == "p_diff")
            return;
        out.push_back({r.name, r.type, group, index});
    };
    for (int i = 0; i < main_level_count; ++i) add(main_levels[i], 0, i);
    for (int g = 0; g < kExtraGroups; ++g)
        for (int i = 0; i < kExtraLevels; ++i) add(extra_levels[g][i], g + 1, i);
    for (int i = 0; i < kEditionLevels; ++i) add(gx_levels[i], 3, i);
    return out;
}

// The committed measures of one level in tools/level_measures.json (one level a line).
struct LevelMeasure {
    int time_ms_median = 0, time_ms_worst = 0, moves_median = 0, moves_worst = 0, gold_median = 0;
};
inline std::optional<LevelMeasure> CommittedMeasure(const std::string& name) {
    std::ifstream in(std::filesystem::path(ZE_TEST_DATA_DIR).parent_path() / "tools/level_measures.json");
    std::stringstream text;
    text << in.rdbuf();
    // The keys stand sorted, as the command writes them.
    const std::regex entry("\"" + name +
                           "\": \\{\"gold_median\": (\\d+), \"moves_median\": (\\d+), \"moves_worst\": (\\d+), "
                           "\"time_ms_median\": (\\d+), \"time_ms_worst\": (\\d+)\\}");
    std::smatch m;
    const std::string s = text.str();
    if (!std::regex_search(s, m, entry)) return std::nullopt;
    return LevelMeasure{std::stoi(m[4]), std::stoi(m[5]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[1])};
}

class LevelPlayTest : public LevelFromTitleTest {
protected:
    // The headless clock's step: as coarse as keeps a chain's time within a few percent of what
    // 60 frames a second give (the board's falls go cell by cell, a step at a frame).
    static constexpr int kFrameMs = 50;
    static constexpr float kFrameSeconds = kFrameMs / 1000.0f;
    // Far more than any level needs: a player that cannot win stops here.
    static constexpr int kGameTimeCapMs = 30 * 60 * 1000;
    // From the title or the map into the level.
    static constexpr int kStartFrames = 2000;
    static constexpr int kMaxFrames = 2000000;

    void SetUp() override {
        LevelFromTitleTest::SetUp();
        const char* measures = std::getenv("ZE_LEVEL_MEASURES");
        measures_ = measures ? measures : "";
    }

    // The named player's profile: difficulty 2, timed, every tip seen.
    void WritePlayer() {
        WriteNamedPlayer(ZE_TEST_DATA_DIR, UserFolder(), [] {
            PlayerProfile.dif = 2;
            PlayerProfile.is_time = true;
            SeeEveryTip();
        });
    }

    // A level to play and, for a puzzle, the chains of its solution.
    struct LevelRun {
        ShippedLevel level;
        std::vector<SolutionChain> solution;
    };

    // Plays each level once for each seed, each level in a session of the game of its own (one
    // after another, in one process). The levels' time limits are lifted (a bonus level, which
    // ends with its time, keeps its own), so that a run plays alike whatever the limit; the caller
    // sets its time against the limit (LimitMs).
    std::vector<std::vector<AutoPlayResult>> PlayLevels(const std::vector<LevelRun>& levels,
                                                        const std::vector<std::uint32_t>& seeds) {
        std::vector<std::vector<AutoPlayResult>> results;
        for (std::size_t l = 0; l < levels.size(); ++l) {
            if (l > 0) {
                // A fresh game for the next level, as the next test would get it.
                LevelFromTitleTest::TearDown();
                LevelFromTitleTest::SetUp();
            }
            results.push_back(PlayLevel(levels[l].level, seeds, levels[l].solution));
        }
        return results;
    }

    // Plays the level once for each seed; `solution` replays a puzzle's chains. `prepare` runs
    // once the game has read its data (a fixture level's tables go in there). The first run comes
    // from the title by the debug start; each win is clicked through to the world map, whose level
    // start plays the next run. Before each run the level's record is open again and the saved
    // profile gone, so that each win has to record and save itself. A run that is not won ends
    // the session.
    std::vector<AutoPlayResult> PlayLevel(const ShippedLevel& level, const std::vector<std::uint32_t>& seeds,
                                          const std::vector<SolutionChain>& solution = {},
                                          const std::function<void()>& prepare = nullptr) {
        WritePlayer();
        std::vector<AutoPlayResult> results;
        std::optional<AutoPlayer> player;
        std::size_t run = 0;
        int key_frame = -1, skip_frame = -1, run_frames = 0, click_frame = -1;
        bool in_level = false;
        const auto choose = [&] {
            LevelChoice = LevelChoiceState{};
            if (level.group == 1 || level.group == 2) {
                LevelChoice.extra = true;
                LevelChoice.extra_group = level.group - 1;
                LevelChoice.extra_index = level.index;
                LevelChoice.extra_name = level.name;
            } else if (level.group == 3) {
                LevelChoice.edition = true;
                LevelChoice.edition_index = level.index;
                LevelChoice.edition_name = level.name;
            } else {
                PlayerProfile.level_num = level.index;
            }
            Record(level).status = 1;
            std::filesystem::remove(UserFile("profile_0.lua"));
            EngineRandom::Seed(seeds[run]);
            player.emplace(solution);
            in_level = false;
            run_frames = 0;
        };
        const auto end_run = [&](AutoPlayResult r) {
            r.saved = SavedStatus(level) == 2;
            r.gold = CurrentLevel.gold_earned;
            results.push_back(r);
            player.reset();
            if (++run == seeds.size() || !r.recorded) EngineCore::RequestExit();
        };
        Run(
            [&](HeadlessHge& hge, int frame) {
                SeeEveryTip();
                if (frame == 1) {
                    hge.SetFrameDelta(kFrameSeconds);
                    if (prepare) prepare();
                    GameData().DoString("debug.play_level = '" + level.name + "'");
                    limits_ms_[level.name] = Difficulty2Ms(level.name);
                    // The same lifted entry for every level, whatever its committed times: the
                    // timer's opening rise takes its frames by the time it shows.
                    if (level.mode != "bonus")
                        GameData().DoString("if levels_timer['" + level.name + "'] then levels_timer['" + level.name +
                                            "'] = { ttime1 = 100000, ttime2 = 100, gold1 = 60, gold2 = 60 } end");
                    choose();
                }
                const LogoScreenPhase phase = A13_Phase();
                if (phase.logos_active && !IsTransitionActive() && skip_frame < 0) skip_frame = frame;
                if (frame == skip_frame) hge.SetKey(HGEK_ENTER, true);
                if (frame == skip_frame + 1) hge.SetKey(HGEK_ENTER, false);
                if (phase.press_active && key_frame < 0) key_frame = frame + 2;
                if (frame == key_frame) hge.SetKey(HGEK_LBUTTON, true);
                if (frame == key_frame + 1) hge.SetKey(HGEK_LBUTTON, false);
                if (frame == click_frame + 1) hge.SetKey(HGEK_LBUTTON, false);
                if (!player) {
                    // The win window waits for a click; the map's level start plays the next run.
                    if (WindowRegistry::IsOpen(1) && frame % 10 == 0) {
                        hge.SetMouse(512 + static_cast<float>(CurrentWideScreenOffset()), 300);
                        hge.SetKey(HGEK_LBUTTON, true);
                        click_frame = frame;
                    }
                    if (WindowRegistry::IsOpen(3) && !WindowRegistry::IsOpen(1) && !IsTransitionActive()) {
                        choose();
                        A3_StartLevel();
                    }
                    return;
                }
                if (!in_level) {
                    in_level = WindowRegistry::IsOpen(1) && IsLevelLoaded() && CurrentLevelPhase() == kLevelPlay &&
                               CurrentLevel.name == level.name;
                    if (!in_level && ++run_frames > kStartFrames) {
                        AutoPlayResult r;
                        r.why = "the level never came into play";
                        end_run(r);
                    }
                    if (!in_level) return;
                    run_frames = 0;
                }
                player->Step(hge, EngineTime::GetDeltaMs(), Record(level).status == 2);
                if (player->Finished()) {
                    end_run(player->Result());
                } else if (++run_frames > kGameTimeCapMs / kFrameMs) {
                    AutoPlayResult r = player->Result();
                    r.why = "no win in 30 minutes of game time";
                    end_run(r);
                }
            },
            kMaxFrames);
        if (!measures_.empty()) {
            std::ofstream out(measures_, std::ios::app);
            for (std::size_t i = 0; i < results.size(); ++i)
                out << level.name << " " << seeds[i] << " " << (results[i].won ? 1 : 0) << " " << results[i].time_ms << " "
                    << results[i].moves << " " << results[i].gold << "\n";
        }
        return results;
    }

    // The level's time on difficulty 2 as its timer reads it, in ms; 0 for none (a puzzle).
    static int Difficulty2Ms(const std::string& name) {
        const z_engine::LuaRef table = GameData().GetGlobal("levels_timer");
        if (!table.IsTable()) return 0;
        const z_engine::LuaRef entry = table[name];
        if (!entry.IsTable()) return 0;
        const int t1 = entry["ttime1"].ToInt();
        const int own = entry["ttime2"].ToInt();
        const float p2 = own > 0 ? static_cast<float>(own) : table["ttime2_p"].ToFloat();
        return static_cast<int>(static_cast<float>(t1) * p2 / 100.0f) * 1000;
    }
    int LimitMs(const std::string& name) const {
        const auto it = limits_ms_.find(name);
        return it == limits_ms_.end() ? 0 : it->second;
    }

    // The record the level's win goes to.
    static LevelRecord& Record(const ShippedLevel& level) {
        if (level.group == 1 || level.group == 2) return extra_levels[level.group - 1][level.index];
        if (level.group == 3) return gx_levels[level.index];
        return main_levels[level.index];
    }

    // The level's status in the saved profile (0 when the file or entry is missing).
    int SavedStatus(const ShippedLevel& level) const {
        static const char* kArrays[] = {"levels_status", "extra_levels_g1_status", "extra_levels_g2_status",
                                        "gx_levels_status"};
        const z_engine::LuaData saved = z_engine::LoadLuaDataFile(UserFile("profile_0.lua"));
        if (!saved.Ok()) return 0;
        const z_engine::LuaRef array = saved.Global(kArrays[level.group]);
        return array.IsTable() ? array[level.index + 1].ToInt() : 0;
    }

    bool Measuring() const { return !measures_.empty(); }

    std::string measures_;
    std::map<std::string, int> limits_ms_;
};

}  // namespace ztest
