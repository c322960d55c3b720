// The game's own data folder: every descriptor it ships builds without a log line, and the real
// game, started over it, runs from its logo through loading and the prompt to the first screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/z_lua.h"
#include "engine/core/z_sound.h"
#include "engine/fx/z_fx.h"
#include "engine/particles/z_ps_manager.h"
#include "engine/resources/z_fnt.h"
#include "engine/scene/z_counter.h"
#include "engine/scene/z_node_factory.h"
#include "game/app/game_data.h"
#include "game/app/game_init.h"
#include "game/app/logo_screen.h"
#include "game/app/screen_transition.h"
#include "tests/game/app/game_run_fixture.h"

namespace {

class ShippedDataTest : public ztest::GameRunTest {
protected:
    void SetUp() override {
        GameRunTest::SetUp();
        SetHeadlessProgramFolder(std::string(ZE_TEST_DATA_DIR) + "/");
        GameData().DoString("debug = nil a13_intro = nil a3_map = nil g_interface = nil");
    }
    void TearDown() override {
        z_engine::Lua::Instance().DoString("TITLE = nil");
        GameRunTest::TearDown();
    }
    static void LogoInput() {
        ztest::game_run::HookScript();
        A13_Input();
    }
    static void UseLogoScreen() { WindowHandlersOf(13) = WindowHandlers{&LogoInput, &A13_Update, &A13_Render}; }
    static std::vector<std::string> Keys(const char* table) {
        const z_engine::LuaRef t = z_engine::Lua::Instance().GetGlobal(table);
        return t.IsTable() ? t.Keys() : std::vector<std::string>{};
    }
    static std::string LinesSince(const HeadlessHge& hge, std::size_t from) {
        std::string text;
        for (std::size_t i = from; i < hge.LogLines().size(); ++i) text += hge.LogLines()[i] + "\n";
        return text;
    }
};

TEST_F(ShippedDataTest, EveryDescriptorBuildsWithoutALogLine) {
    UseLogoScreen();
    std::string start_log, walk_log;
    int built = 0;
    Run([&](HeadlessHge& hge, int frame) {
        if (frame != 1) return;
        start_log = LinesSince(hge, 0);
        const std::size_t before = hge.LogLines().size();
        for (const std::string& name : Keys("NODES")) {
            z_engine::NodeFactory::Instance().GetNode(name);
            ++built;
        }
        for (const std::string& name : Keys("FX")) {
            z_engine::CFX fx;
            fx.Load(name, -1000, -1000, -1000, -1000);
            ++built;
        }
        for (const std::string& name : Keys("FONTS")) {
            EXPECT_TRUE(z_engine::GetFont(name, true)) << name;
            ++built;
        }
        for (const std::string& name : Keys("SOUNDS")) {
            EXPECT_TRUE(z_engine::SoundManager::Find(name, true)) << name;
            ++built;
        }
        for (const std::string& name : Keys("COUNTER")) {
            z_engine::CounterSet counter;
            counter.Load(name);
            EXPECT_TRUE(counter.IsLoaded()) << name;
            ++built;
        }
        for (const std::string& name : Keys("PS")) {
            EXPECT_NO_THROW(ParticleTemplateManager::LoadTemplate(name)) << name;
            ++built;
        }
        walk_log = LinesSince(hge, before);
        EngineCore::RequestExit();
    });
    EXPECT_GT(built, 40);
    EXPECT_EQ(walk_log, "");
    // The start itself, with the game data, the links and the logo screen, logs no error but the
    // end of the logo search (the first missing logo number).
    std::vector<std::string> errors;
    for (std::size_t at = start_log.find("| Error"); at != std::string::npos; at = start_log.find("| Error", at + 1))
        errors.push_back(start_log.substr(at, start_log.find('\n', at) - at));
    EXPECT_EQ(errors, std::vector<std::string>{"| Error     | can't find resouce : logo_2. | at z_resource_manager:60"})
        << start_log;
}

TEST_F(ShippedDataTest, TheRealGameRunsFromItsLogoThroughLoadingToTheNewPlayersIntro) {
    UseLogoScreen();
    bool saw_logo = false, saw_loading = false, saw_prompt = false;
    int skip_frame = -1, key_frame = -1, intro_frame = -1;
    Run(
        [&](HeadlessHge& hge, int frame) {
            const LogoScreenPhase phase = A13_Phase();
            saw_logo = saw_logo || (phase.logos_active && phase.logo_count == 1);
            saw_loading = saw_loading || phase.loading_active;
            // A key during the logo lets it run on to its end.
            if (phase.logos_active && !IsTransitionActive() && skip_frame < 0) skip_frame = frame;
            if (frame == skip_frame) hge.SetKey(HGEK_ENTER, true);
            if (frame == skip_frame + 1) hge.SetKey(HGEK_ENTER, false);
            if (phase.press_active && !saw_prompt) {
                saw_prompt = true;
                key_frame = frame + 2;
            }
            if (frame == key_frame) hge.SetKey(HGEK_LBUTTON, true);
            if (frame == key_frame + 1) hge.SetKey(HGEK_LBUTTON, false);
            if (intro_frame < 0 && WindowRegistry::IsOpen(23)) intro_frame = frame;
            if (intro_frame >= 0 && !IsTransitionActive()) EngineCore::RequestExit();
        },
        1200);
    EXPECT_TRUE(saw_logo);
    EXPECT_TRUE(saw_loading);
    EXPECT_TRUE(saw_prompt);
    EXPECT_GT(intro_frame, key_frame);
    EXPECT_FALSE(WindowRegistry::IsOpen(13));
}

}  // namespace
