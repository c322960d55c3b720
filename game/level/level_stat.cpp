/*
 * Takes the level's events as calls and hands their amounts to AddStat on numbered channels, while
 * its own fields keep what the level itself asks for later. Board events find their channel in a
 * table and the other calls name theirs directly. An accepted chain is counted at once but waits
 * in a list for its log line until the board has settled. Reset has to come before each level,
 * since the counters run on from call to call.
 */
#include "game/level/level_stat.h"

#include <array>
#include <cstddef>

#include <boost/format.hpp>

#include "engine/core/z_sound.h"
#include "game/level/int_timer.h"
#include "game/progress/awards.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"
#include "game/services/game_log.h"

G_LEVEL_STAT g_level_stat;

namespace {

// Statistic channels.
constexpr int kStatChips = 0, kStatCoinsMax = 1, kStatChainCoins = 2, kStatChainMax = 3, kStatMonoliths = 4;
constexpr int kStatTiles = 6, kStatEtiles = 7, kStatGems = 8, kStatChests = 9, kStatCoins = 10, kStatBlasts = 11;
constexpr int kStatPhoenixes = 12, kStatChains = 13, kStatClouds = 14, kStatTrans = 15, kStatHeroFires = 17;
constexpr int kStatNozeus = 18, kStatBonusGold = 19, kStatLevelGold = 20, kStatHalftime = 21, kStatHardtime = 22;

// The statistic channel of each board tally; -1: none.
constexpr std::array<int, kBoardTallies> kTallyChannel = [] {
    std::array<int, kBoardTallies> c{};
    c.fill(-1);
    const auto at = [&c](BoardTally what) -> int& { return c[static_cast<std::size_t>(what)]; };
    at(BoardTally::kChip) = kStatChips;
    at(BoardTally::kMonolith) = kStatMonoliths;
    at(BoardTally::kCoin) = kStatCoins;
    at(BoardTally::kTile) = kStatTiles;
    at(BoardTally::kEtile) = kStatEtiles;
    at(BoardTally::kPhoenix) = kStatPhoenixes;
    at(BoardTally::kCloud) = kStatClouds;
    at(BoardTally::kTrans) = kStatTrans;
    at(BoardTally::kChest) = kStatChests;
    // Bombs and lightnings share one channel, so the statistic sums them while their per-level
    // tallies stay apart.
    at(BoardTally::kBomb) = kStatBlasts;
    at(BoardTally::kLightning) = kStatBlasts;
    return c;
}();

bool Bonus() { return CurrentLevel.mode == "bonus"; }

}  // namespace

// Assigning a fresh object also empties chains_in_play, so chains not yet logged are dropped.
void G_LEVEL_STAT::Reset() { *this = G_LEVEL_STAT{}; }

void G_LEVEL_STAT::ClearFieldIdle() {
    field_idle = false;
    Tick();
}

void G_LEVEL_STAT::AddChain(int length) {
    chain_lengths.Add(length);
    ++chains_for_tips;
    ++chains_since_tip;
    AddStat(kStatChains, 1);
    AddStat(kStatChainMax, length);
    // Longest first, so one sound plays at most: 9 gives g_combo_2, 5 gives none.
    if (length >= 10)
        z_engine::SoundManager::Play("g_combo_3", -1000);
    else if (length >= 8)
        z_engine::SoundManager::Play("g_combo_2", -1000);
    else if (length >= 6)
        z_engine::SoundManager::Play("g_combo_1", -1000);
    // Once per level: later chains must not resume a timer that was paused since.
    if (!timer_started) {
        g_int_timer.Resume();
        timer_started = true;
    }
    ++chains;
    chains_in_play.push_back(length);
}

void G_LEVEL_STAT::ChainsSettled() {
    for (const int length : chains_in_play) GameLog::Write((boost::format("- chain %1%\n") % length).str(), true);
    chains_in_play.clear();
}

void G_LEVEL_STAT::AddChainCoins(int n) {
    chain_coins.Add(n);
    AddStat(kStatChainCoins, n);
}

void G_LEVEL_STAT::Count(BoardTally what, int n) {
    const auto i = static_cast<std::size_t>(what);
    // Keeps both tables in range; a negative value turns into a huge index and is dropped too.
    if (i >= kTallyChannel.size()) return;
    tallies[i].Add(n);
    if (kTallyChannel[i] >= 0) AddStat(kTallyChannel[i], n);
    if (what == BoardTally::kCoin) {
        coins += n;
        // Hands over the level's running total: after 3 and then 2 coins it sends 3, then 5.
        AddStat(kStatCoinsMax, coins);
    }
    if (what == BoardTally::kChest && Bonus()) bonus_chests += n;
}

void G_LEVEL_STAT::AddGold(int n) {
    if (Bonus()) AddStat(kStatBonusGold, n);
}

void G_LEVEL_STAT::AddGem(int n) { AddStat(kStatGems, n); }

void G_LEVEL_STAT::AddHeroFire(int hero) {
    AddStat(kStatHeroFires, 1);
    if (hero == 0) ++first_hero_fires;
}

void G_LEVEL_STAT::AddLevelGold(int n) { AddStat(kStatLevelGold, n); }
void G_LEVEL_STAT::AddNozeus(int n) { AddStat(kStatNozeus, n); }

void G_LEVEL_STAT::MarkPuzzleWin() {
    if (LevelChoice.extra) MarkPuzzleLevel(LevelChoice.extra_index);
}

// Difficulty 2 with prior medal 1 counts on both channels, with medal 4 on hardtime alone;
// difficulty 1 with medal 4 counts on neither.
void G_LEVEL_STAT::CountGoldTime() {
    const int d = g_int_timer.difficulty;
    const int m = CurrentLevel.prior_medal;
    if ((d == 1 || d == 2) && (m == 0 || m == 1 || m == 3)) AddStat(kStatHalftime, 1);
    if (d == 2 && m >= 0 && m <= 4) AddStat(kStatHardtime, 1);
}
