/*
 * Turns a string into letter nodes and keeps them placed around the text node. A new text is
 * wrapped first when a maximum width is set, then Layout throws the old letters away, measures
 * each line, makes a letter with a glyph for each character that has a symbol, and sizes the
 * background. Changing font or alignment runs Layout alone, on the stored text. Each frame Update
 * lets the algorithm move the glyphs before the letters are stepped, and Render places and draws
 * the background first, then the letters in text order.
 */
#include "engine/scene/z_text_node.h"

#include <algorithm>
#include <cwctype>

#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/core/z_string.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_sprite_node.h"

namespace z_engine {

namespace {
constexpr float kBackgroundZ = -0.1f;
constexpr float kLetterZStep = 0.001f;

// Shared by all text nodes and read only while wrapping, so a change leaves texts already stored
// as they are.
int g_line_break_mode = 0;

bool IsSpace(wchar_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; }

bool IsBreakPoint(wchar_t c) {
    if (g_line_break_mode == 0) return true;
    if (g_line_break_mode == 1) return IsSpace(c);
    return false;
}

// Leading white space dropped, up to and not including a line feed.
std::wstring TrimLeading(const std::wstring& s) {
    // Wrap passes words that still end in their line feed; if that were dropped as white space,
    // line breaks and empty lines of the text would vanish.
    std::size_t i = 0;
    while (i < s.size() && s[i] != L'\n' && IsSpace(s[i])) ++i;
    return s.substr(i);
}
}  // namespace

NodePtr CreateGlyphNode(const CFont& font, wchar_t c) { return NodePtr(new SpriteNode(font.GetGlyphSprite(c))); }

std::string EscapeLuaText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\n': out += "\\n"; break;
            // Lua reads up to three decimal digits after the backslash. Writing all three keeps a
            // digit that follows in the text from joining the escape.
            case '"': out += "\\034"; break;
            case '\'': out += "\\039"; break;
            // Either would end or bend the literal it is meant to sit in.
            case '\\': out += "\\\\"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

void TextNode::SetLineBreakMode(int mode) { g_line_break_mode = mode; }
int TextNode::GetLineBreakMode() { return g_line_break_mode; }

TextNode::TextNode() : background_(NodeFactory::Instance().CreateNodeAs<SpriteNode>()) {
    background_->SetZ(kBackgroundZ);
    background_->SetColor(0, 0, 0, 0);
    background_->SetParent(this);  // placed with the text, not at the screen's origin
}

// Letters are cloned rather than laid out again, so the glyph transforms an algorithm has set
// survive. Clones need this node as their parent, or they would not follow the copy. The algorithm
// is cloned too, so the two texts animate separately.
TextNode::TextNode(const TextNode& other)
    : BasicNode(other),
      text_(other.text_),
      font_(other.font_),
      max_width_(other.max_width_),
      v_align_(other.v_align_),
      h_align_(other.h_align_),
      background_(other.background_->CloneNode(true)),
      background_shown_(other.background_shown_),
      margin_(other.margin_),
      background_color_(other.background_color_),
      text_width_(other.text_width_),
      text_height_(other.text_height_),
      line_count_(other.line_count_),
      vivid_letters_(other.vivid_letters_) {
    background_->SetParent(this);
    letters_.reserve(other.letters_.size());
    for (const NodePtr& letter : other.letters_) {
        NodePtr copy = letter->CloneNode(true);
        copy->SetParent(this);
        letters_.push_back(copy);
    }
    if (other.algorithm_) algorithm_ = TextAlgorithmPtr(other.algorithm_->Clone());
}

// Others may still hold a letter or the background through a shared handle, so their parent
// pointers must not outlive this node.
TextNode::~TextNode() {
    ReleaseLetters();
    if (background_->GetParent() == this) background_->SetParent(nullptr);
}

NodePtr TextNode::Clone() const { return NodePtr(new TextNode(*this)); }

void TextNode::Load(const LuaRef& descriptor) {
    font_ = z_engine::GetFont(descriptor["font"].ToString(), true);
    h_align_ = descriptor["h_al"].ToInt();
    v_align_ = descriptor["v_al"].ToInt();
    max_width_ = descriptor["max_width"].ToFloat();
    vivid_letters_ = descriptor["vivid_letters"].ToBool();
    // Font, alignment and maximum width must be read before this, because setting the text wraps
    // and lays out with them at once.
    SetText(descriptor["text"].ToString());
    const LuaRef algorithm = descriptor["algorithm"];
    if (algorithm.IsTable()) algorithm_ = CreateTextAlgorithm(algorithm);
}

void TextNode::SetText(const std::string& utf8) { SetTextWide(ToWide(utf8)); }

void TextNode::SetTextWide(const std::wstring& text) {
    // Line feeds added by wrapping become part of text_, so GetText returns them and a later font
    // change keeps the same breaks.
    text_ = max_width_ > 0 ? Wrap(text) : text;
    Layout();
}

void TextNode::SetFont(const std::string& name) {
    font_ = z_engine::GetFont(name, true);
    Layout();
}

void TextNode::SetHAlign(int align) {
    h_align_ = align;
    Layout();
}

void TextNode::SetVAlign(int align) {
    v_align_ = align;
    Layout();
}

void TextNode::SetBackgroundColor(float r, float g, float b, float a) {
    background_color_ = hgeColorRGB(r, g, b, a);
    background_->SetColor(r, g, b, a);
}

NodePtr TextNode::GetLetter(int i) const {
    if (i < 0 || i >= GetLetterCount()) return NodePtr();
    return letters_[static_cast<std::size_t>(i)];
}

NodePtr TextNode::GetLetterGlyph(int i) const {
    const NodePtr letter = GetLetter(i);
    return letter ? letter->GetChild(0) : NodePtr();
}

void TextNode::SetLetterTransform(int i, const NodeTransform& t) {
    if (const NodePtr glyph = GetLetterGlyph(i)) glyph->SetTransform(t);
}

void TextNode::PlaceLetter(int i, float x, float y, float hscale, float vscale) {
    // Starts from a default transform, so whatever else had been set on the glyph is replaced
    // along with position and scale.
    NodeTransform t;
    t.x = x;
    t.y = y;
    t.hscale = hscale;
    t.vscale = vscale;
    SetLetterTransform(i, t);
}

// Needs a font. Index 0 stands for a character without a symbol, which takes the default width.
// The result matches how far Layout moves its pen for the same character.
int TextNode::Advance(wchar_t c) const {
    const int i = font_->GetSymbolIndex(c);
    if (i == 0) return font_->GetDefaultWidth();
    return font_->GetSymbolWidth(i) - font_->GetSymbolOffset(i);
}

float TextNode::MeasureLine(const std::wstring& s, std::size_t start, bool keep_leading_spaces) const {
    if (!font_) return 0;
    std::size_t i = start;
    if (!keep_leading_spaces)
        while (i < s.size() && IsSpace(s[i])) ++i;
    int width = 0;
    for (; i < s.size() && s[i] != L'\n'; ++i) width += Advance(s[i]);
    // The half is an integer division: a default width of 5 adds 2.
    return static_cast<float>(width + font_->GetDefaultWidth() / 2);
}

// Collects characters into a word up to a break point, then moves the word to the current line or
// starts a new one. Say each character is 10 wide, the default width is 10, the maximum is 70 and
// lines break at white space: in "aa bb cc", "aa " and "bb " measure 35 + 35 = 70 and share a
// line, while "cc" gives 65 + 25 = 90 and goes to the next.
std::wstring TextNode::Wrap(const std::wstring& text) const {
    // The extra line feed flushes the last word through the same branch as any other line.
    const std::wstring source = text + L'\n';
    std::wstring line, word, result;
    for (const wchar_t c : source) {
        word += c;
        // Leading white space is not counted here because TrimLeading removes it when the line is
        // written out.
        const float w1 = MeasureLine(line, 0, false);
        const float w2 = MeasureLine(word, 0, true);
        const bool overflow = max_width_ < w1 + w2;
        // A line feed goes between two lines only: an empty line before an overlong word
        // would push the whole text down.
        if (c == L'\n') {
            const std::wstring done = TrimLeading(line);
            result += done;
            if (overflow && !done.empty()) result += L'\n';
            result += TrimLeading(word);
            line.clear();
            word.clear();
        } else if (IsBreakPoint(c)) {
            if (overflow) {
                const std::wstring done = TrimLeading(line);
                result += done;
                if (!done.empty()) result += L'\n';
                line = word;
            } else {
                line += word;
            }
            word.clear();
        }
    }
    // Takes off only the line feed added above; one that ended the caller's text stays.
    if (!result.empty() && result.back() == L'\n') result.pop_back();
    return result;
}

hgeVector TextNode::GetLineOrigin(float block_height, int line, float line_width, float pen) const {
    const float y0 = static_cast<float>(line * (font_->GetLineHeight() + font_->GetLineGap()));
    float x = pen;
    if (h_align_ == kCenter) x = pen - line_width / 2;
    else if (h_align_ == kRight) x = pen - line_width;
    float y = y0;
    if (v_align_ == kMiddle) y = y0 - block_height / 2;
    else if (v_align_ == kBottom) y = y0 - block_height;
    return hgeVector(x, y);
}

void TextNode::ReleaseLetters() {
    // A letter that has been given another parent meanwhile is left with it.
    for (const NodePtr& letter : letters_)
        if (letter->GetParent() == this) letter->SetParent(nullptr);
    letters_.clear();
}

void TextNode::Layout() {
    // Comes before the font test, so a text without a font has no letters.
    ReleaseLetters();
    if (!font_) return;

    const int n = static_cast<int>(std::count(text_.begin(), text_.end(), L'\n')) + 1;
    line_count_ = n;
    const float fh = static_cast<float>(font_->GetLineHeight());
    const float height = static_cast<float>(n) * fh + static_cast<float>(n - 1) * static_cast<float>(font_->GetLineGap());
    float width = MeasureLine(text_, 0, true);
    float max_width = width;
    float pen = 0;
    int line = 0;
    float z = 0;
    for (std::size_t index = 0; index < text_.size(); ++index) {
        const wchar_t c = text_[index];
        if (c == L'\n') {
            // The whole next line is measured before its first letter is placed, since centred and
            // right-aligned letters need the full width.
            width = MeasureLine(text_, index + 1, true);
            max_width = std::max(max_width, width);
            pen = 0;
            line += 1;
            continue;
        }
        const int symbol = font_->GetSymbolIndex(c);
        // Such a character only moves the pen and gets no node, so a letter's index can be lower
        // than its character's index in the text.
        if (symbol == 0) {
            pen += static_cast<float>(font_->GetDefaultWidth());
            continue;
        }
        NodePtr letter = NodeFactory::CreateBasicNode();
        NodePtr glyph = CreateGlyphNode(*font_, c);
        SpriteNode& sprite_node = static_cast<SpriteNode&>(*glyph);
        pen -= static_cast<float>(font_->GetSymbolOffset(symbol));
        glyph->SetVivid(vivid_letters_);
        // The hot spot is the symbol's right edge at half height, the point a glyph scales and
        // turns around. The letter is shifted by the same amount to cancel it: with left
        // alignment, pen 30 and width 12, the letter sits at x = 42 and its image still begins at
        // 30.
        const float hot_x = static_cast<float>(font_->GetSymbolWidth(symbol));
        const float hot_y = static_cast<float>(static_cast<int>(sprite_node.sprite.GetHeight()) / 2);
        sprite_node.sprite.SetHotSpot(hot_x, hot_y);
        const hgeVector origin = GetLineOrigin(height, line, width, pen);
        letter->SetPosition(origin.x + hot_x, origin.y + hot_y, true);
        letter->SetZ(z);
        z += kLetterZStep;
        pen += static_cast<float>(font_->GetSymbolWidth(symbol));
        letter->AddChild(glyph, true);
        letter->SetLayer(GetLayer(), true);
        letter->SetParent(this);
        letters_.push_back(letter);
    }
    text_width_ = max_width;
    text_height_ = height;

    const float m = static_cast<float>(margin_);
    const float w2 = max_width + 2 * m;
    const float h2 = height + 2 * m;
    SpriteNode& back = static_cast<SpriteNode&>(*background_);
    back.sprite.SetTextureRect(0, 0, w2, h2);
    // The hot spot is the point of the rectangle that lies on the node's position. For a text 100
    // wide with margin 10 the rectangle is 120 wide, and the hot spot is at 10, 60 or 110 for
    // left, centre or right.
    float hot_x = m;
    if (h_align_ == kCenter) hot_x = w2 / 2;
    else if (h_align_ == kRight) hot_x = w2 - m;
    float hot_y = 0;  // the top margin is not kept above a top-aligned text
    if (v_align_ == kMiddle) hot_y = h2 / 2;
    else if (v_align_ == kBottom) hot_y = h2;
    back.sprite.SetHotSpot(hot_x, hot_y);
}

void TextNode::Update() {
    if (algorithm_) algorithm_->Apply(*this, EngineTime::GetDelta());
    background_->Tick(true);
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        // The handle keeps the letter alive and the size is read again each round, in case a step
        // lays the text out anew.
        const NodePtr letter = letters_[i];
        letter->Tick(true);
    }
}

void TextNode::Render() {
    if (background_shown_) {
        // The background and letters are not children of this node, so their transforms are
        // brought up to date here, just before drawing.
        background_->UpdateTransform(true);
        background_->Draw(true);
    }
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        const NodePtr letter = letters_[i];
        letter->UpdateTransform(true);
        letter->Draw(true);
    }
}

}  // namespace z_engine
