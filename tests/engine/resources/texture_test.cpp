/*
 * Exercises the engine's textures from registration to release, mostly against a headless HGE that
 * counts live textures, locks and unlocks. A typical case writes image files into a temporary
 * folder, describes them in the Lua table TEXTURES, calls InitTextures to register them, and then
 * loads or unloads groups through the resource manager. Registering and loading are separate
 * steps: a registered texture has handle 0 until its group is loaded. After InitTextures the
 * built-in default already counts as one live texture, so the expected counts include it. The last
 * fixture drives the real engine start-up and shutdown instead of calling InitTextures itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "engine/core/z_fstreams.h"

#include "engine/core/z_config.h"
#include "engine/core/z_string.h"
#include "engine/frame/z_core.h"
#include "engine/resources/z_texture.h"
#include "platform/system/program_folder.h"
#include "tests/engine/resources/resources_fixture.h"
#include "tests/support/image_files.h"

namespace RM = z_engine::ResourceManager;
using z_engine::Texture;
using z_engine::TexturePtr;

namespace {

using TextureTest = ztest::ResourcesTest;

// Gives null both for an unknown name and for a resource that is no Texture, since the cast of
// either yields an empty pointer. The start-up test below uses it because its fixture does not
// derive from ResourcesTest.
TexturePtr Tex(const std::string& name) { return boost::dynamic_pointer_cast<Texture>(RM::Find(name)); }

TEST_F(TextureTest, BuiltinsAreADefault2x2ByLockingAndANullWithoutData) {
    z_engine::InitTextures();
    EXPECT_TRUE(LogText().empty()) << LogText();

    const TexturePtr def = FindTexture("texture.default");
    ASSERT_TRUE(def);
    EXPECT_TRUE(def->IsLoaded());
    EXPECT_EQ(def->GetGroup(), "engine_group");
    ASSERT_NE(def->GetHandle(), 0u);
    EXPECT_EQ(def->GetWidth(), 2);
    EXPECT_EQ(def->GetHeight(), 2);
    EXPECT_EQ(def->GetImageWidth(), 2);
    EXPECT_EQ(def->GetImageHeight(), 2);
    EXPECT_EQ(Hge().TexturePixels(def->GetHandle()),
              (std::vector<DWORD>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}));
    // One lock and one unlock mean the four texels were written in a single pass and the texture
    // was not left locked.
    EXPECT_EQ(Hge().LockCount(def->GetHandle()), 1);
    EXPECT_EQ(Hge().UnlockCount(def->GetHandle()), 1);

    const TexturePtr null = FindTexture("texture.null");
    ASSERT_TRUE(null);
    EXPECT_EQ(null->GetGroup(), "engine_group");
    EXPECT_FALSE(null->IsLoaded());
    EXPECT_EQ(null->GetHandle(), 0u);

    // Loading the engine's group neither re-creates the default nor gives the null texture data.
    const HTEXTURE handle = def->GetHandle();
    RM::LoadGroup("engine_group");
    EXPECT_EQ(def->GetHandle(), handle);
    EXPECT_EQ(Hge().LockCount(handle), 1);
    EXPECT_EQ(null->GetHandle(), 0u);
    EXPECT_FALSE(null->IsLoaded());
    // The null texture is registered but owns no HGE texture, so the default is the only live one.
    EXPECT_EQ(Hge().LiveTextures(), 1);
}

TEST_F(TextureTest, DescriptorsRegisterTexturesInTheirGroupsWithoutReadingFiles) {
    const std::string png = Png("a.png", 3, 2, Pattern(3, 2));
    RunLua("TEXTURES = { a = { file = '" + png + "', group = '1000' }, b = { file = 'b.png' },"
           " c = { file = 'c.png', group = '' }, d = 7 }");
    // The log must stay empty here even though d is a number and c names an empty group.
    z_engine::InitTextures();
    EXPECT_TRUE(LogText().empty()) << LogText();
    EXPECT_EQ(Hge().LiveTextures(), 1);  // only the default

    const TexturePtr a = FindTexture("a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->GetGroup(), "1000");
    EXPECT_EQ(a->GetFile(), z_engine::ToWide(png));
    EXPECT_FALSE(a->IsLoaded());
    EXPECT_EQ(FindTexture("b")->GetGroup(), "default_group");
    EXPECT_EQ(FindTexture("b")->GetFile(), L"b.png");
    EXPECT_EQ(FindTexture("c")->GetGroup(), "default_group");
    // An entry that is no table registers like an empty one and never loads.
    const TexturePtr d = FindTexture("d");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GetGroup(), "default_group");
    EXPECT_TRUE(d->GetFile().empty());
    // This also tries b.png and c.png, which the test never writes, so only d is checked and the
    // log is not looked at again.
    RM::LoadGroup("default_group");
    EXPECT_FALSE(d->IsLoaded());
}

// Built-ins are registered before the descriptors, so a descriptor with the same key loses and is
// logged. The image is 3 texels wide and the built-in 2, so a width of 2 after loading both groups
// proves that the file never replaced the default's data.
TEST_F(TextureTest, AKeyRepeatingABuiltinNameIsRefusedAndTheBuiltinKeepsItsData) {
    const std::string png = Png("a.png", 3, 2, Pattern(3, 2));
    RunLua("TEXTURES = { ['texture.default'] = { file = '" + png + "', group = 'g' },"
           " ['texture.null'] = { file = '" + png + "', group = 'g' } }");
    z_engine::InitTextures();
    EXPECT_EQ(CountLog(Line("Error", "can't create resouce. already exist : texture.default")), 1) << LogText();
    EXPECT_EQ(CountLog(Line("Error", "can't create resouce. already exist : texture.null")), 1) << LogText();

    const TexturePtr def = FindTexture("texture.default");
    EXPECT_EQ(def->GetGroup(), "engine_group");
    EXPECT_TRUE(def->GetFile().empty());
    EXPECT_EQ(def->GetWidth(), 2);
    RM::LoadGroup("g");
    RM::LoadGroup("engine_group");
    EXPECT_EQ(FindTexture("texture.null")->GetHandle(), 0u);
    EXPECT_EQ(def->GetWidth(), 2);
}

// The manager keeps the Texture object through unloading and only its data goes, so the pointer
// taken once stays usable for the whole test. The 5 x 3 size makes swapped sides show up.
TEST_F(TextureTest, GroupsDecodeOnLoadFreeOnUnloadAndDecodeAgain) {
    const std::vector<std::uint32_t> texels = Pattern(5, 3);
    RunLua("TEXTURES = { a = { file = '" + Png("a.png", 5, 3, texels) + "', group = 'level' } }");
    z_engine::InitTextures();
    const TexturePtr a = FindTexture("a");

    RM::LoadGroup("level");
    ASSERT_TRUE(a->IsLoaded());
    ASSERT_NE(a->GetHandle(), 0u);
    EXPECT_EQ(a->GetWidth(), 5);
    EXPECT_EQ(a->GetHeight(), 3);
    EXPECT_EQ(a->GetImageWidth(), 5);
    EXPECT_EQ(a->GetImageHeight(), 3);
    EXPECT_EQ(Hge().TexturePixels(a->GetHandle()), texels);
    EXPECT_EQ(Hge().LiveTextures(), 2);

    RM::UnloadGroup("level");
    EXPECT_FALSE(a->IsLoaded());
    EXPECT_EQ(a->GetHandle(), 0u);
    EXPECT_EQ(Hge().LiveTextures(), 1);

    RM::LoadGroup("level");
    EXPECT_TRUE(a->IsLoaded());
    EXPECT_EQ(Hge().TexturePixels(a->GetHandle()), texels);

    // Reloading a loaded texture must release the old data: the count stays at 2, the default and
    // this one, where a leak would make it 3.
    a->Reload();
    EXPECT_TRUE(a->IsLoaded());
    EXPECT_EQ(Hge().LiveTextures(), 2);
    EXPECT_TRUE(LogText().empty()) << LogText();
}

TEST_F(TextureTest, FilesThatCannotBeLoadedStayUnloadedAndAreLoggedByName) {
    const std::string empty = dir_.Write("empty.png", "");
    const std::string junk = dir_.Write("junk.png", "this is no image at all");
    const std::string folder = dir_.Str();
    // A small file whose header claims 20000 x 20000: refused before a byte is decoded.
    std::string huge = dir_.Read(std::filesystem::relative(Png("huge.png", 4, 4, Pattern(4, 4)), dir_.Path()).string());
    // 20000 is 0x4E20, stored with the high byte first as PNG requires.
    const char side[4] = {0, 0, 0x4E, 0x20};
    // In a PNG the 8-byte signature and the 8 bytes of chunk length and type come first, so the
    // width lies at offset 16 and the height at 20.
    huge.replace(16, 4, side, 4);
    huge.replace(20, 4, side, 4);
    const std::string huge_path = dir_.Write("huge.png", huge);
    const std::string pipe = folder + "/pipe.png";
    // Opening a pipe for reading normally blocks until a writer appears. None ever does here, so a
    // loader that simply opened the path would hang the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string sparse = dir_.Write("sparse.png", huge);
    const std::string whole = dir_.Read(std::filesystem::relative(Png("cut.png", 4, 4, Pattern(4, 4)), dir_.Path()).string());
    // The closing IEND chunk takes 12 bytes, so dropping 20 also removes the last 8 bytes of the
    // chunk before it. The header stays whole and the size still reads as 4 x 4.
    const std::string cut = dir_.Write("cut.png", whole.substr(0, whole.size() - 20));
    // Growing the file to one byte over the limit tests the size check at its edge, without the
    // test having to write that much data. The ull suffix keeps the sum in 64 bits.
    std::filesystem::resize_file(sparse, z_engine::kMaxWholeFileBytes + 1ull);
    // A real image of 16384 x 16384, within the side cap: a file of a megabyte, 1 GiB decoded.
    const std::string gib = dir_.Write("gib.png", ztest::BlackBitmapPng(16384, 16384));
    RunLua("TEXTURES = { missing = { file = '" + folder + "/none.png', group = 'g' },"
           " empty = { file = '" + empty + "', group = 'g' }, junk = { file = '" + junk + "', group = 'g' },"
           " huge = { file = '" + huge_path + "', group = 'g' }, pipe = { file = '" + pipe + "', group = 'g' },"
           " sparse = { file = '" + sparse + "', group = 'g' }, cut = { file = '" + cut + "', group = 'g' },"
           " gib = { file = '" + gib + "', group = 'g' } }");
    z_engine::InitTextures();
    RM::LoadGroup("g");
    // One bad file does not stop the group: the others are still tried, and each ends without a
    // handle.
    for (const char* name : {"missing", "empty", "junk", "huge", "pipe", "sparse", "cut", "gib"}) {
        EXPECT_FALSE(FindTexture(name)->IsLoaded()) << name;
        EXPECT_EQ(FindTexture(name)->GetHandle(), 0u) << name;
    }
    // The text ends at the closing bracket, so it matches whatever reason follows. The cut file is
    // checked by its reason below.
    for (const std::string& file : {folder + "/none.png", empty, junk, huge_path, pipe, sparse, gib})
        EXPECT_EQ(CountLog("| Error     | can't load texture [" + file + "]"), 1) << file << "\n" << LogText();
    // The decoder's refusals say why.
    EXPECT_EQ(CountLog("can't load texture [" + junk + "]: unsupported format"), 1) << LogText();
    EXPECT_EQ(CountLog("can't load texture [" + cut + "]: truncated"), 1) << LogText();
    EXPECT_EQ(CountLog("can't load texture [" + huge_path + "]: too large: 20000 x 20000, more than 16384 a side"), 1)
        << LogText();
    // Each side equals the cap of 16384 and passes, but 16384 x 16384 x 4 bytes is 1 GiB, four
    // times the memory limit.
    EXPECT_EQ(CountLog("can't load texture [" + gib + "]: too large: 16384 x 16384, more than 256 MiB decoded"), 1)
        << LogText();
    EXPECT_EQ(Hge().LiveTextures(), 1);

    // Fixed on disk, the next load of the group picks it up.
    Png("none.png", 2, 2, Pattern(2, 2));
    // A failed load is not remembered: loading the group again retries the textures that are still
    // empty.
    RM::LoadGroup("g");
    EXPECT_TRUE(FindTexture("missing")->IsLoaded());
}

TEST_F(TextureTest, ImageSizesAreReadFromTheHeaderBeforeDecoding) {
    const std::string png = dir_.Read(std::filesystem::relative(Png("s.png", 3, 5, Pattern(3, 5)), dir_.Path()).string());
    int w = 0;
    int h = 0;
    ASSERT_TRUE(platform::ReadImageSize(png.data(), png.size(), w, h));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 5);
    // The header's size bounds the decode: an image wider than the limit is refused.
    platform::DecodedImage image;
    // The longer side counts, here the height: 5 passes a limit of 5 and fails a limit of 4,
    // although the width is only 3.
    EXPECT_TRUE(platform::DecodeImage(png.data(), png.size(), image, 5));
    EXPECT_FALSE(platform::DecodeImage(png.data(), png.size(), image, 4));
    // Each entry holds just enough bytes to reach the size fields. The explicit lengths are needed
    // because the literals contain zero bytes, which would otherwise end the string. The BMP
    // height is 0xFFFFFFF7, or -9, which marks rows stored top-down and must read as 9. GIF stores
    // the low byte first, while JPEG stores the high byte first and puts height before width, so
    // 00 0D 00 0C means 12 x 13.
    const struct {
        const char* name;
        std::string bytes;
        int w, h;
    } headers[] = {
        {"bmp", std::string("BM") + std::string(12, '\0') + std::string("\x28\0\0\0\x07\0\0\0\xF7\xFF\xFF\xFF", 12), 7, 9},
        {"gif", std::string("GIF89a\x0A\x00\x0B\x00", 10), 10, 11},
        {"jpeg", std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08\x00\x0D\x00\x0C", 17), 12, 13},
    };
    for (const auto& c : headers) {
        // Cleared so that a result left over from the case before cannot pass.
        w = h = 0;
        EXPECT_TRUE(platform::ReadImageSize(c.bytes.data(), c.bytes.size(), w, h)) << c.name;
        EXPECT_EQ(w, c.w) << c.name;
        EXPECT_EQ(h, c.h) << c.name;
    }
    // Twenty bytes contain the width at offsets 16 to 19 but none of the height, so the size must
    // be refused rather than half read.
    const std::string cut = png.substr(0, 20);
    EXPECT_FALSE(platform::ReadImageSize(cut.data(), cut.size(), w, h));
}

TEST_F(TextureTest, LockWritesTexelsAndUnlockHandsThemOn) {
    Texture t("t", "g");
    EXPECT_EQ(t.Lock(false, 0, 0, 0, 0), nullptr);  // nothing created yet
    ASSERT_TRUE(t.CreateEmpty(4, 2));
    EXPECT_TRUE(t.IsLoaded());
    // Locks a rectangle 2 wide and 1 high at column 1, row 1. In a texture 4 wide its texels are 1
    // * 4 + 1 = 5 and 6 of the whole image, the two indexes checked below.
    DWORD* row1 = t.Lock(false, 1, 1, 2, 1);
    ASSERT_NE(row1, nullptr);
    row1[0] = 0xFF123456;
    row1[1] = 0x80ABCDEF;
    t.Unlock();
    const std::vector<DWORD> pixels = Hge().TexturePixels(t.GetHandle());
    EXPECT_EQ(pixels[5], 0xFF123456u);
    EXPECT_EQ(pixels[6], 0x80ABCDEFu);
    EXPECT_EQ(Hge().UnlockCount(t.GetHandle()), 1);
}

TEST_F(TextureTest, CreateEmptyFailingIsLoggedAndLeavesNothingLoaded) {
    Texture t("t", "g");
    EXPECT_FALSE(t.CreateEmpty(0, 0));
    EXPECT_EQ(CountLog(Line("Error", "Can't create texture")), 1) << LogText();
    EXPECT_FALSE(t.IsLoaded());
    EXPECT_EQ(t.GetHandle(), 0u);
    EXPECT_EQ(t.Lock(false, 0, 0, 0, 0), nullptr);
    // Unlocking a texture that has no data must do nothing; getting past this call is the check.
    t.Unlock();
}

TEST_F(TextureTest, WithoutAnInterfaceTheDefaultStaysRegisteredButEmpty) {
    ztest::AttachHge(nullptr);
    z_engine::InitTextures();  // must not write through a texture that does not exist
    // Attached again before the group is loaded, so the default stays empty below for want of a
    // file and not for want of an interface.
    ztest::AttachHge(&Hge());
    EXPECT_EQ(Hge().LiveTextures(), 0);
    const TexturePtr def = FindTexture("texture.default");
    ASSERT_TRUE(def);
    EXPECT_FALSE(def->IsLoaded());
    EXPECT_EQ(def->GetHandle(), 0u);
    RM::LoadGroup("engine_group");  // no file to read: stays empty
    EXPECT_FALSE(def->IsLoaded());
}

TEST_F(TextureTest, UnloadAllFreesEveryTextureAndAHeldOneLivesOnEmpty) {
    RunLua("TEXTURES = { a = { file = '" + Png("a.png", 2, 2, Pattern(2, 2)) + "', group = 'g' } }");
    z_engine::InitTextures();
    RM::LoadGroup("g");
    TexturePtr held = FindTexture("a");
    EXPECT_EQ(Hge().LiveTextures(), 2);
    RM::UnloadAll();
    EXPECT_EQ(Hge().LiveTextures(), 0);
    EXPECT_EQ(held->GetHandle(), 0u);
    // The manager has dropped its reference, so only the test's pointer keeps the object alive,
    // without any data.
    EXPECT_EQ(held->GetRefCount(), 1);
}

// InitTextures is not called here, so no default is counted and the total falls to 0 once the
// destructor has run.
TEST_F(TextureTest, ATextureMadeOutsideTheManagerFreesItsOwnData) {
    {
        Texture t("t", "g");
        ASSERT_TRUE(t.CreateEmpty(2, 2));
        EXPECT_EQ(Hge().LiveTextures(), 1);
    }
    EXPECT_EQ(Hge().LiveTextures(), 0);
}

// The engine's start-up registers the textures of "z_engine.lua", relative file names resolve
// against the program folder, and shutdown unloads them.
class TextureStartupTest : public ::testing::Test {
protected:
    // The engine is reset before the headless backend is installed, so start-up begins from a
    // clean state. The working folder belongs to the whole process, which is why it is saved here
    // and put back in TearDown.
    void SetUp() override {
        cwd_ = std::filesystem::current_path();
        ztest::ResetEngine();
        InstallHgeBackend(&HeadlessBackend());
        SetHeadlessProgramFolder(dir_.Str() + "/");
    }
    void TearDown() override {
        ztest::ResetEngine();
        SetHeadlessProgramFolder("");
        std::filesystem::current_path(cwd_);
    }
    // False tells HGE to keep running. The test calls only Init and Shutdown and never starts the
    // main loop.
    static bool Frame() { return false; }

    std::filesystem::path cwd_;
    ztest::TempDir dir_;
};

TEST_F(TextureStartupTest, InitRegistersTexturesAndShutdownUnloadsThem) {
    std::vector<std::uint32_t> texels(4 * 4, 0xFF00FF00);
    ASSERT_TRUE(platform::WritePng((dir_.Str() + "/art.png").c_str(), 4, 4, texels.data()));
    dir_.Write("z_title.lua", "TITLE = { title = 't' }");
    // The file name is relative and the image lies in the temporary folder, so art can load only
    // if names are resolved against the program folder set in SetUp.
    dir_.Write("z_engine.lua", ztest::EmptyEngineTables() + "TEXTURES = { art = { file = 'art.png', group = '0' } }");
    // These settings are made before Init, which works from them.
    EngineCore::SetPortable(true);
    EngineCore::SetLogEnabled(false);
    EngineCore::SetProductId("texture_startup_test");
    EngineCore::SetFrameFunc(&Frame);
    EngineConfig::SetDefaults();
    EngineConfig::fullscreen = false;
    ASSERT_TRUE(EngineCore::Init());

    HeadlessHge* hge = GetHeadlessHge();
    ASSERT_NE(hge, nullptr);
    ASSERT_TRUE(Tex("texture.default"));
    const TexturePtr art = Tex("art");
    ASSERT_TRUE(art);
    // Start-up only registers the texture; its data comes with the explicit LoadGroup.
    EXPECT_FALSE(art->IsLoaded());
    RM::LoadGroup("0");
    ASSERT_TRUE(art->IsLoaded());
    EXPECT_EQ(art->GetWidth(), 4);
    EXPECT_EQ(hge->LiveTextures(), 2);

    // The pointer to the headless HGE is not used after this call; only the texture object, kept
    // alive by the test's own reference, is looked at.
    EngineCore::Shutdown();
    EXPECT_FALSE(art->IsLoaded());
    EXPECT_EQ(art->GetRefCount(), 1);  // only ours: the manager forgot it
}

}  // namespace
