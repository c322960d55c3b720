#include "platform/system/decode_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/engine_fixture.h"
#include "tests/support/failing_allocations.h"

namespace {

std::vector<std::uint32_t> Pattern(int width, int height, std::uint32_t seed) {
    std::vector<std::uint32_t> texels;
    for (int i = 0; i < width * height; ++i) texels.push_back(0xFF000000u | (seed * 2654435761u + static_cast<std::uint32_t>(i) * 40503u) >> 8);
    return texels;
}

class DecodeQueueTest : public ::testing::TestWithParam<int> {
protected:
    std::string Png(const std::string& name, int width, int height, std::uint32_t seed) {
        const std::string path = dir_.Str() + "/" + name;
        const std::vector<std::uint32_t> texels = Pattern(width, height, seed);
        EXPECT_TRUE(platform::WritePng(path.c_str(), width, height, texels.data()));
        return path;
    }
    ztest::TempDir dir_;
};

// With no workers and with several, the files come back in the order queued, decoded as the
// decoder decodes them alone, and a file that cannot be read or decoded says why.
TEST_P(DecodeQueueTest, FilesComeBackInOrderDecodedOrWithTheirReason) {
    const std::string junk = dir_.Write("junk.png", "no image");
    platform::DecodeQueue queue(GetParam());
    EXPECT_TRUE(queue.Empty());
    queue.Push(1, Png("a.png", 64, 48, 1));
    queue.Push(2, dir_.Str() + "/none.png");
    queue.Push(3, Png("b.png", 300, 200, 2));
    queue.Push(4, junk);
    queue.Push(5, Png("c.png", 70, 70, 3), 64);  // larger than the side allowed
    EXPECT_FALSE(queue.Empty());

    std::uint64_t tag = 0;
    platform::DecodedImage image;
    ASSERT_TRUE(queue.Pop(tag, image));
    EXPECT_EQ(tag, 1u);
    EXPECT_TRUE(image.error.empty());
    EXPECT_EQ(std::vector<std::uint32_t>(image.texels.begin(), image.texels.end()), Pattern(64, 48, 1));
    ASSERT_TRUE(queue.Pop(tag, image));
    EXPECT_EQ(tag, 2u);
    EXPECT_EQ(image.error, "cannot open file");
    ASSERT_TRUE(queue.Pop(tag, image));
    EXPECT_EQ(tag, 3u);
    EXPECT_EQ(image.width, 300);
    EXPECT_EQ(std::vector<std::uint32_t>(image.texels.begin(), image.texels.end()), Pattern(300, 200, 2));
    ASSERT_TRUE(queue.Pop(tag, image));
    EXPECT_EQ(tag, 4u);
    EXPECT_EQ(image.error.rfind("unsupported format", 0), 0u) << image.error;
    ASSERT_TRUE(queue.Pop(tag, image));
    EXPECT_EQ(tag, 5u);
    EXPECT_EQ(image.error.rfind("too large", 0), 0u) << image.error;
    EXPECT_TRUE(queue.Empty());
    EXPECT_FALSE(queue.Pop(tag, image));
}

// Files dropped before they are taken, and a queue ended with files still queued or being
// decoded, leave nothing behind and never wait on a file no one will take.
TEST_P(DecodeQueueTest, DroppedFilesAndAQueueEndedEarlyLeaveNothingWaiting) {
    std::vector<std::string> files;
    for (int i = 0; i < 6; ++i) files.push_back(Png("f" + std::to_string(i) + ".png", 256, 256, static_cast<std::uint32_t>(i)));
    {
        platform::DecodeQueue queue(GetParam());
        for (std::uint64_t i = 0; i < files.size(); ++i) queue.Push(i, files[i]);
        queue.Clear();
        EXPECT_TRUE(queue.Empty());
        EXPECT_FALSE(queue.FrontReady());
        queue.Push(9, files[0]);
        std::uint64_t tag = 0;
        platform::DecodedImage image;
        ASSERT_TRUE(queue.Pop(tag, image));
        EXPECT_EQ(tag, 9u);
        EXPECT_EQ(std::vector<std::uint32_t>(image.texels.begin(), image.texels.end()), Pattern(256, 256, 0));
        for (std::uint64_t i = 0; i < files.size(); ++i) queue.Push(i, files[i]);
    }
}

// While workers are held (an error box may be drawn by a forked process) none is inside a file
// and none starts one; files are still taken, decoded on the taking thread, and the workers go
// on once the hold ends.
TEST_P(DecodeQueueTest, HeldWorkersStartNoFileWhileFilesAreStillTaken) {
    std::vector<std::string> files;
    for (int i = 0; i < 6; ++i) files.push_back(Png("h" + std::to_string(i) + ".png", 256, 256, static_cast<std::uint32_t>(i)));
    platform::DecodeQueue queue(GetParam());
    std::uint64_t tag = 0;
    platform::DecodedImage image;
    {
        for (std::uint64_t i = 0; i < 3; ++i) queue.Push(i, files[i]);
        const platform::DecodeQueue::HoldWorkers held;
        for (std::uint64_t i = 3; i < 6; ++i) queue.Push(i, files[i]);
        for (std::uint64_t i = 0; i < 3; ++i) {
            ASSERT_TRUE(queue.Pop(tag, image));
            EXPECT_EQ(tag, i);
        }
        // A worker that started the next file would have it ready by now.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (GetParam() > 0) {
            EXPECT_FALSE(queue.FrontReady());
        }
        ASSERT_TRUE(queue.Pop(tag, image));
        EXPECT_EQ(tag, 3u);
        EXPECT_EQ(std::vector<std::uint32_t>(image.texels.begin(), image.texels.end()), Pattern(256, 256, 3));
    }
    for (std::uint64_t i = 4; i < 6; ++i) {
        ASSERT_TRUE(queue.Pop(tag, image));
        EXPECT_EQ(tag, i);
        EXPECT_EQ(std::vector<std::uint32_t>(image.texels.begin(), image.texels.end()), Pattern(256, 256, static_cast<std::uint32_t>(i)));
    }
}

// Memory running short while a file is read (on a worker or on the taking thread) is that file's
// refusal, "out of memory": the queue goes on with the files after it, and reads the same file
// once memory is there again.
TEST_P(DecodeQueueTest, AFileWhoseBytesCannotBeAllocatedComesBackOutOfMemory) {
    // Noise: a file nearly as large as its texels, far above any other allocation on the way.
    std::vector<std::uint32_t> noise(800 * 700);
    std::mt19937 random(7);
    for (std::uint32_t& texel : noise) texel = 0xFF000000u | (random() & 0xFFFFFFu);
    const std::string big = dir_.Str() + "/big.png";
    ASSERT_TRUE(platform::WritePng(big.c_str(), 800, 700, noise.data()));
    const std::string small = Png("small.png", 16, 16, 8);
    const std::size_t big_bytes = std::filesystem::file_size(big);
    ASSERT_GT(big_bytes, noise.size() * 2);
    platform::DecodeQueue queue(GetParam());
    std::uint64_t tag = 0;
    platform::DecodedImage image;
    {
        const ztest::FailingAllocations short_of_memory(big_bytes);
        queue.Push(1, small);
        queue.Push(2, big);
        queue.Push(3, small);
        ASSERT_TRUE(queue.Pop(tag, image));
        EXPECT_EQ(tag, 1u);
        EXPECT_TRUE(image.error.empty()) << image.error;
        ASSERT_TRUE(queue.Pop(tag, image));
        EXPECT_EQ(tag, 2u);
        EXPECT_EQ(image.error, "out of memory");
        EXPECT_TRUE(image.texels.empty());
        ASSERT_TRUE(queue.Pop(tag, image));
        EXPECT_EQ(tag, 3u);
        EXPECT_EQ(std::vector<std::uint32_t>(image.texels.begin(), image.texels.end()), Pattern(16, 16, 8));
        EXPECT_GT(short_of_memory.Refused(), 0);
    }
    queue.Push(4, big);
    ASSERT_TRUE(queue.Pop(tag, image));
    EXPECT_EQ(tag, 4u);
    EXPECT_EQ(std::vector<std::uint32_t>(image.texels.begin(), image.texels.end()), noise);
}

// Whichever allocation fails while a queue is made, no thread is left running behind an
// exception: the queue is not made, or it is made with the workers that could start (none at
// worst) and decodes what it is given.
TEST_P(DecodeQueueTest, AQueueShortOfMemoryWhileMadeIsNotMadeOrWorksWithFewerWorkers) {
    const std::string file = Png("a.png", 32, 32, 4);
    int made = 0, refused = 0;
    for (int nth = 1; nth <= 16; ++nth) {
        std::optional<platform::DecodeQueue> queue;
        {
            const ztest::FailingAllocations one(0, nth);
            try {
                queue.emplace(GetParam());
            } catch (const std::bad_alloc&) {
            }
            refused += one.Refused();
        }
        if (!queue) continue;
        ++made;
        queue->Push(1, file);
        std::uint64_t tag = 0;
        platform::DecodedImage image;
        ASSERT_TRUE(queue->Pop(tag, image)) << nth;
        EXPECT_EQ(std::vector<std::uint32_t>(image.texels.begin(), image.texels.end()), Pattern(32, 32, 4)) << nth;
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(made, 0);
}

// A taking thread that falls behind finds no more pictures decoded ahead than the budget and
// one per worker; taking them makes room for the rest, which come back whole and in order.
TEST_P(DecodeQueueTest, PicturesDecodedAheadHoldNoMoreThanTheBudget) {
    if (GetParam() == 0) GTEST_SKIP() << "without workers nothing is decoded ahead";
    constexpr std::size_t kPicture = 256u * 256u * 4u;
    std::vector<std::string> files;
    for (int i = 0; i < 8; ++i) files.push_back(Png("b" + std::to_string(i) + ".png", 256, 256, static_cast<std::uint32_t>(i)));
    platform::DecodeQueue queue(GetParam(), kPicture);
    for (std::uint64_t i = 0; i < files.size(); ++i) queue.Push(i, files[i]);
    while (!queue.FrontReady()) std::this_thread::yield();
    // Workers not held back would have decoded every file by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_LE(queue.HeldBytes(), kPicture * (1u + static_cast<std::size_t>(GetParam())));
    std::uint64_t tag = 0;
    platform::DecodedImage image;
    for (std::uint64_t i = 0; i < files.size(); ++i) {
        ASSERT_TRUE(queue.Pop(tag, image));
        EXPECT_EQ(tag, i);
        EXPECT_EQ(std::vector<std::uint32_t>(image.texels.begin(), image.texels.end()),
                  Pattern(256, 256, static_cast<std::uint32_t>(i)));
        EXPECT_LE(queue.HeldBytes(), kPicture * (1u + static_cast<std::size_t>(GetParam())));
    }
    EXPECT_EQ(queue.HeldBytes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Workers, DecodeQueueTest, ::testing::Values(0, 2));

}  // namespace
