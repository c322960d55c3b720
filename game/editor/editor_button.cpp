/*
 * Builds the editor's buttons from templates read out of Lua and turns mouse input into latched
 * clicks. E_LoadButtonTemplates has to fill the shared template table before a button is set up,
 * since Init copies the size and node names from there. After that, Render draws the node group
 * and polls the shared cursor and keys, and the owner collects a click with TakeClick or
 * TakeRightClick, which clears it. Blocking a button stops hovering, clicks, selecting and marking
 * together, unless it was blocked with permission to go on working.
 */
#include "game/editor/editor_button.h"

#include <boost/format.hpp>

#include "engine/core/z_log.h"
#include "engine/core/z_string.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "engine/scene/z_text_node.h"
#include "game/save/game_data.h"

EditorKeys e_keys;
int EditorMouseX = 0, EditorMouseY = 0;
ButtonTemplate e_button_templates[kButtonTemplates];
int e_button_template_count = 0;

namespace {

constexpr int kWideShift = 171;

z_engine::NodePtr Make(const std::string& name) { return z_engine::NodeFactory::Instance().GetNode(name); }

}  // namespace

void E_BindKeys() {
    EditorKeys& k = e_keys;
    k.left.AddKey(1);
    k.right.AddKey(2);
    k.escape.AddKey(27);
    // Virtual-key codes in the order left, right, up, down, which is the index order of both arrow
    // arrays.
    const int arrows[4] = {37, 39, 38, 40};
    for (int i = 0; i < 4; ++i) {
        k.arrow[i].AddKey(arrows[i]);
        k.step_arrow[i].AddKey(arrows[i]);
    }
    k.control.AddKey(17);
    k.shift.AddKey(16);
    k.z.AddKey(90);
    k.s.AddKey(83);
    k.x.AddKey(88);
    k.q.AddKey(81);
    k.w.AddKey(87);
    k.e.AddKey(69);
    k.tab.AddKey(9);
    // Codes 49 to 54 are the keys 1 to 6 of the main row, so digit[0] is the key 1.
    for (int i = 0; i < 6; ++i) k.digit[i].AddKey(49 + i);
}

// Starts from an empty table, so a reload leaves nothing of the previous templates. A Lua error
// ends the reading, but the entries counted before it stay.
void E_LoadButtonTemplates() {
    e_button_template_count = 0;
    for (ButtonTemplate& t : e_button_templates) t = ButtonTemplate{};
    try {
        const LuaRef main = GameData().GetGlobal("e_main");
        // When e_main is no table it is passed on as it is, so the one test below catches both a
        // missing e_main and missing buttons.
        const LuaRef buttons = main.IsTable() ? main["buttons"] : main;
        if (!buttons.IsTable()) {
            Z_LOG(EngineLog::Error, "E_LoadButtonTemplates: e_main.buttons is missing");
            return;
        }
        const int length = buttons.Length();
        if (length > kButtonTemplates)
            Z_LOGF(EngineLog::Error,
                   boost::format("E_LoadButtonTemplates: %1% templates, the first %2% kept") % length % kButtonTemplates);
        // Lua entries count from 1. The limit is on stored templates, so a skipped entry uses up
        // no slot: with 12 entries and the second lacking its size, entries 1 and 3 to 11 are
        // kept.
        for (int i = 1; i <= length && e_button_template_count < kButtonTemplates; ++i) {
            const LuaRef t = buttons[i];
            if (!t.IsTable() || !t["size"].IsTable()) {
                Z_LOGF(EngineLog::Error, boost::format("E_LoadButtonTemplates: template %1% has no size") % i);
                continue;
            }
            ButtonTemplate& b = e_button_templates[e_button_template_count++];
            b.name = t["name"].ToString();
            b.node_but = t["node_but"].ToString();
            b.node_cover = t["node_cover"].ToString();
            b.node_select = t["node_select"].ToString();
            b.node_mark = t["node_mark"].ToString();
            b.node_block = t["node_block"].ToString();
            b.node_block_up = t["node_block_up"].ToString();
            b.node_text = t["node_text"].ToString();
            b.width = t["size"][1].ToInt();
            b.height = t["size"][2].ToInt();
        }
    } catch (const z_engine::Lua::Error&) {
        Z_LOG(EngineLog::Error, "E_LoadButtonTemplates: e_main.buttons is broken");
    }
}

bool EditorButton::Load(const LuaRef& entry) {
    try {
        if (!entry.IsTable() || !entry["pos"].IsTable()) {
            Z_LOG(EngineLog::Error, "EditorButton::Load: an entry without its pos table");
            loaded_ = false;
            return false;
        }
        Init(entry["but"].ToString(), entry["pic"].ToString(), entry["pos"][1].ToInt(), entry["pos"][2].ToInt());
        return true;
    } catch (const z_engine::Lua::Error&) {
        Z_LOG(EngineLog::Error, "EditorButton::Load: a broken entry");
        loaded_ = false;
        return false;
    }
}

// Also serves to set a button up again: all state flags are cleared and the nodes fetched anew. A
// template name that is not in the table falls back to template 0.
void EditorButton::Init(const std::string& template_name, const std::string& picture, int x, int y) {
    // Set before the rest because SetPos, called at the end, does nothing on an unloaded button.
    loaded_ = true;
    selected_ = marked_ = hovered_ = clicked_ = right_clicked_ = false;
    blocked_ = blocked_up_ = works_blocked_ = false;
    template_ = 0;
    for (int i = 0; i < e_button_template_count; ++i) {
        if (e_button_templates[i].name == template_name) {
            template_ = i;
            break;
        }
    }
    const ButtonTemplate& t = e_button_templates[template_];
    width_ = t.width;
    height_ = t.height;
    root_ = Make("e_but_main");
    face_ = Make(t.node_but);
    cover_ = Make(t.node_cover);
    select_ = Make(t.node_select);
    mark_ = Make(t.node_mark);
    block_ = Make(t.node_block);
    block_up_ = Make(t.node_block_up);
    picture_ = Make(picture);
    label_ = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>(t.node_text);
    for (const z_engine::NodePtr& n : {face_, cover_, select_, mark_, block_, block_up_, picture_}) {
        n->SetPosition(0, 0, false);
        root_->AddChild(n, false);
    }
    label_->SetPosition(0, 0, false);
    root_->AddChild(label_, false);
    // The state looks start hidden to match the cleared flags; from here on they are shown only by
    // Poll, SetBlock, SetSelect and SetMark.
    for (const z_engine::NodePtr& n : {cover_, select_, mark_, block_, block_up_}) n->SetVisible(false);
    SetPos(x, y, true);
}

// With shift the x is given in coordinates that lie 171 further right, so 500 is stored as 329.
// The hit rectangle uses the stored x_ and thus stays with the picture.
void EditorButton::SetPos(int x, int y, bool shift) {
    if (!loaded_) return;
    x_ = shift ? x - kWideShift : x;
    y_ = y;
    root_->SetPosition(static_cast<float>(x_), static_cast<float>(y_), false);
}

// Polling follows drawing, so a change of hover shows in the next frame's picture.
void EditorButton::Render() {
    if (!loaded_) return;
    z_engine::UpdateAndDrawNode(root_);
    Poll();
}

void EditorButton::Poll() {
    if (!Mousable()) return;
    // Both edges count as inside: at x 10 with width 40 the cursor hits from 10 to 50.
    const bool inside =
        x_ <= EditorMouseX && EditorMouseX <= x_ + width_ && y_ <= EditorMouseY && EditorMouseY <= y_ + height_;
    if (inside != hovered_) {
        hovered_ = inside;
        cover_->SetVisible(inside);
    }
    if (!hovered_) return;
    // A click is the release of the key over the button, wherever it was pressed. The latch stays
    // set after the cursor leaves, until it is taken or Init clears it.
    if (e_keys.left.IsReleased()) clicked_ = true;
    if (e_keys.right.IsReleased()) right_clicked_ = true;
}

// Reports a click once. While the button is blocked it returns false and leaves the latch as it
// is.
bool EditorButton::TakeClick() {
    if (!Mousable()) return false;
    const bool c = clicked_;
    clicked_ = false;
    return c;
}

bool EditorButton::TakeRightClick() {
    if (!Mousable()) return false;
    const bool c = right_clicked_;
    right_clicked_ = false;
    return c;
}

// Sets the same latch as the mouse but needs no hover, so code can press the button; a blocked one
// ignores it.
void EditorButton::Click() {
    if (Mousable()) clicked_ = true;
}

void EditorButton::RightClick() {
    if (Mousable()) right_clicked_ = true;
}

// Mode 0 lifts both blocks, 1 and 2 each add their own without lifting the other, and any other
// mode changes nothing. The permission to work while blocked is shared by both, so the last call
// decides it.
void EditorButton::SetBlock(int mode, bool works_while_blocked) {
    if (!loaded_) return;
    switch (mode) {
        case 0: blocked_ = blocked_up_ = false; break;
        case 1:
            blocked_ = true;
            works_blocked_ = works_while_blocked;
            break;
        case 2:
            blocked_up_ = true;
            works_blocked_ = works_while_blocked;
            break;
        default: return;
    }
    block_->SetVisible(blocked_);
    block_up_->SetVisible(blocked_up_);
    // Poll returns early on a button that no longer reacts, so the hover look has to be taken off
    // here or it would stay on.
    if (!Mousable() && hovered_) {
        hovered_ = false;
        cover_->SetVisible(false);
    }
}

// Ignored while the button is blocked without permission to work, so a selection has to be changed
// before blocking or after unblocking. SetMark follows the same rule.
void EditorButton::SetSelect(bool on) {
    if (!Mousable()) return;
    selected_ = on;
    select_->SetVisible(on);
}

void EditorButton::SetMark(bool on) {
    if (!Mousable()) return;
    marked_ = on;
    mark_->SetVisible(on);
}

// Needs only a loaded button, so the label can change while it is blocked.
void EditorButton::SetText(const std::string& text) {
    if (loaded_) label_->SetText(text);
}

void EditorButton::SetNumber(int n) { SetText((boost::format("%1%") % n).str()); }

std::string EditorButton::Text() const { return loaded_ ? z_engine::ToNarrow(label_->GetText()) : std::string(); }
