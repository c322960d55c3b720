// The name card over the world map: its showings counted in the profile make the fourth and
// every later one mode 3, which passes at once with the debug switch; a click cuts the hold; the
// map gets its interface back as the card fades.
#include <gtest/gtest.h>

#include "game/map/a3_map_screen.h"
#include "game/map/a49_name_card.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/services/window_registry.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using ztest::DialogRunTest;

TEST_F(DialogRunTest, TheNameCardsFourthShowingIsModeThreeAndAnEmptyOnePassesAtOnce) {
    Do([] {
        for (int& v : PlayerProfile.name_mode) v = 0;
        ASSERT_EQ(GameData().DoString("debug.a49_is_mode3_empty = true debug.a49_time = { 10000, 10000, 10000, 10000 }"), 0);
    });
    for (int showing = 0; showing < 4; ++showing) {
        Do([showing] {
            A49_Open(0);
            EXPECT_TRUE(WindowRegistry::IsOpen(49));
            EXPECT_EQ(A49_Mode(), showing) << showing;
            EXPECT_TRUE(MapCovered());
            if (showing < 3) A49_Close();
        });
    }
    // Mode 3, empty: 50 ms each phase, and the map is given back.
    WaitFrames(12);
    Do([] {
        EXPECT_FALSE(WindowRegistry::IsOpen(49));
        EXPECT_FALSE(MapCovered());
        EXPECT_EQ(PlayerProfile.name_mode[1], 3);
        EXPECT_EQ(PlayerProfile.name_mode[0], 1);
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, AClickCutsTheNameCardsHoldAndRequestOneOnlyStartsThePendingReel) {
    Do([] {
        for (int& v : PlayerProfile.name_mode) v = 0;
        ASSERT_EQ(GameData().DoString("debug.a49_time = { 60000, 60000, 60000, 60000 }"), 0);
        A49_Open(1);
        EXPECT_FALSE(WindowRegistry::IsOpen(49));
        A49_Open(0);
    });
    Then([] { return A49_Phase() == 1; });
    Click(512, 400);
    WaitFrames(40);  // 50 ms of hold left, then 500 ms of fading
    Do([] { EXPECT_FALSE(WindowRegistry::IsOpen(49)); });
    EXPECT_TRUE(RunSteps());
}

}  // namespace
