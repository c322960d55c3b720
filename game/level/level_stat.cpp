#include "game/level/level_stat.h"

G_LEVEL_STAT g_level_stat;

void G_LEVEL_STAT::Reset() { *this = G_LEVEL_STAT{}; }

void G_LEVEL_STAT::Record(int event, int n) {
    ++calls[event];
    total[event] += n;
}

void G_LEVEL_STAT::AddChain(int length) { Record(LevelStatEvent::kChain, length); }
void G_LEVEL_STAT::AddChainCoins(int n) { Record(LevelStatEvent::kChainCoins, n); }
void G_LEVEL_STAT::AddChip(int n) { Record(LevelStatEvent::kChip, n); }
void G_LEVEL_STAT::AddMonolith(int n) { Record(LevelStatEvent::kMonolith, n); }
void G_LEVEL_STAT::AddCoin(int n) { Record(LevelStatEvent::kCoin, n); }
void G_LEVEL_STAT::AddTile(int n) { Record(LevelStatEvent::kTile, n); }
void G_LEVEL_STAT::AddEtile(int n) { Record(LevelStatEvent::kEtile, n); }
void G_LEVEL_STAT::AddPhoenix(int n) { Record(LevelStatEvent::kPhoenix, n); }
void G_LEVEL_STAT::AddCloud(int n) { Record(LevelStatEvent::kCloud, n); }
void G_LEVEL_STAT::AddTrans(int n) { Record(LevelStatEvent::kTrans, n); }
void G_LEVEL_STAT::AddMedusa(int n) { Record(LevelStatEvent::kMedusa, n); }
void G_LEVEL_STAT::AddEhidden(int n) { Record(LevelStatEvent::kEhidden, n); }
void G_LEVEL_STAT::AddPlant(int n) { Record(LevelStatEvent::kPlant, n); }
void G_LEVEL_STAT::AddCrystal(int n) { Record(LevelStatEvent::kCrystal, n); }
void G_LEVEL_STAT::AddChest(int n) { Record(LevelStatEvent::kChest, n); }
