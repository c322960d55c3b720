/*
 * Three elements that hold a value and show it through child buttons and nodes. Input and game
 * code meet in one setter per class (SetChecked, SetValue, SetIndex): it stores the value first,
 * then updates what is shown, then runs the change callback, so a callback already reads the new
 * state. The buttons get their frame step only from the owner's OnUpdate, and their callbacks lead
 * back into the setters.
 */
#include "engine/gui/z_gui_value.h"

#include <algorithm>

#include "engine/core/z_input.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/gui/z_gui_factory.h"
#include "engine/scene/z_node_factory.h"

namespace z_engine {
namespace Gui {

namespace {
constexpr int kLeftButton = 1;
}  // namespace

// ---- Check box ----

CheckBox::CheckBox(const LuaRef& descriptor) : Element(descriptor) {
    GuiFactory& gui = GuiFactory::Instance();
    const LuaRef checked_pair = descriptor["button_checked"];
    const LuaRef unchecked_pair = descriptor["button_unchecked"];
    const LuaRef text_pair = descriptor["text"];
    checked_button_ = gui.GetElementAs<Button>(PairName(checked_pair));
    unchecked_button_ = gui.GetElementAs<Button>(PairName(unchecked_pair));
    ApplyPairPlacement(checked_button_.get(), checked_pair, GetName(), "button_checked");
    ApplyPairPlacement(unchecked_button_.get(), unchecked_pair, GetName(), "button_unchecked");
    text_ = NodeFactory::Instance().GetNodeAs<TextNode>(PairName(text_pair));
    ApplyPairPlacement(text_.get(), text_pair, GetName(), "text");
    // The buttons are crossed: the checked one is on show while the box is checked, so a click on
    // it unchecks. The lambdas take a raw this, as a shared handle to the box does not exist yet
    // during construction.
    if (checked_button_) checked_button_->SetOnClick([this](Button*) { SetChecked(false); });
    if (unchecked_button_) unchecked_button_->SetOnClick([this](Button*) { SetChecked(true); });
    AddChild(checked_button_, true);
    AddChild(unchecked_button_, true);
    SetChecked(false);
    AddChild(text_, true);
}

CheckBox::~CheckBox() = default;

void CheckBox::SetChecked(bool checked) {
    checked_ = checked;
    if (checked_button_) checked_button_->SetVisible(checked);
    if (unchecked_button_) unchecked_button_->SetVisible(!checked);
    if (on_change_) on_change_(this, checked);
}

// The button is picked before it is stepped. If its click flips checked_, the other button is
// shown at once but first stepped in the next frame, so one click cannot toggle the box twice.
void CheckBox::OnUpdate() {
    // Held: a click callback may swap the buttons.
    const ButtonPtr shown = checked_ ? checked_button_ : unchecked_button_;
    if (shown) shown->UpdateElement();
}

// ---- Slider ----

Slider::Slider(const LuaRef& descriptor) : Element(descriptor) {
    dragging_ = false;
    button_ = GuiFactory::Instance().GetElementAs<Button>(descriptor["button"].ToString());
    if (button_) button_->SetOnDown([this](Button*) { StartDrag(); });
    NodeFactory& nodes = NodeFactory::Instance();
    background_ = nodes.GetNodeAs<SpriteNode>(descriptor["background"].ToString());
    foreground_ = nodes.GetNodeAs<SpriteNode>(descriptor["foreground"].ToString());
    float x = 0, y = 0, w = 0, h = 0;
    // The uncut frame is kept because SetValue shrinks the sprite's own rectangle; cutting from
    // that one again would shrink it further with every change.
    foreground_->sprite.GetTextureRect(&x, &y, &w, &h);
    foreground_frame_ = hgeRect(x, y, x + w, y + h);
    width_ = descriptor["width"].ToFloat();
    min_value_ = descriptor["min_value"].ToInt();
    max_value_ = descriptor["max_value"].ToInt();
    background_->SetZ(0.0f);
    foreground_->SetZ(0.1f);
    if (button_) button_->SetZ(0.2f);
    AddChild(background_, true);
    AddChild(foreground_, true);
    AddChild(button_, true);
    // Must come after the range, the width, the frame and the nodes are set, since it uses them
    // all. No listener can be attached yet, so this first call reports to nobody.
    SetValue(min_value_);
}

Slider::~Slider() = default;

void Slider::SetValue(int value) {
    // With a range of 0 to 100, 130 becomes 100 and -5 becomes 0.
    value_ = std::min(max_value_, std::max(min_value_, value));
    // An empty range (max equal to min) has nothing to divide: the knob rests at the start and
    // none of the foreground shows.
    const int range = max_value_ - min_value_;
    // The share of the track covered, 0 to 1. The slider's origin is the track's middle: value 4
    // of 0 to 10 on a width of 200 gives f = 0.4 and a knob x of 80 - 100 = -20.
    const float f = range != 0 ? static_cast<float>(value_ - min_value_) / static_cast<float>(range) : 0.0f;

    if (button_) {
        button_->SetPosition(f * width_ - width_ / 2, button_->GetPosition().y, true);
        button_->UpdateTransform(true);  // at its new place in this frame already
    }
    const hgeRect& r = foreground_frame_;
    foreground_->sprite.SetTextureRect(r.x1, r.y1, f * (r.x2 - r.x1), r.y2 - r.y1, true);

    if (on_change_) on_change_(this, value_);
}

void Slider::OnUpdate() {
    // The release is handled first, so the mouse position of that frame no longer changes the
    // value and the knob is stepped again at once. A press found in the knob's step starts moving
    // the value one frame later.
    if (InputState::IsKeyReleased(kLeftButton)) dragging_ = false;
    if (dragging_) {
        // Also keeps the division below from a zero width and std::clamp from a lower bound above
        // its upper one.
        if (width_ <= 0) return SetValue(min_value_);  // a track of no length has only its start
        const float half = width_ / 2;
        const float lx = std::clamp(InputState::GetMousePos().x - GetAbsoluteTransform().x, -half, half);
        // Width 200, range 0 to 10, mouse 25 right of the middle: 10 * 125 / 200 = 6.25 rounds to
        // 6, and SetValue puts the knob at 20, so it moves in whole values. This runs each frame
        // of a drag, moved or not.
        SetValue(min_value_ + RoundToInt(static_cast<float>(max_value_ - min_value_) * (lx + half) / width_));
    } else if (button_) {
        const ButtonPtr knob = button_;
        knob->UpdateElement();
    }
}

// ---- List ----

List::List(const LuaRef& descriptor) : Element(descriptor) {
    NodeFactory& nodes = NodeFactory::Instance();
    const LuaRef background_pair = descriptor["background"];
    if (background_pair.IsTable()) {
        background_ = nodes.GetNode(PairName(background_pair));
        ApplyPairPlacement(background_.get(), background_pair, GetName(), "background");
    }
    const LuaRef left_pair = descriptor["button_left"];
    const LuaRef right_pair = descriptor["button_right"];
    const LuaRef text_pair = descriptor["text"];
    GuiFactory& gui = GuiFactory::Instance();
    left_button_ = gui.GetElementAs<Button>(PairName(left_pair));
    right_button_ = gui.GetElementAs<Button>(PairName(right_pair));
    ApplyPairPlacement(left_button_.get(), left_pair, GetName(), "button_left");
    ApplyPairPlacement(right_button_.get(), right_pair, GetName(), "button_right");
    text_ = nodes.GetNodeAs<TextNode>(PairName(text_pair));
    ApplyPairPlacement(text_.get(), text_pair, GetName(), "text");
    if (right_button_) right_button_->SetOnClick([this](Button*) { Next(); });
    if (left_button_) left_button_->SetOnClick([this](Button*) { Prev(); });

    const LuaRef captions = descriptor["caption"];
    count_ = captions.IsTable() ? captions.Length() : 0;
    index_ = 0;
    captions_.reserve(static_cast<std::size_t>(count_));
    for (int i = 1; i <= count_; ++i) captions_.push_back(captions[i].ToString());
    // Without captions the text node keeps its own text.
    if (count_ > 0) text_->SetText(captions_[0]);

    if (background_) background_->SetZ(-0.1f);
    text_->SetZ(0.0f);
    if (left_button_) left_button_->SetZ(0.1f);
    if (right_button_) right_button_->SetZ(0.1f);
    AddChild(background_, true);
    AddChild(text_, true);
    AddChild(left_button_, true);
    AddChild(right_button_, true);
}

List::~List() = default;

void List::Next() { SetIndex(index_ + 1); }

// Adds count - 1 instead of taking 1 away, which is the same step after the wrap: from 0 of 3
// captions it asks for 2.
void List::Prev() { SetIndex(index_ + count_ - 1); }

void List::SetIndex(int index) {
    if (count_ <= 0) return;
    // The remainder of a negative number is negative or zero in C++, hence the second round: -1 of
    // 3 gives -1, then 2, then 2.
    index_ = (index % count_ + count_) % count_;
    text_->SetText(captions_[static_cast<std::size_t>(index_)]);
    if (on_change_) on_change_(this, index_);
}

void List::OnUpdate() {
    // Held: a click callback may rebuild the owner's elements.
    const ButtonPtr right = right_button_;
    const ButtonPtr left = left_button_;
    if (right) right->UpdateElement();
    if (left) left->UpdateElement();
}

}  // namespace Gui
}  // namespace z_engine
