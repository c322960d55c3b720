// The options window over the shipped data: the sliders set the sound groups' volumes at once,
// the sound slider's test sound is spaced by 300 ms, the cursor box switches to the system arrow,
// full screen stays on when the game cannot run in a window, and OK or Escape write the settings
// line to the gameplay log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/z_config.h"
#include "engine/core/z_sound.h"
#include "engine/frame/z_core.h"
#include "engine/gui/z_gui_value.h"
#include "engine/scene/z_cursor.h"
#include "game/map/a3_map_screen.h"
#include "game/save/options.h"
#include "game/services/dialog_shadow.h"
#include "game/services/windowed_mode.h"
#include "game/windows/a5_options.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using ztest::DialogRunTest;

boost::shared_ptr<z_engine::Gui::Slider> Slider(const char* name) {
    return boost::dynamic_pointer_cast<z_engine::Gui::Slider>(ztest::WindowElement(5, name));
}
boost::shared_ptr<z_engine::Gui::CheckBox> Box(const char* name) {
    return boost::dynamic_pointer_cast<z_engine::Gui::CheckBox>(ztest::WindowElement(5, name));
}

// Whether the sound slider's test sound started since the last call.
bool TestSoundPlayed() {
    const bool playing = z_engine::SoundManager::IsPlaying("a5_volume_test");
    z_engine::SoundManager::Stop("a5_volume_test", 0);
    return playing;
}

TEST_F(DialogRunTest, DraggingTheSlidersSetsTheMusicAndEffectVolumesAtOnce) {
    OpenOptions();
    WaitOpen(5);
    // The knob is dragged past the track's right end, then past its left end (a release outside
    // the window would dismiss it).
    auto drag = [this](const char* slider, float to_x) {
        auto from = std::make_shared<hgeVector>();
        Do([from, slider] { *from = ztest::AbsoluteAt(Slider(slider)->GetButton()); });
        Do([this, from] { hge_->Input_SetMousePos(from->x, from->y); });
        Do([this] { hge_->SetKey(HGEK_LBUTTON, true); });
        Do([this, from, to_x] { hge_->Input_SetMousePos(to_x, from->y + 30); });
        WaitFrames(2);
        Do([this] { hge_->SetKey(HGEK_LBUTTON, false); });
    };
    drag("a5_music", 800);
    Do([] {
        EXPECT_EQ(GameOptions.music_volume, 100);
        EXPECT_EQ(z_engine::SoundManager::GetGroupVolume(1), 100);
        EXPECT_EQ(EngineConfig::music_volume, 100);
        EXPECT_EQ(GameOptions.sound_volume, 50);
    });
    drag("a5_sound", 300);
    Do([] {
        EXPECT_EQ(GameOptions.sound_volume, 0);
        EXPECT_EQ(GameOptions.ambient_volume, 0);
        EXPECT_EQ(z_engine::SoundManager::GetGroupVolume(0), 0);
        EXPECT_EQ(GameOptions.music_volume, 100);
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, TheSoundSlidersTestSoundIsSpacedBy300MsAndTheMusicSliderHasNone) {
    OpenOptions();
    WaitOpen(5);
    // The timer started at the open has run out during the window's appear.
    Do([] {
        TestSoundPlayed();
        Slider("a5_sound")->SetValue(20);
        EXPECT_TRUE(TestSoundPlayed());
    });
    Do([] {
        Slider("a5_sound")->SetValue(30);
        EXPECT_FALSE(TestSoundPlayed());
        EXPECT_EQ(z_engine::SoundManager::GetGroupVolume(0), 30);
    });
    WaitFrames(16);  // 320 ms
    Do([] {
        Slider("a5_sound")->SetValue(35);
        EXPECT_TRUE(TestSoundPlayed());
    });
    WaitFrames(16);
    Do([] {
        Slider("a5_music")->SetValue(10);
        Slider("a5_music")->SetValue(90);
        EXPECT_FALSE(TestSoundPlayed());
        // A value equal to the volume plays nothing.
        Slider("a5_sound")->SetValue(35);
        EXPECT_FALSE(TestSoundPlayed());
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, TheCursorBoxSwitchesBetweenTheGamesCursorAndTheSystemArrow) {
    OpenOptions();
    WaitOpen(5);
    Do([] { EXPECT_FALSE(Box("a5_custom")->IsChecked()); });
    ClickElement(5, "a5_custom");
    Do([] {
        EXPECT_TRUE(Box("a5_custom")->IsChecked());
        EXPECT_FALSE(GameOptions.system_cursor);
        EXPECT_TRUE(EngineConfig::custom_cursor);
        EXPECT_FALSE(z_engine::CursorManager::IsSystemCursorShown());
    });
    ClickElement(5, "a5_custom");
    Do([] {
        EXPECT_TRUE(GameOptions.system_cursor);
        EXPECT_FALSE(EngineConfig::custom_cursor);
        EXPECT_TRUE(z_engine::CursorManager::IsSystemCursorShown());
    });
    EXPECT_TRUE(RunSteps());
}

// Where the chosen size does not fit a window, the box cannot be cleared: it stays ticked, no
// switch happens, and the message box says why, blocking the options while it is up.
TEST_F(DialogRunTest, FullScreenStaysTickedAndExplainsWhenNoWindowFits) {
    Do([] {
        WindowedModeAvailable = false;
        EngineCore::SetFullscreen(true);
    });
    OpenOptions();
    WaitOpen(5);
    Do([] { EXPECT_TRUE(Box("a5_fullscreen")->IsChecked()); });
    ClickElement(5, "a5_fullscreen");
    Do([] {
        EXPECT_TRUE(Box("a5_fullscreen")->IsChecked());
        EXPECT_TRUE(EngineConfig::fullscreen);
        EXPECT_TRUE(WindowRegistry::IsOpen(11));
        EXPECT_TRUE(DialogFrame(5).child_open);
    });
    WaitOpen(11);
    ClickElement(11, "a11_restart_ok");
    WaitClosed(11);
    Do([] {
        EXPECT_FALSE(DialogFrame(5).child_open);
        EXPECT_TRUE(ShadowUp);  // the options' own, under the box's copy
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, TickingFullScreenSwitchesAndTheSwitchClosesTheOptions) {
    OpenOptions();
    WaitOpen(5);
    ClickElement(5, "a5_fullscreen");
    Do([this] {
        EXPECT_TRUE(EngineConfig::fullscreen);
        hge_->SwitchMode();  // the platform reports the switch
    });
    Then([] { return DialogFrame(5).vanishing; });
    WaitClosed(5);
    Do([] {
        EXPECT_FALSE(ShadowUp);
        EXPECT_FALSE(MapCovered());
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, OkAndEscapeWriteTheSameSettingsLine) {
    const std::string line =
        "- OPTIONS: sound vol = 50, music vol = 50, fullscreen = 0, quality = 32, cursor sys = 1, tips = 1, is_timer = 0\n";
    Do([] { GameLog::SetEnabled(true); });
    for (int round = 0; round < 2; ++round) {
        OpenOptions();
        WaitOpen(5);
        if (round == 0)
            ClickElement(5, "a5_ok");
        else
            Tap(HGEK_ESCAPE);
        WaitClosed(5);
    }
    Do([this, line] {
        const std::string log = ReadUserFile("gameplay.log");
        const std::size_t first = log.find(line);
        ASSERT_NE(first, std::string::npos) << log;
        EXPECT_NE(log.find(line, first + 1), std::string::npos) << log;
    });
    EXPECT_TRUE(RunSteps());
}

}  // namespace
