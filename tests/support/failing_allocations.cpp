/*
 * Replaces the global operator new and delete so that a test can make chosen allocations fail. The
 * settings are process-wide atomics that every thread's allocations read, so one
 * FailingAllocations should live at a time.
 */
#include "tests/support/failing_allocations.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

// The threshold while nothing is to be refused.
constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();
std::atomic<std::size_t> g_at_least{kNever};
std::atomic<int> g_only_nth{0};
std::atomic<int> g_seen{0};
std::atomic<int> g_refused{0};

void* Allocate(std::size_t size) {
    if (size >= g_at_least.load(std::memory_order_relaxed)) {
        const int nth = g_only_nth.load(std::memory_order_relaxed);
        // Only requests that reach the threshold are counted. With at_least 1000 and only_nth 2,
        // requests of 500, 1000, 2000 and 3000 bytes see just the 2000 refused.
        if (nth == 0 || g_seen.fetch_add(1, std::memory_order_relaxed) + 1 == nth) {
            g_refused.fetch_add(1, std::memory_order_relaxed);
            return nullptr;
        }
    }
    // malloc(0) may return null, which would pass for a failure, so an empty request takes one
    // byte.
    return std::malloc(size > 0 ? size : 1);
}

void* AllocateOrThrow(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace ztest {

FailingAllocations::FailingAllocations(std::size_t at_least, int only_nth) {
    g_refused.store(0);
    g_seen.store(0);
    g_only_nth.store(only_nth);
    // Set last, since this arms the refusals: the counters and the nth are ready by then.
    g_at_least.store(at_least);
}

FailingAllocations::~FailingAllocations() { g_at_least.store(kNever); }

int FailingAllocations::Refused() const { return g_refused.load(); }

}  // namespace ztest

// Every form that the aligned ones do not cover, so that no block meets a delete of another
// allocator.
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
