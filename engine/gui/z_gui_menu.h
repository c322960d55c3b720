// Two small elements: a menu that builds the GUI elements named in its array part, keeps them as
// its children and steps them all with its own step, so a window updates its whole button set
// with one call and fetches single buttons by name; and a text element, a text node that carries
// the hover sounds, cursor and callbacks of an element.
#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "engine/gui/z_gui_element.h"
#include "engine/scene/z_text_node.h"

namespace z_engine {
namespace Gui {

class Menu : public Element {
public:
    static constexpr int kGuiTypeId = 6;

    // Entries 1..n of the array part name "GUI" elements; one that cannot be built is left out.
    explicit Menu(const LuaRef& descriptor);
    ~Menu() override;

    // The last item of that name; empty when none has it.
    NodePtr GetElement(const std::string& name) const;
    // No type check: the caller asks for the class the item has.
    template <class T>
    boost::shared_ptr<T> GetElementAs(const std::string& name) const {
        return boost::static_pointer_cast<T>(GetElement(name));
    }
    const std::vector<NodePtr>& GetItems() const { return items_; }

protected:
    // Steps every item in order.
    void OnUpdate() override;

private:
    std::vector<NodePtr> items_;
};

class Text : public Element {
public:
    static constexpr int kGuiTypeId = 7;

    // "text_node" (a NODES name) and "text"; an empty "text" keeps the node's own.
    explicit Text(const LuaRef& descriptor);
    ~Text() override;

    void SetVAlign(int align) { text_->SetVAlign(align); }
    void SetHAlign(int align) { text_->SetHAlign(align); }
    void SetText(const std::string& utf8) { text_->SetText(utf8); }
    void SetBackgroundVisible(bool visible) { text_->SetBackgroundVisible(visible); }
    void SetBackgroundColor(float r, float g, float b, float a) { text_->SetBackgroundColor(r, g, b, a); }
    const TextNodePtr& GetTextNode() const { return text_; }

private:
    TextNodePtr text_;
};

}  // namespace Gui
}  // namespace z_engine
