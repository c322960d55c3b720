/*
 * Runs a scrolling tape of award panels, with all of its state in g_aw. A25_Open reads the layout
 * table, builds the panels and picks the starting place. From then on the thumb's travel is the
 * value that counts: arrows, wheel and dragging change it and call A25_ApplyScroll, which derives
 * the top row from it and lets A25_LayoutTape move and show the panels. That layout also clears
 * the new flag in the player's profile when a new award comes into view. A25_Vanish just starts
 * the closing effects, and A25_Update closes the window when they are done.
 */
#include "game/map/a25_awards_window.h"

#include <algorithm>
#include <cmath>

#include <boost/format.hpp>

#include "engine/core/z_input.h"
#include "engine/core/z_log.h"
#include "engine/fx/z_fx.h"
#include "engine/gui/z_gui_factory.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/progress/awards.h"
#include "game/save/map_tables.h"
#include "game/services/dialog_shadow.h"
#include "game/services/frame_state.h"
#include "game/services/game_keys.h"
#include "game/services/intersect_shapes.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"

namespace {

using z_engine::NodePtr;

constexpr WindowId kWindow = kWin25Awards;
// From this number up a channel carries the value itself instead of an index: 1007 stands for a
// value of 7.
constexpr int kRunWinsChannel = 1000;
// These two awards show no number beside the bar once they are achieved.
constexpr int kRunAwardA = 49, kRunAwardB = 50;

AwardsWindowState g_aw;

template <class T>
boost::shared_ptr<T> NodeAs(const std::string& name) {
    return z_engine::NodeFactory::Instance().GetNodeAs<T>(name);
}

// A missing node or effect counts as finished, so the window can't get stuck appearing or
// vanishing.
bool FxDone(const NodePtr& node) {
    if (!node) return true;
    const auto fx = node->GetFx();
    return !fx || fx->IsFinished();
}

// The award's title or description; a text the data lacks shows empty, logged.
std::string AwardText(const std::string& key, int which) {
    using namespace MapTables;
    const LuaRef texts = z_engine::Lua::Instance().GetGlobal("texts");
    const LuaRef entry = Field(Field(Field(texts, "a25_treasures"), "award_texts"), key);
    const std::string text = TextAt(entry, which);
    if (!entry.IsTable()) Z_LOG(EngineLog::Error, "A25_Open: texts.a25_treasures.award_texts." + key + " is missing");
    return text;
}

// With the exceptions off, a pattern with too few or too many placeholders still gives a string
// instead of throwing while the window is being built.
std::string Format2(const std::string& pattern, int a, int b) {
    boost::format f(pattern);
    f.exceptions(boost::io::no_error_bits);
    return (f % a % b).str();
}

// The text node of one line (or two), and the second form when the text needs more.
boost::shared_ptr<z_engine::TextNode> TextFor(const std::string& first, const std::string& second, const std::string& text,
                                              int lines, std::string& name) {
    name = first;
    auto node = NodeAs<z_engine::TextNode>(first);
    if (!node) return node;
    node->SetText(text);
    // The line count means something only after SetText. A title that wraps to two lines exceeds
    // its limit of 1 and moves to the second node, and name tells the caller which node was used.
    if (node->GetLineCount() > lines) {
        name = second;
        node = NodeAs<z_engine::TextNode>(second);
        if (node) node->SetText(text);
    }
    return node;
}

// Needs the tape, icon and offset fields of g_aw already read, and panel 0 built first, since the
// later bars use the rectangle measured there.
void BuildPanel(int i, int y) {
    AwardsWindowState& s = g_aw;
    AwardPanel& p = s.panels[i];
    p = AwardPanel{};
    const std::string key = AwardName(i, 1);
    const bool achieved = PlayerProfile.award_ach[i] != 0;
    p.panel = DialogNode("a25_a_panel");
    p.panel->SetPosition(static_cast<float>(s.tape_x), static_cast<float>(y), true);
    p.icon_name = "a25_xicon_" + key + (achieved ? "_a" : "_n");
    p.icon = DialogNode(p.icon_name);
    p.icon->SetPosition(s.icon_x, s.icon_y, true);
    AddDialogChild(p.panel, p.icon);

    p.bar_back = DialogNode("a25_a_panel_progress_e");
    p.bar = NodeAs<z_engine::SpriteNode>("a25_a_panel_progress_f");
    // The full bar is measured once, on the first panel and before any bar is narrowed. The other
    // panels rely on these corners.
    if (i == 0 && p.bar) {
        float w = 0, h = 0;
        p.bar->sprite.GetTextureRect(&s.bar_x0, &s.bar_y0, &w, &h);
        s.bar_x1 = s.bar_x0 + w;
        s.bar_y1 = s.bar_y0 + h;
    }
    // A negative channel means the award counts nothing, and its panel gets neither bar nor
    // numbers.
    const int channel = AwardChannel(i);
    p.progress = channel >= 0;
    if (p.progress) {
        // A channel below kStatChannels indexes the saved statistics. One between that and 1000
        // has no source and reads as 0, which keeps the index inside the array.
        const int value = channel >= kRunWinsChannel
                              ? channel - kRunWinsChannel
                              : (channel < kStatChannels ? PlayerProfile.award_stat[channel] : 0);
        const int threshold = AwardThreshold(i);
        const float full = s.bar_x1 - s.bar_x0;
        p.bar_w = full;
        if (achieved) {
            p.nums_text = i == kRunAwardA || i == kRunAwardB ? std::string() : FormatDialogText("%1%", value);
        } else {
            // A threshold of 0 would divide by zero: such a bar shows full.
            float w = threshold > 0 ? static_cast<float>(value) * full / static_cast<float>(threshold) : full;
            // The width stays between 1 and the full bar. With a full width of 200, a value of 30
            // out of 120 gives 50, a value of 0 gives 1, and 150 out of 120 stops at 200.
            if (w <= 0) w = 1;
            if (w >= full) w = full;
            p.bar_w = w;
            if (p.bar) p.bar->sprite.SetTextureRect(s.bar_x0, s.bar_y0, w, s.bar_y1 - s.bar_y0);
            const std::string pattern = DialogText("a25_treasures", "nums");
            if (pattern.empty()) Z_LOG(EngineLog::Error, "A25_Open: texts.a25_treasures.nums is missing");
            p.nums_text = Format2(pattern, value, threshold);
        }
        p.nums = NodeAs<z_engine::TextNode>("nt_a25_panel_nums");
        if (p.nums) p.nums->SetText(p.nums_text);
        AddDialogChild(p.panel, p.bar_back);
        AddDialogChild(p.panel, p.bar);
        AddDialogChild(p.panel, p.nums);
    }
    p.title = TextFor("nt_a25_panel_title_1", "nt_a25_panel_title_2", AwardText(key, 1), 1, p.title_name);
    p.desc = TextFor("nt_a25_panel_desc_1", "nt_a25_panel_desc_2", AwardText(key, 2), 2, p.desc_name);
    // Without a bar the title and description shift by the table's offsets from where their own
    // nodes stand.
    if (!p.progress) {
        for (auto [node, dy] : {std::pair{p.title, s.title_dy}, std::pair{p.desc, s.desc_dy}})
            if (node) {
                const hgeVector at = node->GetPosition();
                node->SetPosition(at.x, at.y + static_cast<float>(dy), true);
            }
    }
    AddDialogChild(p.panel, p.title);
    AddDialogChild(p.panel, p.desc);
    AddDialogChild(s.root, p.panel);
}

// The state is also the index of the thumb picture: 0 at rest, 1 under the pointer, 2 while
// dragged. Changes go through here so that the picture follows the state.
void SetState(int state) {
    g_aw.scroll_state = state;
    A25_ShowScrollState();
}

}  // namespace

void A25_Open() {
    AwardsWindowState& s = g_aw;
    // The reset drops the nodes of the last opening and sets the highlight count to zero, so it
    // comes before anything is stored.
    s = AwardsWindowState{};
    WindowRegistry::Open(kWindow);
    s.appearing = true;
    s.vanishing = false;
    // Saved before the flag is raised; the other way round A25_Close would leave the shadow flag
    // up for good.
    s.shadow_was_up = ShadowUp;
    ShadowUp = true;

    s.root = DialogNode("a25_a_main");
    s.frame = DialogNode("a25_win");
    s.shadow = DialogNode("windows_shadow");
    if (WindowRegistry::IsOpen(kWin21MainMenu)) StartNodeFx(s.shadow, "windows_shadow_appear_instantly");
    AddDialogChild(s.root, s.frame);
    s.root->StartFx("win_cloud_app_norm");
    if (const auto fx = s.root->GetFx()) fx->Start(512, 384, 512, 384, 1);

    s.ok = DialogButton("a25_ok", [](z_engine::Gui::Button*) { A25_OnOk(); });
    s.next = DialogButton("a25_next", [](z_engine::Gui::Button*) { A25_OnNext(); });
    s.prev = DialogButton("a25_prev", [](z_engine::Gui::Button*) { A25_OnPrev(); });
    AddDialogChild(s.root, s.ok);
    AddDialogChild(s.root, s.next);
    AddDialogChild(s.root, s.prev);

    using namespace MapTables;
    const LuaRef t = Global("a25_treasures");
    s.title_dy = Int(t, "panel_no_progress_title_dy");
    s.desc_dy = Int(t, "panel_no_progress_desc_dy");
    const LuaRef draw = Field(t, "tape_draw_borders_y"), newfx = Field(t, "tape_newfx_borders_y");
    s.draw_top = IntAt(draw, 1);
    s.draw_bottom = IntAt(draw, 2);
    s.newfx_top = IntAt(newfx, 1);
    s.newfx_bottom = IntAt(newfx, 2);
    const hgeVector icon = PairOf(t, "a25_treasures", "panel_icon_pos");
    s.icon_x = icon.x;
    s.icon_y = icon.y;
    s.tape_x = Int(t, "tape_x");
    s.tape_y = Int(t, "tape_y");
    s.panel_h = Int(t, "tape_panel_h");
    s.space_h = Int(t, "tape_space_h");
    // The step and the tape offset divide by 52 - V and by H: V stays within 1..51, H at least 1.
    s.visible = std::clamp(Int(t, "tape_num_panels_visible"), 1, kAwards - 1);
    // One row takes a panel and the space below it. With panels of 90 and a space of 10 the pitch
    // is 100, and with 4 of 52 visible the tape can move by 48 rows, or 4800.
    s.pitch = s.panel_h + s.space_h;
    s.range = (kAwards - s.visible) * s.pitch;

    for (int i = 0; i < kAwards; ++i) {
        s.panel_y[i] = s.tape_y + i * s.pitch;
        BuildPanel(i, s.panel_y[i]);
    }
    static const char* const kThumbs[3] = {"button_a25_scrool_n", "button_a25_scrool_c", "button_a25_scrool_p"};
    for (int k = 0; k < 3; ++k) s.thumb[k] = DialogNode(kThumbs[k]);
    s.scroll_state = 0;
    s.travel = 0;
    s.thumb_h = std::max(Int(t, "but_scrool_h"), 1);
    s.thumb_y0 = Int(t, "but_scrool_y_winstart");
    // The thumb runs in the column of the next arrow. Both are children of the root, so the x can
    // be used as it is.
    s.thumb_x = s.next ? static_cast<int>(s.next->GetPosition().x) : 0;
    s.root_y = static_cast<int>(s.root->GetPosition().y);
    // The thumb's whole travel is shared among the rows that can stand at the top. With a travel
    // of 480 and 4 visible panels the step is 10, so row 3 stands at 30 and the last top row, 48,
    // at 480.
    s.step = static_cast<float>(s.thumb_h) / static_cast<float>(kAwards - s.visible);
    float sum = 0;
    for (int i = 0; i < kAwards; ++i) {
        s.steps[i] = sum;
        sum += s.step;
    }
    // Starts at the first award that is won and still new. Near the end its step may lie past the
    // thumb's travel: award 50 gives 500 in the example above, A25_ApplyScroll cuts that to 480,
    // and the award shows among the last four.
    for (int i = 0; i < kAwards; ++i)
        if (PlayerProfile.award_ach[i] == 1 && PlayerProfile.award_new[i] == 1) {
            s.travel = s.steps[i];
            break;
        }
    for (const NodePtr& thumb : s.thumb) AddDialogChild(s.root, thumb);
    A25_ApplyScroll();
    A25_ShowScrollState();
    PlayDialogSound("win_normal_app");
}

// Brings everything that depends on travel up to date, and must follow each change of it. Travel
// is clamped here, so callers may pass a value outside the range.
void A25_ApplyScroll() {
    AwardsWindowState& s = g_aw;
    s.travel = std::clamp(s.travel, 0.0f, static_cast<float>(s.thumb_h));
    s.thumb_y = static_cast<int>(s.travel) + s.thumb_y0;
    // The thumb is placed relative to the root, while the mouse is read in screen coordinates;
    // this is the value dragging compares with the mouse.
    s.thumb_screen_y = s.root_y + s.thumb_y;
    for (const NodePtr& thumb : s.thumb)
        if (thumb) thumb->SetPosition(static_cast<float>(s.thumb_x), static_cast<float>(s.thumb_y), true);
    // The tape moves by whole rows, the row nearest the thumb at its top: panels are shown or
    // hidden whole, so a tape between two rows would leave a row's gap above the first shown.
    s.first_row = std::clamp(static_cast<int>(std::lround(s.travel / s.step)), 0, kAwards - s.visible);
    // With a step of 10, a travel of 34 gives row 3 and one of 36 gives row 4. At a pitch of 100
    // the tape then moves up by 300 or 400.
    s.offset = static_cast<float>(s.first_row * s.pitch);
    A25_LayoutTape();
}

void A25_LayoutTape() {
    AwardsWindowState& s = g_aw;
    const int top = s.tape_y - static_cast<int>(s.offset);
    for (int i = 0; i < kAwards; ++i) {
        AwardPanel& p = s.panels[i];
        const int y = top + i * s.pitch;
        s.panel_y[i] = y;
        if (!p.panel) continue;
        p.panel->SetPosition(static_cast<float>(s.tape_x), static_cast<float>(y), true);
        // A panel is shown or hidden by the y of its position alone, and both borders count as
        // inside.
        p.panel->SetVisible(s.draw_top <= y && y <= s.draw_bottom);
        // Here the borders themselves count as outside, unlike the drawing borders. Clearing the
        // flag at once keeps later layouts from starting the effect again, and since it lives in
        // the profile, the next opening won't repeat it either.
        if (PlayerProfile.award_ach[i] == 1 && PlayerProfile.award_new[i] == 1 && s.newfx_top < y && y < s.newfx_bottom) {
            PlayerProfile.award_new[i] = 0;
            p.new_fx = DialogNode("a25_a_panel_new_fx");
            AddDialogChild(p.panel, p.new_fx);
            StartNodeFx(p.icon, "a25_panel_newfx_icon");
            ++s.highlights;
        }
    }
}

void A25_ShowScrollState() {
    for (int k = 0; k < 3; ++k)
        if (g_aw.thumb[k]) g_aw.thumb[k]->SetVisible(k == g_aw.scroll_state);
}

void A25_OnNext() {
    AwardsWindowState& s = g_aw;
    // Takes the first stop strictly beyond the thumb, so a travel of 30 goes to 40. The loop ends
    // at the last row that can stand on top; there no stop is left and the tape stays.
    for (int i = 0; i <= kAwards - s.visible; ++i)
        if (s.steps[i] > s.travel) {
            s.travel = s.steps[i];
            break;
        }
    A25_ApplyScroll();
}

void A25_OnPrev() {
    AwardsWindowState& s = g_aw;
    // Begins one stop before the last, so a small rounding difference in the summed last stop
    // can't use up a press without moving a row.
    for (int i = kAwards - 1 - s.visible; i >= 0; --i)
        if (s.steps[i] < s.travel) {
            s.travel = s.steps[i];
            break;
        }
    A25_ApplyScroll();
}

void A25_OnOk() { A25_Vanish(); }

// Starts the effects and returns. While vanishing is set the input is ignored, and A25_Update
// closes the window once the root's effect ends.
void A25_Vanish() {
    AwardsWindowState& s = g_aw;
    s.vanishing = true;
    StartNodeFx(s.root, "win_cloud_dis_norm");
    StartNodeFx(s.shadow, "windows_shadow_disappear_normal");
    PlayDialogSound("win_normal_dis");
}

void A25_Close() {
    AwardsWindowState& s = g_aw;
    z_engine::ResourceManager::UnloadGroup("25");
    ShadowUp = s.shadow_was_up;
    A3_ShowAll();
    WindowRegistry::Close(kWindow);
}

void A25_Input() {
    AwardsWindowState& s = g_aw;
    if (!WindowRegistry::IsOpen(kWindow) || s.appearing || s.vanishing) return;
    // During a drag the window can't be dismissed, and the buttons, wheel and hover test below are
    // skipped too.
    const bool dragging = s.scroll_state == 2;
    if (!dragging && DialogDismissed("win_vert_s1")) {
        A25_OnOk();
        return;
    }
    const hgeVector mouse = InputState::GetMousePos();
    if (dragging) {
        SetFrameCursor("cursor_hand");
        const int my = static_cast<int>(mouse.y);
        // The thumb holds still until the pointer leaves the height where it was pressed, so a
        // press off its centre doesn't make it jump. With the thumb at 300 and a press at 306
        // nothing moves at 306; at 308 the travel grows by 8.
        if (my != s.thumb_screen_y && my != s.press_y) {
            // Once the drag has begun the pressed height loses its special meaning, and the thumb
            // follows the pointer there as well.
            s.press_y = -1000;
            if (my > s.thumb_screen_y)
                s.travel = std::min(s.travel + static_cast<float>(my - s.thumb_screen_y), static_cast<float>(s.thumb_h));
            else
                s.travel = std::max(s.travel - static_cast<float>(s.thumb_screen_y - my), 0.0f);
            A25_ApplyScroll();
        }
        if (key_click.IsReleased()) {
            // The thumb settles where the row shown stands, so the arrows step on from there.
            s.travel = s.steps[s.first_row];
            A25_ApplyScroll();
            SetState(0);
        }
        return;
    }
    // The hit shape is tested on the screen, so the root's position is added to the thumb's own.
    const hgeVector root = s.root ? s.root->GetPosition() : hgeVector();
    const bool on_thumb = IntersectShapes::Hit("common", "a25_but_scrool", static_cast<int>(static_cast<float>(s.thumb_x) + root.x),
                                               static_cast<int>(static_cast<float>(s.thumb_y) + root.y));
    if (on_thumb) {
        SetFrameCursor("cursor_hand");
        if (s.scroll_state == 0) {
            PlayDialogSound("g_task_cover");
            SetState(1);
        }
    } else if (s.scroll_state == 1) {
        SetState(0);
    }
    // State 1 is required, so a drag can start on the thumb only. Returning here keeps the same
    // press from reaching the buttons.
    if (key_click.IsPressed() && s.scroll_state == 1) {
        s.press_y = static_cast<int>(mouse.y);
        SetState(2);
        return;
    }
    if (key_click.IsReleased()) SetState(0);
    const int wheel = InputState::GetMouseWheel();
    // One row per wheel notch: a positive count goes towards the first award, a negative one
    // towards the last. The sign lets just one of the two loops run.
    for (int n = 0; n < wheel; ++n) A25_OnPrev();
    for (int n = 0; n > wheel; --n) A25_OnNext();
    // The OK button may start the closing in the middle of this loop; the buttons after it are
    // then left out.
    for (const auto& b : {s.ok, s.next, s.prev})
        if (b && !s.vanishing) b->UpdateElement();
}

void A25_Update() {
    AwardsWindowState& s = g_aw;
    if (!WindowRegistry::IsOpen(kWindow)) return;
    if (s.vanishing && FxDone(s.root)) {
        s.vanishing = false;
        A25_Close();
        return;
    }
    if (s.appearing && FxDone(s.root)) s.appearing = false;
}

void A25_Render() {
    const AwardsWindowState& s = g_aw;
    if (!WindowRegistry::IsOpen(kWindow)) return;
    // The window draws its shadow only when none was up at opening, so the screen isn't darkened
    // twice, and draws it before the root so that it lies beneath.
    if (!s.shadow_was_up && s.shadow) z_engine::UpdateAndDrawNode(s.shadow);
    if (s.root) z_engine::UpdateAndDrawNode(s.root);
}

const AwardsWindowState& A25_State() { return g_aw; }
