// Image files read and decoded ahead of their use: queued in order, read and decoded by worker
// threads that do nothing else (no driver, no engine state), and taken back in the order queued
// on the thread that queued them. With no workers each file is read and decoded when its result
// is taken, on the taking thread: the same results at the same moments every run, as tests need.
//
// Workers decode ahead only while the pictures decoded and not yet taken hold less than a budget
// of texels: a taking thread slowed down (a software driver on a busy machine) would otherwise
// have every queued picture decoded and held at once.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/image_decode.h"

namespace platform {

class DecodeQueue {
public:
    // Texels' bytes that pictures decoded ahead hold before the workers wait for them to be taken
    // (each worker may finish one picture past it).
    static constexpr std::size_t kAheadBytes = 64u << 20;

    // workers 0: decode on the taking thread; so does a queue whose workers cannot be started
    // (no memory or thread left), with the ones that could be.
    explicit DecodeQueue(int workers, std::size_t ahead_bytes = kAheadBytes);
    // Stops the workers once their current files are done; what is left is dropped.
    ~DecodeQueue();
    DecodeQueue(const DecodeQueue&) = delete;
    DecodeQueue& operator=(const DecodeQueue&) = delete;

    // Queues an image file by its path; the tag names it when it is taken. Throws std::bad_alloc
    // (nothing queued) when the memory for the entry cannot be had.
    void Push(std::uint64_t tag, std::string path, int max_side = kMaxImageSide);
    // Whether a file is queued and not yet taken.
    bool Empty() const { return items_.empty(); }
    // Whether the first file queued can be taken without waiting.
    bool FrontReady() const;
    // Takes the first file queued, waiting for its decode; false when none is queued. A file
    // that cannot be read or does not decode comes back with the reason in image.error: a read
    // whose bytes cannot be allocated says "out of memory".
    bool Pop(std::uint64_t& tag, DecodedImage& image);
    // The texels' bytes of the pictures decoded ahead and not yet taken.
    std::size_t HeldBytes() const;
    // Drops every file not yet taken.
    void Clear();

    // Keeps every queue's workers between files while one lives: a process forked meanwhile (the
    // error box's) must not inherit an allocator lock that a worker's decode holds, or it waits
    // on that lock for ever.
    class HoldWorkers {
    public:
        HoldWorkers();
        ~HoldWorkers();
        HoldWorkers(const HoldWorkers&) = delete;
        HoldWorkers& operator=(const HoldWorkers&) = delete;
    };

private:
    struct Item {
        std::uint64_t tag = 0;
        std::string path;
        int max_side = kMaxImageSide;
        DecodedImage image;
        bool started = false, done = false;
        bool dropped = false;  // cleared from the queue while a worker had it
    };
    void Work();
    void Hold();
    void Release();

    std::deque<std::shared_ptr<Item>> items_;  // in queue order; the taking thread's own
    mutable std::mutex mutex_;
    std::condition_variable work_, finished_;
    std::deque<std::shared_ptr<Item>> waiting_;  // not yet started, shared with the workers
    bool stopping_ = false;
    std::size_t ahead_bytes_;
    std::size_t held_bytes_ = 0;  // texels of items done and not taken
    int holds_ = 0;  // HoldWorkers alive: no worker starts a file
    int busy_ = 0;   // workers inside a file
    std::vector<std::thread> workers_;
};

// Worker threads a queue may use on this machine: none where the machine has one core.
int DecodeWorkersForThisMachine();

}  // namespace platform
