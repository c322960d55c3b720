// The player list over the shipped data: choosing a slot makes its player active at once, the
// list's acceptance (also by a dismissal) loads the chosen profile and changes the player through
// the router only when it is another one; names from a hostile list never reach the slots, and a
// player whose save is garbage keeps the entry and the name, the file set aside.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/z_string.h"
#include "game/app/screen_transition.h"
#include "game/map/a3_map_screen.h"
#include "game/map/a9_player_list.h"
#include "game/save/profile_file.h"
#include "game/save/profile_list.h"
#include "game/save/profile_reset.h"
#include "game/services/dialog_shadow.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using enum TransitionId;

using ztest::DialogRunTest;

// The slot button of entry i (0..5) as the list built it.
boost::shared_ptr<z_engine::Gui::Button> Slot(int i) {
    const z_engine::NodePtr& bg = DialogFrame(9).background;
    const std::string name = "a9_slot_" + std::to_string(i + 1);
    for (int k = 0; bg && k < bg->GetChildCount(); ++k) {
        auto button = boost::dynamic_pointer_cast<z_engine::Gui::Button>(bg->GetChild(k));
        if (button && button->GetName() == name) return button;
    }
    return {};
}

std::string SlotText(int i) {
    const auto slot = Slot(i);
    return slot ? z_engine::ToNarrow(slot->GetNormalText()->GetText()) : std::string("(no slot)");
}

// Saves a profile of the given uin as entry i's file; the active player stays as it was.
void SaveProfileOf(int entry, int uin) {
    const int active = ProfileList.active_num;
    const PlayerProfileState kept = PlayerProfile;
    ProfileList.active_num = entry;
    PlayerProfile.uin = uin;
    SaveProfile();
    ProfileList.active_num = active;
    PlayerProfile = kept;
}

class PlayerListTest : public DialogRunTest {
protected:
    void SetUp() override {
        DialogRunTest::SetUp();
        WritePlayers({"Ann", "Bob"}, 0, 3);
    }
};

TEST_F(PlayerListTest, WithNoActivePlayerTheListDoesNotOpen) {
    Do([] {
        ProfileList.active_num = -1;
        A9_Open();
        EXPECT_FALSE(WindowRegistry::IsOpen(9));
        EXPECT_FALSE(ShadowUp);
        EXPECT_FALSE(MapCovered());
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(PlayerListTest, EscapeAfterChoosingAnotherPlayerLoadsItAndChangesThePlayer) {
    Do([] { SaveProfileOf(1, 77); });
    ClickMap(ztest::kMapPlayer);
    WaitOpen(9);
    Do([] {
        EXPECT_EQ(SlotText(0), "Ann");
        EXPECT_EQ(SlotText(1), "Bob");
        EXPECT_EQ(SlotText(2), "");
    });
    ClickNode([] { return Slot(1); });
    Do([] { EXPECT_EQ(ProfileList.active_num, 1); });
    Tap(HGEK_ESCAPE);
    Then([] { return DialogFrame(9).vanishing; });
    Do([] {
        EXPECT_EQ(PlayerProfile.uin, 77);
        EXPECT_EQ(TransitionTarget(), ChangePlayer);
    });
    WaitNoTransition();
    Do([] {
        EXPECT_FALSE(WindowRegistry::IsOpen(9));
        EXPECT_FALSE(ShadowUp);
        EXPECT_FALSE(MapCovered());
    });
    EXPECT_TRUE(RunSteps());
}

// A list left with no active player (all of them gone under it): a temporary player is made and,
// as a new player, starts with the intro.
TEST_F(PlayerListTest, AListLeftWithNoPlayerStartsTheIntroWithATemporaryPlayer) {
    ClickMap(ztest::kMapPlayer);
    WaitOpen(9);
    Do([] {
        for (bool& live : ProfileList.is_live) live = false;
        ProfileList.active_num = -1;
        PlayerProfile.uin = 4321;
    });
    Tap(HGEK_ESCAPE);
    Then([] { return DialogFrame(9).vanishing; });
    Do([] {
        EXPECT_EQ(TransitionTarget(), ToIntro);
        EXPECT_EQ(ProfileList.active_num, 0);
        EXPECT_EQ(ProfileList.name[0], kPlaceholderName);
    });
    WaitNoTransition();
    Do([] { EXPECT_TRUE(WindowRegistry::IsOpen(23)); });
    EXPECT_TRUE(RunSteps());
}

// Back to the player of the open: the profile is read again from its file (saved at the open),
// and no change of player starts.
TEST_F(PlayerListTest, ChoosingTheCurrentPlayerAgainChangesNobody) {
    Do([] { SaveProfileOf(1, 77); });
    ClickMap(ztest::kMapPlayer);
    WaitOpen(9);
    ClickNode([] { return Slot(1); });
    ClickNode([] { return Slot(0); });
    ClickElement(9, "a9_ok");
    WaitClosed(9);
    Do([] {
        EXPECT_EQ(ProfileList.active_num, 0);
        EXPECT_NE(PlayerProfile.uin, 77);
        EXPECT_FALSE(IsTransitionActive());
        EXPECT_FALSE(MapCovered());
    });
    // The map's buttons are back.
    ClickMap(ztest::kMapPlayer);
    WaitOpen(9);
    EXPECT_TRUE(RunSteps());
}

TEST_F(PlayerListTest, APlayerWhoseSaveIsGarbageKeepsTheEntryAndTheNameWithTheFileSetAside) {
    Do([this] { WriteUserFile("profile_1.lua", "uin = 5 garbage ]]"); });
    ClickMap(ztest::kMapPlayer);
    WaitOpen(9);
    ClickNode([] { return Slot(1); });
    Tap(HGEK_ESCAPE);
    WaitNoTransition();
    Then([] { return !IsTransitionActive() && !WindowRegistry::IsOpen(9); });
    Do([this] {
        EXPECT_EQ(ProfileList.active_num, 1);
        EXPECT_TRUE(ProfileList.is_live[1]);
        EXPECT_EQ(ProfileList.name[1], "Bob");
        EXPECT_EQ(ReadUserFile("profile_1.lua.bad"), "uin = 5 garbage ]]");
        EXPECT_TRUE(std::filesystem::exists(UserFile("profile_1.lua")));  // Bob's new game
    });
    EXPECT_TRUE(RunSteps());
}

// A list whose names hold a quote, "]]", a line break or 300 bytes is not taken: the players are
// rebuilt from their saves under plain names, and the slots never show the raw text.
TEST_F(PlayerListTest, HostileNamesInTheListNeverShowInTheSlots) {
    const std::vector<std::string> hostile = {"Ann\\\"", "]]", "a\\nb", std::string(300, 'x')};
    for (const std::string& bad : hostile) {
        Do([this, bad] {
            SaveProfileOf(1, 9);
            WriteUserFile("profile_list.lua", "next_uin = 3;\nactive_num = 0;\nis_live = { 1,1,0,0,0,0 };\n"
                                              "name = { \"Ann\",\"" + bad + "\",\"\",\"\",\"\",\"\" };\nslot = { 0,1,2,3,4,5 };");
            StartProfiles();
            ActivateProfile();
            A9_Open();
        });
        WaitOpen(9);
        Do([bad] {
            for (int i = 0; i < 6; ++i) {
                const std::string text = SlotText(i);
                EXPECT_LE(text.size(), 64u) << bad;
                EXPECT_EQ(text.find_first_of("\"\n]"), std::string::npos) << bad << ": " << text;
            }
            EXPECT_EQ(SlotText(0).empty(), false);
            EXPECT_EQ(SlotText(1).empty(), false);
        });
        Tap(HGEK_ESCAPE);
        WaitClosed(9);
        WaitNoTransition();
    }
    EXPECT_TRUE(RunSteps());
}

}  // namespace
