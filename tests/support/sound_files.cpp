/*
 * Builds a WAV file and a tracker module byte by byte in memory, the WAV's numbers low byte first
 * and the module's high byte first, and returns each as a string.
 */
#include "tests/support/sound_files.h"

namespace ztest {

namespace {
void Put16(std::string& s, unsigned v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, unsigned v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}
void Put16BigEndian(std::string& s, unsigned v) {
    s += static_cast<char>((v >> 8) & 0xFF);
    s += static_cast<char>(v & 0xFF);
}
}  // namespace

std::string MakeWav(int frames, std::int16_t left, std::int16_t right, int rate) {
    const unsigned data = static_cast<unsigned>(frames) * 4;
    std::string s = "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
    // for the data header make 36.
    Put32(s, 36 + data);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);  // PCM
    Put16(s, 2);
    Put32(s, static_cast<unsigned>(rate));
    Put32(s, static_cast<unsigned>(rate) * 4);
    Put16(s, 4);
    Put16(s, 16);
    s += "data";
    Put32(s, data);
    for (int i = 0; i < frames; ++i) {
        Put16(s, static_cast<std::uint16_t>(left));
        Put16(s, static_cast<std::uint16_t>(right));
    }
    return s;
}

std::string MakeConstantModule(std::int8_t level) {
    constexpr unsigned kSampleWords = 128;
    std::string s(20, '\0');  // title
    for (int i = 0; i < 31; ++i) {
        s += std::string(22, '\0');
        const bool used = i == 0;
        // Lengths count 16-bit words: 128 stands for the 256 bytes appended last.
        Put16BigEndian(s, used ? kSampleWords : 0);
        s += '\0';                              // finetune
        s += static_cast<char>(used ? 64 : 0);  // volume
        Put16BigEndian(s, 0);                   // loop start
        // The loop spans the whole sample, so the note holds; a length of 1 leaves an unused slot
        // without a loop.
        Put16BigEndian(s, used ? kSampleWords : 1);
    }
    s += static_cast<char>(1);    // one order
    s += static_cast<char>(127);
    s += std::string(128, '\0');  // order list: pattern 0
    s += "M.K.";
    std::string pattern(64 * 4 * 4, '\0');
    // Row 0, channel 0: sample 1 at period 428.
    pattern[0] = 0x01;
    // With the low nibble of the byte before, this makes the period 0x1AC, which is 428.
    pattern[1] = static_cast<char>(0xAC);
    pattern[2] = 0x10;
    s += pattern;
    s += std::string(kSampleWords * 2, static_cast<char>(level));
    return s;
}

}  // namespace ztest
