/*
 * Tests the sound manager at two levels: the calls it sends to a device, and the samples that come
 * out of the real SDL backend. The first fixture installs a recording device whose shared script
 * can inject failures and collects calls as text; the other two let SDL write to its disk driver
 * and measure the levels. The manager, the configuration, the Lua state and the device creator are
 * global, so each fixture sets them up and puts them back. The creator has to be installed before
 * SM::Init, and SM::Release runs before it is replaced.
 */
#include <gtest/gtest.h>

#include <boost/format.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/z_config.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_sound.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/headless/headless_sound.h"
#include "tests/support/disk_audio.h"
#include "tests/support/recording_sound.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/sound_files.h"

namespace SM = z_engine::SoundManager;
using platform::SoundAttribute;
using platform::SoundHandle;

namespace {

using ztest::RecordingDevice;

// Runs the manager against the recording device. SetUp stops short of SM::Init, so a test can
// still change volumes or script failures before the device is opened.
class SoundTest : public ztest::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        ASSERT_TRUE(Hge().System_Initiate());
        // The script is static and outlives the devices, so failures and calls from the previous
        // test have to be cleared.
        RecordingDevice::script = RecordingDevice::Script{};
        platform::SetSoundDeviceCreator([] { return std::make_unique<RecordingDevice>(); });
        EngineConfig::SetDefaults();
        // Half volume for both settings makes the expected numbers differ from a sound's own
        // volume: fx and song_a play at 50 x 80 / 100 = 40, sent to the device as 0.4.
        EngineConfig::sound_volume = 50;
        EngineConfig::music_volume = 50;
        // The two default fade times differ, so a recorded slide shows which of them was used.
        SM::DefaultFadeInMs = 5000;
        SM::DefaultFadeOutMs = 3000;
        SM::RestartPlayingMusic = false;
        const std::string wav = dir.Write("fx.wav", ztest::MakeWav(100, 1000, 1000));
        const std::string mod = dir.Write("tune.mod", ztest::MakeConstantModule(64));
        // Each row holds file, group, loop flag and volume. Group 0 is effects, 1 is music from
        // samples and 2 is music from modules; group 3 matches no kind. The last three rows name
        // files that do not exist or are no table at all, to drive the failure paths.
        Run((boost::format(R"(SOUNDS = {
                fx = { "%1%", 0, false, 80 },
                song_a = { "%1%", 1, true, 80 },
                song_b = { "%1%", 1, true, 100 },
                tune = { "%2%", 2, false, 60 },
                odd_group = { "%1%", 3, false, 100 },
                missing = { "%3%", 0, false, 100 },
                missing_tune = { "%3%", 2, false, 100 },
                not_a_table = "fx.wav",
            })") % wav % mod % (dir.Str() + "/nothing.wav"))
                .str());
    }
    void TearDown() override {
        // The manager lets go of its device before the creator and the SOUNDS table are replaced
        // for the next test.
        SM::Release();
        platform::SetSoundDeviceCreator(&platform::CreateHeadlessSoundDevice);
        Run("SOUNDS = nil");
        EngineConfig::SetDefaults();
        HeadlessTest::TearDown();
    }
    // A failed ASSERT inside a helper leaves just this function; the calling test goes on with the
    // failure recorded.
    static void Run(const std::string& chunk) { ASSERT_EQ(z_engine::Lua::Instance().DoString(chunk), 0); }
    static std::vector<std::string>& Calls() { return RecordingDevice::script.calls; }
    // Hands over the calls recorded so far and leaves the list empty, so two takes enclose exactly
    // the calls made between them.
    static std::vector<std::string> TakeCalls() {
        std::vector<std::string> calls;
        calls.swap(Calls());
        return calls;
    }
    static float Volume(SoundHandle channel) {
        // Stays at -1, which is no valid volume, if the device does not fill in the attribute.
        float v = -1;
        SM::Device()->ChannelGetAttribute(channel, SoundAttribute::Volume, v);
        return v;
    }
    void FrameMs(int ms) {
        // The extra half millisecond keeps float rounding from losing one when the time is cut to
        // whole milliseconds: 100 becomes 0.1005 s and reads as 100. It adds up over many frames,
        // so 24 frames come to 2412 ms, which the frame counts below allow for.
        Hge().SetFrameDelta((static_cast<float>(ms) + 0.5f) / 1000.0f);
        Hge().StepFrame();
        // Update comes after the step so that it sees the new time.
        SM::Update();
    }

    ztest::TempDir dir;
};

TEST_F(SoundTest, StartReportsTheDevicesAndSetsTheGroupsFromTheConfiguration) {
    // Set before Init, which takes the group volumes from here. Two different values show that
    // groups 1 and 2 both follow the music setting.
    EngineConfig::sound_volume = 30;
    EngineConfig::music_volume = 70;
    ASSERT_TRUE(SM::Init());
    EXPECT_TRUE(SM::IsEnabled());
    EXPECT_EQ(CountLog("Sound device 0: No sound output"), 1);
    EXPECT_EQ(CountLog("Using device 0: No sound output"), 1);
    EXPECT_EQ(SM::GetGroupVolume(0), 30);
    EXPECT_EQ(SM::GetGroupVolume(1), 70);
    EXPECT_EQ(SM::GetGroupVolume(2), 70);
}

TEST_F(SoundTest, EveryFailedStartIsLoggedAndLeavesTheGameSilent) {
    // One way for the start to fail, with the log lines it must leave and whether sound is still
    // on afterwards. A refused default device or an unknown device number does not switch sound
    // off; the other rows do.
    struct Case {
        const char* name;
        void (*arrange)();
        std::vector<std::string> lines;
        bool enabled;
    };
    const Case cases[] = {
        {"no device installed", [] { platform::SetSoundDeviceCreator(nullptr); },
         {"BASS version 2.4 was not loaded. Incorrect BASS.DLL"}, false},
        {"default device refused", [] { RecordingDevice::script.fail_default_init = true; },
         {"BASS Init can not use default device", "Using device 0: No sound output"}, true},
        {"no device at all", [] { RecordingDevice::script.fail_every_init = true; },
         {"BASS Init can not use default device", "BASS was not initialized, BASS errorcode is 2"}, false},
        {"device not known", [] { RecordingDevice::script.unknown_device = true; },
         {"BASS_GetDevice status: -1, errorcode: 0"}, true},
        {"output does not start", [] { RecordingDevice::script.fail_start = true; }, {"BASS_Start failed"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is emptied for each row, since the counts below expect each line exactly once.
        Hge().ClearLog();
        // Script and creator are both restored before arrange runs, because rows change either
        // one; the first row removes the creator altogether.
        RecordingDevice::script = RecordingDevice::Script{};
        platform::SetSoundDeviceCreator([] { return std::make_unique<RecordingDevice>(); });
        c.arrange();
        EXPECT_EQ(SM::Init(), c.enabled);
        EXPECT_EQ(SM::IsEnabled(), c.enabled);
        for (const std::string& line : c.lines) EXPECT_EQ(CountLog(line), 1) << line;
        SM::Play("fx", -1);
        // With sound on, Play loads fx by itself and finds it. With sound off there is no record,
        // so the line appears once.
        EXPECT_EQ(CountLog("sound not found [fx]"), c.enabled ? 0 : 1);
    }
}

TEST_F(SoundTest, LoadFailuresAreLoggedAndRetriedOnTheNextRequest) {
    ASSERT_TRUE(SM::Init());
    struct Case {
        const char* sound;
        std::string line;
    };
    const Case cases[] = {
        {"nothing", "No such sound desriptor [nothing]"},
        {"not_a_table", "No such sound desriptor [not_a_table]"},
        {"missing", "BASS_SampleLoad failed, BASS errorcode is 4. Sound [missing] has not been loaded"},
        {"missing_tune", "BASS_MusicLoad failed, BASS errorcode is 4. Sound [missing_tune] has not been loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        EXPECT_FALSE(SM::Load(c.sound));
        // Play finds no record and tries the load again, so the load error is logged twice in all
        // but "sound not found" just once.
        SM::Play(c.sound, -1);
        EXPECT_EQ(CountLog(c.line), 2);
        EXPECT_EQ(CountLog((boost::format("sound not found [%1%]") % c.sound).str()), 1);
        // With false as second argument Find looks the record up without loading, so a failed load
        // must have left none behind.
        EXPECT_EQ(SM::Find(c.sound, false), nullptr);
    }

    // Another group loads nothing, yet the load succeeds.
    EXPECT_TRUE(SM::Load("odd_group"));
    SM::Play("odd_group", -1);
    EXPECT_EQ(CountLog("sound not found [odd_group]"), 1);

    EXPECT_TRUE(SM::Load("fx"));
    // Loading a sound again succeeds without a second copy; the log line shows that the second
    // call took the early way out.
    EXPECT_TRUE(SM::Load("fx"));
    EXPECT_EQ(CountLog("sound [fx] already loaded"), 1);

    // The device reads the shared script at the time of a call, so a failure can be switched on
    // while the manager is running.
    RecordingDevice::script.fail_get_defaults = true;
    EXPECT_FALSE(SM::Load("song_a"));
    EXPECT_EQ(CountLog("BASS_SampleGetInfo failed, BASS errorcode is 0. Sound [song_a] has not been loaded"), 1);
    // The first failure is switched off so that the load can get as far as writing the defaults.
    // It also shows that the failed load of song_a did not count as loaded.
    RecordingDevice::script.fail_get_defaults = false;
    RecordingDevice::script.fail_set_defaults = true;
    EXPECT_FALSE(SM::Load("song_a"));
    EXPECT_EQ(CountLog("BASS_SampleSetInfo failed, BASS errorcode is 0. Sound [song_a] has not been loaded"), 1);
}

TEST_F(SoundTest, SamplesLoadWithThreeChannelsLoopFlagAndTheEffectiveVolume) {
    ASSERT_TRUE(SM::Init());
    // Drops the calls made by Init, so that the load is the first entry.
    TakeCalls();
    ASSERT_TRUE(SM::Load("song_a"));
    const std::vector<std::string> calls = TakeCalls();
    ASSERT_GE(calls.size(), 3u);
    // The numbers after the path are the three channels and the loop flag, which is true for
    // song_a.
    EXPECT_EQ(calls[0], "load " + dir.Str() + "/fx.wav 3 1");
    EXPECT_EQ(calls.back(), "defaults 0.4 0");  // music 50 x sound 80 / 100

    struct Case {
        int group_volume;
        int sound_volume;
        int effective;
    };
    // The group volume is limited to 0..100 before the product: 150 with 80 gives 80, not 120 cut
    // to 100. The product is limited again, so 100 with 250 gives 100. The division drops the
    // fraction: 33 x 50 / 100 = 16.5 becomes 16.
    const Case cases[] = {{50, 80, 40}, {150, 80, 80}, {-5, 80, 0}, {100, 250, 100}, {33, 50, 16}};
    for (const Case& c : cases) {
        z_engine::SoundRecord record;
        record.volume = c.sound_volume;
        EXPECT_EQ(SM::ScaleVolume(c.group_volume, &record), c.effective) << c.group_volume << " " << c.sound_volume;
    }
    // Without a record there is no volume to multiply by, and the limited group volume is the
    // result.
    EXPECT_EQ(SM::ScaleVolume(130, nullptr), 100);
}

TEST_F(SoundTest, LoadingAMusicGroupLoadsBothKindsOfMusicAndNothingElse) {
    ASSERT_TRUE(SM::Init());
    // Asking for group 2 also loads the sounds of group 1, as the two count as one kind of music.
    // The missing tune is logged and the loadable pieces still arrive.
    SM::LoadGroup(2);
    for (const char* name : {"song_a", "song_b", "tune"}) EXPECT_NE(SM::Find(name, false), nullptr) << name;
    for (const char* name : {"fx", "odd_group", "missing"}) EXPECT_EQ(SM::Find(name, false), nullptr) << name;
    EXPECT_EQ(CountLog("Sound [missing_tune] has not been loaded"), 1);
    SM::LoadGroup(0);
    EXPECT_NE(SM::Find("fx", false), nullptr);
    EXPECT_EQ(CountLog("Sound [missing] has not been loaded"), 1);
}

TEST_F(SoundTest, GroupVolumesAreClampedSharedByTheMusicGroupsAndStoredInTheConfiguration) {
    ASSERT_TRUE(SM::Init());
    SM::Play("song_a", 0);
    SM::Play("tune", 0);
    // A playing sample is reached through channel and a module through music, so the two handles
    // come from different fields.
    const SoundHandle song = SM::Find("song_a", false)->channel;
    const SoundHandle tune = SM::Find("tune", false)->music;

    // Set through group 2 but read back through group 1, to show that one value serves both.
    SM::SetGroupVolume(2, 30);
    EXPECT_EQ(SM::GetGroupVolume(1), 30);
    EXPECT_EQ(EngineConfig::music_volume, 30);
    EXPECT_FLOAT_EQ(Volume(song), 0.24f);  // 30 x 80 / 100, at once
    // 30 x 60 / 100 = 18 for the module.
    EXPECT_FLOAT_EQ(Volume(tune), 0.18f);

    // The limited value, not the 150 asked for, goes into the configuration, and the music setting
    // keeps its 30.
    SM::SetGroupVolume(0, 150);
    EXPECT_EQ(SM::GetGroupVolume(0), 100);
    EXPECT_EQ(EngineConfig::sound_volume, 100);
    EXPECT_EQ(EngineConfig::music_volume, 30);
}

TEST_F(SoundTest, FadesFollowTheGroupAndTheSignOfTheFade) {
    ASSERT_TRUE(SM::Init());
    // Loading ahead keeps the load calls out of the lists compared below.
    SM::Load("fx");
    SM::Load("song_a");
    SM::Load("tune");
    struct Case {
        const char* sound;
        int fade;
        std::vector<std::string> calls;
    };
    // A fade of -1 asks for the default, which is 0 ms for effects and DefaultFadeInMs for music;
    // 0 starts without a fade and a positive value is the time in ms. Samples played with 0 need
    // no volume call because loading stored it as their default, while a module has to be given
    // its 0.3. The rows run in order on one manager, so the last one follows the fade-in of the
    // same module.
    const Case cases[] = {
        // An effect with no fade of its own starts at its volume at once.
        {"fx", -1, {"set vol 0", "play keep", "slide vol 0.4 0"}},
        {"fx", 0, {"play keep"}},
        {"fx", 250, {"set vol 0", "play keep", "slide vol 0.4 250"}},
        // Music fades in over the default time.
        {"song_a", -1, {"set vol 0", "play restart", "slide vol 0.4 5000"}},
        {"song_a", 0, {"play restart"}},
        {"tune", -1, {"set vol 0", "play restart", "slide vol 0.3 5000"}},
        // Without a fade the module starts at its volume, even after it was faded out.
        {"tune", 0, {"set vol 0.3", "play restart"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sound) + " " + std::to_string(c.fade));
        TakeCalls();
        SM::Play(c.sound, c.fade);
        EXPECT_EQ(TakeCalls(), c.calls);
        EXPECT_TRUE(SM::IsPlaying(c.sound));
    }

    struct StopCase {
        const char* sound;
        int fade;
        std::vector<std::string> calls;
    };
    // The default fade-out applies to music here, and 0 cuts the sound at once. An effect started
    // three times above is ended by a single sample stop, while a module is stopped through its
    // own handle.
    const StopCase stops[] = {
        {"song_a", -1, {"slide vol 0 3000"}},
        {"fx", 0, {"sample stop"}},
        {"tune", 0, {"stop"}},
    };
    for (const StopCase& c : stops) {
        SCOPED_TRACE(c.sound);
        TakeCalls();
        SM::Stop(c.sound, c.fade);
        EXPECT_EQ(TakeCalls(), c.calls);
        SM::Stop(c.sound, c.fade);  // no longer playing: nothing more
        EXPECT_TRUE(Calls().empty());
    }
}

TEST_F(SoundTest, DisabledGroupsPlayNothingAndLogNothing) {
    ASSERT_TRUE(SM::Init());
    // Turning off group 2 turns off group 1 too, and turning on group 1 below brings the modules
    // back.
    SM::DisableGroup(2);
    TakeCalls();
    SM::Play("song_a", 0);
    SM::PlayMusic("tune", 0, 0);
    SM::PlayEx("song_b", -1000, -1000, -1000);
    // Other calls such as loads may be recorded, so just those that begin with "play" are ruled
    // out.
    EXPECT_TRUE(std::none_of(Calls().begin(), Calls().end(), [](const std::string& c) { return c.rfind("play", 0) == 0; }));
    EXPECT_FALSE(SM::IsPlaying("song_a"));
    EXPECT_EQ(CountLog("Error"), 0);
    SM::EnableGroup(1);
    SM::Play("tune", 0);
    EXPECT_TRUE(SM::IsPlaying("tune"));
}

TEST_F(SoundTest, PlayMusicFadesTheOldPieceOutWhileTheNewOneFadesIn) {
    ASSERT_TRUE(SM::Init());
    // song_b is loaded ahead so that its load does not show up among the fade calls.
    SM::Load("song_b");
    SM::Load("fx");
    SM::PlayMusic("song_a", 100, 0);
    TakeCalls();
    SM::PlayMusic("song_b", 700, 900);
    // The old piece starts its fade-out before the new one starts. The first time belongs to the
    // old piece, the second to the new one, which rises to 50 x 100 / 100.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"slide vol 0 700", "set vol 0", "play restart", "slide vol 0.5 900"}));
    // A piece counts as not playing from the moment its fade-out begins, even though it can still
    // be heard.
    EXPECT_FALSE(SM::Find("song_a", false)->playing);
    EXPECT_TRUE(SM::Find("song_b", false)->playing);

    // The piece already playing: nothing, or a restart at once when asked for.
    SM::PlayMusic("song_b", 700, 900);
    EXPECT_TRUE(Calls().empty());
    SM::RestartPlayingMusic = true;
    SM::PlayMusic("song_b", 700, 900);
    // The restart ignores both fade times: the sample is stopped and played again without a slide.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"sample stop", "play restart"}));

    // Effects are no music; StopMusic finds the piece playing.
    SM::PlayMusic("fx", 0, 0);
    // song_b goes on playing, so StopMusic still has a piece to find.
    EXPECT_TRUE(Calls().empty());
    SM::StopMusic(400);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"slide vol 0 400"}));
    // The first call already cleared the playing mark, so there is nothing left to stop.
    SM::StopMusic(400);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(SoundTest, TemporarySlidesHoldAndComeBackFromUpdateUnlessTheSoundIsFadedOut) {
    EngineConfig::music_volume = 50;
    ASSERT_TRUE(SM::Init());
    SM::Play("song_a", 0);
    TakeCalls();
    SM::SlideVolumeTemporarily("song_a", 20, 500, 2000);
    // The target is scaled by the sound's own volume but not by the group's: 20 x 80 / 100 = 16.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"slide vol 0.16 500"}));
    // 24 frames stay below the 500 ms slide plus 2000 ms hold, so the way back must not start yet.
    for (int i = 0; i < 24; ++i) FrameMs(100);
    EXPECT_TRUE(Calls().empty());
    FrameMs(100);  // 2500 ms after the request
    // The return goes to the normal 50 x 80 / 100 and takes as long as the slide down did. The
    // frame after it shows that it is sent once.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"slide vol 0.4 500"}));
    FrameMs(100);
    EXPECT_TRUE(Calls().empty());

    SM::SlideVolumeTemporarily("song_a", 10, 100, 100);
    // Fading the sound out must cancel the pending return, or Update would bring a stopped sound
    // back up.
    SM::Stop("song_a", 300);
    TakeCalls();
    // About 500 ms, well past the 200 ms after which the return would have come.
    for (int i = 0; i < 5; ++i) FrameMs(100);
    EXPECT_TRUE(Calls().empty());

    SM::SlideVolume("song_a", 50, 250);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"slide vol 0.4 250"}));
}

TEST_F(SoundTest, ModulesSlideAndDuckThroughTheirOwnVolumeAsSampleChannelsDo) {
    ASSERT_TRUE(SM::Init());
    struct Case {
        const char* sound;
        float normal;  // music 50 x the sound's own volume
        float ducked;  // 20 x the sound's own volume
    };
    const Case cases[] = {{"song_a", 0.4f, 0.16f}, {"tune", 0.3f, 0.12f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        SM::Play(c.sound, 0);
        const z_engine::SoundRecord* r = SM::Find(c.sound, false);
        // Picks the handle that carries the volume, so that both kinds of music go through the
        // same checks.
        const SoundHandle playback = r->group == 2 ? r->music : r->channel;
        SM::SlideVolumeTemporarily(c.sound, 20, 500, 1000);
        // The recording device reports the end value of a slide at once, so no time has to pass
        // before reading it.
        EXPECT_FLOAT_EQ(Volume(playback), c.ducked);
        // 14 frames fall short of the 1500 ms of slide and hold, and the next one passes them.
        for (int i = 0; i < 14; ++i) FrameMs(100);
        EXPECT_FLOAT_EQ(Volume(playback), c.ducked);
        FrameMs(100);
        EXPECT_FLOAT_EQ(Volume(playback), c.normal);
        SM::SlideVolume(c.sound, 10, 250);
        // 10 is a fifth of the music volume of 50, and the sound's own volume scales both alike.
        EXPECT_FLOAT_EQ(Volume(playback), c.normal / 5);

        // A fade-out drops the way back, so the faded sound stays down.
        SM::SlideVolumeTemporarily(c.sound, 20, 100, 100);
        SM::Stop(c.sound, 300);
        for (int i = 0; i < 5; ++i) FrameMs(100);
        EXPECT_FLOAT_EQ(Volume(playback), 0.0f);
    }
}

TEST_F(SoundTest, SoundsPlayedWhilePausedArePlayingForTheManager) {
    ASSERT_TRUE(SM::Init());
    // Paused before anything plays, so the playing state has to come from the manager's own record
    // as well as from the device.
    SM::PauseAll();
    SM::Play("fx", -1);
    SM::PlayMusic("tune", 0, 0);
    for (const char* name : {"fx", "tune"}) {
        EXPECT_TRUE(SM::Find(name, false)->playing) << name;
        EXPECT_TRUE(SM::IsPlaying(name)) << name;
    }
    SM::ResumeAll();
    EXPECT_TRUE(SM::IsPlaying("tune"));
}

TEST_F(SoundTest, PlayExUsesItsOwnVolumePanAndFrequencyWithoutTheGroupVolume) {
    ASSERT_TRUE(SM::Init());
    SM::Load("fx");
    TakeCalls();
    SM::PlayEx("fx", 50, 1, 22050);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"set vol 0.4", "set pan 1", "set freq 22050", "play keep"}));
    // -1000 leaves a value at its default. The volume of 0.8 is the sound's own 80 without the
    // group's 50, which the first call could not show, since 50 x 80 / 100 gives 0.4 either way.
    SM::PlayEx("fx", -1000, -1000, -1000);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"set vol 0.8", "set pan 0", "set freq 44100", "play keep"}));
    SM::PlayEx("nothing", -1000, -1000, -1000);
    EXPECT_EQ(CountLog("sound not found [nothing]"), 1);
    // Merely asking about an unknown sound logs the same line as playing it.
    EXPECT_FALSE(SM::IsPlaying("never_loaded"));
    EXPECT_EQ(CountLog("sound not found [never_loaded]"), 1);
}

TEST_F(SoundTest, PauseAndResumeReachTheDeviceOnlyWhileSoundIsEnabled) {
    ASSERT_TRUE(SM::Init());
    SM::PauseAll();
    EXPECT_TRUE(RecordingDevice::script.paused);
    SM::ResumeAll();
    EXPECT_FALSE(RecordingDevice::script.paused);
    SM::Release();
    // After Release the call must not get through. The static script can still be read then, and
    // it keeps the false left by ResumeAll.
    SM::PauseAll();
    EXPECT_FALSE(RecordingDevice::script.paused);
}

// What is heard: the real backend mixing into SDL's disk driver.
class SoundOutputTest : public ztest::HeadlessTest {
protected:
    // Low enough that several sounds at full volume add up below the 16-bit limit: three make
    // 18000.
    static constexpr int kLevel = 6000;

    void SetUp() override {
        HeadlessTest::SetUp();
        ASSERT_TRUE(Hge().System_Initiate());
        // Installed before Init at the end of SetUp opens the device. By then the out member
        // already exists, as members are built before SetUp runs.
        platform::SetSoundDeviceCreator(&platform::CreateSdlSoundDevice);
        EngineConfig::SetDefaults();
        EngineConfig::sound_volume = 100;
        EngineConfig::music_volume = 50;
        const std::string both = dir.Write("both.wav", ztest::MakeWav(4410, kLevel, kLevel));
        // One piece sounds on the left side and the other on the right, so a cross-fade can be
        // measured for each on its own.
        const std::string left = dir.Write("left.wav", ztest::MakeWav(4410, kLevel, 0));
        const std::string right = dir.Write("right.wav", ztest::MakeWav(4410, 0, kLevel));
        const std::string tune = dir.Write("tune.mod", ztest::MakeConstantModule(64));
        Run((boost::format(R"(SOUNDS = {
                loop_80 = { "%1%", 0, true, 80 }, loop_100 = { "%1%", 0, true, 100 }, loop_50 = { "%1%", 0, true, 50 },
                left = { "%2%", 1, true, 100 }, right = { "%3%", 1, true, 100 },
                tune = { "%4%", 2, false, 100 },
            })") % both % left % right % tune)
                .str());
        ASSERT_TRUE(SM::Init());
    }
    void TearDown() override {
        SM::Release();
        platform::SetSoundDeviceCreator(&platform::CreateHeadlessSoundDevice);
        Run("SOUNDS = nil");
        EngineConfig::SetDefaults();
        HeadlessTest::TearDown();
    }
    static void Run(const std::string& chunk) { ASSERT_EQ(z_engine::Lua::Instance().DoString(chunk), 0); }
    void FrameMs(int ms) {
        Hge().SetFrameDelta((static_cast<float>(ms) + 0.5f) / 1000.0f);
        Hge().StepFrame();
        SM::Update();
    }
    // A change takes effect within two buffers of the output's end when it is made.
    ztest::DiskAudio::Level Settled(int ms) {
        // Waits until the output is past the sound mixed before the change, so the measured part
        // holds the new state alone.
        out.WaitFor(out.Frames() + 2 * ztest::DiskAudio::kBuffer);
        return out.Next(ms);
    }

    ztest::DiskAudio out;  // before the device opens
    ztest::TempDir dir;
};

TEST_F(SoundOutputTest, TheMixCarriesGroupVolumeTimesSoundVolume) {
    struct Case {
        const char* sound;
        int group_volume;
        double share;
    };
    // The share is group volume times sound volume: loop_80 at 50 is 0.40, a level of 2400 out of
    // 6000. The last row checks that a group volume of 0 is silent.
    const Case cases[] = {{"loop_80", 50, 0.40}, {"loop_100", 100, 1.0}, {"loop_50", 20, 0.10}, {"loop_100", 0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound + std::string(" at ") + std::to_string(c.group_volume));
        SM::SetGroupVolume(0, c.group_volume);
        SM::Play(c.sound, -1);
        const auto level = Settled(50);
        EXPECT_NEAR(level.left, kLevel * c.share, kLevel * 0.01);
        EXPECT_NEAR(level.right, kLevel * c.share, kLevel * 0.01);
        SM::Stop(c.sound, 0);
        // The sounds loop, so silence has to be reached here or the next row would measure two of
        // them.
        EXPECT_EQ(Settled(20).peak, 0);
    }
}

TEST_F(SoundOutputTest, MusicFadesInAndOutOverTheGivenTime) {
    // Taken before Play, so that the search for the onset cannot start too late.
    const std::int64_t mark = out.Frames();
    SM::Play("left", 400);  // music at 50 %
    // Looks for the first sound after the mark; a negative result means that none came.
    const std::int64_t onset = out.Onset(mark, 0);
    ASSERT_GE(onset, 0);
    const double full = kLevel * 0.5;
    // Windows of 10 ms centered on 100 ms and 200 ms of the 400 ms fade, where a linear rise has
    // reached a quarter and a half. With full at 3000 that is 750 and 1500.
    const auto quarter = out.Measure(onset + ztest::DiskAudio::Ms(95), ztest::DiskAudio::Ms(10));
    const auto half = out.Measure(onset + ztest::DiskAudio::Ms(195), ztest::DiskAudio::Ms(10));
    const auto after = out.Measure(onset + ztest::DiskAudio::Ms(420), ztest::DiskAudio::Ms(50));
    EXPECT_NEAR(quarter.left, full * 0.25, full * 0.03);
    EXPECT_NEAR(half.left, full * 0.5, full * 0.03);
    EXPECT_NEAR(after.left, full, full * 0.01);
    EXPECT_EQ(after.right, 0);

    // The fade-out is found by its first drop, so the level has to be steady at full beforehand.
    ASSERT_NEAR(Settled(10).left, full, full * 0.01);
    const std::int64_t stop = out.Frames();
    SM::Stop("left", 400);
    // A drop to 99 % comes about 4 ms into a 400 ms fade, close enough to its start to count the
    // later windows from it.
    const std::int64_t falling = out.Find(stop, ztest::DiskAudio::Ms(20000), [&](int l, int) { return l < full * 0.99; });
    ASSERT_GE(falling, 0);
    const auto middle = out.Measure(falling + ztest::DiskAudio::Ms(195), ztest::DiskAudio::Ms(10));
    EXPECT_NEAR(middle.left, full * 0.5, full * 0.03);
    EXPECT_EQ(out.Measure(falling + ztest::DiskAudio::Ms(410), ztest::DiskAudio::Ms(50)).peak, 0);
}

TEST_F(SoundOutputTest, SwitchingMusicCrossFadesTheTwoPieces) {
    SM::PlayMusic("left", 0, 0);
    const double full = kLevel * 0.5;
    ASSERT_NEAR(Settled(30).left, full, full * 0.01);
    const std::int64_t mark = out.Frames();
    SM::PlayMusic("right", 400, 400);
    // Just the new piece can be heard on the right, so its first sample there is the start of the
    // fade-in.
    const std::int64_t rising = out.Find(mark, ztest::DiskAudio::Ms(20000), [](int, int r) { return r > 0; });
    // The left side starts falling where the right one starts rising (give or take a buffer or
    // two of the output's own clock).
    const std::int64_t falling = out.Find(mark, ztest::DiskAudio::Ms(20000), [&](int l, int) { return l < full * 0.99; });
    ASSERT_GE(rising, 0);
    ASSERT_GE(falling, 0);
    EXPECT_LT(std::abs(rising - falling), ztest::DiskAudio::Ms(200));
    // Each piece is measured from its own start, so a small offset between them does not disturb
    // the half-way levels.
    const auto middle_in = out.Measure(rising + ztest::DiskAudio::Ms(195), ztest::DiskAudio::Ms(10));
    const auto middle_out = out.Measure(falling + ztest::DiskAudio::Ms(195), ztest::DiskAudio::Ms(10));
    EXPECT_NEAR(middle_in.right, full * 0.5, full * 0.03);
    EXPECT_NEAR(middle_out.left, full * 0.5, full * 0.03);
    // Counted from the later start, so that both fades are over.
    const auto after = out.Measure(std::max(rising, falling) + ztest::DiskAudio::Ms(420), ztest::DiskAudio::Ms(30));
    EXPECT_EQ(after.left, 0);
    EXPECT_NEAR(after.right, full, full * 0.01);
    EXPECT_FALSE(SM::Find("left", false)->playing);
    EXPECT_TRUE(SM::IsPlaying("right"));
}

TEST_F(SoundOutputTest, DuckedMusicHoldsItsLowLevelUntilUpdateBringsItBack) {
    SM::Play("left", 0);
    SM::SlideVolumeTemporarily("left", 20, 100, 200);
    // The slide itself runs in the output, so it needs real playing time and no frames.
    out.WaitMs(200);
    EXPECT_NEAR(out.Next(30).left, kLevel * 0.2, kLevel * 0.01);
    // The hold is counted in engine time, which moves by FrameMs alone. Two frames make about 200
    // of the 300 ms, so the music stays low although the output has already run longer than that.
    FrameMs(100);
    FrameMs(100);
    EXPECT_NEAR(Settled(150).left, kLevel * 0.2, kLevel * 0.01);
    FrameMs(100);  // slide + hold reached: back over 100 ms
    out.WaitMs(200);
    EXPECT_NEAR(out.Next(30).left, kLevel * 0.5, kLevel * 0.01);
}

// The game ducks its music (a module) to a third of the music volume and brings it back.
TEST_F(SoundOutputTest, AModuleDucksToItsTargetHoldsAndComesBackToItsGroupVolume) {
    using ztest::DiskAudio;
    SM::SetGroupVolume(1, 80);
    SM::Play("tune", 0);
    // The level of the module is measured rather than assumed, and both sides are added so that
    // its panning does not matter.
    const auto full = Settled(100);
    const double normal = full.left + full.right;  // at 80 %
    ASSERT_GT(normal, 1000);
    const auto level = [&](std::int64_t from, int ms) {
        const auto l = out.Measure(from, DiskAudio::Ms(ms));
        return l.left + l.right;
    };

    const std::int64_t mark = out.Frames();
    SM::SlideVolumeTemporarily("tune", 26, 500, 1000);
    const std::int64_t falling = out.Find(mark, DiskAudio::Ms(20000), [&](int l, int r) { return l + r < normal * 0.99; });
    ASSERT_GE(falling, 0);
    // Half-way through the 500 ms slide the volume is midway between 80 and 26, which is 53. The
    // window runs from 245 to 255 ms.
    EXPECT_NEAR(level(falling + DiskAudio::Ms(245), 10), normal * 53 / 80, normal * 0.03);
    const double held = level(falling + DiskAudio::Ms(520), 100);
    EXPECT_NEAR(held, normal * 26 / 80, normal * 0.02);
    // About 1400 ms of engine time, short of the 1500 ms at which Update starts the way back.
    for (int i = 0; i < 14; ++i) FrameMs(100);
    EXPECT_NEAR(level(out.Frames(), 100), held, normal * 0.02);

    const std::int64_t back = out.Frames();
    FrameMs(100);  // 1500 ms: slide and hold are over
    // Set 3 % above the held level, so that small variations of the tune are not taken for the
    // rise.
    const std::int64_t rising = out.Find(back, DiskAudio::Ms(20000), [&](int l, int r) { return l + r > held * 1.03; });
    ASSERT_GE(rising, 0);
    // The way back passes the same midpoint of 53 after 250 ms and ends at the old level, not at
    // the 100 % of the module.
    EXPECT_NEAR(level(rising + DiskAudio::Ms(245), 10), normal * 53 / 80, normal * 0.03);
    EXPECT_NEAR(level(rising + DiskAudio::Ms(520), 100), normal, normal * 0.01);
}

TEST_F(SoundOutputTest, SoundsPlayedWhilePausedAreSilentUntilTheResume) {
    SM::Play("tune", 0);
    // The tune is measured alone first, as a reference for the sum after the resume.
    const auto module = Settled(50);
    ASSERT_GT(module.left + module.right, 1000);
    SM::Stop("tune", 0);

    SM::PauseAll();
    SM::Play("loop_100", 0);
    SM::PlayMusic("tune", 0, 0);
    // Silent in the output, yet both count as playing, so resuming has to start them without
    // another Play.
    EXPECT_EQ(Settled(100).peak, 0);
    EXPECT_TRUE(SM::IsPlaying("loop_100"));
    EXPECT_TRUE(SM::IsPlaying("tune"));

    SM::ResumeAll();
    const auto both = Settled(50);
    // loop_100 gives the full level on each side, hence twice kLevel, and the module adds what it
    // gave alone.
    EXPECT_NEAR(both.left + both.right, 2 * kLevel + module.left + module.right, kLevel * 0.05);
    // Taking the module away leaves the sample by itself, which shows that both had started.
    SM::Stop("tune", 0);
    const auto sample = Settled(50);
    EXPECT_NEAR(sample.left, kLevel, kLevel * 0.01);
    EXPECT_NEAR(sample.right, kLevel, kLevel * 0.01);
}

TEST_F(SoundOutputTest, PausingSilencesSamplesAndModulesUntilResumed) {
    SM::Play("loop_100", 0);
    SM::Play("tune", 0);
    const auto playing = Settled(30);
    ASSERT_GT(playing.left, kLevel * 0.5);
    SM::PauseAll();
    EXPECT_EQ(Settled(50).peak, 0);
    SM::ResumeAll();
    const auto resumed = Settled(30);
    // Compared with the level before the pause, so a volume lost or doubled on resuming would
    // show.
    EXPECT_NEAR(resumed.left, playing.left, kLevel * 0.05);
    EXPECT_TRUE(SM::IsPlaying("loop_100"));
}

TEST_F(SoundOutputTest, AFourthPlayOfOneEffectTakesOverAChannelInsteadOfAddingOne) {
    SM::SetGroupVolume(0, 50);
    // The sample was loaded with three channels, so three plays at half volume fill them and add
    // up to 9000.
    for (int i = 0; i < 3; ++i) SM::Play("loop_100", -1);
    EXPECT_NEAR(Settled(30).left, 3 * kLevel * 0.5, kLevel * 0.02);
    const platform::SoundHandle third = SM::Find("loop_100", false)->channel;
    SM::Play("loop_100", -1);
    EXPECT_NEAR(Settled(30).left, 3 * kLevel * 0.5, kLevel * 0.02);
    // A fourth channel would raise the level to 12000. The newest of the three goes on, so the
    // fourth play replaced one of the older ones.
    EXPECT_TRUE(SM::Device()->ChannelIsPlaying(third));
    EXPECT_TRUE(SM::IsPlaying("loop_100"));
}

TEST_F(SoundOutputTest, TrackerMusicFollowsTheMusicVolumeLinearlyDownToSilence) {
    SM::SetGroupVolume(1, 100);
    SM::Play("tune", 0);
    ASSERT_TRUE(SM::IsPlaying("tune"));
    const auto full = Settled(100);
    ASSERT_GT(full.left + full.right, 1000);
    // The volume is set through group 1 and group 2 in turn, as both control the same music.
    SM::SetGroupVolume(2, 50);
    const auto half = Settled(100);
    EXPECT_NEAR(half.left + half.right, (full.left + full.right) * 0.5, (full.left + full.right) * 0.03);
    SM::SetGroupVolume(1, 0);
    EXPECT_EQ(Settled(100).peak, 0);
    // Turned up again before the stop, so the silence that follows comes from Stop and not from
    // the volume.
    SM::SetGroupVolume(1, 100);
    SM::Stop("tune", 0);
    EXPECT_EQ(Settled(50).peak, 0);
    EXPECT_FALSE(SM::IsPlaying("tune"));
}

// The game's own sounds through the real backend, heard on SDL's disk driver.
class ShippedSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        cwd_ = std::filesystem::current_path();
        // Changed before the script and the sounds are loaded, since both are found relative to
        // this folder; the old folder is kept for TearDown.
        std::filesystem::current_path(ZE_TEST_DATA_DIR);  // file names are relative to the program folder
        ASSERT_EQ(z_engine::Lua::Instance().DoFile("z_engine.lua"), 0);
        EngineConfig::SetDefaults();
        platform::SetSoundDeviceCreator(&platform::CreateSdlSoundDevice);
        ASSERT_TRUE(SM::Init());
    }
    void TearDown() override {
        SM::Release();
        platform::SetSoundDeviceCreator(&platform::CreateHeadlessSoundDevice);
        EngineConfig::SetDefaults();
        std::filesystem::current_path(cwd_);
        // The Lua state is shared by the whole test program, so these tables are removed lest a
        // later test find them.
        z_engine::Lua::Instance().DoString(
            "TEXTURES = nil IMAGES = nil NODES = nil CURSOR = nil SOUNDS = nil FONTS = nil GUI = nil PS = nil");
    }

    ztest::DiskAudio out;  // before the device opens

private:
    std::filesystem::path cwd_;
};

TEST_F(ShippedSoundsTest, EverySoundOfTheGameLoadsWithTheRealBackend) {
    // The names are read from the table itself, so a sound added to the game is covered without a
    // change here.
    const std::vector<std::string> names = z_engine::Lua::Instance().GetGlobal("SOUNDS").Keys();
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names) {
        EXPECT_TRUE(SM::Load(name)) << name;
        SM::Play(name, -1);
        EXPECT_TRUE(SM::IsPlaying(name)) << name;
    }
}

TEST_F(ShippedSoundsTest, TheTitleMusicIsATrackerModuleThatSoundsWithoutAGapOrClipping) {
    using ztest::DiskAudio;
    SM::SetGroupVolume(1, 100);
    // Passing true makes Find load the sound, so the record can be checked before anything plays.
    const z_engine::SoundRecord* music = SM::Find("music_menu", true);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->group, 2);
    EXPECT_NE(music->music, 0u);
    const std::int64_t start = out.Frames();
    SM::PlayMusic("music_menu", 0, 0);
    ASSERT_TRUE(SM::IsPlaying("music_menu"));
    // The threshold of 100 passes over very quiet samples, so the onset is where the tune can be
    // heard.
    const std::int64_t onset = out.Onset(start, 100);
    ASSERT_GE(onset, 0);
    EXPECT_LT(onset - start, DiskAudio::Ms(500));
    // Twelve seconds reach past the first pattern into the next; a pad holds under the tune, so
    // every second carries sound on both sides, and the mix stays below full scale.
    for (int second = 0; second < 12; ++second) {
        SCOPED_TRACE(second);
        // One-second windows laid end to end from the onset, so a long gap would pull one of them
        // below the limit.
        const auto level = out.Measure(onset + DiskAudio::Ms(1000 * second), DiskAudio::Ms(1000));
        EXPECT_GT(level.left, 800);
        EXPECT_GT(level.right, 800);
        EXPECT_LT(level.peak, 32000);
    }
}

}  // namespace
