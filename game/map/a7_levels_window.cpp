/*
 * Lets the player pick a level from a paged table of main levels or from the groups of extra ones,
 * and passes the pick to the map screen to start. Opening builds the spots of both modes up front;
 * a change of mode or page only rehangs the finished holders on one shared panel, so both layouts
 * must run before a mode is set. While input is taken, each pass finds the spot under the pointer
 * afresh, and the press effect, the start of the level and the replay question all read it from
 * g_win. The OK button only starts the vanishing; the update step closes the window once the
 * scroll reports its end.
 */
#include "game/map/a7_levels_window.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/core/z_input.h"
#include "engine/core/z_log.h"
#include "engine/fx/z_fx.h"
#include "engine/scene/z_node_factory.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/progress/level_select.h"
#include "game/save/game_data.h"
#include "game/save/map_tables.h"
#include "game/services/dialog_shadow.h"
#include "game/services/frame_state.h"
#include "game/services/game_keys.h"
#include "game/services/intersect_shapes.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"
#include "game/windows/a11_message_box.h"

namespace {

using z_engine::NodePtr;

constexpr WindowId kWindow = kWin7Levels;
constexpr float kDropY = 410.0f;
constexpr float kSettleY = 380.0f;
constexpr int kOpenSoundDelayMs = 1000;
// A status of extra levels beside 0 locked, 1 open and 2 won. A skipped level counts like a won
// one towards opening further extra levels, and it too is replayed only after a question.
constexpr int kExtraSkipped = 3;
constexpr int kAskWon = 9;
constexpr int kAskSkipped = 10;

// This state outlives the window, as A7_Close clears none of it. A7_Open therefore has to reset
// the selection, the press flag and the mode itself, while the two layouts overwrite the spots.
LevelsWindowState g_win;
DialogButtonPtr g_mode_normal, g_mode_extra, g_ok, g_next, g_prev;

DialogWindow& Frame() { return DialogFrame(kWindow); }

bool IsWon(const LevelRecord& r) { return r.status == 2; }
bool IsCollected(int shell) { return IsShellCollected(shell); }

// The spot's icon by the level's kind (a battle level has one of its own), the one its goal panel
// shows; a gold level's by its goal (jewels, gold tiles, phoenixes). A kind without one shows an
// empty holder.
std::string IconOf(const std::string& kind, int task) {
    // Only task types 0, 1 and 4 have an icon of their own here. A gold level with another first
    // task, or with -1 for none, falls through to the table and gets "a7_lev_main_gold".
    if (kind == "gold") {
        if (task == 0) return "a7_lev_main_tile";
        if (task == 1) return "a7_lev_main_gem";
        if (task == 4) return "a7_lev_main_phoenix";
    }
    static const struct {
        const char* kind;
        const char* icon;
    } kIcons[] = {{"crystal", "a7_lev_main_crystal"}, {"crash", "a7_lev_main_plant"},
                  {"phoenix", "a7_lev_main_phoenix"}, {"weapon", "a7_lev_main_heart"},
                  {"gold", "a7_lev_main_gold"},       {"object", "a7_lev_main_laurel"},
                  {"bonus", "a7_lev_main_bonus"},     {"shell", "a7_lev_main_shell"},
                  {"puzzle", "a7_lev_main_puzzle"},   {"battle", "a7_lev_main_battle"}};
    for (const auto& row : kIcons)
        if (kind == row.kind) return row.icon;
    return "empty";
}

// The type of the level's first task in "levels_task"; -1 when it has none (the coin stack then).
int FirstTask(const std::string& level) {
    using namespace MapTables;
    // Lua lists start at 1, so item 1 is the first task. A Lua error during the lookup counts as
    // having no task, so one bad entry does not stop the whole layout.
    try {
        const LuaRef task = Item(Field(GameData().GetGlobal("levels_task"), level), 1);
        return task.IsTable() ? Int(task, "type") : -1;
    } catch (const z_engine::Lua::Error&) {
        return -1;
    }
}

// Builds the node name from the level's state: base "a7_lev_shadow" gives "a7_lev_shadow_c2" for a
// won level with a shell, and "a7_lev_shadow2" for an unwon one with a shell.
std::string Variant(const std::string& base, bool won, bool shell) {
    return base + (won ? "_c" : "") + (shell ? "2" : "");
}

// The effect can be fetched only after StartFx has put it on the node. The numbers are the offsets
// it moves from and to, so a call should start where the previous effect left the node.
void PlayFx(const NodePtr& node, const std::string& fx, float x1, float y1, float x2, float y2) {
    if (!node) return;
    node->StartFx(fx);
    if (const auto effect = node->GetFx()) effect->Play(x1, y1, x2, y2);
}

void Attach(const NodePtr& parent, const NodePtr& child) {
    if (parent && child) parent->AddChild(child, true);
}

// Pages are counted from 0 but shown from 1: page 0 of 3 feeds 1 and 3 into the pattern. With the
// error bits off, a pattern with more or fewer than two placeholders does not throw.
std::string CounterText() {
    boost::format f(g_win.counter_pattern);
    f.exceptions(boost::io::no_error_bits);
    return (f % (g_win.page + 1) % g_win.pages).str();
}

// The spot's parts under its icon, the icon under its holder at (x, y), and the locked look.
void Assemble(LevelSpot& s, float x, float y) {
    // Main spots leave spare null, and extra spots leave current and shell null; Attach skips
    // those, so one list serves both kinds.
    for (const NodePtr& part : {s.medal, s.shadow, s.cover, s.current, NodePtr(s.number), s.shell, s.spare})
        Attach(s.icon, part);
    if (s.icon) s.icon->SetPosition(0, 0, true);
    // The holder carries the place in the table and the icon sits at (0, 0) inside it. The hover
    // effects can thus shift the icon by small offsets without touching pos, which the hit test
    // uses.
    s.holder = DialogNode("empty");
    s.holder->SetPosition(x, y, true);
    Attach(s.holder, s.icon);
    s.pos = hgeVector(x, y);
    if (s.locked) {
        StartNodeFx(s.shadow, "noalpha");
        StartNodeFx(s.holder, "a7_levels_not_active");
    }
}

void BuildNumber(LevelSpot& s, const std::string& name, int value) {
    s.number_name = name;
    s.number = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>(name);
    if (s.number) s.number->SetText(std::to_string(value));
}

void SetButtonShown(const DialogButtonPtr& b, bool shown) {
    if (b) b->SetVisible(shown);
}

void StepButton(const DialogButtonPtr& b) {
    if (b) b->UpdateElement();
}

// Takes an index into g_win.main, not into main_levels. The check against count matters on a last
// page that is not full: with 41 spots and 20 a page, page 2 starts at 40 and holds that one
// alone.
bool PageHolds(int p) {
    const int first = g_win.page_first[g_win.page];
    return p >= first && p < first + g_win.per_page && p < g_win.count;
}

void PlayOpenSound() { PlayDialogSound("a7_extra_open_level"); }

// Reads the selection by the current mode, so it fits only what the latest input pass stored;
// hovered_group has a meaning only while selected is not negative.
LevelSpot* SelectedSpot() {
    if (g_win.selected < 0) return nullptr;
    if (g_win.mode == 0) return g_win.selected < g_win.count ? &g_win.main[g_win.selected] : nullptr;
    if (g_win.selected >= kExtraLevels) return nullptr;
    return &g_win.extra[g_win.hovered_group][g_win.selected];
}

// Lifts a spot under the pointer, lets one the pointer left settle back; true when it is under.
bool Hover(LevelSpot& s, const hgeVector& at) {
    // The spot's place is relative to the window, so the background's current position is added
    // and the hit area follows the window as it scrolls.
    const bool under = IntersectShapes::Hit("common", s.shape, static_cast<int>(at.x + s.pos.x),
                                            static_cast<int>(at.y + s.pos.y));
    if (under) {
        SetFrameCursor("cursor_hand");
        // The hover flag makes the sound and the lift start once on entry, not again on each pass
        // while the pointer stays.
        if (!s.hover) {
            PlayDialogSound("menu_cover");
            s.hover = true;
            StartNodeFx(s.cover, "a7_levels_spot_cover_app");
            PlayFx(s.shadow, "a7_levels_spot_cover_move21", 0, 0, 2, 2);
            PlayFx(s.icon, "a7_levels_spot_cover_move1", 0, 0, -2, -2);
        }
        return true;
    }
    if (s.hover) {
        s.hover = false;
        StartNodeFx(s.cover, "a7_levels_spot_cover_dis");
        // The way back starts from where the parts stand. A lifted icon is at -2 and its shadow at
        // 2; a press has moved them to 1 and -1. This is why pressed may be cleared only after the
        // spots have been tested.
        if (!g_win.pressed) {
            PlayFx(s.shadow, "a7_levels_spot_cover_move22", 2, 2, 0, 0);
            PlayFx(s.icon, "a7_levels_spot_cover_move1", -2, -2, 0, 0);
        } else {
            PlayFx(s.shadow, "a7_levels_spot_cover_move1", -1, -1, 0, 0);
            PlayFx(s.icon, "a7_levels_spot_cover_move1", 1, 1, 0, 0);
        }
    }
    return false;
}

}  // namespace

void A7_Open() {
    WindowRegistry::Open(kWindow);
    DialogWindow& w = Frame();
    DialogMarkOpen(w);

    w.background = DialogNode("win_giant");
    w.logo = DialogNode("win_giant_logo");
    w.shadow = DialogNode("windows_shadow");
    // The pattern and the counter node must be there before A7_LayoutMain, which already writes
    // the counter's text. A missing pattern is logged and the window still opens.
    g_win.counter_pattern = DialogText("a7_levels", "counter");
    if (g_win.counter_pattern.empty()) Z_LOG(EngineLog::Error, "A7_Open: texts.a7_levels.counter is missing");
    g_win.counter = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>("nt_a7_counter");
    AddDialogChild(w.background, g_win.counter);
    AddDialogChild(w.background, w.logo);
    StartNodeFx(w.logo, "a35_logo_app");
    DialogScrollIn(w, kDropY);

    g_win.mark_normal = DialogNode("a7_but_mode_select");
    g_win.mark_extra = DialogNode("a7_but_mode_select");
    StartNodeFx(g_win.mark_normal, "noalpha");
    StartNodeFx(g_win.mark_extra, "noalpha");
    g_mode_normal = DialogButton("a7_mode_normal", [](z_engine::Gui::Button*) { A7_SetModeNormal(); });
    AddDialogChild(g_mode_normal, g_win.mark_normal);
    g_mode_extra = DialogButton("a7_mode_extra", [](z_engine::Gui::Button*) { A7_SetModeExtra(); });
    AddDialogChild(g_mode_extra, g_win.mark_extra);
    g_ok = DialogButton("a7_ok", [](z_engine::Gui::Button*) { A7_OnOk(); });
    g_next = DialogButton("a7_next", [](z_engine::Gui::Button*) { A7_OnNext(); });
    g_prev = DialogButton("a7_prev", [](z_engine::Gui::Button*) { A7_OnPrev(); });
    for (const DialogButtonPtr& b : {g_mode_normal, g_mode_extra, g_ok, g_next, g_prev}) AddDialogChild(w.background, b);
    g_win.panel = DialogNode("a7_lev_main");
    AddDialogChild(w.background, g_win.panel);

    g_win.selected = -1;
    g_win.pressed = false;
    A7_LayoutMain();
    A7_LayoutExtra();
    // No real mode has the value -1, so the setter called next cannot return early as "already in
    // this mode" and does show the page, even if the window was last closed in that same mode.
    g_win.mode = -1;
    if (PlayerProfile.is_game_win && PlayerProfile.last_played_level != 0)
        A7_SetModeExtra();
    else
        A7_SetModeNormal();
    PlayDialogSound(kScrollFamily.open_sound);
}

void A7_LayoutMain() {
    LevelsWindowState& s = g_win;
    const bool won_game = PlayerProfile.is_game_win;
    // A negative level number is taken as 0, the first level.
    const int c = std::max(PlayerProfile.level_num, 0);
    s.count = 0;
    s.current_position = 0;
    for (int r = 0; r < main_level_count; ++r) {
        // The position counts the board levels before the current one. If the current level is not
        // a board, this is the place of the next board after it, and no spot gets the current
        // mark.
        if (r == c) s.current_position = s.count;
        // Spots are numbered without gaps while list keeps the index in main_levels: if only
        // main_levels[2] among the first four is not a board, spot 2 holds index 3.
        if (main_levels[r].is_board) s.list[s.count++] = r;
    }

    using namespace MapTables;
    const LuaRef t = Global("a7_levels");
    // A table of no spots per row or page would divide by zero: each is at least one.
    s.hsize = std::max(Int(t, "nlevels_table_hsize"), 1);
    s.vsize = std::max(Int(t, "nlevels_table_vsize"), 1);
    s.hd = Int(t, "nlevels_table_hd");
    s.vd = Int(t, "nlevels_table_vd");
    s.start = PairOf(t, "a7_levels", "nlevels_table_start");
    s.per_page = s.hsize * s.vsize;
    // Rounds up, so a part-filled page counts: 41 spots at 20 a page give (41 + 19) / 20 = 3
    // pages.
    s.pages = (s.count + s.per_page - 1) / s.per_page;
    // Both pages and count are cut, so the loop below builds no spot that would have no page.
    if (s.pages > kLevelsMaxPages) {
        Z_LOG(EngineLog::Error, "A7_LayoutMain: more than 100 pages of levels; the rest are left out");
        s.pages = kLevelsMaxPages;
        s.count = kLevelsMaxPages * s.per_page;
    }
    // Before the game is won the window opens on the current level's page; afterwards on the page
    // last turned to, kept in the profile. The final max covers a table with no pages, where pages
    // - 1 is -1, and a negative stored page.
    s.page = std::min(s.current_position / s.per_page, s.pages - 1);
    if (won_game) s.page = std::min(PlayerProfile.cur_page_levels, s.pages - 1);
    s.page = std::max(s.page, 0);
    if (s.counter) s.counter->SetText(CounterText());

    float x = s.start.x, y = s.start.y;
    int column = 0, row = 0, page = 0;
    s.page_first[0] = 0;
    for (int i = 0; i < s.count; ++i) {
        const LevelRecord& l = main_levels[s.list[i]];
        LevelSpot& spot = s.main[i];
        spot = LevelSpot{};
        const bool won = IsWon(l), shell = l.shell != -1;
        spot.locked = l.status == 0;
        spot.icon_name = IconOf(l.type, l.type == "gold" ? FirstTask(l.name) : -1);
        // A level with a shell uses the icon's second form, such as "a7_lev_main_gem2"; "empty" is
        // left as it is because it only stands for no picture.
        if (shell && spot.icon_name != "empty") spot.icon_name += "2";
        spot.icon = DialogNode(spot.icon_name);
        spot.medal_name = !won ? "empty" : l.type == "bonus" ? "a7_lev_com_0" : "a7_lev_com_" + std::to_string(l.medal);
        spot.medal = DialogNode(spot.medal_name);
        spot.shadow_name = Variant("a7_lev_shadow", won, shell);
        spot.shadow = DialogNode(spot.shadow_name);
        spot.cover = DialogNode(Variant("a7_lev_cover", won, shell));
        StartNodeFx(spot.cover, "noalpha");
        spot.current_name = s.list[i] == c && !won_game ? Variant("a7_lev_cur", won, shell) : "empty";
        spot.current = DialogNode(spot.current_name);
        // A won level whose shell is still uncollected glows; once the shell is collected, the
        // spot shows the shell node instead. The two never appear together.
        if (won && shell && !IsCollected(l.shell)) {
            spot.glow = DialogNode("a7_lev_shell_lighter");
            Attach(spot.icon, spot.glow);
        }
        // Numbers of three digits, from 100 on, use a text node of their own.
        BuildNumber(spot, i + 1 >= 100 ? "nt_a7_lev_num2" : "nt_a7_lev_num1", i + 1);
        spot.shell_name = shell && IsCollected(l.shell) ? "a7_lev_shell" : "empty";
        spot.shell = DialogNode(spot.shell_name);
        spot.shape = won ? "a7_nlevels_spot_done" : "a7_nlevels_spot_undone";
        Assemble(spot, x, y);

        // Walks the table left to right, then down, then on to a new page at the start corner.
        // With 5 by 4 spots, i = 19 fills the first page and page_first[1] becomes 20. The bound
        // keeps a full last page from writing past the array.
        x += static_cast<float>(s.hd);
        if (++column < s.hsize) continue;
        column = 0;
        x = s.start.x;
        y += static_cast<float>(s.vd);
        if (++row < s.vsize) continue;
        row = 0;
        x = s.start.x;
        y = s.start.y;
        if (++page < kLevelsMaxPages) s.page_first[page] = i + 1;
    }
}

void A7_LayoutExtra() {
    LevelsWindowState& s = g_win;
    using namespace MapTables;
    const LuaRef t = Global("a7_levels");
    static const char* const kKeys[kExtraGroups] = {"elevels_table1_", "elevels_table2_"};
    // Counted over all groups before any level opens. Opening turns 0 into 1, which is not
    // counted, so the order in which the slots are visited cannot change what opens.
    int done = 0;
    for (const auto& group : extra_levels)
        for (const LevelRecord& e : group)
            if (e.status == 2 || e.status == kExtraSkipped) ++done;
    s.opened_now = 0;
    for (int g = 0; g < kExtraGroups; ++g) {
        const std::string k = kKeys[g];
        s.ex_hsize[g] = std::max(Int(t, k + "hsize"), 1);
        s.ex_hd[g] = Int(t, k + "hd");
        s.ex_vd[g] = Int(t, k + "vd");
        s.ex_start[g] = PairOf(t, "a7_levels", k + "start");
        float x = s.ex_start[g].x, y = s.ex_start[g].y;
        for (int slot = 0; slot < kExtraLevels; ++slot) {
            LevelRecord& e = extra_levels[g][slot];
            LevelSpot& spot = s.extra[g][slot];
            spot = LevelSpot{};
            // Opens levels in the shared level table itself, not just on screen: with 4 done, a
            // locked level whose open value is 4 becomes playable. Its status is then no longer 0,
            // so the opening show is not repeated next time. Levels with an open value of 0 open
            // without any show. This has to come before the status is read for the spot's look.
            if (PlayerProfile.is_game_win && e.status == 0 && done >= e.open) {
                e.status = 1;
                spot.newly_opened = e.open > 0;
            }
            const bool won = e.status == 2, skipped = e.status == kExtraSkipped;
            spot.locked = e.status == 0;
            spot.icon_name = e.type == "shell" || e.type == "puzzle" ? IconOf(e.type, -1) : "empty";
            spot.icon = DialogNode(spot.icon_name);
            // A skipped level has its own medal. Among won ones, only the shell kind shows the
            // medal earned; the others get "a7_lev_com_0".
            spot.medal_name = skipped ? "a7_lev_com_skipped"
                              : !won  ? "empty"
                              : e.type == "shell" ? "a7_lev_com_" + std::to_string(e.medal)
                                                  : "a7_lev_com_0";
            spot.medal = DialogNode(spot.medal_name);
            spot.shadow_name = won || skipped ? "a7_lev_shadow_c" : "a7_lev_shadow";
            spot.shadow = DialogNode(spot.shadow_name);
            spot.cover = DialogNode(won || skipped ? "a7_lev_cover_c" : "a7_lev_cover");
            StartNodeFx(spot.cover, "noalpha");
            BuildNumber(spot, "nt_a7_lev_num1", slot + 1);
            spot.spare = DialogNode("empty");
            spot.shape = e.status >= 2 && e.status <= 10 ? "a7_nlevels_spot_done" : "a7_nlevels_spot_undone";
            Assemble(spot, x, y);
            if (spot.newly_opened) {
                ++s.opened_now;
                StartNodeFx(spot.holder, "nofx");
                StartNodeFx(spot.icon, "a7_levels_extra_open");
                if (e.type == "shell" || e.type == "puzzle") {
                    spot.open_fx = DialogNode(e.type == "shell" ? "a7_fx_level_open_normal" : "a7_fx_level_open_puzzle");
                    Attach(spot.holder, spot.open_fx);
                }
            }
            x += static_cast<float>(s.ex_hd[g]);
            // Starts a new row after every hsize slots: with 5 a row, slots 4 and 9 end theirs.
            if ((slot + 1) % s.ex_hsize[g] == 0) {
                x = s.ex_start[g].x;
                y += static_cast<float>(s.ex_vd[g]);
            }
        }
    }
    s.extra_back = DialogNode("a7_elevels_back");
    AddDialogChild(Frame().background, s.extra_back);
    // One sound is queued however many levels have just opened, delayed by a second.
    if (s.opened_now > 0) GameDelayedCalls.Add(&PlayOpenSound, kOpenSoundDelayMs);
}

void A7_SetModeNormal() {
    if (g_win.mode == 0) return;
    g_win.mode = 0;
    StartNodeFx(g_win.mark_normal, "nofx");
    StartNodeFx(g_win.mark_extra, "noalpha");
    if (g_win.extra_back) g_win.extra_back->SetVisible(false);
    A7_ShowPage();
}

void A7_SetModeExtra() {
    if (g_win.mode == 1) return;
    g_win.mode = 1;
    StartNodeFx(g_win.mark_extra, "nofx");
    StartNodeFx(g_win.mark_normal, "noalpha");
    if (g_win.extra_back) g_win.extra_back->SetVisible(true);
    A7_ShowPage();
    // The extra page is shown even before the game is won, but A7_LayoutExtra opens no level until
    // then, so a reel is started as well. Input is ignored while a reel runs.
    if (!PlayerProfile.is_game_win) A30_Open("a7_extra_forb_win");
}

void A7_ShowPage() {
    LevelsWindowState& s = g_win;
    // The old holders are only taken off the panel; g_win still keeps them, so they can be hung
    // again when their page returns.
    if (s.panel) s.panel->RemoveAllChildren(false);
    const bool main = s.mode == 0;
    if (main) {
        for (int p = 0; p < s.count; ++p) {
            if (!PageHolds(p)) continue;
            AddDialogChild(s.panel, s.main[p].holder);
            // Spots off the page are not tested for hover, so a flag left set would be stale.
            // Cleared, it lets the lift play again if the pointer is already over the spot.
            s.main[p].hover = false;
        }
        if (s.counter) s.counter->SetText(CounterText());
    } else {
        // Extra levels have no pages: all groups hang on the panel together, and the counter and
        // the page buttons are hidden.
        for (auto& group : s.extra)
            for (LevelSpot& spot : group) {
                AddDialogChild(s.panel, spot.holder);
                spot.hover = false;
            }
    }
    if (s.counter) s.counter->SetVisible(main);
    SetButtonShown(g_next, main);
    SetButtonShown(g_prev, main);
}

void A7_OnNext() {
    if (g_win.pages <= 0) return;
    // Wraps round: with 3 pages, next on page 2 goes to 0, and A7_OnPrev on page 0 goes to 2. The
    // page is stored in the profile, where A7_LayoutMain reads it back once the game is won.
    g_win.page = g_win.page + 1 >= g_win.pages ? 0 : g_win.page + 1;
    PlayerProfile.cur_page_levels = g_win.page;
    A7_ShowPage();
}

void A7_OnPrev() {
    if (g_win.pages <= 0) return;
    g_win.page = g_win.page <= 0 ? g_win.pages - 1 : g_win.page - 1;
    PlayerProfile.cur_page_levels = g_win.page;
    A7_ShowPage();
}

void A7_OnOk() { A7_Vanish(); }

void A7_Vanish() { DialogVanish(Frame(), kScrollFamily); }

void A7_Close() {
    DialogWindow& w = Frame();
    // Puts the shadow flag back to the value kept in the window's frame, then shows the map again
    // before the window leaves the registry.
    ShadowUp = w.shadow_was_up;
    A3_ShowAll();
    WindowRegistry::Close(kWindow);
}

void A7_Input() {
    LevelsWindowState& s = g_win;
    DialogWindow& w = Frame();
    if (!DialogTakesInput(w) || ReelRunning) return;
    if (DialogDismissed("win_levels")) {
        A7_OnOk();
        return;
    }
    // The button of the current mode is not stepped, so it does not react; the page buttons are
    // stepped only where pages exist.
    if (s.mode != 0) StepButton(g_mode_normal);
    if (s.mode != 1) StepButton(g_mode_extra);
    StepButton(g_ok);
    if (s.mode == 0) {
        StepButton(g_next);
        StepButton(g_prev);
    }
    // A click may have closed the window or switched its mode.
    if (!DialogTakesInput(w) || !WindowRegistry::IsOpen(kWindow)) return;

    const hgeVector at = w.background ? w.background->GetPosition() : hgeVector();
    s.selected = -1;
    // Hover also settles the spots the pointer has left, so the loops must not stop at the first
    // hit. Should two shapes overlap, the later spot wins.
    if (s.mode == 0) {
        for (int p = 0; p < s.count; ++p)
            if (PageHolds(p) && !s.main[p].locked && Hover(s.main[p], at)) s.selected = p;
    } else if (s.mode == 1) {
        for (int g = 0; g < kExtraGroups; ++g)
            for (int slot = 0; slot < kExtraLevels; ++slot)
                if (!s.extra[g][slot].locked && Hover(s.extra[g][slot], at)) {
                    s.selected = slot;
                    s.hovered_group = g;
                }
    }
    // Cleared only now, after Hover has used the flag to choose the way back for the spot just
    // left.
    if (s.selected < 0) {
        s.pressed = false;
        return;
    }
    // The flag lets the press effect play once; it stays set until the pointer is over no unlocked
    // spot.
    if (!s.pressed && key_click.IsPressed()) {
        PlayDialogSound("menu_up");
        s.pressed = true;
        if (LevelSpot* spot = SelectedSpot()) {
            PlayFx(spot->shadow, "a7_levels_spot_cover_move22", 2, 2, -1, -1);
            PlayFx(spot->icon, "a7_levels_spot_cover_move1", -2, -2, 1, 1);
        }
    }
    if (key_click.IsReleased()) A7_PlayLevel(false);
}

void A7_Update() {
    if (DialogScrollStep(Frame(), kSettleY)) A7_Close();
}

void A7_Render() { DialogRender(Frame(), false); }

void A7_AskReplay(bool won) {
    // Marks a child window as open until the answer arrives. A yes calls A7_PlayLevel again, which
    // rereads selected and hovered_group, so both must still hold the spot that was asked about.
    Frame().child_open = true;
    A11_Open(won ? kAskWon : kAskSkipped, [](bool yes) {
        Frame().child_open = false;
        if (yes) A7_PlayLevel(true);
    });
}

void A7_PlayLevel(bool confirmed) {
    LevelsWindowState& s = g_win;
    if (s.mode == 0) {
        LevelChoice.extra = false;
        LevelChoice.edition = false;
        if (s.selected < 0 || s.selected >= s.count) return;
        // Translates the spot number to the index in main_levels, since the list leaves out levels
        // that are not boards. A won level is passed on by that index.
        const int index = s.list[s.selected];
        if (IsWon(main_levels[index])) {
            LevelChoice.list = true;
            LevelChoice.list_index = index;
        }
        A3_StartLevel();
    } else if (s.mode == 1) {
        if (s.selected < 0 || s.selected >= kExtraLevels) return;
        const int g = std::clamp(s.hovered_group, 0, kExtraGroups - 1);
        const LevelRecord& e = extra_levels[g][s.selected];
        const bool won = e.status == 2, skipped = e.status == kExtraSkipped;
        // The first call for a finished extra level only asks and returns before LevelChoice is
        // touched, so a no leaves the earlier choice as it was. The confirmed call passes this
        // check and marks the choice as a replay.
        if (!confirmed && (won || skipped)) {
            A7_AskReplay(won);
            return;
        }
        LevelChoice.edition = false;
        LevelChoice.extra = true;
        LevelChoice.extra_replay = won || skipped;
        LevelChoice.extra_name = e.name;
        LevelChoice.extra_group = g;
        LevelChoice.extra_index = s.selected;
        A3_StartLevel();
    }
}

const LevelsWindowState& A7_State() { return g_win; }
