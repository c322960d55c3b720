// The level's statistics: what happened on the board (its tallied events under the board's own
// names, and the accepted chains), each forwarded to the player's statistics on its channel. It
// also carries the frame's field-idle flag, lets the level timer run on the first accepted chain,
// plays the combo sounds of long chains and writes each accepted chain to the gameplay log once the
// board has played it out. The board's events are also tallied per level (calls and summed
// amounts), which the level's own checks read back.
#pragma once

#include <vector>

#include "game/field/board_events.h"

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
    // The board has settled, refilled, since the chains accepted before: a gameplay-log line for
    // each, "- chain " and its length.
    void ChainsSettled();
    void AddChainCoins(int n);
    // n of one of the board's tallied events, on its statistic channel (if it has one).
    void Count(BoardTally what, int n);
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
    // The lengths of the accepted chains still in play on the board (hits, falls, the refill),
    // oldest first.
    std::vector<int> chains_in_play;

    // Per board event: the calls and the sum of their amounts.
    struct Tally {
        int calls = 0;
        int total = 0;
        void Add(int n) {
            ++calls;
            total += n;
        }
    };
    Tally chain_lengths;
    Tally chain_coins;
    Tally tallies[kBoardTallies];
    const Tally& Of(BoardTally what) const { return tallies[static_cast<int>(what)]; }
};

extern G_LEVEL_STAT g_level_stat;
