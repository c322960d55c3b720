// Captures what the real sound backend mixes. SDL's "disk" audio driver runs the output, paced at
// one buffer every 2 ms so that a second of sound takes under a tenth of one; every buffer the
// mixer hands it (16-bit stereo at 44100 Hz) is also kept here, counted in frames as it is mixed.
// The count is exact whatever the machine's load: neither the driver's file writes nor wall-clock
// time decide where a change shows. Tests place what they measure relative to where a change
// shows in the output, never to when the call was made.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace ztest {

class DiskAudio {
public:
    static constexpr int kRate = 44100;
    static constexpr int kBuffer = 1024;  // frames the backend mixes at a time

    // Points SDL at the disk driver for devices opened while the object lives and keeps the mix of
    // the one open (one at a time, as the mixer has).
    DiskAudio();
    ~DiskAudio();
    DiskAudio(const DiskAudio&) = delete;
    DiskAudio& operator=(const DiskAudio&) = delete;

    // Frames mixed so far. A buffer being mixed while this is called may already hold a change
    // made before the call: a change shows within one buffer after this count.
    std::int64_t Frames() const;
    // Waits until at least the frame count is mixed; false when the output stalls.
    bool WaitFor(std::int64_t frames) const;
    // Waits for ms of output after the current end.
    bool WaitMs(int ms) const { return WaitFor(Frames() + Ms(ms)); }
    static std::int64_t Ms(int ms) { return static_cast<std::int64_t>(ms) * kRate / 1000; }

    struct Level {
        double left = 0;
        double right = 0;
        int peak = 0;  // largest magnitude on either side
    };
    // Mean magnitude of each side over frames [from, from + count) (waits for them).
    Level Measure(std::int64_t from, std::int64_t count) const;
    // The level of the ms of output that follow the current end.
    Level Next(int ms) const;
    // First frame from `from` on, within `limit` frames, whose magnitudes (left, right) match;
    // -1 when none does.
    std::int64_t Find(std::int64_t from, std::int64_t limit, const std::function<bool(int, int)>& match) const;
    // First frame from `from` on louder than the threshold on either side (within 20 s).
    std::int64_t Onset(std::int64_t from, int threshold) const;

private:
    std::vector<std::int16_t> Read(std::int64_t from, std::int64_t count) const;
    static void Keep(void* self, std::uint8_t* stream, int bytes);

    mutable std::mutex mutex_;
    mutable std::condition_variable grown_;
    std::vector<std::int16_t> mixed_;  // interleaved left, right
    std::vector<std::pair<std::string, std::string>> saved_env_;  // name, value ("\x01" unset)
};

}  // namespace ztest
