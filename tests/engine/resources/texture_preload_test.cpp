#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/resources/z_texture.h"
#include "engine/resources/z_texture_preload.h"
#include "platform/headless/headless_backend.h"
#include "tests/engine/resources/resources_fixture.h"
#include "tests/support/failing_allocations.h"

namespace RM = z_engine::ResourceManager;
namespace Preload = z_engine::TexturePreload;

namespace {

using TexturePreloadTest = ztest::ResourcesTest;

// 800 x 700 texels are more than one step's bytes; two of 256 x 256 fit in one.
constexpr int kBigW = 800, kBigH = 700, kSmall = 256;
static_assert(static_cast<std::size_t>(kBigW) * kBigH * 4 > Preload::kStepBytes);
static_assert(static_cast<std::size_t>(kSmall) * kSmall * 4 * 2 <= Preload::kStepBytes);

TEST_F(TexturePreloadTest, AGroupLoadsAheadAStepAtATimeWithTheTexelsOfItsOwnLoad) {
    RunLua("TEXTURES = { big = { file = '" + Png("big.png", kBigW, kBigH, Pattern(kBigW, kBigH)) +
           "', group = 'next' }, a = { file = '" + Png("a.png", kSmall, kSmall, Pattern(kSmall, kSmall)) +
           "', group = 'next' }, b = { file = '" + Png("b.png", kSmall, kSmall, Pattern(kSmall, kSmall)) +
           "', group = 'next' }, other = { file = '" + Png("o.png", 4, 4, Pattern(4, 4)) +
           "', group = 'other' }, same = { file = '" + Png("s.png", kBigW, kBigH, Pattern(kBigW, kBigH)) +
           "', group = 'mine' } }");
    z_engine::InitTextures();
    Preload::Start({"next"}, {"big"});  // a texture named as well as grouped is queued once
    EXPECT_TRUE(Preload::Pending());
    EXPECT_FALSE(FindTexture("big")->IsLoaded()) << "nothing is handed over before the first step";

    // The big one takes a step of its own, the small ones share the next.
    int steps = 0, loaded_after_first = 0;
    while (!Preload::Step()) {
        ++steps;
        if (steps == 1)
            for (const char* name : {"big", "a", "b"}) loaded_after_first += FindTexture(name)->IsLoaded();
        ASSERT_LT(steps, 10);
    }
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(loaded_after_first, 1);
    EXPECT_FALSE(Preload::Pending());
    EXPECT_FALSE(FindTexture("other")->IsLoaded());

    // The same texels, sizes and handle as a load of its own gives.
    RM::LoadGroup("mine");
    const z_engine::TexturePtr big = FindTexture("big"), same = FindTexture("same");
    ASSERT_TRUE(big->IsLoaded());
    EXPECT_EQ(big->GetWidth(), kBigW);
    EXPECT_EQ(big->GetImageHeight(), kBigH);
    EXPECT_EQ(Hge().TexturePixels(big->GetHandle()), Hge().TexturePixels(same->GetHandle()));
    // Loading the group now finds everything loaded: no texture is made twice.
    const int live = Hge().LiveTextures();
    RM::LoadGroup("next");
    EXPECT_EQ(Hge().LiveTextures(), live);
    // Unloaded, a preloaded texture loads again as any other.
    RM::UnloadGroup("next");
    EXPECT_FALSE(big->IsLoaded());
    RM::LoadGroup("next");
    EXPECT_EQ(Hge().TexturePixels(big->GetHandle()), Hge().TexturePixels(same->GetHandle()));
    EXPECT_TRUE(LogText().empty()) << LogText();
}

TEST_F(TexturePreloadTest, ATextureLoadedBeforeItsTurnTakesItWithTheOnesQueuedBeforeIt) {
    RunLua("TEXTURES = { a = { file = '" + Png("a.png", 2, 2, Pattern(2, 2)) + "' }, b = { file = '" +
           Png("b.png", 3, 2, Pattern(3, 2)) + "' }, c = { file = '" + Png("c.png", 2, 3, Pattern(2, 3)) + "' } }");
    z_engine::InitTextures();
    Preload::Start({}, {"a", "b", "c"});
    RM::Load("b");
    EXPECT_TRUE(FindTexture("a")->IsLoaded());
    EXPECT_TRUE(FindTexture("b")->IsLoaded());
    EXPECT_EQ(Hge().TexturePixels(FindTexture("b")->GetHandle()), Pattern(3, 2));
    EXPECT_FALSE(FindTexture("c")->IsLoaded());
    EXPECT_TRUE(Preload::Pending());
    EXPECT_TRUE(Preload::Step());
    EXPECT_EQ(Hge().TexturePixels(FindTexture("c")->GetHandle()), Pattern(2, 3));
    EXPECT_EQ(Hge().LiveTextures(), 4);
}

TEST_F(TexturePreloadTest, FilesThatFailAheadAreLeftToTheirOwnLoadWhichLogsWhyOnce) {
    const std::string junk = dir_.Write("junk.png", "this is no image at all");
    RunLua("TEXTURES = { missing = { file = '" + dir_.Str() + "/none.png', group = 'g' }, junk = { file = '" + junk +
           "', group = 'g' }, fine = { file = '" + Png("f.png", 2, 2, Pattern(2, 2)) + "', group = 'g' } }");
    z_engine::InitTextures();
    Preload::Start({"g"});
    while (!Preload::Step()) {
    }
    EXPECT_TRUE(FindTexture("fine")->IsLoaded());
    EXPECT_FALSE(FindTexture("missing")->IsLoaded());
    EXPECT_FALSE(FindTexture("junk")->IsLoaded());
    EXPECT_TRUE(LogText().empty()) << LogText();
    RM::LoadGroup("g");
    EXPECT_EQ(CountLog("can't load texture [" + dir_.Str() + "/none.png]: no such file"), 1) << LogText();
    EXPECT_EQ(CountLog("can't load texture [" + junk + "]: unsupported format"), 1) << LogText();
}

TEST_F(TexturePreloadTest, ForgettingTheResourcesDropsWhatIsQueued) {
    RunLua("TEXTURES = { a = { file = '" + Png("a.png", 2, 2, Pattern(2, 2)) + "', group = 'g' } }");
    z_engine::InitTextures();
    const z_engine::TexturePtr held = FindTexture("a");
    Preload::Start({"g"});
    RM::UnloadAll();
    EXPECT_FALSE(Preload::Pending());
    EXPECT_TRUE(Preload::Step());
    EXPECT_FALSE(held->IsLoaded());
}

// Memory running short on the way ahead, on decode workers or on the game's thread, whether the
// file's bytes or the texture's copy of its texels cannot be had: the picture is skipped with one
// log line saying so, the textures around it load, and the game goes on to load it once memory
// is there again.
struct ShortOfMemory {
    const char* what;
    bool compressible;  // a small file of many texels: its read fits, its texels do not
    bool stepped;       // the preload's steps take it before its own load asks for it
    int workers;
};

class TexturePreloadShortOfMemoryTest : public ztest::ResourcesTest, public ::testing::WithParamInterface<ShortOfMemory> {};

TEST_P(TexturePreloadShortOfMemoryTest, APictureWithoutMemoryIsSkippedAndLoggedAndTheRestLoad) {
    static int workers = 0;
    static const HgeBackend with_workers = [] {
        HgeBackend backend = HeadlessBackend();
        backend.decode_workers = [] { return workers; };
        return backend;
    }();
    workers = GetParam().workers;
    InstallHgeBackend(&with_workers);

    constexpr int kSide = 1024;
    std::vector<std::uint32_t> texels(std::size_t{kSide} * kSide, 0xFF336699u);
    std::mt19937 random(5);
    if (!GetParam().compressible)
        for (std::uint32_t& texel : texels) texel = 0xFF000000u | (random() & 0xFFFFFFu);
    const std::string big = Png("big.png", kSide, kSide, texels);
    // The smallest allocation refused: the file's bytes, or (the file read whole) the texels.
    const std::size_t file_bytes = std::filesystem::file_size(big), texel_bytes = texels.size() * 4;
    const std::size_t refused = GetParam().compressible ? texel_bytes : file_bytes;
    ASSERT_GT(file_bytes, GetParam().compressible ? 0u : texel_bytes / 2);
    ASSERT_LT(file_bytes, GetParam().compressible ? texel_bytes / 8 : texel_bytes * 2);
    RunLua("TEXTURES = { a = { file = '" + Png("a.png", 8, 8, Pattern(8, 8)) + "', group = 'g' }, big = { file = '" + big +
           "', group = 'g' }, c = { file = '" + Png("c.png", 9, 7, Pattern(9, 7)) + "', group = 'g' } }");
    z_engine::InitTextures();
    {
        const ztest::FailingAllocations short_of_memory(refused);
        Preload::Start({"g"});
        if (GetParam().stepped)
            while (!Preload::Step()) {
            }
        RM::LoadGroup("g");
        EXPECT_GT(short_of_memory.Refused(), 0);
    }
    EXPECT_FALSE(FindTexture("big")->IsLoaded());
    EXPECT_EQ(Hge().TexturePixels(FindTexture("a")->GetHandle()), Pattern(8, 8));
    EXPECT_EQ(Hge().TexturePixels(FindTexture("c")->GetHandle()), Pattern(9, 7));
    EXPECT_EQ(CountLog(Line("Error", "can't load texture [" + big + "]: out of memory")), 1) << LogText();
    EXPECT_EQ(CountLog("can't load texture"), 1) << LogText();

    RM::LoadGroup("g");
    EXPECT_EQ(Hge().TexturePixels(FindTexture("big")->GetHandle()), texels);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TexturePreloadShortOfMemoryTest,
    ::testing::Values(ShortOfMemory{"the file's bytes, taken by its own load", false, false, 0},
                      ShortOfMemory{"the file's bytes, taken by the steps", false, true, 0},
                      ShortOfMemory{"the file's bytes on a worker, taken by its own load", false, false, 2},
                      ShortOfMemory{"the file's bytes on a worker, taken by the steps", false, true, 2},
                      ShortOfMemory{"the texels' copy, taken by its own load", true, false, 0},
                      ShortOfMemory{"the texels' copy on a worker, taken by the steps", true, true, 2}));

}  // namespace
