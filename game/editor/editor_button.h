// The level editor's own button: a group of nodes under a root, laid out from one of the editor's
// button templates ("e_main"."buttons"), with a hit rectangle, latched left and right clicks, and
// the selected, marked, blocked and blocked-up looks. Its owner polls the latches; clicks are
// latched while the editor draws and taken by the next frame's input.
//
// Also the editor's keys and its cursor in whole pixels, which every button and bar reads.
#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

#include "engine/core/z_input.h"
#include "engine/core/z_lua.h"
#include "engine/scene/z_node.h"

namespace z_engine {
class TextNode;
}

struct EditorKeys {
    KeyBinding left, right, escape;
    KeyBinding arrow[4];        // left, right, up, down: moving the arrangement
    KeyBinding step_arrow[4];   // the same keys: stepping through the element bar
    KeyBinding control, shift, z, s, x, q, w, e, tab;
    KeyBinding digit[6];
};
extern EditorKeys e_keys;
// Appends every key to its binding (at every open; a key listed twice changes nothing).
void E_BindKeys();

// The mouse in whole pixels, set once a frame by the editor's input.
extern int EditorMouseX, EditorMouseY;

struct ButtonTemplate {
    std::string name;
    std::string node_but, node_cover, node_select, node_mark, node_block, node_block_up, node_text;
    int width = 0, height = 0;
};
inline constexpr int kButtonTemplates = 10;
extern ButtonTemplate e_button_templates[kButtonTemplates];
extern int e_button_template_count;
// Reads "e_main"."buttons"; more than ten keep the first ten, a template without its "size" is
// logged and skipped.
void E_LoadButtonTemplates();

class EditorButton {
public:
    // Reads "but", "pic" and "pos" of an entry and lays the button out; an entry that is no table
    // or lacks its "pos" table is logged and leaves the button unloaded.
    bool Load(const LuaRef& entry);
    void Init(const std::string& template_name, const std::string& picture, int x, int y);
    void SetPos(int x, int y, bool shift);
    void Render();
    // The hover and click step alone (Render runs it after drawing).
    void Poll();
    bool TakeClick();
    bool TakeRightClick();
    void Click();
    void RightClick();
    void SetBlock(int mode, bool works_while_blocked);
    void SetSelect(bool on);
    void SetMark(bool on);
    void SetText(const std::string& text);
    void SetNumber(int n);
    void Unload() { loaded_ = false; }

    bool IsLoaded() const { return loaded_; }
    bool IsSelected() const { return selected_; }
    bool IsMarked() const { return marked_; }
    bool IsHovered() const { return hovered_; }
    bool IsBlocked() const { return blocked_; }
    bool IsBlockedUp() const { return blocked_up_; }
    int X() const { return x_; }
    int Y() const { return y_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Template() const { return template_; }
    std::string Text() const;
    const z_engine::NodePtr& Root() const { return root_; }

private:
    bool Mousable() const { return loaded_ && ((!blocked_ && !blocked_up_) || works_blocked_); }

    bool loaded_ = false;
    int template_ = 0;
    bool selected_ = false, marked_ = false, hovered_ = false;
    bool clicked_ = false, right_clicked_ = false;
    bool blocked_ = false, blocked_up_ = false, works_blocked_ = false;
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    z_engine::NodePtr root_, face_, cover_, select_, mark_, block_, block_up_, picture_;
    boost::shared_ptr<z_engine::TextNode> label_;
};
