// Every effect table the game ships ("scenery_effects" of z_game.lua), run headless for 10,000
// frames over the shipped art: no log line, the slot counts within their caps, and each effect
// busy the way its table means.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/save/game_data.h"
#include "game/scenery/chains_effect.h"
#include "game/scenery/clouds_effect.h"
#include "game/scenery/flying_objects.h"
#include "game/scenery/level_background.h"
#include "game/scenery/surf_effect.h"
#include "tests/game/scenery/effects_fixture.h"

namespace {

// Run steps 16 ms a frame, so this is 160,000 ms, or 160 seconds of effect time. The surf test
// takes half of it as a bound, while the launch and relaunch bounds are set apart from it: a much
// shorter run could miss those without any effect being at fault.
constexpr int kFrames = 10000;

// One fixture serves both the plain tests and the parameterized one. GetParam() works only in a
// TEST_P body, so the other tests name their tables themselves.
class ShippedEffectsTest : public ztest::EffectsTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        // File names are relative to the program folder, which the data folder is.
        cwd_ = std::filesystem::current_path();
        std::filesystem::current_path(ZE_TEST_DATA_DIR);
        // A failed ASSERT here skips the test's body but not TearDown, so the folder saved above
        // is put back even when a script does not load.
        ASSERT_EQ(z_engine::Lua::Instance().DoFile("z_engine.lua"), 0) << LogText();
        z_engine::LoadTextureDescriptors();
        ASSERT_EQ(GameData().DoFile("z_game.lua"), 0) << LogText();
    }
    void TearDown() override {
        // The current folder belongs to the whole process: left changed, it would shift every
        // relative path used by later tests in the same program.
        std::filesystem::current_path(cwd_);
        GameData().DoString("scenery_effects = nil");
        z_engine::Lua::Instance().DoString("TEXTURES = nil");
        EffectsTest::TearDown();
    }
    z_engine::LuaRef Shipped(const std::string& name) { return GameData().GetGlobal("scenery_effects")[name]; }

    // Runs the frames; each frame the check sees the effect after its render.
    void Run(const std::function<void()>& render, const std::function<void(int)>& check) {
        for (int frame = 0; frame < kFrames; ++frame) {
            Step(16, render);
            check(frame);
            // An ASSERT inside a check leaves only that lambda, not the test, so the loop has to
            // look for the failure itself. Without this a broken rule would be reported again on
            // each remaining frame. An earlier EXPECT that failed also ends the run, after its
            // first frame.
            if (HasFailure()) return;
        }
    }

    std::filesystem::path cwd_;
};

TEST_F(ShippedEffectsTest, TheCloudsHandOverEndlesslyWithinTheirSlots) {
    CloudsEffect clouds;
    clouds.Load(Shipped("clouds"));
    ASSERT_TRUE(clouds.IsActive());
    const int count = clouds.CloudCount();
    EXPECT_EQ(count, 7);
    int handed_over = 0;
    Run([&] { clouds.Render(); },
        [&](int) {
            ASSERT_LE(clouds.UsedSlots(), CloudsEffect::kSlots);
            // A cloud number may be held by several slots at once, as when a passed cloud's
            // successor is already out, but never by none.
            for (int n = 0; n < count; ++n) {
                int of_cloud = 0;
                for (int s = 0; s < CloudsEffect::kSlots; ++s) of_cloud += clouds.IsUsed(s) && clouds.CloudNumber(s) == n;
                ASSERT_GE(of_cloud, 1) << "every line of clouds goes on";
            }
            // This adds one per passed slot per frame, not one per handover: a cloud that stays
            // passed for 50 frames adds 50. Only whether the sum is above zero says anything.
            for (int s = 0; s < CloudsEffect::kSlots; ++s) handed_over += clouds.IsUsed(s) && clouds.HasPassed(s);
        });
    EXPECT_GT(handed_over, 0);
    EXPECT_EQ(clouds.CloudCount(), count);
    EXPECT_TRUE(LogText().empty()) << LogText();
}

TEST_P(ShippedEffectsTest, TheFlyingObjectsComeAndGo) {
    FlyingObjectsEffect flying;
    flying.Load(Shipped(GetParam()));
    ASSERT_GT(flying.ObjectCount(), 0);
    ASSERT_LE(flying.ObjectCount(), FlyingObjectsEffect::kObjects);
    int launches = 0;
    // Nothing counts as flying before the first frame, so an object already up at the first check
    // is a launch. After that only the change from idle to flying counts: idle, flying, flying,
    // idle, flying makes two.
    bool was[FlyingObjectsEffect::kObjects] = {};
    Run([&] { flying.Render(); },
        [&](int) {
            for (int i = 0; i < flying.ObjectCount(); ++i) {
                launches += flying.IsFlying(i) && !was[i];
                was[i] = flying.IsFlying(i);
            }
        });
    EXPECT_GT(launches, 2 * flying.ObjectCount()) << "each object comes back again and again";
    EXPECT_TRUE(LogText().empty()) << LogText();
}

// Each string is a key of "scenery_effects" and gives one instance of the test above.
INSTANTIATE_TEST_SUITE_P(Tables, ShippedEffectsTest, ::testing::Values("eagles", "wisps"));

TEST_F(ShippedEffectsTest, TheChainsRelaunchTheirCopiesWithoutEnd) {
    ChainsEffect chains;
    chains.Load(Shipped("chains"));
    ASSERT_TRUE(chains.IsActive());
    ASSERT_EQ(chains.ChainCount(), 2);
    int relaunches = 0;
    z_engine::FXPtr last = chains.NodeA(0)->GetFx();
    Run([&] { chains.Render(); },
        [&](int) {
            ASSERT_LE(chains.ChainCount(), ChainsEffect::kChains);
            // A relaunch shows as another FX on the node than it had the frame before. Only the
            // first chain's A copy is watched.
            if (chains.NodeA(0)->GetFx() != last) ++relaunches;
            last = chains.NodeA(0)->GetFx();
        });
    EXPECT_GE(relaunches, 1);
    EXPECT_TRUE(LogText().empty()) << LogText();
}

// The world map's two kinds of drifting clouds over two whole passes, as the map drives them
// (Update, then each copy stepped): every copy keeps drifting on and none catches up with another,
// so no cloud stands on another as a copy a few pixels off.
TEST_F(ShippedEffectsTest, TheMapsCloudsDriftOnKeepingTheirCopiesApart) {
    for (const char* kind : {"cloud1", "cloud2"}) {
        SCOPED_TRACE(kind);
        const z_engine::LuaRef table = GameData().GetGlobal("a33_anim")[kind];
        ChainsEffect chains;
        chains.Load(table["effect_ch"]);
        ASSERT_EQ(chains.ChainCount(), 2);
        // Lua tables count from 1, so this is the first chain's length; it sets the least distance
        // for the copies of both chains.
        const float length = table["effect_ch"]["chains"][1]["length"].ToFloat();
        std::vector<z_engine::NodePtr> copies;
        for (int c = 0; c < 2; ++c) copies.insert(copies.end(), {chains.NodeA(c), chains.NodeB(c)});
        std::vector<float> last(copies.size());
        // Starting from the real positions makes the first frame count too: a copy that does not
        // move in it fails at once.
        for (std::size_t i = 0; i < copies.size(); ++i) last[i] = copies[i]->GetPosition().x;
        int relaunches = 0;
        // 100 ms a frame: two passes of the slower kind.
        for (int frame = 0; frame < 7000 && !HasFailure(); ++frame) {
            Step(100, [&] {
                chains.Update();
                for (const z_engine::NodePtr& n : copies) z_engine::UpdateAndDrawNode(n);
            });
            for (std::size_t i = 0; i < copies.size(); ++i) {
                const float x = copies[i]->GetPosition().x;
                // The copies drift to the right, so a smaller x means that one went back to its
                // start.
                relaunches += x < last[i];
                ASSERT_NE(x, last[i]) << "copy " << i << " stands still at " << x << " on frame " << frame;
                last[i] = x;
                // All copies have been stepped by now, so both positions are of the same frame.
                // Going only up to i checks each of the six pairs once, across the two chains as
                // well; a length of 1000 would ask for more than 250 pixels between any two.
                for (std::size_t j = 0; j < i; ++j)
                    ASSERT_GT(std::fabs(x - copies[j]->GetPosition().x), length / 4)
                        << "copies " << j << " and " << i << " at " << x << " on frame " << frame;
            }
        }
        EXPECT_GE(relaunches, 4) << "each copy comes round again";
    }
    EXPECT_TRUE(LogText().empty()) << LogText();
}

TEST_F(ShippedEffectsTest, TheSurfKeepsSpawningWithinItsSlotsAndTheSeaScrolls) {
    SurfEffect surf;
    ScrollStrip strip;
    surf.Load(Shipped("surf"));
    strip.Load(Shipped("strip"));
    ASSERT_TRUE(surf.IsActive());
    ASSERT_TRUE(strip.IsActive());
    int most = 0, frames_alive = 0;
    float last_offset = 0;
    int moved = 0;
    Run(
        [&] {
            strip.Render();
            surf.Render();
        },
        [&](int) {
            ASSERT_LE(surf.LiveCount(), SurfEffect::kSlots);
            ASSERT_LE(surf.LiveCount(), 24) << "never above the largest target";
            most = std::max(most, surf.LiveCount());
            frames_alive += surf.LiveCount() > 0;
            moved += strip.Offset() != last_offset;
            last_offset = strip.Offset();
            // Zero is outside the range and the upper end inside: a strip scrolled towards zero
            // wraps onto the far end of its frame, as one 100 high moved back by 500 rests at 100.
            ASSERT_GT(strip.Offset(), 0);
            ASSERT_LE(strip.Offset(), 1366);
        });
    EXPECT_GT(most, 5);
    EXPECT_GT(frames_alive, kFrames / 2);
    EXPECT_GT(moved, kFrames / 2);
    EXPECT_TRUE(LogText().empty()) << LogText();
}

// The level backgrounds' files give their scenarios' effects: what each file's tables start goes
// on over the scenario's frames, without a log line.
TEST_F(ShippedEffectsTest, EachBackgroundFileStartsItsScenariosEffects) {
    // "clouds" and "chains" are counts within one effect, but "flying" is the number of flying
    // effects that hold objects, however many each holds. Zero stands for an effect that the file
    // does not start.
    struct Case {
        const char* name;
        int clouds, chains, flying;
    };
    for (const Case& c : {Case{"g_back_gold", 5, 0, 0}, Case{"g_back_heart", 0, 3, 0}, Case{"g_back_laureal", 0, 0, 5},
                          Case{"g_back_crystal", 0, 0, 0}, Case{"g_back_flower", 0, 0, 0}}) {
        const z_engine::LuaData data = z_engine::LoadLuaDataFile(std::string("data/g_back/") + c.name + ".lua");
        ASSERT_TRUE(data.Ok()) << c.name << data.Error();
        BackgroundScenario* scenario = BackgroundScenario::ForName(c.name);
        ASSERT_NE(scenario, nullptr) << c.name;
        scenario->Load(1, data.Globals());
        EXPECT_EQ(scenario->Clouds().IsActive() ? scenario->Clouds().CloudCount() : 0, c.clouds) << c.name;
        EXPECT_EQ(scenario->Chains().IsActive() ? scenario->Chains().ChainCount() : 0, c.chains) << c.name;
        int flying = 0, launches = 0;
        // Declared inside the loop, so each file begins with nothing flying and no launch is
        // carried over from the last one.
        bool was[BackgroundScenario::kMaxFlying][FlyingObjectsEffect::kObjects] = {};
        for (int i = 0; i < BackgroundScenario::kMaxFlying; ++i) flying += scenario->Flying(i).ObjectCount() > 0;
        EXPECT_EQ(flying, c.flying) << c.name;
        Run([&] { scenario->Render(); },
            [&](int) {
                for (int i = 0; i < BackgroundScenario::kMaxFlying; ++i) {
                    const FlyingObjectsEffect& f = scenario->Flying(i);
                    for (int k = 0; k < f.ObjectCount(); ++k) {
                        launches += f.IsFlying(k) && !was[i][k];
                        was[i][k] = f.IsFlying(k);
                    }
                }
            });
        // Without flying objects the bound would be 0 > 0 and fail. For "g_back_laureal" it asks
        // for more than 10 launches, summed over its five effects.
        if (c.flying > 0) {
            EXPECT_GT(launches, 2 * c.flying) << c.name << ": each object comes back again and again";
        }
        EXPECT_TRUE(LogText().empty()) << c.name << LogText();
    }
}

}  // namespace
