/*
 * Checks the list of players: six entries held in parallel arrays of live flag, name, file number
 * and run counter, with the active index and the next uin beside them. An entry's position and its
 * `slot`, the N of profile_N.lua, are separate: deletion moves entries down while the files keep
 * their numbers. The list is saved as Lua text, checked as it is loaded, and rebuilt from the
 * profile files by StartProfiles when it is absent or rejected. The tests share one global
 * ProfileList, which is cleared before each of them.
 */
#include <gtest/gtest.h>

#include "engine/core/z_lua.h"
#include "game/save/profile_file.h"
#include "game/save/profile_list.h"
#include "game/save/profile_reset.h"
#include "tests/support/save_fixture.h"

namespace {

class ProfileListTest : public ztest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        ClearProfileList();
        // Default names are built from this text, hence the "Player1" and "Player4" expected
        // below. The Lua instance outlives a single test, so TearDown has to drop the table again.
        z_engine::Lua::Instance().DoString("texts = { a16_player_add = { player_default = 'Player' } }");
    }
    void TearDown() override {
        z_engine::Lua::Instance().DoString("texts = nil");
        SaveTest::TearDown();
    }
    // Six live players "p0".."p5" with files 0..5 and run counters 10..15.
    void SixPlayers() {
        // Each array gets its own number per entry, so a deletion that forgets to shift one of
        // them is noticed.
        for (int i = 0; i < kProfileSlots; ++i) {
            ProfileList.is_live[i] = true;
            ProfileList.name[i] = "p" + std::to_string(i);
            ProfileList.slot[i] = i;
            ProfileList.run_wins[i] = 10 + i;
            Put("profile_" + std::to_string(i) + ".lua", "uin = " + std::to_string(i + 1));
        }
    }
};

TEST_F(ProfileListTest, TheFileHasTheExactTextAndReadsBackTheSame) {
    ProfileList.next_uin = 3;
    ProfileList.active_num = 1;
    ProfileList.is_live[0] = ProfileList.is_live[1] = true;
    ProfileList.name[0] = "Ann";
    ProfileList.name[1] = "Bo 2";
    SaveProfileList();
    // The slots were not set above, so 0 to 5 is what ClearProfileList leaves. The last line ends
    // without a line break, unlike the others.
    const std::string text = File("profile_list.lua");
    EXPECT_EQ(text,
              "next_uin = 3;\nactive_num = 1;\nis_live = { 1,1,0,0,0,0 };\n"
              "name = { \"Ann\",\"Bo 2\",\"\",\"\",\"\",\"\" };\nslot = { 0,1,2,3,4,5 };");
    ClearProfileList();
    ASSERT_TRUE(LoadProfileList());
    EXPECT_EQ(ProfileList.name[1], "Bo 2");
    EXPECT_EQ(ProfileList.active_num, 1);
    SaveProfileList();
    EXPECT_EQ(File("profile_list.lua"), text);
}

TEST_F(ProfileListTest, DeletionShiftsTheLaterEntries) {
    SixPlayers();
    ProfileList.active_num = 4;
    // Entries 3 to 5 move down by one and take their file number and run counter along, so entry 4
    // now holds file 5 and counter 15. The active player p4 moves from 4 to 3, and the index has
    // to follow or another player would become active.
    DeleteProfile(2);
    EXPECT_FALSE(Has("profile_2.lua"));
    EXPECT_EQ(ProfileList.name[2], "p3");
    EXPECT_EQ(ProfileList.slot[4], 5);
    EXPECT_EQ(ProfileList.run_wins[4], 15);
    EXPECT_FALSE(ProfileList.is_live[5]);
    EXPECT_EQ(ProfileList.name[5], "");
    EXPECT_EQ(ProfileList.active_num, 3);

    // After the first deletion entry 4 owns file 5, so profile_5.lua has to go: the file is found
    // through `slot`, not through the position.
    DeleteProfile(4);  // the last live entry
    EXPECT_FALSE(Has("profile_5.lua"));
    EXPECT_FALSE(ProfileList.is_live[4]);
    EXPECT_EQ(ProfileList.name[3], "p4");

    ClearProfileList();
    ProfileList.is_live[0] = true;
    ProfileList.active_num = 0;
    // Removing the only player leaves nobody to make active, which is recorded as -1.
    DeleteProfile(0);
    EXPECT_EQ(ProfileList.active_num, -1);
    DeleteProfile(6);  // outside the list: nothing
}

TEST_F(ProfileListTest, PurgeRemovesEveryTemporaryPlayer) {
    ProfileList.is_live[0] = ProfileList.is_live[1] = ProfileList.is_live[2] = true;
    // Two temporary players stand side by side on purpose: deleting the first moves the second
    // into its place, where a loop that simply steps on would miss it. "Real" ends up in entry 0,
    // still with file 2, and the active index goes along from 2 to 0.
    ProfileList.name[0] = ProfileList.name[1] = kPlaceholderName;
    ProfileList.name[2] = "Real";
    ProfileList.active_num = 2;
    // A uin alone is too little for a profile to load, so these files show no progress that could
    // save the first two players.
    Put("profile_0.lua", "uin = 1");
    Put("profile_1.lua", "uin = 2");
    Put("profile_2.lua", "uin = 3");
    PurgePlaceholderProfiles();
    EXPECT_FALSE(Has("profile_0.lua"));
    EXPECT_FALSE(Has("profile_1.lua"));
    EXPECT_TRUE(Has("profile_2.lua"));
    EXPECT_EQ(ProfileList.name[0], "Real");
    EXPECT_EQ(ProfileList.slot[0], 2);
    EXPECT_EQ(ProfileList.active_num, 0);
    EXPECT_FALSE(ProfileList.is_live[1]);
}

TEST_F(ProfileListTest, ATemporaryPlayerWithProgressIsKeptUnderANumberedName) {
    // What the save file of a temporary player in file 2 records, and whether the purge keeps it.
    struct Case {
        const char* file;
        bool kept;
    };
    // Indices inside these strings are Lua's and start at 1, so levels_status[1] is
    // main_levels[0].
    const Case cases[] = {
        {"levels_status[1] = 2", true},                       // a main level won
        {"extra_levels_g1_status[1] = 3", true},              // an extra level skipped
        {"gx_levels_timer[2] = 4", true},                     // a medal
        {"award_stat[3] = 5", true},                          // a statistic
        {"award_ach[2] = 1", true},                           // an award
        // The minutes played and the awards they alone unlock: a player who only waited.
        {"award_stat[24] = 900 award_ach[45] = 1 award_ach[46] = 1", false},
        {"", false},                                          // a new game: the first level open
        {"levels_status = { 2 ", false},                         // does not load
    };
    // A whole save of a new game, the case's keys written over it.
    ResetProfileState();
    // The cases assign to single elements, which works only if the tables already exist, so a
    // complete save has to come before them. It also means that nothing but the case's own keys
    // differs from a new game.
    const std::string new_game = ProfileText();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ClearProfileList();
        ProfileList.is_live[0] = ProfileList.is_live[1] = true;
        ProfileList.name[0] = "Player3";  // the number of file 2 is taken
        ProfileList.slot[0] = 0;
        ProfileList.name[1] = kPlaceholderName;
        ProfileList.slot[1] = 2;
        ProfileList.active_num = 1;
        Put("profile_2.lua", new_game + "uin = 4; " + c.file);
        PurgePlaceholderProfiles();
        EXPECT_EQ(Has("profile_2.lua"), c.kept);
        EXPECT_EQ(ProfileList.is_live[1], c.kept);
        // File 2 would give "Player3", its number plus one. Entry 0 already has that name, so the
        // next free number is used.
        EXPECT_EQ(ProfileList.name[1], c.kept ? "Player4" : "");
        // A purged player was the active one, and the index falls back to the remaining entry 0.
        EXPECT_EQ(ProfileList.active_num, c.kept ? 1 : 0);
    }
}

TEST_F(ProfileListTest, AMissingListIsRebuiltFromTheProfileFiles) {
    Put("profile_1.lua", "uin = 7");
    Put("profile_4.lua", "uin = 3");
    Put("profile_2.lua", "level_num = 3");  // no uin: no entry
    Put("profile_3.lua", "uin = = 1");      // does not run: no entry
    StartProfiles();
    EXPECT_TRUE(ProfileList.is_live[0]);
    // Files are taken in the order of their numbers and entries are filled without gaps: file 1
    // goes to entry 0 and file 4 to entry 1. The default names here count the entries, so file 4
    // gives "Player2".
    EXPECT_EQ(ProfileList.slot[0], 1);
    EXPECT_EQ(ProfileList.name[0], "Player1");
    EXPECT_EQ(ProfileList.slot[1], 4);
    EXPECT_EQ(ProfileList.name[1], "Player2");
    EXPECT_FALSE(ProfileList.is_live[2]);
    EXPECT_EQ(ProfileList.active_num, 0);
    // One above the highest uin found, the 7 of file 1, and not above the 3 that is read last.
    EXPECT_EQ(ProfileList.next_uin, 8);
    EXPECT_TRUE(Has("profile_list.lua"));
}

// The rebuilt list is saved at once and again at exit: the rejected one is set aside before, and
// the players keep the names their profile files hold.
TEST_F(ProfileListTest, ARejectedListIsSetAsideAndTheRebuildTakesTheNamesTheProfilesHold) {
    const auto profile = [&](int file, const std::string& name_line) {
        Put("profile_" + std::to_string(file) + ".lua", "uin = " + std::to_string(file + 1) + "\n" + name_line);
    };
    profile(0, "name = \"Ann\";");
    profile(1, "");                       // written before profiles held names
    profile(2, "name = \"Bo 2\";");
    profile(3, "name = \"a1994505\";");  // a temporary player is not made one again
    profile(4, "name = \"A\\\"B\";");     // a name the name-entry window refuses
    // Lua's own string conversion would turn this number into "7", which must not become a name.
    profile(5, "name = 7;");
    const std::string rejected = "name = { 'Ann', 'Cy', 'Bo 2' } is_live = { 1, 1, 1";  // truncated
    Put("profile_list.lua", rejected);
    StartProfiles();
    EXPECT_EQ(File("profile_list.lua.bad"), rejected);
    // Only files 0 and 2 hold a usable name. The other four get the default with the entry's
    // number, so the temporary player of file 3 becomes "Player4".
    const char* const names[] = {"Ann", "Player2", "Bo 2", "Player4", "Player5", "Player6"};
    for (int i = 0; i < kProfileSlots; ++i) {
        EXPECT_TRUE(ProfileList.is_live[i]);
        EXPECT_EQ(ProfileList.name[i], names[i]) << i;
    }
    SaveProfileList();  // as at exit: the rebuilt list is all there is to back up
    EXPECT_EQ(File("profile_list.lua.bad"), rejected);
    EXPECT_FALSE(Has("profile_list.lua.bak.bad"));
}

TEST_F(ProfileListTest, ARebuildFromOneFileWithUinZeroStartsAtTwo) {
    Put("profile_0.lua", "uin = 0");
    StartProfiles();
    EXPECT_TRUE(ProfileList.is_live[0]);
    // One above the highest uin would be 1 here, but the rebuild gives 2; 1 is the value for a
    // list with no players, as the next test shows.
    EXPECT_EQ(ProfileList.next_uin, 2);
}

TEST_F(ProfileListTest, NoFilesLeaveAnEmptySavedList) {
    StartProfiles();
    EXPECT_EQ(ProfileList.active_num, -1);
    EXPECT_EQ(ProfileList.next_uin, 1);
    // The 27 characters are the first line and the start of the second, up to the value that was
    // checked above.
    EXPECT_EQ(File("profile_list.lua").substr(0, 27), "next_uin = 1;\nactive_num = ");
}

TEST_F(ProfileListTest, UnsoundListsAreRejectedAndRebuilt) {
    const std::string good_tail = "is_live = { 1,0,0,0,0,0 }; name = { 'Ann','','','','','' }; slot = { 0,1,2,3,4,5 };";
    struct Case {
        const char* what;
        std::string text;
        bool loads;
    };
    // The last case leaves out next_uin and active_num and still loads, so both are optional, and
    // the rejected cases that omit them fail for the defect they name. In the "hostile" case the
    // sound list after the call must not rescue the file.
    const Case cases[] = {
        {"a sound list", "next_uin = 5; active_num = 0; " + good_tail, true},
        {"five slots", "is_live = { 1,0,0,0,0,0 }; name = { 'Ann','','','','','' }; slot = { 0,1,2,3,4 };", false},
        {"name not a table", "is_live = { 1,0,0,0,0,0 }; name = 'Ann'; slot = { 0,1,2,3,4,5 };", false},
        {"no is_live", "name = { 'Ann','','','','','' }; slot = { 0,1,2,3,4,5 };", false},
        {"a name with a quote", "is_live = { 1,0,0,0,0,0 }; name = { 'A\"nn','','','','','' }; slot = { 0,1,2,3,4,5 };", false},
        {"a name with a line break", "is_live = { 1,0,0,0,0,0 }; name = { 'A\\nn','','','','','' }; slot = { 0,1,2,3,4,5 };", false},
        {"two live entries on one file", "is_live = { 1,1,0,0,0,0 }; name = { 'Ann','Bo','','','','' }; slot = { 0,0,2,3,4,5 };", false},
        {"a live entry on file 9", "is_live = { 1,0,0,0,0,0 }; name = { 'Ann','','','','','' }; slot = { 9,1,2,3,4,5 };", false},
        {"hostile", "os.execute('touch pwned') " + good_tail, false},
        {"a letter outside ASCII", "is_live = { 1,0,0,0,0,0 }; name = { '\xc3\xa9mile','','','','','' }; slot = { 0,1,2,3,4,5 };", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ClearProfileList();
        Put("profile_list.lua", k.text);
        EXPECT_EQ(LoadProfileList(), k.loads);
    }
}

TEST_F(ProfileListTest, NextUinAndActiveIndexOutOfRangeTakeTheirFallbacks) {
    // A value out of range takes a fixed fallback, not the nearest limit: 10000 gives 100, and
    // active index 7 gives 0 rather than 5, even though no entry is live.
    Put("profile_list.lua",
        "next_uin = 10000; active_num = 7; is_live = { 0,0,0,0,0,0 }; name = { '','','','','','' }; "
        "slot = { 0,1,2,3,4,5 };");
    ASSERT_TRUE(LoadProfileList());
    EXPECT_EQ(ProfileList.next_uin, 100);
    EXPECT_EQ(ProfileList.active_num, 0);
    EXPECT_EQ(CountLog("taken inside: next_uin, active_num; the file as it was kept as ["), 1) << LogText();
    EXPECT_TRUE(Has("profile_list.lua.bad"));
}

TEST_F(ProfileListTest, AListSavedWithNoPlayerChosenReadsBackWithoutBeingSetAside) {
    // The last player deleted leaves no active entry, and the list saves it so.
    ProfileList.is_live[0] = true;
    ProfileList.active_num = 0;
    DeleteProfile(0);
    SaveProfileList();
    ClearProfileList();
    ASSERT_TRUE(LoadProfileList());
    // Here -1 is a proper value that has to survive the load. Correcting it to 0, as happens to
    // the 7 in the test above, would make an empty entry active.
    EXPECT_EQ(ProfileList.active_num, -1);
    EXPECT_FALSE(Has("profile_list.lua.bad"));
    EXPECT_EQ(CountLog("taken inside"), 0) << LogText();
}

// Spaces may stand inside or around a name, but they do not make one by themselves, and they do
// not disguise the reserved placeholder. The byte 0xff belongs to no UTF-8 character, whereas the
// list loader above takes a name with a UTF-8 letter.
TEST_F(ProfileListTest, NamesTheNameEntryWindowMayAccept) {
    EXPECT_TRUE(IsValidPlayerName("Ann 2"));
    EXPECT_TRUE(IsValidPlayerName("  Bo  "));
    EXPECT_FALSE(IsValidPlayerName("   "));
    EXPECT_FALSE(IsValidPlayerName(kPlaceholderName));
    EXPECT_FALSE(IsValidPlayerName(" a1994505 "));
    EXPECT_FALSE(IsValidPlayerName("A\"B"));
    EXPECT_FALSE(IsValidPlayerName("x\xff"));
}

}  // namespace
