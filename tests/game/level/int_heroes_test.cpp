// The heroes panel and its slots: the level's heroes from "levels_chips", the charge by chips and
// its images, the hover shapes and live pop-ups, the slide points, the click that fires or arms a
// power (and the right click that cancels it), the fire's timer freeze and its single count, the
// reset, and the chips that find no hero.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/z_node_registry.h"
#include "game/field/s_power.h"
#include "game/services/frame_state.h"
#include "game/services/intersect_shapes.h"
#include "tests/game/level/panel_fixture.h"

namespace {

// The collect entries are the chips each rank needs: h01 climbs at 3, 4 and 5 chips, h02 and h04
// at one each, and h05 holds values outside 1 to 10 for the clamping case. Of the four, h02 alone
// has is_ready set, so its click arms a power instead of firing at once.
constexpr const char* kHeroTables =
    "g_heroes = { remind_start_after_power = 500, remind_cycle_rank_normal_pause = 2000, "
    "remind_cycle_rank_max_pause = 1000, "
    "h01 = { collect = { 3, 4, 5 }, chip = 1, is_ready = false, ready_cursor = '', fire_time = 1000 }, "
    "h02 = { collect = { 1, 1, 1 }, chip = 2, is_ready = true, ready_cursor = 'cursor_h02', fire_time = 1000 }, "
    "h04 = { collect = { 1, 1, 1 }, chip = 4, is_ready = false, ready_cursor = '', fire_time = 1000 }, "
    "h05 = { collect = { 0, 12, -3 }, chip = 1, is_ready = false, ready_cursor = '', fire_time = 1000 } } "
    "levels_chips = { t = { num = 5, hero_1 = 'h01', hero_2 = 'h02', hero_3 = 'h04' } }";

// The panel, the power and the timer are globals, so each case starts from a reset panel and calls
// g_heroes.Init() itself, after any change it makes to the tables.
class HeroesTest : public ztest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        RunLua("FX.g_int_hero_flychip = { stopflags = 1, lifetime = 100 }");
        ASSERT_EQ(GameData().DoString(kHeroTables), 0);
        IntersectShapes::LoadText(
            "g_int = { hero_slot_1 = { nr = 1, rect = { { 924, 430, 80, 80 } } }, "
            "hero_slot_2 = { nr = 1, rect = { { 924, 520, 80, 80 } } }, "
            "hero_slot_3 = { nr = 1, rect = { { 924, 610, 80, 80 } } } }");
        PlaceAnchoredPositions(0);
        // Each slot's shown point is the centre of its 80 by 80 rectangle above, as 924 + 40 = 964
        // and 430 + 40 = 470 for the first; the hidden point lies 180 pixels further right. The
        // pointer coordinates in the cases below rely on these centres.
        for (int i = 0; i < 3; ++i) {
            const float y = 470.0f + 90.0f * static_cast<float>(i);
            InLevelPanelPositions.hero_slot_show[i].pos = hgeVector(964, y);
            InLevelPanelPositions.hero_slot_hide[i].pos = hgeVector(1144, y);
        }
        s_power = S_POWER{};
        g_heroes.Reset();
        // The shipped pop-ups: the panel's set is "g_heroes" of the file.
        ASSERT_EQ(CoverNodeState().DoFile(std::string(ZE_TEST_DATA_DIR) + "/data/covernode.lua"), 0);
    }
    void TearDown() override {
        g_heroes.Reset();
        s_power = S_POWER{};
        ReleaseCoverConfig();
        IntersectShapes::Release();
        GameData().DoString("g_heroes = nil levels_chips = nil");
        PanelTest::TearDown();
    }
    // Slots count from 0 while the table keys count from 1, so Slot(0) holds hero_1.
    G_HERO& Slot(int i) { return g_heroes.slots[i]; }
    // Hands the chips straight to the hero, with no flight, no flight sound and no choice of hero
    // by colour.
    void Chips(G_HERO& h, int n) {
        for (int i = 0; i < n; ++i) h.ChipArrived();
    }
    // Which of the slot's six pop-ups are live, as "rank 0" .. "rank 3", "click", "notarget".
    std::string Live(const G_HERO& h) {
        // The names come in a fixed order, ranks first, so a case can compare the whole string; an
        // empty one means that no pop-up of the hero is live.
        std::string live;
        const auto add = [&](const std::string& name, const std::string& as) {
            if (g_heroes.popups.IsEnabled("g_heroes", name)) live += (live.empty() ? "" : " ") + as;
        };
        for (int r = 0; r < 4; ++r) add(h.rank_popups[r], "rank " + std::to_string(r));
        add(h.click_popup, "click");
        add(h.notarget_popup, "notarget");
        return live;
    }
    // One frame of the panel's input with the pointer at (x, y), the key changed before it.
    void InputFrame(float x, float y, int key = -1, bool down = false) {
        // The pointer and key are set before InputState::Update() so that this frame already sees
        // them, and the field is marked idle again in each frame before the panel reads its input.
        // With key at -1 the keys stay as the last frame left them.
        Hge().SetMouse(x, y);
        if (key >= 0) Hge().SetKey(key, down);
        FrameMs(16);
        InputState::Update();
        g_level_stat.SetFieldIdle();
        g_heroes.Input();
    }
    // A click of the key at (x, y): down in one frame, up in the next.
    void ClickAt(float x, float y, int key = HGEK_LBUTTON) {
        InputFrame(x, y, key, true);
        InputFrame(x, y, key, false);
    }
    // Lists each visible charge image as row.image, both counted from 1, so "2.3" is
    // fill_nodes[1][2]. Images a row doesn't have are null and are skipped.
    std::string VisibleFills(const G_HERO& h) {
        std::string out;
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 10; ++k)
                if (h.fill_nodes[r][k] && h.fill_nodes[r][k]->IsVisible())
                    out += (out.empty() ? "" : " ") + std::to_string(r + 1) + "." + std::to_string(k + 1);
        return out;
    }
};

TEST_F(HeroesTest, ChipsClimbTheRanksAndTheChargeShowsOneImagePerRow) {
    g_heroes.Init();
    G_HERO& h = Slot(0);
    ASSERT_TRUE(h.active);
    Chips(h, 3);
    EXPECT_EQ(h.rank, 1);
    EXPECT_EQ(h.chips, 0);
    EXPECT_EQ(Live(h), "rank 1");
    // Nine chips are exactly the 4 and 5 that the second and third ranks need.
    Chips(h, 9);
    EXPECT_EQ(h.rank, 3);
    EXPECT_EQ(CountLog("sound not found [g_hero_rank_1]"), 1);
    EXPECT_EQ(CountLog("sound not found [g_hero_rank_23]"), 1);
    EXPECT_EQ(CountLog("sound not found [g_hero_rank_3]"), 1);
    // A chip at the top rank waits and is dropped when the power ends.
    h.ChipArrived();
    EXPECT_EQ(h.pending_chips, 1);

    struct Case {
        int rank, chips;
        const char* fills;
    };
    // A finished row shows the image of its full need, the row in progress the image of its chip
    // count, or none at zero. Rank 1 with 3 chips gives "1.3 2.3": row one full at 3, row two at 3
    // of 4.
    const Case cases[] = {{0, 2, "1.2"}, {0, 0, ""}, {1, 3, "1.3 2.3"}, {2, 1, "1.3 2.4 3.1"}, {3, 0, "1.3 2.4 3.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rank << " " << c.chips);
        h.rank = c.rank;
        h.chips = c.chips;
        h.ShowCharge();
        EXPECT_EQ(VisibleFills(h), c.fills);
    }
}

TEST_F(HeroesTest, ANeedOutsideOneToTenIsClampedWhenRead) {
    // Replacing the whole entry leaves the other two slots empty. The needs 0, 12 and -3 become 1,
    // 10 and 1, and the tenth image of the second row must exist for the clamped 10.
    GameData().DoString("levels_chips.t = { hero_1 = 'h05' }");
    g_heroes.Init();
    const G_HERO& h = Slot(0);
    EXPECT_EQ(h.chips_needed[0], 1);
    EXPECT_EQ(h.chips_needed[1], 10);
    EXPECT_EQ(h.chips_needed[2], 1);
    EXPECT_TRUE(h.fill_nodes[1][9]);
}

TEST_F(HeroesTest, EveryPopupOfAHeroTakesTheShapeOfTheSlotItSitsIn) {
    GameData().DoString("levels_chips.t = { hero_3 = 'h01' }");
    g_heroes.Init();
    EXPECT_FALSE(Slot(0).active);
    for (const char* suffix : {"_cover_0", "_cover_1", "_cover_2", "_cover_3", "_click", "_click_notarget"})
        EXPECT_EQ(g_heroes.popups.ShapeOf("g_heroes", std::string("h01") + suffix), "hero_slot_3") << suffix;
    // The pop-ups are named after the hero, not the slot, so a second Init has to move their
    // shapes from the third slot to the first, or the old place would still react.
    GameData().DoString("levels_chips.t = { hero_1 = 'h01' }");
    g_heroes.Init();
    for (const char* suffix : {"_cover_0", "_cover_1", "_cover_2", "_cover_3", "_click", "_click_notarget"})
        EXPECT_EQ(g_heroes.popups.ShapeOf("g_heroes", std::string("h01") + suffix), "hero_slot_1") << suffix;
    EXPECT_EQ(Live(Slot(0)), "rank 0");
}

TEST_F(HeroesTest, ASlotStandsAtItsHiddenOrShownPointAfterAWideScreenChange) {
    g_heroes.Init();
    G_HERO& h = Slot(1);
    InLevelPanelPositions.hero_slot_hide[1].pos = hgeVector(1300, 560);
    // After Init the slot is still slid out, so the wide-screen change puts it at the new hidden
    // point; once Show() has been called, the same call puts it at the new shown point.
    h.UpdateWide();
    EXPECT_EQ(h.main_node->GetPosition(), hgeVector(1300, 560));
    h.Show();
    InLevelPanelPositions.hero_slot_show[1].pos = hgeVector(1100, 560);
    h.UpdateWide();
    EXPECT_EQ(h.main_node->GetPosition(), hgeVector(1100, 560));
}

TEST_F(HeroesTest, AClickOnAnUnchargedHeroShowsItsClickPopupAndOnAChargedOneWithoutTargetsTheNoTargetOne) {
    g_heroes.Init();
    ClickAt(964, 650);  // h04, uncharged
    EXPECT_EQ(Live(Slot(2)), "click");
    EXPECT_EQ(CountLog("sound not found [menu_up]"), 0);
    // One chip charges h04, but the board offers its power no target: the click sounds, yet the
    // charge is kept and nothing fires.
    Chips(Slot(2), 1);
    ClickAt(964, 650);
    EXPECT_EQ(CountLog("sound not found [menu_up]"), 1);
    EXPECT_EQ(Live(Slot(2)), "notarget");
    EXPECT_EQ(Slot(2).rank, 1);
    EXPECT_FALSE(Slot(2).IsFiring());
    // Pressed over the slot, released off it: no click.
    Chips(Slot(0), 3);
    // Three chips have charged h01, which would fire on a full click, so it is the release off the
    // slot that prevents it. The press must be forgotten too, or a later release over the slot
    // could count as a click.
    InputFrame(964, 470, HGEK_LBUTTON, true);
    InputFrame(500, 300, HGEK_LBUTTON, false);
    EXPECT_FALSE(Slot(0).firing);
    EXPECT_FALSE(Slot(0).pressed);
}

TEST_F(HeroesTest, AnArmedPowerIsCancelledByARightReleaseAnywhereButNotByALeftClickElsewhere) {
    g_heroes.Init();
    G_HERO& h = Slot(1);  // h02 waits for a target
    Chips(h, 1);
    ClickAt(964, 560);
    ASSERT_TRUE(h.armed);
    EXPECT_EQ(s_power.hero, "h02");
    EXPECT_EQ(Live(h), "");
    // A left click off the slots that hits no target leaves the power armed, and the hero's own
    // cursor stays on.
    ClickAt(300, 300);
    EXPECT_TRUE(h.armed);
    EXPECT_EQ(Dispatch.frame_cursor, "cursor_h02");
    // While one hero is armed the others ignore the pointer.
    Chips(Slot(0), 3);
    ClickAt(964, 470);
    EXPECT_FALSE(Slot(0).firing);
    // The point lies outside all three slots, so the cancel doesn't depend on the pointer being
    // over the hero. The charge isn't spent, and its rank pop-up comes back.
    ClickAt(100, 100, HGEK_RBUTTON);
    EXPECT_FALSE(h.armed);
    EXPECT_EQ(h.rank, 1);
    EXPECT_EQ(Live(h), "rank 1");
}

TEST_F(HeroesTest, ABurstOfChipsPlaysTheFlightSoundOnceASecond) {
    g_heroes.Init();
    // Five chips 150 ms apart span 750 ms, within the second in which the flight sound isn't
    // repeated.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(g_heroes.AddChip(1, 300, 300));
        FrameMs(150);
        g_heroes.Update();
    }
    EXPECT_EQ(CountLog("sound not found [g_hero_chip_fly]"), 1);
    // These frames also run the effects and nodes, which lets the flying chips land: five chips
    // make rank 1 with 2 left over. They bring the time since the first sound to 1150 ms, so the
    // next chip is heard again.
    for (int i = 0; i < 4; ++i) {
        FrameMs(100);
        g_interface.fx.UpdateAndRender();
        z_engine::NodeRegistry::Instance().Update();
        g_heroes.Update();
    }
    EXPECT_FALSE(g_heroes.IsChipFlying());
    EXPECT_EQ(Slot(0).rank, 1);
    EXPECT_EQ(Slot(0).chips, 2);
    EXPECT_TRUE(g_heroes.AddChip(1, 300, 300));
    EXPECT_EQ(CountLog("sound not found [g_hero_chip_fly]"), 2);
}

TEST_F(HeroesTest, TheTimerStandsStillWhileAPowerRunsWhichIsCountedOnceAndThenTheChargeEmpties) {
    g_heroes.Init();
    G_HERO& h = Slot(0);
    Chips(h, 3);
    ClickAt(964, 470);
    ASSERT_TRUE(h.firing);
    EXPECT_TRUE(g_int_timer.frozen);
    EXPECT_EQ(g_level_stat.first_hero_fires, 1);
    EXPECT_TRUE(g_heroes.AnyCharged());
    // A shot power calls FireStart at each launch: only the fire timer starts anew.
    FrameMs(600);
    // Two steps of 600 ms make 1200, more than the fire_time of 1000, but FireStart() between them
    // restarts the timer, so only 600 ms count and the hero is still firing.
    g_heroes.Update();
    h.FireStart();
    EXPECT_EQ(g_level_stat.first_hero_fires, 1);
    FrameMs(600);
    g_heroes.Update();
    EXPECT_TRUE(h.firing);
    h.FireDone();
    EXPECT_FALSE(g_int_timer.frozen);
    EXPECT_TRUE(h.resetting);
    // The charge isn't emptied by FireDone() itself but by an update after a short reset delay,
    // which 101 ms outlast.
    FrameMs(101);
    g_heroes.Update();
    EXPECT_EQ(h.rank, 0);
    EXPECT_FALSE(g_heroes.AnyCharged());
    EXPECT_EQ(Live(h), "rank 0");
    // The fire timer's end after the power's own: a charge gathered since stays.
    Chips(h, 3);
    h.FireDone();
    EXPECT_FALSE(h.resetting);
    EXPECT_EQ(h.rank, 1);
}

TEST_F(HeroesTest, NoHeroCanBeClickedWhileAPowerStillRunsOnTheBoard) {
    g_heroes.Init();
    Chips(Slot(0), 3);
    s_power.active = true;  // an earlier power outlived its hero's fire timer
    ClickAt(964, 470);
    EXPECT_FALSE(Slot(0).firing);
    // The refused click cost no charge, so the same click fires as soon as the board's power is
    // over.
    s_power.active = false;
    ClickAt(964, 470);
    EXPECT_TRUE(Slot(0).firing);
}

TEST_F(HeroesTest, ChipsOfAColourGoToTheFirstHeroBelowTheTopRank) {
    GameData().DoString("levels_chips.t = { hero_1 = 'h04', hero_2 = 'h01', hero_3 = 'h04' }");
    g_heroes.Init();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(g_heroes.AddChip(4, 0, 0));
        // The arrival is called by hand because no effects run here. At one chip a rank, three
        // chips take the first h04 to the top, and the fourth goes to the other h04 in the third
        // slot.
        Slot(0).ChipArrived();
    }
    EXPECT_EQ(Slot(0).rank, 3);
    EXPECT_FALSE(Slot(2).IsChipFlying());
    EXPECT_TRUE(g_heroes.AddChip(4, 0, 0));
    EXPECT_TRUE(Slot(2).IsChipFlying());
    EXPECT_FALSE(g_heroes.AddChip(9, 0, 0));
}

TEST_F(HeroesTest, ALevelWithoutHeroesOrAHeroWithoutDataTakesNoChip) {
    struct Case {
        const char* chips;
        const char* log;  // "" none
    };
    // The entry without levels_chips must stay last, since the others assign to a field of that
    // table. Init() returns true in all four cases, and a level that merely names no hero logs
    // nothing.
    const Case cases[] = {
        {"levels_chips.t = { num = 5 }", ""},
        {"levels_chips.t = nil", "_G_HEROES::Init: no levels_chips entry [t]"},
        {"levels_chips.t = { hero_1 = 'h09' }", "_G_HERO::Load: no g_heroes entry [h09]"},
        {"levels_chips = nil", "_G_HEROES::Init: no levels_chips entry [t]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chips);
        ScreenLog::Clear();
        GameData().DoString(c.chips);
        EXPECT_TRUE(g_heroes.Init());
        EXPECT_EQ(ScreenLog::GetLine(0), c.log);
        for (int colour = 0; colour < 16; ++colour) EXPECT_FALSE(g_heroes.AddChip(colour, 0, 0));
        for (const G_HERO& h : g_heroes.slots) EXPECT_FALSE(h.active);
        EXPECT_FALSE(g_heroes.IsFiring());
    }
}

TEST_F(HeroesTest, TheReminderCycleStandsStillWhileTheSlotIsSlidOut) {
    g_heroes.Init();
    G_HERO& h = Slot(0);
    Chips(h, 3);
    ASSERT_TRUE(h.remind_cycle_timer.IsActive());
    const z_engine::NodePtr before = h.reminder_copies[0];
    // Three seconds pass, more than the 2000 ms pause of a normal rank, yet the first copy stays
    // the same while the slot is slid out. Once shown, 2100 ms are enough for a new cycle to
    // replace it.
    for (int i = 0; i < 30; ++i) {
        FrameMs(100);
        g_heroes.Update();
    }
    EXPECT_EQ(h.reminder_copies[0], before);
    g_heroes.ShowAll();
    for (int i = 0; i < 21; ++i) {
        FrameMs(100);
        g_heroes.Update();
    }
    EXPECT_NE(h.reminder_copies[0], before);
}

}  // namespace
