/*
 * Keeps the level's clock and draws it as sand in a glass. Init reads the level's times from Lua
 * in seconds and keeps them in milliseconds; the level's start slides the panel in and lets the
 * sand rise, and after that each Update drains the time left. The clock stands until running is
 * set, which Init leaves off. Falling time costs the gold first, then starts the warning, and at
 * zero raises goal_reached in bonus mode or time_over in the other countdown modes. Draw turns the
 * same time into the height of the sand, which the bubbles use to know where to burst.
 */
#include "game/level/int_timer.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/core/z_random.h"
#include "engine/core/z_sound.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/level/interface.h"
#include "game/level/level_state.h"
#include "game/level/panel_nodes.h"
#include "game/progress/current_level.h"
#include "game/save/level_records.h"
#include "game/save/map_tables.h"
#include "game/services/game_random.h"
#include "game/services/screen_log.h"
#include "game/services/wide_layout.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"

G_INT_TIMER g_int_timer;

namespace {

using z_engine::NodePtr;
using namespace MapTables;


// Skips a null child, so optional nodes can be passed without a check.
void Attach(const NodePtr& parent, const NodePtr& child) {
    if (child) parent->AddChild(child, true);
}

bool Mode(const char* m) { return CurrentLevel.mode == m; }

// Stores left, top, width and height, the form in which Cut hands them back.
void StoreFrame(const z_engine::SpriteNode& s, float out[4]) { s.sprite.GetTextureRect(&out[0], &out[1], &out[2], &out[3]); }

// Drops the fraction, so the last part of a millisecond already reads as 0.
int Whole(float ms) { return static_cast<int>(ms); }

}  // namespace

bool G_INT_TIMER::TimedMode() {
    for (const char* m : {"gold", "object", "phoenix", "weapon", "crash", "crystal", "shell"})
        if (Mode(m)) return true;
    return false;
}

// Bonus runs a clock as well but stays out of TimedMode, because its time running out wins the
// level.
bool G_INT_TIMER::CountdownMode() { return TimedMode() || Mode("bonus"); }

// Rebuilds the nodes and state for the current level. The difficulty must be known before
// ReadTimes, and the rise rate, the gold mark and the countdown flag all depend on the total that
// it sets.
bool G_INT_TIMER::Init() {
    auto& factory = z_engine::NodeFactory::Instance();
    main = PanelNode("g_int_timer_main");
    glass = PanelNode("g_int_timer_glass_1");
    up = PanelNode("g_int_timer_up");
    down = PanelNode("g_int_timer_down");
    sand_holder = PanelNode("empty");
    sand = factory.GetNodeAs<z_engine::SpriteNode>("g_int_timer_fill_active");
    // Saved while the sprite is still whole; each later cut is measured from this frame, not from
    // the previous cut.
    StoreFrame(*sand, fill_frame);
    sand_holder->AddChild(sand, true);
    warning_sand = factory.GetNodeAs<z_engine::SpriteNode>("g_int_timer_fill_warning");
    StoreFrame(*warning_sand, warning_frame);
    surface[0] = PanelNode("g_int_timer_fill_up");
    surface[1] = PanelNode("g_int_timer_fill_up2");
    surface[2] = PanelNode("g_int_timer_fill_up_soft");
    warning_light = PanelNode("g_int_timer_warning_light");

    const LuaRef g = Global("g_interface");
    // Held within the bubbles array whatever the Lua table says.
    bubble_count = std::min(std::max(Int(g, "num_timer_bubbles"), 0), kBubbles);
    const LuaRef times = Field(g, "timer_bubbles_time");
    bubble_min = IntAt(times, 1);
    bubble_max = IntAt(times, 2);
    bubble_interval = RandomRange(bubble_min, bubble_max);
    bubble_ms = 0;
    const LuaRef xs = Field(g, "bubble_start_x");
    bubble_x_min = IntAt(xs, 1);
    bubble_x_max = IntAt(xs, 2);
    bubble_start_y = Int(g, "bubble_start_y");
    bubble_end_y = Int(g, "bubble_end_y");
    // Drops the bubbles of an earlier Init, which might have had more of them.
    for (NodePtr& b : bubbles) b.reset();
    for (int i = 0; i < bubble_count; ++i) {
        bubbles[i] = PanelNode((boost::format("g_int_timer_bubble_%1%") % (i + 1)).str());
        // An invisible bubble is a free one: BubbleStep picks its next bubble by this.
        bubbles[i]->SetVisible(false);
    }
    bubble_burst = factory.GetNodeAs<z_engine::PSNode>("g_int_timer_bubble_explode");
    bubble_burst->Stop(true);

    for (const NodePtr& n : {up, down, glass, warning_light, sand_holder, NodePtr(warning_sand)}) Attach(main, n);
    for (int i = 0; i < bubble_count; ++i) Attach(main, bubbles[i]);
    for (const NodePtr& n : surface) Attach(main, n);
    Attach(main, bubble_burst);

    // Made transparent instead of invisible, since Draw brings it in through its alpha.
    warning_sand->SetColor(0, 0, 0, 0);
    sand_holder->StartFx("noalpha");
    warning_light->SetVisible(false);
    const hgeVector& hide = InLevelPanelPositions.timer_hide.pos;
    main->SetPosition(hide.x, hide.y, true);
    ready = true;
    // Anything other than 2 counts as difficulty 1.
    difficulty = PlayerProfile.dif == 2 ? 2 : 1;

    ReadTimes();

    back_pos = Pair(Field(g, "timer_back_pos"));
    warning_time = Int(g, Mode("bonus") ? "timer_warning_time_bonus" : "timer_warning_time");
    gauge_height = Int(g, "timer_height");
    // A rise time of 0 means no rise; a limit of 0 means no countdown.
    const float rise_time = Float(g, "timer_rise_time");
    // Clock milliseconds gained per millisecond of rise: a total of 120000 with a rise time of
    // 2000 gives 60, so the glass fills in about 2000 ms.
    rise_rate = rise_time > 0 ? static_cast<float>(time_total) / rise_time : 0;
    warning_sound_period = Int(g, "timer_warning_sound_time");

    has_gold = gold_kept = true;
    if (Mode("battle") || Mode("bonus") || Mode("puzzle")) has_gold = gold_kept = false;

    gold_node = PanelNode("g_int_timer_gold");
    // Places the gold mark at the level the sand will have when the gold is lost. With 30000 of
    // 120000 ms and a gauge 200 high, that is 25 percent, so the mark is 50 high and starts 150
    // below the top.
    const float g_per = time_total > 0 ? static_cast<float>(gold_time) * 100.0f / static_cast<float>(time_total) : 0;
    float h = static_cast<float>(gauge_height) * g_per / 100.0f;
    if (h > static_cast<float>(gauge_height)) h = static_cast<float>(gauge_height);
    if (h < 2) h = 2;
    const hgeVector gold_pos = Pair(Field(g, "timer_gold_pos"));
    gold_node->SetPosition(gold_pos.x, gold_pos.y + static_cast<float>(gauge_height) - h, true);
    if (has_gold) Attach(main, gold_node);

    // The later lines override the earlier ones: bonus counts down even if the level is not timed,
    // battle and puzzle do not, and a total of 0 rules the countdown out in any mode. That last
    // rule also keeps PlayStep from dividing by zero.
    no_countdown = !CurrentLevel.timed;
    if (Mode("bonus")) no_countdown = false;
    if (Mode("battle") || Mode("puzzle")) no_countdown = true;
    if (Mode("puzzle")) sand_holder->StartFx("nofx");
    if (time_total <= 0) no_countdown = true;
    if (no_countdown) {
        sand_holder->StartFx("nofx");
        sand->SetPosition(back_pos.x, back_pos.y, true);
    }

    running = false;
    notice_shown = CurrentLevel.name == "bonus";
    green_percent = Int(g, "timer_green_per");
    red_percent = Int(g, "timer_red_per");
    green_rate = Float(g, "timer_green_mult");
    red_rate = Float(g, "timer_red_mult");
    add_time_k = Float(g, "timer_add_time_k");
    adding_time = frozen = rising = false;
    rise_stage = 0;
    debug_text = PanelNode("nt_g_dbg_timer");
    played_ms = 0;
    shown = false;
    warning_on = false;
    warning_sound_ms = 0;
    warning_fx = z_engine::CFX();
    UpdateWide();
    return true;
}

// A level without an entry keeps a total of 0, which Init then treats as having no countdown.
void G_INT_TIMER::ReadTimes() {
    time_total = 0;
    gold_time = 0;
    const LuaRef table = Global("levels_timer");
    const LuaRef entry = Field(table, CurrentLevel.name);
    if (!entry.IsTable()) {
        // Without its entry the level has no countdown.
        ScreenLog::Error("_G_INT_TIMER::Init: no levels_timer entry [" + CurrentLevel.name + "]");
    } else {
        // The second time is a percentage of the first, and each gold time a percentage of its own
        // total; a positive value in the level's entry replaces the table's default. With ttime1
        // 200, a ttime2 of 80 and a gold2 of 50, difficulty 2 gets 160 seconds and loses the gold
        // below 80.
        const int t1 = Int(entry, "ttime1");
        const float p2 = Int(entry, "ttime2") > 0 ? static_cast<float>(Int(entry, "ttime2")) : Float(table, "ttime2_p");
        const int t2 = static_cast<int>(static_cast<float>(t1) * p2 / 100.0f);
        const float g1p = Int(entry, "gold1") > 0 ? static_cast<float>(Int(entry, "gold1")) : Float(table, "gold1_p");
        const int g1 = static_cast<int>(static_cast<float>(t1) * g1p / 100.0f);
        const float g2p = Int(entry, "gold2") > 0 ? static_cast<float>(Int(entry, "gold2")) : Float(table, "gold2_p");
        const int g2 = static_cast<int>(static_cast<float>(t2) * g2p / 100.0f);
        // Bonus keeps the first time on both difficulties.
        const int t = (difficulty == 2 && !Mode("bonus")) ? t2 : t1;
        // The table's times are seconds in every mode.
        time_total = t * 1000;
        gold_time = (difficulty == 2 ? g2 : g1) * 1000;
    }
    time_initial = time_total;
    time_left = static_cast<float>(time_total);
    warning_on = rise_shown = false;
    rise_level = 0;
}

void G_INT_TIMER::Show() {
    shown = true;
    PlayPanelFx(main, "g_int_timer_show", InLevelPanelPositions.timer_hide.pos, InLevelPanelPositions.timer_show.pos);
}

void G_INT_TIMER::Hide() {
    shown = false;
    PlayPanelFx(main, "g_int_timer_hide", InLevelPanelPositions.timer_show.pos, InLevelPanelPositions.timer_hide.pos);
}

// Cancels a slide and puts the panel at its resting place; before Init there is no node to move.
void G_INT_TIMER::UpdateWide() {
    if (!main) return;
    main->StartFx("nofx");
    const hgeVector& p = shown ? InLevelPanelPositions.timer_show.pos : InLevelPanelPositions.timer_hide.pos;
    main->SetPosition(p.x, p.y, true);
}

// While rising is set, Update runs only RiseStep, so the clock does not drain during the rise.
void G_INT_TIMER::OnLevelStart() {
    if (Mode("battle")) return;
    Show();
    rising = true;
    rise_stage = 0;
}

// Shows the sand at once without the rise. The time left is not touched here.
void G_INT_TIMER::OnLevelRestart() {
    if (Mode("battle")) return;
    Show();
    sand_holder->StartFx("nofx");
    rise_shown = rising = false;
}

void G_INT_TIMER::OnLevelFail() {
    if (!Mode("battle")) Hide();
}

void G_INT_TIMER::OnLevelWin() {
    if (!Mode("battle")) Hide();
}

void G_INT_TIMER::Update() {
    if (!ready) return;
    if (rising) {
        RiseStep();
        return;
    }
    PlayStep();
    if (warning_on) {
        // StartWarning plays the first sound; this repeats it each time the period has passed.
        warning_sound_ms += EngineTime::GetDeltaMs();
        if (warning_sound_ms > warning_sound_period) {
            warning_sound_ms = 0;
            z_engine::SoundManager::Play("g_int_timer_warning", -1000);
        }
        warning_fx.Update(z_engine::CFX::kFrameDelta);
    }
    BubbleStep();
}

void G_INT_TIMER::RiseStep() {
    if (Mode("puzzle")) {
        if (rise_stage == 0) {
            sand_holder->StartFx("nofx");
            rise_shown = rising = false;
        }
        return;
    }
    if (!CountdownMode()) return;
    // A level without a countdown shows no glass: nothing would ever end its rise.
    if (no_countdown) {
        rise_shown = rising = false;
        rise_stage = 2;
        return;
    }
    if (rise_stage == 0) {
        // The sand waits until the panel has finished sliding in.
        if (!IsNodeFxDone(main)) return;
        rise_stage = 1;
        rise_shown = true;
        sand_holder->StartFx("nofx");
    }
    if (rise_stage == 1) {
        // Draw shows rise_level in place of the time left until it passes the total, then returns
        // to the real value.
        rise_level += static_cast<float>(EngineTime::GetDeltaMs()) * rise_rate;
        if (rise_rate <= 0 || Whole(rise_level) > time_total) {
            rise_shown = rising = false;
            rise_stage = 2;
        }
    }
}

// Advances the clock by one frame. It stands still while the level holds the timer or the
// character dialog is open.
void G_INT_TIMER::PlayStep() {
    if (!running || !ready || CurrentLevel.timer_held || WindowRegistry::IsOpen(kWin22CharacterDialog)) return;
    const int dt = EngineTime::GetDeltaMs();
    // Time played is counted without a countdown too, but not in a puzzle, nor while time is being
    // added or the timer is frozen.
    if (!Mode("puzzle") && !adding_time && !frozen) played_ms += dt;
    if (!CountdownMode() || no_countdown) return;
    // Added time flows in gradually, and the clock does not drain meanwhile.
    if (adding_time) {
        float a = static_cast<float>(dt) * add_time_k;
        time_to_add -= a;
        if (time_to_add <= 0) {
            adding_time = false;
            // time_to_add is negative here, so this takes the overshoot back: with 30 left to add
            // and a step of 50 it is -20, and 30 is added. The total is still the upper limit.
            a += time_to_add;
        }
        time_left += a;
        if (time_left > static_cast<float>(time_total)) time_left = static_cast<float>(time_total);
    } else if (Mode("bonus") || CurrentLevel.timed) {
        if (!frozen && !CurrentLevel.goal_reached) {
            const int p = static_cast<int>(time_left * 100.0f / static_cast<float>(time_total));
            float rate = 1;
            // The red test comes second so that it wins when both hold: with limits of 50 and 20,
            // a clock at 10 percent runs at the red rate.
            if (p < green_percent) rate = green_rate;
            if (p < red_percent) rate = red_rate;
            time_left -= static_cast<float>(dt) * rate;
        }
    }
    // Happens once: gold_kept stays false afterwards, even if added time lifts the clock above the
    // gold time again. At exactly the gold time the gold is still kept.
    if (has_gold && gold_kept && time_left < static_cast<float>(gold_time)) {
        gold_kept = false;
        gold_node->StartFx("g_int_timer_gold_dis");
        z_engine::SoundManager::Play("g_timer_gold_dis", -1000);
    }
    if (CurrentLevel.goal_reached || CurrentLevel.time_over) {
        StopWarning();
        return;
    }
    const int left = Whole(time_left);
    // Tested on each step, so added time that lifts the clock out of the warning range ends the
    // warning, and a later fall starts it again.
    if (left < warning_time) {
        if (!warning_on) StartWarning();
    } else {
        StopWarning();
    }
    // Running out waits until the level is idle. The time may drop below 0 meanwhile, and a goal
    // reached in that wait returns above, before the level can be called lost.
    if (left <= 0 && IsLevelIdle()) {
        if (Mode("bonus")) {
            CurrentLevel.goal_reached = true;
        } else if (!CurrentLevel.goal_reached) {
            CurrentLevel.time_over = true;
        }
        StopWarning();
    }
}

void G_INT_TIMER::StartWarning() {
    warning_on = true;
    warning_sound_ms = 0;
    z_engine::SoundManager::Play("g_int_timer_warning", -1000);
    warning_fx.Load("g_int_timer_warning", -1000, -1000, -1000, -1000);
    warning_light->SetVisible(true);
    // The notice appears at most once after an Init, however often the warning restarts.
    if (!notice_shown) {
        notice_shown = true;
        if (Mode("bonus")) g_interface.fx_slots.Spawn("nt_g_int_timer_warning_notify");
    }
}

// Can be repeated without harm, as PlayStep calls it on each step outside the warning range.
void G_INT_TIMER::StopWarning() {
    warning_on = false;
    warning_sand->SetColor(0, 0, 0, 0);
    warning_light->SetVisible(false);
}

// Releases at most one bubble per random interval, and none if all are in flight. On the other
// frames it retires those that have ended their path or reached the surface.
void G_INT_TIMER::BubbleStep() {
    bubble_ms += EngineTime::GetDeltaMs();
    if (bubble_ms > bubble_interval) {
        bubble_ms = 0;
        bubble_interval = RandomRange(bubble_min, bubble_max);
        for (int i = 0; i < bubble_count; ++i) {
            if (bubbles[i]->IsVisible()) continue;
            const NodePtr& b = bubbles[i];
            b->StartFx((boost::format("g_timer_bubble_%1%") % (RandomRange(0, 3) + 1)).str());
            b->SetVisible(true);
            const float x = static_cast<float>(RandomRange(bubble_x_min, bubble_x_max));
            if (const auto effect = b->GetFx())
                effect->Play(x, static_cast<float>(bubble_start_y), x, static_cast<float>(bubble_end_y));
            break;
        }
        return;
    }
    for (int i = 0; i < bubble_count; ++i) {
        const NodePtr& b = bubbles[i];
        if (!b->IsVisible()) continue;
        if (IsNodeFxDone(b)) {
            b->SetVisible(false);
        } else if (static_cast<float>(bubble_start_y) - b->GetPosition().y >= fill_height + 3) {
            bubble_burst->SetPosition(b->GetPosition().x, b->GetPosition().y, true);
            bubble_burst->Start();
            b->SetVisible(false);
        }
    }
}

// Lowers the sprite by d and shortens it to h. As the two add up to the gauge height, the bottom
// edge stays in place while the top sinks.
void G_INT_TIMER::Cut(z_engine::SpriteNode& sprite, const float frame[4], float h, float d) const {
    sprite.SetPosition(back_pos.x, back_pos.y + d, false);
    sprite.sprite.SetTextureRect(frame[0], frame[1], frame[2], h, true);
}

void G_INT_TIMER::Draw() {
    if (!ready || !main) return;
    if (CountdownMode()) {
        // The later choices win: the rise hides the real time, and a level without a countdown
        // counts as full. With 30000 of 120000 ms left and a gauge 200 high, h is 50 and d is 150.
        float v = time_left;
        if (rise_shown) v = rise_level;
        if (no_countdown) v = static_cast<float>(time_total);
        const float p = time_total > 0 ? v * 100.0f / static_cast<float>(time_total) : 100.0f;
        const float full = static_cast<float>(gauge_height);
        float h = full * p / 100.0f;
        // Kept before the limits below, so the bubbles follow the true level, while the sand drawn
        // is at least 2 high.
        fill_height = h;
        if (h > full) h = full;
        if (h < 2) h = 2;
        const float d = full - h;
        Cut(*sand, fill_frame, h, d);
        if (warning_on) {
            Cut(*warning_sand, warning_frame, h, d);
            const hgeColorRGB c = warning_fx.GetColor();
            warning_light->SetColor(c.r, c.g, c.b, c.a);
            // The warning sand lies over the normal sand with the same cut and pulses with the
            // alpha of the warning effect, as the light does.
            warning_sand->SetColor(1, 1, 1, c.a);
        }
        for (const NodePtr& s : surface) s->SetPosition(back_pos.x, back_pos.y + d, false);
    }
    // Without a countdown the whole panel stays undrawn.
    if (!no_countdown) z_engine::UpdateAndDrawNode(main);
}
