/*
 * Types characters into a text field and checks which ones it keeps, when it hands the text to its
 * owner and where the caret goes. A key first passes the optional key callback; if accepted, it
 * edits the text or fires Enter, and then the width limit and the display are brought up to date.
 * Characters must pass both the class filter and the font, which is why the tests define a tiny
 * font with known widths and gaps. Text is compared both as wide characters and as UTF-8.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/gui/z_gui_edit.h"
#include "engine/resources/z_fnt.h"
#include "tests/engine/gui/gui_fixture.h"

namespace Gui = z_engine::Gui;

namespace {

// Every mapped symbol advances 8 and a line measures its advances plus 3, so three letters
// measure 27 and four 35, over the field's limit of 30. The font maps no space and no 'W'.
const char* const kEditData = R"(
IMAGES.glyphs = { x = 0, y = 0, w = 8, h = 10, frames = 9, hot_spot = { 0, 0 } }
FONTS = { t = { num_symbols = 9, fw = 8, fh = 10, dh = 4, image = 'glyphs',
                w = { 6, 8, 8, 8, 8, 8, 8, 8, 8 }, k = { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
                char_map = { [65] = 1, [66] = 2, [49] = 3, [39] = 4, [34] = 5, [44] = 6, [233] = 7, [1046] = 8 } } }
NODES.field_txt = { type = 4, font = 't', h_al = 1, node_data = at(0, 0) }
NODES.field_bg = { type = 0, id = "field_bg", node_data = at(0, 0) }
NODES.caret = { type = 0, id = "caret", node_data = at(0, 0) }
GUI.name_field = { type = 5, node_data = at(300, 200), background = { "field_bg", at(0, 0) }, cursor = "caret",
                   text = { "field_txt", at(10, 5) }, max_width = 30 }
)";

// Adds the font and the field to the Lua data of the base fixture. The font cache is cleared on
// both sides of each test, so that a font built from other descriptors is not reused under the
// same name.
class EditTest : public ztest::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        z_engine::ClearFonts();
        // The script below assigns into IMAGES, so the table has to exist first.
        RunLua("IMAGES = {}");
        RunLua(kEditData);
        field = Factory().GetElementAs<Gui::Edit>("name_field");
        ASSERT_TRUE(field);
        Place(field);
    }
    void TearDown() override {
        // The field goes first, while the font its text uses and the base fixture's data are still
        // there.
        field.reset();
        z_engine::ClearFonts();
        RunLua("FONTS = nil IMAGES = nil");
        GuiTest::TearDown();
    }
    // One frame in which the character is typed; the mouse plays no part.
    void Type(int chr) {
        // The key code is the same for every character; the tests rely on the character alone,
        // including 8 for backspace and 13 for Enter.
        Hge().TypeKey(HGEK_A, chr);
        Step(field, 0, 0, false);
    }
    void TypeText(const std::wstring& text) {
        for (wchar_t c : text) Type(c);
    }

    boost::shared_ptr<Gui::Edit> field;
};

TEST_F(EditTest, TypedCharactersPassTheClassFilterAndTheFont) {
    struct Case {
        int filter;
        wchar_t c;
        bool appended;
    };
    // The filter is a sum of bits. Digits need 2 and the space needs 8, so 7 refuses a space.
    // Quotes need 4 and 16 together: 15 lacks 16, 16 alone lacks 4, while 20 and 31 have both.
    const Case cases[] = {
        {15, L'A', true},   {15, L'1', true},   {15, L',', true},  {15, 0xE9, true},  // a Latin-1 letter
        {15, 0x416, true},  {15, L'W', false},  // missing from the font
        {15, L' ', true},   // a space needs no glyph
        {7, L' ', false},   {1, L'1', false},   {2, L'A', false},  {2, L'1', true},
        {15, L'\'', false}, {15, L'"', false},  {31, L'\'', true}, {31, L'"', true},
        {16, L'\'', false},  // the quotes need the punctuation bit too
        {20, L'"', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "filter " << c.filter << " char " << static_cast<int>(c.c));
        field->SetText("");
        field->SetCharFilter(c.filter);
        Type(c.c);
        EXPECT_EQ(field->GetWideText(), c.appended ? std::wstring(1, c.c) : std::wstring());
        EXPECT_EQ(field->GetTextNode()->GetText(), field->GetWideText());
    }
    EXPECT_EQ(field->GetCharFilter(), 20);
}

TEST_F(EditTest, BackspaceRemovesTheLastCharacterAndEnterHandsTheTextToTheOwner) {
    std::vector<std::string> entered;
    field->SetOnEnter([&](Gui::Edit*, const std::string& text) { entered.push_back(text); });
    // Backspace on an empty field must do nothing.
    Type(8);
    EXPECT_EQ(field->GetText(), "");
    TypeText(L"A\u00e9B");
    // The literal is split because a hex escape takes as many hex digits as follow, and B is one.
    // Backspace then removes the whole accented letter, which is two bytes here.
    EXPECT_EQ(field->GetText(), "A\xc3\xa9" "B");
    Type(8);
    EXPECT_EQ(field->GetText(), "A\xc3\xa9");
    Type(13);
    EXPECT_EQ(field->GetText(), "A\xc3\xa9");
    EXPECT_EQ(entered, std::vector<std::string>{"A\xc3\xa9"});
}

// Keys pressed and released between two frames, as a real keyboard sends them to a slow frame:
// the next frame takes every one of them in order, Enter handing on the text typed before it.
TEST_F(EditTest, EveryKeyOfAFrameIsTakenInTheOrderTyped) {
    std::vector<std::string> entered;
    field->SetOnEnter([&](Gui::Edit*, const std::string& text) { entered.push_back(text); });
    // The text goes A, A1, A11, back to A1, is handed on, becomes A1B and is handed on again.
    // Enter does not clear the field.
    const std::pair<int, int> keys[] = {{HGEK_A, 'A'}, {HGEK_0 + 1, '1'}, {HGEK_0 + 1, '1'}, {HGEK_BACKSPACE, 8},
                                        {HGEK_ENTER, 13}, {HGEK_A + 1, 'B'}, {HGEK_ENTER, 13}};
    for (const auto& [key, chr] : keys) {
        Hge().SetKey(key, true, chr);
        Hge().SetKey(key, false);
    }
    Step(field, 0, 0, false);
    EXPECT_EQ(entered, (std::vector<std::string>{"A1", "A1B"}));
    EXPECT_EQ(field->GetText(), "A1B");
    EXPECT_EQ(field->GetTextNode()->GetText(), L"A1B");
    Step(field, 0, 0, false);
    EXPECT_EQ(field->GetText(), "A1B") << "nothing is taken twice";
    EXPECT_EQ(entered.size(), 2u);
}

TEST_F(EditTest, TheKeyCallbackSeesTheTextBeforeTheKeyAndTheKeysLowByteAndCanRejectAnyKey) {
    std::vector<std::string> seen;
    std::vector<int> keys;
    bool accept = true;
    field->SetOnKey([&](Gui::Edit*, const std::string& text, char key) {
        seen.push_back(text);
        // Going through unsigned char keeps the value positive where char is signed. For 0x416
        // only 0x16 arrives.
        keys.push_back(static_cast<unsigned char>(key));
        return accept;
    });
    int entered = 0;
    field->SetOnEnter([&](Gui::Edit*, const std::string&) { ++entered; });
    Type(L'A');
    Type(0x416);
    EXPECT_EQ(seen, (std::vector<std::string>{"", "A"}));
    EXPECT_EQ(keys, (std::vector<int>{0x41, 0x16}));
    Step(field, 0, 0, false);  // no key: not asked
    EXPECT_EQ(seen.size(), 2u);

    accept = false;
    // Plants a display text that differs from the field's own, so that any refresh would overwrite
    // it and be noticed.
    field->GetTextNode()->SetText("shown");
    for (int key : {66, 8, 13}) Type(key);
    EXPECT_EQ(field->GetWideText(), L"A\u0416");
    EXPECT_EQ(entered, 0);
    EXPECT_EQ(field->GetTextNode()->GetText(), L"shown") << "a rejected key does not refresh the display";
}

TEST_F(EditTest, TheTextIsKeptWithinTheMaximumWidthOneCharacterPerKey) {
    TypeText(L"AAAA");
    EXPECT_EQ(field->GetText(), "AAA") << "the fourth letter is appended and removed again";

    field->SetText("AAAAA");
    EXPECT_EQ(field->GetText(), "AAAAA") << "a text set directly is not trimmed";
    // Five letters measure 43 and four still 35, over 30, yet backspace takes away only one.
    Type(8);
    EXPECT_EQ(field->GetText(), "AAAA");
    Type(L'B');
    EXPECT_EQ(field->GetText(), "AAAA") << "the key itself goes";
    // The font lacks W, so nothing is appended, but the text is still too wide and loses its last
    // letter. The second W finds 27, which fits, and changes nothing.
    Type(L'W');
    EXPECT_EQ(field->GetText(), "AAA") << "not appended: the last character goes";
    Type(L'W');
    EXPECT_EQ(field->GetText(), "AAA");
}

TEST_F(EditTest, TheCaretFollowsTheRightEndOfTheCentredText) {
    EXPECT_EQ(field->GetChildCount(), 3);
    EXPECT_FLOAT_EQ(field->GetCaret()->GetZ(), 0.1f);
    const float empty_x = field->GetCaret()->GetPosition().x;
    // The width of the empty text is read from the node rather than assumed to be 0.
    EXPECT_FLOAT_EQ(empty_x, 10.0f + field->GetTextNode()->GetTextWidth() / 2);
    TypeText(L"AB");
    // AB measures 2 * 8 + 3 = 19; centred on the text's x of 10, it ends at 10 + 9.5 = 19.5.
    EXPECT_FLOAT_EQ(field->GetCaret()->GetPosition().x, 10.0f + 19.0f / 2);
    EXPECT_FLOAT_EQ(field->GetCaret()->GetPosition().y, 5.0f);
}

}  // namespace
