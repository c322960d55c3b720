// Small sound files written by the tests themselves: PCM WAV files of constant levels (easy to
// measure in a mix) and a one-note tracker module.
#pragma once

#include <cstdint>
#include <string>

namespace ztest {

// 16-bit stereo PCM at the rate, every frame (left, right).
std::string MakeWav(int frames, std::int16_t left, std::int16_t right, int rate = 44100);

// A 4-channel module whose first channel holds one looped sample of a constant signed 8-bit level
// for ever.
std::string MakeConstantModule(std::int8_t level);

}  // namespace ztest
