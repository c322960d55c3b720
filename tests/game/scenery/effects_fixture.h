// Shared set-up of the scenery effects' tests: the headless scene with an empty 512x512 sheet for
// the tests' images, the effect tables given as Lua text, frames of whole milliseconds that also
// drive the tick pulse, and the wide view as the game sets it.
#pragma once

#include <string>

#include <boost/pointer_cast.hpp>

#include "engine/core/z_lua.h"
#include "engine/fx/z_fx.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/resources/z_texture.h"
#include "game/services/game_timer.h"
#include "game/services/geometry.h"
#include "tests/engine/scene/scene_fixture.h"

namespace ztest {

class EffectsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        z_engine::InitTextures();
        sheet_ = boost::dynamic_pointer_cast<z_engine::Texture>(
            z_engine::ResourceManager::Create("texture", "sheet", "effects_test"));
        ASSERT_TRUE(sheet_ && sheet_->CreateEmpty(512, 512));
        TickClock::Init();
        WideViewRect = hgeRect(-171, 0, 1195, 768);
    }
    void TearDown() override {
        sheet_.reset();
        z_engine::Lua::Instance().DoString("T = nil");
        SceneTest::TearDown();
    }

    // The table the text builds, as an effect's Load is given it.
    z_engine::LuaRef Table(const std::string& text) {
        RunLua("T = " + text);
        return z_engine::Lua::Instance().GetGlobal("T");
    }
    // One frame of the milliseconds: the clock and the tick pulse advance, then the effect's
    // render runs inside a scene.
    template <class F>
    void Step(int ms, F render) {
        FrameMs(ms);
        TickClock::Frame();
        Scene(render);
    }
    static hgeVector Start(const z_engine::NodePtr& n) { return n->GetFx()->GetStartPoint(); }
    static hgeVector End(const z_engine::NodePtr& n) { return n->GetFx()->GetEndPoint(); }

private:
    z_engine::TexturePtr sheet_;
};

}  // namespace ztest
