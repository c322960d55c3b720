/*
 * Keeps one holder node on the mouse and a stack of cursor entries, all in a single shared state.
 * Pushing, replacing or popping hangs the top entry's node under the holder and then picks the
 * system pointer or the node through ShowSystemCursor. Init makes the holder and has to come
 * before anything custom can show. Update then runs each frame to move the holder and keep the
 * pointer's shape.
 */
#include "engine/scene/z_cursor.h"

#include <unordered_map>
#include <vector>

#include <boost/format.hpp>

#include "engine/core/z_config.h"
#include "engine/core/z_input.h"
#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_platform.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "platform/system/system_cursor.h"

namespace z_engine {

namespace {

constexpr int kCursorLayer = 10000;
constexpr int kArrowId = platform::kCursorArrow;

// The icon is held as an id already looked up, so later changes to the registered names do not
// touch entries on the stack.
struct CursorEntry {
    NodePtr node;
    int system_icon = kArrowId;
    bool force_custom = false;
};

struct CursorState {
    std::unordered_map<std::string, int> system_ids;
    NodePtr holder;
    std::vector<CursorEntry> stack;
};

// Built on first use, so icon names can be registered before Init has run.
CursorState& State() {
    static CursorState state;
    return state;
}

void SetHideMouse(bool hide) {
    if (HGE* hge = GetHGE()) hge->System_SetState(HGE_HIDEMOUSE, hide);
}

// The holder shows the node alone, drawn above every screen.
void Attach(const NodePtr& node) {
    CursorState& s = State();
    // Without a holder the entry still goes on the stack, but its node is shown nowhere.
    if (!s.holder) return;
    s.holder->RemoveAllChildren(true);
    s.holder->AddChild(node, true);
    s.holder->SetLayer(kCursorLayer, true);
}

// The form the setting asks for, then the custom one when the entry forces it.
void ShowFormOf(const CursorEntry& entry) {
    // Neither call stores its choice, so a cursor that forces the custom node leaves the player's
    // setting alone.
    CursorManager::ShowSystemCursor(!EngineConfig::custom_cursor, false, entry.system_icon);
    if (entry.force_custom) CursorManager::ShowSystemCursor(false, false, entry.system_icon);
}

// Reads a "CURSOR" entry; false (logged) when there is none.
bool ReadEntry(const std::string& name, CursorEntry& out) {
    LuaRef table = Lua::Instance().GetGlobal("CURSOR");
    LuaRef d = table.IsTable() ? table[name] : table;
    if (!d.IsTable()) {
        Z_LOGF(EngineLog::Error, boost::format("cursor descriptor [%1%] not found") % name);
        return false;
    }
    std::string node_name;
    std::string icon;
    ReadLuaString(node_name, d["node"]);
    ReadLuaString(icon, d["system_icon"]);
    ReadLuaBool(out.force_custom, d["force_custom"]);
    out.system_icon = CursorManager::GetSystemCursorId(icon);
    out.node = NodeFactory::Instance().GetNode(node_name);
    return true;
}

}  // namespace

void RegisterSystemCursorIcon(const std::string& name, int id) {
    if (!State().system_ids.emplace(name, id).second)
        Z_LOGF(EngineLog::Warning,
               boost::format("RegisterSystemCursorIcon : cursor [%1%] already registerd") % name);
}

namespace CursorManager {

// Calling it again without Release makes a new holder and logs a warning for each name still
// registered.
void Init() {
    CursorState& s = State();
    s.holder = NodeFactory::CreateBasicNode();
    static const std::pair<const char*, int> kSystem[] = {
        {"appstarting", 32650}, {"arrow", 32512},    {"cross", 32515},    {"hand", 32649},
        {"help", 32651},        {"ibeam", 32513},    {"no", 32648},       {"sizeall", 32646},
        {"sizenesw", 32643},    {"sizens", 32645},   {"sizenwse", 32642}, {"sizewe", 32644},
        {"uparrow", 32516},     {"wait", 32514},
    };
    for (const auto& [name, id] : kSystem) RegisterSystemCursorIcon(name, id);
}

void UnregisterSystemCursorIcon(const std::string& name) { State().system_ids.erase(name); }

int GetSystemCursorId(const std::string& name) {
    const auto& ids = State().system_ids;
    const auto it = ids.find(name);
    return it != ids.end() ? it->second : kArrowId;
}

void PushCursor(const std::string& name) {
    CursorEntry entry;
    if (ReadEntry(name, entry)) PushCursorEntry(entry.node, entry.force_custom, entry.system_icon);
}

void PushCursorEntry(const NodePtr& node, bool force_custom, int id) {
    Attach(node);
    const CursorEntry entry{node, id, force_custom};
    State().stack.push_back(entry);
    ShowFormOf(entry);
}

void ReplaceTopCursor(const std::string& name) {
    CursorEntry entry;
    if (ReadEntry(name, entry)) ReplaceTopCursorEntry(entry.node, entry.force_custom, entry.system_icon);
}

// The entry below is not shown in between, because the push displays the new one directly. A stack
// of three stays at three, and an empty one grows to one.
void ReplaceTopCursorEntry(const NodePtr& node, bool force_custom, int id) {
    std::vector<CursorEntry>& stack = State().stack;
    if (!stack.empty()) stack.pop_back();
    PushCursorEntry(node, force_custom, id);
}

// With two entries the first call shows the lower one again, and a second call does nothing. A
// caller must therefore pop only what it pushed, or it takes off someone else's cursor.
void PopCursor() {
    std::vector<CursorEntry>& stack = State().stack;
    if (stack.size() < 2) return;
    stack.pop_back();
    Attach(stack.back().node);
    ShowFormOf(stack.back());
}

// The holder stays for the next push. The form last chosen is not changed here.
void ClearCursors() {
    CursorState& s = State();
    if (s.holder) s.holder->RemoveAllChildren(true);
    s.stack.clear();
}

int GetStackSize() { return static_cast<int>(State().stack.size()); }

// Id 0 goes to the platform while the node is shown, so the id passed in matters only for the
// system form. A call without store is recorded nowhere: IsSystemCursorShown goes by the setting
// and the top entry alone.
void ShowSystemCursor(bool system, bool store, int id) {
    CursorState& s = State();
    if (s.holder) s.holder->SetVisible(!system);
    platform::SetSystemCursor(system ? id : 0);
    SetHideMouse(!system);
    if (store) EngineConfig::custom_cursor = !system;
}

bool IsSystemCursorShown() {
    const std::vector<CursorEntry>& stack = State().stack;
    const bool forced = !stack.empty() && stack.back().force_custom;
    return !EngineConfig::custom_cursor && !forced;
}

void Update() {
    CursorState& s = State();
    if (!s.holder) return;
    const hgeVector mouse = InputState::GetMousePos();
    // Moved before it is registered, so a holder that comes back is already at the mouse.
    s.holder->SetPosition(mouse.x, mouse.y, false);
    if (!s.holder->IsRegistered()) NodeRegistry::Instance().AddNode(s.holder, true, true);
    if (IsSystemCursorShown())
        platform::SetSystemCursor(s.stack.empty() ? kArrowId : s.stack.back().system_icon);
}

NodePtr GetHolder() { return State().holder; }

// The holder has to leave the registry before the state is reset, since the reset drops the
// pointer needed to remove it. Init must run again before a custom cursor can show.
void Release() {
    CursorState& s = State();
    if (s.holder) {
        s.holder->RemoveAllChildren(true);
        NodeRegistry::Instance().RemoveNode(s.holder, false, true);
    }
    s = CursorState{};
}

}  // namespace CursorManager

}  // namespace z_engine
