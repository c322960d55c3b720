// Every shipped board level won by the automatic player for three seeds on difficulty 2, timed:
// the goal is reached within the level's difficulty-2 time, the win reaches the level's record and
// the saved profile, and the median time, chains and gold stay within a fifth of the measures
// committed in tools/level_measures.json (tools/measure-levels writes them by running these same
// cases).
// Puzzle levels replay the solution kept in tests/levels/solutions. The campaign is dealt into
// shards by list order, each one session of the game, so that ctest runs them side by side; a
// shard plays the same levels in the same order every time, so its runs repeat to the chain.
// ZE_LEVEL_ONLY, a regular expression, keeps the levels whose names it matches (tools/measure-levels
// --only): each level plays in a session of its own, so its runs are the same without the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/levels/level_play_fixture.h"

namespace {

using ztest::AutoPlayResult;
using ztest::ShippedLevel;

const std::vector<std::uint32_t> kSeeds = {1, 2, 3};
constexpr int kShards = 10;

std::string SolutionFile(const std::string& name) {
    return std::string(ZE_TEST_FIXTURE_DIR) + "/../levels/solutions/" + name + ".txt";
}

int Median(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Within a fifth of the committed figure (a figure of 0 allows nothing else).
::testing::AssertionResult Near(const char* what, int fresh, int committed) {
    if (std::abs(fresh - committed) * 5 <= committed) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << ": " << fresh << " now, " << committed << " committed";
}

class CampaignTest : public ztest::LevelPlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(CampaignTest, ThePlayerWinsInsideTheDifficulty2TimeAndTheWinIsSaved) {
    const std::vector<ShippedLevel> all = ztest::ShippedLevels();
    ASSERT_FALSE(all.empty());
    std::vector<LevelRun> shard;
    const char* only = std::getenv("ZE_LEVEL_ONLY");
    const std::regex kept(only ? only : "");
    for (std::size_t i = GetParam(); i < all.size(); i += kShards) {
        if (only && !std::regex_search(all[i].name, kept)) continue;
        LevelRun run{all[i], {}};
        if (!std::filesystem::exists(ztest::LevelFile(run.level.name))) {
            ADD_FAILURE() << "no level file for " << run.level.name;
            continue;
        }
        if (run.level.mode == "puzzle") {
            std::string error;
            ASSERT_TRUE(ztest::ReadSolution(SolutionFile(run.level.name), run.solution, error)) << error;
        }
        shard.push_back(std::move(run));
    }
    const std::vector<std::vector<AutoPlayResult>> results = PlayLevels(shard, kSeeds);
    for (std::size_t l = 0; l < shard.size(); ++l) {
        const ShippedLevel& level = shard[l].level;
        SCOPED_TRACE(level.name);
        const std::vector<AutoPlayResult>& runs = results[l];
        if (runs.size() != kSeeds.size()) {
            ADD_FAILURE() << level.name << ": " << runs.size() << " of " << kSeeds.size() << " runs played"
                          << (runs.empty() ? "" : ", the last: " + runs.back().why);
            continue;
        }
        std::vector<int> times, moves, gold;
        const int limit = LimitMs(level.name);
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const AutoPlayResult& r = runs[i];
            SCOPED_TRACE(::testing::Message() << "seed " << kSeeds[i]);
            EXPECT_TRUE(r.won) << r.why;
            // A puzzle has no countdown; a bonus level is won by its time's end.
            if (level.mode != "puzzle" && level.mode != "bonus") {
                EXPECT_GT(limit, 0);
                EXPECT_LE(r.time_ms, limit) << "won after " << r.time_ms << " ms";
            }
            EXPECT_TRUE(r.recorded);
            EXPECT_TRUE(r.saved);
            times.push_back(r.time_ms);
            moves.push_back(r.moves);
            gold.push_back(r.gold);
        }
        if (Measuring()) continue;
        const std::optional<ztest::LevelMeasure> committed = ztest::CommittedMeasure(level.name);
        if (!committed) {
            ADD_FAILURE() << level.name << " has no measures: run tools/measure-levels";
            continue;
        }
        EXPECT_TRUE(Near("median time (ms)", Median(times), committed->time_ms_median));
        EXPECT_TRUE(Near("median chains", Median(moves), committed->moves_median));
        // The buildings' stages are set from it.
        EXPECT_TRUE(Near("median gold", Median(gold), committed->gold_median));
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, CampaignTest, ::testing::Range(0, kShards));

}  // namespace
