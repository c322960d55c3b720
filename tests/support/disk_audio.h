// Captures what the real sound backend mixes: SDL's "disk" audio driver writes the output
// (16-bit stereo at 44100 Hz) to a file, paced at one buffer every 2 ms so that a second of sound
// takes under a tenth of one. The output runs on its own clock: tests place what they measure
// relative to where a change shows in the file, never to when the call was made.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace ztest {

class DiskAudio {
public:
    static constexpr int kRate = 44100;
    static constexpr int kBuffer = 1024;  // frames the backend mixes at a time

    // Points SDL at the file for devices opened while the object lives.
    DiskAudio();
    ~DiskAudio();
    DiskAudio(const DiskAudio&) = delete;
    DiskAudio& operator=(const DiskAudio&) = delete;

    // Frames written so far.
    std::int64_t Frames() const;
    // Waits until at least the frame count is written; false when the output stalls.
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

    TempDir dir_;
    std::string file_;
    std::vector<std::pair<std::string, std::string>> saved_env_;  // name, value ("\x01" unset)
};

}  // namespace ztest
