/*
 * Holds the input, update and render flags of each window id in a fixed table. Open and Close
 * write all three at once, while the queries read them singly or together. An id outside the table
 * becomes a null record, which the callers of Record check.
 */
#include "game/services/window_registry.h"

#include "engine/fx/z_fx.h"
#include "game/services/window_ids.h"

namespace WindowRegistry {

namespace {

struct WindowFlags {
    bool input;
    bool update;
    bool render;
};

WindowFlags g_windows[kWindowCount] = {};

WindowFlags* Record(int id) { return id >= 0 && id < kWindowCount ? &g_windows[id] : nullptr; }

}  // namespace

void Init() {
    for (WindowFlags& w : g_windows) w = WindowFlags{};
}

void Exit() {}

void Open(int id) {
    if (WindowFlags* w = Record(id)) *w = WindowFlags{true, true, true};
}

void Close(int id) {
    if (WindowFlags* w = Record(id)) *w = WindowFlags{};
}

bool IsOpen(int id) {
    const WindowFlags* w = Record(id);
    return w && (w->input || w->update || w->render);
}

bool IsClosed(int id) { return !IsOpen(id); }

bool TakesInput(int id) {
    const WindowFlags* w = Record(id);
    return w && w->input;
}

bool Updates(int id) {
    const WindowFlags* w = Record(id);
    return w && w->update;
}

bool Renders(int id) {
    const WindowFlags* w = Record(id);
    return w && w->render;
}

// Walks the catalogue rather than the table, so an open id that is not in kAllWindowIds is not
// seen.
bool AnyOpen(bool (*attribute)(int id)) {
    for (const WindowId id : kAllWindowIds)
        if (attribute(id) && IsOpen(id)) return true;
    return false;
}

}  // namespace WindowRegistry

bool IsNodeFxDone(z_engine::NodePtr node) {
    // No node or no effect reads as not done, the reverse of FxOver in cover_popups.cpp.
    if (!node) return false;
    const boost::shared_ptr<z_engine::CFX> fx = node->GetFx();
    return fx && fx->IsFinished();
}
