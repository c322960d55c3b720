/*
 * Captures the mixer's output through a post-mix hook and lets tests wait for, read and measure it
 * by frame number. Keep appends each buffer on the mixer's side under mutex_ and signals grown_,
 * which wakes WaitFor. Read rests on WaitFor, and Measure and Find rest on Read, so asking for
 * frames not yet mixed blocks until they come or the output stalls. The constructor must run
 * before the audio device is opened, since the driver is chosen through environment variables.
 */
#include "tests/support/disk_audio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace ztest {

namespace {
// Marks a variable that was not set, so that one set to the empty text is put back as empty and
// not removed.
const char* const kUnset = "\x01";
}  // namespace

DiskAudio::DiskAudio() {
    // The driver's own file is not read: what the mixer handed it is kept here.
    const std::pair<const char*, std::string> vars[] = {
        {"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", "/dev/null"}, {"SDL_DISKAUDIODELAY", "2"}};
    for (const auto& [name, value] : vars) {
        const char* old = std::getenv(name);
        saved_env_.emplace_back(name, old ? old : kUnset);
        ::setenv(name, value.c_str(), 1);
    }
    // Kept by the mixer across opening and closing its device.
    Mix_SetPostMix(&DiskAudio::Keep, this);
}

DiskAudio::~DiskAudio() {
    // The hook holds this object's address, so it goes before the members are destroyed.
    Mix_SetPostMix(nullptr, nullptr);
    for (const auto& [name, value] : saved_env_) {
        if (value == kUnset) ::unsetenv(name.c_str());
        else ::setenv(name.c_str(), value.c_str(), 1);
    }
}

void DiskAudio::Keep(void* self, std::uint8_t* stream, int bytes) {
    auto* audio = static_cast<DiskAudio*>(self);
    const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
    {
        const std::lock_guard<std::mutex> lock(audio->mutex_);
        // Two bytes make a sample: a buffer of 4096 bytes adds 2048 samples, which are 1024
        // frames.
        audio->mixed_.insert(audio->mixed_.end(), samples, samples + bytes / 2);
    }
    audio->grown_.notify_all();
}

std::int64_t DiskAudio::Frames() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<std::int64_t>(mixed_.size() / 2);
}

bool DiskAudio::WaitFor(std::int64_t frames) const {
    // A guard against a stalled output only: given up when no buffer at all comes for that long,
    // however slowly a loaded machine runs the output.
    constexpr auto kStall = std::chrono::seconds(30);
    std::unique_lock<std::mutex> lock(mutex_);
    while (static_cast<std::int64_t>(mixed_.size() / 2) < frames) {
        const std::size_t before = mixed_.size();
        // The predicate ignores spurious wakeups, and each growth starts a new 30 seconds, so a
        // long wait succeeds as long as buffers keep coming.
        if (!grown_.wait_for(lock, kStall, [&] { return mixed_.size() != before; })) return false;
    }
    return true;
}

std::vector<std::int16_t> DiskAudio::Read(std::int64_t from, std::int64_t count) const {
    if (!WaitFor(from + count)) return {};
    // The lock is taken anew after WaitFor dropped it; the range stays valid because mixed_ only
    // grows.
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto begin = mixed_.begin() + static_cast<std::ptrdiff_t>(from * 2);
    return std::vector<std::int16_t>(begin, begin + static_cast<std::ptrdiff_t>(count * 2));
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

// The start is fixed at the call, before the wait: Next(100) measures the 4410 frames after the
// current count.
DiskAudio::Level DiskAudio::Next(int ms) const { return Measure(Frames(), Ms(ms)); }

std::int64_t DiskAudio::Find(std::int64_t from, std::int64_t limit, const std::function<bool(int, int)>& match) const {
    // In pieces, so that an early match needs no wait for the whole limit.
    constexpr std::int64_t kPiece = 4096;
    for (std::int64_t start = from; start < from + limit; start += kPiece) {
        // The last piece is cut to the limit: 10000 frames are read as 4096, 4096 and 1808.
        const std::vector<std::int16_t> s = Read(start, std::min(kPiece, from + limit - start));
        if (s.empty()) return -1;
        // Samples go in pairs, so a match at i = 6 in the piece from 4096 is frame 4099.
        for (std::size_t i = 0; i + 1 < s.size(); i += 2)
            if (match(std::abs(s[i]), std::abs(s[i + 1]))) return start + static_cast<std::int64_t>(i / 2);
    }
    return -1;
}

std::int64_t DiskAudio::Onset(std::int64_t from, int threshold) const {
    return Find(from, Ms(20000), [threshold](int l, int r) { return l > threshold || r > threshold; });
}

}  // namespace ztest
