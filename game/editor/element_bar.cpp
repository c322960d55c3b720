/*
 * Turns clicks and arrow keys into changes of the brush record held by the editor screen. Rebuild
 * reads the layout for the brush's kind, loads the controls and button pages it asks for, then
 * picks the buttons that match the brush. From then on Input writes field values straight into the
 * brush, while Select copies a button's record into it and Switch turns another set to the page
 * that button names. Rebuild has to run after the brush's kind changes, because Input and Render
 * rely on the switches and page counts it leaves behind.
 */
#include "game/editor/element_bar.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/core/z_log.h"
#include "game/editor/editor_icons.h"
#include "game/editor/editor_model.h"
#include "game/editor/editor_screen.h"
#include "game/save/game_data.h"

ElementBar g_element_bar;

namespace {

using namespace RecordField;

constexpr int kRepeatMs = 180;
constexpr int kMaxGroup = 30;
constexpr int kMaxAmount = 30;
// Indexed by ElementSet, so the order must stay that of kAddSet, kNumSet and kEl2Set.
constexpr const char* kSetKeys[3] = {"add_buttons", "num_buttons", "el2_buttons"};

// Hands out a reference, so an assignment through it changes the screen's brush at once.
LevelFileRecord& Brush() { return e_screen.brush; }

// One click walks 0, -1, -2, 1, 2 and so on up to 9, then back to 0. The two negative values sit
// between 0 and 1, which is why a plain increment will not do.
int StepFlagValue(int v) {
    if (v == 0) return -1;
    if (v == -1) return -2;
    if (v == -2) return 1;
    if (v >= 9) return 0;
    return v + 1;
}

std::string FlagValueText(int v) {
    if (v == -1) return "+";
    if (v == -2) return "-";
    return (boost::format("%1%") % v).str();
}

// False for a brush of another kind, whatever its number.
bool MonoNum(int num, std::initializer_list<int> nums) {
    return Brush()[kId] == ElId::kMono && std::find(nums.begin(), nums.end(), num) != nums.end();
}

// The set the arrow keys step through for the brush, -1 none.
int ArrowSet() {
    const int id = Brush()[kId], num = Brush()[kNum];
    // The chest has to be caught here: it is not a mono, so the next test would give it the add
    // set.
    if (id == ElId::kChest || MonoNum(num, {1, 2, 3})) return kEl2Set;
    if (id != ElId::kMono || MonoNum(num, {0, 4, 5})) return kAddSet;
    return -1;
}

}  // namespace

// The match is exact. A cleared or unknown name gives -1, which Switch takes as nothing to turn.
int ElementSetByName(const std::string& name) {
    if (name == "add") return kAddSet;
    if (name == "num") return kNumSet;
    if (name == "el2") return kEl2Set;
    return -1;
}

void ElementBar::Start() {
    active = true;
    repeat.Start(kRepeatMs);
}

// With Tab held the two controls show the paired element's flag instead of the brush's own. This
// changes the display and leaves the record alone.
void ElementBar::ShowFlagValue() {
    const bool tab = e_keys.tab.IsDown();
    const LevelFileRecord& b = Brush();
    flag_num.SetNumber(tab ? b[kFlag20] : b[kFlag0]);
    flag_data.SetText(FlagValueText(tab ? b[kFlag21] : b[kFlag1]));
}

// Everything is reset before the layout is read, so a missing table leaves a bar with no controls
// and no pages rather than those of the previous kind.
void ElementBar::Rebuild() {
    LevelFileRecord& b = Brush();
    const std::string kind = E_KindName(0, b[kId], b[kAdd], b[kNum], b[kSkin]);
    // The num set has no selection to reset: the arrow keys step through the other two sets, and
    // Select stores an index for those alone.
    sets[kAddSet].selection = sets[kEl2Set].selection = 0;
    flag_on = extra_on = amount_on = el2pos_on = false;
    pick = false;
    // Input calls SetBlock only when the state changes. Starting from false makes its next pass
    // apply a block to the newly loaded controls.
    extra_blocked = el2pos_blocked = false;
    for (EditorButton* but : {&flag_num, &flag_data, &extra, &amount1, &amount2, &el2pos_x, &el2pos_y}) but->Unload();
    for (ElementButtonSet& s : sets) {
        // Old buttons and records stay in the arrays, but with zero counts no loop reaches them.
        s.page = 0;
        s.page_count = 0;
        for (int& c : s.count) c = 0;
    }
    try {
        const LuaRef main = GameData().GetGlobal("e_main");
        // A value that is no table is handed down unchanged instead of being indexed, so the
        // single check below catches a gap at either level.
        const LuaRef bar = main.IsTable() ? main["bar_el"] : main;
        const LuaRef k = bar.IsTable() && !kind.empty() ? bar[kind] : LuaRef(bar);
        if (!bar.IsTable() || !k.IsTable()) {
            Z_LOG(EngineLog::Error, "ElementBar::Rebuild: e_main.bar_el has no table for [" + kind + "]");
            return;
        }
        flag_on = k["is_flag"].ToBool();
        extra_on = k["is_extra"].ToBool();
        amount_on = k["is_amount"].ToBool();
        el2pos_on = k["is_el2pos"].ToBool();
        if (flag_on) {
            flag_num.Load(bar["def_but_flag_num"]);
            flag_data.Load(bar["def_but_flag_data"]);
            flag_num.SetNumber(b[kFlag0]);
            flag_data.SetText(FlagValueText(b[kFlag1]));
        }
        if (extra_on) {
            extra.Load(bar["def_but_extra"]);
            extra.SetNumber(b[kExtra]);
        }
        if (amount_on) {
            amount1.Load(bar["def_but_amount1"]);
            amount2.Load(bar["def_but_amount2"]);
            amount1.SetNumber(b[kAmount0]);
            amount2.SetNumber(b[kAmount1]);
        }
        if (el2pos_on) {
            el2pos_x.Load(bar["def_but_el2pos_x"]);
            el2pos_y.Load(bar["def_but_el2pos_y"]);
            el2pos_x.SetNumber(b[kPos2Col]);
            el2pos_y.SetNumber(b[kPos2Row]);
        }
        for (int s = 0; s < 3; ++s) {
            ElementButtonSet& set = sets[s];
            const LuaRef pages = k[kSetKeys[s]];
            if (!pages.IsTable()) continue;
            // Pages beyond the fixed array are ignored, as are buttons beyond a page's array
            // further down.
            set.page_count = std::min(pages.Length(), kBarPages);
            for (int p = 0; p < set.page_count; ++p) {
                const LuaRef page = pages[p + 1];
                // A page that is no table keeps its place with a count of 0, so the page numbers
                // used by switches do not shift.
                if (!page.IsTable()) continue;
                set.count[p] = std::min(page.Length(), kBarPageButtons);
                for (int i = 0; i < set.count[p]; ++i) {
                    const LuaRef entry = page[i + 1];
                    set.buttons[p][i].Load(entry);
                    // The slot may still hold the previous kind's record and target, so both are
                    // cleared before the entry is examined.
                    set.data[p][i] = LevelFileRecord{};
                    set.target[p][i].clear();
                    set.target_page[p][i] = 0;
                    if (!entry.IsTable()) continue;
                    // The reader fills one shared buffer, so the record is copied out before the
                    // next entry overwrites it. An entry whose data lacks pos or flag is refused
                    // and keeps an all-zero record, although Select uses neither field.
                    if (E_ReadRecord(entry["data"])) set.data[p][i] = E_RecordBuffer;
                    const LuaRef sw = entry["switch"];
                    if (sw.IsTable()) {
                        set.target[p][i] = sw[1].ToString();
                        // The layout counts pages from 1 and the arrays from 0, so a switch to
                        // page 2 is stored as 1. The range is checked later, in Switch.
                        set.target_page[p][i] = sw[2].ToInt() - 1;
                    }
                }
            }
        }
    } catch (const z_engine::Lua::Error&) {
        Z_LOG(EngineLog::Error, "ElementBar::Rebuild: the layout of [" + kind + "] is broken");
        return;
    }
    // The brush chooses its own buttons, without following switches.
    auto choose = [&](int s, auto&& match, bool current_page_only) {
        // The first match wins and ends the search, so later buttons with equal values are passed
        // over. The matching button may lie on a page that is not showing, unless
        // current_page_only is set.
        ElementButtonSet& set = sets[s];
        for (int p = 0; p < set.page_count; ++p) {
            if (current_page_only && p != set.page) continue;
            for (int i = 0; i < set.count[p]; ++i) {
                if (!match(set.data[p][i])) continue;
                Select(s, p, i);
                Switch(s, p, i, false);
                return;
            }
        }
    };
    // The order of the three calls matters. A match in the add or num set may turn the el2 set's
    // page, and the last call searches only the page that is then current.
    choose(kAddSet, [&](const LevelFileRecord& d) { return d[kAdd] == b[kAdd]; }, false);
    choose(kNumSet, [&](const LevelFileRecord& d) { return d[kNum] == b[kNum]; }, false);
    choose(kEl2Set,
           [&](const LevelFileRecord& d) { return d[kId] == b[kId2] && d[kAdd] == b[kAdd2] && d[kNum] == b[kNum2]; },
           true);
}

// Indexes outside the set change nothing. Otherwise the fields this set is responsible for are
// copied from the button's record into the brush, and the highlight moves to that button.
void ElementBar::Select(int s, int page, int i) {
    if (s < 0 || s > 2) return;
    ElementButtonSet& set = sets[s];
    if (page < 0 || page >= set.page_count || i < 0 || i >= set.count[page]) return;
    const LevelFileRecord& d = set.data[page][i];
    LevelFileRecord& b = Brush();
    switch (s) {
        case kAddSet:
            set.selection = i;
            b[kAdd] = d[kAdd];
            break;
        case kNumSet: b[kNum] = d[kNum]; break;
        default:
            set.selection = i;
            b[kId2] = d[kId];
            b[kAdd2] = d[kAdd];
            b[kNum2] = d[kNum];
            b[kSkin2] = d[kSkin];
            // The flag belonged to the former partner, so a chosen paired element starts with an
            // empty one.
            b[kFlag20] = b[kFlag21] = 0;
            break;
    }
    // All pages are cleared, not just the one showing, since the previous highlight may be on
    // another page.
    for (int p = 0; p < set.page_count; ++p)
        for (int j = 0; j < set.count[p]; ++j) set.buttons[p][j].SetSelect(false);
    set.buttons[page][i].SetSelect(true);
}

// With follow set, the first button of the new page is selected too, which writes it into the
// brush. Select does not call Switch, so a followed switch goes one step and cannot run in a
// circle.
void ElementBar::Switch(int s, int page, int i, bool follow) {
    if (s < 0 || s > 2 || page < 0 || page >= sets[s].page_count || i < 0 || i >= sets[s].count[page]) return;
    const int t = ElementSetByName(sets[s].target[page][i]);
    if (t < 0) return;
    ElementButtonSet& target = sets[t];
    if (target.page_count == 0) return;  // a set without pages keeps its page
    // For example, a stored page of 6 in a set with 3 pages becomes 2, the last one.
    target.page = std::clamp(sets[s].target_page[page][i], 0, target.page_count - 1);
    if (follow) Select(t, target.page, 0);
}

// Ends the picking that Input started, whether or not a cell was chosen. A -1 in either coordinate
// means none, and the brush keeps the cell it had.
void ElementBar::SetEl2Pos(int col, int row) {
    pick = false;
    el2pos_x.SetMark(false);
    el2pos_y.SetMark(false);
    if (col == -1 || row == -1) return;
    Brush()[kPos2Col] = col;
    Brush()[kPos2Row] = row;
    el2pos_x.SetNumber(col);
    el2pos_y.SetNumber(row);
}

void ElementBar::Input() {
    if (!active) return;
    LevelFileRecord& b = Brush();
    if (flag_on) {
        const bool tab = e_keys.tab.IsDown();
        // pair[0] is the group and pair[1] the value. This works because each flag's two fields
        // are neighbours in the record, so kFlag1 and kFlag21 must stay directly after kFlag0 and
        // kFlag20.
        int* pair = tab ? &b[kFlag20] : &b[kFlag0];
        const bool nc = flag_num.TakeClick(), nr = flag_num.TakeRightClick();
        const bool vc = flag_data.TakeClick(), vr = flag_data.TakeRightClick();
        const bool t = e_keys.tab.IsPressed() || e_keys.tab.IsReleased();
        // A right click on the group clears the value as well. If the value is clicked in the same
        // pass, it steps from that 0 and ends at -1.
        const int stepped = vc ? StepFlagValue(nr ? 0 : pair[1]) : pair[1];
        // Pressing or releasing Tab changes no value, but the controls must be refreshed because
        // the other pair is now shown.
        if (vr || vc || nc || nr || t) {
            // A right click on either control clears both numbers. A left click on the group
            // counts up to 30 and then returns to 0.
            pair[0] = (nr || vr) ? 0 : nc ? (pair[0] + 1 > kMaxGroup ? 0 : pair[0] + 1) : pair[0];
            pair[1] = vr ? 0 : vc ? stepped : nr ? 0 : pair[1];
            ShowFlagValue();
            E_HideCursor();
        }
    }
    if (extra_on) {
        const bool block = b[kId] == ElId::kMono && b[kNum] >= 0 && b[kNum] <= 3;
        // The number is cleared once, when the block begins, not on every pass.
        if (block && !extra_blocked) {
            extra.SetBlock(1, false);
            b[kExtra] = 0;
            extra.SetNumber(0);
        } else if (!block && extra_blocked) {
            extra.SetBlock(0, false);
        }
        extra_blocked = block;
        const EditorModel& m = g_editor_model;
        if (extra.TakeClick()) {
            // List numbers run from 0 to one less than the count: with 3 lists the clicks give 1,
            // 2, 0.
            b[kExtra] = b[kExtra] + 1 >= m.list_count[m.cur_arr] ? 0 : b[kExtra] + 1;
            extra.SetNumber(b[kExtra]);
            E_HideCursor();
        }
        if (extra.TakeRightClick()) {
            b[kExtra] = 0;
            extra.SetNumber(0);
            E_HideCursor();
        }
    }
    if (amount_on) {
        const int step = e_keys.control.IsDown() ? 5 : 1;
        const bool ac = amount1.TakeClick(), ar = amount1.TakeRightClick();
        const bool bc = amount2.TakeClick(), br = amount2.TakeRightClick();
        if (b[kId] == ElId::kTrans) {
            if (ac) b[kAmount0] = b[kAmount0] + 1 > kMaxAmount ? 0 : b[kAmount0] + 1;
            if (ar) b[kAmount0] = 0;
            // For a trans the second number is derived from the group in the first and recomputed
            // on each pass. Clicks on its control therefore do not change it.
            b[kAmount1] = b[kAmount0] < 1 ? 0 : E_FlagGroupCountOf(b[kAmount0]);
        } else {
            if (ac) {
                // The first number may not pass the second. From {4,6} a click with Control held
                // gives 9, which is above 6, so it starts again at 1.
                b[kAmount0] += step;
                if (b[kAmount0] > kMaxAmount) b[kAmount0] = 1;
                if (b[kAmount1] < b[kAmount0]) b[kAmount0] = 1;
            }
            if (bc) {
                b[kAmount1] += step;
                // The second number wraps to the first, not to 1: from {4,28} a step of 5 gives
                // 33, so it becomes 4.
                if (b[kAmount1] > kMaxAmount) b[kAmount1] = b[kAmount0];
            }
            if (ar || br) b[kAmount0] = b[kAmount1] = 1;
        }
        amount1.SetNumber(b[kAmount0]);
        amount2.SetNumber(b[kAmount1]);
        if (ac || ar || bc || br) E_HideCursor();
    }
    if (el2pos_on) {
        // This is tested after the amounts were handled, so a chest raised from {1,1} to {1,2} in
        // this pass loses its second cell at once.
        const bool block = (b[kId] == ElId::kChest && !(b[kAmount0] == 1 && b[kAmount1] == 1)) ||
                           MonoNum(b[kNum], {0, 1, 4, 5});
        if (block && !el2pos_blocked) {
            el2pos_x.SetBlock(1, false);
            el2pos_y.SetBlock(1, false);
            b[kPos2Col] = b[kPos2Row] = -1;
            el2pos_x.SetNumber(-1);
            el2pos_y.SetNumber(-1);
        } else if (!block && el2pos_blocked) {
            el2pos_x.SetBlock(0, false);
            el2pos_y.SetBlock(0, false);
        }
        el2pos_blocked = block;
        // The single | asks both buttons; with || a click on the first would leave the second
        // unasked.
        const bool click = el2pos_x.TakeClick() | el2pos_y.TakeClick();
        const bool right = el2pos_x.TakeRightClick() | el2pos_y.TakeRightClick();
        if (click) {
            // A second click leaves picking again. The cell itself arrives through SetEl2Pos.
            pick = !pick;
            el2pos_x.SetMark(pick);
            el2pos_y.SetMark(pick);
            E_HideCursor();
        }
        if (right) {
            b[kPos2Col] = b[kPos2Row] = -1;
            el2pos_x.SetNumber(-1);
            el2pos_y.SetNumber(-1);
        }
    }

    // Arrow keys with auto-repeat.
    bool arrows[4] = {};
    bool any_pressed = false;
    for (int i = 0; i < 4; ++i) any_pressed |= e_keys.step_arrow[i].IsPressed();
    // A new press acts at once and restarts the countdown, and keys merely held are left out of
    // that step. When the countdown runs out without a new press, the held keys count.
    if (any_pressed) {
        repeat.Start(kRepeatMs);
        for (int i = 0; i < 4; ++i) arrows[i] = e_keys.step_arrow[i].IsPressed();
    } else if (repeat.Update()) {
        repeat.Start(kRepeatMs);
        for (int i = 0; i < 4; ++i) arrows[i] = e_keys.step_arrow[i].IsDown();
    }
    // Fixed for the whole pass, so a click that changes the brush's number below does not change
    // which set the arrows step.
    const int arrow_set = ArrowSet();
    auto step_arrows = [&](int s) {
        ElementButtonSet& set = sets[s];
        // With one button or none there is nowhere to go, and the modulo below needs a count above
        // zero.
        if (arrow_set != s || set.page < 0 || set.page >= set.page_count || set.count[set.page] <= 1) return;
        if (!(arrows[0] || arrows[1] || arrows[2] || arrows[3])) return;
        const int n = set.count[set.page];
        int sel = set.selection;
        // The first two keys wrap and the other two jump by five without wrapping. With 12
        // buttons, 0 steps back to 11, while 9 cannot jump forward because 14 is out of range.
        // Adding n keeps the left operand of the modulo from going negative.
        if (arrows[0]) sel = (sel + n - 1) % n;
        if (arrows[1]) sel = (sel + 1) % n;
        if (arrows[2] && sel - 5 >= 0) sel -= 5;
        if (arrows[3] && sel + 5 < n) sel += 5;
        // Without this, a blocked jump would select the same button again and follow its switch a
        // second time.
        if (sel == set.selection) return;
        Select(s, set.page, sel);
        Switch(s, set.page, sel, true);
        E_HideCursor();
    };
    auto clicks = [&](int s) {
        ElementButtonSet& set = sets[s];
        if (set.page < 0 || set.page >= set.page_count) return;
        for (int i = 0; i < set.count[set.page]; ++i) {
            if (!set.buttons[set.page][i].TakeClick()) continue;
            Select(s, set.page, i);
            Switch(s, set.page, i, true);
            E_HideCursor();
        }
    };
    // The sets are handled one after another, so a page turned by a switch in an earlier set is
    // already the one a later set works on.
    step_arrows(kAddSet);
    clicks(kAddSet);
    clicks(kNumSet);
    step_arrows(kEl2Set);
    clicks(kEl2Set);
}

void ElementBar::Render() {
    if (!active) return;
    if (flag_on) {
        flag_num.Render();
        flag_data.Render();
    }
    if (extra_on) extra.Render();
    if (amount_on) {
        amount1.Render();
        amount2.Render();
    }
    if (el2pos_on) {
        el2pos_x.Render();
        el2pos_y.Render();
    }
    for (ElementButtonSet& set : sets) {
        // A set without pages fails this test, since its page 0 is not below a count of 0.
        if (set.page < 0 || set.page >= set.page_count) continue;
        for (int i = 0; i < set.count[set.page]; ++i) set.buttons[set.page][i].Render();
    }
}
