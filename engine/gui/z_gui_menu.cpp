/*
 * A menu builds its items once, through the GUI factory, and then passes its own frame step on to
 * them; a text element only wraps a text node. Disabling a menu therefore stops the stepping of
 * its items too, since that runs inside its own step.
 */
#include "engine/gui/z_gui_menu.h"

#include "engine/core/z_lua.h"
#include "engine/gui/z_gui_factory.h"
#include "engine/scene/z_node_factory.h"

namespace z_engine {
namespace Gui {

Menu::Menu(const LuaRef& descriptor) : Element(descriptor) {
    const int n = descriptor.Length();
    for (int i = 1; i <= n; ++i) {
        const NodePtr item = GuiFactory::Instance().GetElement(descriptor[i].ToString());
        if (!item) continue;  // logged by the factory
        items_.push_back(item);
        AddChild(item, true);
    }
}

Menu::~Menu() = default;

NodePtr Menu::GetElement(const std::string& name) const {
    NodePtr found;
    // No early exit, so a later item of the same name wins. The cast holds because the factory's
    // creators build only Element classes.
    for (const NodePtr& item : items_)
        if (static_cast<const Element&>(*item).GetName() == name) found = item;
    return found;
}

void Menu::OnUpdate() {
    // By index and holding each item: an item's callback may reach back into the menu.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const NodePtr item = items_[i];
        static_cast<Element&>(*item).UpdateElement();
    }
}

Text::Text(const LuaRef& descriptor) : Element(descriptor) {
    text_ = NodeFactory::Instance().GetNodeAs<TextNode>(descriptor["text_node"].ToString());
    const std::string text = descriptor["text"].ToString();
    if (!text.empty()) text_->SetText(text);
    AddChild(text_, true);
}

Text::~Text() = default;

}  // namespace Gui
}  // namespace z_engine
