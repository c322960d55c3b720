// The tips of a level: the per-tip settings of "a8_tips", whether a requested tip may show now,
// and a queue of up to ten accepted requests, each shown after its delay through the tip window
// once the player can act. The level asks for its tips every frame of play and steps the queue on
// channel 0; a tip once shown is marked in the player's profile.
#pragma once

#include "game/level/tip_names.h"
#include "game/services/game_timer.h"
#include "platform/hge/hge_vector.h"

// No target: the tip window uses the tip's own layout.
inline constexpr int kTipNoPos = -1000;

class TipCatalogue {
public:
    static constexpr int kQueueMax = 10;

    // Start-up: the queue emptied and every tip's settings read from "a8_tips". A tip without an
    // entry is logged and keeps the defaults (shown once, obeys the option, no pause).
    void Load();
    // Level set-up: the queue emptied and the tips closed in the level before forgotten.
    void Clear();
    // A tip shown always that the player has closed is not taken again in this attempt at the
    // level: its condition may hold on (the sand running out), and it would reopen at once for
    // good. A new attempt (a restart) may show it again.
    void Closed(int id);
    void NewAttempt();
    void Request(int id, int channel, int x, int y);
    void Update(int channel);
    bool HasChannel(int channel) const;
    bool IsQueued(int id) const;
    // Tries to show the head of the queue; true when the tip window opened for it.
    bool ShowHead();
    // Elements of the kind on the current field, with cover 1 those not under a cloud; pos is the
    // first one's cell (reading order) when any is found.
    static bool FindOnBoard(int kind, hgeVector& pos, int cover = 1);
    static int CountOnBoard(int kind, hgeVector& pos, int cover = 1);

    int count = 0;
    CountdownTimer delay_timer;
    int last_shown = -1;
    int id[kQueueMax] = {};
    int delay[kQueueMax] = {};
    int channel[kQueueMax] = {};
    int x[kQueueMax] = {};
    int y[kQueueMax] = {};
    bool is_show_always[kTipCount] = {};
    bool is_not_off[kTipCount] = {};
    int show_pause[kTipCount] = {};
    bool closed[kTipCount] = {};

private:
    enum class Head { kShown, kWait, kDrop, kSpent };
    bool Condition(int tip, int& qx, int& qy);
    Head TryHead();
    void PopHead();
};

extern TipCatalogue Tips;

// Every level tip asked once: ids 0 to 69 and 71 to 73 in order (70 comes only through 69).
void RequestLevelTips();
