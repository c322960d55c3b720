/*
 * Builds a scrolling window with six pages and routes input and the full-size view to whichever
 * page is current. Opening resets the shared Extras state, builds the pages and selects the levels
 * page; after that SelectMode changes the page, letting the old one clean up before the new one
 * shows. The help, the hint and the full-size view are small timed states: input starts them, a
 * timer moves them on, and A18_Render draws them after the window. The lookup helpers read the
 * a18_gx Lua table and fall back to empty or zero values.
 */
#include "game/map/a18_extras.h"

#include <boost/format.hpp>

#include "engine/core/z_input.h"
#include "engine/core/z_log.h"
#include "engine/core/z_sound.h"
#include "engine/fx/z_fx.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/scene/z_node_registry.h"
#include "game/map/a18_extras_state.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a3_map_screen.h"
#include "game/save/game_data.h"
#include "game/services/dialog_shadow.h"
#include "game/services/game_keys.h"
#include "game/services/intersect_shapes.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"

ExtrasState Extras;

namespace {

constexpr WindowId kWindow = kWin18Extras;
constexpr float kY1 = 410.0f;
constexpr float kY2 = 380.0f;
// Must last as long as the dis_alpha_200 effect: the help is drawn until this timer ends, so a
// shorter wait would cut the fade off.
constexpr int kHelpFadeMs = 200;
constexpr int kHintFadeMs = 300;

struct ModeInfo {
    const char* button;
    const char* help;
    void (*on_click)(z_engine::Gui::Button*);
};
// Indexed by mode, so the rows must stay in the order of the kMode constants; A18_Open takes
// button, help and handler from the same row.
const ModeInfo kModes[kExtrasModes] = {
    {"a18_mode_levels", "a18_buthelp_levels", &A18_OnModeLevels},
    {"a18_mode_music", "a18_buthelp_music", &A18_OnModeMusic},
    {"a18_mode_art", "a18_buthelp_art", &A18_OnModeArt},
    {"a18_mode_wall", "a18_buthelp_wall", &A18_OnModeWall},
    {"a18_mode_heroes", "a18_buthelp_heroes", &A18_OnModeHeroes},
    {"a18_mode_animals", "a18_buthelp_animals", &A18_OnModeAnimals},
};

DialogWindow& Frame() { return DialogFrame(kWindow); }

// The music page is the one mode with something to undo: a playing preview has to give way to the
// map music.
void LeaveMode() {
    if (Extras.mode == kModeMusic) A18_LeaveMusic();
}

void EnterMode() {
    Extras.hint_shown = false;
    if (Extras.mode == kModeLevels) A18_EnterLevels();
}

// Does nothing for the page already shown. Otherwise the old page is hidden and left while
// Extras.mode still names it, as LeaveMode looks at that field; a mode of -1 means no page yet and
// skips this half.
void SelectMode(int m) {
    if (Extras.mode == m) return;
    if (Extras.mode != -1) {
        ExtrasFx(Extras.markers[Extras.mode], "noalpha");
        if (Extras.pages[Extras.mode]) Extras.pages[Extras.mode]->SetVisible(false);
        LeaveMode();
    }
    Extras.mode = m;
    ExtrasFx(Extras.markers[m], "nofx");
    if (Extras.pages[m]) Extras.pages[m]->SetVisible(true);
    EnterMode();
}

void FullViewHook(bool open) {
    switch (Extras.mode) {
        case kModeArt: A18_ArtFullView(open); break;
        case kModeWall: A18_WallFullView(open); break;
        case kModeHeroes: A18_HeroFullView(open); break;
        case kModeAnimals: A18_AnimalFullView(open); break;
        default: break;
    }
}

void ModeInput() {
    switch (Extras.mode) {
        case kModeLevels: A18_LevelsInput(); break;
        case kModeMusic:
        case kModeArt:
        case kModeWall:
        case kModeHeroes:
        case kModeAnimals: A18_BlocksInput(Extras.mode); break;
        default: break;
    }
}

void HelpInput() {
    const int wx = ExtrasWindowX(), wy = ExtrasWindowY();
    for (int c = 0; c < kExtrasModes; ++c) {
        const auto& button = Extras.mode_buttons[c];
        // The current mode's button takes no input and shows no help; a help it showed before
        // its click fades below like any other, or it would follow the pointer for good.
        bool over = false;
        if (button && c != Extras.mode) {
            button->UpdateElement();
            const hgeVector at = button->GetPosition();
            const int x = static_cast<int>(static_cast<int>(at.x) + wx), y = static_cast<int>(static_cast<int>(at.y) + wy);
            over = IntersectShapes::Hit("common", "a18_buthelp", x, y);
        }
        if (over) {
            // One help shows at a time: while one is up or fading, help_shown stays true and
            // another button's help waits. Moving from button 1 to button 2 fades help 1 for 200
            // ms, and help 2 starts once the flag is cleared.
            if (!Extras.help_shown) {
                Extras.help_shown = true;
                Extras.help_fading = false;
                Extras.help_index = c;
                ExtrasFx(Extras.help_nodes[c], "app_alpha_200");
            }
        } else if (Extras.help_shown && Extras.help_index == c && !Extras.help_fading) {
            Extras.help_fading = true;
            Extras.help_timer.Start(kHelpFadeMs);
            ExtrasFx(Extras.help_nodes[c], "dis_alpha_200");
        }
    }
    if (Extras.help_shown && Extras.help_fading && Extras.help_timer.Update()) Extras.help_shown = false;
}

void DrawAtMouse(const z_engine::NodePtr& node) {
    if (!node) return;
    const hgeVector mouse = InputState::GetMousePos();
    node->SetPosition(mouse.x, mouse.y, false);
    z_engine::UpdateAndDrawNode(node);
}

}  // namespace

z_engine::LuaRef ExtrasData() { return GameData().GetGlobal("a18_gx"); }

namespace {

// A missing key or entry is logged once per read and read as its default.
z_engine::LuaRef Entry(const char* key, int i, bool* found) {
    const z_engine::LuaRef data = ExtrasData();
    *found = false;
    if (!data.IsTable()) {
        Z_LOGF(EngineLog::Warning, boost::format("a18: no table [a18_gx] for [%1%]") % key);
        return data;
    }
    const z_engine::LuaRef value = data[key];
    // Index 0 stands for the value of the key itself; list entries count from 1, as Lua tables do.
    if (i == 0) {
        *found = !value.IsNil();
        if (!*found) Z_LOGF(EngineLog::Warning, boost::format("a18: a18_gx.%1% missing") % key);
        return value;
    }
    if (!value.IsTable()) {
        Z_LOGF(EngineLog::Warning, boost::format("a18: a18_gx.%1% missing") % key);
        return value;
    }
    const z_engine::LuaRef item = value[i];
    *found = !item.IsNil();
    if (!*found) Z_LOGF(EngineLog::Warning, boost::format("a18: a18_gx.%1%[%2%] missing") % key % i);
    return item;
}

}  // namespace

std::string ExtrasString(const char* key, int i) {
    bool found = false;
    const z_engine::LuaRef v = Entry(key, i, &found);
    return found ? v.ToString() : std::string();
}

int ExtrasInt(const char* key) {
    bool found = false;
    const z_engine::LuaRef v = Entry(key, 0, &found);
    return found ? v.ToInt() : 0;
}

hgeVector ExtrasVector(const char* key, int i) {
    bool found = false;
    const z_engine::LuaRef v = Entry(key, i, &found);
    hgeVector out(0, 0);
    if (found && v.IsTable()) z_engine::ReadLuaVector(out, v);
    return out;
}

std::string ExtrasName(const char* pattern, const std::string& id) {
    boost::format f(pattern);
    // Some patterns hold no %1%, and boost would throw on the spare argument; with the error bits
    // off they come back unchanged. With the id h02, a18_heroes_full_%1% becomes
    // a18_heroes_full_h02.
    f.exceptions(boost::io::no_error_bits);
    return (f % id).str();
}

int ExtrasWindowX() { return Extras.window ? static_cast<int>(Extras.window->GetPosition().x) : 0; }
int ExtrasWindowY() { return Extras.window ? static_cast<int>(Extras.window->GetPosition().y) : 0; }

void ExtrasFx(const z_engine::NodePtr& node, const char* fx) {
    if (node) node->StartFx(fx);
}

void ExtrasFxPath(const z_engine::NodePtr& node, const char* fx, float x1, float y1, float x2, float y2) {
    if (!node) return;
    node->StartFx(fx);
    if (const auto f = node->GetFx()) f->Play(x1, y1, x2, y2);
}

void ExtrasSound(const char* name) { PlayDialogSound(name); }

// The full view has three phases: 0 appearing, 1 steady, 2 vanishing. A18_Update turns 0 into 1
// when ms have run out, and A18_Input accepts a close only in phase 1.
void ExtrasOpenFullView(const z_engine::NodePtr& view, int ms) {
    Extras.full_view = view;
    ExtrasFx(Extras.full_view, "a18_heroes_full_app");
    ExtrasSound("a18_full_app");
    Extras.full_view_open = true;
    Extras.full_view_phase = 0;
    Extras.full_view_timer.Start(ms);
}

// full_view_open stays true through the closing effect, so the picture is still drawn and clicks
// do not reach the page; A18_Update clears it when the timer ends.
void ExtrasCloseFullView(int ms) {
    ExtrasFx(Extras.full_view, "a18_heroes_full_dis");
    ExtrasSound("a18_full_dis");
    Extras.full_view_phase = 2;
    Extras.full_view_timer.Start(ms);
}

// Fades the current page's hint in while over is true and out when it turns false. The timer is
// stepped first, so a hint whose fade-out ends in this call can start again at once if the pointer
// is back. During phase 2 a returning pointer does not reverse the fade.
void ExtrasHintStep(bool over) {
    if (Extras.hint_shown && Extras.hint_timer.Update()) {
        if (Extras.hint_phase == 0)
            Extras.hint_phase = 1;
        else if (Extras.hint_phase == 2)
            Extras.hint_shown = false;
    }
    const z_engine::NodePtr& hint = Extras.mode >= 0 ? Extras.hints[Extras.mode] : z_engine::NodePtr();
    if (over) {
        if (!Extras.hint_shown) {
            Extras.hint_shown = true;
            Extras.hint_phase = 0;
            Extras.hint_timer.Start(kHintFadeMs);
            ExtrasFx(hint, "fadein_300");
        }
    } else if (Extras.hint_shown && Extras.hint_phase < 2) {
        Extras.hint_phase = 2;
        Extras.hint_timer.Start(kHintFadeMs);
        ExtrasFx(hint, "fadeout_300");
    }
}

void A18_Open() {
    WindowRegistry::Open(kWindow);
    DialogWindow& w = Frame();
    DialogMarkOpen(w);
    // Clears whatever an earlier visit left, so it must come before any node is stored in Extras.
    Extras = ExtrasState{};

    Extras.window = DialogNode("win_giant");
    Extras.logo = DialogNode("win_giant_logo");
    Extras.shadow = DialogNode("windows_shadow");
    AddDialogChild(Extras.window, Extras.logo);
    ExtrasFx(Extras.logo, "a35_logo_app");
    w.background = Extras.window;
    w.logo = Extras.logo;
    w.shadow = Extras.shadow;
    DialogScrollIn(w, kY1);

    for (int m = 0; m < kExtrasModes; ++m) {
        Extras.mode_buttons[m] = DialogButton(kModes[m].button, kModes[m].on_click);
        Extras.help_nodes[m] = DialogNode(kModes[m].help);
        Extras.markers[m] = DialogNode("a18_but_mode_select");
        AddDialogChild(Extras.mode_buttons[m], Extras.markers[m]);
        ExtrasFx(Extras.markers[m], "noalpha");
        AddDialogChild(Extras.window, Extras.mode_buttons[m]);
    }
    Extras.help_shown = false;
    Extras.ok = DialogButton("a18_ok", &A18_OnOk);
    AddDialogChild(Extras.window, Extras.ok);
    for (int m = 0; m < kExtrasModes; ++m) {
        // Each page starts as an empty hidden node, to which the block builders add their blocks.
        // The hints also start empty and BuildPage puts its own in place, so this loop must run
        // before the builders.
        Extras.pages[m] = DialogNode("empty");
        AddDialogChild(Extras.window, Extras.pages[m]);
        if (Extras.pages[m]) Extras.pages[m]->SetVisible(false);
        Extras.hints[m] = DialogNode("empty");
    }
    // Blocks per page by mode: none for levels, then 9 music, 7 art, 8 wallpaper, 7 hero and 8
    // animal blocks. BuildPage loops by these counts and reads as many entries from a18_gx.
    const int counts[kExtrasModes] = {0, 9, 7, 8, 7, 8};
    for (int m = 0; m < kExtrasModes; ++m) Extras.block_counts[m] = counts[m];
    Extras.hint_shown = false;
    Extras.full_view = DialogNode("empty");
    Extras.full_view_open = false;
    Extras.download_shown = false;
    A18_BuildDownloadWindow();

    A18_BuildLevels();
    A18_BuildMusic();
    A18_BuildArt();
    A18_BuildWall();
    A18_BuildHeroes();
    A18_BuildAnimals();
    // With no mode set, SelectMode neither returns early nor tries to leave a page, so the levels
    // page is really entered.
    Extras.mode = -1;
    A18_OnModeLevels(nullptr);
    ExtrasSound("win_scrool_app");
}

void A18_OnModeLevels(z_engine::Gui::Button*) { SelectMode(kModeLevels); }
void A18_OnModeMusic(z_engine::Gui::Button*) { SelectMode(kModeMusic); }
void A18_OnModeArt(z_engine::Gui::Button*) { SelectMode(kModeArt); }
void A18_OnModeWall(z_engine::Gui::Button*) { SelectMode(kModeWall); }
void A18_OnModeHeroes(z_engine::Gui::Button*) { SelectMode(kModeHeroes); }
void A18_OnModeAnimals(z_engine::Gui::Button*) { SelectMode(kModeAnimals); }

void A18_OnOk(z_engine::Gui::Button*) {
    // A preview still playing is stopped before the window scrolls away, so the map gets its own
    // music back.
    LeaveMode();
    A18_Vanish();
}

void A18_Input() {
    const DialogWindow& w = Frame();
    if (w.child_open || w.appearing || w.vanishing || ReelRunning) return;
    // An open view takes the input for itself: the click that closes it returns here and cannot
    // also count as a click outside the window.
    if (Extras.full_view_open) {
        if (Extras.full_view_phase != 1) return;
        if (key_escape.IsReleased() || key_click.IsReleased() || Extras.close_request) {
            Extras.close_request = false;
            FullViewHook(false);
        }
        return;
    }
    if (Extras.download_shown) A18_DownloadInput();
    if (key_escape.IsReleased() ||
        (key_click.IsReleased() &&
         !IntersectShapes::Hit("menu", "win_levels", IntersectShapes::kKeepPlace, IntersectShapes::kKeepPlace))) {
        A18_OnOk(nullptr);
        return;
    }
    HelpInput();
    if (Extras.ok) Extras.ok->UpdateElement();
    ModeInput();
}

void A18_Update() {
    if (DialogScrollStep(Frame(), kY2)) {
        A18_Close();
        return;
    }
    if (!Extras.full_view_open) return;
    if (Extras.full_view_phase == 0 && Extras.full_view_timer.Update()) Extras.full_view_phase = 1;
    if (Extras.full_view_phase == 2 && Extras.full_view_timer.Update()) Extras.full_view_open = false;
}

void A18_Render() {
    DialogRender(Frame(), false);
    if (Extras.hint_shown && Extras.mode >= 0) DrawAtMouse(Extras.hints[Extras.mode]);
    if (Extras.help_shown) DrawAtMouse(Extras.help_nodes[Extras.help_index]);
    if (Extras.full_view_open && Extras.full_view) z_engine::UpdateAndDrawNode(Extras.full_view);
}

void A18_Vanish() { DialogVanish(Frame(), kScrollFamily); }

void A18_Close() {
    z_engine::ResourceManager::UnloadGroup("45");
    ShadowUp = Frame().shadow_was_up;
    A3_ShowAll();
    WindowRegistry::Close(kWindow);
}

// Leaves only a request; A18_Input carries it out once the view has finished appearing, so one
// made during phase 0 is not lost.
void A18_RequestFullViewClose() {
    if (Extras.full_view_open) Extras.close_request = true;
}
