// Coins made after a long chain and the whole-field effects, frame by frame in 10 ms steps.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/field/field_fixture.h"

namespace {

// Runs coin creation and the whole-field effects one 10 ms step at a time, so a change can be tied
// to the exact frame it falls in. Both kinds are work items on s_am that wait out a delay, act and
// then end. The set-up gives the two bomb effects lifetimes of 500 and 501 ms, a difference that
// shows which of them the field's root is playing.
class EffectsTest : public ztest::AmFieldTest {
protected:
    void SetUp() override {
        AmFieldTest::SetUp();
        RunLua("FX.s_gfeffect_bomb = { stopflags = 1, lifetime = 500 } FX.s_gfeffect_megabomb = { stopflags = 1, "
               "lifetime = 501 } FX.s_gfeffect_wings_start = { stopflags = 1, lifetime = 3000 }");
    }
    // The frame time must be set before the update, which moves the items on by it.
    void Step() {
        FrameMs(10);
        s_am.Update();
    }
};

TEST_F(EffectsTest, ACoinComesFiftyMillisecondsAfterTheChainAndHoldsItsCellAHundredMore) {
    Put(ElId::kTile, 4, 4, 1);
    Put(ElId::kChip, 4, 4, 2);
    Put(ElId::kBomb, 4, 4);
    s_am.AddWorkCoinCreate(4, 4, 0);
    // Nothing may change up to and including 50 ms; the coin comes in the step after that.
    for (int ms = 10; ms <= 50; ms += 10) {
        Step();
        EXPECT_EQ(Stack(4, 4).size(), 3u) << ms;
        EXPECT_TRUE(s_field.field_busy) << ms;
    }
    Step();  // 60 ms
    // The chip and the bomb are gone and the tile stays as the base under the coin.
    EXPECT_EQ(Stack(4, 4), std::vector<int>({ElId::kTile, ElId::kCoin}));
    // The pieces went without a show: no flight, no statistic.
    EXPECT_EQ(CountLog("node [s_chip_fly_"), 0);
    EXPECT_EQ(board.Tallied(BoardTally::kChip), 0);
    EXPECT_EQ(CountLog("node [s_coin_create_fx] not found"), 1);
    EXPECT_EQ(CountLog("sound not found [g_coin_app]"), 1);
    EXPECT_TRUE(Field().IsCellBusy(4, 4));
    // The cell is held from 60 to 160 ms, and the step to 170 ms releases it.
    for (int ms = 70; ms <= 160; ms += 10) {
        Step();
        EXPECT_TRUE(Field().IsCellBusy(4, 4)) << ms;
    }
    Step();
    EXPECT_FALSE(Field().IsCellBusy(4, 4));
    EXPECT_EQ(s_am.CountWork(AmKind::kCoinCreate), 0);
}

TEST_F(EffectsTest, AFullElementStoreMakesNoCoinButTheCellIsStillHeld) {
    Put(ElId::kChip, 4, 4, 2);
    // With every record marked as used, the store has none to give to the coin.
    for (ElRecord& r : Store().el) r.in_use = 1;
    s_am.AddWorkCoinCreate(4, 4, 0);
    for (int i = 0; i < 6; ++i) Step();
    // The chip is still there: without a coin to put in its place, the cell is not cleared.
    EXPECT_EQ(Stack(4, 4), std::vector<int>({ElId::kChip}));
    EXPECT_EQ(ScreenLog::GetLine(0), "_S_EL::Add: full");
    EXPECT_EQ(CountLog("sound not found [g_coin_app]"), 0);
    EXPECT_TRUE(Field().IsCellBusy(4, 4));
    // Six and eleven steps make 170 ms, the same moment at which the cell is freed after a coin
    // was made.
    for (int i = 0; i < 11; ++i) Step();
    EXPECT_FALSE(Field().IsCellBusy(4, 4));
}

TEST_F(EffectsTest, TwoExplosionsMakeOneShakeThatEndsAfterTheSecondAndLeavesTheBoardAtHome) {
    // pos is the home position that the end of the shake must restore, and the root starts there.
    Field().pos = hgeVector(512, 384);
    Field().root->SetPosition(512, 384, false);
    s_am.AddWorkGFEffect(0, 10);
    Step();
    Step();
    ASSERT_TRUE(Field().root->GetFx());
    EXPECT_EQ(Field().root->GetFx()->GetLifetime(), 0.5f);
    for (int ms = 20; ms < 100; ms += 10) Step();
    s_am.AddWorkGFEffect(1, 10);  // 100 ms later
    // The second explosion joins the running item, so two shakes never compete for the root.
    EXPECT_EQ(s_am.CountWork(AmKind::kGFEffect), 1);
    Step();
    Step();
    EXPECT_EQ(Field().root->GetFx()->GetLifetime(), 0.501f);
    Field().root->SetPosition(530, 371, false);  // where the shake has taken it
    // Two steps, eight more and another two have passed, 120 ms in all.
    int ms = 120;
    while (s_am.CountWork(AmKind::kGFEffect) > 0 && ms < 2000) {
        Step();
        ms += 10;
    }
    // The second explosion came at 100 ms and shakes for 500 ms, so ending near 510 ms would mean
    // it had not extended the first.
    EXPECT_GE(ms, 600);
    EXPECT_LE(ms, 630);
    // Back at home although the root was moved to (530, 371) above.
    EXPECT_EQ(Field().root->GetPosition(), hgeVector(512, 384));
    EXPECT_EQ(Field().root->GetFx()->GetLifetime(), 0.0f);  // "nofx"
}

TEST_F(EffectsTest, TheSwaysRunLongerAndAnUnknownNumberWaitsWithoutAnEffect) {
    struct Case {
        int effect;
        int ms;
    };
    // Number 9 has no effect of its own and still takes 500 ms, so its item ends like the others.
    for (const Case k : {Case{4, 3000}, Case{5, 2200}, Case{6, 1600}, Case{9, 500}}) {
        SCOPED_TRACE(k.effect);
        s_am.AddWorkGFEffect(k.effect, 0);
        int ms = 0;
        while (s_am.CountWork(AmKind::kGFEffect) > 0 && ms < 5000) {
            Step();
            ms += 10;
        }
        EXPECT_GE(ms, k.ms);
        // The 20 ms of slack are two steps, for the start and the end falling on frame borders.
        EXPECT_LE(ms, k.ms + 20);
    }
}

}  // namespace
