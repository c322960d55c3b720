// The editor's tests: the shipped descriptors and layout loaded, the level folder a temporary one,
// and the editor's global state put back between tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/z_input.h"
#include "engine/core/z_lua.h"
#include "game/editor/editor_button.h"
#include "game/editor/editor_icons.h"
#include "game/editor/editor_model.h"
#include "game/editor/editor_screen.h"
#include "game/editor/element_bar.h"
#include "game/editor/level_file.h"
#include "game/editor/open_level.h"
#include "game/editor/tool_bars.h"
#include "game/progress/level_select.h"
#include "game/save/game_data.h"
#include "game/services/window_registry.h"
#include "tests/engine/scene/scene_fixture.h"

namespace ztest {

inline LevelFileRecord Rec(int id, int col, int row, int add = 0, int num = 0) {
    LevelFileRecord r{};
    r[RecordField::kId] = id;
    r[RecordField::kCol] = col;
    r[RecordField::kRow] = row;
    r[RecordField::kAdd] = add;
    r[RecordField::kNum] = num;
    return r;
}

class EditorTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ASSERT_EQ(z_engine::Lua::Instance().DoFile(std::string(ZE_TEST_DATA_DIR) + "/z_engine.lua"), 0);
        ASSERT_EQ(GameData().DoFile(std::string(ZE_TEST_DATA_DIR) + "/z_game.lua"), 0);
        RunLua("dir_leveldata = [[" + dir_.Str() + "/]]");
        WindowRegistry::Init();
        LevelChoice = LevelChoiceState{};
        ResetEditor();
        e_keys = EditorKeys{};
        E_BindKeys();
        E_LoadButtonTemplates();
    }
    void TearDown() override {
        ResetEditor();
        e_keys = EditorKeys{};
        GameData().DoString("e_main = nil");
        RunLua("dir_leveldata = nil");
        SceneTest::TearDown();
    }
    static void ResetEditor() {
        g_editor_model = EditorModel{};
        e_screen = EditorScreenState{};
        g_element_bar = ElementBar{};
        g_kit_bar = KitBar{};
        g_list_bar = ListBar{};
        g_draw_bar = DrawBar{};
        g_arrangement_bar = ArrangementBar{};
        g_system_bar = SystemBar{};
        g_open_level = OpenLevelWindow{};
        EditorLevel = LevelDescription{};
    }
    // A level file in the temporary level folder.
    void WriteLevel(const std::string& name, const std::string& text) { dir_.Write(name + ".lua", text); }
    std::string ReadLevel(const std::string& name) const { return ReadWholeFile(dir_.Path() / (name + ".lua")); }
    // Opens the editor on a level file (window 59 and all its bars).
    void Open(const std::string& name) { E_Open(name, name); }
    // One editor frame: the mouse at (x, y), keys as the hook sets them, then input and drawing.
    void EditorFrame() {
        Step();
        E_Input();
        Scene([] { E_Render(); });
    }
    // A frame of 30 ms, the keys polled.
    void Step() {
        FrameMs(30);
        InputState::Update();
    }
    void MouseTo(float x, float y) { Hge().SetMouse(x, y); }
    void Key(int code, bool down) { Hge().SetKey(code, down); }
    // Presses and releases a key over two frames.
    void Tap(int code) {
        Key(code, true);
        EditorFrame();
        Key(code, false);
        EditorFrame();
    }
    // A click at a point: down in one frame, up in the next (the button latches it while drawn),
    // and the frame whose input takes it.
    void ClickAt(float x, float y, int button = 1) {
        MouseTo(x, y);
        EditorFrame();
        Tap(button);
        EditorFrame();
    }
    // The centre of a button, where a click takes it.
    static hgeVector Centre(const EditorButton& b) {
        return hgeVector(static_cast<float>(b.X() + b.Width() / 2), static_cast<float>(b.Y() + b.Height() / 2));
    }
    void Click(const EditorButton& b, int button = 1) {
        const hgeVector c = Centre(b);
        ClickAt(c.x, c.y, button);
    }
    // The records in use of the current list, in slot order.
    static std::vector<LevelFileRecord> InUse() {
        std::vector<LevelFileRecord> out;
        for (const EditorRecord& r : g_editor_model.CurrentList())
            if (r.InUse()) out.push_back(r.n);
        return out;
    }

    TempDir dir_;
};

}  // namespace ztest
