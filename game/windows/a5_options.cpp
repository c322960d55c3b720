/*
 * Builds the options window from named nodes and menu controls, then applies each control's change
 * straight to the game settings. A5_Open registers the window, attaches the handlers, loads the
 * current values and scrolls it in; A5_Update steps the scroll and calls A5_Close when
 * DialogScrollStep returns true. The handlers, A5_Vanish and A5_Close share g_options, whose
 * handover value decides whether the closing window returns to its opener or makes way for the
 * game mode.
 */
#include "game/windows/a5_options.h"

#include <functional>
#include <utility>

#include <boost/format.hpp>

#include "engine/core/z_config.h"
#include "engine/core/z_sound.h"
#include "engine/frame/z_core.h"
#include "engine/scene/z_cursor.h"
#include "game/save/level_records.h"
#include "game/save/options.h"
#include "game/services/dialog_shadow.h"
#include "game/services/game_log.h"
#include "game/services/game_timer.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/services/windowed_mode.h"
#include "game/widgets/dialog_window.h"
#include "game/windows/a11_message_box.h"
#include "game/windows/a12_credits.h"
#include "game/windows/a20_game_mode.h"

namespace {

constexpr WindowId kWindow = kWin5Options;
constexpr float kY1 = 410.0f;
constexpr float kY2 = 380.0f;
constexpr int kVolumeTestMs = 300;
constexpr int kEffects = 0;
constexpr int kMusic = 1;
constexpr int kArrowCursor = 32512;  // the system's arrow
constexpr int kNoWindowKind = 18;

// The single instance outlives each closing of the window, so on_close survives the trip to the
// game mode and back.
struct OptionsState {
    // 0 closes back to the opener; 1 means A5_OnDifficulty is passing control to the game mode.
    int handover = 0;
    // False while code, not the player, sets the box, so that A5_OnFullscreen returns at once.
    bool fullscreen_armed = true;
    CountdownTimer volume_test;
    // The opener's part at the close (the map's interface slides back in).
    std::function<void()> on_close;
};
OptionsState g_options;

DialogWindow& Frame() { return DialogFrame(kWindow); }

// A null menu gives an empty pointer; A5_Open tests each control before using it.
template <class T>
boost::shared_ptr<T> Item(const DialogMenuPtr& menu, const char* name) {
    return menu ? menu->GetElementAs<T>(name) : boost::shared_ptr<T>();
}

}  // namespace

// Serves both a first opening and the return from the game mode. The registry, not a parameter,
// tells the two apart, so the game mode must still be registered when its callback calls this.
void A5_Open(std::function<void()> on_close) {
    // Back from the game mode they handed over to, the options keep their opener's close.
    if (!WindowRegistry::IsOpen(kWin20GameMode)) g_options.on_close = std::move(on_close);
    WindowRegistry::Open(kWindow);
    g_options.handover = 0;
    g_options.fullscreen_armed = true;
    DialogWindow& w = Frame();
    w.background = DialogNode("win_medium");
    w.layout = DialogNode("a5_win");
    AddDialogChild(w.background, w.layout);
    w.shadow = DialogNode("windows_shadow_old");
    // Handed over from the main menu, or back from the game mode it handed over to, the shadow is
    // already up.
    const bool back_from_mode = WindowRegistry::IsOpen(kWin20GameMode);
    if (WindowRegistry::IsOpen(kWin21MainMenu) || back_from_mode)
        StartNodeFx(w.shadow, "windows_shadow_appear_instantly");
    w.logo = DialogNode("win_medium_logo");

    w.menu = DialogMenu("a5_options");
    BindMenuButton(w.menu, "a5_ok", &A5_OnOk);
    const auto music = Item<z_engine::Gui::Slider>(w.menu, "a5_music");
    const auto sound = Item<z_engine::Gui::Slider>(w.menu, "a5_sound");
    const auto cursor = Item<z_engine::Gui::CheckBox>(w.menu, "a5_custom");
    const auto fullscreen = Item<z_engine::Gui::CheckBox>(w.menu, "a5_fullscreen");
    const auto tips = Item<z_engine::Gui::CheckBox>(w.menu, "a5_tips");
    if (music) music->SetOnChange(&A5_OnMusic);
    if (sound) sound->SetOnChange(&A5_OnSound);
    if (cursor) cursor->SetOnChange(&A5_OnCursor);
    if (fullscreen) fullscreen->SetOnChange(&A5_OnFullscreen);
    if (tips) tips->SetOnChange(&A5_OnTips);
    BindMenuButton(w.menu, "a5_dif", &A5_OnDifficulty);

    // Each setter runs its handler: the volumes and tips stay, the cursor choice is applied again.
    if (music) music->SetValue(GameOptions.music_volume);
    if (sound) sound->SetValue(GameOptions.sound_volume);
    if (cursor) cursor->SetChecked(!GameOptions.system_cursor);
    if (fullscreen) {
        // Without windowed mode an armed A5_OnFullscreen ends in the message box, so it is
        // disarmed while the box is loaded. With windowed mode the loaded value equals
        // EngineConfig::fullscreen and nothing switches.
        if (!WindowedModeAvailable) g_options.fullscreen_armed = false;
        fullscreen->SetChecked(EngineConfig::fullscreen);
        g_options.fullscreen_armed = true;
    }
    if (tips) tips->SetChecked(PlayerProfile.is_show_tips);
    BindMenuButton(w.menu, "a5_credits", &A5_OnCredits);

    AddDialogChild(w.background, w.menu);
    AddDialogChild(w.background, w.logo);
    StartNodeFx(w.logo, "a35_logo_app");
    DialogScrollIn(w, kY1);
    DialogMarkOpen(w);
    PlayDialogSound(kScrollFamily.open_sound);
    // After the game mode the opener is still hidden, since the handover branch of A5_Vanish does
    // not show it again.
    if (WindowRegistry::IsOpen(kWin4IngameMenu) && !back_from_mode) DialogShowOpener(DialogFrame(kWin4IngameMenu), false);
    g_options.volume_test.Start(kVolumeTestMs);
    DialogFrame(kWin4IngameMenu).child_open = true;
}

void A5_OnMusic(z_engine::Gui::Slider*, int value) {
    // Stops the value loaded by A5_Open from setting the volume again: a stored 40 comes back as
    // 40 and ends here.
    if (value == GameOptions.music_volume) return;
    GameOptions.music_volume = value;
    z_engine::SoundManager::SetGroupVolume(kMusic, value);
}

void A5_OnSound(z_engine::Gui::Slider*, int value) {
    if (value == GameOptions.sound_volume) return;
    GameOptions.sound_volume = value;
    GameOptions.ambient_volume = value;
    z_engine::SoundManager::SetGroupVolume(kEffects, value);
    // A slider dragged over many values plays one test sound per 300 ms, not one per value.
    if (g_options.volume_test.Update()) {
        g_options.volume_test.Restart();
        PlayDialogSound("a5_volume_test");
    }
}

void A5_OnCursor(z_engine::Gui::CheckBox*, bool ticked) {
    GameOptions.system_cursor = !ticked;
    z_engine::CursorManager::ShowSystemCursor(GameOptions.system_cursor, true, kArrowCursor);
}

void A5_OnFullscreen(z_engine::Gui::CheckBox* box, bool ticked) {
    if (!g_options.fullscreen_armed) return;
    if (WindowedModeAvailable) {
        if (ticked != EngineConfig::fullscreen) EngineCore::SetFullscreen(ticked);
        return;
    }
    // The game cannot run in a window here: the box stays ticked and the message box says why.
    g_options.fullscreen_armed = false;
    if (box) box->SetChecked(true);
    g_options.fullscreen_armed = true;
    A5_TellNoWindowedMode();
}

void A5_TellNoWindowedMode() {
    Frame().child_open = true;
    A11_Open(kNoWindowKind, [](bool) { Frame().child_open = false; });
}

void A5_OnTips(z_engine::Gui::CheckBox*, bool ticked) { PlayerProfile.is_show_tips = ticked; }

void A5_OnDifficulty(z_engine::Gui::Button*) {
    // Must be set before A5_Vanish, which picks its way of closing by it; A5_Close reads it again
    // later.
    g_options.handover = 1;
    // During a level the game-mode window keeps the in-game menu's shadow.
    ShadowUp = WindowRegistry::IsOpen(kWin4IngameMenu);
    A5_Vanish();
    // The game mode's close brings the options back.
    A20_Open(false, [] { A5_Open(); });
}

void A5_OnCredits(z_engine::Gui::Button*) { A12_Open(); }

void A5_OnOk(z_engine::Gui::Button*) {
    A5_Vanish();
    // boost::format throws when arguments and placeholders do not match in number, so the seven
    // marks and the seven values must change together.
    GameLog::Write((boost::format("- OPTIONS: sound vol = %1%, music vol = %2%, fullscreen = %3%, quality = %4%, "
                                  "cursor sys = %5%, tips = %6%, is_timer = %7%\n") %
                    GameOptions.sound_volume % GameOptions.music_volume % (EngineConfig::fullscreen ? 1 : 0) %
                    EngineConfig::screen_bpp % (GameOptions.system_cursor ? 1 : 0) %
                    (PlayerProfile.is_show_tips ? 1 : 0) % (PlayerProfile.is_time ? 1 : 0))
                       .str(),
                   true);
}

// Only starts the closing; the window stays registered until A5_Close. On a handover the opener is
// left hidden, as the game mode comes up next.
void A5_Vanish() {
    DialogWindow& w = Frame();
    if (g_options.handover == 0) {
        DialogVanish(w, kScrollFamily);
        if (WindowRegistry::IsOpen(kWin4IngameMenu)) DialogShowOpener(DialogFrame(kWin4IngameMenu), true);
        return;
    }
    w.vanishing = true;
    StartNodeFx(w.shadow, "noalpha");
    StartNodeFx(w.background, "fadeout_500");
    StartNodeFx(w.logo, "fadeout_500");
}

void A5_Close() {
    if (g_options.handover == 0) {
        ShadowUp = Frame().shadow_was_up;
        // On a handover child_open stays true and on_close is kept for the later, real close.
        DialogFrame(kWin4IngameMenu).child_open = false;
        if (g_options.on_close) g_options.on_close();
    }
    WindowRegistry::Close(kWindow);
}

void A5_Input() {
    DialogInput(Frame(), "win_scrool_medium", [] { A5_OnOk(nullptr); });
}

void A5_Update() {
    if (DialogScrollStep(Frame(), kY2)) {
        A5_Close();
        return;
    }
    g_options.volume_test.Update();
}

void A5_Render() { DialogRender(Frame(), false); }
