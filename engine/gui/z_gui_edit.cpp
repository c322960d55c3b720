#include "engine/gui/z_gui_edit.h"

#include <locale>

#include "engine/core/z_input.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_string.h"
#include "engine/scene/z_node_factory.h"

namespace z_engine {
namespace Gui {

namespace {

constexpr wchar_t kBackspace = 8;
constexpr wchar_t kEnter = 13;

// The wide character classes of the whole of Unicode, as a player's name may hold accented
// letters; the classic locale knows only ASCII.
const std::ctype<wchar_t>& CharClasses() {
    static const std::locale locale = [] {
        try {
            return std::locale("C.UTF-8");
        } catch (const std::runtime_error&) {
            return std::locale::classic();
        }
    }();
    return std::use_facet<std::ctype<wchar_t>>(locale);
}

}  // namespace

Edit::Edit(const LuaRef& descriptor) : Element(descriptor) {
    filter_ = kDefaultFilter;
    max_width_ = descriptor["max_width"].ToFloat();
    NodeFactory& nodes = NodeFactory::Instance();
    const LuaRef background_pair = descriptor["background"];
    background_ = nodes.GetNode(PairName(background_pair));
    ApplyPairPlacement(background_.get(), background_pair, GetName(), "background");
    caret_ = nodes.GetNode(descriptor["cursor"].ToString());
    const LuaRef text_pair = descriptor["text"];
    text_node_ = nodes.GetNodeAs<TextNode>(PairName(text_pair));
    ApplyPairPlacement(text_node_.get(), text_pair, GetName(), "text");
    background_->SetZ(-0.1f);
    text_node_->SetZ(0.0f);
    caret_->SetZ(0.1f);
    AddChild(background_, true);
    AddChild(text_node_, true);
    AddChild(caret_, true);
    SetText("");
}

Edit::~Edit() = default;

void Edit::SetText(const std::string& utf8) { SetWideText(ToWide(utf8)); }

void Edit::SetWideText(const std::wstring& text) {
    text_ = text;
    text_node_->SetTextWide(text_);
    const hgeVector at = text_node_->GetPosition();
    caret_->SetPosition(at.x + text_node_->GetTextWidth() / 2, at.y, true);
}

std::string Edit::GetText() const { return ToNarrow(text_); }

bool Edit::Allowed(wchar_t c, bool& shown) const {
    const std::ctype<wchar_t>& classes = CharClasses();
    bool allowed = false;
    if ((filter_ & kLetters) && classes.is(std::ctype_base::alpha, c)) allowed = true;
    if ((filter_ & kDigits) && classes.is(std::ctype_base::digit, c)) allowed = true;
    if ((filter_ & kPunctuation) && classes.is(std::ctype_base::punct, c)) {
        const bool quote = c == L'\'' || c == L'"';
        if (!quote || (filter_ & kQuotes)) allowed = true;
    }
    if ((filter_ & kSpaces) && classes.is(std::ctype_base::space, c)) {
        allowed = true;
        shown = true;  // a space needs no glyph
    }
    return allowed;
}

void Edit::OnUpdate() {
    // Every key of the frame, in the order typed: a slow frame holds many keys of a fast typist.
    // A copy: the owner's callbacks run in between and may reach the input state.
    const std::u16string typed = InputState::GetTypedText();
    for (const char16_t unit : typed) TakeKey(static_cast<wchar_t>(unit));
}

void Edit::TakeKey(wchar_t c) {
    if (on_key_ && !on_key_(this, GetText(), static_cast<char>(c & 0xFF))) return;

    if (c == kBackspace) {
        if (!text_.empty()) text_.pop_back();
    } else if (c == kEnter) {
        if (on_enter_) on_enter_(this, GetText());
    } else {
        bool shown = false;
        if (const FontPtr& font = text_node_->GetFont()) shown = font->GetSymbolIndex(c) > 0;
        if (Allowed(c, shown) && shown) text_.push_back(c);
        // Once per key, appended or not: a text set wider than the limit loses its last character.
        if (max_width_ > 0 && !text_.empty() && text_node_->MeasureLine(text_, 0, true) > max_width_)
            text_.pop_back();
    }
    SetWideText(text_);
}

}  // namespace Gui
}  // namespace z_engine
