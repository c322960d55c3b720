/*
 * Runs the editor window on two shared objects: e_screen, with the brush, the cursor and the cell
 * centres, and g_editor_model, with the records. E_Open makes the nodes and then loads a level,
 * which fills the model before the bars start. In a frame, E_Input passes the input to the bars,
 * lets MouseEdit change the model and recounts the flag groups; E_Render then draws the result
 * from back to front. Hit testing and drawing both read the cell centres, so E_LayoutCells has to
 * run after any change of the arrangement's position.
 */
#include "game/editor/editor_screen.h"

#include <cstdlib>

#include <boost/format.hpp>

#include "engine/core/z_input.h"
#include "engine/core/z_log.h"
#include "engine/core/z_numeric.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "engine/scene/z_text_node.h"
#include "game/editor/editor_button.h"
#include "game/editor/editor_icons.h"
#include "game/editor/editor_model.h"
#include "game/editor/element_bar.h"
#include "game/editor/open_level.h"
#include "game/editor/tool_bars.h"
#include "game/field/s_geom.h"
#include "game/progress/level_select.h"
#include "game/save/game_data.h"
#include "game/services/editor_request.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "platform/system/clock.h"

EditorScreenState e_screen;

namespace {

using namespace RecordField;

constexpr int kFrameSleepMs = 25;
constexpr int kMoveSleepMs = 10;
constexpr float kOriginX = 432, kOriginY = 310;
constexpr float kCellStepX = 54, kCellStepY = 62, kOddColumnY = 31;

z_engine::NodePtr Make(const std::string& name) { return z_engine::NodeFactory::Instance().GetNode(name); }
boost::shared_ptr<z_engine::TextNode> MakeText(const std::string& name) {
    return z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>(name);
}

// One plain name: no folder, no parent, nothing hidden.
bool PlainFileName(const std::string& name) {
    // Refusing a leading dot also refuses "..", and the character test below refuses slashes,
    // backslashes, colons and spaces: "map_01.lua" passes, "../map" fails at its first character.
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

void MoveArrangement(float dx, float dy) {
    EditorModel& m = g_editor_model;
    if (m.count <= 0) return;
    // This wait slows down a held arrow key, which gets here on every frame.
    platform::SleepMs(kMoveSleepMs);
    m.pos[m.cur_arr].x += dx;
    m.pos[m.cur_arr].y += dy;
    E_LayoutCells();
}

// The cursor shows the cell under the mouse with a copy of what a click would place there.
void ShowCursorPreview() {
    EditorScreenState& s = e_screen;
    s.cursor_shown = true;
    s.cursor->StartFx("nofx");
    s.cursor->RemoveAllChildren(false);
    EditorModel& m = g_editor_model;
    if (m.count > 0 && m.arr[m.cur_slot].active && s.has_brush) {
        // The model's preview record serves as a workbench: the pictures are built under its
        // holder, and the cursor gets a clone, so later work on the preview does not touch what
        // the cursor shows.
        EditorRecord& preview = m.Preview();
        preview.n = s.brush;
        if (!preview.holder) preview.holder = Make("empty");
        preview.holder->RemoveAllChildren(false);
        E_BuildRecordPictures(preview);
        s.cursor_holder = preview.holder->CloneNode(true);
    } else {
        s.cursor_holder = Make("empty");
    }
    s.cursor_holder->SetPosition(0, 0, false);
    s.cursor_holder->StartFx("e_cursor_el");
    s.cursor->AddChild(s.cursor_holder, false);
}

void MouseEdit() {
    EditorScreenState& s = e_screen;
    EditorModel& m = g_editor_model;
    int col = -1, row = -1;
    const bool on_cell = E_CellAt(static_cast<int>(s.mouse_x), static_cast<int>(s.mouse_y), col, row);
    // Two copies of the cell are kept. The cursor pair goes back to -1 below when no left stroke
    // is running, which the undo test relies on, while the status pair keeps the cell under the
    // mouse for the status line.
    s.cursor_col = col;
    s.cursor_row = row;
    s.status_col = col;
    s.status_row = row;
    if (!on_cell) {
        if (s.cursor_shown) {
            s.cursor->StartFx("noalpha");
            s.cursor_shown = false;
        }
    } else if (g_element_bar.pick) {
        if (!s.cursor_shown) {
            s.cursor_shown = true;
            s.cursor->StartFx("nofx");
            s.cursor->RemoveAllChildren(false);
            s.cursor_holder = s.pick_picture ? s.pick_picture->CloneNode(true) : Make("empty");
            s.cursor_holder->StartFx("e_cursor_el");
            s.cursor->AddChild(s.cursor_holder, false);
        }
        s.cursor->SetPosition(s.cells[col][row].x, s.cells[col][row].y, false);
        if (e_keys.left.IsReleased()) {
            g_element_bar.SetEl2Pos(col, row);
            // Clearing this makes the next frame over a cell build the cursor picture again; the
            // same is done after picking up an element and after a load.
            s.cursor_shown = false;
        }
    } else {
        if (!s.cursor_shown) ShowCursorPreview();
        s.cursor->SetPosition(s.cells[col][row].x, s.cells[col][row].y, false);
        if (e_keys.right.IsReleased()) {
            const int found = m.count > 0 ? m.FindAt(col, row, ElLayer::kPiece) : -1;
            if (found >= 0) {
                // This is a copy, not a reference, because its second flag pair is written into
                // the brush again after Rebuild, so that the brush ends up with the picked
                // record's values.
                const LevelFileRecord taken = m.CurrentList()[found].n;
                s.brush = taken;
                s.has_brush = true;
                g_element_bar.Rebuild();
                s.brush[kFlag20] = taken[kFlag20];
                s.brush[kFlag21] = taken[kFlag21];
                g_element_bar.ShowFlagValue();
                // The brush now comes from the board, so no kit button may stay marked as its
                // source.
                for (EditorButton& b : g_kit_bar.buttons) b.SetSelect(false);
                g_kit_bar.chosen = -1;
                s.cursor_shown = false;
            }
            s.dragging = false;
            s.cursor_col = s.cursor_row = -1;
        } else {
            const bool control = e_keys.control.IsDown();
            if (control) s.cursor->StartFx("noalpha");
            if (e_keys.control.IsReleased()) s.cursor->StartFx("nofx");
            if (e_keys.left.IsDown()) {
                if (m.count > 0 && s.has_brush) {
                    s.brush[kCol] = col;
                    s.brush[kRow] = row;
                    if (control)
                        m.RemoveAt(col, row, S_GEOM::GetLayer(s.brush[kId]));
                    else
                        m.Place(s.brush, s.dragging);
                }
                // Set after Place, so the first frame of a press still counts as a click and may
                // replace an equal element; from the next frame on Place leaves equal ones alone.
                s.dragging = true;
            } else {
                s.dragging = false;
                s.cursor_col = s.cursor_row = -1;
            }
        }
    }
    // This stands outside the branches above so that a stroke ends even when the button is
    // released off the board.
    if (m.changed && e_keys.left.IsReleased()) m.EndAction();
    // Over a cell the cursor pair is -1 only when the left button is up and no pick is running, so
    // Control+Z does not cut into a stroke there.
    if (s.cursor_col == -1 && s.cursor_row == -1 && e_keys.control.IsDown() && e_keys.z.IsReleased()) m.Undo();
}

void SetMessage(const std::string& text) { e_screen.message = text; }

}  // namespace

bool E_CellAt(int x, int y, int& col, int& row) {
    col = row = -1;
    for (int r = 0; r < kFieldRows; ++r)
        for (int c = 0; c < kFieldCols; ++c) {
            const int cx = z_engine::TruncateToInt(e_screen.cells[c][r].x);
            const int cy = z_engine::TruncateToInt(e_screen.cells[c][r].y);
            // The lower edge counts and the upper one does not, so of two cells 62 apart in a
            // column just one takes the shared line.
            if (!(cx - 35 < x && x < cx + 35 && cy - 31 < y && y <= cy + 31)) continue;
            // The allowed height shrinks by 2 for each pixel sideways, which cuts the corners of
            // the box to a hexagon. Take centres (0,0) and (54,31) and x = 30: the first cell has
            // w = 10 and takes y up to 9, the second has w = 2 * (35 - 24) = 22 and takes y from
            // 10 on. Neighbours therefore meet without sharing a pixel.
            const int w = 2 * (35 - std::abs(x - cx));
            if ((cx - 16 < x && x < cx + 16) || (cy - w < y && y < cy + w)) {
                col = c;
                row = r;
            }
        }
    return col >= 0;
}

void E_LayoutCells() {
    EditorScreenState& s = e_screen;
    const EditorModel& m = g_editor_model;
    const hgeVector p = m.count > 0 ? m.pos[m.cur_arr] : hgeVector(kNewArrangementX, kNewArrangementY);
    if (s.board_back) s.board_back->SetPosition(p.x, p.y, false);
    // The arrangement's position is the centre of column 8, row 5, since 54 * 8 = 432 and 62 * 5 =
    // 310. Odd columns sit half a cell lower, by 31.
    const float ox = p.x - kOriginX, oy = p.y - kOriginY;
    for (int c = 0; c < kFieldCols; ++c)
        for (int r = 0; r < kFieldRows; ++r)
            s.cells[c][r] = hgeVector(ox + kCellStepX * c, oy + kCellStepY * r + (c % 2 == 1 ? kOddColumnY : 0));
}

void E_HideCursor() {
    // The node is missing until E_Open has made it, so it is tested here.
    if (e_screen.cursor) e_screen.cursor->StartFx("noalpha");
    e_screen.cursor_shown = false;
}

void E_Install() { InstallEditor(EditorEntry{&E_Open, &E_Input, &E_Update, &E_Render}); }

void E_Open(const std::string& level_name, const std::string& file_name) {
    // The nodes are made before the load, which writes the title, and before the first E_Input,
    // which uses the cursor without testing it. The load's result is not needed: after a failure
    // the window stays open with an empty board and the reason in the message.
    EditorScreenState& s = e_screen;
    WindowRegistry::Open(kWin59Editor);
    s.back = Make("e_back");
    s.board_back = Make("e_gfback");
    s.pick_picture = Make("e_bar_el_wait");
    s.title = MakeText("nt_e_title");
    s.info = MakeText("nt_e_info1");
    E_BindKeys();
    E_LoadButtonTemplates();
    s.cursor = Make("e_cursor_gf");
    s.cursor_holder = Make("empty");
    s.cursor->AddChild(s.cursor_holder, false);
    s.cursor->StartFx("noalpha");
    s.extra_choice = LevelChoice.extra;
    s.edition_choice = LevelChoice.edition;
    g_open_level.Load();
    E_LoadLevel(level_name, file_name);
}

void E_Close() {
    // The nodes and the model are left as they are; the next E_Open sets the nodes again and loads
    // over the model.
    g_open_level.Close();
    WindowRegistry::Close(kWin59Editor);
}

bool E_LoadLevel(const std::string& level_name, const std::string& file_name) {
    EditorScreenState& s = e_screen;
    EditorModel& m = g_editor_model;
    s.level_name = level_name;
    s.file_name = file_name;
    if (s.title) s.title->SetText(file_name);
    s.cursor_shown = false;
    s.cursor_col = s.cursor_row = -1;
    s.dragging = false;
    m.changed = false;
    m.action = 0;
    for (bool& v : m.list_visible) v = false;
    m.list_visible[0] = true;
    for (bool& v : m.layer_visible) v = true;
    m.show_empty = m.show_all = true;
    for (auto& map : m.list_map)
        for (int& ls : map) ls = 0;

    LevelLoadReport report;
    LevelDescription level;
    if (!PlainFileName(file_name)) {
        report.error = "not one plain file name";
        Z_LOG(EngineLog::Error, "E_LoadLevel: [" + file_name + "] is not one plain file name");
    } else {
        report = E_ReadLevelFile(file_name, level);
    }
    // E_SaveEditedLevel asks this flag, so a file that was read in part or not at all is not
    // overwritten by what the board shows.
    s.can_save = report.loaded && report.Whole();
    if (!report.loaded) {
        // An empty board to look at; nothing of it is saved under this name.
        level = LevelDescription{};
        level.count = 1;
        level.arrangements[0].pos = hgeVector(kNewArrangementX, kNewArrangementY);
        SetMessage("can't load " + LevelFilePath(file_name) + ": " + report.error + " (not saved over)");
    } else if (!report.Whole()) {
        SetMessage("loaded only in part: " + report.Summary() + " (not saved over)");
    } else {
        SetMessage("loaded " + LevelFilePath(file_name));
    }
    m.cur_arr = m.cur_slot = m.cur_list = m.cur_list_slot = 0;
    // The current numbers are zeroed first, so they point at arrangement 0 and list 0 of the new
    // level. The bars and the cell layout come after the model is filled.
    m.FromDescription(level);

    g_element_bar.Start();
    g_kit_bar.Load();
    g_arrangement_bar.Load();
    g_list_bar.Load();
    g_draw_bar.Load();
    g_system_bar.Load();
    E_LayoutCells();
    // From here on edits are stamped and undoable. At 1 Undo still returns at once, until a first
    // stroke has ended.
    m.action = 1;
    return s.can_save;
}

bool E_SaveEditedLevel() {
    EditorScreenState& s = e_screen;
    if (!s.can_save) {
        SetMessage("not saved: " + LevelFilePath(s.file_name) + " did not load whole");
        return false;
    }
    // E_SaveLevel takes no arguments, so the level and both names have to be in these globals
    // before the call.
    g_editor_model.ToDescription(EditorLevel);
    EditorFileName = s.file_name;
    EditorLevelName = s.level_name;
    if (!E_SaveLevel()) {
        SetMessage("not saved: can't write " + LevelFilePath(s.file_name));
        return false;
    }
    SetMessage("saved " + LevelFilePath(s.file_name));
    return true;
}

void E_Input() {
    EditorScreenState& s = e_screen;
    const hgeVector mouse = InputState::GetMousePos();
    s.mouse_x = mouse.x;
    s.mouse_y = mouse.y;
    EditorMouseX = static_cast<int>(mouse.x);
    EditorMouseY = static_cast<int>(mouse.y);
    if (g_open_level.open) {
        g_open_level.Input();
        return;
    }
    // Shift moves by 1 and Control by 9; with both held, one arrow moves by 10 in a frame.
    const bool shift = e_keys.shift.IsDown(), control = e_keys.control.IsDown();
    const float dirs[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        if (!e_keys.arrow[i].IsDown()) continue;
        if (shift) MoveArrangement(dirs[i][0], dirs[i][1]);
        if (control) MoveArrangement(dirs[i][0] * 9, dirs[i][1] * 9);
    }
    g_arrangement_bar.Input();
    g_list_bar.Input();
    g_kit_bar.Input();
    g_draw_bar.Input();
    g_system_bar.Input();
    if (!WindowRegistry::IsOpen(kWin59Editor)) return;  // left into play
    // The element bar goes before MouseEdit, so a pick started or ended in it already counts for
    // this frame's mouse.
    g_element_bar.Input();
    MouseEdit();
    // Counting last takes in this frame's edits, so the trans texts are right when E_Render draws
    // them.
    E_CountFlagGroups();
}

// E_Install has to name an update function; the work of a frame is done in E_Input and E_Render.
void E_Update() {}

std::string E_StatusText() {
    const EditorScreenState& s = e_screen;
    const LevelFileRecord& b = s.brush;
    std::string text = (boost::format("action: %1%.   ") % g_editor_model.action).str();
    // boost::format throws by default when the arguments do not match the placeholders, so a new
    // field needs both.
    text += (boost::format("id=%1%, add=%2%, num=%3%, skin=%4%, pos=(%5%,%6%), flag=(%7%,%8%), extra=%9%,   "
                           "id2=%10%, add2=%11%, num2=%12%, skin2=%13%, flag2=(%14%,%15%), pos2=(%16%,%17%), "
                           "amount=(%18%,%19%)") %
             b[kId] % b[kAdd] % b[kNum] % b[kSkin] % b[kCol] % b[kRow] % b[kFlag0] % b[kFlag1] % b[kExtra] % b[kId2] %
             b[kAdd2] % b[kNum2] % b[kSkin2] % b[kFlag20] % b[kFlag21] % b[kPos2Col] % b[kPos2Row] % b[kAmount0] %
             b[kAmount1])
                .str();
    text += (boost::format("      (%1%,%2%)") % s.status_col % s.status_row).str();
    if (!s.message.empty()) text += "      " + s.message;
    return text;
}

void E_Render() {
    EditorScreenState& s = e_screen;
    if (g_open_level.open) {
        g_open_level.Render();
    } else {
        for (const z_engine::NodePtr& n : {s.back, s.board_back})
            if (n) z_engine::UpdateAndDrawNode(n);
        g_editor_model.Draw(s.cells);
        g_kit_bar.Render();
        g_element_bar.Render();
        g_arrangement_bar.Render();
        g_list_bar.Render();
        g_draw_bar.Render();
        g_system_bar.Render();
        if (s.title) z_engine::UpdateAndDrawNode(s.title);
        if (s.info) {
            s.info->SetText(E_StatusText());
            z_engine::UpdateAndDrawNode(s.info);
        }
        if (s.cursor) z_engine::UpdateAndDrawNode(s.cursor);
    }
    // At 25 ms of sleep a frame, the editor runs at 40 frames a second at most.
    platform::SleepMs(kFrameSleepMs);
}
