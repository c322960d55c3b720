// The hidden-object minigame: items tested in index order with the first hit winning, none taken
// behind the tray or the frame's menu and help areas, a part's flight (its waits, its side, its
// arrival), the eleventh click, the last item clicked during a hint, the completion of each
// variant (the reward shell with and without a shell), the picture cut and the part counts that
// read as none.
#include <gtest/gtest.h>

#include <string>

#include "game/map/a30_reel_player.h"
#include "game/minigame/ispy_game.h"
#include "tests/game/minigame/minigame_fixture.h"

namespace {

using enum TransitionId;

using ztest::MinigameTest;

class IspyGameTest : public MinigameTest {
protected:
    // Puts item i at a screen point (its node moves on its sheet).
    static void PutItem(int i, float x, float y) {
        const hgeVector sheet = A33_SheetNode(Ispy.item_sheet[i])->GetPosition();
        Ispy.item[i]->SetPosition(x - sheet.x, y - sheet.y, true);
    }
    // Steps until the flight of item i is free again.
    void UntilFlightsEnd(int limit_ms = 4000) {
        for (int t = 0; t < limit_ms; t += 20) {
            bool any = false;
            for (const IspyFlight& f : Ispy.flights) any = any || f.busy;
            if (!any) return;
            Step();
        }
    }
    static const IspyFlight* FlightOf(int item) {
        for (const IspyFlight& f : Ispy.flights)
            if (f.busy && f.item == item) return &f;
        return nullptr;
    }
    static void PictureRect(float* x, float* y, float* w, float* h) {
        Ispy.picture->sprite.GetTextureRect(x, y, w, h);
    }
};

TEST_F(IspyGameTest, BuildsTheItemsOnTheirSheetsAndThePartsOnTheTray) {
    Start("mg0", 0);
    ASSERT_EQ(Ispy.part_count, 3);
    EXPECT_EQ(Ispy.item_name[0], "mg0_ispy_01");
    EXPECT_EQ(Ispy.item[0]->GetParent(), A33_SheetNode(1).get());
    EXPECT_EQ(FxId(Ispy.item[0]), 6001);
    EXPECT_EQ(Ispy.part[2]->GetPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(Ispy.part_shadow[2]->GetPosition().x, 104.0f);
    EXPECT_EQ(FxId(Ispy.object), 0);  // noalpha until complete
    EXPECT_EQ(Ispy.counter->GetText(), L"3");
    P_Main.Close();
    EXPECT_EQ(Ispy.item[0]->GetParent(), nullptr);
}

TEST_F(IspyGameTest, ItemsAreTestedInIndexOrderAndOnlyTheFirstHitCounts) {
    Start("mg0", 0);
    Step();
    // Items 1 and 2 overlap between their points 30 px apart.
    const hgeVector a = ItemAt(0), b = ItemAt(1);
    ASSERT_FLOAT_EQ(b.x - a.x, 30.0f);
    ClickAt(a.x + 15, a.y);
    EXPECT_TRUE(Ispy.found[0]);
    EXPECT_FALSE(Ispy.found[1]);
    // The item already taken is not tested again: the same spot now takes the next one.
    ClickAt(a.x + 15, a.y);
    EXPECT_TRUE(Ispy.found[1]);
}

TEST_F(IspyGameTest, NoItemIsTakenBehindTheTrayOrTheFramesMenuAndHelpAreas) {
    const struct {
        const char* where;
        int offset;
        float x, y;
    } cases[] = {{"tray", 0, 512, 700},        {"menu", 0, 950, 700}, {"help", 0, 60, 700},
                 {"menu moved", 100, 1060, 700}, {"help moved", 100, -40, 700}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        SetOffset(c.offset);
        Start("mg0", 0);
        Step();
        PutItem(0, c.x, c.y);
        ClickAt(c.x, c.y);
        EXPECT_FALSE(Ispy.found[0]);
        // Beside the areas the same item is taken.
        PutItem(0, 500, 300);
        ClickAt(500, 300);
        EXPECT_TRUE(Ispy.found[0]);
        P_Main.Close();
        SetOffset(0);
    }
}

TEST_F(IspyGameTest, APartWaits500msFliesToItsPlaceAndFrees2000msAfterItArrives) {
    Start("mg0", 0);
    Step();
    ClickItem(0);
    ASSERT_TRUE(Ispy.found[0]);
    const IspyFlight* f = FlightOf(0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(FxId(Ispy.item[0]), 9601);
    EXPECT_EQ(FxId(Ispy.fly_node[0]), 50);
    EXPECT_EQ(Sounds("p_ispy_collect_start"), 1);
    EXPECT_TRUE(P_Main.kind_busy);
    Steps(440);
    EXPECT_EQ(f->stage, 0);
    Steps(60);
    EXPECT_EQ(f->stage, 1);
    // The tray's part is left of the item: the flight goes left.
    EXPECT_EQ(FxId(Ispy.fly_node[0]), 9701);
    for (int t = 0; t < 1000 && f->stage == 1; t += 20) Step();
    ASSERT_EQ(f->stage, 2);
    EXPECT_EQ(Ispy.remaining, 2);
    EXPECT_EQ(Ispy.counter->GetText(), L"2");
    EXPECT_EQ(FxId(Ispy.part[0]), 9603);
    EXPECT_EQ(Ispy.fly_node[0]->GetChildCount(), 0);
    Step();
    EXPECT_FALSE(P_Main.kind_busy);
    Steps(1960);
    EXPECT_TRUE(f->busy);
    Steps(60);
    EXPECT_FALSE(f->busy);
}

TEST_F(IspyGameTest, AFlightGoesLeftWhenItsTargetIsNotRightOfItsStartEqualIncluded) {
    // The tray stands at 512 once shown; part 1's place is 100 left of it.
    for (const auto& [x, fx] : {std::pair{411.0f, 9702}, std::pair{412.0f, 9701}, std::pair{413.0f, 9701}}) {
        SCOPED_TRACE(x);
        Start("mg0", 0);
        Steps(200);
        ASSERT_FLOAT_EQ(Ispy.panel->GetPosition().x, 512.0f);
        PutItem(0, x, 300);
        ClickAt(x, 300);
        Steps(520);
        EXPECT_EQ(FxId(Ispy.fly_node[0]), fx);
        P_Main.Close();
    }
}

TEST_F(IspyGameTest, TheEleventhClickWhileTenPartsAreOnTheirWayIsIgnoredAndTheItemStays) {
    Start("mg0", 0);
    Step();
    for (IspyFlight& f : Ispy.flights) {
        f.busy = true;
        f.item = 2;
        f.stage = 2;
        f.timer.Start(100000);
    }
    ClickItem(0);
    EXPECT_FALSE(Ispy.found[0]);
    Ispy.flights[4].busy = false;
    ClickItem(0);
    EXPECT_TRUE(Ispy.found[0]);
}

TEST_F(IspyGameTest, AHintScrollsToTheFirstItemNotFoundMarksItAndClearsTheLockAtItsEnd) {
    Start("mg0", 0);
    Step();
    ClickItem(0);
    UntilFlightsEnd();
    P_Main.Hint();
    // Item 2 is the first not found; no scroll x of its own: the map goes by its screen x.
    EXPECT_EQ(Ispy.hint.item, 1);
    EXPECT_TRUE(MapInputLock());
    EXPECT_TRUE(P_Main.kind_busy || Ispy.hint_busy);
    for (int t = 0; t < 5000 && Ispy.hint.stage == 0; t += 20) Step();
    ASSERT_EQ(Ispy.hint.stage, 1);
    EXPECT_FALSE(A33_Scene().goto_active);
    const hgeVector at = ItemAt(1);
    EXPECT_FLOAT_EQ(Ispy.hint.node->GetPosition().x, at.x);
    Steps(3460);
    EXPECT_TRUE(Ispy.hint.active);
    Steps(60);
    EXPECT_FALSE(Ispy.hint.active);
    EXPECT_FALSE(MapInputLock());
    EXPECT_FALSE(P_Main.kind_busy);
}

TEST_F(IspyGameTest, TheLastItemClickedDuringAHintEndsTheHintAndClearsTheLock) {
    Start("mg0", 0);
    Step();
    ClickItem(0);
    ClickItem(1);
    UntilFlightsEnd();
    P_Main.Hint();
    EXPECT_EQ(Ispy.hint.item, 2);
    // The hint's scroll x: the map's centre goes to 1900.
    for (int t = 0; t < 8000 && A33_Scene().goto_active; t += 20) Step();
    EXPECT_FLOAT_EQ(A33_Scene().centre_x, 1900.0f);
    ClickItem(2);
    ASSERT_TRUE(Ispy.found[2]);
    for (int t = 0; t < 3000 && !P_Main.finish_started; t += 20) Step();
    ASSERT_TRUE(P_Main.finish_started);
    EXPECT_EQ(PlayerProfile.level_num, 1);  // won: the next level is current
    EXPECT_TRUE(MapInputLock());
    Steps(4000);
    EXPECT_TRUE(Ispy.completed);
    EXPECT_FALSE(Ispy.hint.active);
    EXPECT_FALSE(MapInputLock());
}

TEST_F(IspyGameTest, Variant0CompletesWithTheObjectAndTheWinTextAfterTheLastPart) {
    Start("mg0", 0);
    Step();
    P_Main.Solve();
    EXPECT_EQ(FxId(Ispy.item[0]), 6000);
    EXPECT_EQ(FxId(Ispy.part[0]), 9603);
    EXPECT_EQ(Ispy.remaining, 3);  // left as it was
    Steps(540);
    EXPECT_TRUE(Ispy.completed);
    EXPECT_EQ(FxId(Ispy.object), 9901);
    EXPECT_EQ(FxId(Ispy.counter), 9904);
    // The tray stays while the finish is in its stage 1.
    EXPECT_NE(FxId(Ispy.panel), 9502);
    EXPECT_EQ(Sounds("a33_object_add"), 1);
}

TEST_F(IspyGameTest, Variant1TakesItsRewardShellAfterTheCompletionAndThenWins) {
    struct Case {
        const char* what;
        const char* shell;  // the level's shell on the main list
        int ready_ms;       // after the completion
    };
    for (const Case& c : {Case{"with a shell", "1", 1500}, Case{"without a shell", "nil", 3500}}) {
        SCOPED_TRACE(c.what);
        GameData().DoString(std::string("levels_levels.main[2].shell = ") + c.shell);
        LoadGameTables(GameData());
        PlayerProfile.shell[0] = 0;
        Start("mg1", 1);
        Step();
        P_Main.Solve();
        EXPECT_EQ(PlayerProfile.level_num, 1);  // not won yet
        Steps(540);
        ASSERT_TRUE(Ispy.completed);
        EXPECT_EQ(FxId(Ispy.picture), 9902);
        const bool has_shell = c.shell[0] == '1';
        EXPECT_EQ(Ispy.reward->GetParent() == Ispy.panel.get(), has_shell);
        Mouse(512, 690);
        Steps(3200);
        ASSERT_EQ(P_Main.finish_stage, 4);
        Key(HGEK_LBUTTON);
        if (c.ready_ms > 3200) {
            EXPECT_EQ(PlayerProfile.level_num, 1);  // the reward is not ready yet
            Steps(c.ready_ms - 3200);
            Key(HGEK_LBUTTON);
        }
        EXPECT_EQ(PlayerProfile.level_num, 2);
        EXPECT_EQ(Ispy.completion_stage, 2);
        EXPECT_EQ(P_Main.finish_stage, 5);
        EXPECT_EQ(PlayerProfile.shell[0], has_shell ? 10 : 0);
        Steps(1940);
        EXPECT_EQ(TransitionTarget(), std::nullopt);
        Steps(100);
        EXPECT_EQ(TransitionTarget(), MinigameToMap);
        P_Main.Close();
        InitTransition();
    }
}

TEST_F(IspyGameTest, TheVariant1PictureIsCutByThePartsStillMissing) {
    Start("mg1", 1);
    Step();
    float x, y, w, h;
    PictureRect(&x, &y, &w, &h);
    // Every part missing: the whole height at y + 1.
    EXPECT_FLOAT_EQ(h, 100.0f);
    EXPECT_FLOAT_EQ(Ispy.picture->GetPosition().y, -49.0f);
    Ispy.remaining = 1;
    Step();
    PictureRect(&x, &y, &w, &h);
    EXPECT_FLOAT_EQ(h, 50.0f);
    EXPECT_FLOAT_EQ(Ispy.picture->GetPosition().y, 0.0f);
    // Every part arrived: no height, at y + H.
    Ispy.remaining = 0;
    Step();
    PictureRect(&x, &y, &w, &h);
    EXPECT_FLOAT_EQ(h, 0.0f);
    EXPECT_FLOAT_EQ(Ispy.picture->GetPosition().y, 50.0f);
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_FLOAT_EQ(w, 200.0f);
}

TEST_F(IspyGameTest, APartCountOutsideItsRangeReadsAsNoneAndTheMinigameFinishesAtOnce) {
    for (const char* count : {"20", "-1", "0"}) {
        SCOPED_TRACE(count);
        for (const char* level : {"mg0", "mg1"}) {
            GameData().DoString(std::string(level) + ".num_parts = " + count);
            const int index = level[2] == '0' ? 0 : 1;
            Start(level, index);
            EXPECT_EQ(Ispy.part_count, 0);
            EXPECT_TRUE(P_Main.finish_started);
            // Variant 0 is won at once; variant 1 waits for its reward.
            EXPECT_EQ(PlayerProfile.level_num, index == 0 ? 1 : index);
            // No cut of a picture of no parts (it would divide by the count).
            Steps(200);
            if (Ispy.picture) {
                float x, y, w, h;
                PictureRect(&x, &y, &w, &h);
                EXPECT_FLOAT_EQ(h, 100.0f);
            }
            P_Main.Close();
        }
    }
}

}  // namespace
