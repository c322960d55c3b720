// A one-line text entry: each frame it takes every character typed from the input state, in
// order, filters each by character class and by the font, keeps the text within a maximum width
// and shows it in a text node with a caret node at its end. Characters are only appended at the
// end and removed from the end (Backspace); Enter is handed to the owner. No selection, caret
// movement or clipboard.
#pragma once

#include <functional>
#include <string>

#include "engine/gui/z_gui_element.h"
#include "engine/scene/z_text_node.h"

namespace z_engine {
namespace Gui {

class Edit : public Element {
public:
    static constexpr int kGuiTypeId = 5;

    // Character classes accepted (bits of the filter).
    enum {
        kLetters = 1,
        kDigits = 2,
        kPunctuation = 4,  // without the apostrophe and the double quote
        kSpaces = 8,
        kQuotes = 16,  // the apostrophe and the double quote, only together with kPunctuation
        kDefaultFilter = kLetters | kDigits | kPunctuation | kSpaces,
    };

    typedef std::function<void(Edit*, const std::string&)> EnterCallback;
    // Asked before every typed key with the text as it is and the key's low 8 bits; false
    // rejects the key (Backspace and Enter too).
    typedef std::function<bool(Edit*, const std::string&, char)> KeyCallback;

    // "background" (a pair of a NODES name and placement), "cursor" (the caret's NODES name),
    // "text" (a pair of a text node name and placement) and "max_width" (0 or less: no limit).
    explicit Edit(const LuaRef& descriptor);
    ~Edit() override;

    void SetText(const std::string& utf8);
    // Shows the text and puts the caret at its right end (for a horizontally centred text node).
    void SetWideText(const std::wstring& text);
    std::string GetText() const;
    const std::wstring& GetWideText() const { return text_; }

    void SetOnEnter(const EnterCallback& callback) { on_enter_ = callback; }
    void SetOnKey(const KeyCallback& callback) { on_key_ = callback; }
    void SetCharFilter(int bits) { filter_ = bits; }
    int GetCharFilter() const { return filter_; }

    const TextNodePtr& GetTextNode() const { return text_node_; }
    const NodePtr& GetCaret() const { return caret_; }

protected:
    // Takes this frame's typed characters.
    void OnUpdate() override;

private:
    void TakeKey(wchar_t c);
    bool Allowed(wchar_t c, bool& shown) const;

    NodePtr background_;
    NodePtr caret_;
    TextNodePtr text_node_;
    std::wstring text_;
    float max_width_ = 0;
    int filter_ = kDefaultFilter;
    EnterCallback on_enter_;
    KeyCallback on_key_;
};

}  // namespace Gui
}  // namespace z_engine
