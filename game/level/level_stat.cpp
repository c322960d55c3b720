#include "game/level/level_stat.h"

#include "engine/core/z_sound.h"
#include "game/level/int_timer.h"
#include "game/progress/awards.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"

G_LEVEL_STAT g_level_stat;

namespace {

// Statistic channels.
constexpr int kStatChips = 0, kStatCoinsMax = 1, kStatChainCoins = 2, kStatChainMax = 3, kStatMonoliths = 4;
constexpr int kStatTiles = 6, kStatEtiles = 7, kStatGems = 8, kStatChests = 9, kStatCoins = 10, kStatBlasts = 11;
constexpr int kStatPhoenixes = 12, kStatChains = 13, kStatClouds = 14, kStatTrans = 15, kStatHeroFires = 17;
constexpr int kStatNozeus = 18, kStatBonusGold = 19, kStatLevelGold = 20, kStatHalftime = 21, kStatHardtime = 22;

bool Bonus() { return CurrentLevel.mode == "bonus"; }

}  // namespace

void G_LEVEL_STAT::Reset() { *this = G_LEVEL_STAT{}; }

void G_LEVEL_STAT::ClearFieldIdle() {
    field_idle = false;
    Tick();
}

void G_LEVEL_STAT::Record(int event, int n) {
    ++calls[event];
    total[event] += n;
}

void G_LEVEL_STAT::AddChain(int length) {
    Record(LevelStatEvent::kChain, length);
    ++chains_for_tips;
    ++chains_since_tip;
    AddStat(kStatChains, 1);
    AddStat(kStatChainMax, length);
    if (length >= 10)
        z_engine::SoundManager::Play("g_combo_3", -1000);
    else if (length >= 8)
        z_engine::SoundManager::Play("g_combo_2", -1000);
    else if (length >= 6)
        z_engine::SoundManager::Play("g_combo_1", -1000);
    if (!timer_started) {
        g_int_timer.Resume();
        timer_started = true;
    }
    ++chains;
}

void G_LEVEL_STAT::AddChainCoins(int n) {
    Record(LevelStatEvent::kChainCoins, n);
    AddStat(kStatChainCoins, n);
}

void G_LEVEL_STAT::AddChip(int n) {
    Record(LevelStatEvent::kChip, n);
    AddStat(kStatChips, n);
}

void G_LEVEL_STAT::AddMonolith(int n) {
    Record(LevelStatEvent::kMonolith, n);
    AddStat(kStatMonoliths, n);
}

void G_LEVEL_STAT::AddCoin(int n) {
    Record(LevelStatEvent::kCoin, n);
    coins += n;
    AddStat(kStatCoins, n);
    AddStat(kStatCoinsMax, coins);
}

void G_LEVEL_STAT::AddTile(int n) {
    Record(LevelStatEvent::kTile, n);
    AddStat(kStatTiles, n);
}

void G_LEVEL_STAT::AddEtile(int n) {
    Record(LevelStatEvent::kEtile, n);
    AddStat(kStatEtiles, n);
}

void G_LEVEL_STAT::AddPhoenix(int n) {
    Record(LevelStatEvent::kPhoenix, n);
    AddStat(kStatPhoenixes, n);
}

void G_LEVEL_STAT::AddCloud(int n) {
    Record(LevelStatEvent::kCloud, n);
    AddStat(kStatClouds, n);
}

void G_LEVEL_STAT::AddTrans(int n) {
    Record(LevelStatEvent::kTrans, n);
    AddStat(kStatTrans, n);
}

void G_LEVEL_STAT::AddMedusa(int n) { Record(LevelStatEvent::kMedusa, n); }
void G_LEVEL_STAT::AddEhidden(int n) { Record(LevelStatEvent::kEhidden, n); }
void G_LEVEL_STAT::AddPlant(int n) { Record(LevelStatEvent::kPlant, n); }
void G_LEVEL_STAT::AddCrystal(int n) { Record(LevelStatEvent::kCrystal, n); }
void G_LEVEL_STAT::AddChest(int n) {
    Record(LevelStatEvent::kChest, n);
    if (Bonus()) bonus_chests += n;
    AddStat(kStatChests, n);
}

void G_LEVEL_STAT::AddBomb(int n) { AddStat(kStatBlasts, n); }
void G_LEVEL_STAT::AddLightning(int n) { AddStat(kStatBlasts, n); }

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

void G_LEVEL_STAT::CountGoldTime() {
    const int d = g_int_timer.difficulty;
    const int m = CurrentLevel.prior_medal;
    if ((d == 1 || d == 2) && (m == 0 || m == 1 || m == 3)) AddStat(kStatHalftime, 1);
    if (d == 2 && m >= 0 && m <= 4) AddStat(kStatHardtime, 1);
}
