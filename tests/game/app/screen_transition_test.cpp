// The screen router: its phases, the frame in which it switches the screens, what each
// transition closes and opens, which sounds it plays, and the change-of-player log lines.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <set>
#include <string>
#include <vector>

#include "engine/core/z_lua.h"
#include "engine/core/z_platform.h"
#include "engine/core/z_string.h"
#include "engine/resources/z_texture.h"
#include "engine/resources/z_texture_preload.h"
#include "platform/system/image_decode.h"
#include "engine/scene/z_node_registry.h"
#include "game/app/screen_transition.h"
#include "game/level/level_screen.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/services/game_log.h"
#include "game/services/window_registry.h"
#include "tests/support/engine_fixture.h"

namespace {

using enum TransitionId;

// Every covering node plays a 100 ms effect, except the fade-in of the exit, which has none.
constexpr const char* kCovers = R"(
FX = { cover = { stopflags = 1, lifetime = 100, pos = { 0, 0, 0, 0 } } }
local function cover() return { fx = "cover", node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } } end
NODES = {
  trans_cloud_start_3 = cover(), trans_cloud_end_3 = cover(),
  trans_cloud_start_3_loading = cover(), trans_cloud_end_3_loading = cover(),
  trans_empty_start = cover(), trans_empty_end = cover(), trans_fadeout = cover(),
}
)";

class ScreenTransitionTest : public ztest::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        ASSERT_TRUE(Hge().System_Initiate());
        ASSERT_EQ(z_engine::Lua::Instance().DoString(kCovers), 0);
        WindowRegistry::Init();
        InitTransition();
        // A level won by an earlier run leaves its reel pending; the map here opens alone.
        PlayerProfile.reel_name.clear();
    }
    void TearDown() override {
        // A level a case entered is left, as the router would before the next case's screens.
        LevelLeave();
        InitTransition();
        WindowRegistry::Init();
        GameLog::SetEnabled(false);
        z_engine::Context().user_data_folder.clear();
        z_engine::NodeRegistry::Instance().Clear();
        z_engine::Lua::Instance().DoString("NODES = nil FX = nil");
        HeadlessTest::TearDown();
    }
    // One game frame of 40 ms: the pictures loading ahead, the router's step, then its drawing,
    // which runs the cover's effect.
    void Frame() {
        Hge().SetFrameDelta(0.0405f);
        Hge().StepFrame();
        z_engine::TexturePreload::Step();
        UpdateTransition();
        RenderTransition();
    }
    void RunToEnd() {
        for (int i = 0; i < 50 && IsTransitionActive(); ++i) Frame();
    }
    static std::set<int> OpenWindows() {
        std::set<int> open;
        for (int id = 0; id < WindowRegistry::kWindowCount; ++id)
            if (WindowRegistry::IsOpen(id)) open.insert(id);
        return open;
    }
    static void OpenAll(const std::set<int>& ids) {
        for (int id : ids) WindowRegistry::Open(id);
    }
    int Sounds(const std::string& name) const { return CountLog("sound not found [" + name + "]"); }
    ztest::TempDir dir_;
};

TEST_F(ScreenTransitionTest, SwitchesTheScreensInTheFirstFrameAfterTheCoverIsCompleteAndEndsAfterTheOpening) {
    WindowRegistry::Open(13);
    EXPECT_EQ(TransitionTarget(), std::nullopt);
    StartTransition(LogoToMap);
    EXPECT_TRUE(IsTransitionStarting());
    EXPECT_EQ(TransitionTarget(), LogoToMap);

    std::vector<int> switch_frame, end_frame;
    for (int frame = 1; frame <= 10; ++frame) {
        const bool was_closing = IsTransitionStarting();
        const bool was_active = IsTransitionActive();
        Frame();
        if (was_closing && !IsTransitionStarting()) switch_frame.push_back(frame);
        if (was_active && !IsTransitionActive()) end_frame.push_back(frame);
        // The logo screen stays until the switch; the map opens with it.
        EXPECT_EQ(WindowRegistry::IsOpen(13), switch_frame.empty()) << frame;
        EXPECT_EQ(WindowRegistry::IsOpen(3), !switch_frame.empty()) << frame;
        if (IsTransitionActive()) {
            EXPECT_EQ(TransitionTarget(), LogoToMap);
        }
    }
    // The 100 ms cover has run out in the third frame's drawing (120 ms): the fourth switches.
    EXPECT_EQ(switch_frame, std::vector<int>{4});
    EXPECT_EQ(end_frame, std::vector<int>{7});
    EXPECT_EQ(TransitionTarget(), std::nullopt);
}

// The map's pictures load while the cover closes, a step a frame, and the cover stays closed until
// the last has: here five pictures of a step each hold it one frame past its 100 ms.
TEST_F(ScreenTransitionTest, TheMapsPicturesLoadAStepAFrameUnderTheCoverWhichWaitsForTheLast) {
    const int w = 800, h = 700;  // more texels than one step hands over
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < texels.size(); ++i) texels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    std::string table = "TEXTURES = {";
    for (int i = 0; i < 5; ++i) {
        const std::string path = dir_.Str() + "/p" + std::to_string(i) + ".png";
        ASSERT_TRUE(platform::WritePng(path.c_str(), w, h, texels.data()));
        table += " p" + std::to_string(i) + " = { file = '" + path + "', group = '" + (i < 3 ? "33" : "3") + "' },";
    }
    ASSERT_EQ(z_engine::Lua::Instance().DoString(table + " }"), 0);
    z_engine::InitTextures();
    const auto loaded = [] {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            n += boost::dynamic_pointer_cast<z_engine::Texture>(z_engine::ResourceManager::Find("p" + std::to_string(i)))
                     ->IsLoaded();
        return n;
    };
    WindowRegistry::Open(13);
    StartTransition(LogoToMap);
    int switch_frame = 0;
    for (int frame = 1, before = 0; frame <= 8 && !switch_frame; ++frame) {
        Frame();
        EXPECT_LE(loaded() - before, 1) << frame;
        before = loaded();
        if (!IsTransitionStarting()) switch_frame = frame;
    }
    EXPECT_EQ(switch_frame, 5);
    EXPECT_EQ(loaded(), 5);
    EXPECT_EQ(Hge().TexturePixels(boost::dynamic_pointer_cast<z_engine::Texture>(z_engine::ResourceManager::Find("p4"))
                                      ->GetHandle()),
              texels);
    RunToEnd();
    EXPECT_EQ(CountLog("can't load texture"), 0) << LogText();
}

// What the screen left behind in the start-up and game data states is collected over the frames
// after the switch, a step a frame, and not in the switch's own frame, which draws the new screen.
TEST_F(ScreenTransitionTest, TheGarbageOfTheScreenLeftIsCollectedStepByStepAfterTheSwitch) {
    z_engine::Lua* states[] = {&z_engine::Lua::Instance(), &GameData()};
    const auto kib = [](z_engine::Lua* lua) { return lua_gc(lua->State(), LUA_GCCOUNT, 0); };
    int live[2] = {}, held[2] = {};
    for (int i = 0; i < 2; ++i) {
        live[i] = kib(states[i]);
        ASSERT_EQ(states[i]->DoString("do local t = {} for i = 1, 40000 do t[i] = { i } end end"), 0);
        held[i] = kib(states[i]);
        ASSERT_GT(held[i] - live[i], 1000) << i;
    }
    WindowRegistry::Open(13);
    StartTransition(LogoToMap);
    while (IsTransitionStarting()) Frame();
    for (int i = 0; i < 2; ++i) EXPECT_GT(kib(states[i]), held[i] - 100) << i;
    int frames = 0;
    for (; frames < 60 && (kib(states[0]) > live[0] + 200 || kib(states[1]) > live[1] + 200); ++frames) Frame();
    EXPECT_LT(frames, 60) << kib(states[0]) << " " << kib(states[1]);
    EXPECT_GT(frames, 1);
}

TEST_F(ScreenTransitionTest, ARequestWhileOneRunsIsRefusedEvenInTheSameFrame) {
    StartTransition(MapToLevel);
    StartTransition(AbortToMap);
    EXPECT_EQ(TransitionTarget(), MapToLevel);
    Frame();
    StartTransition(Quit);
    EXPECT_EQ(TransitionTarget(), MapToLevel);
    StartTransition(static_cast<TransitionId>(27));  // no such transition
    RunToEnd();
    StartTransition(static_cast<TransitionId>(-1));
    EXPECT_FALSE(IsTransitionActive());
}

TEST_F(ScreenTransitionTest, LogoOpeningsHaveNoClosingPhase) {
    for (TransitionId id : {LogoFadeIn, LogoTitleFadeIn}) {
        StartTransition(id);
        EXPECT_FALSE(IsTransitionStarting()) << static_cast<int>(id);
        EXPECT_TRUE(IsTransitionEnding()) << static_cast<int>(id);
        RunToEnd();
        EXPECT_FALSE(IsTransitionActive()) << static_cast<int>(id);
    }
}

TEST_F(ScreenTransitionTest, QuitAsksForTheExitAndEndsInTheFrameOfTheSwitch) {
    StartTransition(Quit);
    EXPECT_TRUE(IsTransitionStarting());
    Frame();  // the fade-in has no effect: its cover is complete at once
    EXPECT_FALSE(IsTransitionActive());
}

TEST_F(ScreenTransitionTest, ALevelThatCannotBePlayedIsLeftForTheMapWithANoticeAndAnAbortedOneWithout) {
    // Here no level file loads: the level entered is refused and asks for the map.
    OpenAll({13});
    StartTransition(LogoToLevel);
    RunToEnd();
    ASSERT_TRUE(IsLevelRefused());
    LevelUpdate();
    EXPECT_EQ(TransitionTarget(), AbortToMap);
    RunToEnd();
    EXPECT_EQ(OpenWindows(), (std::set<int>{3, 11, 33}));
    EXPECT_FALSE(IsLevelRefused());
    // A level the player aborts is left without one.
    WindowRegistry::Init();
    OpenAll({1, 4, 14});
    StartTransition(AbortToMap);
    RunToEnd();
    EXPECT_EQ(OpenWindows(), (std::set<int>{3, 33}));
}

struct SwitchCase {
    TransitionId id;
    std::set<int> before;
    std::set<int> after;
};

class TransitionSwitchTest : public ScreenTransitionTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(TransitionSwitchTest, ClosesAndOpensTheScreensOfTheTable) {
    const SwitchCase& c = GetParam();
    OpenAll(c.before);
    StartTransition(c.id);
    RunToEnd();
    EXPECT_EQ(OpenWindows(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, TransitionSwitchTest,
    ::testing::Values(SwitchCase{LogoToMap, {13}, {3, 33}}, SwitchCase{LogoToIntro, {13}, {23}},
                      SwitchCase{LogoToLevel, {13}, {1}}, SwitchCase{MapToFinal, {3, 33}, {23}},
                      SwitchCase{MapToMinigame, {3, 33, 7}, {32, 33}}, SwitchCase{MapToLevel, {3, 33, 7, 18}, {1}},
                      SwitchCase{MapInstantWin, {3, 33, 7}, {3, 33}}, SwitchCase{ToIntro, {3, 33}, {23}},
                      SwitchCase{AbortToMap, {1, 4, 14}, {3, 33}}, SwitchCase{AbortToLevels, {1, 4, 14}, {3, 7, 33}},
                      SwitchCase{AbortToExtras, {1, 4, 14}, {3, 18, 33}}, SwitchCase{FailToMap, {1, 36}, {3, 33}},
                      SwitchCase{IntroToMap, {23}, {3, 33}}, SwitchCase{WinToMap, {1, 36}, {3, 33}},
                      SwitchCase{LevelEndToLevels, {1, 36}, {3, 7, 33}},
                      SwitchCase{LevelEndToExtras, {1, 36}, {3, 18, 33}}, SwitchCase{RestartLevel, {1, 4, 36}, {1}},
                      SwitchCase{LevelToFinal, {1, 36}, {23}}, SwitchCase{NewPlayerIntro, {3, 9, 33, 48}, {23}},
                      SwitchCase{MinigameToMap, {32, 33}, {3, 33}}, SwitchCase{FinalToMap, {23}, {3, 33}},
                      SwitchCase{ChangePlayer, {3, 9, 33}, {3, 33}},
                      SwitchCase{ChangePlayerDirect, {3, 9, 33}, {3, 9, 33}}));

struct SoundCase {
    TransitionId id;
    int close_sounds;
    int open_sounds;
};

class TransitionSoundTest : public ScreenTransitionTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(TransitionSoundTest, PlaysTheSoundsOfItsFamily) {
    const SoundCase& c = GetParam();
    StartTransition(c.id);
    RunToEnd();
    EXPECT_EQ(Sounds("trans_cloud_start"), c.close_sounds);
    EXPECT_EQ(Sounds("trans_cloud_end"), c.open_sounds);
}

INSTANTIATE_TEST_SUITE_P(Families, TransitionSoundTest,
                         ::testing::Values(SoundCase{LogoToMap, 1, 1}, SoundCase{MapToLevel, 1, 1},
                                           SoundCase{MapToMinigame, 0, 0}, SoundCase{MinigameToMap, 0, 0},
                                           SoundCase{ChangePlayer, 1, 0}, SoundCase{ChangePlayerDirect, 1, 0},
                                           SoundCase{LogoFadeIn, 0, 0}));

TEST_F(ScreenTransitionTest, AChangeOfPlayerLogsTheNewPlayerAndNoNameWhenNoneIsActive) {
    ztest::TempDir dir;
    z_engine::Context().user_data_folder = z_engine::ToWide(dir.Str());
    GameLog::SetEnabled(true);
    const ProfileListState saved = ProfileList;
    ProfileList.active_num = 1;
    ProfileList.name[1] = "Mira";
    StartTransition(ChangePlayer);
    RunToEnd();
    ProfileList.active_num = -1;
    StartTransition(ChangePlayerDirect);
    RunToEnd();
    ProfileList = saved;
    EXPECT_EQ(dir.Read("gameplay.log"), "\n000:00| --- CHANGE PLAYER - Mira ---\n\n000:00| --- CHANGE PLAYER -  ---\n");
}

}  // namespace
