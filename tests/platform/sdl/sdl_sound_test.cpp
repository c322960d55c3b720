// The SDL2_mixer + libxmp sound device, measured on SDL's disk driver: what the manager does not
// reach (pan, frequency, handles of channels taken over, module resume and restart, bad files).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "platform/sdl/sdl_sound.h"
#include "tests/support/disk_audio.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/sound_files.h"

using platform::SoundAttribute;
using platform::SoundHandle;
using ztest::DiskAudio;

namespace {

// These tests play generated sounds on a started device and judge it by the levels in the captured
// output, next to its return values and error codes. The usual path is load, get a channel handle
// from the sample, set attributes, play, wait for the output to catch up, then measure. Modules
// skip the channel step, since the handle from their load is itself played and stopped. A device
// is opened afresh for each test, so handles and error codes never carry over.
class SdlSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = platform::CreateSdlSoundDevice();
        ASSERT_TRUE(device->Init(-1, 44100));
        ASSERT_TRUE(device->Start());
    }
    void TearDown() override { device->Free(); }

    // A change takes effect within two buffers of the output's end when it is made.
    DiskAudio::Level Settled(int ms) {
        out.WaitFor(out.Frames() + 2 * DiskAudio::kBuffer);
        return out.Next(ms);
    }

    // Members are destroyed in reverse order, so the device goes first and the capture outlives
    // it.
    DiskAudio out;  // before the device opens
    ztest::TempDir dir;
    std::unique_ptr<platform::SoundDevice> device;
};

TEST_F(SdlSoundTest, PanMovesAChannelBetweenTheSidesAndSlidesThere) {
    // 4410 frames last only 100 ms, so the sample is looped to keep sounding through the slide and
    // both measurements.
    const SoundHandle s = device->SampleLoad(dir.Write("a.wav", ztest::MakeWav(4410, 8000, 8000)), 3, true);
    ASSERT_NE(s, 0u);
    // Set before the channel is fetched, so that the channel starts with them: 8000 * 0.5 gives
    // 4000 on the left, and full left pan leaves 0 on the right.
    ASSERT_TRUE(device->SampleSetDefaults(s, 0.5f, -1.0f));
    const SoundHandle c = device->SampleGetChannel(s);
    ASSERT_TRUE(device->ChannelPlay(c, false));
    auto level = Settled(20);
    EXPECT_NEAR(level.left, 4000, 40);
    EXPECT_EQ(level.right, 0);
    ASSERT_TRUE(device->ChannelSlideAttribute(c, SoundAttribute::Pan, 1.0f, 100));
    out.WaitMs(150);
    level = out.Next(20);
    EXPECT_EQ(level.left, 0);
    EXPECT_NEAR(level.right, 4000, 40);
    float pan = 0;
    ASSERT_TRUE(device->ChannelGetAttribute(c, SoundAttribute::Pan, pan));
    EXPECT_FLOAT_EQ(pan, 1.0f);
}

TEST_F(SdlSoundTest, AFrequencyBelowTheOutputRateStretchesTheSample) {
    // 100 ms of sound at 44100 Hz lasts 200 ms played at 22050 Hz.
    const SoundHandle s = device->SampleLoad(dir.Write("a.wav", ztest::MakeWav(4410, 8000, 8000)), 3, false);
    const std::pair<float, int> cases[] = {{44100.0f, 100}, {22050.0f, 200}};
    for (const auto& [frequency, ms] : cases) {
        SCOPED_TRACE(frequency);
        const SoundHandle c = device->SampleGetChannel(s);
        ASSERT_TRUE(device->ChannelSetAttribute(c, SoundAttribute::Frequency, frequency));
        // Taken before the play, so the search for the onset cannot start after the sound did.
        const std::int64_t mark = out.Frames();
        ASSERT_TRUE(device->ChannelPlay(c, false));
        const std::int64_t onset = out.Onset(mark, 0);
        ASSERT_GE(onset, 0);
        // Ten frames of slack at each side of the expected end: the level must hold until just
        // before it, and silence must begin just after it.
        EXPECT_NEAR(out.Measure(onset, DiskAudio::Ms(ms) - 10).left, 8000, 80);
        EXPECT_EQ(out.Measure(onset + DiskAudio::Ms(ms) + 10, DiskAudio::Ms(20)).peak, 0);
        EXPECT_FALSE(device->ChannelIsPlaying(c));
    }
}

TEST_F(SdlSoundTest, AChannelTakenOverByALaterPlayNoLongerAnswers) {
    const SoundHandle s = device->SampleLoad(dir.Write("a.wav", ztest::MakeWav(4410, 1000, 1000)), 2, true);
    const SoundHandle first = device->SampleGetChannel(s);
    device->ChannelPlay(first, false);
    const SoundHandle second = device->SampleGetChannel(s);
    device->ChannelPlay(second, false);
    const SoundHandle third = device->SampleGetChannel(s);  // takes over the first
    EXPECT_NE(third, first);
    // The old handle is dead as soon as the third is handed out, before that one is played.
    EXPECT_FALSE(device->ChannelIsPlaying(first));
    EXPECT_FALSE(device->ChannelSetAttribute(first, SoundAttribute::Volume, 0.5f));
    EXPECT_EQ(device->ErrorCode(), platform::kSoundErrorHandle);
    EXPECT_TRUE(device->ChannelIsPlaying(second));
    device->ChannelPlay(third, false);
    // Two looped channels of 1000 add up to 2000. A sum of 3000 would mean that the first still
    // sounds.
    EXPECT_NEAR(Settled(20).left, 2000, 20);
    ASSERT_TRUE(device->SampleStop(s));
    EXPECT_FALSE(device->ChannelIsPlaying(second));
    EXPECT_FALSE(device->ChannelIsPlaying(third));
    EXPECT_EQ(Settled(20).peak, 0);
}

TEST_F(SdlSoundTest, TwoModulesPlayTogetherAndAStoppedOneCanBeResumed) {
    const SoundHandle a = device->MusicLoad(dir.Write("a.mod", ztest::MakeConstantModule(64)));
    const SoundHandle b = device->MusicLoad(dir.Write("b.mod", ztest::MakeConstantModule(64)));
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    device->ChannelPlay(a, true);
    const auto one = Settled(50);
    // Without this floor two silent modules would pass the doubling check below, as 0 equals 2 *
    // 0. Both sides are summed so that the module's panning does not matter.
    ASSERT_GT(one.left + one.right, 1000);
    device->ChannelPlay(b, true);
    const auto two = Settled(50);
    EXPECT_NEAR(two.left + two.right, 2 * (one.left + one.right), (one.left + one.right) * 0.05);
    ASSERT_TRUE(device->ChannelStop(a));
    EXPECT_FALSE(device->ChannelIsPlaying(a));
    EXPECT_TRUE(device->ChannelPlay(a, false));
    EXPECT_TRUE(device->ChannelIsPlaying(a));
}

TEST_F(SdlSoundTest, FilesThatAreMissingOrNoSoundAreRefusedWithTheirReason) {
    const std::string junk = dir.Write("junk.wav", std::string(200, 'x'));
    // A sound whose header claims 4 GiB of data in a file of a few bytes.
    std::string claim = ztest::MakeWav(100, 1000, 1000);
    // Overwrites the data chunk's size, little-endian at offset 40 of a plain WAV header, with
    // 0xFFFFFFF0. The rest of the header stays valid, so only the size can be the reason for
    // refusal.
    claim.replace(40, 4, "\xF0\xFF\xFF\xFF", 4);
    const std::string huge = dir.Write("huge.wav", claim);
    // A named pipe with no writer: a blocking open would stall the game for good.
    const std::string pipe = dir.Str() + "/pipe.wav";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        bool music;
        std::string file;
        int error;
    };
    // The junk file and the pipe go through both loaders, which must give the same reason for
    // each.
    const Case cases[] = {
        {false, dir.Str() + "/none.wav", platform::kSoundErrorFileOpen},
        {false, junk, platform::kSoundErrorFormat},
        {false, huge, platform::kSoundErrorFormat},
        {true, dir.Str() + "/none.mod", platform::kSoundErrorFileOpen},
        {true, junk, platform::kSoundErrorFormat},
        {false, pipe, platform::kSoundErrorFileOpen},
        {true, pipe, platform::kSoundErrorFileOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(c.music ? device->MusicLoad(c.file) : device->SampleLoad(c.file, 3, false), 0u);
        EXPECT_EQ(device->ErrorCode(), c.error);
    }
    // No load above succeeded, so no handle is valid here and any number must be refused.
    EXPECT_FALSE(device->ChannelPlay(12345, false));
    EXPECT_EQ(device->ErrorCode(), platform::kSoundErrorHandle);
}

}  // namespace
