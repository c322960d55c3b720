// Every shipped board level won by the automatic player for three seeds on difficulty 2, timed:
// the goal is reached before the time runs out, the win reaches the level's record and the saved
// profile, and the median time and chains stay within a fifth of the measures committed in
// tools/level_measures.json (tools/measure-levels writes them). Puzzle levels replay the solution
// kept in tests/levels/solutions. One case per level, so that ctest runs them side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/levels/level_play_fixture.h"

namespace {

using ztest::AutoPlayResult;
using ztest::ShippedLevel;

const std::vector<std::uint32_t> kSeeds = {1, 2, 3};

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

class CampaignTest : public ztest::LevelPlayTest, public ::testing::WithParamInterface<ShippedLevel> {};

TEST_P(CampaignTest, ThePlayerWinsInsideTheDifficulty2TimeAndTheWinIsSaved) {
    const ShippedLevel& level = GetParam();
    if (!std::filesystem::exists(ztest::LevelFile(level.name))) GTEST_SKIP() << "no level file for " << level.name;
    std::vector<ztest::SolutionChain> solution;
    if (level.mode == "puzzle") {
        std::string error;
        ASSERT_TRUE(ztest::ReadSolution(SolutionFile(level.name), solution, error)) << error;
    }
    const std::vector<AutoPlayResult> results = PlayLevel(level, kSeeds, solution);
    ASSERT_EQ(results.size(), kSeeds.size()) << results.back().why;
    std::vector<int> times, moves;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const AutoPlayResult& r = results[i];
        SCOPED_TRACE(::testing::Message() << level.name << ", seed " << kSeeds[i]);
        EXPECT_TRUE(r.won) << r.why;
        if (!Measuring()) {
            EXPECT_FALSE(r.time_over) << "out of time after " << r.time_ms << " ms";
        }
        EXPECT_TRUE(r.recorded);
        EXPECT_TRUE(r.saved);
        times.push_back(r.time_ms);
        moves.push_back(r.moves);
    }
    if (Measuring()) return;
    const std::optional<ztest::LevelMeasure> committed = ztest::CommittedMeasure(level.name);
    ASSERT_TRUE(committed) << level.name << " has no measures: run tools/measure-levels";
    EXPECT_TRUE(Near("median time (ms)", Median(times), committed->time_ms_median));
    EXPECT_TRUE(Near("median chains", Median(moves), committed->moves_median));
}

std::string CaseName(const ::testing::TestParamInfo<ShippedLevel>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Shipped, CampaignTest, ::testing::ValuesIn(ztest::ShippedLevels()), CaseName);

}  // namespace
