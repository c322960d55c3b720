/*
 * Keeps one process-wide flag that nothing here clears; relaxed order suffices, as it guards no
 * other data.
 */
#include "platform/system/memory_shortage.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<bool> short_of_memory{false};
}  // namespace

void NotePictureShortOfMemory() { short_of_memory.store(true, std::memory_order_relaxed); }

bool PictureShortOfMemory() { return short_of_memory.load(std::memory_order_relaxed); }

}  // namespace platform
