#include "platform/system/decode_queue.h"

#include <algorithm>

#include "platform/system/regular_file.h"

namespace platform {

namespace {

void ReadAndDecode(const std::string& path, int max_side, DecodedImage& image) {
    std::string bytes;
    if (!ReadRegularFile(path, kMaxWholeFileBytes, bytes, &image.error)) return;
    try {
        DecodeImage(bytes.data(), bytes.size(), image, max_side);
    } catch (const std::bad_alloc&) {
        image = DecodedImage{};
        image.error = "too large: out of memory";
    }
}

// The queues alive, for HoldWorkers; created and destroyed on the game's thread.
std::vector<DecodeQueue*>& LiveQueues() {
    static std::vector<DecodeQueue*> queues;
    return queues;
}

}  // namespace

DecodeQueue::DecodeQueue(int workers) {
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { Work(); });
    LiveQueues().push_back(this);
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
    {
        std::lock_guard<std::mutex> lock(mutex_);
        waiting_.push_back(item);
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
        }
    }
    tag = item->tag;
    image = std::move(item->image);
    return true;
}

void DecodeQueue::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    waiting_.clear();
    items_.clear();  // a file being decoded is dropped by its worker once done
}

void DecodeQueue::Work() {
    for (;;) {
        std::shared_ptr<Item> item;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            work_.wait(lock, [&] { return stopping_ || (holds_ == 0 && !waiting_.empty()); });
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
            item->image = std::move(image);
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
