// The level's statistics: what happened on the board, one operation per kind of event, each
// forwarded to the player's statistics on its channel. It also carries the frame's field-idle
// flag, lets the level timer run on the first accepted chain and plays the combo sounds of long
// chains. The board's events are also tallied per level (calls and summed amounts), which the
// level's own checks read back.
#pragma once

// The board's events, in the order of their operations.
namespace LevelStatEvent {
inline constexpr int kChain = 0, kChainCoins = 1, kChip = 2, kMonolith = 3, kCoin = 4, kTile = 5, kEtile = 6,
                     kPhoenix = 7, kCloud = 8, kTrans = 9, kMedusa = 10, kEhidden = 11, kPlant = 12, kCrystal = 13,
                     kChest = 14;
inline constexpr int kCount = 15;
}  // namespace LevelStatEvent

class G_LEVEL_STAT {
public:
    // Per level: every field 0 or false.
    void Reset();
    void Release() {}
    // Set by the field's update when nothing held the board; cleared by the interface's update.
    void SetFieldIdle() { field_idle = true; }
    void ClearFieldIdle();
    void Tick() {}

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
    void AddBomb(int n);
    void AddLightning(int n);
    void AddGold(int n);
    void AddGem(int n);
    // hero: the firing hero's index (0 to 6).
    void AddHeroFire(int hero);
    void AddLevelGold(int n);
    void AddNozeus(int n);
    void MarkPuzzleWin();
    // A timed level won in gold time: halftime once per level, hardtime once on difficulty 2.
    void CountGoldTime();

    bool timer_started = false;
    int chains = 0;
    bool field_idle = false;
    int coins = 0;
    int chains_for_tips = 0;
    int bonus_chests = 0;
    int first_hero_fires = 0;
    int chains_since_tip = 0;

    // Per board event: the calls and the sum of their amounts.
    int calls[LevelStatEvent::kCount] = {};
    int total[LevelStatEvent::kCount] = {};

private:
    void Record(int event, int n);
};

extern G_LEVEL_STAT g_level_stat;
