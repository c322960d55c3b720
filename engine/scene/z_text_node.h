// The text node: a wide text in a bitmap font, wrapped to a maximum width, aligned around the
// node's position and shown as one letter node per visible character, optionally animated letter
// by letter by a text algorithm. Every caption of the game and of the GUI is one.
//
// A letter is a plain node whose one child is the glyph (a sprite node showing the character's
// symbol). Letters point to the text node as their parent but are not its children: the text node
// steps and draws them itself, at its own place in the draw order.
#pragma once

#include <string>
#include <vector>

#include "engine/fx/z_text_algorithm.h"
#include "engine/resources/z_fnt.h"
#include "engine/scene/z_node.h"

namespace z_engine {

class TextNode : public BasicNode, public ITextLetters {
public:
    static constexpr int kTypeId = 4;

    enum { kLeft = 0, kCenter = 1, kRight = 2 };
    enum { kTop = 0, kMiddle = 1, kBottom = 2 };

    TextNode();
    ~TextNode() override;

    int GetType() const override { return kTypeId; }
    NodePtr Clone() const override;
    // "font", "h_al", "v_al", "max_width", "vivid_letters", "text" (UTF-8) and "algorithm".
    void Load(const LuaRef& descriptor) override;
    void Update() override;
    void Render() override;

    void SetText(const std::string& utf8);
    // Stores the text, wrapped when there is a maximum width, and lays it out anew.
    void SetTextWide(const std::wstring& text);
    const std::wstring& GetText() const { return text_; }
    // The font from the cache, loaded when missing; lays the text out anew.
    void SetFont(const std::string& name);
    const FontPtr& GetFont() const { return font_; }
    void SetHAlign(int align);
    void SetVAlign(int align);
    int GetHAlign() const { return h_align_; }
    int GetVAlign() const { return v_align_; }
    // The width the text wraps at; 0: none.
    float GetMaxWidth() const { return max_width_; }

    // Set by the layout.
    float GetTextWidth() const { return text_width_; }
    float GetTextHeight() const { return text_height_; }
    int GetLineCount() const { return line_count_; }
    int GetLetterCount() const override { return static_cast<int>(letters_.size()); }

    NodePtr GetLetter(int i) const;
    NodePtr GetLetterGlyph(int i) const;
    // Replaces the local transform of letter i's glyph; ignored outside the letters.
    void SetLetterTransform(int i, const NodeTransform& t);
    void PlaceLetter(int i, float x, float y, float hscale, float vscale) override;

    // Width of the line of s that begins at start, up to its line feed, plus half the default
    // width; leading white space is skipped unless kept. 0 without a font.
    float MeasureLine(const std::wstring& s, std::size_t start, bool keep_leading_spaces) const;

    void SetAlgorithm(const TextAlgorithmPtr& algorithm) { algorithm_ = algorithm; }
    const TextAlgorithmPtr& GetAlgorithm() const { return algorithm_; }

    // An untextured rectangle behind the text, a margin wider than it on every side.
    void SetBackgroundVisible(bool visible) { background_shown_ = visible; }
    void SetBackgroundColor(float r, float g, float b, float a);
    const NodePtr& GetBackground() const { return background_; }

    // Where lines may break when wrapping, for every text node: 0 after any character, 1 at white
    // space only, anything else nowhere.
    static void SetLineBreakMode(int mode);
    static int GetLineBreakMode();

protected:
    TextNode(const TextNode& other);

private:
    std::wstring Wrap(const std::wstring& text) const;
    void Layout();
    void ReleaseLetters();
    int Advance(wchar_t c) const;
    hgeVector GetLineOrigin(float block_height, int line, float line_width, float pen) const;

    std::wstring text_;
    FontPtr font_;
    float max_width_ = 0;
    int v_align_ = kTop;
    int h_align_ = kLeft;
    NodePtr background_;
    bool background_shown_ = false;
    int margin_ = 10;
    hgeColorRGB background_color_{0, 0, 0, 0};
    float text_width_ = 0;
    float text_height_ = 0;
    int line_count_ = 0;
    bool vivid_letters_ = false;
    std::vector<NodePtr> letters_;
    TextAlgorithmPtr algorithm_;
};

typedef boost::shared_ptr<TextNode> TextNodePtr;

// A sprite node showing the symbol of c, with its own copy of the font image.
NodePtr CreateGlyphNode(const CFont& font, wchar_t c);

// Text that can stand inside a quoted Lua string: line feeds, quotes, backslashes and carriage
// returns become escapes, every other byte is copied.
std::string EscapeLuaText(const std::string& text);

}  // namespace z_engine
