#include "platform/system/decode_queue.h"

#include <algorithm>
#include <new>
#include <system_error>

#include "platform/system/memory_shortage.h"
#include "platform/system/regular_file.h"

namespace platform {

namespace {

// Never throws: memory that cannot be had for the file's bytes or its texels is a refusal like a
// broken file, on a worker as on the taking thread.
void ReadAndDecode(const std::string& path, int max_side, DecodedImage& image) {
    try {
        std::string bytes;
        if (!ReadRegularFile(path, kMaxWholeFileBytes, bytes, &image.error)) return;
        try {
            DecodeImage(bytes.data(), bytes.size(), image, max_side);
        } catch (const std::bad_alloc&) {
            image = DecodedImage{};
            image.error = "too large: out of memory";
            NotePictureShortOfMemory();
        }
    } catch (const std::bad_alloc&) {
        image = DecodedImage{};
        image.error = "out of memory";
        NotePictureShortOfMemory();
    }
}

std::size_t TexelBytes(const DecodedImage& image) { return image.texels.size() * sizeof(std::uint32_t); }

// The queues alive, for HoldWorkers; created and destroyed on the game's thread. Never destroyed:
// a queue held by a static (the preloader's) is destroyed among the exit handlers, after a
// registry of static storage may already be gone.
std::vector<DecodeQueue*>& LiveQueues() {
    static auto* const queues = new std::vector<DecodeQueue*>;
    return *queues;
}

}  // namespace

DecodeQueue::DecodeQueue(int workers, std::size_t ahead_bytes) : ahead_bytes_(ahead_bytes) {
    // Registered first: a queue HoldWorkers cannot see must have no worker.
    try {
        LiveQueues().push_back(this);
    } catch (const std::bad_alloc&) {
        return;
    }
    try {
        workers_.reserve(static_cast<std::size_t>(std::max(workers, 0)));
        for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { Work(); });
    } catch (const std::bad_alloc&) {
    } catch (const std::system_error&) {
    }
}

DecodeQueue::~DecodeQueue() {
    std::erase(LiveQueues(), this);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        waiting_.clear();
    }
    work_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void DecodeQueue::Push(std::uint64_t tag, std::string path, int max_side) {
    auto item = std::make_shared<Item>();
    item->tag = tag;
    item->path = std::move(path);
    item->max_side = max_side;
    items_.push_back(item);
    if (workers_.empty()) return;
    try {
        std::lock_guard<std::mutex> lock(mutex_);
        waiting_.push_back(item);
    } catch (const std::bad_alloc&) {
        items_.pop_back();  // a file the workers never see would be waited for in vain
        throw;
    }
    work_.notify_one();
}

bool DecodeQueue::FrontReady() const {
    if (items_.empty()) return false;
    if (workers_.empty()) return true;
    std::lock_guard<std::mutex> lock(mutex_);
    return items_.front()->done;
}

bool DecodeQueue::Pop(std::uint64_t& tag, DecodedImage& image) {
    if (items_.empty()) return false;
    const std::shared_ptr<Item> item = items_.front();
    items_.pop_front();
    if (workers_.empty()) {
        ReadAndDecode(item->path, item->max_side, item->image);
    } else {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!item->started) {
            // Not begun yet: decoded here rather than waited for.
            waiting_.erase(std::find(waiting_.begin(), waiting_.end(), item));
            item->started = true;
            lock.unlock();
            ReadAndDecode(item->path, item->max_side, item->image);
        } else {
            finished_.wait(lock, [&] { return item->done; });
            held_bytes_ -= TexelBytes(item->image);
            lock.unlock();
            work_.notify_all();  // room again for a picture decoded ahead
        }
    }
    tag = item->tag;
    image = std::move(item->image);
    return true;
}

std::size_t DecodeQueue::HeldBytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return held_bytes_;
}

void DecodeQueue::Clear() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        waiting_.clear();
        // A file being decoded is dropped by its worker once done.
        for (const std::shared_ptr<Item>& item : items_) item->dropped = true;
        items_.clear();
        held_bytes_ = 0;
    }
    work_.notify_all();
}

void DecodeQueue::Work() {
    for (;;) {
        std::shared_ptr<Item> item;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            work_.wait(lock, [&] {
                return stopping_ || (holds_ == 0 && !waiting_.empty() && held_bytes_ < ahead_bytes_);
            });
            if (stopping_) return;
            item = waiting_.front();
            waiting_.pop_front();
            item->started = true;
            ++busy_;
        }
        DecodedImage image;
        ReadAndDecode(item->path, item->max_side, image);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!item->dropped) {
                held_bytes_ += TexelBytes(image);
                item->image = std::move(image);
            }
            item->done = true;
            --busy_;
        }
        finished_.notify_all();
    }
}

void DecodeQueue::Hold() {
    std::unique_lock<std::mutex> lock(mutex_);
    ++holds_;
    finished_.wait(lock, [&] { return busy_ == 0; });
}

void DecodeQueue::Release() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (holds_ > 0) --holds_;
    }
    work_.notify_all();
}

DecodeQueue::HoldWorkers::HoldWorkers() {
    for (DecodeQueue* queue : LiveQueues()) queue->Hold();
}

DecodeQueue::HoldWorkers::~HoldWorkers() {
    for (DecodeQueue* queue : LiveQueues()) queue->Release();
}

int DecodeWorkersForThisMachine() {
    const unsigned cores = std::thread::hardware_concurrency();
    // Leaves a core to the game's own thread and the driver's.
    return static_cast<int>(std::clamp(cores, 1u, 4u)) - 1;
}

}  // namespace platform
