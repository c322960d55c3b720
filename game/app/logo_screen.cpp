/*
 * Runs the start-up screen through three phases, logos, loading and prompt, kept as flags in
 * g_screen that input, update and render branch on. A13_Open builds the nodes and asks the router
 * for a fade, and the router ends the logos through A13_BeginTitle. A13_Update then calls
 * LoadingSequence::Step until g_loading_state reaches 110, where BeginPrompt trades the bar for
 * the prompt, and A13_Leave requests the next screen. Input and update stand still while a
 * transition runs, but drawing goes on.
 */
#include "game/app/logo_screen.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include <boost/format.hpp>

#include "engine/core/z_random.h"
#include "engine/core/z_sound.h"
#include "engine/frame/z_core.h"
#include "engine/fx/z_fx.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "engine/scene/z_sprite_node.h"
#include "engine/scene/z_text_node.h"
#include "game/level/tip_catalogue.h"
#include "game/map/a6_hero_window.h"
#include "game/progress/awards.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/services/frame_state.h"
#include "game/services/game_keys.h"
#include "game/services/game_timer.h"
#include "game/services/transition_request.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"

namespace {

constexpr WindowId kWindow = kWin13Logo;
constexpr int kMaxLogos = 5;
// One step past the full bar: DrawProgressBar clamps to 100, so this value only tells A13_Update
// that no loading step is left.
constexpr int kLoadingDone = 110;
constexpr float kOwnCoord = z_engine::CFX::kDescriptorCoord;
// The prompt stands where the bar stood: it shows once the bar has faded out, or after this long
// should the fade never end.
constexpr int kPromptLatestMs = 1000;

using z_engine::NodePtr;

struct LogoScreenState {
    bool logos_active = false;
    bool loading_active = false;
    bool press_active = false;
    bool prompt_shown = false;
    bool last_logo = false;
    int logo_index = 0;
    int logo_count = 0;
    int press_elapsed = 0;
    z_engine::CFX logo_fx;
    CountdownTimer reveal_timer;
    CountdownTimer loading_delay_timer;
    int bar_width = 0;
    int bar_height = 0;
    NodePtr logos[kMaxLogos];
    NodePtr back, back_fx, title, title_shadow, subtitle, subtitle_overlay, live, bar_frame, prompt;
    NodePtr light_dynamic, light_static;
    boost::shared_ptr<z_engine::SpriteNode> bar;
    boost::shared_ptr<z_engine::TextNode> loading_text;
};
LogoScreenState g_screen;
// Stands outside g_screen, so replacing g_screen leaves it alone and A13_Open has to zero it
// separately.
int g_loading_state = 0;
// The hero window's light, built while loading and kept for the run.
NodePtr g_hero_light;

NodePtr Node(const std::string& name) { return z_engine::NodeFactory::Instance().GetNode(name); }

// A missing node is skipped. Drawing also updates the node, so one that is left out of a frame
// does not advance its effect in that frame.
void Draw(const NodePtr& node) {
    if (node) z_engine::UpdateAndDrawNode(node);
}

void StartFx(const NodePtr& node, const std::string& fx) {
    if (node) node->StartFx(fx);
}

// Called for the first logo and again for each later one, so that every logo runs the same effect
// from its start.
void LoadLogoFx() { g_screen.logo_fx.Load("a13_logo", kOwnCoord, kOwnCoord, kOwnCoord, kOwnCoord); }

void PlayTitleSound() { z_engine::SoundManager::Play("a13_name_app", -1000); }

// Blocks the calling thread. Ten of the loading steps call it, so a full loading run takes at
// least 100 ms.
void Pause10ms() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }

// Reached once per opening, since it clears the loading_active flag that leads A13_Update here.
// The fades started on the bar, its frame and its words are the ones ShowPromptWhenBarGone waits
// for.
void BeginPrompt() {
    g_loading_state = 100;
    g_screen.loading_active = false;
    g_screen.press_active = true;
    g_screen.live = Node("a13_live_gx");
    g_screen.subtitle_overlay = Node("a13_name2_dist");
    StartFx(g_screen.subtitle_overlay, "a13_name2_dist_app");
    StartFx(g_screen.subtitle, "a13_name2_dist_dis");
    z_engine::SoundManager::Play("a13_loading_done", -1000);
    StartFx(g_screen.bar, "a13_loading_dis");
    StartFx(g_screen.loading_text, "a13_loading_dis");
    StartFx(g_screen.bar_frame, "a13_loading_dis");
    StartFx(g_screen.prompt, "a13_press_app");
    g_screen.light_dynamic = Node("a13_light_dynamic");
    StartFx(g_screen.light_static, "a13_fx_dis");
    StartFx(g_screen.title, "a13_name_main_idle");
    StartFx(g_screen.title_shadow, "a13_name_shadow_idle");
}

// A missing node, or one without an effect, counts as faded, so it cannot hold the prompt back.
bool Faded(const NodePtr& node) {
    const boost::shared_ptr<z_engine::CFX> fx = node ? node->GetFx() : boost::shared_ptr<z_engine::CFX>();
    return !fx || fx->IsFinished();
}

// The prompt's effect starts with the bar's fade (the runs that replay a session count on that
// moment); it is drawn once the bar, its frame and its words have gone.
void ShowPromptWhenBarGone() {
    if (g_screen.prompt_shown) return;
    const bool gone = Faded(g_screen.bar) && Faded(g_screen.bar_frame) && Faded(g_screen.loading_text);
    // With a fade still running, 990 ms keeps the prompt hidden and 1000 ms shows it.
    if (!gone && g_screen.press_elapsed < kPromptLatestMs) return;
    g_screen.prompt_shown = true;
}

void DrawProgressBar() {
    if (!g_screen.bar) return;
    const int p = std::clamp(g_loading_state, 0, 100);
    // Multiplies before dividing to keep the integer result: a 400-pixel bar in state 35 is drawn
    // 400 * 35 / 100 = 140 pixels wide.
    const int w = std::min(g_screen.bar_width * p / 100, g_screen.bar_width);
    if (w <= 0) return;
    float x = 0, y = 0, tw = 0, th = 0;
    // Only x and y are used from the current rectangle. Its width is what the previous frame cut
    // it to, so the full width has to come from bar_width.
    g_screen.bar->sprite.GetTextureRect(&x, &y, &tw, &th);
    g_screen.bar->sprite.SetTextureRect(x, y, static_cast<float>(w), static_cast<float>(g_screen.bar_height));
    Draw(g_screen.bar);
}

// Undoes the cut of DrawProgressBar for the fade-out. It must go on being called until the prompt
// shows, because drawing the bar is also what advances its fade.
void DrawWholeBar() {
    if (!g_screen.bar) return;
    float x = 0, y = 0, tw = 0, th = 0;
    g_screen.bar->sprite.GetTextureRect(&x, &y, &tw, &th);
    g_screen.bar->sprite.SetTextureRect(x, y, static_cast<float>(g_screen.bar_width),
                                        static_cast<float>(g_screen.bar_height));
    Draw(g_screen.bar);
}

}  // namespace

void A13_CreateNodes() {
    z_engine::ResourceManager::LoadGroup("13");
    // This node, subtitle_overlay and light_dynamic stay "empty" until BeginPrompt builds the real
    // ones, so A13_Render can draw them in either phase.
    g_screen.live = Node("empty");
    g_screen.logos_active = true;
    g_screen.logo_count = 0;
    // Logos are numbered without gaps: the first missing one ends the search.
    for (int n = 1; n <= kMaxLogos; ++n) {
        z_engine::ResourcePtr logo = z_engine::ResourceManager::Find((boost::format("logo_%1%") % n).str());
        if (!logo) break;
        logo->Load();
        // A logo that is found but does not load ends the count too, so logo_count covers only
        // loaded logos from 1 upwards.
        if (!logo->IsLoaded()) break;
        ++g_screen.logo_count;
    }
    if (g_screen.logo_count == 0) g_screen.logos_active = false;
    g_screen.back = Node("a13_back");
    g_screen.bar = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::SpriteNode>("a13_loading");
    g_screen.bar_frame = Node("a13_loading_bar");
    g_screen.loading_text = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>("nt_a13_loading");
    g_screen.prompt = Node("a13_loading_done");
    for (int n = 0; n < kMaxLogos; ++n)
        g_screen.logos[n] = n < g_screen.logo_count ? Node((boost::format("a13_logo_%1%") % (n + 1)).str()) : NodePtr();
    // Measured here, before DrawProgressBar first narrows the sprite's texture rectangle. Without
    // a bar both sizes are 0.
    g_screen.bar_width = g_screen.bar ? static_cast<int>(g_screen.bar->sprite.GetWidth()) : 0;
    g_screen.bar_height = g_screen.bar ? static_cast<int>(g_screen.bar->sprite.GetHeight()) : 0;
    g_screen.title = Node("a13_name_gx_main");
    g_screen.title_shadow = Node("a13_name_gx_shadow");
    g_screen.subtitle = Node("a13_name2_main");
    g_screen.subtitle_overlay = Node("empty");
    g_screen.back_fx = Node("a13_back_fx");
    g_screen.light_static = Node("a13_light_static");
    g_screen.light_dynamic = Node("empty");
}

void A13_Open() {
    WindowRegistry::Open(kWindow);
    // Must come before A13_CreateNodes, as the fresh state would otherwise drop the nodes just
    // built.
    g_screen = LogoScreenState{};
    A13_CreateNodes();
    g_screen.loading_active = g_screen.press_active = g_screen.last_logo = false;
    g_screen.press_elapsed = 0;
    g_loading_state = 0;
    g_screen.logo_index = 0;
    LoadLogoFx();
    // Comes after the flags are cleared: for LogoTitleFadeIn the router calls A13_BeginTitle as it
    // starts, and clearing loading_active afterwards would leave the screen with no phase.
    RequestTransition(g_screen.logo_count > 0 ? TransitionId::LogoFadeIn : TransitionId::LogoTitleFadeIn);
    z_engine::SoundManager::PlayMusic("music_menu", 2000, 3000);
}

void A13_UnloadGroups() {
    for (const char* group : {"13", "9901", "9902", "9903", "9904", "9905"})
        z_engine::ResourceManager::UnloadGroup(group);
}

// The router calls this before it opens the next screen. Clearing the node registry after that
// would take the new screen's nodes as well.
void A13_Close() {
    A13_UnloadGroups();
    z_engine::NodeRegistry::Instance().Clear();
    WindowRegistry::Close(kWindow);
    // The screen's nodes go with it.
    g_screen = LogoScreenState{};
}

// The reveal and loading timers advance only in A13_Update, so they wait until the transition has
// ended. With 300 and 1400 the title appears after 300 ms and loading begins 1100 ms later.
void A13_BeginTitle(int reveal_ms, int loading_delay_ms, int sound_delay_ms) {
    g_screen.logos_active = false;
    g_screen.loading_active = true;
    g_screen.reveal_timer.Start(reveal_ms);
    g_screen.loading_delay_timer.Start(loading_delay_ms);
    GameDelayedCalls.Add(&PlayTitleSound, sound_delay_ms);
}

void A13_Input() {
    if (IsTransitionRunning()) return;
    // Once last_logo is set a key has nothing left to shorten, as the next update requests the
    // title.
    if (g_screen.logos_active && !g_screen.last_logo) {
        // The logo being shown runs on to its end at full rate.
        if (key_any.IsReleased()) g_screen.logo_fx.SetStartDelay(1, 0);
    } else if (g_screen.press_active) {
        // The prompt says "any key": letters and digits start too, not only key_any's keys.
        if (AnyKeyReleased()) {
            z_engine::SoundManager::Play("menu_up", -1000);
            A13_Leave();
        }
    }
}

void A13_Update() {
    if (IsTransitionRunning()) return;
    if (g_screen.logos_active) {
        g_screen.logo_fx.Update(z_engine::CFX::kFrameDelta);
        if (!g_screen.logo_fx.IsFinished()) return;
        if (g_screen.last_logo) {
            RequestTransition(TransitionId::LogosToTitle);
            return;
        }
        ++g_screen.logo_index;
        // With three logos the index runs 0, 1, 2. When the third ends it would become 3, so it is
        // put back to 2 and that logo stays drawn. The effect is not reloaded, so the next update
        // finds it finished and requests LogosToTitle.
        if (g_screen.logo_index >= g_screen.logo_count) {
            // The last logo stays; the transition starts on the next frame.
            g_screen.last_logo = true;
            g_screen.logo_index = g_screen.logo_count - 1;
        } else {
            LoadLogoFx();
        }
    } else if (g_screen.loading_active) {
        g_screen.reveal_timer.Update();
        if (g_screen.loading_delay_timer.Update()) LoadingSequence::Step();
        if (g_loading_state == kLoadingDone) BeginPrompt();
    } else if (g_screen.press_active) {
        g_screen.press_elapsed += EngineTime::GetDeltaMs();
        ShowPromptWhenBarGone();
        // Read on each update. Without an "a13_intro" table the limit is 0, and the screen leaves
        // on the first update in which time has passed.
        const int time_go = GameData().GetGlobal("a13_intro").IsTable()
                                ? GameData().GetGlobal("a13_intro")["time_go"].ToInt()
                                : 0;
        if (time_go < g_screen.press_elapsed) {
            // Starts the wait afresh in case the request is refused. The prompt stays visible,
            // since prompt_shown is not cleared here.
            g_screen.press_elapsed = 0;
            A13_Leave();
        }
    }
}

void A13_Render() {
    if (g_screen.logos_active) {
        const int i = g_screen.logo_index;
        // The first logo is drawn in its own colour, as the opening transition brings it in. Later
        // ones take their colour and alpha from logo_fx.
        if (i == 0) {
            Draw(g_screen.logos[0]);
        } else if (i < kMaxLogos) {
            // Each later logo fades in over the one before.
            Draw(g_screen.logos[i - 1]);
            if (g_screen.logos[i]) {
                const hgeColorRGB c = g_screen.logo_fx.GetColor();
                g_screen.logos[i]->SetColor(c.r, c.g, c.b, c.a);
                Draw(g_screen.logos[i]);
            }
        }
        return;
    }
    if (!g_screen.loading_active && !g_screen.press_active) return;
    Draw(g_screen.back);
    if (g_screen.press_active) Draw(g_screen.back_fx);
    // Until the reveal time is over only the background and the static light are drawn. Later
    // draws cover earlier ones, so the order here is the layering.
    if (g_screen.reveal_timer.IsStopped()) {
        Draw(g_screen.title_shadow);
        Draw(g_screen.subtitle);
        Draw(g_screen.subtitle_overlay);
        Draw(g_screen.title);
        Draw(g_screen.live);
        if (g_screen.loading_active) {
            Draw(g_screen.bar_frame);
            DrawProgressBar();
            Draw(g_screen.loading_text);
        } else {
            if (g_screen.prompt_shown) {
                Draw(g_screen.prompt);
            } else {
                Draw(g_screen.bar_frame);
                DrawWholeBar();
                Draw(g_screen.loading_text);
            }
            Draw(g_screen.light_dynamic);
        }
    }
    Draw(g_screen.light_static);
}

void A13_Leave() {
    const z_engine::LuaRef debug = GameData().GetGlobal("debug");
    // Requested first so that it wins over the choice below.
    if (debug.IsTable() && !debug["play_level"].ToString().empty()) RequestTransition(TransitionId::LogoToLevel);
    const int active = ProfileList.active_num;
    // The range check guards the array read. An active_num outside the slots counts as no
    // placeholder and leads to the map.
    const bool placeholder = active >= 0 && active < kProfileSlots && ProfileList.name[active] == kPlaceholderName;
    // A request while the first one runs is refused by the router.
    RequestTransition(placeholder ? TransitionId::LogoToIntro : TransitionId::LogoToMap);
}

LogoScreenPhase A13_Phase() {
    return {g_screen.logos_active, g_screen.loading_active, g_screen.press_active, g_screen.logo_index,
            g_screen.logo_count};
}

namespace LoadingSequence {

int State() { return g_loading_state; }
void Reset() { g_loading_state = 0; }

// Each case does one piece of work and names the next state, 21 calls from 0 to 110. A state
// without a case falls to default and stays put, so a new step must be linked from the one before
// or the prompt is not reached.
bool Step() {
    switch (g_loading_state) {
        case 0: g_loading_state = 5; break;
        case 5: Pause10ms(); g_loading_state = 10; break;
        case 10: EngineCore::LoadParticleTemplates(); g_loading_state = 15; break;
        case 15: Pause10ms(); g_loading_state = 20; break;
        case 20:
            AwardPopup::Init();
            g_hero_light = Node("rays_01_light");
            g_loading_state = 25;
            break;
        case 25: Pause10ms(); g_loading_state = 30; break;
        case 30: g_loading_state = 35; break;
        case 35: Pause10ms(); g_loading_state = 40; break;
        case 40: z_engine::ResourceManager::LoadGroup("0"); g_loading_state = 45; break;
        case 45: A6_CaInit(); g_loading_state = 50; break;
        case 50: z_engine::ResourceManager::LoadGroup("1000"); g_loading_state = 55; break;
        case 55: Pause10ms(); g_loading_state = 60; break;
        case 60: z_engine::ResourceManager::LoadGroup("1001"); g_loading_state = 65; break;
        case 65: Pause10ms(); g_loading_state = 70; break;
        case 70: z_engine::ResourceManager::LoadGroup("1002"); g_loading_state = 75; break;
        case 75: Pause10ms(); g_loading_state = 80; break;
        case 80: z_engine::ResourceManager::LoadGroup("1003"); g_loading_state = 85; break;
        case 85: Pause10ms(); g_loading_state = 90; break;
        case 90: Tips.Load(); g_loading_state = 95; break;
        case 95: Pause10ms(); g_loading_state = 100; break;
        case 100: Pause10ms(); g_loading_state = 110; break;
        default: break;
    }
    return true;
}

}  // namespace LoadingSequence
