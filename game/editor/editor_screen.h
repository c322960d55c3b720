// Window 59, the level editor: one arrangement of the edited level on a board picture, the tool
// bars around it, a cursor that previews the element about to be placed on the cell below it,
// and a status line. The mouse places (left), removes (left with Control) and picks up (right)
// elements; keys move the arrangement (arrows with Shift or Control), undo (Control+Z), save
// (Control+S) and leave into play (Control+X). While it is open its input and update are the
// only ones of the frame.
//
// A level file runs as plain data in a fresh state for every load (outside the level's own tables
// it can do nothing). A load that fails shows why on the status line and leaves an empty board;
// a file the editor cannot hold whole is reported too; neither is ever saved over.
#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

#include "engine/scene/z_node.h"
#include "game/editor/level_file.h"
#include "game/field/s_geom.h"

namespace z_engine {
class TextNode;
}

struct EditorScreenState {
    z_engine::NodePtr back, board_back, pick_picture, cursor, cursor_holder;
    boost::shared_ptr<z_engine::TextNode> title, info;
    std::string level_name, file_name;
    float mouse_x = 0, mouse_y = 0;
    int cursor_col = -1, cursor_row = -1;
    int status_col = -1, status_row = -1;
    bool dragging = false;
    bool cursor_shown = false;
    bool has_brush = false;  // an empty kit gives none: nothing is placed
    LevelFileRecord brush{};
    hgeVector cells[kFieldCols][kFieldRows];
    bool extra_choice = false, edition_choice = false;
    // Saving waits for a level that loaded whole; the message says why not, or that it saved.
    bool can_save = false;
    std::string message;
};
extern EditorScreenState e_screen;

// Installs the editor into the game (game/services/editor_request.h): the designer's key in a level
// opens it and window 59 runs it. The designer's program calls it before the game starts.
void E_Install();
void E_Open(const std::string& level_name, const std::string& file_name);
void E_Close();
void E_Input();
void E_Update();
void E_Render();
// Reads a level file into the model and resets the editor and its bars; false when the file
// could not be read whole (the reason is on the status line).
bool E_LoadLevel(const std::string& level_name, const std::string& file_name);
// Writes the model to its file; false (with the reason on the status line) when it did not.
bool E_SaveEditedLevel();
void E_LayoutCells();
void E_HideCursor();
// The cell under a point, by the editor's hit rule; false when none.
bool E_CellAt(int x, int y, int& col, int& row);
// The status line's text.
std::string E_StatusText();
