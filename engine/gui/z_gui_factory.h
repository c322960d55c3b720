// Builds GUI elements from the named descriptor tables of the global "GUI" table, by their
// "type" id. Every lookup builds a fresh element: two lookups of one name give two independent
// elements. Failures are logged and give an empty handle.
//
// Type ids: 1 button, 2 list, 3 slider, 4 check box, 5 edit field, 6 menu, 7 text.
#pragma once

#include <functional>
#include <map>
#include <string>

#include <boost/shared_ptr.hpp>

#include "engine/gui/z_gui_element.h"
#include "engine/scene/z_node.h"

namespace z_engine {

class LuaRef;

namespace Gui {

// The creator of one element class: constructs it from a descriptor.
template <class T>
struct ElementCreator {
    NodePtr operator()(const LuaRef& descriptor) const { return NodePtr(new T(descriptor)); }
};

}  // namespace Gui

class GuiFactory {
public:
    typedef std::function<NodePtr(const LuaRef&)> Creator;

    static GuiFactory& Instance();

    GuiFactory(const GuiFactory&) = delete;
    GuiFactory& operator=(const GuiFactory&) = delete;

    // The creator's element; empty (and logged) for an id without creator. A descriptor that
    // cannot be read (a value indexed that is no table) is logged and gives an empty handle.
    NodePtr Create(int type_id, const LuaRef& descriptor);
    // The element of "GUI"[name], of whatever type it names.
    NodePtr GetElement(const std::string& name);
    // The element of "GUI"[name] when its type is type_id; empty (and logged) otherwise.
    NodePtr GetElementOfType(int type_id, const std::string& name);

    template <class T>
    boost::shared_ptr<T> GetElementAs(const std::string& name) {
        return boost::static_pointer_cast<T>(GetElementOfType(T::kGuiTypeId, name));
    }

private:
    GuiFactory();

    std::map<int, Creator> creators_;
};

}  // namespace z_engine
