#include "platform/system/decode_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/engine_fixture.h"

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

INSTANTIATE_TEST_SUITE_P(Workers, DecodeQueueTest, ::testing::Values(0, 2));

}  // namespace
