// The level's statistics: what happened on the board, one operation per kind of event. Not built
// yet: every operation only records its call, so the board's reports can be read back; nothing
// reaches the statistics, no timer starts and no combo sound plays.
#pragma once

// The events, in the order of their operations.
namespace LevelStatEvent {
inline constexpr int kChain = 0, kChainCoins = 1, kChip = 2, kMonolith = 3, kCoin = 4, kTile = 5, kEtile = 6,
                     kPhoenix = 7, kCloud = 8, kTrans = 9, kMedusa = 10, kEhidden = 11, kPlant = 12, kCrystal = 13,
                     kChest = 14;
inline constexpr int kCount = 15;
}  // namespace LevelStatEvent

class G_LEVEL_STAT {
public:
    // Per level: every record cleared.
    void Reset();

    void AddChain(int length);
    void AddChainCoins(int n);
    void AddChip(int n);
    void AddMonolith(int n);
    void AddCoin(int n);
    void AddTile(int n);
    void AddEtile(int n);
    void AddPhoenix(int n);
    void AddCloud(int n);
    void AddTrans(int n);
    void AddMedusa(int n);
    void AddEhidden(int n);
    void AddPlant(int n);
    void AddCrystal(int n);
    void AddChest(int n);

    // Per event: the calls and the sum of their amounts.
    int calls[LevelStatEvent::kCount] = {};
    int total[LevelStatEvent::kCount] = {};

private:
    void Record(int event, int n);
};

extern G_LEVEL_STAT g_level_stat;
