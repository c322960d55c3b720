// The engine frame's part in particle effects: the emitter and affector types are known after
// Init, templates load from "PS" on request, and Shutdown lets them go.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/z_config.h"
#include "engine/frame/z_core.h"
#include "engine/particles/z_ps_manager.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/engine_reset.h"

namespace {

// Runs the engine headless from a temporary folder, taking one particle template from script text
// through Init, an explicit load and Shutdown. The fixture resets the engine on both sides of a
// test, because the state it touches is global and would carry over into the next one.
bool NoFrame() { return false; }

class ParticleStartTest : public ::testing::Test {
protected:
    ztest::TempDir dir;
    // Captured when the fixture is constructed, before SetUp runs, so TearDown can put the process
    // back where it started.
    std::filesystem::path old_cwd = std::filesystem::current_path();

    void SetUp() override {
        ztest::ResetEngine();
        EngineConfig::SetDefaults();
        InstallHgeBackend(&HeadlessBackend());
        SetHeadlessProgramFolder(dir.Str());
        EngineCore::SetProductId("ParticleStartTest");
        EngineCore::SetPortable(true);
        EngineCore::SetFrameFunc(&NoFrame);
        dir.Write("userdata/config.lua", "CONFIG = { fullscreen = false }");
    }
    void TearDown() override {
        ztest::ResetEngine();
        SetHeadlessProgramFolder("");
        // TearDown runs before dir is destroyed, so the process is no longer inside the temporary
        // folder by then.
        std::filesystem::current_path(old_cwd);
    }
};

TEST_F(ParticleStartTest, TemplatesLoadAfterInitAndAreClearedAtShutdown) {
    // One template holding one emitter and one affector, which gives the three counts of 1 checked
    // below.
    dir.Write("z_engine.lua", ztest::EmptyEngineTables() +
              "PS = { glow = { emitters = { { type = 'ellipse_border', position = {0, 0} } },"
              "                affectors = { { type = 'tangential_force', position = {0, 0} } } } }");
    ASSERT_TRUE(EngineCore::Init());
    EXPECT_EQ(ParticleTemplateManager::GetTemplateCount(), 0);  // loaded by the loading sequence
    EngineCore::LoadParticleTemplates();
    // ASSERT rather than EXPECT: a failed load stops here, before glow is dereferenced.
    ASSERT_EQ(ParticleTemplateManager::GetTemplateCount(), 1);
    const z_engine::TemplatePtr glow = ParticleTemplateManager::FindTemplate("glow");
    ASSERT_EQ(glow->GetEmitterCount(), 1);
    EXPECT_EQ(glow->GetEmitter(0)->GetType(), "ellipse_border");
    ASSERT_EQ(glow->GetAffectorCount(), 1);
    EXPECT_EQ(glow->GetAffector(0)->GetType(), "tangential_force");
    EngineCore::Shutdown();
    // glow is still in scope, so this checks the manager's own count, not the template's lifetime.
    EXPECT_EQ(ParticleTemplateManager::GetTemplateCount(), 0);
}

}  // namespace
