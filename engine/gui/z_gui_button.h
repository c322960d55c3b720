// The clickable element. Its normal group holds four holders (normal visual, normal text, cover
// visual, cover text), each carrying one effect from construction on: entering reloads each
// holder's cover effect, the first frame without the mouse its uncover effect, so which look the
// player sees is decided entirely by the effects. A pressed group is shown instead while the
// left button is held. A click needs the press and the release over the button without leaving
// it in between.
#pragma once

#include <functional>
#include <string>

#include "engine/gui/z_gui_element.h"
#include "engine/scene/z_text_node.h"

namespace z_engine {
namespace Gui {

class Button : public Element {
public:
    static constexpr int kGuiTypeId = 1;
    enum { kPressed = 0, kReleased = 1 };
    typedef std::function<void(Button*)> Callback;

    // "constant_node", "normal_visual", "cover_visual", "pressed_visual", "normal_text",
    // "cover_text", "pressed_text" (NODES names), the eight effect names and "text".
    explicit Button(const LuaRef& descriptor);
    ~Button() override;

    // The same text in the normal, cover and pressed look.
    void SetText(const std::string& utf8);
    void SetOnDown(const Callback& callback) { on_down_ = callback; }
    void SetOnClick(const Callback& callback) { on_click_ = callback; }
    int GetState() const { return state_; }

    // Every holder carries its cover effect stopped at its first values; released look.
    void ResetVisuals();

    const NodePtr& GetNormalGroup() const { return normal_group_; }
    const NodePtr& GetPressedGroup() const { return pressed_group_; }
    // 0 normal visual, 1 normal text, 2 cover visual, 3 cover text.
    const NodePtr& GetHolder(int i) const { return holders_[i]; }
    const TextNodePtr& GetNormalText() const { return normal_text_; }
    const TextNodePtr& GetCoverText() const { return cover_text_; }
    const TextNodePtr& GetPressedText() const { return pressed_text_; }

protected:
    void OnUpdate() override;
    void OnCover() override;
    void OnUncover() override;
    void OnDown() override;
    void OnUp() override;

private:
    static constexpr int kHolders = 4;

    void LoadHolderEffects(const std::string (&names)[kHolders]);

    int state_ = kReleased;
    bool cover_fx_on_ = false;
    NodePtr normal_group_;
    NodePtr pressed_group_;
    NodePtr holders_[kHolders];
    TextNodePtr normal_text_;
    TextNodePtr cover_text_;
    TextNodePtr pressed_text_;
    std::string cover_fx_[kHolders];    // "fx_normal_cover", "fx_txt_normal_cover", ...
    std::string uncover_fx_[kHolders];  // "fx_normal_uncover", "fx_txt_normal_uncover", ...
    Callback on_down_;
    Callback on_click_;
};

}  // namespace Gui
}  // namespace z_engine
