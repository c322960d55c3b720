// The frame every numbered dialog window follows: one state record per window number (its nodes,
// its menu and the five frame flags), the three effect families with their sounds, and the
// repeated steps of open, input, update, vanish and drawing. Each window stays one unit of free
// functions; it keeps its record here so that a window opened from another can set the opener's
// child_open, and the dispatch-facing state of any window can be read by number.
#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

#include "engine/gui/z_gui_button.h"
#include "engine/gui/z_gui_menu.h"
#include "engine/scene/z_node.h"
#include "platform/hge/hge_color.h"

struct DialogWindow {
    z_engine::NodePtr background;  // carries the appear and vanish effects; parent of the rest
    z_engine::NodePtr layout;
    z_engine::NodePtr shadow;  // drawn under the window, never a child of the background
    z_engine::NodePtr logo;
    boost::shared_ptr<z_engine::Gui::Menu> menu;
    bool appearing = false;
    bool vanishing = false;
    bool child_open = false;  // a window opened from this one is up
    bool shadow_was_up = false;
    int appear_phase = 0;  // scroll family: 0 the drop, 1 the settling
};

// The record of window id; ids outside 0..99 share one scratch record.
DialogWindow& DialogFrame(int id);

struct DialogFamily {
    const char* appear_fx;
    const char* vanish_fx;
    const char* open_sound;
    const char* vanish_sound;
};
extern const DialogFamily kModalFamily;
extern const DialogFamily kCloudFamily;
extern const DialogFamily kScrollFamily;

// The scroll family's drop starts here; every scroll window settles at this x.
inline constexpr float kScrollX = 512.0f;
inline constexpr float kScrollStartY = 50.0f;

using DialogButtonPtr = boost::shared_ptr<z_engine::Gui::Button>;
using DialogMenuPtr = boost::shared_ptr<z_engine::Gui::Menu>;

z_engine::NodePtr DialogNode(const std::string& name);
DialogMenuPtr DialogMenu(const std::string& name);
// The menu's button of that name with its click callback (empty when the menu has none).
DialogButtonPtr BindMenuButton(const DialogMenuPtr& menu, const std::string& name,
                               const z_engine::Gui::Button::Callback& on_click);
// A button built on its own from its descriptor, with its click callback.
DialogButtonPtr DialogButton(const std::string& name, const z_engine::Gui::Button::Callback& on_click);
// Entry key of the sub-table of the texts table (empty when either is missing).
std::string DialogText(const std::string& table, const std::string& key);
// The text pattern with "%1%" filled; a pattern of the data with a wrong placeholder count gives
// what it can, never an exception.
std::string FormatDialogText(const std::string& pattern, int value);
std::string FormatDialogText(const std::string& pattern, const std::string& value);
// A colour {a, r, g, b} of the game data table; white when the table or the key is missing.
hgeColorRGB GameDataColor(const std::string& table, const std::string& key);
// Adds the child when there is one.
void AddDialogChild(const z_engine::NodePtr& parent, const z_engine::NodePtr& child);
// Effect sounds start at once at their set volume.
void PlayDialogSound(const std::string& name);
void StartNodeFx(const z_engine::NodePtr& node, const std::string& fx);
// The background of the window a new one is opened from goes (false) once the new one stands
// over it, and comes back at once (true) as the new one starts to leave: the board under them
// never shows through the two.
void DialogShowOpener(const DialogWindow& opener, bool shown);

// A modal window's nodes: the small frame with the layout (when named) as its child, the shadow,
// and the menu (when named) added to the frame; the caller binds the menu's buttons.
void DialogBuildModal(DialogWindow& w, const char* layout, const char* menu);
// The end of a modal window's open: its appear effect, the frame's flags and its open sound.
void DialogShowModal(DialogWindow& w);

// Step 5 of every open: appearing, not vanishing, no child, phase 0, and the shared shadow flag
// copied and set.
void DialogMarkOpen(DialogWindow& w);
// The family's appear effect on the background and its open sound.
void DialogAppear(DialogWindow& w, const DialogFamily& family);
// The scroll family's drop: its appear effect on the background, restarted from the top of the
// screen to (512, y1).
void DialogScrollIn(DialogWindow& w, float y1);
// vanishing set; the family's vanish effect on the background, the shadow's fade, the vanish
// sound, and for the scroll family the logo's vanish effect.
void DialogVanish(DialogWindow& w, const DialogFamily& family);

// Nothing reaches a window while a child is up or it is appearing or vanishing.
bool DialogTakesInput(const DialogWindow& w);
// Escape released this frame, or the left button released outside the window's hit shape of
// group "menu" (a missing shape counts as outside).
bool DialogDismissed(const std::string& shape);
// The left button released outside that shape alone (where Escape belongs to the window beneath).
bool DialogClickedOutside(const std::string& shape);

// The frame's input step: nothing while the window takes no input; a dismissal runs the negative
// action; otherwise the menu, when there is one, is stepped. True when the window may step its own
// elements this frame.
bool DialogInput(DialogWindow& w, const std::string& shape, void (*negative)());

// Modal and cloud families, once a frame: while appearing or vanishing, the background's effect
// ending clears appearing; true when it was the vanish that ended (the caller then closes).
bool DialogModalStep(DialogWindow& w);
// Scroll family, once a frame: the vanish's end (true: the caller closes and does nothing more
// this frame), the drop's end (the settling to (512, y2) starts from where the window is), or the
// settling's end.
bool DialogScrollStep(DialogWindow& w, float y2);

// The shadow (always, or only when no shadow was up at open), then the background's tree.
void DialogRender(const DialogWindow& w, bool shadow_always);
