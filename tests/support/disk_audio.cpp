#include "tests/support/disk_audio.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace ztest {

namespace {
const char* const kUnset = "\x01";
}  // namespace

DiskAudio::DiskAudio() : file_((dir_.Path() / "mix.raw").string()) {
    const std::pair<const char*, std::string> vars[] = {
        {"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", file_}, {"SDL_DISKAUDIODELAY", "2"}};
    for (const auto& [name, value] : vars) {
        const char* old = std::getenv(name);
        saved_env_.emplace_back(name, old ? old : kUnset);
        ::setenv(name, value.c_str(), 1);
    }
}

DiskAudio::~DiskAudio() {
    for (const auto& [name, value] : saved_env_) {
        if (value == kUnset) ::unsetenv(name.c_str());
        else ::setenv(name.c_str(), value.c_str(), 1);
    }
}

std::int64_t DiskAudio::Frames() const {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file_, ec);
    return ec ? 0 : static_cast<std::int64_t>(size / 4);
}

bool DiskAudio::WaitFor(std::int64_t frames) const {
    // A guard against a stalled output only; a healthy one writes far faster.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Frames() < frames) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::vector<std::int16_t> DiskAudio::Read(std::int64_t from, std::int64_t count) const {
    std::vector<std::int16_t> out;
    if (!WaitFor(from + count)) return out;
    std::ifstream in(file_, std::ios::binary);
    in.seekg(from * 4);
    out.resize(static_cast<std::size_t>(count) * 2);
    in.read(reinterpret_cast<char*>(out.data()), count * 4);
    out.resize(static_cast<std::size_t>(in.gcount() / 2));
    return out;
}

DiskAudio::Level DiskAudio::Measure(std::int64_t from, std::int64_t count) const {
    const std::vector<std::int16_t> s = Read(from, count);
    Level level;
    if (s.empty()) return level;
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        level.left += std::abs(s[i]);
        level.right += std::abs(s[i + 1]);
        level.peak = std::max({level.peak, std::abs(static_cast<int>(s[i])), std::abs(static_cast<int>(s[i + 1]))});
    }
    const double frames = static_cast<double>(s.size() / 2);
    level.left /= frames;
    level.right /= frames;
    return level;
}

DiskAudio::Level DiskAudio::Next(int ms) const { return Measure(Frames(), Ms(ms)); }

std::int64_t DiskAudio::Find(std::int64_t from, std::int64_t limit, const std::function<bool(int, int)>& match) const {
    // In pieces, so that an early match needs no wait for the whole limit.
    constexpr std::int64_t kPiece = 4096;
    for (std::int64_t start = from; start < from + limit; start += kPiece) {
        const std::vector<std::int16_t> s = Read(start, std::min(kPiece, from + limit - start));
        if (s.empty()) return -1;
        for (std::size_t i = 0; i + 1 < s.size(); i += 2)
            if (match(std::abs(s[i]), std::abs(s[i + 1]))) return start + static_cast<std::int64_t>(i / 2);
    }
    return -1;
}

std::int64_t DiskAudio::Onset(std::int64_t from, int threshold) const {
    return Find(from, Ms(20000), [threshold](int l, int r) { return l > threshold || r > threshold; });
}

}  // namespace ztest
