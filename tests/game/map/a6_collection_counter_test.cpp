// The collection counter: a collected shell marked in the profile, its start effect by kind, the
// flight to the side of the screen it came from, the counter showing the collection's count once
// the flight is high enough (parts still flying left out), the already-collected shell that shows
// no counter, and a full table of flights.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/app/wide_screen.h"
#include "game/map/a3_map_screen.h"
#include "game/map/a6_collection_counter.h"
#include "game/progress/awards.h"
#include "game/save/game_data.h"
#include "game/services/window_registry.h"
#include "tests/game/map/map_fixture.h"

namespace {

// Twelve shells of collection 1 (the first eleven on the board, the twelfth on the map) and two
// of collection 2 found in minigames.
constexpr const char* kShells = R"(
local h = a6_heroopen
h.shell_info = {}
for i = 1, 12 do h.shell_info[i] = { mode = i == 12 and 2 or 1, colnum = 1, nodeobj = "o", nodefly = "fly", sheet = 1, pos = { 0, 0 } } end
for i = 13, 14 do h.shell_info[i] = { mode = 3, colnum = 2, nodeobj = "o", nodefly = "fly" } end
h.ca_show_livetime = 1000
h.ca_show_pos, h.ca_show_pos_player_gx, h.ca_show_pos_award = { 512, 50 }, { 512, 90 }, { 512, 130 }
h.ca_hide_pos, h.ca_icon_pos, h.ca_num_pos = { 512, -80 }, { -50, 0 }, { 20, 0 }
)";

// Start effects and flights told apart by their lifetimes; a flight rises at once above the
// counter's line, then ends.
constexpr const char* kEffects = R"(
local function fx(ms, more) local t = more or {} t.stopflags = t.stopflags or 1 t.lifetime = ms return t end
local slide = function(ms) return fx(ms, { stopflags = 2, motion = { type = 1 }, velocity = { data = { 0, 100000, 100000 } } }) end
FX.a6_ca_fly_start_mach3 = fx(51)
FX.a6_ca_fly_start_mach3_already_collected = fx(52)
FX.a6_ca_fly_start_spyworld = fx(53)
FX.a6_ca_fly_start_mg = fx(54)
FX.a6_ca_fly_right = fx(301, { stopflags = 1, motion = { type = 1 }, velocity = { data = { 0, 100000, 100000 } } })
FX.a6_ca_fly_left = fx(302, { stopflags = 1, motion = { type = 1 }, velocity = { data = { 0, 100000, 100000 } } })
FX.a6_ca_info_show = slide(401)
FX.a6_ca_info_hide = slide(402)
FX.a6_ca_info_hide_fast = slide(403)
NODES.a6_ca_main = { type = 0, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.fly = NODES.a6_ca_main
NODES.nt_a6_ca_num = { type = 4, font = "none", text = "", node_data = NODES.a6_ca_main.node_data }
texts.a6_heroopen = { col_num = "%1%/%2%" }
)";

class CollectionCounterTest : public ztest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        ASSERT_EQ(GameData().DoString(kShells), 0);
        LoadGameTables(GameData());
        ASSERT_EQ(z_engine::Lua::Instance().DoString(kEffects), 0);
        for (int i = 0; i < shell_count; ++i) PlayerProfile.shell[i] = 0;
        AwardPopup::showing = false;
        A6_CaInit();
    }
    void TearDown() override {
        A6_CaInit();
        GameDelayedCalls = z_engine::DelayedCalls{};
        MapTest::TearDown();
    }
    // One frame as the game runs it: the delayed calls, the counter's step, its drawing.
    void Step(int ms = 10) {
        Frame(ms);
        GameDelayedCalls.Update(-1);
        A6_CaUpdate();
        A6_CaRender();
    }
    static int InUse() {
        int n = 0;
        for (const ShellFlight& f : A6_CaState().flights) n += f.in_use ? 1 : 0;
        return n;
    }
};

TEST_F(CollectionCounterTest, AShellFliesToTheSideItCameFromAndTheCounterShowsItsCollectionsCount) {
    const struct {
        int shell;
        float x;
        int start_fx, flight_fx;
        const char* count;
    } cases[] = {{0, 512, 51, 301, "1/12"}, {1, 513, 51, 302, "2/12"}, {11, 100, 53, 301, "3/12"}, {12, 900, 54, 302, "1/2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shell);
        A6_CaInit();
        A6_CaFly(c.shell, c.x, 600);
        EXPECT_EQ(PlayerProfile.shell[c.shell], 10);
        const ShellFlight& f = A6_CaState().flights[0];
        ASSERT_TRUE(f.in_use);
        EXPECT_EQ(FxId(f.node), c.start_fx);
        while (f.phase == 0) Step(10);
        EXPECT_EQ(FxId(f.node), c.flight_fx);
        for (int i = 0; i < 5 && A6_CaState().state == 0; ++i) Step(10);
        EXPECT_EQ(A6_CaState().state, 1);
        const int col = shell_info[c.shell].colnum;
        EXPECT_EQ(A6_CaState().icon_name, "g_int_task_icon_col_" + std::to_string(col + 1));
        EXPECT_EQ(A6_CaState().count, c.count);
        EXPECT_TRUE(CollectionCounterShowing);
        for (int i = 0; i < 300 && A6_CaState().state != 0; ++i) Step(10);
        EXPECT_EQ(A6_CaState().state, 0);
        EXPECT_FALSE(CollectionCounterShowing);
    }
    // The second of collection 2 completes it.
    A6_CaFly(13, 100, 600);
    for (int i = 0; i < 10 && A6_CaState().state == 0; ++i) Step(10);
    EXPECT_EQ(A6_CaState().count, "2/2");
    EXPECT_EQ(A6_CaState().effect_name, "a6_ca_main_fx_completed");
}

TEST_F(CollectionCounterTest, AnAlreadyCollectedShellPlaysItsOwnEffectAndSoundAndShowsNoCounter) {
    PlayerProfile.shell[3] = 11;
    A6_CaFly(3, 300, 600);
    EXPECT_EQ(PlayerProfile.shell[3], 11);
    EXPECT_EQ(FxId(A6_CaState().flights[0].node), 52);
    EXPECT_EQ(Sounds("g_shell_fly_1"), 1);
    Step(190);
    EXPECT_EQ(Sounds("g_chest_dis"), 0);
    Step(20);
    EXPECT_EQ(Sounds("g_chest_dis"), 1);
    EXPECT_EQ(Sounds("g_shell_fly_2"), 0);
    for (int i = 0; i < 50; ++i) Step(10);
    EXPECT_EQ(InUse(), 0);
    EXPECT_EQ(A6_CaState().state, 0);
    EXPECT_EQ(Sounds("g_task_open"), 0);
}

TEST_F(CollectionCounterTest, AnEleventhShellIsCollectedWithoutAFlight) {
    for (int s = 0; s < 10; ++s) A6_CaFly(s, 300, 600);
    EXPECT_EQ(InUse(), 10);
    A6_CaFly(10, 300, 600);
    EXPECT_EQ(PlayerProfile.shell[10], 10);
    EXPECT_EQ(InUse(), 10);
    EXPECT_EQ(Sounds("g_shell_fly_1"), 10);
    // Out of range: nothing at all.
    A6_CaFly(-1, 0, 0);
    A6_CaFly(shell_count, 0, 0);
    EXPECT_EQ(InUse(), 10);
    EXPECT_EQ(Sounds("g_shell_fly_1"), 10);
}

TEST_F(CollectionCounterTest, TwoPartsOfOneCollectionCountTheSecondOnlyWhenItArrives) {
    A6_CaFly(0, 300, 600);
    Step(10);
    Step(10);
    A6_CaFly(1, 300, 600);
    // The first shows the counter while the second is on its way: without the second.
    for (int i = 0; i < 10 && A6_CaState().state == 0; ++i) Step(10);
    EXPECT_EQ(A6_CaState().count, "1/12");
    // The second, reaching its line, moves the shown counter out fast and in again with both.
    for (int i = 0; i < 50 && A6_CaState().count == "1/12"; ++i) Step(10);
    EXPECT_EQ(A6_CaState().count, "2/12");
    EXPECT_EQ(Sounds("g_task_close"), 1);
    EXPECT_EQ(Sounds("g_task_open"), 2);
}

TEST_F(CollectionCounterTest, TheCounterDropsLowerWhileAnAwardShows) {
    AwardPopup::showing = true;
    A6_CaFly(0, 300, 600);
    for (int i = 0; i < 50 && A6_CaState().state != 2; ++i) Step(10);
    EXPECT_FLOAT_EQ(A6_CaState().root->GetPosition().y, 130);
}

// Beside the map's interface the counter comes in from a side of its own to its place there and
// goes back that way; elsewhere, and under an award, it comes from the top and goes back up.
TEST_F(CollectionCounterTest, BesideTheMapsInterfaceTheCounterComesAndGoesByItsOwnSide) {
    ASSERT_EQ(GameData().DoString("a6_heroopen.ca_hide_pos_player_gx = { -140, 90 }"), 0);
    A6_CaInit();
    const struct {
        const char* where;
        bool map, award;
        hgeVector hidden, shown;
    } cases[] = {{"a level", false, false, {512, -80}, {512, 50}},
                 {"the map", true, false, {-140, 90}, {512, 90}},
                 {"the map under an award", true, true, {512, -80}, {512, 130}},
                 {"a level again", false, false, {512, -80}, {512, 50}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        if (c.map) {
            WindowRegistry::Open(kWin3Map);
            A3_FastShowButtons();
        } else {
            A3_FastHideButtons();
            WindowRegistry::Close(kWin3Map);
        }
        AwardPopup::showing = c.award;
        A6_CaShow(0);
        EXPECT_EQ(A6_CaState().root->GetPosition(), c.hidden) << "where it starts";
        for (int i = 0; i < 50 && A6_CaState().state != 2; ++i) Step(10);
        EXPECT_EQ(A6_CaState().root->GetPosition(), c.shown);
        A6_CaHide(false);
        for (int i = 0; i < 50 && A6_CaState().state != 0; ++i) Step(10);
        EXPECT_EQ(A6_CaState().root->GetPosition(), c.hidden) << "where it goes";
    }
}

// On every screen the game offers, the counter hidden beside the map's interface waits beyond the
// screen's left edge (a wide screen's margin is on screen), comes in from there and goes back there.
TEST_F(CollectionCounterTest, OnEveryOfferedScreenTheHiddenCounterWaitsBeyondTheLeftEdge) {
    ASSERT_EQ(GameData().DoString("a6_heroopen.ca_hide_pos_player_gx = { -140, 90 }"), 0);
    A6_CaInit();
    WindowRegistry::Open(kWin3Map);
    A3_FastShowButtons();
    const struct {
        int width, height;
    } screens[] = {{1024, 768}, {1280, 720}, {1280, 768}, {1360, 768}, {1366, 768}, {1920, 1080}};
    for (const auto& screen : screens) {
        const int offset = WideScreenOffset(screen.width, screen.height, screen.width, screen.height);
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        SetOffset(offset);
        A6_CaShow(0);
        EXPECT_EQ(A6_CaState().root->GetPosition(), hgeVector(-140.0f - offset, 90)) << "where it starts";
        for (int i = 0; i < 50 && A6_CaState().state != 2; ++i) Step(10);
        EXPECT_EQ(A6_CaState().root->GetPosition(), hgeVector(512, 90));
        A6_CaHide(false);
        for (int i = 0; i < 50 && A6_CaState().state != 0; ++i) Step(10);
        EXPECT_EQ(A6_CaState().root->GetPosition(), hgeVector(-140.0f - offset, 90)) << "where it goes";
    }
}

// The shipped counter beside the map's interface: its plaque, glow included, hidden wholly left of
// the design's edge (so beyond any margin) and shown wholly inside the design, below the player's
// panel.
TEST(CollectionCounterData, TheShippedCounterBesideTheMapHidesWhollyOffAndShowsWhollyOn) {
    z_engine::Lua data, engine;
    ASSERT_EQ(data.DoFile(std::string(ZE_TEST_DATA_DIR) + "/z_game.lua"), 0);
    ASSERT_EQ(engine.DoFile(std::string(ZE_TEST_DATA_DIR) + "/z_engine.lua"), 0);
    const auto number = [](z_engine::Lua& lua, const std::string& expr) {
        EXPECT_EQ(lua.DoString("__probe = " + expr), 0) << expr;
        return lua.GetGlobal("__probe").ToFloat();
    };
    const float hidden_x = number(data, "a6_heroopen.ca_hide_pos_player_gx[1]");
    const float shown_x = number(data, "a6_heroopen.ca_show_pos_player_gx[1]");
    const float shown_y = number(data, "a6_heroopen.ca_show_pos_player_gx[2]");
    const float panel_y = number(data, "a3_map.player_gx_show_pos[2]");
    float left = 0, right = 0, half_h = 0;
    for (const char* image : {"a6_counter_back", "a6_counter_glow"}) {
        const std::string i = std::string("IMAGES.") + image;
        const float hot_x = number(engine, i + ".hot_spot[1]");
        left = std::min(left, -hot_x);
        right = std::max(right, number(engine, i + ".w") - hot_x);
        half_h = std::max(half_h, number(engine, i + ".h") / 2);
    }
    EXPECT_LT(hidden_x + right, 0.0f) << "the hidden plaque reaches onto the screen";
    EXPECT_GE(shown_x + left, 0.0f) << "the shown plaque is cut by the left edge";
    EXPECT_LE(shown_x + right, 1024.0f);
    EXPECT_GT(shown_y - half_h, panel_y) << "the shown plaque stands over the player's panel";
}

}  // namespace
