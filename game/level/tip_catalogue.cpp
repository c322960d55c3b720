#include "game/level/tip_catalogue.h"

#include <algorithm>
#include <iterator>

#include <boost/format.hpp>

#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "game/field/s_am.h"
#include "game/field/s_field.h"
#include "game/field/s_gf.h"
#include "game/level/a8_tip_window.h"
#include "game/level/int_heroes.h"
#include "game/level/int_res.h"
#include "game/level/int_timer.h"
#include "game/level/level_sequences.h"
#include "game/level/level_stat.h"
#include "game/level/level_state.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"

TipCatalogue Tips;

namespace {

constexpr int kEtile = 12, kTile = 11, kCoin = 101, kLightning = 102, kBomb = 103, kMegabomb = 104, kSword = 202,
              kKey = 203, kWings = 500, kTrans = 501, kMono = 600, kMonoMega = 601, kMonoMedusa = 603, kDoor = 604,
              kEye = 702, kRope = 800, kCloud = 900;

bool Unseen(int tip) { return PlayerProfile.is_tip[tip]; }
bool Seen(int tip) { return !PlayerProfile.is_tip[tip]; }
bool OnLevel(const char* name) { return CurrentLevel.name == name; }
int Chains() { return g_level_stat.chains_for_tips; }
constexpr int kChainsBeforeReminder = 3;
int Missing() { return g_int_res.goal - g_int_res.count; }

// A hero slot of the heroes panel: active, its hero and its rank.
bool HeroSlot(int slot, std::string& hero, int& rank) {
    hero.clear();
    rank = 0;
    if (slot < 0 || slot >= G_HEROES::kSlots || !g_heroes.slots[slot].active) return false;
    hero = g_heroes.slots[slot].hero_id;
    rank = g_heroes.slots[slot].rank;
    return true;
}
bool SlotHolds(int slot, const char* who) {
    std::string hero;
    int rank = 0;
    return HeroSlot(slot, hero, rank) && hero == who && rank >= 1;
}

int Trunc(float v) { return static_cast<int>(v); }

// The goal counts as reached as soon as what is on its way to the counter makes it: pieces still
// flying there and a count still running up. A tip opened then would stand over the win.
bool GoalInHand() {
    if (CurrentLevel.goal_reached) return true;
    const G_INT_RES& r = g_int_res;
    if (r.goal <= 0) return false;
    int coming = r.count + r.pending;
    for (const ResFlight& f : r.flights)
        if (f.used) coming += f.amount;
    return coming >= r.goal;
}

// Tips belong to the level's play: not to its start, its end or the time after its goal.
bool InPlay() { return CurrentLevel.phase == kLevelPlay && !GoalInHand() && !CurrentLevel.time_over; }
bool PlayOver() {
    const int phase = CurrentLevel.phase;
    return GoalInHand() || CurrentLevel.time_over || phase == kLevelWin || phase == kLevelFail || phase == kLevelSkip;
}

// A piece's place on the board, for a tip that points at it.
bool PointAt(int kind, int& qx, int& qy, int cover = 1) {
    hgeVector p;
    if (!TipCatalogue::FindOnBoard(kind, p, cover)) return false;
    qx = Trunc(p.x);
    qy = Trunc(p.y);
    return true;
}

// The piece a tip that points at its piece speaks of; 0 for a tip that points at none.
int PieceOfTip(int tip) {
    switch (tip) {
        case 14: return kRope;
        case 24: return kBomb;
        case 31: return kMonoMega;
        case 39: return kEye;
        case 42: return kMegabomb;
        case 43: return kMonoMedusa;
        case 44: return kSword;
        case 45: return kDoor;
        case 46: return kKey;
        case 10:
        case 21:
        case 66:
        case 67: return kMono;
        case 68:
        case 69:
        case 71:
        case 72: return kTrans;
        default: return 0;
    }
}

void TipClosed(int tip) { Tips.Closed(tip); }

// A reminder is for a player who seems to have forgotten what it speaks of. One taking the wing
// stone or passing the gate at that moment has not: the chain that does it may be the one that
// reaches the reminder's count, and the reminder would open right after the deed.
bool WingsInUse() { return s_am.CountWork(AmKind::kWings) > 0; }
bool GateInUse() { return s_am.CountWork(AmKind::kTrans) > 0; }

// A queued reminder whose deed was done while it waited: the wing stone gone, the gate passed or
// being passed, or the reminder given up by another tip meanwhile.
bool ReminderSpent(int tip) {
    hgeVector p;
    switch (tip) {
        case 23: return WingsInUse() || !TipCatalogue::FindOnBoard(kWings, p, 0);
        case 71:
        case 72: return GateInUse() || cur_field != 0 || !PlayerProfile.is_tip[tip];
        default: return false;
    }
}

}  // namespace

void TipCatalogue::Load() {
    count = 0;
    last_shown = -1;
    const z_engine::LuaRef tips = GameData().GetGlobal("a8_tips");
    if (!tips.IsTable()) Z_LOG(EngineLog::Warning, "a8: no table [a8_tips]");
    for (int i = 0; i < kTipCount; ++i) {
        is_show_always[i] = is_not_off[i] = false;
        show_pause[i] = 0;
        if (!tips.IsTable()) continue;
        const z_engine::LuaRef t = tips[TipName(i)];
        if (!t.IsTable()) {
            Z_LOGF(EngineLog::Warning, boost::format("a8: a8_tips.%1% missing") % TipName(i));
            continue;
        }
        is_show_always[i] = t["is_show_always"].ToBool();
        is_not_off[i] = t["is_not_off"].ToBool();
        show_pause[i] = t["show_pause"].ToInt();
    }
}

void TipCatalogue::Clear() {
    count = 0;
    last_shown = -1;
    NewAttempt();
}

void TipCatalogue::Closed(int tip) {
    if (tip >= 0 && tip < kTipCount && is_show_always[tip]) closed[tip] = true;
}

void TipCatalogue::NewAttempt() { std::fill(std::begin(closed), std::end(closed), false); }

bool TipCatalogue::HasChannel(int ch) const {
    for (int i = 0; i < count; ++i)
        if (channel[i] == ch) return true;
    return false;
}

bool TipCatalogue::IsQueued(int tip) const {
    for (int i = 0; i < count; ++i)
        if (id[i] == tip) return true;
    return false;
}

int TipCatalogue::CountOnBoard(int kind, hgeVector& pos, int cover) {
    if (cur_field < 0 || cur_field >= kFieldCount) return 0;
    const S_GF& field = s_gf[cur_field];
    int slot = -1, col = -1, row = -1;
    const int n = field.FindFirstEl(kind, -1, cover, slot, col, row);
    if (n > 0) pos = field.GetCellPos(col, row);
    return n;
}

bool TipCatalogue::FindOnBoard(int kind, hgeVector& pos, int cover) { return CountOnBoard(kind, pos, cover) > 0; }

bool TipCatalogue::Condition(int tip, int& qx, int& qy) {
    hgeVector p;
    switch (tip) {
        case 0: return OnLevel("level_001_flower");
        // A piece's tip comes where the player first meets the piece, before any chain uses it.
        case 1: return OnLevel("level_001_flower");
        case 3: {
            std::string hero;
            int rank = 0;
            return HeroSlot(0, hero, rank) && rank >= 1;
        }
        case 4: return OnLevel("level_003_heart");
        case 5: return OnLevel("level_003_heart") && Seen(4);
        // A cloud is the top of its cell: it is looked for on covered cells too.
        case 6:
        case 7:
            if (!CanPlayerAct() || s_field.fly_busy || s_field.fall_pending) return false;
            return tip == 6 ? PointAt(kCloud, qx, qy, 0) : PointAt(kCoin, qx, qy);
        case 8: return OnLevel("level_007_laureal");
        case 9: return PointAt(kLightning, qx, qy);
        case 11: return OnLevel("level_006_gold_tile");
        // Ropes, bombs, great bombs and great stones: the tip opens as soon as one is in view, and
        // points at it, so that its window stands clear of the piece it speaks of.
        case 14:
        case 24:
        case 31:
        case 42: return PointAt(PieceOfTip(tip), qx, qy);
        case 12: return OnLevel("level_006_gold_tile") && Missing() > 0 && Missing() < 6;
        case 15: return OnLevel("level_005_gold_gem");
        case 17: return OnLevel("level_030_heart");
        case 18: return OnLevel("level_030_heart") && Seen(17);
        case 19: return OnLevel("level_009_flower");
        // The stones', the medusa stone's, the sword's, the door's, the key's and the gate's tips
        // point at their piece: they wait for it to be in view.
        case 21: return OnLevel("level_002_flower") && PointAt(kMono, qx, qy);
        case 23:
            // A reminder: only once the player has made a few chains and left the wing stone unused.
            if (Chains() < kChainsBeforeReminder || WingsInUse()) return false;
            return OnLevel("level_010_laureal") && !FindOnBoard(kDoor, p) && FindOnBoard(kWings, p);
        case 26: return OnLevel("level_011_gold_gem") && Chains() > 0;
        case 27: return SlotHolds(1, "h02");
        case 29: return OnLevel("level_033_flower");
        case 34: return OnLevel("level_022_gold_phoenix");
        case 35: return OnLevel("level_018_bonus");
        // Its words speak of the chests, which drop in during the level: it waits for one.
        case 36: return OnLevel("level_018_bonus") && Seen(35) && FindOnBoard(ElId::kChest, p);
        case 37: return OnLevel("level_019_gold_phoenix");
        // The eye is pointed at, as the pieces above are.
        case 39: return OnLevel("level_012_heart") && PointAt(kEye, qx, qy);
        case 41: return SlotHolds(2, "h03");
        case 43: return OnLevel("level_014_flower") && PointAt(kMonoMedusa, qx, qy);
        case 44: return OnLevel("level_014_flower") && Seen(43) && PointAt(kSword, qx, qy);
        case 45: return OnLevel("level_007_laureal") && PointAt(kDoor, qx, qy);
        case 46: return OnLevel("level_007_laureal") && Seen(45) && PointAt(kKey, qx, qy);
        case 48: return OnLevel("level_045_gold_gem");
        case 49: return SlotHolds(2, "h04");
        case 50: return OnLevel("level_025_gold_gem");
        case 54: return OnLevel("level_065_gold_phoenix");
        case 55: return SlotHolds(2, "h05");
        case 57: return OnLevel("level_074_flower");
        case 58: return SlotHolds(2, "h06");
        case 59: return OnLevel("level_093_gold_phoenix");
        case 60: return SlotHolds(2, "h07");
        case 61: return OnLevel("level_extra_n_01");
        case 62: return CurrentLevel.mode == "puzzle";
        case 63: {
            const std::string& m = CurrentLevel.mode;
            // A level without a time limit has no fifth of it left to warn about.
            if (PlayerProfile.level_num <= 0 || m == "puzzle" || m == "bonus" || m == "battle") return false;
            if (g_int_timer.time_total <= 0) return false;
            return Trunc(g_int_timer.time_left * 100.0f / static_cast<float>(g_int_timer.time_total)) < 20;
        }
        case 65: return OnLevel("level_010_laureal");
        case 66: return OnLevel("level_016_flower") && PointAt(kMono, qx, qy);
        case 67: return OnLevel("level_004_heart") && Chains() > 2 && PointAt(kMono, qx, qy);
        case 68: return OnLevel("level_002_flower") && PointAt(kTrans, qx, qy);
        case 69:
        case 70:
            if (!OnLevel("level_002_flower") || cur_field != 1) return false;
            PlayerProfile.is_tip[71] = false;
            g_level_stat.chains_since_tip = 0;
            return true;
        case 71: return OnLevel("level_002_flower") && Chains() > 19 && !GateInUse() && PointAt(kTrans, qx, qy);
        case 72:
            if (!OnLevel("level_003_heart")) return false;
            if (cur_field == 1) {
                PlayerProfile.is_tip[72] = false;
                return false;
            }
            return Chains() > 9 && !GateInUse() && PointAt(kTrans, qx, qy);
        case 73: return CurrentLevel.mode == "crystal";
        default: return false;
    }
}

void TipCatalogue::Request(int tip, int ch, int rx, int ry) {
    if (tip < 0 || tip >= kTipCount) return;
    if (A8_IsShowing(tip)) return;
    if (!PlayerProfile.is_show_tips && !is_not_off[tip]) return;
    if (!Unseen(tip) || closed[tip]) return;
    if (IsQueued(tip) || count >= kQueueMax) return;
    if (!InPlay() || !CurrentLevel.input_allowed) return;
    int qx = rx, qy = ry;
    if (!Condition(tip, qx, qy)) return;
    id[count] = tip;
    delay[count] = show_pause[tip];
    channel[count] = ch;
    x[count] = qx;
    y[count] = qy;
    if (++count == 1) delay_timer.Start(delay[0]);
}

void TipCatalogue::PopHead() {
    if (count <= 1) {
        count = 0;
        return;
    }
    for (int i = 1; i < count; ++i) {
        id[i - 1] = id[i];
        delay[i - 1] = delay[i];
        channel[i - 1] = channel[i];
        x[i - 1] = x[i];
        y[i - 1] = y[i];
    }
    --count;
    delay_timer.Start(delay[0]);
}

void TipCatalogue::Update(int ch) {
    if (WindowRegistry::IsOpen(kWin8Tip) || WindowRegistry::IsOpen(kWin35BattleCard)) return;
    if (count == 0 || channel[0] != ch) return;
    // Asked before the goal was in hand or the time ran out, a tip would stand over the win or
    // the failure: the rest of the queue is given up. Outside play (a restart's new start) it waits.
    if (PlayOver()) {
        count = 0;
        return;
    }
    if (CurrentLevel.phase != kLevelPlay) return;
    // The start's banners first, then the tip: its pause counts from their end. They run on their
    // effects' time, which a slow frame makes longer than the clock's.
    if (LevelStartBannersShowing()) {
        delay_timer.Start(delay[0]);
        return;
    }
    if (!delay_timer.Update()) return;
    const Head h = TryHead();
    if (h == Head::kWait) return;
    // A board tip whose piece is gone would hold the level frozen for good: it is given up, logged.
    // A reminder whose deed is done is given up without a word: nothing went wrong.
    if (h == Head::kDrop)
        Z_LOGF(EngineLog::Warning, boost::format("a8: %1% dropped, its piece is not on the board") % TipName(id[0]));
    PopHead();
}

bool TipCatalogue::ShowHead() { return count > 0 && TryHead() == Head::kShown; }

TipCatalogue::Head TipCatalogue::TryHead() {
    if (A8_IsOpen()) return Head::kWait;
    if (ReminderSpent(id[0])) return Head::kSpent;
    int& head = id[0];
    last_shown = head;
    hgeVector p;
    const auto show = [this] {
        if (x[0] == kTipNoPos && y[0] == kTipNoPos)
            A8_OpenTip(id[0], &TipClosed);
        else
            A8_OpenTipAt(id[0], static_cast<float>(x[0]), static_cast<float>(y[0]), &TipClosed);
        return Head::kShown;
    };
    if (!CanPlayerAct()) return Head::kWait;
    switch (head) {
        case 4:
        case 5:
            if (!FindOnBoard(kEtile, p)) return Head::kDrop;
            A8_OpenTipAt(head, p.x, p.y, &TipClosed);
            return Head::kShown;
        case 11:
        case 12:
        case 13:
            if (head != 11) {
                if (Missing() <= 1) {
                    head = 13;
                    PlayerProfile.is_tip[12] = false;
                } else {
                    head = 12;
                }
            }
            if (!FindOnBoard(kTile, p)) return Head::kDrop;
            if (head == 11) p.y += 27;
            A8_OpenTipAt(head, p.x, p.y, &TipClosed);
            return Head::kShown;
        case 6:
        case 7:
        case 9:
            PointAt(head == 6 ? kCloud : head == 7 ? kCoin : kLightning, x[0], y[0], head == 6 ? 0 : 1);
            return show();
        // The piece may have moved since the tip was queued: it is looked for again.
        case 14:
        case 21:
        case 24:
        case 31:
        case 39:
        case 42:
        case 43:
        case 44:
        case 45:
        case 46:
        case 66:
        case 67:
        case 68:
        case 71:
        case 72:
            PointAt(PieceOfTip(head), x[0], y[0]);
            return show();
        case 23:
            if (FindOnBoard(kWings, p)) {
                x[0] = Trunc(p.x);
                y[0] = Trunc(p.y - 20);
            }
            return show();
        case 69:
        case 70:
            // On a board with its gate the tip points at it; the other speaks of no piece.
            if (FindOnBoard(kTrans, p)) {
                head = 69;
                PlayerProfile.is_tip[70] = false;
                A8_OpenTipAt(head, p.x, p.y, &TipClosed);
            } else {
                head = 70;
                PlayerProfile.is_tip[69] = false;
                A8_OpenTip(head, &TipClosed);
            }
            return Head::kShown;
        default:
            return show();
    }
}

void RequestLevelTips() {
    for (int i = 0; i < kTipCount; ++i)
        if (i != 70) Tips.Request(i, 0, kTipNoPos, kTipNoPos);
}
