/*
 * Checks the whole-file helpers on real files in a temporary folder: sizing, reading into the
 * caller's buffer and overwriting, and what each returns when the path names no usable file.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/z_string.h"
#include "game/save/file_io.h"
#include "tests/support/engine_fixture.h"

namespace {

TEST(FileIoTest, WholeFileReadsWritesAndSizes) {
    ztest::TempDir dir;
    const auto path = [&](const char* name) { return z_engine::ToWide((dir.Path() / name).string()); };
    dir.Write("empty", "");
    dir.Write("forty", std::string(40, 'x'));
    EXPECT_EQ(FileIo::SizeW(path("empty")), 0);
    EXPECT_EQ(FileIo::SizeW(path("missing")), -1);
    EXPECT_EQ(FileIo::SizeW(path("")), -1);  // the folder itself is no file

    char buffer[100];
    // The 'o' filler shows where the read stops: 40 bytes arrive, so buffer[40] must still hold
    // it.
    std::memset(buffer, 'o', sizeof buffer);
    EXPECT_EQ(FileIo::ReadAllW(path("forty"), buffer, 100), 40u);
    EXPECT_EQ(buffer[39], 'x');
    EXPECT_EQ(buffer[40], 'o');
    EXPECT_EQ(FileIo::ReadAllW(path("missing"), buffer, 100), 0u);

    // Three bytes replace forty, and the old tail must be gone.
    EXPECT_EQ(FileIo::WriteAllW(path("forty"), "abc", 3), 3u);
    EXPECT_EQ(dir.Read("forty"), "abc");
    EXPECT_EQ(FileIo::WriteAllW(path("no/such/folder"), "abc", 3), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "no"));
}

}  // namespace
