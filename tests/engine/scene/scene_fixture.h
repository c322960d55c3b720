// Shared set-up of the scene tests: a headless platform interface that can draw, descriptor
// tables loaded into the shared Lua state and cleared afterwards, and a node kind that records
// its steps and draws.
#pragma once

#include <string>
#include <vector>

#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/scene/z_node.h"
#include "engine/scene/z_node_registry.h"
#include "tests/support/engine_fixture.h"

namespace ztest {

// Writes its id to a shared list on every Render; counts its updates.
class ProbeNode : public z_engine::BasicNode {
public:
    ProbeNode(std::vector<std::string>* drawn, const std::string& id) : drawn_(drawn) { SetId(id); }
    z_engine::NodePtr Clone() const override { return z_engine::NodePtr(new ProbeNode(*this)); }
    void Update() override { ++updates; }
    void Render() override { drawn_->push_back(GetId()); }
    int updates = 0;

private:
    ProbeNode(const ProbeNode&) = default;
    std::vector<std::string>* drawn_;
};

class SceneTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        ASSERT_TRUE(Hge().System_Initiate());
        EngineRandom::Seed(4321);
    }
    void TearDown() override {
        z_engine::NodeRegistry::Instance().Clear();
        z_engine::Lua::Instance().DoString("NODES = nil COUNTER = nil IMAGES = nil FX = nil");
        HeadlessTest::TearDown();
    }
    void RunLua(const std::string& chunk) { ASSERT_EQ(z_engine::Lua::Instance().DoString(chunk), 0); }

    // Advances the platform clock by one frame of the given length.
    void Frame(float seconds) {
        Hge().SetFrameDelta(seconds);
        Hge().StepFrame();
    }
    // A frame of whole milliseconds, as the millisecond clients read it.
    void FrameMs(int ms) { Frame((static_cast<float>(ms) + 0.5f) / 1000.0f); }

    template <class F>
    const std::vector<hgeQuad>& Scene(F draw) {
        Hge().Gfx_BeginScene(0);
        draw();
        Hge().Gfx_EndScene();
        return Hge().Quads();
    }

    z_engine::NodePtr Probe(const std::string& id) { return z_engine::NodePtr(new ProbeNode(&drawn, id)); }
    static ProbeNode& AsProbe(const z_engine::NodePtr& n) { return static_cast<ProbeNode&>(*n); }

    std::vector<std::string> drawn;
};

}  // namespace ztest
