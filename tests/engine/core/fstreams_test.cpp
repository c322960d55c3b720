/*
 * Checks the engine's file and memory streams, its path joining, the rooted FileSystem and the
 * atomic write against real files in a temporary folder. Most tests write a file through the
 * folder helper, open it through the code under test, and compare results, contents and log lines.
 * The return values need care: file streams count whole blocks, while the memory stream counts
 * bytes.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/frame/z_core.h"
#include "engine/core/z_fstreams.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace z_engine;

class StreamsTest : public ztest::HeadlessTest {
protected:
    ztest::TempDir dir;
    // The wide form of the folder's path, which selects the overloads that take wide strings.
    std::wstring Root() const { return dir.Path().wstring(); }
};

TEST(PathTest, JoinAndAbsolute) {
    EXPECT_EQ(PathJoin(L"/data", L"config.lua"), L"/data/config.lua");
    EXPECT_EQ(PathJoin(L"/data/", L"config.lua"), L"/data/config.lua");
    // An absolute second part replaces the folder altogether.
    EXPECT_EQ(PathJoin(L"/data", L"/etc/x.lua"), L"/etc/x.lua");
    // An empty folder adds no '/', which would turn the relative name into an absolute one.
    EXPECT_EQ(PathJoin(L"", L"config.lua"), L"config.lua");
    EXPECT_TRUE(IsAbsolutePath(L"/a"));
    EXPECT_FALSE(IsAbsolutePath(L"a/b"));
    EXPECT_FALSE(IsAbsolutePath(L""));
}

TEST_F(StreamsTest, FileStreamReadsAndReportsShortReads) {
    dir.Write("five.bin", "abcde");
    IFileStream in(dir.Str() + "/five.bin");
    ASSERT_TRUE(in.IsOpen());
    EXPECT_EQ(in.GetSize(), 5u);
    char buf[8] = {};
    // The result counts blocks of the asked size, so three bytes read in full give 1, not 3.
    EXPECT_EQ(in.Read(buf, 3), 1u);
    EXPECT_EQ(in.Read(buf + 3, 4), 0u);  // more than remains: 0, yet the bytes are copied
    EXPECT_EQ(std::string(buf, 5), "abcde");
    EXPECT_TRUE(in.Eof());
}

TEST_F(StreamsTest, PipesAndDevicesAreNoFilesAndNeverBlockAnOpen) {
    const std::string pipe = dir.Str() + "/pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(IFileStream(pipe).IsOpen());  // a blocking open waits for a writer forever
    EXPECT_FALSE(OFileStream(pipe, false).IsOpen());  // and for a reader
    EXPECT_FALSE(IFileStream(std::string("/dev/zero")).IsOpen());
    std::string out;
    EXPECT_FALSE(ReadWholeFile(pipe, 100, out));
    EXPECT_FALSE(ReadWholeFile("/dev/zero", 100, out));

    // Whole-file reads stop at their cap; a memory stream refuses a source above its own.
    dir.Write("ten.bin", "0123456789");
    std::string why;
    // Ten bytes against a cap of 9 fail, and against a cap of 10 pass below: the cap itself is
    // still allowed.
    EXPECT_FALSE(ReadWholeFile(dir.Str() + "/ten.bin", 9, out, &why));
    EXPECT_EQ(why, "file too large");
    EXPECT_TRUE(ReadWholeFile(dir.Str() + "/ten.bin", 10, out));
    EXPECT_EQ(out, "0123456789");
    IFileStream ten(dir.Str() + "/ten.bin");
    EXPECT_FALSE(IMemoryStream(ten, 9).IsOpen());

    // Writing truncates a regular file, as before.
    {
        // The inner scope closes the stream before the file is read back. The two bytes left show
        // that the old ten were cut, not overwritten in part.
        OFileStream o(dir.Str() + "/ten.bin", true);
        ASSERT_TRUE(o.IsOpen());
        o.Write("ab", 2);
    }
    EXPECT_EQ(dir.Read("ten.bin"), "ab");
}

TEST_F(StreamsTest, MissingFilesLogOnlyThroughNarrowPaths) {
    IFileStream narrow(dir.Str() + "/missing.lua");
    EXPECT_FALSE(narrow.IsOpen());
    EXPECT_EQ(CountLog("can't open file [" + dir.Str() + "/missing.lua] for reading"), 1);
    IFileStream folder(dir.Str());  // a folder is no file, whatever the C library says
    EXPECT_FALSE(folder.IsOpen());
    EXPECT_EQ(folder.GetSize(), 0u);
    // Counts both narrow failures so far, the missing file and the folder.
    EXPECT_EQ(CountLog("for reading"), 2);
    // Starts the count afresh, so that the 0 below speaks for the wide path alone.
    Hge().ClearLog();
    IFileStream wide(Root() + L"/missing.lua");
    EXPECT_FALSE(wide.IsOpen());
    EXPECT_EQ(wide.GetSize(), 0u);
    char c;
    EXPECT_EQ(wide.Read(&c, 1), 0u);
    EXPECT_EQ(CountLog("for reading"), 0);

    OFileStream out(dir.Str() + "/no/such/folder/x.lua", false);
    EXPECT_FALSE(out.IsOpen());
    EXPECT_EQ(out.Write("x", 1), 0u);
    EXPECT_EQ(CountLog("] for writing"), 1);
}

TEST_F(StreamsTest, MemoryStreamCopiesTheSource) {
    dir.Write("data.bin", "0123456789");
    IFileStream file(dir.Str() + "/data.bin");
    IMemoryStream mem(file);
    ASSERT_TRUE(mem.IsOpen());
    EXPECT_EQ(mem.GetSize(), 10u);
    char buf[16];
    // Ten bytes come out as 4, then the remaining 6 of the 16 asked for, then 0 at the end.
    EXPECT_EQ(mem.Read(buf, 4), 4u);
    EXPECT_EQ(mem.Read(buf, 16), 6u);
    EXPECT_EQ(mem.Read(buf, 16), 0u);
    EXPECT_TRUE(mem.Eof());

    dir.Write("empty.bin", "");
    IFileStream empty_file(dir.Str() + "/empty.bin");
    EXPECT_TRUE(empty_file.IsOpen());
    EXPECT_EQ(empty_file.GetSize(), 0u);
    IMemoryStream empty(empty_file);
    // An empty file opens as a file stream, yet a memory stream made from it does not count as
    // open.
    EXPECT_FALSE(empty.IsOpen());
}

TEST_F(StreamsTest, FileSystemIsRootedAndExistsTestsTheDisk) {
    FileSystem fs(Root());
    {
        boost::shared_ptr<OStream> out = fs.OpenWrite(L"saved.lua");
        ASSERT_TRUE(out->IsOpen());
        // WriteString returns the stream, so the inner call writes its line first and the outer
        // one adds the second.
        OStream::WriteString(OStream::WriteString(*out, "A = 1\n"), "B = 2\n");
    }
    EXPECT_EQ(dir.Read("saved.lua"), "A = 1\nB = 2\n");
    EXPECT_TRUE(fs.Exists(L"saved.lua"));
    EXPECT_FALSE(fs.Exists(L"nothing.lua"));
    boost::shared_ptr<IStream> in = fs.OpenRead(L"saved.lua");
    EXPECT_TRUE(in->IsOpen());
    // Two lines of six bytes each, line ends included.
    EXPECT_EQ(in->GetSize(), 12u);
    boost::shared_ptr<IStream> missing = fs.OpenRead(L"nothing.lua");
    // A missing file still gives a stream object, only a closed one, so callers test IsOpen and
    // not the pointer.
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->IsOpen());
    EXPECT_EQ(CountLog("can't open"), 0);
    EXPECT_TRUE(fs.OpenWriteAlt(L"alt.lua")->IsOpen());
}

// Both directions count whole blocks, as one C item of the asked size: an empty block is 0.
TEST_F(StreamsTest, BlockCountsOfReadAndWrite) {
    dir.Write("three.bin", "abc");
    IFileStream in(dir.Str() + "/three.bin");
    OFileStream out(dir.Str() + "/out.bin", false);
    // The folder does not exist, so this stream is closed from the start and its writes return 0.
    OFileStream closed(Root() + L"/no/such/out.bin", false);
    char buf[8] = {};
    struct Case {
        const char* what;
        std::uint32_t got, expected;
    };
    // The calls run in the order listed, as braced initialisers do. The empty read comes first and
    // takes nothing, so "read 2" still finds "ab".
    const Case cases[] = {
        {"read 0", in.Read(buf, 0), 0},         {"read 2", in.Read(buf, 2), 1},
        {"write 0", out.Write("x", 0), 0},      {"write 3", out.Write("xyz", 3), 1},
        {"write closed", closed.Write("x", 1), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
    EXPECT_TRUE(out.Close()) << "an empty block is no failure";
    // Only the three-byte block reached the file; the empty one left no trace.
    EXPECT_EQ(dir.Read("out.bin"), "xyz");
}

TEST_F(StreamsTest, AtomicWriteReplacesWholeOrNotAtAll) {
    const std::wstring target = Root() + L"/config.lua";
    ASSERT_TRUE(WriteFileAtomic(target, "OLD"));
    // The second write meets an existing target and must replace it whole, with nothing of "OLD"
    // left.
    ASSERT_TRUE(WriteFileAtomic(target, "NEW CONTENT"));
    EXPECT_EQ(dir.Read("config.lua"), "NEW CONTENT");
    // A folder that cannot hold the temporary file: the old file stays.
    EXPECT_FALSE(WriteFileAtomic(Root() + L"/missing/config.lua", "X"));
    // The folder takes the target's name, so the failure comes at the last step, when the
    // temporary file already exists.
    std::filesystem::create_directory(dir.Path() / "busy");
    EXPECT_FALSE(WriteFileAtomic(Root() + L"/busy", "X"));  // rename over a folder fails
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "busy"));
    int leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (entry.path().filename().string().find(".tmp.") != std::string::npos) ++leftovers;
    // Both successful writes and the failed rename must have removed their temporary files.
    EXPECT_EQ(leftovers, 0);
}

}  // namespace
