/*
 * Keeps recent messages in fixed arrays, newest at index 0, and mirrors them into text nodes that
 * window 60 draws. Messages of every level pass through Add, which shifts the arrays, refreshes
 * the nodes and may open the window. Create fetches the nodes and also empties the arrays, so
 * messages added before it do not stay in the log. Without nodes a message is only stored.
 */
#include "game/services/screen_log.h"

#include <boost/format.hpp>

#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "engine/scene/z_text_node.h"
#include "game/services/frame_state.h"
#include "game/services/game_keys.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"

namespace {

constexpr WindowId kWindow = kWin60ScreenLog;

std::string g_lines[ScreenLog::kLines];
int g_levels[ScreenLog::kLines] = {};
boost::shared_ptr<z_engine::TextNode> g_nodes[ScreenLog::kLines];
z_engine::NodePtr g_back;
bool g_modal = false;
bool g_armed = false;

void ShowLine(int i) {
    const auto& node = g_nodes[i];
    if (!node) return;
    node->SetText(g_lines[i]);
    switch (g_levels[i]) {
        case 0: node->SetColor(1, 1, 1, 1); break;
        case 1: node->SetColor(1, 1, 0, 1); break;
        case 2: node->SetColor(1, 0, 0, 1); break;
        default: break;  // keeps the colour it had
    }
}

}  // namespace

namespace ScreenLog {

void Add(int level, const std::string& text) {
    // Copies from the oldest end so that no line is overwritten before it has moved; the text in
    // the last line drops out.
    for (int i = kLines - 2; i >= 0; --i) {
        g_lines[i + 1] = g_lines[i];
        g_levels[i + 1] = g_levels[i];
    }
    g_lines[0] = text;
    g_levels[0] = level;
    for (int i = 0; i < kLines; ++i) ShowLine(i);
    if (Dispatch.screen_log_enabled && level == 2) Show(true);
}

void Error(const std::string& text) { Add(2, text); }

// boost::format throws by default when the pattern's arguments do not match the values fed, so the
// pattern must take exactly one.
void Error1(const std::string& pattern, int a) { Add(2, (boost::format(pattern) % a).str()); }

void Error3(const std::string& pattern, int a, int b, int c) { Add(2, (boost::format(pattern) % a % b % c).str()); }

const std::string& GetLine(int i) {
    static const std::string kEmpty;
    return i >= 0 && i < kLines ? g_lines[i] : kEmpty;
}

int GetLevel(int i) { return i >= 0 && i < kLines ? g_levels[i] : 0; }

void Clear() {
    for (int i = 0; i < kLines; ++i) {
        g_lines[i].clear();
        g_levels[i] = 0;
    }
}

void Create() {
    auto& factory = z_engine::NodeFactory::Instance();
    g_back = factory.GetNode("a60_back");
    for (int i = 0; i < kLines; ++i) {
        g_nodes[i] = factory.GetNodeAs<z_engine::TextNode>("nt_a60_string");
        g_lines[i].clear();
        g_levels[i] = 0;
        if (g_nodes[i]) {
            g_nodes[i]->SetText("");
            g_nodes[i]->SetPosition(10.0f, static_cast<float>(753 - 15 * i), false);
        }
    }
}

void Release() {
    g_back.reset();
    for (auto& node : g_nodes) node.reset();
}

void Show(bool modal) {
    WindowRegistry::Open(kWindow);
    g_modal = modal;
    g_armed = false;
}

void Hide() { WindowRegistry::Close(kWindow); }

void Input() {
    // The key press that opened the window could still read as pressed in its first frame and
    // close it again; the arming skips that frame.
    if (g_armed && (key_escape.IsPressed() || key_screen_log.IsPressed())) Hide();
    g_armed = true;
}

bool IsVisible() { return g_modal; }

const z_engine::BasicNode* LineNode(int i) { return i >= 0 && i < kLines ? g_nodes[i].get() : nullptr; }

void Render() {
    if (g_back) z_engine::UpdateAndDrawNode(g_back);
    for (auto& node : g_nodes)
        if (node) z_engine::UpdateAndDrawNode(node);
}

}  // namespace ScreenLog
