/*
 * Shows a hero with a text panel or, in collection mode, a page whose picture fills up as
 * collected parts are placed. A6_Open builds the nodes into g_hero and starts the appearing;
 * A6_Update drives the appearing, the vanishing and the page by timers; A6_OnOk starts the
 * vanishing, whose last step calls A6_Close. The flags appearing, vanishing, placing, help_open
 * and ok_active decide what may take input. Placing turns parts from status 10 to 11 in the
 * profile and, when the collection becomes complete, runs on into a closing sequence that ends
 * with a click.
 */
#include "game/map/a6_hero_window.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/core/z_input.h"
#include "engine/core/z_log.h"
#include "engine/core/z_sound.h"
#include "engine/fx/z_fx.h"
#include "engine/gui/z_gui_factory.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/map/a3_map_state.h"
#include "game/progress/level_select.h"
#include "game/save/level_records.h"
#include "game/save/map_tables.h"
#include "game/save/profile_file.h"
#include "game/save/profile_list.h"
#include "game/services/dialog_shadow.h"
#include "game/services/frame_state.h"
#include "game/services/fx_player.h"
#include "game/services/game_keys.h"
#include "game/services/wide_layout.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"

namespace {

using z_engine::NodePtr;

constexpr WindowId kWindow = kWin6Hero;
constexpr int kEffectsLayer = 50;
// Profile statuses of a shell: a collected part waits as 10 until the page places it and makes it
// 11.
constexpr int kPlaced = 11, kCollected = 10;
constexpr int kDefaultPlacingMs = 500;

HeroWindowState g_hero;
FxPlayer g_effects;

template <class T>
boost::shared_ptr<T> NodeAs(const std::string& name) {
    return z_engine::NodeFactory::Instance().GetNodeAs<T>(name);
}

// Starts from the node's present place, so a slide begun during another one does not jump.
void Slide(const NodePtr& node, const std::string& fx, const hgeVector& to) {
    if (!node) return;
    const hgeVector from = node->GetPosition();
    node->StartFx(fx);
    if (const auto effect = node->GetFx()) effect->Play(from.x, from.y, to.x, to.y);
}

void Draw(const NodePtr& node) {
    if (node) z_engine::UpdateAndDrawNode(node);
}

void SetVisible(const NodePtr& node, bool shown) {
    if (node) node->SetVisible(shown);
}

// Collections count from 0 and names from 1: collection 0 fills the pattern with 1.
std::string ColName(const char* pattern, int collection) { return (boost::format(pattern) % (collection + 1)).str(); }

// The shells of the first collection, the only one the page shows.
bool InCollection(int shell, int collection) { return shell_info[shell].colnum == collection; }

void BuildPage();
void StepPlacing();
void StepHelp();
void PageInput();

}  // namespace

void A6_Open(const std::string& hero, const std::string& text_key, int mode) {
    HeroWindowState& s = g_hero;
    // Drops the nodes, flags and timers of the last opening, so the code below sets only what
    // differs from the defaults.
    s = HeroWindowState{};
    WindowRegistry::Open(kWindow);
    s.ok_active = true;
    s.hero = hero;
    s.text_key = text_key;
    s.mode = mode;
    z_engine::ResourceManager::LoadGroup("6");

    // Kept for two uses: A6_Close gives the flag back, and A6_Render draws this window's shadow
    // only when none was up before, so the screen is not darkened twice.
    s.previous_shadow = ShadowUp;
    ShadowUp = true;
    s.shadow = DialogNode("windows_shadow");
    if (WindowRegistry::IsOpen(kWin21MainMenu)) StartNodeFx(s.shadow, "windows_shadow_appear_instantly");
    // The text key wins over the mode passed in. In this mode A6_Close also marks the game as won.
    if (text_key == "a6_final") s.mode = kFinalHeroPage;

    s.cover = DialogNode("empty");
    s.back = DialogNode("a6_button_back");
    s.ok = z_engine::GuiFactory::Instance().GetElementAs<z_engine::Gui::Button>("a6_ok");
    using namespace MapTables;
    const LuaRef t = Global("a6_heroopen");
    s.back_show_base = PairOf(t, "a6_heroopen", "button_back_show_pos");
    s.back_hide_base = PairOf(t, "a6_heroopen", "button_back_hide_pos");
    if (s.ok) s.ok->SetOnClick([](z_engine::Gui::Button*) { A6_OnOk(); });
    AddDialogChild(s.back, s.ok);
    // A6_Relayout reads this flag to choose between the two places, so here it parks the button at
    // its hide place.
    s.back_shown = false;
    A6_Relayout();

    // The placing delays: pairs of a count of new parts and the time between their placings.
    const LuaRef nums = Field(t, "colnew_delay_num"), delays = Field(t, "colnew_delay_delay");
    // A missing table gives no pairs, and a longer one is cut to kColDelays.
    s.delay_count = std::min(nums.IsTable() ? nums.Length() : 0, kColDelays);
    for (int k = 0; k < s.delay_count; ++k) {
        s.thresholds[k] = IntAt(nums, k + 1);
        s.delays[k] = IntAt(delays, k + 1);
    }
    g_effects.Reset(kEffectsLayer);

    s.panel = DialogNode(s.mode == kCollectionPage ? "a6_panel_col" : "a6_panel");
    s.hero_text = NodeAs<z_engine::TextNode>("nt_a6_hero_win_text");
    s.second_text = DialogNode("nt_a6_hero_win_text");
    s.continue_text = DialogNode("nt_a6_hero_win_con");
    AddDialogChild(s.panel, s.hero_text);
    AddDialogChild(s.panel, s.second_text);
    AddDialogChild(s.panel, s.continue_text);
    // The panel, and below it the hero, are built now but stay under this effect until their own
    // appearing step replaces it.
    StartNodeFx(s.panel, "noalpha");

    s.hero_node = DialogNode("a6_hero_" + hero);
    s.picture = DialogNode("hero_" + hero);
    s.picture->SetPosition(0, 0, true);
    AddDialogChild(s.hero_node, s.picture);
    StartNodeFx(s.hero_node, "noalpha");

    // Only the collection page puts a real prompt here; the empty node lets the vanishing and the
    // drawing treat the modes alike.
    s.prompt = DialogNode("empty");
    s.appearing = true;
    s.appear_step = 0;
    s.appear_timer.Start(1);
    s.sky = DialogNode("empty");
    StartNodeFx(s.sky, "a6_map_sky_app");
    StartNodeFx(s.cover, "a6_map_cover_app");
    s.vanishing = false;
    // One rays node serves every opening.
    static NodePtr rays;
    if (!rays) rays = DialogNode("rays_01_light");
    s.rays = rays;

    if (s.mode == kHeroPage || s.mode == kFinalHeroPage) {
        const LuaRef texts = z_engine::Lua::Instance().GetGlobal("texts");
        const LuaRef lines = Field(Field(texts, "a6_heroopen"), text_key);
        s.text = lines.IsTable() ? TextAt(lines, 1) : std::string();
        if (!lines.IsTable()) Z_LOG(EngineLog::Error, "A6_Open: texts.a6_heroopen." + text_key + " is missing");
        if (s.hero_text) s.hero_text->SetText(s.text);
        z_engine::SoundManager::PlayMusic("music_hero", -1000, -1000);
        StartNodeFx(s.rays, "noalpha");
    } else {
        z_engine::SoundManager::PlayMusic("music_hero", -1000, -1000);
        // Needs the panel made above, because the page hangs its button and its pictures under it.
        BuildPage();
    }
    Dispatch.applied_cursor.clear();
}

void A6_Relayout() {
    HeroWindowState& s = g_hero;
    if (!s.back) return;
    // Replaces a slide that may be running towards a place worked out for the old offset.
    s.back->StartFx("nofx");
    const float offset = static_cast<float>(CurrentWideScreenOffset());
    // The offset is added to the stored base and not to the last result, so repeated calls do not
    // add up: a base of 900 with an offset of 100 gives 1000 each time.
    s.back_show = hgeVector(s.back_show_base.x + offset, s.back_show_base.y);
    s.back_hide = hgeVector(s.back_hide_base.x + offset, s.back_hide_base.y);
    const hgeVector& at = s.back_shown ? s.back_show : s.back_hide;
    s.back->SetPosition(at.x, at.y, true);
}

void A6_ShowBackButton() {
    Slide(g_hero.back, "a31_show", g_hero.back_show);
    g_hero.back_shown = true;
}

void A6_HideBackButton() {
    Slide(g_hero.back, "a31_hide", g_hero.back_hide);
    g_hero.back_shown = false;
}

void A6_OnOk() {
    HeroWindowState& s = g_hero;
    // Stops the placing of further parts. Those not yet placed keep status 10 in the profile, so
    // the next opening of the page finds them as new.
    s.placing = false;
    s.vanishing = true;
    s.vanish_step = 0;
    s.vanish_timer.Start(1);
}

void A6_Update() {
    HeroWindowState& s = g_hero;
    if (!WindowRegistry::IsOpen(kWindow)) return;
    // The rays and the hero come first, the panel 1000 ms later and the back button 800 ms after
    // that. A6_Input ignores everything until then, about 1.8 seconds from the opening.
    if (s.appearing && s.appear_timer.Update()) {
        if (s.appear_step == 0) {
            s.appear_step = 1;
            StartNodeFx(s.rays, "a6_hero_app");
            StartNodeFx(s.hero_node, "a6_hero_app");
            g_effects.Play("a6_heroapp_" + s.hero, "");
            PlayDialogSound("hero_app");
            s.appear_timer.Start(1000);
        } else if (s.appear_step == 1) {
            s.appear_step = 2;
            StartNodeFx(s.panel, "a6_panel_app");
            PlayDialogSound("win_scrool_app");
            StartNodeFx(s.continue_text, "noalpha");
            s.appear_timer.Start(800);
        } else {
            s.appearing = false;
            A6_ShowBackButton();
        }
    }
    // The button, the panel and the prompt go first, the hero, rays and shadow 70 ms later, the
    // cover and the sky after another 1200 ms, and 10 ms later the window closes.
    if (s.vanishing && s.vanish_timer.Update()) {
        if (s.vanish_step == 0) {
            s.vanish_step = 1;
            A6_HideBackButton();
            StartNodeFx(s.panel, "a6_hero_dis");
            StartNodeFx(s.prompt, "p_win_continue_dis");
            // Played by the map screen's player, which A6_Close does not stop as it does
            // g_effects, so the effect can outlast the window.
            a3::effects.Play("a6_herodis_" + s.hero, "");
            PlayDialogSound("hero_dis");
            s.vanish_timer.Start(70);
        } else if (s.vanish_step == 1) {
            s.vanish_step = 2;
            StartNodeFx(s.hero_node, "a6_hero_dis");
            StartNodeFx(s.rays, "a6_hero_dis");
            StartNodeFx(s.shadow, "windows_shadow_disappear_normal");
            s.vanish_timer.Start(1200);
        } else if (s.vanish_step == 2) {
            s.vanish_step = 3;
            StartNodeFx(s.cover, "a6_map_cover_dis");
            StartNodeFx(s.sky, "a6_map_sky_dis");
            s.vanish_timer.Start(10);
        } else {
            s.vanishing = false;
            // The rays node is shared by all openings, so the vanishing effect is taken off it
            // here.
            StartNodeFx(s.rays, "nofx");
            A30_Continue();
            A6_Close();
            z_engine::SoundManager::PlayMusic("music_map", 3000, 2000);
            // The window is closed by now, so the page's steps below must not run on it.
            return;
        }
    }
    if (s.mode != kCollectionPage) return;
    StepPlacing();
    StepHelp();
}

void A6_Input() {
    HeroWindowState& s = g_hero;
    if (!WindowRegistry::IsOpen(kWindow) || s.appearing || s.vanishing) return;
    // From placing step 1 on, the completion runs by itself and blocks the other input; only step
    // 4, with the prompt shown, takes a click or escape. During step 0 the ok button still works.
    if (s.placing && s.placing_step > 0) {
        if (s.placing_step == 4 && (key_escape.IsReleased() || key_click.IsReleased())) A6_OnOk();
        return;
    }
    // Off while the help is open, so that escape goes on to PageInput and closes the help instead
    // of the window.
    if (s.ok_active) {
        if (key_escape.IsReleased()) {
            A6_OnOk();
            return;
        }
        if (s.ok) s.ok->UpdateElement();
        // The button's click may just have started the vanishing through A6_OnOk; the page must
        // not react to the same click.
        if (s.vanishing) return;
    }
    if (s.mode == kCollectionPage) PageInput();
}

void A6_Render() {
    const HeroWindowState& s = g_hero;
    if (!WindowRegistry::IsOpen(kWindow)) return;
    if (!s.previous_shadow) Draw(s.shadow);
    Draw(s.sky);
    Draw(s.rays);
    Draw(s.panel);
    Draw(s.hero_node);
    g_effects.UpdateAndRender();
    // Lies over the hero, the panel and the effects but under the button, the prompt and the help.
    Draw(s.cover);
    Draw(s.back);
    Draw(s.prompt);
    if (s.help_open) Draw(s.help_window);
}

void A6_Close() {
    HeroWindowState& s = g_hero;
    g_effects.StopAll();
    z_engine::ResourceManager::UnloadGroup("450");
    z_engine::ResourceManager::UnloadGroup("6");
    ShadowUp = s.previous_shadow;
    if (s.mode == kCollectionPage) {
        A3_ShowAll();
        A3_StartPendingReel();
    }
    if (s.mode == kFinalHeroPage) {
        // The flags change before the two saves, so what is saved already has the game as won.
        a3::screen.refresh = true;
        PlayerProfile.is_game_ending = false;
        PlayerProfile.is_game_win = true;
        PlayerProfile.last_played_level = 1;
        SaveProfileList();
        SaveProfile();
    }
    WindowRegistry::Close(kWindow);
}

// The collection page.

namespace {

void BuildPage() {
    HeroWindowState& s = g_hero;
    using namespace MapTables;
    s.help_button = DialogButton("a6_col_help", [](z_engine::Gui::Button*) { A6_OnHelp(); });
    AddDialogChild(s.panel, s.help_button);
    s.count_pattern = DialogText("a6_heroopen", "col_num");
    if (s.count_pattern.empty()) Z_LOG(EngineLog::Error, "A6_Open: texts.a6_heroopen.col_num is missing");
    const LuaRef t = Global("a6_heroopen");
    s.pic_pos = Pair(Item(Field(t, "col_pic_pos"), 1));
    s.icon_pos = PairOf(t, "a6_heroopen", "col_icon_pos");
    s.icontext_pos = PairOf(t, "a6_heroopen", "col_icontext_pos");
    s.desctext_pos = PairOf(t, "a6_heroopen", "col_desctext_pos");

    s.prompt = DialogNode("n_a6_win_continue");
    // Stays hidden until placing step 4 asks for the click.
    s.prompt->SetVisible(false);

    CollectionSlot& c = s.col;
    const int col = 0;
    c = CollectionSlot{};
    c.root = DialogNode("empty");
    // Both counts below are compared with this total, so the page can be completed only if it
    // equals the number of shells in collection 0.
    c.total = first_collection_shells;
    for (int i = 0; i < shell_count; ++i) {
        if (!InCollection(i, col)) continue;
        const int status = PlayerProfile.shell[i];
        if (status == kCollected || status == kPlaced) ++c.collected;
        if (status == kPlaced) ++c.placed;
    }
    // With a total of 8, five parts of status 11 and two of status 10 give collected 7 and placed
    // 5: there are new parts and the collection is not done.
    c.has_new = c.collected > c.placed;
    // The test for a total above 0 keeps a collection of no parts from counting as done.
    c.done = c.total > 0 && c.placed == c.total;

    c.desc_text = DialogNode(ColName("nt_a6_col_desc_%1%", col));
    c.desc_text->SetPosition(s.desctext_pos.x, s.desctext_pos.y, true);
    c.count_text = NodeAs<z_engine::TextNode>("nt_a6_col_num");
    A6_SetCollectionCount(col);
    if (c.count_text) c.count_text->SetPosition(s.icontext_pos.x, s.icontext_pos.y, true);
    c.icon = DialogNode(ColName("g_int_task_icon_col_%1%", col));
    c.icon->SetPosition(s.icon_pos.x, s.icon_pos.y, true);

    c.empty_pic = DialogNode(ColName("a6_col_pic_%1%_empty", col));
    c.full_pic = NodeAs<z_engine::SpriteNode>(ColName("a6_col_pic_%1%_full", col));
    c.white_pic = NodeAs<z_engine::SpriteNode>(ColName("a6_col_pic_%1%_white", col));
    c.done_pic = DialogNode(ColName("a6_col_pic_%1%_done", col));
    float* frames[] = {c.full_frame, c.white_frame};
    const boost::shared_ptr<z_engine::SpriteNode> sprites[] = {c.full_pic, c.white_pic};
    // The whole texture frames are stored before the fill cuts the sprites down, because every
    // later fill and flash is worked out from them.
    for (int k = 0; k < 2; ++k)
        if (sprites[k]) sprites[k]->sprite.GetTextureRect(&frames[k][0], &frames[k][1], &frames[k][2], &frames[k][3]);
    for (const NodePtr& pic : {c.empty_pic, NodePtr(c.full_pic), NodePtr(c.white_pic), c.done_pic})
        if (pic) pic->SetPosition(s.pic_pos.x, s.pic_pos.y, true);
    // The white picture is shown by the first placing, the done picture by placing step 2 or by
    // A6_ShowCollectionDone.
    SetVisible(c.white_pic, false);
    SetVisible(c.done_pic, false);
    for (const NodePtr& part :
         {c.icon, NodePtr(c.count_text), c.desc_text, c.empty_pic, NodePtr(c.full_pic), NodePtr(c.white_pic), c.done_pic})
        AddDialogChild(c.root, part);
    AddDialogChild(s.panel, c.root);
    if (c.done) A6_ShowCollectionDone(col);

    // Comes after the counts, frames and positions are set, since it draws the fill from them and
    // starts the placing when there are new parts.
    A6_SelectCollection(col, true);
    s.help_open = false;
    s.help_window = DialogNode("a6_col_help_win");
    AddDialogChild(s.help_window, DialogNode("nt_a6_col_help_title"));
    AddDialogChild(s.help_window, DialogNode("nt_a6_col_help_desc"));
    s.help_pos = PairOf(t, "a6_heroopen", "col_help_pos");
}

// The page's only collection goes from step 0 (placing one part per delay) through the
// completion steps; a part is one shell of status 10 turned 11.
void StepPlacing() {
    HeroWindowState& s = g_hero;
    if (!s.placing || !s.placing_timer.Update()) return;
    CollectionSlot& c = s.col;
    const int col = s.placing_col;
    switch (s.placing_step) {
        case 0: {
            s.placing_timer.Start(s.placing_delay);
            // Raised first, because the count text, the fill and the flash below all read it.
            ++c.placed;
            PlayDialogSound("a6_shellnew_place");
            SetVisible(c.white_pic, true);
            A6_SetCollectionCount(col);
            A6_SetCollectionFill(col);
            A6_FlashPlacedShell(col);
            for (int i = 0; i < shell_count; ++i)
                if (InCollection(i, col) && PlayerProfile.shell[i] == kCollected) {
                    PlayerProfile.shell[i] = kPlaced;
                    break;
                }
            if (c.placed >= c.collected) {
                c.placed = c.collected;
                c.has_new = false;
                // Only the last missing part leads on to the completion steps: with a total of 8,
                // placing the eighth does, while stopping at seven just ends the placing and
                // leaves the page open.
                if (c.collected == c.total) {
                    s.placing_step = 1;
                    s.placing_timer.Start(100);
                    // Set only when a part placed now completes the collection; a page opened with
                    // everything already placed starts no placing and does not come here.
                    PlayerProfile.reel_name = ColName("a3_res_col_%1%", col);
                } else {
                    s.placing = false;
                }
            }
            break;
        }
        case 1:
            s.placing_step = 2;
            s.placing_timer.Start(500);
            PlayDialogSound("a6_shell_done");
            break;
        case 2: {
            s.placing_step = 3;
            s.placing_timer.Start(3000);
            s.done_fx = DialogNode(ColName("a6_col_done_fx_%1%", col));
            s.done_fx->SetPosition(s.pic_pos.x, s.pic_pos.y, true);
            AddDialogChild(s.panel, s.done_fx);
            StartNodeFx(c.empty_pic, "a6_col_done_shell_dis");
            StartNodeFx(c.full_pic, "a6_col_done_shell_dis");
            // The done picture fades in over the empty and the full one as they fade out, while
            // the texts, the icon and the help button go.
            SetVisible(c.done_pic, true);
            StartNodeFx(c.done_pic, "a6_col_done_shell_app");
            for (const NodePtr& n : {c.icon, NodePtr(c.count_text), c.desc_text, NodePtr(s.help_button)})
                StartNodeFx(n, "a6_col_done_text_dis");
            // The ok button leaves with its holder, because from here on the page ends by the
            // click at the prompt.
            A6_HideBackButton();
            break;
        }
        case 3:
            // The timer is not started again and placing stays true: step 4 has no work here and
            // only lets A6_Input take the closing click.
            s.placing_step = 4;
            SetVisible(s.prompt, true);
            StartNodeFx(s.prompt, "p_win_continue");
            break;
        default: break;
    }
}

void StepHelp() {
    HeroWindowState& s = g_hero;
    if (!s.help_open) return;
    // Step 0 is the window opening, 1 open and waiting for a click, 2 closing; the opening and the
    // closing last 500 ms each.
    if (s.help_step == 0 && s.help_timer.Update()) s.help_step = 1;
    if (s.help_step == 2 && s.help_timer.Update()) {
        s.help_open = false;
        // The ok button works again only after the help is fully gone.
        s.ok_active = true;
    }
}

void PageInput() {
    HeroWindowState& s = g_hero;
    // The help cannot be opened while parts are being placed, so the two sequences do not overlap.
    if (!s.col.done && !s.placing && !s.help_open && s.help_button) s.help_button->UpdateElement();
    // Needs step 1, so the click that has just opened the help, which leaves it at step 0, cannot
    // close it in the same call.
    if (s.help_open && s.help_step == 1 && (key_click.IsReleased() || key_escape.IsReleased())) {
        s.help_step = 2;
        s.help_timer.Start(500);
        StartNodeFx(s.help_window, "a30_win_dis");
        PlayDialogSound("menu_up");
    }
}

}  // namespace

void A6_SelectCollection(int collection, bool opening) {
    HeroWindowState& s = g_hero;
    s.selected = collection;
    s.placing = false;
    SetVisible(s.col.root, true);
    // Drawn before the test for new parts, so a page with nothing to place still shows its fill.
    A6_SetCollectionFill(collection);
    const CollectionSlot& c = s.col;
    if (!c.has_new) return;
    const int n = c.collected - c.placed;
    // An empty delay table has no last entry to fall back on: half a second apart.
    s.placing_delay = s.delay_count > 0 ? s.delays[s.delay_count - 1] : kDefaultPlacingMs;
    // The first threshold that is not below the count wins, so the thresholds have to rise. With
    // thresholds 3 and 10 and delays 800 and 300, two new parts go in 800 ms apart and seven 300
    // ms apart; fifteen pass both thresholds and keep the last delay, 300.
    for (int k = 0; k < s.delay_count; ++k)
        if (n <= s.thresholds[k]) {
            s.placing_delay = s.delays[k];
            break;
        }
    s.placing = true;
    s.placing_step = 0;
    s.placing_col = collection;
    // At the opening the first part waits 3000 ms, longer than the appearing of about 1.8 seconds,
    // so it is placed in full view.
    s.placing_timer.Start(opening ? 3000 : 500);
}

void A6_SetCollectionCount(int) {
    HeroWindowState& s = g_hero;
    boost::format f(s.count_pattern);
    // A text with too many or too few placeholders then gives an incomplete line and no exception.
    f.exceptions(boost::io::no_error_bits);
    if (s.col.count_text) s.col.count_text->SetText((f % s.col.placed % s.col.total).str());
}

namespace {
// The share of the picture's height the placed parts fill, at least a 2-pixel sliver; a collection
// of no parts shows the sliver alone.
float Visible(const CollectionSlot& c, float h) {
    // Whole percent, rounded down: 5 of 8 parts give 62, which is 124 pixels of a height of 200.
    const int percent = c.total > 0 ? c.placed * 100 / c.total : 0;
    float visible = static_cast<float>(percent) * h / 100.0f;
    if (visible > h) visible = h;
    if (visible < 2) visible = 2;
    return visible;
}
}  // namespace

void A6_SetCollectionFill(int) {
    HeroWindowState& s = g_hero;
    CollectionSlot& c = s.col;
    if (!c.full_pic) return;
    const float* f = c.full_frame;
    const float visible = Visible(c, f[3]);
    // The picture fills from the bottom. With 124 of 200 pixels visible the offset is 76: the
    // sprite moves down by 76 and its texture starts 76 lower, so the visible part stays where it
    // lies in the whole picture.
    const float offset = f[3] - visible;
    c.full_pic->SetPosition(s.pic_pos.x, s.pic_pos.y + offset, true);
    c.full_pic->sprite.SetTextureRect(f[0], f[1] + offset, f[2], visible);
}

void A6_FlashPlacedShell(int) {
    HeroWindowState& s = g_hero;
    CollectionSlot& c = s.col;
    // The total divides the height below, so a collection of no parts has to stop here.
    if (!c.white_pic || c.total <= 0) return;
    const float* f = c.white_frame;
    const float offset = f[3] - Visible(c, f[3]);
    c.white_pic->SetPosition(s.pic_pos.x, s.pic_pos.y + offset, true);
    // The flash is a strip one part high at the top edge of the fill: with a height of 200, 8
    // parts and 5 placed, it is 25 pixels high and starts at 76. It has to run after placed is
    // raised, or it would light up the part before.
    c.white_pic->sprite.SetTextureRect(f[0], f[1] + offset, f[2], f[3] / static_cast<float>(c.total));
    c.white_pic->StartFx(c.placed >= c.collected ? "a6_col_pic_white_flash_last" : "a6_col_pic_white_flash");
}

// Goes straight to the finished look, without the effects of the placing steps; BuildPage uses it
// when every part was placed before the opening.
void A6_ShowCollectionDone(int) {
    CollectionSlot& c = g_hero.col;
    c.done = true;
    for (const NodePtr& n : {c.empty_pic, NodePtr(c.full_pic), c.icon, NodePtr(c.count_text), c.desc_text,
                             NodePtr(g_hero.help_button)})
        SetVisible(n, false);
    SetVisible(c.done_pic, true);
}

void A6_OnHelp() {
    HeroWindowState& s = g_hero;
    s.help_open = true;
    if (s.help_window) s.help_window->SetPosition(s.help_pos.x, s.help_pos.y, true);
    StartNodeFx(s.help_window, "a30_win_app");
    PlayDialogSound("m_reel");
    s.help_timer.Start(500);
    // The window now takes no closing click until StepHelp has moved it to step 1.
    s.help_step = 0;
    s.ok_active = false;
}

const HeroWindowState& A6_State() { return g_hero; }
