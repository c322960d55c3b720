/*
 * Checks fonts read from the Lua `FONTS` table and handed out by name from a cache, first on small
 * made-up fonts, then on those in the test data folder. A font resolves a character to a symbol
 * index through its map, and that index picks the width, the offset and the image frame; symbol 0
 * is both the blank and the answer for unmapped characters. GetFont with true loads on a miss,
 * with false it only looks. The cache outlives a case, so the fixtures clear it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/z_lua.h"
#include "engine/resources/z_fnt.h"
#include "engine/resources/z_resource_manager.h"
#include "tests/engine/resources/resources_fixture.h"

namespace RM = z_engine::ResourceManager;
using z_engine::CFont;
using z_engine::FontPtr;
using z_engine::GetFont;

namespace {

// A 32x10 strip of four 8x10 symbols and a font over it: symbol 0 a blank, 1 'A', 2 'B', 3 e acute.
class FontTest : public ztest::ResourcesTest {
protected:
    // The texture goes in before the image that names it, and the cache is cleared so `small` is
    // read from this table. The log is emptied last, so the cases count only their own messages.
    void SetUp() override {
        ResourcesTest::SetUp();
        z_engine::ClearFonts();
        RunLua("TEXTURES = { strip = { file = '" + Png("strip.png", 32, 10, Pattern(32, 10)) + "', group = 'f' } }");
        z_engine::InitTextures();
        RunLua(R"(
IMAGES = { strip = { tex = 'strip', x = 0, y = 0, w = 8, h = 10, frames = 4, hot_spot = { 0, 0 } } }
FONTS = {
  small = { num_symbols = 4, fw = 8, fh = 10, dh = 2, image = 'strip',
            w = { 4, 7, 8, 6 }, k = { 0, 1, 0, 2 },
            char_map = { [65] = 1, [66] = 2, [0xE9] = 3 } },
})");
        Hge().ClearLog();
    }
    // Fonts hold an image with its texture, so they are dropped before the base fixture shuts
    // down.
    void TearDown() override {
        z_engine::ClearFonts();
        RunLua("FONTS = nil");
        ResourcesTest::TearDown();
    }
};

TEST_F(FontTest, LoadsMetricsSymbolsAndMap) {
    const FontPtr f = GetFont("small", true);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->GetName(), "small");
    EXPECT_EQ(f->GetSymbolCount(), 4);
    EXPECT_EQ(f->GetNominalWidth(), 8);
    EXPECT_EQ(f->GetLineHeight(), 10);
    EXPECT_EQ(f->GetLineGap(), 2);
    EXPECT_EQ(f->GetDefaultWidth(), 4);
    // Lua arrays are 1-based, symbols 0-based.
    EXPECT_EQ(f->GetSymbolWidth(1), 7);
    EXPECT_EQ(f->GetSymbolOffset(3), 2);
    EXPECT_EQ(f->GetSymbolWidth(-1), 0);
    // Both ends are guarded: kMaxSymbols is one past the highest possible index.
    EXPECT_EQ(f->GetSymbolWidth(CFont::kMaxSymbols), 0);

    // The last value needs more than 16 bits; where wchar_t is that narrow the cast turns it into
    // 0xF600, which is unmapped too.
    const struct {
        wchar_t c;
        int symbol;
    } map[] = {{L'A', 1}, {L'B', 2}, {wchar_t(0xE9), 3}, {L'C', 0}, {wchar_t(0xFFFF), 0}, {wchar_t(0x1F600), 0}};
    for (const auto& m : map) EXPECT_EQ(f->GetSymbolIndex(m.c), m.symbol) << int(m.c);

    // The texture is loaded with the font, and a glyph shows its symbol's frame.
    ASSERT_TRUE(f->GetImage().GetTexture());
    EXPECT_TRUE(f->GetImage().GetTexture()->IsLoaded());
    float x = 0, y = 0, w = 0, h = 0;
    // 'B' is symbol 2, so its frame starts at 2 * 8 = 16; the unmapped '?' below falls back to
    // symbol 0 at x = 0.
    f->GetGlyphSprite(L'B').GetFrameRect(&x, &y, &w, &h);
    EXPECT_EQ(x, 16.0f);
    EXPECT_EQ(w, 8.0f);
    f->GetGlyphSprite(L'?').GetFrameRect(&x, &y, &w, &h);
    EXPECT_EQ(x, 0.0f);
    // Glyphs are copies: the font's own image stays on frame 0.
    f->GetImage().GetFrameRect(&x, &y, &w, &h);
    EXPECT_EQ(x, 0.0f);
}

TEST_F(FontTest, CacheHandsOutOneFontPerNameUntilUnloaded) {
    EXPECT_FALSE(GetFont("small", false));
    EXPECT_EQ(CountLog("font [small] not loaded."), 1) << LogText();

    const FontPtr first = GetFont("small", true);
    EXPECT_EQ(GetFont("small", true), first);
    EXPECT_EQ(GetFont("small", false), first);
    EXPECT_EQ(z_engine::LoadFont("small"), first);

    z_engine::UnloadFont("small");
    // `first` is still held here, so its address cannot be reused and unequal pointers prove a new
    // load.
    const FontPtr second = GetFont("small", true);
    EXPECT_NE(second, first);
    EXPECT_EQ(first->GetSymbolWidth(1), 7);  // the old holder keeps its font
    z_engine::ClearFonts();
    EXPECT_FALSE(GetFont("small", false));
}

// A missing descriptor gives an empty font, not null. The running count equals `i` because each
// request fails and logs anew.
TEST_F(FontTest, MissingDescriptorIsLoggedOnEveryRequestAndNotCached) {
    for (int i = 1; i <= 2; ++i) {
        const FontPtr f = GetFont("absent", true);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->GetName(), "");
        EXPECT_EQ(f->GetSymbolCount(), 0);
        EXPECT_EQ(f->GetLineHeight(), 0);
        EXPECT_EQ(f->GetDefaultWidth(), 0);
        EXPECT_EQ(f->GetSymbolIndex(L'A'), 0);
        EXPECT_EQ(CountLog(Line("Error", "font descriptor [absent] not found")), i) << LogText();
    }
    EXPECT_FALSE(GetFont("absent", false));
    // No "FONTS" table at all reads the same.
    RunLua("FONTS = nil");
    // `small` has not been loaded in this case, so with the table gone there is no cached copy to
    // return.
    EXPECT_TRUE(GetFont("small", true));
    EXPECT_EQ(CountLog(Line("Error", "font descriptor [small] not found")), 1);
}

TEST_F(FontTest, TooManySymbolsAreCutAndTheRestRead) {
    // Each value equals its 1-based position, up to sign, so symbol 2999, the last one kept, must
    // read 3000 and -3000. Character 2 maps to 3000, the first index past the cut.
    RunLua(R"(
local w, k = {}, {}
for i = 1, 3500 do w[i] = i; k[i] = -i end
FONTS.big = { num_symbols = 3500, fh = 12, image = 'strip', w = w, k = k, char_map = { [1] = 2999, [2] = 3000, [3] = 3400 } })");
    const FontPtr f = GetFont("big", true);
    EXPECT_EQ(CountLog(Line("Error", "font [big] have too many symbols. some symbols are truncated")), 1) << LogText();
    EXPECT_EQ(f->GetSymbolCount(), 3000);
    EXPECT_EQ(f->GetSymbolWidth(2999), 3000);
    EXPECT_EQ(f->GetSymbolOffset(2999), -3000);
    EXPECT_EQ(f->GetSymbolIndex(1), 2999);
    // Symbols past the cut do not exist, so nothing maps to them.
    EXPECT_EQ(f->GetSymbolIndex(2), 0);
    EXPECT_EQ(f->GetSymbolIndex(3), 0);
}

TEST_F(FontTest, MapEntriesThatNameNoSymbolAreUnmapped) {
    RunLua(R"(
FONTS.odd = { num_symbols = 4, fh = 10, image = 'strip', w = { 4, 7, 8, 6 }, k = {},
              char_map = { [65] = -1, [66] = 4, [67] = 3000, [68] = 70000, [69] = '2', [70] = {}, [71] = 2.9,
                           [72] = 0, [73] = 3, [0xFFFF] = 1, x = 1, [74.5] = 1, [-75] = 1 } })");
    // Valid symbols are 0 to 3, so -1 and 4 fail on either side. String and table values are
    // refused, while 2.9 is cut to 2. 'J' and 'K' guard against keys 74.5 and -75 being rounded or
    // losing their sign, and key 0xFFFF stays unmapped though its value is valid.
    const FontPtr f = GetFont("odd", true);
    const struct {
        wchar_t c;
        int symbol;
    } map[] = {{L'A', 0}, {L'B', 0}, {L'C', 0}, {L'D', 0}, {L'E', 0}, {L'F', 0},
               {L'G', 2}, {L'H', 0}, {L'I', 3}, {L'J', 0}, {L'K', 0}, {wchar_t(0xFFFF), 0}};
    for (const auto& m : map) EXPECT_EQ(f->GetSymbolIndex(m.c), m.symbol) << char(m.c);
    EXPECT_EQ(f->GetSymbolOffset(3), 0);  // an empty k reads 0
}

TEST_F(FontTest, NegativeCountAndMissingTablesGiveAnEmptyButUsableFont) {
    RunLua(R"(
FONTS.negative = { num_symbols = -5, fh = 9, image = 'strip', w = { 4 }, char_map = { [65] = 0 } }
FONTS.bare = { num_symbols = 2, fh = 9, w = 'wide', k = 3, char_map = 'all' })");
    // A count of -5 becomes 0, and the width given in `w` is then not used. It must not trip the
    // upper limit either, hence the check for the truncation message.
    const FontPtr negative = GetFont("negative", true);
    EXPECT_EQ(negative->GetSymbolCount(), 0);
    EXPECT_EQ(negative->GetDefaultWidth(), 0);
    EXPECT_EQ(negative->GetSymbolIndex(L'A'), 0);
    EXPECT_EQ(CountLog("too many symbols"), 0);

    const FontPtr bare = GetFont("bare", true);
    EXPECT_EQ(bare->GetSymbolCount(), 2);
    EXPECT_EQ(bare->GetDefaultWidth(), 0);
    EXPECT_EQ(bare->GetSymbolIndex(L'A'), 0);
    // Without an image entry the font draws through an untextured 1x1 sprite.
    EXPECT_FALSE(bare->GetImage().GetTexture());
    EXPECT_EQ(bare->GetImage().GetWidth(), 1.0f);
}

// Every font the game ships loads without a log line, covers Latin-1 and the punctuation the
// texts use, and has its symbols inside its image.
class ShippedFontsTest : public ztest::ResourcesTest {
protected:
    void TearDown() override {
        z_engine::ClearFonts();
        ResourcesTest::TearDown();
    }
};

TEST_F(ShippedFontsTest, LoadAndCoverTheirCharacters) {
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(ZE_TEST_DATA_DIR);  // texture files are named from the program folder
    z_engine::Lua& lua = z_engine::Lua::Instance();
    ASSERT_EQ(lua.DoFile("z_engine.lua"), 0) << LogText();
    z_engine::InitTextures();
    const std::vector<std::string> names = lua.GetGlobal("FONTS").Keys();
    EXPECT_FALSE(names.empty());
    // Space is left out because it maps to symbol 0 on purpose, and 0xAD because it is the soft
    // hyphen, normally invisible.
    std::wstring required;
    for (wchar_t c = 0x21; c < 0x7F; ++c) required += c;
    for (wchar_t c = 0xA1; c <= 0xFF; ++c)
        if (c != 0xAD) required += c;
    required += L"\u2013\u2014\u2018\u2019\u201C\u201D\u2026\u20AC";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const FontPtr f = GetFont(name, true);
        ASSERT_TRUE(f->GetImage().GetTexture());
        EXPECT_TRUE(f->GetImage().GetTexture()->IsLoaded());
        EXPECT_GE(f->GetLineHeight(), 16);  // readable at 1024x768
        EXPECT_EQ(f->GetImage().GetHeight(), static_cast<float>(f->GetLineHeight()));
        EXPECT_GT(f->GetDefaultWidth(), 0);
        // Index 0 is what an unmapped character returns, so anything else proves a mapping.
        for (const wchar_t c : required) EXPECT_NE(f->GetSymbolIndex(c), 0) << int(c);
        EXPECT_EQ(f->GetSymbolIndex(L' '), 0);  // the space advances by symbol 0
        // Every symbol's frame lies inside the image, and its advance is positive.
        const float image_h = static_cast<float>(f->GetImage().GetTexture()->GetImageHeight());
        const float image_w = static_cast<float>(f->GetImage().GetTexture()->GetImageWidth());
        // Starts at 1 because symbol 0 is the blank. `glyph` is a copy, so choosing its frame
        // leaves the font's image alone.
        for (int i = 1; i < f->GetSymbolCount(); ++i) {
            EXPECT_GT(f->GetSymbolWidth(i) - f->GetSymbolOffset(i), 0) << i;
            z_engine::Sprite glyph = f->GetImage();
            glyph.SetFrame(i);
            float x = 0, y = 0, w = 0, h = 0;
            glyph.GetFrameRect(&x, &y, &w, &h);
            EXPECT_LE(x + w, image_w) << i;
            EXPECT_LE(y + h, image_h) << i;
        }
    }
    std::filesystem::current_path(cwd);
    // Loading problems show up as log lines, so an empty log is the check for all the fonts at
    // once.
    EXPECT_TRUE(LogText().empty()) << LogText();
}

}  // namespace
