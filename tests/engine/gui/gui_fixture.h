// Shared set-up of the GUI tests: the scene set-up with a cursor stack, descriptor tables for
// buttons built from plain nodes and fading effects, and frames of scripted mouse input. Without
// a sound device every sound an element plays logs "sound not found [name]", which the tests
// count.
#pragma once

#include <string>
#include <vector>

#include <boost/format.hpp>

#include "engine/core/z_input.h"
#include "engine/gui/z_gui_element.h"
#include "engine/gui/z_gui_factory.h"
#include "engine/scene/z_cursor.h"
#include "platform/hge/hge_types.h"
#include "tests/engine/scene/scene_fixture.h"

namespace ztest {

// `at(x, y)` is a node_data table at that place with unit scales. The button "ok" (100 x 40 at
// (200, 100)) fades its normal look out and its cover look in over 100 ms when covered, and back
// when left; its sounds are "s_cover", "s_uncover", "s_down" and "s_up", its cursor "hand".
inline const char* const kGuiData = R"(
function at(x, y) return { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } end
NODES = {
  vis_normal = { type = 0, id = "vis_normal", node_data = at(0, 0) },
  vis_cover = { type = 0, id = "vis_cover", node_data = at(0, 0) },
  vis_pressed = { type = 0, id = "vis_pressed", node_data = at(0, 0) },
  vis_constant = { type = 0, id = "vis_constant", node_data = at(0, 0) },
  txt = { type = 4, id = "txt", node_data = at(0, 0) },
  label = { type = 4, id = "label", text = "own", node_data = at(0, 0) },
}
FX = {
  fade_out = { stopflags = 1, lifetime = 100, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, 255, 255, 100, 0, 0 } } },
  fade_in = { stopflags = 1, lifetime = 100, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, 0, 0, 100, 255, 255 } } },
}
CURSOR = { arrow = { node = "vis_constant", system_icon = "arrow" }, hand = { node = "vis_constant", system_icon = "hand" } }
function button(name, x, y)
  return { type = 1, name = name, width = 100, height = 40, node_data = at(x, y),
    constant_node = "vis_constant", normal_visual = "vis_normal", cover_visual = "vis_cover",
    pressed_visual = "vis_pressed", normal_text = "txt", cover_text = "txt", pressed_text = "txt", text = "OK",
    fx_normal_cover = "fade_out", fx_txt_normal_cover = "fade_out", fx_cover_cover = "fade_in", fx_txt_cover_cover = "fade_in",
    fx_normal_uncover = "fade_in", fx_txt_normal_uncover = "fade_in", fx_cover_uncover = "fade_out", fx_txt_cover_uncover = "fade_out",
    cover_sound = "s_cover", uncover_sound = "s_uncover", down_sound = "s_down", up_sound = "s_up", cover_cursor = "hand" }
end
GUI = { ok = button("ok", 200, 100) }
)";

class GuiTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RunLua(kGuiData);
        z_engine::CursorManager::Init();
        z_engine::CursorManager::PushCursor("arrow");  // the bottom entry, which is never popped
    }
    void TearDown() override {
        z_engine::CursorManager::Release();
        RunLua("GUI = nil CURSOR = nil at = nil button = nil");
        SceneTest::TearDown();
    }

    static z_engine::GuiFactory& Factory() { return z_engine::GuiFactory::Instance(); }
    static z_engine::Gui::Element& AsElement(const z_engine::NodePtr& n) {
        return static_cast<z_engine::Gui::Element&>(*n);
    }

    // Places the nodes as a screen would before its first frame.
    static void Place(const z_engine::NodePtr& root) { root->UpdateTransform(true); }

    // One frame: the mouse at (x, y) with the left button held or not, input polled, the element
    // stepped, then its tree ticked and placed as the screen's drawing would.
    void Step(const z_engine::NodePtr& root, float x, float y, bool left_down, float seconds = 0.02f) {
        Hge().SetMouse(x, y);
        Hge().SetKey(HGEK_LBUTTON, left_down);
        Hge().SetFrameDelta(seconds);
        Hge().StepFrame();
        InputState::Update();
        AsElement(root).UpdateElement();
        root->Tick(true);
        root->UpdateTransform(true);
    }

    int Sounds(const std::string& name) const {
        return CountLog((boost::format("sound not found [%1%]") % name).str());
    }
};

}  // namespace ztest
