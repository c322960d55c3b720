/*
 * Checks how stat totals turn into unlocked awards, and what an unlock leaves behind: a flag in
 * the profile, the saved profile file, a queued sound and the pop-up. AddStat feeds a channel,
 * which may unlock awards, while UnlockAward goes straight to an award by its id. The profile and
 * the pop-up's state are shared by the tests, so the fixture resets both around them.
 * CountPlayTime has a second part here: it starts a new frame for the award sound, which is queued
 * once per frame.
 */
#include <gtest/gtest.h>

#include "engine/core/z_lua.h"
#include "engine/resources/z_fnt.h"
#include "engine/resources/z_texture.h"
#include "game/app/game_frame.h"
#include "game/progress/awards.h"
#include "game/save/profile_list.h"
#include "game/save/profile_reset.h"
#include "game/save/save_ranges.h"
#include "game/services/screen_log.h"
#include "tests/support/save_fixture.h"

namespace {

// The pop-up's nodes and one award's texts, as the shipped data defines them.
const char* const kPopupData = R"(
NODES = NODES or {} FX = FX or {} texts = texts or {}
NODES.a25_info_main = { type = 0, node_data = { x = 0, y = 0 } }
NODES.a25_info_back = { type = 0, node_data = { x = 5, y = 5 } }
NODES.a25_info_icon = { type = 0, node_data = { x = 0, y = 0 } }
NODES.a25_xicon_chip_1_a = { type = 0, node_data = { x = 0, y = 0 } }
for i = 1, 4 do NODES["nt_a25_info_title_" .. i] = { type = 4, font = "nt_main", w = 80 * i, node_data = { x = 0, y = 0 } } end
for i = 1, 3 do NODES["nt_a25_info_desc_" .. i] = { type = 4, font = "nt_small", w = 200, node_data = { x = 0, y = 0 } } end
FX.a25_info_show = { stopflags = 1, lifetime = 3000 }
FX.a25_info_show2 = { stopflags = 1, lifetime = 3000 }
texts.a25_treasures = { award_texts = { chip_1 = { "Chips", "Destroy chips" } } }
)";

// The pop-up starts without a node, so a test that looks at its contents must load data and call
// AwardPopup::Init first; the others unlock awards with nothing built.
class AwardsTest : public ztest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        OneActivePlayer(0);
        Fresh();
        AwardPopup::node.reset();
        AwardPopup::sounds_queued = 0;
        Dispatch.focus_lost = false;
        ScreenLog::Clear();
        CountPlayTime();  // a new frame: no award sound queued yet
    }
    // A fresh profile and run counters.
    static void Fresh() {
        ResetProfileState();
        SetAwardThresholds();
        AwardPopup::sounds_queued = 0;
    }
    void TearDown() override {
        AwardPopup::node.reset();
        AwardPopup::showing = false;
        SaveTest::TearDown();
    }
    void Frame(int ms) {
        Hge().SetFrameDelta(static_cast<float>(ms) / 1000.0f);
        Hge().StepFrame();
    }
    static int Stat(int ch) { return PlayerProfile.award_stat[ch]; }
    static bool Has(int id) { return PlayerProfile.award_ach[id] == 1; }
};

// One value past three thresholds must unlock all three tiers, not just the highest. The pop-up
// flag is set although no node was built, and the profile is already in its file when AddStat
// returns.
TEST_F(AwardsTest, LargeValueUnlocksEveryReachedTierWithOneSound) {
    AddStat(0, 100000);
    for (int id : {0, 1, 2}) {
        EXPECT_TRUE(Has(id)) << id;
        EXPECT_EQ(PlayerProfile.award_new[id], 1) << id;
    }
    EXPECT_EQ(AwardPopup::sounds_queued, 1);
    EXPECT_TRUE(AwardPopup::showing);
    EXPECT_NE(File("profile_0.lua").find("award_ach"), std::string::npos);
    CountPlayTime();
    AddStat(4, 50);
    EXPECT_EQ(AwardPopup::sounds_queued, 2);  // the latch is per frame
}

// Channel 1 keeps the larger value (50 then 20 stays 50), channel 5 the smaller one (45 then 28
// gives 28, and 0 counts as smaller), channels 6 and 10 add up. Channel 18 stays at 100 while each
// further call unlocks the next of awards 29 to 31. An added total of 299 + 1 = 300 is enough for
// award 14.
TEST_F(AwardsTest, ChannelsCombineByTheirRules) {
    struct Case {
        int channel;
        std::vector<int> values;
        int total;
        std::vector<int> unlocked;
    } cases[] = {
        {1, {50, 20}, 50, {}},
        {3, {10, 30}, 30, {5}},
        {5, {45}, 45, {}},
        {5, {45, 28}, 28, {9}},
        {5, {45, 0}, 0, {9}},
        {5, {45, 60}, 45, {}},
        {10, {299, 1}, 300, {14}},
        {18, {100}, 100, {29}},
        {18, {100, 0}, 100, {29, 30}},
        {18, {100, 0, 0}, 100, {29, 30, 31}},
        {24, {2}, 2, {}},
        {6, {5000}, 5000, {}},
        // A total that adds stops at its range's top, however often it is added to.
        {6, {SavedHigh("award_stat") - 1, 5, 2147483647}, SavedHigh("award_stat"), {}},
        {10, {2147483647, 2147483647}, SavedHigh("award_stat"), {14, 15, 16}},
    };
    for (const Case& c : cases) {
        Fresh();
        for (int v : c.values) AddStat(c.channel, v);
        EXPECT_EQ(Stat(c.channel), c.total) << c.channel;
        // The count and the checks by id together prove the exact set: an award too many would
        // push the count past the list's size.
        int count = 0;
        for (int id = 0; id < kAwards; ++id) count += Has(id);
        EXPECT_EQ(count, static_cast<int>(c.unlocked.size())) << c.channel;
        for (int id : c.unlocked) EXPECT_TRUE(Has(id)) << c.channel << " award " << id;
    }
    for (int bad : {-1, 25}) AddStat(bad, 5);
    EXPECT_EQ(StatName(25), "");
    EXPECT_EQ(StatName(23), "vld6_stat_playtime");
    EXPECT_EQ(AwardName(51, 0), "vld6_ach_done");
    EXPECT_EQ(AwardName(51, 1), "done");
    EXPECT_EQ(AwardName(60, 0), "vld6_ach_");
    EXPECT_EQ(AwardName(1, 2), "");
    EXPECT_EQ(AwardThreshold(20), 84);
}

TEST_F(AwardsTest, UnlockedAwardIsNotShownOrSavedAgain) {
    UnlockAward(3);
    ASSERT_TRUE(Has(3));
    std::filesystem::remove(dir.Path() / "profile_0.lua");
    AwardPopup::showing = false;
    // A new frame frees the sound latch; otherwise the count of 1 below could come from the latch
    // and not from the award being held already.
    CountPlayTime();
    UnlockAward(3);
    AddStat(1, 500);
    EXPECT_FALSE(AwardPopup::showing);
    EXPECT_EQ(AwardPopup::sounds_queued, 1);
    // Qualified, because the fixture's own Has(int) hides the base's check for a file.
    EXPECT_FALSE(ztest::SaveTest::Has("profile_0.lua"));

    UnlockAwardDirect(4);
    EXPECT_FALSE(Has(4));
    UnlockAwardDirect(10);
    EXPECT_TRUE(Has(10));
}

TEST_F(AwardsTest, RunWinsAndPuzzleLevelsCountOnce) {
    for (int i = 0; i < 19; ++i) CountPlayerGame();
    EXPECT_FALSE(Has(49));
    CountPlayerGame();
    EXPECT_TRUE(Has(49));
    EXPECT_EQ(AwardChannel(49), 1020);
    EXPECT_EQ(AwardChannel(0), 0);
    EXPECT_EQ(AwardChannel(20), 16);
    EXPECT_EQ(AwardChannel(3), -1);
    EXPECT_EQ(AwardChannel(46), 24);

    // The repeated 0 counts once and neither 9 nor -1 counts, so levels 0, 1 and 2 make the total
    // 3, which is enough for award 46.
    for (int i : {0, 0, 1, 2, 9, -1}) MarkPuzzleLevel(i);
    EXPECT_EQ(Stat(24), 3);
    EXPECT_TRUE(Has(46));
}

// Exactly 60000 ms do not yet make a counted minute; one more millisecond does. Lost focus holds
// the count back without dropping the time, so the next focused call books the minute with no
// further frame.
TEST_F(AwardsTest, FocusedMinutesCountAsPlayTime) {
    Hge().System_Initiate();
    Frame(60000);
    CountPlayTime();
    EXPECT_EQ(Stat(23), 0);
    Frame(1);
    Dispatch.focus_lost = true;
    CountPlayTime();
    EXPECT_EQ(Stat(23), 0);
    Dispatch.focus_lost = false;
    CountPlayTime();
    EXPECT_EQ(Stat(23), 1);
}

TEST_F(AwardsTest, MissingTextIsLoggedAndTheAwardStillSaved) {
    ASSERT_EQ(z_engine::Lua::Instance().DoString(kPopupData), 0);
    AwardPopup::Init();
    UnlockAward(7);  // no text for monolith_2
    EXPECT_TRUE(Has(7));
    EXPECT_NE(ScreenLog::GetLine(0).find("monolith_2"), std::string::npos);
    EXPECT_NE(File("profile_0.lua").find("award_ach"), std::string::npos);
}

TEST_F(AwardsTest, PopupIsBuiltForOneUnlockAndDrawnOnce) {
    ASSERT_EQ(z_engine::Lua::Instance().DoString(kPopupData), 0);
    AwardPopup::Init();
    ASSERT_TRUE(AwardPopup::node);
    EXPECT_EQ(AwardPopup::node->GetChildCount(), 1);
    UnlockAward(0);
    // Icon holder, title, description, back.
    EXPECT_EQ(AwardPopup::node->GetChildCount(), 4);
    EXPECT_TRUE(AwardPopup::showing);
    Hge().System_Initiate();
    Frame(1000);
    GameRender();
    EXPECT_TRUE(AwardPopup::showing);
    // The first 1000 ms lie within the effect's lifetime of 3000 ms; three more frames make 4000,
    // past its end, so the flag must be cleared.
    for (int i = 0; i < 3; ++i) {
        Frame(1000);
        GameRender();
    }
    EXPECT_FALSE(AwardPopup::showing);
    UnlockAward(0);
    EXPECT_FALSE(AwardPopup::showing);
    EXPECT_EQ(AwardPopup::sounds_queued, 1);
}

// The shipped pop-up: every node, effect, sound and text of the game's own data builds and draws.
TEST_F(AwardsTest, ShippedPopupBuildsEveryAwardAndDrawsIt) {
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(ZE_TEST_DATA_DIR);
    ASSERT_EQ(z_engine::Lua::Instance().DoFile("z_engine.lua"), 0) << LogText();
    z_engine::InitTextures();
    z_engine::LoadTextureDescriptors();
    z_engine::ClearFonts();
    Hge().System_Initiate();
    AwardPopup::Init();
    for (int id = 0; id < kAwards; ++id) UnlockAward(id);
    EXPECT_EQ(CountLog("not found"), 0) << LogText();
    EXPECT_EQ(ScreenLog::GetLine(0), "");
    // Still four children after all the unlocks: each build replaces the parts of the award before
    // it and does not add to them.
    EXPECT_EQ(AwardPopup::node->GetChildCount(), 4);
    Frame(500);
    ASSERT_TRUE(Hge().Gfx_BeginScene(0));
    GameRender();
    EXPECT_GT(Hge().Quads().size(), 10u);
    Hge().Gfx_EndScene();
    std::filesystem::current_path(cwd);
    z_engine::ClearFonts();
    // The Lua state is one instance shared by the tests of this program, so the shipped tables are
    // dropped for those that follow.
    z_engine::Lua::Instance().DoString("TEXTURES = nil FONTS = nil GUI = nil CURSOR = nil SOUNDS = nil PS = nil");
}

}  // namespace
