#include "game/windows/a20_game_mode.h"

#include <functional>
#include <utility>

#include <boost/format.hpp>

#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_text_node.h"
#include "game/progress/current_level.h"
#include "game/save/level_records.h"
#include "game/services/dialog_shadow.h"
#include "game/services/game_log.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"
#include "game/windows/a11_message_box.h"

namespace {

constexpr WindowId kWindow = kWin20GameMode;
constexpr int kModes = 3;
constexpr float kY1 = 410.0f;
constexpr float kY2 = 380.0f;
constexpr int kChangeDifficultyKind = 8;

// The level modes whose difficulty a change during the level affects.
constexpr const char* kBoardModes[] = {"gold",  "object", "crash",  "phoenix", "weapon",
                                       "bonus", "puzzle", "battle", "crystal", "shell"};

struct GameModeState {
    bool new_player = false;
    // Opened by the options' game-mode button: its close brings the options back.
    bool from_options = false;
    int selected = -1;
    // The mode at the open: a level's notice of a change is due only when the close finds another.
    int dif_at_open = 0;
    // The opener's part at the close: from the options, what brings them back.
    std::function<void()> on_close;
    hgeColorRGB colour_noactive;
    hgeColorRGB colour_active;
    DialogButtonPtr ok;
    DialogButtonPtr modes[kModes];
    z_engine::NodePtr highlights[kModes];
};
GameModeState g_mode;

DialogWindow& Frame() { return DialogFrame(kWindow); }

bool IsMode(int i) { return i >= 0 && i < kModes; }

void SetColour(const DialogButtonPtr& b, const hgeColorRGB& c) {
    if (b) b->SetColor(c.r, c.g, c.b, c.a);
}

boost::shared_ptr<z_engine::TextNode> Text(const std::string& node, const std::string& text) {
    boost::shared_ptr<z_engine::TextNode> t = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>(node);
    t->SetText(text);
    return t;
}

bool LevelModeHasDifficulty() {
    for (const char* mode : kBoardModes)
        if (CurrentLevel.mode == mode) return true;
    return false;
}

// Mode i's button with its icon, hidden highlight, title and description; a description of more
// than one line takes the big forms of both texts.
DialogButtonPtr BuildMode(int i) {
    const int n = i + 1;
    z_engine::NodePtr icon = DialogNode((boost::format("a20_mode_icon_%1%") % n).str());
    g_mode.highlights[i] = DialogNode("a20_mode_select");
    StartNodeFx(g_mode.highlights[i], "noalpha");
    const std::string title = DialogText("a20_dif", (boost::format("mode_%1%_title") % n).str());
    const std::string desc = DialogText("a20_dif", (boost::format("mode_%1%_desc") % n).str());
    auto title_node = Text("nt_a20_mode_title_norm", title);
    auto desc_node = Text("nt_a20_mode_desc_norm", desc);
    if (desc_node->GetLineCount() > 1) {
        title_node = Text("nt_a20_mode_title_big", title);
        desc_node = Text("nt_a20_mode_desc_big", desc);
    }
    DialogButtonPtr button = DialogButton((boost::format("a20_mode_%1%") % n).str(),
                                          [i](z_engine::Gui::Button*) { A20_SelectMode(i); });
    for (const z_engine::NodePtr& part : {icon, g_mode.highlights[i], z_engine::NodePtr(title_node),
                                          z_engine::NodePtr(desc_node)})
        AddDialogChild(button, part);
    return button;
}

void Step(const DialogButtonPtr& b) {
    if (b) b->UpdateElement();
}

}  // namespace

void A20_Open(bool new_player, std::function<void()> on_close) {
    WindowRegistry::Open(kWindow);
    g_mode.new_player = new_player;
    g_mode.on_close = std::move(on_close);
    g_mode.selected = new_player ? -1 : PlayerProfile.dif;
    g_mode.colour_noactive = GameDataColor("a3_map", "color_button_play_noactive");
    g_mode.colour_active = GameDataColor("a3_map", "color_button_play_active");
    g_mode.dif_at_open = PlayerProfile.dif;
    g_mode.from_options = WindowRegistry::IsOpen(kWin5Options);

    DialogWindow& w = Frame();
    w.background = DialogNode("win_scrool_1_dark");
    w.logo = DialogNode("win_medium_logo");
    AddDialogChild(w.background, w.logo);
    StartNodeFx(w.logo, "a35_logo_app");
    w.shadow = DialogNode("windows_shadow");
    if (WindowRegistry::IsOpen(kWin5Options)) StartNodeFx(w.shadow, "windows_shadow_appear_instantly");
    g_mode.ok = DialogButton("a20_ok", &A20_OnOk);
    AddDialogChild(w.background, g_mode.ok);
    if (new_player) SetColour(g_mode.ok, g_mode.colour_noactive);
    DialogScrollIn(w, kY1);
    AddDialogChild(w.background, DialogNode("nt_a20_main_title"));
    AddDialogChild(w.background, DialogNode("nt_a20_main_desc"));
    for (int i = 0; i < kModes; ++i) {
        g_mode.modes[i] = BuildMode(i);
        AddDialogChild(w.background, g_mode.modes[i]);
    }
    if (IsMode(g_mode.selected)) StartNodeFx(g_mode.highlights[g_mode.selected], "nofx");
    DialogMarkOpen(w);
    PlayDialogSound(kScrollFamily.open_sound);
    GameLog::Write("A20_Open - 1\n", false);
}

void A20_TellDifficultyChange() {
    // Told over the options the window came from: they wait for the box's OK.
    DialogFrame(kWin5Options).child_open = true;
    A11_Open(kChangeDifficultyKind, [](bool) { DialogFrame(kWin5Options).child_open = false; });
}

void A20_SelectMode(int index) {
    if (IsMode(g_mode.selected))
        StartNodeFx(g_mode.highlights[g_mode.selected], "a20_select_dis");
    else if (index >= 0)
        SetColour(g_mode.ok, g_mode.colour_active);
    g_mode.selected = index;
    if (IsMode(index)) StartNodeFx(g_mode.highlights[index], "a20_select_app");
    PlayerProfile.dif = g_mode.selected;
    PlayerProfile.is_time = PlayerProfile.dif != 0;
}

bool A20_ForNewPlayer() { return WindowRegistry::IsOpen(kWindow) && g_mode.new_player; }

void A20_Input() {
    DialogWindow& w = Frame();
    // The exit question asked over the window holds it.
    if (!DialogTakesInput(w) || WindowRegistry::IsOpen(kWin10ExitConfirm)) return;
    // A new player cannot leave before a pick; Escape then belongs to the map beneath, which asks
    // whether to leave the game.
    if (g_mode.selected >= 0) {
        if (g_mode.new_player ? DialogClickedOutside("win_scrool_medium") : DialogDismissed("win_scrool_medium")) {
            A20_Vanish();
            return;
        }
        Step(g_mode.ok);
    }
    for (int i = 0; i < kModes; ++i)
        if (i != g_mode.selected) Step(g_mode.modes[i]);
}

void A20_Update() {
    DialogWindow& w = Frame();
    const bool was_vanishing = w.vanishing;
    const bool was_appearing = w.appearing;
    const int phase = w.appear_phase;
    if (DialogScrollStep(w, kY2)) {
        GameLog::Write("A20_Update - 3\n", false);
        A20_Close();
        return;
    }
    if (was_vanishing || !was_appearing) return;
    if (phase == 0 && w.appear_phase == 1) GameLog::Write("A20_Update - 1\n", false);
    if (phase == 1 && !w.appearing) GameLog::Write("A20_Update - 2\n", false);
}

void A20_Render() {
    if (!WindowRegistry::IsOpen(kWin10ExitConfirm)) DialogRender(Frame(), false);
}

void A20_OnOk(z_engine::Gui::Button*) { A20_Vanish(); }

void A20_Vanish() {
    DialogVanish(Frame(), kScrollFamily);
    if (g_mode.from_options) {
        // The options come back over the same shadow.
        StartNodeFx(Frame().shadow, "windows_shadow_appear_instantly");
    } else if (WindowRegistry::IsOpen(kWin4IngameMenu)) {
        DialogShowOpener(DialogFrame(kWin4IngameMenu), true);
    }
    GameLog::Write("A20_Vanish - 1\n", false);
}

void A20_Close() {
    ShadowUp = Frame().shadow_was_up;
    if (!g_mode.from_options) DialogFrame(kWin4IngameMenu).child_open = false;
    if (g_mode.on_close) g_mode.on_close();
    WindowRegistry::Close(kWindow);
    // A change during a level is told over the options, once the window that took it has gone:
    // a box over this window would take the click meant for its OK.
    if (g_mode.from_options && PlayerProfile.dif != g_mode.dif_at_open && WindowRegistry::IsOpen(kWin1Level) &&
        LevelModeHasDifficulty())
        A20_TellDifficultyChange();
}
