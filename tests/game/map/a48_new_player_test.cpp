// The new-player question: the placeholder player takes the first free entry and the smallest
// free save-file number, and yes starts the new-player road through the router.
#include <gtest/gtest.h>

#include <vector>

#include "game/app/screen_transition.h"
#include "game/map/a48_new_player.h"
#include "game/save/level_records.h"
#include "game/save/profile_list.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using enum TransitionId;

using ztest::DialogRunTest;

TEST_F(DialogRunTest, ThePlaceholderTakesTheFirstFreeEntryAndTheSmallestFreeFile) {
    struct Case {
        std::vector<int> live_slots;  // the save-file numbers of the live entries, in entry order
        bool made;
        int entry;
        int file;
    };
    const std::vector<Case> cases = {
        {{0}, true, 1, 1},
        {{3, 0, 1}, true, 3, 2},
        {{5, 4, 3, 2, 1}, true, 5, 0},
        {{0, 1, 2, 3, 4, 5}, false, -1, -1},
    };
    Do([&cases] {
        for (const Case& c : cases) {
            ClearProfileList();
            for (std::size_t i = 0; i < c.live_slots.size(); ++i) {
                ProfileList.is_live[i] = true;
                ProfileList.name[i] = "P" + std::to_string(i);
                ProfileList.slot[i] = c.live_slots[i];
            }
            ProfileList.active_num = 0;
            EXPECT_EQ(A48_CreateTempPlayer(), c.made);
            if (!c.made) {
                EXPECT_EQ(ProfileList.active_num, 0);
                continue;
            }
            EXPECT_EQ(ProfileList.active_num, c.entry);
            EXPECT_EQ(ProfileList.name[c.entry], kPlaceholderName);
            EXPECT_EQ(ProfileList.slot[c.entry], c.file);
        }
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, YesMakesThePlaceholderAndStartsTheNewPlayersIntro) {
    ClickMap(ztest::kMapPlayer);
    WaitOpen(9);
    ClickElement(9, "a9_add");
    WaitOpen(48);
    ClickElement(48, "a48_yes");
    Do([this] {
        EXPECT_EQ(TransitionTarget(), NewPlayerIntro);
        EXPECT_EQ(ProfileList.name[1], kPlaceholderName);
        EXPECT_EQ(ProfileList.next_uin, 2);  // advanced only when the name is taken
        EXPECT_FALSE(ReadUserFile("profile_1.lua").empty());
    });
    Then([] { return !WindowRegistry::IsOpen(48) && !WindowRegistry::IsOpen(9); });
    EXPECT_TRUE(RunSteps());
}

}  // namespace
