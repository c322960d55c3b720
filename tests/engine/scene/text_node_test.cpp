#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/z_lua.h"
#include "engine/core/z_string.h"
#include "engine/fx/z_algorithm_registry.h"
#include "engine/resources/z_fnt.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_sprite_node.h"
#include "engine/scene/z_text_node.h"
#include "tests/engine/scene/scene_fixture.h"

using z_engine::NodeFactory;
using z_engine::NodePtr;
using z_engine::TextNode;
using z_engine::TextNodePtr;

namespace {

// Symbols 8x10: 0 blank (6 wide, so unmapped characters and the space advance 6), 1 'A' (8),
// 2 'B' (10 wide, offset 2: advances 8), 3 'W' (20). Lines are 10 high with a gap of 4.
const char* const kFont = R"(
IMAGES = { glyphs = { x = 0, y = 0, w = 8, h = 10, frames = 4, hot_spot = { 0, 0 } } }
FONTS = { t = { num_symbols = 4, fw = 8, fh = 10, dh = 4, image = 'glyphs',
                w = { 6, 8, 10, 20 }, k = { 0, 0, 2, 0 }, char_map = { [65] = 1, [66] = 2, [87] = 3 } } }
)";

struct Pos {
    float x, y;
};

class TextNodeTest : public ztest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        z_engine::ClearFonts();
        z_engine::RegisterAlgorithms();
        TextNode::SetLineBreakMode(1);
        RunLua(kFont);
    }
    void TearDown() override {
        z_engine::ClearFonts();
        TextNode::SetLineBreakMode(1);
        RunLua("FONTS = nil");
        SceneTest::TearDown();
    }
    // A text node built from a descriptor, with extra keys.
    TextNodePtr Text(const std::string& text, const std::string& keys = "") {
        RunLua("NODES = { txt = { type = 4, font = 't', text = '" + text + "', " + keys +
               " node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } } }");
        return NodeFactory::Instance().GetNodeAs<TextNode>("txt");
    }
    static Pos LetterAt(const TextNodePtr& t, int i) {
        const hgeVector p = t->GetLetter(i)->GetPosition();
        return {p.x, p.y};
    }
    static std::string Narrow(const TextNodePtr& t) { return z_engine::ToNarrow(t->GetText()); }
};

TEST_F(TextNodeTest, LaysOutLettersAlongThePenWithOffsetsAndHotSpots) {
    const TextNodePtr t = Text("AB");
    ASSERT_EQ(t->GetType(), 4);
    ASSERT_EQ(t->GetLetterCount(), 2);
    // Each letter sits at its symbol's cell plus the glyph's hot spot (advance, half height).
    EXPECT_EQ(LetterAt(t, 0).x, 8.0f);
    EXPECT_EQ(LetterAt(t, 0).y, 5.0f);
    EXPECT_EQ(LetterAt(t, 1).x, 6.0f + 10.0f);  // B steps back by its offset of 2
    float hx = 0, hy = 0;
    static_cast<z_engine::SpriteNode&>(*t->GetLetterGlyph(1)).sprite.GetHotSpot(&hx, &hy);
    EXPECT_EQ(hx, 10.0f);
    EXPECT_EQ(hy, 5.0f);
    // Widths: advances plus half the default width.
    EXPECT_EQ(t->GetTextWidth(), 16.0f + 3.0f);
    EXPECT_EQ(t->GetTextHeight(), 10.0f);
    EXPECT_EQ(t->GetLineCount(), 1);
    EXPECT_EQ(t->GetLetter(0)->GetParent(), t.get());
    EXPECT_EQ(t->GetChildCount(), 0);  // letters are not children
}

TEST_F(TextNodeTest, LettersAreNumberedInDepthAndTakeTheNodesLayer) {
    const TextNodePtr t = Text("ABWAB", "layer = 7,");
    ASSERT_EQ(t->GetLetterCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(t->GetLetter(i)->GetZ(), 0.001f * static_cast<float>(i), 1e-6f) << i;
        EXPECT_EQ(t->GetLetter(i)->GetLayer(), 7);
        EXPECT_EQ(t->GetLetterGlyph(i)->GetLayer(), 7);
    }
}

TEST_F(TextNodeTest, EachLineAlignsByItsOwnWidthAndTheBlockByItsHeight) {
    // Line 0 "AB" is 19 wide, line 1 "A" 11; the block is 2 * 10 + 4 = 24 high.
    const struct {
        int h, v;
        Pos first, second;  // the first letter of each line
    } cases[] = {
        {0, 0, {8, 5}, {8, 19}},
        {1, 0, {8 - 9.5f, 5}, {8 - 5.5f, 19}},
        {2, 0, {8 - 19, 5}, {8 - 11, 19}},
        {0, 1, {8, 5 - 12}, {8, 19 - 12}},
        {1, 2, {8 - 9.5f, 5 - 24}, {8 - 5.5f, 19 - 24}},
        {2, 2, {8 - 19, 5 - 24}, {8 - 11, 19 - 24}},
    };
    for (const auto& c : cases) {
        const TextNodePtr t =
            Text("AB\\nA", "h_al = " + std::to_string(c.h) + ", v_al = " + std::to_string(c.v) + ",");
        SCOPED_TRACE("h_al " + std::to_string(c.h) + " v_al " + std::to_string(c.v));
        ASSERT_EQ(t->GetLetterCount(), 3);
        EXPECT_EQ(t->GetLineCount(), 2);
        EXPECT_EQ(t->GetTextHeight(), 24.0f);
        EXPECT_EQ(t->GetTextWidth(), 19.0f);
        EXPECT_FLOAT_EQ(LetterAt(t, 0).x, c.first.x);
        EXPECT_FLOAT_EQ(LetterAt(t, 0).y, c.first.y);
        EXPECT_FLOAT_EQ(LetterAt(t, 2).x, c.second.x);
        EXPECT_FLOAT_EQ(LetterAt(t, 2).y, c.second.y);
    }
    // Changing the alignment lays the text out again.
    const TextNodePtr t = Text("AB");
    t->SetHAlign(2);
    t->SetVAlign(1);
    EXPECT_FLOAT_EQ(LetterAt(t, 0).x, 8 - 19.0f);
    EXPECT_FLOAT_EQ(LetterAt(t, 0).y, 5 - 5.0f);
}

TEST_F(TextNodeTest, CharactersWithoutSymbolAdvanceByTheDefaultWidthAndShowNothing) {
    const TextNodePtr t = Text(" A?A");
    ASSERT_EQ(t->GetLetterCount(), 2);
    EXPECT_EQ(LetterAt(t, 0).x, 6.0f + 8.0f);
    EXPECT_EQ(LetterAt(t, 1).x, 6.0f + 8.0f + 6.0f + 8.0f);

    t->SetText("\xC3\xA9 \xF0\x9F\x98\x80");  // e acute, a space and a character beyond the plane (two units)
    EXPECT_EQ(t->GetLetterCount(), 0);
    EXPECT_EQ(t->GetTextWidth(), 4 * 6.0f + 3.0f);

    t->SetText("");
    EXPECT_EQ(t->GetLetterCount(), 0);
    EXPECT_EQ(t->GetLineCount(), 1);
    EXPECT_EQ(t->GetTextHeight(), 10.0f);
    EXPECT_EQ(t->GetTextWidth(), 3.0f);
}

TEST_F(TextNodeTest, WrapsAtTheMaximumWidth) {
    const struct {
        int mode;
        int max_width;
        std::string text, wrapped;
    } cases[] = {
        // Words move to the next line when they overflow; the break follows the space.
        {1, 60, "AAA AAA AAA", "AAA \nAAA AAA"},
        {1, 30, "A AAAAAAAA A", "A \nAAAAAAAA \nA"},
        // A word wider than the line stands alone, without an empty line above it.
        {1, 30, "AAAAAAAA", "AAAAAAAA"},
        {1, 30, "AAA\nAAAAAAAA", "AAA\nAAAAAAAA"},
        {1, 30, "A\nAAAAAAAA A", "A\nAAAAAAAA \nA"},
        // Leading spaces of a new line are dropped.
        {1, 15, "A   A", "A \nA"},
        // Own line feeds stay.
        {1, 60, "A\nB", "A\nB"},
        // Mode 0 breaks after any character, also inside words.
        {0, 30, "AAAA", "AAA\nA"},
        // Other modes never break.
        {2, 30, "AAA AAA", "AAA AAA"},
        // No maximum width: the text stays as it is.
        {1, 0, "AAA AAA AAA\n\n  A", "AAA AAA AAA\n\n  A"},
    };
    for (const auto& c : cases) {
        TextNode::SetLineBreakMode(c.mode);
        std::string lua_text;
        for (char ch : c.text) lua_text += ch == '\n' ? std::string("\\n") : std::string(1, ch);
        const TextNodePtr t = Text(lua_text, "max_width = " + std::to_string(c.max_width) + ",");
        EXPECT_EQ(Narrow(t), c.wrapped) << "mode " << c.mode << " max " << c.max_width << ": " << c.text;
    }
}

TEST_F(TextNodeTest, MeasureLineSkipsLeadingSpacesUnlessKeptAndStopsAtTheLineFeed) {
    const TextNodePtr t = Text("");
    EXPECT_EQ(t->MeasureLine(L"  AB\nWW", 0, true), 12.0f + 16.0f + 3.0f);
    EXPECT_EQ(t->MeasureLine(L"  AB\nWW", 0, false), 16.0f + 3.0f);
    EXPECT_EQ(t->MeasureLine(L"  AB\nWW", 5, false), 40.0f + 3.0f);
    EXPECT_EQ(t->MeasureLine(L"AB", 7, false), 3.0f);  // past the end: only the margin
    EXPECT_EQ(TextNode().MeasureLine(L"AB", 0, true), 0.0f);  // no font
}

TEST_F(TextNodeTest, WithoutFontTextIsKeptAndNothingIsLaidOut) {
    // A sprite descriptor asked for as text: the mismatch is logged, an empty text node returned.
    RunLua("NODES = { pic = { type = 1, node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } } }");
    const TextNodePtr t = NodeFactory::Instance().GetNodeAs<TextNode>("pic");
    EXPECT_EQ(CountLog("node [pic] has type 1, required type 4"), 1) << LogText();
    t->SetText("AB");
    EXPECT_EQ(t->GetLetterCount(), 0);
    EXPECT_EQ(Narrow(t), "AB");
    t->SetFont("t");
    EXPECT_EQ(t->GetLetterCount(), 2);
    EXPECT_EQ(t->GetFont()->GetName(), "t");
}

TEST_F(TextNodeTest, LetterTransformsReachOnlyExistingGlyphs) {
    const TextNodePtr t = Text("AB");
    z_engine::NodeTransform moved;
    moved.x = 3;
    moved.hscale = 2;
    t->SetLetterTransform(-1, moved);
    t->SetLetterTransform(2, moved);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(t->GetLetterGlyph(i)->GetTransform().x, 0.0f);
    t->SetLetterTransform(1, moved);
    EXPECT_EQ(t->GetLetterGlyph(1)->GetTransform().x, 3.0f);
    EXPECT_EQ(t->GetLetterGlyph(1)->GetTransform().hscale, 2.0f);
    EXPECT_FALSE(t->GetLetterGlyph(2));
}

TEST_F(TextNodeTest, AlgorithmAnimatesGlyphsEveryFrameAcrossTextChanges) {
    const TextNodePtr t = Text("AAA", "algorithm = { name = 'move', dx = 0, dy = -100, mode = 0, delay = 0.5, velocity = 100 },");
    ASSERT_TRUE(t->GetAlgorithm());
    Frame(0.5f);
    t->Tick(true);
    EXPECT_NEAR(t->GetLetterGlyph(0)->GetTransform().y, -50.0f, 1e-3f);
    EXPECT_NEAR(t->GetLetterGlyph(1)->GetTransform().y, -100.0f, 1e-3f);
    // New letters take the transform for their index at the running clock.
    t->SetText("AAAA");
    EXPECT_EQ(t->GetLetterGlyph(0)->GetTransform().y, 0.0f);
    Frame(1.5f);
    t->Tick(true);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(t->GetLetterGlyph(i)->GetTransform().y, 0.0f, 1e-3f) << i;
    EXPECT_NEAR(t->GetLetterGlyph(3)->GetTransform().y, -50.0f, 1e-3f);
    EXPECT_FALSE(Text("A", "algorithm = { name = 'spin' },")->GetAlgorithm());
}

TEST_F(TextNodeTest, DrawsGlyphsWhereTheLayoutPutsThemAndTheBackgroundBehind) {
    const TextNodePtr t = Text("AB");
    t->SetPosition(100, 50, false);
    t->UpdateTransform(true);
    const std::vector<hgeQuad>& quads = Scene([&] { t->Draw(true); });
    ASSERT_EQ(quads.size(), 2u);
    // Glyph A's frame spans its cell, 8x10, from the pen at the node's position.
    EXPECT_FLOAT_EQ(quads[0].v[0].x, 100.0f);
    EXPECT_FLOAT_EQ(quads[0].v[0].y, 50.0f);
    EXPECT_FLOAT_EQ(quads[0].v[2].x, 108.0f);
    EXPECT_FLOAT_EQ(quads[0].v[2].y, 60.0f);
    EXPECT_FLOAT_EQ(quads[1].v[0].x, 106.0f);

    t->SetBackgroundVisible(true);
    t->SetBackgroundColor(0, 0, 1, 1);
    const std::vector<hgeQuad>& with_back = Scene([&] { t->Draw(true); });
    ASSERT_EQ(with_back.size(), 3u);
    // Margin 10 on every side of the 19x10 text, placed with the node.
    EXPECT_FLOAT_EQ(with_back[0].v[0].x, 90.0f);
    EXPECT_FLOAT_EQ(with_back[0].v[0].y, 50.0f);
    EXPECT_FLOAT_EQ(with_back[0].v[2].x, 129.0f);
    EXPECT_FLOAT_EQ(with_back[0].v[2].y, 80.0f);
    EXPECT_EQ(with_back[0].v[0].col, 0xFF0000FFu);

    t->SetVisible(false);
    t->UpdateTransform(true);
    EXPECT_TRUE(Scene([&] { t->Draw(true); }).empty());
}

TEST_F(TextNodeTest, CloneOwnsItsLettersBackgroundAndAlgorithm) {
    TextNodePtr copy;
    {
        const TextNodePtr t = Text("AB", "algorithm = { name = 'wave', amplitude = 10, frequency = 1, velocity = 0 },");
        Frame(0.25f);
        t->Tick(true);
        copy = boost::static_pointer_cast<TextNode>(t->CloneNode(true));
        ASSERT_EQ(copy->GetLetterCount(), 2);
        EXPECT_EQ(copy->GetLetter(0)->GetParent(), copy.get());
        EXPECT_NE(copy->GetLetter(0), t->GetLetter(0));
        EXPECT_EQ(copy->GetBackground()->GetParent(), copy.get());
        ASSERT_TRUE(copy->GetAlgorithm());
        EXPECT_NE(copy->GetAlgorithm(), t->GetAlgorithm());
        EXPECT_FLOAT_EQ(copy->GetAlgorithm()->GetAnimTime(), 0.25f);
        EXPECT_EQ(copy->GetFont(), t->GetFont());
        EXPECT_EQ(copy->GetLetterGlyph(1)->GetTransform().y, t->GetLetterGlyph(1)->GetTransform().y);
    }
    // The source is gone: the copy still steps and draws on its own.
    copy->Tick(true);
    copy->UpdateTransform(true);
    EXPECT_EQ(Scene([&] { copy->Draw(true); }).size(), 2u);
}

TEST(EscapeLuaText, EscapesWhatWouldEndOrBendAQuotedString) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"plain", "plain"},
        {"a\nb", "a\\nb"},
        {"say \"hi\"", "say \\034hi\\034"},
        {"it's", "it\\039s"},
        {"C:\\new", "C:\\\\new"},
        {"x\r", "x\\r"},
        {"\xC3\xA9", "\xC3\xA9"},
        {"", ""},
    };
    z_engine::Lua lua;
    for (const auto& c : cases) {
        EXPECT_EQ(z_engine::EscapeLuaText(c.in), c.out);
        // Inside either kind of quotes it reads back as the same bytes.
        for (const char* q : {"\"", "'"}) {
            ASSERT_EQ(lua.DoString(std::string("s = ") + q + z_engine::EscapeLuaText(c.in) + q), 0) << c.in;
            EXPECT_EQ(lua.GetGlobal("s").ToString(), c.in);
        }
    }
}

}  // namespace
