/*
 * Turns an entry of the global "GUI" table into an element: a lookup fetches the descriptor, reads
 * its "type" and hands both to Create, which runs the creator registered under that id. Menus,
 * check boxes, sliders and lists fetch their own parts through the same singleton while they are
 * being constructed, so Create runs nested; the creator map is only read by then.
 */
#include "engine/gui/z_gui_factory.h"

#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/gui/z_gui_button.h"
#include "engine/gui/z_gui_edit.h"
#include "engine/gui/z_gui_menu.h"
#include "engine/gui/z_gui_value.h"

namespace z_engine {

namespace {

// Log readers know these messages by a fixed unit and line, whatever the file layout.
constexpr const char* kUnit = "z_gui_factory";
constexpr int kLineUnregistered = 89;
constexpr int kLineNotFound = 117;
constexpr int kLineWrongType = 142;
constexpr int kLineNotFoundOfType = 147;

// "GUI"[name]; nil when there is no "GUI" table, so a missing table reads as a missing entry.
LuaRef Descriptor(const std::string& name) {
    LuaRef gui = Lua::Instance().GetGlobal("GUI");
    // A "GUI" that is no table is returned as it is; both callers test IsTable, so it counts as
    // not found.
    return gui.IsTable() ? gui[name] : gui;
}

}  // namespace

GuiFactory& GuiFactory::Instance() {
    static GuiFactory instance;
    return instance;
}

// An id without an entry here is refused by Create, so a new element class needs its line. The key
// must be the class's own kGuiTypeId, because GetElementAs casts on the strength of that id alone.
GuiFactory::GuiFactory() {
    creators_[Gui::Button::kGuiTypeId] = Gui::ElementCreator<Gui::Button>();
    creators_[Gui::List::kGuiTypeId] = Gui::ElementCreator<Gui::List>();
    creators_[Gui::Slider::kGuiTypeId] = Gui::ElementCreator<Gui::Slider>();
    creators_[Gui::CheckBox::kGuiTypeId] = Gui::ElementCreator<Gui::CheckBox>();
    creators_[Gui::Edit::kGuiTypeId] = Gui::ElementCreator<Gui::Edit>();
    creators_[Gui::Menu::kGuiTypeId] = Gui::ElementCreator<Gui::Menu>();
    creators_[Gui::Text::kGuiTypeId] = Gui::ElementCreator<Gui::Text>();
}

NodePtr GuiFactory::Create(int type_id, const LuaRef& descriptor) {
    const auto it = creators_.find(type_id);
    if (it == creators_.end()) {
        EngineLog::LogFormat(EngineLog::Critical, kUnit, kLineUnregistered,
                             boost::format("gui element with id %1% not registered in factory") % type_id);
        return NodePtr();
    }
    // A malformed descriptor is a data fault: it costs this element, never the frame.
    try {
        return it->second(descriptor);
    } catch (const Lua::Error&) {
        Z_LOGF(EngineLog::Error, boost::format("gui element of type %1% has a malformed descriptor") % type_id);
        return NodePtr();
    }
}

NodePtr GuiFactory::GetElement(const std::string& name) {
    const LuaRef d = Descriptor(name);
    if (!d.IsTable()) {
        EngineLog::LogFormat(EngineLog::Error, kUnit, kLineNotFound, boost::format("gui element [%1%] not found") % name);
        return NodePtr();
    }
    return Create(d["type"].ToInt(), d);
}

// Compares types before building, so a mismatch constructs nothing: asking for a button (1) under
// a name whose entry says 3 logs both numbers and gives an empty handle.
NodePtr GuiFactory::GetElementOfType(int type_id, const std::string& name) {
    const LuaRef d = Descriptor(name);
    if (!d.IsTable()) {
        EngineLog::LogFormat(EngineLog::Error, kUnit, kLineNotFoundOfType,
                             boost::format("gui element [%1%] not found") % name);
        return NodePtr();
    }
    const int type = d["type"].ToInt();
    if (type != type_id) {
        EngineLog::LogFormat(EngineLog::Error, kUnit, kLineWrongType,
                             boost::format("gui element [%1%] has type %2%, required type %3%") % name % type % type_id);
        return NodePtr();
    }
    return Create(type_id, d);
}

}  // namespace z_engine
