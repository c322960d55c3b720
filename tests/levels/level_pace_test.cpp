// The campaign's pace as the committed measures (tools/level_measures.json) give it: each level's
// median chains in the band of its place in the list, its worst run not far off its median, and the
// main levels' medians rising block by block. A puzzle keeps the length of its solution; a bonus
// level's chains follow its time and so take the band of its place too.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/levels/level_play_fixture.h"

namespace {

using ztest::LevelMeasure;
using ztest::ShippedLevel;

// Median chains allowed, by list and, for the main list, by the level's number.
struct Band {
    int group;        // as ShippedLevel::group
    int first, last;  // level numbers (1-based in the list)
    int low, high;
};
const Band kBands[] = {
    {0, 1, 5, 5, 20},      // the first levels: a few moves, still a game
    {0, 6, 20, 10, 35},    //
    {0, 21, 100, 20, 80},  // then a few minutes each
    {1, 1, 9, 20, 80},     // shell levels
    {3, 1, 36, 20, 80},    // edition levels
};
// A worst run within this many times the median, and never longer than this.
constexpr int kWorstPerMedian = 3;
constexpr int kWorstChains = 150;

const Band* BandOf(const ShippedLevel& level) {
    for (const Band& b : kBands)
        if (b.group == level.group && level.index + 1 >= b.first && level.index + 1 <= b.last) return &b;
    return nullptr;
}

TEST(LevelPaceTest, EveryLevelsChainsStandInTheBandOfItsPlaceAndItsWorstRunNearItsMedian) {
    const std::vector<ShippedLevel> all = ztest::ShippedLevels();
    ASSERT_EQ(all.size(), 100u + 18u + 36u);
    int banded = 0;
    for (const ShippedLevel& level : all) {
        if (level.mode == "puzzle") continue;
        const Band* band = BandOf(level);
        if (band == nullptr) {
            ADD_FAILURE() << level.name << " has no band";
            continue;
        }
        ++banded;
        const std::optional<LevelMeasure> m = ztest::CommittedMeasure(level.name);
        if (!m) {
            ADD_FAILURE() << level.name << " has no measures: run tools/measure-levels";
            continue;
        }
        std::ostringstream out;
        if (m->moves_median < band->low || m->moves_median > band->high)
            out << " median " << m->moves_median << " outside " << band->low << "-" << band->high << ";";
        if (m->moves_worst > kWorstPerMedian * m->moves_median)
            out << " worst " << m->moves_worst << " above " << kWorstPerMedian << " times the median;";
        if (m->moves_worst > kWorstChains) out << " worst " << m->moves_worst << " above " << kWorstChains << ";";
        if (!out.str().empty()) ADD_FAILURE() << level.name << " (chains):" << out.str();
    }
    EXPECT_EQ(banded, 100 + 9 + 36);
}

TEST(LevelPaceTest, TheMainLevelsMediansRiseFromBlockToBlockOfTen) {
    const std::vector<ShippedLevel> all = ztest::ShippedLevels();
    std::vector<double> sums(10, 0.0);
    std::vector<int> counts(10, 0);
    for (const ShippedLevel& level : all) {
        if (level.group != 0) continue;
        const std::optional<LevelMeasure> m = ztest::CommittedMeasure(level.name);
        ASSERT_TRUE(m) << level.name << " has no measures";
        sums[level.index / 10] += m->moves_median;
        ++counts[level.index / 10];
    }
    for (int b = 1; b < 10; ++b) {
        ASSERT_EQ(counts[b], 10);
        EXPECT_GE(sums[b], sums[b - 1]) << "levels " << b * 10 + 1 << "-" << b * 10 + 10 << " average "
                                        << sums[b] / 10 << " chains, the ten before " << sums[b - 1] / 10;
    }
}

}  // namespace
