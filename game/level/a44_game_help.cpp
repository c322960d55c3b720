/*
 * Shows the unlocked pages of the Lua table a44_gamehelp by refilling one holder node.
 * A44_ShowSection collects the page lists into g_help, and A44_ShowPage then puts the nodes of the
 * current page under the holder; a new section needs both calls in that order, a new page only the
 * second. To leave, A44_Vanish starts the scroll, A44_Update steps it and A44_Close undoes what
 * A44_Open set on the menu or the level. A44_UnlockPages works on the data and the profile alone.
 */
#include "game/level/a44_game_help.h"

#include <boost/format.hpp>

#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_text_node.h"
#include "game/level/level_sequences.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/save/help_topics.h"
#include "game/save/level_records.h"
#include "game/services/dialog_shadow.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"

namespace {

constexpr WindowId kWindow = kWin44GameHelp;
constexpr int kPageMax = 30;
constexpr int kItemMax = 10;
constexpr float kDropY = 410.0f;
constexpr float kSettleY = 380.0f;
constexpr const char* kShape = "win_huge";
constexpr const char* kSections[3] = {"mode_1", "mode_2", "mode_3"};

using z_engine::LuaRef;

// The arrays are filled from the front, and entries at or past page_count may be stale. item_count
// and item_name share the page's index.
struct HelpState {
    int section = 0;
    int page = 0;
    int page_count = 0;
    std::string page_name[kPageMax];
    int page_topic[kPageMax] = {};
    int item_count[kPageMax] = {};
    std::string item_name[kPageMax][kItemMax];
    z_engine::NodePtr holder;
    boost::shared_ptr<z_engine::TextNode> counter;
    std::string counter_pattern;
    std::string counter_text;
    z_engine::NodePtr active_mark;
    hgeColorRGB inactive_colour;
    DialogButtonPtr section_button[3];
    DialogButtonPtr ok, next, prev;
};
HelpState g_help;

DialogWindow& Frame() { return DialogFrame(kWindow); }

// A value that is no table comes back unchanged, so a missing section passes as nil through a
// chain of lookups instead of being indexed.
LuaRef Key(const LuaRef& t, const std::string& key) { return t.IsTable() ? t[key] : t; }
LuaRef Item(const LuaRef& t, int i) { return t.IsTable() ? t[i] : t; }

LuaRef Section(int s) { return Key(GameData().GetGlobal("a44_gamehelp"), kSections[s]); }

// "max_pages" of a section, held to the window's 30 places.
int MaxPages(const LuaRef& section, const char* name) {
    const int n = Key(section, "max_pages").ToInt();
    if (n > kPageMax) {
        Z_LOGF(EngineLog::Warning, boost::format("a44: %1% has %2% pages, %3% kept") % name % n % kPageMax);
        return kPageMax;
    }
    // A negative count becomes 0, so the loops over the pages do not run.
    return n < 0 ? 0 : n;
}

std::string Counter(int page, int count) {
    std::string s = g_help.counter_pattern;
    // Replaces each occurrence of the mark. The search resumes at the inserted number, which holds
    // no percent sign and so cannot match again. With the pattern "%1% / %2%", page 2 of 5 becomes
    // "2 / 5".
    const auto fill = [&s](const std::string& mark, int v) {
        for (std::string::size_type at = s.find(mark); at != std::string::npos; at = s.find(mark, at))
            s.replace(at, mark.size(), std::to_string(v));
    };
    fill("%1%", page);
    fill("%2%", count);
    return s;
}

void Colour(const DialogButtonPtr& b, const hgeColorRGB& c) {
    if (b) b->SetColor(c.r, c.g, c.b, c.a);
}

// The help page of a level mode; empty for the modes without one.
const char* ModePage(const std::string& mode) {
    static const char* const kPairs[][2] = {{"crash", "mode_crash"}, {"weapon", "mode_weapon"}, {"gold", "mode_gold"},
                                             {"object", "mode_object"}, {"bonus", "mode_bonus"}, {"shell", "mode_extra"},
                                             {"puzzle", "mode_puzzle"}, {"crystal", "mode_crystal"}};
    for (const auto& p : kPairs)
        if (mode == p[0]) return p[1];
    // Modes such as battle and phoenix end here, and Build then stays on page 0.
    return "";
}

// The order matters: the colour and the buttons must exist before A44_ShowSection, which tints the
// leafing buttons and puts the mark on the section's button. The holder and the counter must exist
// before A44_ShowPage.
void Build() {
    DialogWindow& w = Frame();
    HelpState& h = g_help;
    h = HelpState{};
    h.inactive_colour = GameDataColor("a3_map", "color_button_play_noactive");
    w.appear_phase = 0;
    w.background = DialogNode("win_scrool_2_dark");
    w.logo = DialogNode("win_huge_logo");
    w.shadow = DialogNode("windows_shadow");
    h.active_mark = DialogNode("a44_active");
    h.section_button[0] = DialogButton("a44_mode_1", &A44_OnSection1);
    h.section_button[1] = DialogButton("a44_mode_2", &A44_OnSection2);
    h.section_button[2] = DialogButton("a44_mode_3", &A44_OnSection3);
    h.ok = DialogButton("a44_ok", &A44_OnOk);
    h.next = DialogButton("a44_next", &A44_OnNext);
    h.prev = DialogButton("a44_prev", &A44_OnPrev);
    for (const DialogButtonPtr& b : {h.section_button[0], h.section_button[1], h.section_button[2], h.ok, h.next, h.prev})
        AddDialogChild(w.background, b);
    h.holder = DialogNode("empty");
    h.counter_pattern = DialogText("a44_gamehelp", "counter");
    h.counter = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>("nt_a44_counter");
    h.section = 0;
    h.page = 0;
    A44_ShowSection();
    const std::string first = ModePage(CurrentLevel.mode);
    // A44_ShowSection has set the page to 0, so the mode's page is picked after it. A locked page
    // is not in the list, and the book then opens at its first page.
    for (int i = 0; !first.empty() && i < h.page_count; ++i)
        if (h.page_name[i] == first) {
            h.page = i;
            break;
        }
    A44_ShowPage();
    AddDialogChild(w.background, h.holder);
    AddDialogChild(w.background, h.counter);
    AddDialogChild(w.background, h.active_mark);
    AddDialogChild(w.background, w.logo);
    StartNodeFx(w.logo, "a35_logo_app");
    DialogScrollIn(w, kDropY);
}

}  // namespace

void A44_Open() {
    WindowRegistry::Open(kWindow);
    // A Lua error ends Build where it stands; what was assigned before stays in place, and the
    // window is still marked open.
    try {
        Build();
    } catch (const z_engine::Lua::Error&) {
        Z_LOG(EngineLog::Warning, "a44: the help data is incomplete");
    }
    DialogWindow& w = Frame();
    DialogMarkOpen(w);
    // Over the in-game menu the level is already held by that menu, so only the menu is marked as
    // having a child. Without it this window sets overlay_open itself, and A44_Close follows the
    // same split.
    if (WindowRegistry::IsOpen(kWin4IngameMenu)) {
        DialogFrame(kWin4IngameMenu).child_open = true;
        DialogShowOpener(DialogFrame(kWin4IngameMenu), false);
    } else {
        CloseLevelCovers();
        CurrentLevel.overlay_open = true;
    }
    PlayDialogSound(kScrollFamily.open_sound);
}

// Rebuilds the page list from the profile, so topics unlocked since the last call show up here. It
// leaves the shown nodes alone until A44_ShowPage runs.
void A44_ShowSection() {
    HelpState& h = g_help;
    h.page = 0;
    const LuaRef s = Section(h.section);
    const int max = MaxPages(s, kSections[h.section]);
    const LuaRef order = Key(s, "order");
    int n = 0;
    for (int i = 1; i <= max; ++i) {
        // The name goes into slot n before its lock is known, and n grows only for an unlocked
        // topic. A locked page is thus overwritten by the next one: with a, b, c and b locked, the
        // slots end as a, c and n is 2.
        h.page_name[n] = Item(order, i).ToString();
        h.page_topic[n] = A44_TopicIndex(h.page_name[n]);
        const int t = h.page_topic[n];
        if (t >= 0 && t < kHelpTopics && PlayerProfile.is_gamehelp[t]) ++n;
    }
    h.page_count = n;
    for (int p = 0; p < n; ++p) {
        const LuaRef items = Key(s, h.page_name[p]);
        int k = items.IsTable() ? items.Length() : 0;
        // item_name has room for kItemMax names per page, so a longer list is cut here before the
        // copy.
        if (k > kItemMax) {
            Z_LOGF(EngineLog::Warning, boost::format("a44: page %1% has %2% nodes, %3% kept") % h.page_name[p] % k % kItemMax);
            k = kItemMax;
        }
        h.item_count[p] = k;
        for (int i = 0; i < k; ++i) h.item_name[p][i] = Item(items, i + 1).ToString();
    }
    const DialogButtonPtr& at = h.section_button[h.section];
    if (h.active_mark && at) {
        const hgeVector p = at->GetPosition();
        h.active_mark->SetPosition(p.x, p.y, false);
        h.active_mark->StartFx("a44_active_app");
    }
    const hgeColorRGB white(1, 1, 1, 1);
    // The same limit as in A44_Input, so the colour matches whether the leafing buttons take
    // clicks.
    const hgeColorRGB& c = h.page_count <= 1 ? h.inactive_colour : white;
    Colour(h.next, c);
    Colour(h.prev, c);
}

void A44_ShowPage() {
    HelpState& h = g_help;
    // Without a holder there is nothing to fill, as when Build stopped before creating it.
    if (!h.holder) return;
    h.holder->RemoveAllChildren(true);
    if (h.page_count > 0) {
        for (int i = 0; i < h.item_count[h.page]; ++i) AddDialogChild(h.holder, DialogNode(h.item_name[h.page][i]));
        h.counter_text = Counter(h.page + 1, h.page_count);
        if (h.counter) h.counter->SetText(h.counter_text);
    } else {
        AddDialogChild(h.holder, DialogNode("nt_a44_no_pages"));
        // counter_text mirrors the node's text for A44_View, so both are cleared together.
        h.counter_text.clear();
        if (h.counter) h.counter->SetText("");
    }
}

void A44_Input() {
    DialogWindow& w = Frame();
    HelpState& h = g_help;
    if (!DialogTakesInput(w)) return;
    // Dismissal counts as OK, and the return keeps the buttons from also handling the same input.
    if (DialogDismissed(kShape)) {
        A44_OnOk(nullptr);
        return;
    }
    // The shown section's button gets no update, so it cannot be clicked again.
    for (int s = 0; s < 3; ++s)
        if (s != h.section && h.section_button[s]) h.section_button[s]->UpdateElement();
    if (h.ok) h.ok->UpdateElement();
    if (h.page_count > 1) {
        if (h.next) h.next->UpdateElement();
        if (h.prev) h.prev->UpdateElement();
    }
}

void A44_Update() {
    if (DialogScrollStep(Frame(), kSettleY)) A44_Close();
}

void A44_Render() { DialogRender(Frame(), false); }

void A44_OnOk(z_engine::Gui::Button*) { A44_Vanish(); }

namespace {
// Choosing the shown section again would throw the reader back to its first page, hence the early
// return.
void ToSection(int s) {
    if (s == g_help.section) return;
    g_help.section = s;
    A44_ShowSection();
    A44_ShowPage();
}
}  // namespace

void A44_OnSection1(z_engine::Gui::Button*) { ToSection(0); }
void A44_OnSection2(z_engine::Gui::Button*) { ToSection(1); }
void A44_OnSection3(z_engine::Gui::Button*) { ToSection(2); }

void A44_OnNext(z_engine::Gui::Button*) {
    HelpState& h = g_help;
    // Keeps the remainder below from dividing by zero. With three pages, page 2 leads on to (2 +
    // 1) % 3 = 0.
    if (h.page_count <= 0) return;
    h.page = (h.page + 1) % h.page_count;
    A44_ShowPage();
}

void A44_OnPrev(z_engine::Gui::Button*) {
    HelpState& h = g_help;
    if (h.page_count <= 0) return;
    // Wraps backwards without a negative index: from page 0 of three it goes to 2.
    h.page = h.page == 0 ? h.page_count - 1 : h.page - 1;
    A44_ShowPage();
}

// The menu is shown again as soon as the help starts to leave, but its child_open stays set until
// A44_Close.
void A44_Vanish() {
    DialogVanish(Frame(), kScrollFamily);
    if (WindowRegistry::IsOpen(kWin4IngameMenu)) DialogShowOpener(DialogFrame(kWin4IngameMenu), true);
}

void A44_Close() {
    z_engine::ResourceManager::UnloadGroup("8");
    z_engine::ResourceManager::UnloadGroup("44");
    DialogWindow& w = Frame();
    ShadowUp = w.shadow_was_up;
    if (WindowRegistry::IsOpen(kWin4IngameMenu))
        DialogFrame(kWin4IngameMenu).child_open = false;
    else
        CurrentLevel.overlay_open = false;
    WindowRegistry::Close(kWindow);
}

// Only sets flags and clears none, so repeated calls for one level change nothing more. An open
// window keeps its list until A44_ShowSection runs again.
void A44_UnlockPages(const std::string& name) {
    try {
        for (int s = 0; s < 3; ++s) {
            const LuaRef sec = Section(s);
            const int max = MaxPages(sec, kSections[s]);
            const LuaRef order = Key(sec, "order");
            const LuaRef open = Key(sec, "open_level");
            for (int i = 1; i <= max; ++i) {
                // Entry i of "open_level" belongs to entry i of "order". The loop goes on after a
                // match, so one name can unlock several pages in several sections.
                if (Item(open, i).ToString() != name) continue;
                const int t = A44_TopicIndex(Item(order, i).ToString());
                if (t >= 0 && t < kHelpTopics) PlayerProfile.is_gamehelp[t] = true;
            }
        }
    } catch (const z_engine::Lua::Error&) {
        Z_LOG(EngineLog::Warning, "a44: the help data is incomplete");
    }
}

GameHelpView A44_View() {
    const HelpState& h = g_help;
    GameHelpView v{h.section, h.page, h.page_count, std::string(), std::string(), h.page_count > 1};
    // The slots past page_count may hold a locked page's name, so the name is copied only for a
    // valid page.
    if (h.page_count > 0 && h.page < h.page_count) v.page_name = h.page_name[h.page];
    v.counter = h.counter_text;
    return v;
}
