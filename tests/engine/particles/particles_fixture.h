// Shared set-up of the particle tests: a headless platform interface that can draw, the emitter
// and affector types registered, a fixed seed, and the descriptor tables cleared afterwards.
#pragma once

#include <string>
#include <vector>

#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/particles/z_factory_lua.h"
#include "engine/particles/z_ps_manager.h"
#include "tests/support/engine_fixture.h"

namespace ztest {

class ParticleTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        ASSERT_TRUE(Hge().System_Initiate());
        z_engine::RegisterEmitterTypes();
        z_engine::RegisterAffectorTypes();
        EngineRandom::Seed(1234);
    }
    void TearDown() override {
        ParticleTemplateManager::Clear();
        z_engine::Lua::Instance().DoString("PS = nil IMAGES = nil TEXTURES = nil NODES = nil");
        HeadlessTest::TearDown();
    }
    void RunLua(const std::string& chunk) { ASSERT_EQ(z_engine::Lua::Instance().DoString(chunk), 0) << chunk; }
    LuaRef Global(const std::string& name) { return z_engine::Lua::Instance().GetGlobal(name); }

    // The platform clock advances by one frame: what EngineTime::GetDelta reads.
    void Frame(float seconds) {
        Hge().SetFrameDelta(seconds);
        Hge().StepFrame();
    }

    template <class F>
    const std::vector<hgeQuad>& Scene(F draw) {
        Hge().Gfx_BeginScene(0);
        draw();
        Hge().Gfx_EndScene();
        return Hge().Quads();
    }

    // A fresh pool of n particles and the pointer array the emitters and affectors take.
    struct Pool {
        explicit Pool(int n) : records(static_cast<std::size_t>(n)) {
            for (z_engine::Particle& p : records) pointers.push_back(&p);
        }
        z_engine::Particle** Data() { return pointers.data(); }
        int Size() const { return static_cast<int>(records.size()); }
        std::vector<z_engine::Particle> records;
        std::vector<z_engine::Particle*> pointers;
    };
};

}  // namespace ztest
