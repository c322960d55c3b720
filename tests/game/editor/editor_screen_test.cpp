// The editor screen: the cell under the mouse by its hexagon, the arrangement moved by the arrows,
// mouse strokes that place, remove and pick up, undo only with the button up, the status line;
// level files run as plain data, a file that cannot be held whole reported and never saved over;
// and the real game over its shipped data, where F6 in the test level opens the editor, scripted
// strokes are saved, and Control+X plays exactly what was placed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/app/screen_transition.h"
#include "game/field/s_field.h"
#include "game/field/s_gf.h"
#include "game/progress/current_level.h"
#include "game/services/editor_request.h"
#include "game/services/frame_state.h"
#include "game/services/wide_layout.h"
#include "tests/game/app/game_run_fixture.h"
#include "tests/game/editor/editor_fixture.h"
#include "tests/support/test_levels.h"

namespace {

namespace fs = std::filesystem;
using namespace RecordField;
using ztest::Rec;

class EditorScreenTest : public ztest::EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        WriteLevel("lv", "lea_amount = 1 lea_1 = { pos = { 512, 354 }, el = { "
                         "{ id = 10, pos = { 4, 4 }, flag = { 0, 0 } }, { id = 101, pos = { 4, 4 }, flag = { 0, 0 } } } }");
        Open("lv");
        ASSERT_TRUE(e_screen.can_save) << e_screen.message;
    }
    hgeVector Cell(int c, int r) const { return e_screen.cells[c][r]; }
    // A drag: down on the first cell, over the others, up after the last.
    void Drag(std::initializer_list<std::pair<int, int>> cells, bool control = false) {
        if (control) Key(17, true);
        bool first = true;
        for (auto [c, r] : cells) {
            MouseTo(Cell(c, r).x, Cell(c, r).y);
            if (first) Key(1, true);
            first = false;
            EditorFrame();
        }
        Key(1, false);
        EditorFrame();
        if (control) Key(17, false);
        EditorFrame();
    }
};

TEST_F(EditorScreenTest, TheCellUnderTheMouseFollowsTheHexagon) {
    const int cx = static_cast<int>(Cell(8, 5).x), cy = static_cast<int>(Cell(8, 5).y);
    struct Case {
        int dx, dy;
        bool hit;
    };
    const Case cases[] = {{0, -30, true}, {0, 31, true}, {15, -30, true}, {-15, 31, true}, {30, 9, true},
                          {30, -9, true}, {-30, 9, true}, {30, 10, false}, {-30, -10, false}, {0, 0, true}};
    for (const Case& k : cases) {
        int col = -1, row = -1;
        E_CellAt(cx + k.dx, cy + k.dy, col, row);
        EXPECT_EQ(col == 8 && row == 5, k.hit) << k.dx << "," << k.dy << " gave " << col << "," << row;
    }
    int col = 0, row = 0;
    EXPECT_FALSE(E_CellAt(-100, -100, col, row));
    EXPECT_EQ(col, -1);
}

TEST_F(EditorScreenTest, ShiftAndControlWithAnArrowMoveTheArrangementTenPixels) {
    MouseTo(-500, -500);
    Key(16, true);
    Key(17, true);
    Key(37, true);
    EditorFrame();
    Key(37, false);
    Key(38, true);
    EditorFrame();
    Key(38, false);
    Key(16, false);
    Key(17, false);
    EXPECT_EQ(g_editor_model.pos[0], hgeVector(502, 344));
    EXPECT_EQ(Cell(0, 0), hgeVector(502 - 432, 344 - 310));
    ASSERT_TRUE(E_SaveEditedLevel());
    EXPECT_NE(ReadLevel("lv").find("pos\t\t\t\t=\t{ 502, 344 };"), std::string::npos);
}

TEST_F(EditorScreenTest, StrokesPlaceRemoveAndPickUpAndUndoWaitsForTheButton) {
    // The default brush is a chip; a stroke over three cells is one action.
    ASSERT_EQ(e_screen.brush[kId], 100);
    Drag({{1, 1}, {2, 1}, {3, 1}});
    EXPECT_EQ(InUse().size(), 5u);
    EXPECT_EQ(g_editor_model.action, 2);
    // Control + Z while the button is held over the board does nothing (held with Control, the
    // button removes, and there is nothing to remove at that cell).
    MouseTo(Cell(6, 6).x, Cell(6, 6).y);
    Key(1, true);
    Key(17, true);
    EditorFrame();
    Tap(90);
    Key(1, false);
    EditorFrame();
    Key(17, false);
    EditorFrame();
    EXPECT_EQ(InUse().size(), 5u);
    // With the button up it undoes the last action.
    MouseTo(-500, -500);
    EditorFrame();
    Key(17, true);
    Tap(90);
    Key(17, false);
    EXPECT_EQ(InUse().size(), 2u);
    // Control and a stroke removes in the brush's layer: the coin under the chip brush goes.
    Drag({{4, 4}}, true);
    EXPECT_EQ(InUse().size(), 1u);
    // A right click takes the cell's piece as the brush; on a cell without one nothing changes.
    LevelFileRecord blue = Rec(100, 2, 1, 5);
    blue[kFlag20] = 3;
    E_RecordBuffer = blue;
    g_editor_model.AddRecord(0, 0);
    MouseTo(Cell(2, 1).x, Cell(2, 1).y);
    EditorFrame();
    Tap(2);
    EXPECT_EQ(e_screen.brush[kAdd], 5);
    EXPECT_EQ(e_screen.brush[kFlag20], 3);
    EXPECT_EQ(g_kit_bar.chosen, -1);
    const LevelFileRecord before = e_screen.brush;
    MouseTo(Cell(9, 9).x, Cell(9, 9).y);
    EditorFrame();
    Tap(2);
    EXPECT_EQ(e_screen.brush, before);
}

TEST_F(EditorScreenTest, TheStatusLineShowsTheActionTheBrushTheCellAndTheSave) {
    MouseTo(Cell(3, 2).x, Cell(3, 2).y);
    EditorFrame();
    const std::string line = E_StatusText();
    EXPECT_EQ(line.rfind("action: 1.   id=100, add=1, num=0, skin=0, pos=(0,0), flag=(0,0), extra=0,   id2=0, add2=0, "
                         "num2=0, skin2=0, flag2=(0,0), pos2=(0,0), amount=(0,0)      (3,2)",
                         0),
              0u)
        << line;
    ASSERT_TRUE(E_SaveEditedLevel());
    EXPECT_NE(E_StatusText().find("saved " + dir_.Str() + "/lv.lua"), std::string::npos);
}

TEST_F(EditorScreenTest, HostileFilesAreReportedTheEditorGoesOnAndNothingIsWrittenOver) {
    const std::string marker = (dir_.Path() / "ran").string();
    std::string big = "lea_amount = 1 lea_1 = { pos = { 1, 2 }, el = {";
    for (int i = 0; i < 4000; ++i) big += "{ id = 10, pos = { 1, 1 }, flag = { 0, 0 } },";
    big += "} }";
    struct Case {
        const char* what;
        std::string text;
        bool holds;  // loads whole and may be saved
    };
    const Case cases[] = {
        {"a command", "os.execute('touch " + marker + "') lea_amount = 1", false},
        {"endless loop", "while true do end", false},
        {"bytecode", std::string("\x1bLuaQ\0\x01\x04\x08\x04\x08\0", 12), false},
        {"no pos", "lea_amount = 1 lea_1 = { el = {} }", false},
        {"flag a number", "lea_amount = 1 lea_1 = { pos = { 1, 2 }, el = { { id = 10, pos = { 1, 1 }, flag = 3 } } }", false},
        {"4000 records", big, false},
        {"six arrangements", "lea_amount = 6 for i = 1, 6 do _G = nil end", false},
        {"extra_amount -1", "lea_amount = 1 lea_1 = { pos = { 1, 2 }, extra_amount = -1, el = {} }", true},
        {"group 150", "lea_amount = 1 lea_1 = { pos = { 1, 2 }, el = { { id = 100, pos = { 1, 1 }, flag = { 150, -1 } } } }", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        WriteLevel("h", k.text);
        Open("h");
        EXPECT_EQ(e_screen.can_save, k.holds) << e_screen.message;
        // The editor goes on: frames with a stroke over the board.
        MouseTo(Cell(5, 5).x, Cell(5, 5).y);
        Tap(1);
        if (!k.holds) {
            EXPECT_FALSE(E_SaveEditedLevel());
            EXPECT_EQ(ReadLevel("h"), k.text);
            EXPECT_NE(E_StatusText().find("not saved"), std::string::npos);
        }
    }
    EXPECT_FALSE(fs::exists(marker));
}

TEST_F(EditorScreenTest, AFileNameMustBeOnePlainName) {
    WriteLevel("inner", "lea_amount = 1 lea_1 = { pos = { 1, 2 }, el = {} }");
    for (const char* bad : {"../lv", "sub/inner", "", ".hidden", "a b"}) {
        SCOPED_TRACE(bad);
        E_LoadLevel("x", bad);
        EXPECT_FALSE(e_screen.can_save);
        EXPECT_FALSE(E_SaveEditedLevel());
    }
    EXPECT_TRUE(E_LoadLevel("x", "lv"));
}

// The real game over its shipped data, with the designer's switches on and the level folder a
// copy of the shipped one.
class EditorRunTest : public ztest::ShippedGameRunTest {
protected:
    void SetUp() override {
        ShippedGameRunTest::SetUp();
        UseLogoScreen();
        WindowHandlersOf(1) = WindowHandlers{&LevelInput, &LevelUpdate, &LevelRender};
        // The frame's window 59 reaches the editor the designer's program installs.
        WindowHandlersOf(59) = WindowHandlers{&EditorInput, &EditorUpdate, &EditorRender};
        E_Install();
        fs::copy(fs::path(ZE_TEST_DATA_DIR) / "levels", levels_.Path() / "levels");
        e_keys = EditorKeys{};
    }
    void TearDown() override {
        e_keys = EditorKeys{};
        LevelChoice = LevelChoiceState{};
        InstallEditor(EditorEntry{});
        ShippedGameRunTest::TearDown();
    }
    ztest::TempDir levels_;
};

TEST_F(EditorRunTest, F6InTheTestLevelOpensTheEditorAndControlXPlaysWhatWasSaved) {
    int skip = -1, key = -1, play = -1, t0 = -1, replay = -1;
    bool saw_editor = false;
    std::vector<LevelFileRecord> saved_main;
    const std::vector<std::pair<int, int>> stroke = {{1, 0}, {2, 0}, {3, 0}};
    Run(
        [&](HeadlessHge& hge, int frame) {
            if (frame == 1) {
                ztest::StartTestLevel("test_level");
                Dispatch.cheats = Dispatch.editor = true;
                z_engine::Lua::Instance().DoString("dir_leveldata = [[" + levels_.Str() + "/levels/]]");
            }
            const LogoScreenPhase phase = A13_Phase();
            if (phase.logos_active && !IsTransitionActive() && skip < 0) skip = frame;
            if (frame == skip) hge.SetKey(HGEK_ENTER, true);
            if (frame == skip + 1) hge.SetKey(HGEK_ENTER, false);
            if (phase.press_active && key < 0) key = frame + 2;
            if (frame == key) hge.SetKey(HGEK_LBUTTON, true);
            if (frame == key + 1) hge.SetKey(HGEK_LBUTTON, false);
            if (play < 0 && WindowRegistry::IsOpen(1) && IsLevelLoaded() && CurrentLevelPhase() == kLevelPlay) play = frame;
            if (play < 0) return;
            const int t = frame - play;
            if (t == 5) hge.SetKey(117, true);
            if (t == 6) hge.SetKey(117, false);
            if (t < 8) return;
            if (!WindowRegistry::IsOpen(59) && t0 < 0) return;
            saw_editor = true;
            if (t0 < 0) t0 = t;
            const int e = t - t0;
            const int offset = CurrentWideScreenOffset();
            auto at = [&](int c, int r) {
                hge.SetMouse(e_screen.cells[c][r].x + static_cast<float>(offset), e_screen.cells[c][r].y);
            };
            // A stroke of chips over three cells of the top row; then one cell more, undone.
            if (e >= 1 && e <= 3) at(stroke[e - 1].first, stroke[e - 1].second);
            if (e == 1) hge.SetKey(HGEK_LBUTTON, true);
            if (e == 4) hge.SetKey(HGEK_LBUTTON, false);
            if (e == 6) at(14, 0);
            if (e == 7) hge.SetKey(HGEK_LBUTTON, true);
            if (e == 8) hge.SetKey(HGEK_LBUTTON, false);
            if (e == 9) hge.SetMouse(-400, -400);
            if (e == 10) hge.SetKey(HGEK_CTRL, true);
            if (e == 11) hge.SetKey(HGEK_Z, true);
            if (e == 12) hge.SetKey(HGEK_Z, false);
            if (e == 13) hge.SetKey(83, true);
            if (e == 14) hge.SetKey(83, false);
            if (e == 15) {
                for (const EditorRecord& r : g_editor_model.arr[0].records[0])
                    if (r.InUse()) saved_main.push_back(r.n);
                hge.SetKey(88, true);
            }
            if (e == 16) hge.SetKey(88, false);
            if (e == 17) hge.SetKey(HGEK_CTRL, false);
            if (e > 16 && replay < 0 && WindowRegistry::IsOpen(1) && IsLevelLoaded() && CurrentLevelPhase() == kLevelPlay)
                replay = e;
            if (replay >= 0) EngineCore::RequestExit();
        },
        3000);
    ASSERT_GE(play, 0) << "the level never came into play";
    ASSERT_TRUE(saw_editor);
    ASSERT_GE(replay, 0) << "the level was not played again";
    EXPECT_TRUE(LevelChoice.editor_test);
    EXPECT_EQ(CurrentLevel.name, "test_level");
    // The three chips are in the saved file and on the board played from it; the undone one not.
    const std::string text = ztest::ReadWholeFile(levels_.Path() / "levels/test_level.lua");
    for (auto [c, r] : stroke) {
        const std::string rec = "{ id = 100; pos = {" + std::to_string(c) + "," + std::to_string(r) + "};";
        EXPECT_NE(text.find(rec), std::string::npos) << rec;
        const S_CELL& cell = s_gf[0].cell[c][r];
        EXPECT_EQ(std::count(cell.el_id, cell.el_id + cell.num_el, ElId::kChip), 1) << c << "," << r;
    }
    EXPECT_EQ(text.find("pos = {14,0};"), std::string::npos);
    // Exactly what the editor held is what the file lists.
    LevelDescription back;
    ASSERT_TRUE(E_ReadLevelFile("test_level", back).loaded);
    EXPECT_EQ(back.arrangements[0].lists[0], saved_main);
}

}  // namespace
