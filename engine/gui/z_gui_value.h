// The value elements, each built from buttons and scene nodes and stepping its buttons in its own
// per-frame work: a check box (a bool shown by two buttons, only the shown one reacting), a slider
// (a whole number chosen by dragging a knob along a track, the track's foreground cut to the
// value) and a list (a fixed list of captions stepped by a left and a right button, wrapping at
// both ends). Each reports every change through a callback, also when the value stays the same.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "engine/gui/z_gui_button.h"
#include "engine/gui/z_gui_element.h"
#include "engine/scene/z_sprite_node.h"
#include "engine/scene/z_text_node.h"
#include "platform/hge/hge_rect.h"

namespace z_engine {
namespace Gui {

typedef boost::shared_ptr<Button> ButtonPtr;

class CheckBox : public Element {
public:
    static constexpr int kGuiTypeId = 4;
    typedef std::function<void(CheckBox*, bool)> Callback;

    // "button_checked", "button_unchecked" (pairs of a "GUI" button name and placement) and
    // "text" (a pair of a text node name and placement). Starts unchecked.
    explicit CheckBox(const LuaRef& descriptor);
    ~CheckBox() override;

    // Shows the matching button and runs the callback, on every call.
    void SetChecked(bool checked);
    bool IsChecked() const { return checked_; }
    void SetText(const std::string& utf8) { text_->SetText(utf8); }
    void SetOnChange(const Callback& callback) { on_change_ = callback; }

    const ButtonPtr& GetCheckedButton() const { return checked_button_; }
    const ButtonPtr& GetUncheckedButton() const { return unchecked_button_; }
    const TextNodePtr& GetTextNode() const { return text_; }

protected:
    void OnUpdate() override;

private:
    ButtonPtr unchecked_button_;
    ButtonPtr checked_button_;
    TextNodePtr text_;
    bool checked_ = false;
    Callback on_change_;
};

class Slider : public Element {
public:
    static constexpr int kGuiTypeId = 3;
    typedef std::function<void(Slider*, int)> Callback;

    // "button" (a "GUI" button name), "background", "foreground" (NODES names of sprite nodes),
    // "width" (the track's length), "min_value", "max_value". Starts at the minimum.
    explicit Slider(const LuaRef& descriptor);
    ~Slider() override;

    // Clamped to the range; places the knob, cuts the foreground and runs the callback, on
    // every call.
    void SetValue(int value);
    int GetValue() const { return value_; }
    void StartDrag() { dragging_ = true; }
    bool IsDragging() const { return dragging_; }
    void SetOnChange(const Callback& callback) { on_change_ = callback; }

    const ButtonPtr& GetButton() const { return button_; }
    const boost::shared_ptr<SpriteNode>& GetForeground() const { return foreground_; }

protected:
    // While dragging the knob follows the mouse's x anywhere on the screen until the left
    // button goes up; otherwise the knob is stepped (its press starts a drag).
    void OnUpdate() override;

private:
    boost::shared_ptr<SpriteNode> background_;
    boost::shared_ptr<SpriteNode> foreground_;
    hgeRect foreground_frame_;
    ButtonPtr button_;
    int min_value_ = 0;
    int max_value_ = 0;
    int value_ = 0;
    float width_ = 0;
    bool dragging_ = false;
    Callback on_change_;
};

class List : public Element {
public:
    static constexpr int kGuiTypeId = 2;
    typedef std::function<void(List*, int)> Callback;

    // "button_left", "button_right" (pairs of "GUI" button names and placements), "text" (a pair
    // of a text node name and placement), "background" (an optional pair of a NODES name and
    // placement) and "caption" (an array of strings). Starts at the first caption.
    explicit List(const LuaRef& descriptor);
    ~List() override;

    void Next();
    void Prev();
    // Shows caption index mod count and runs the callback. A list without captions keeps its
    // index 0 and does nothing.
    void SetIndex(int index);
    int GetIndex() const { return index_; }
    int GetCount() const { return count_; }
    void SetOnChange(const Callback& callback) { on_change_ = callback; }

    const ButtonPtr& GetLeftButton() const { return left_button_; }
    const ButtonPtr& GetRightButton() const { return right_button_; }
    const TextNodePtr& GetTextNode() const { return text_; }

protected:
    // The right button, then the left one.
    void OnUpdate() override;

private:
    ButtonPtr right_button_;
    ButtonPtr left_button_;
    NodePtr background_;
    TextNodePtr text_;
    std::vector<std::string> captions_;
    int count_ = 0;
    int index_ = 0;
    Callback on_change_;
};

}  // namespace Gui
}  // namespace z_engine
