/*
 * Checks that a player's profile is written as Lua assignments and read back into PlayerProfile,
 * the level tables and a few other globals. The fixture points the active player at file 3, and
 * most tests follow one path: fill the state, save, edit one line of the text, reset, load,
 * compare. The reset between save and load matters, because the state is global and leftovers of
 * the fill would hide a key that was not read. A missing required key or a wrong shape fails the
 * load, while a number out of range is corrected and logged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <regex>
#include <vector>

#include "game/save/profile_file.h"
#include "game/save/profile_list.h"
#include "game/save/profile_reset.h"
#include "tests/support/save_fixture.h"

namespace {

class ProfileFileTest : public ztest::SaveTest {
protected:
    // The base set-up has to come first. The reset then gives each test a new game to start from,
    // whatever the test before it left in the globals.
    void SetUp() override {
        SaveTest::SetUp();
        OneActivePlayer(3);
        ResetProfileState();
    }
    // Every field set to a value other than its reset value.
    static void FillEveryKey() {
        PlayerProfileState& p = PlayerProfile;
        p.uin = 42;
        p.is_play = p.is_time = p.is_game_ending = p.is_game_win = true;
        p.is_show_tips = false;
        p.dif = 2;
        p.level_num = 2;
        p.reel_name = "reel \"x\"\n";
        p.feat_cx = 1536.5f;
        p.cur_page_levels = 1;
        map_debug_events_cur = 9;
        for (int i = 0; i < kResBuildings; ++i) {
            // Starts below zero so that negative numbers go through the save too: the five
            // buildings get -3,-2,-1,0,1.
            p.res_cur[i] = -3 + i;
            p.res_show[i] = i * 10;
            p.res_build[i] = i;
            for (int k = 0; k < kResStages; ++k) p.res_need[i][k] = i * 100 + k;
        }
        for (int i = 0; i < kFeatObjects; ++i) p.feat_objects[i] = i % 3;
        for (int i = 0; i < kFeatAnims; ++i) p.feat_anim[i] = i;
        for (int i = 0; i < kTips; ++i) p.is_tip[i] = i % 2;
        for (int i = 0; i < kHelpTopics; ++i) p.is_gamehelp[i] = i % 3 == 0;
        for (int i = 0; i < 8; ++i) p.name_mode[i] = i;
        for (int i = 0; i < 6; ++i) p.bonus_fix[i] = -i;
        // Shell statuses have gaps, and 10 and 11 are two that exist. A value inside a gap would
        // be lowered by the load (5 comes back as 2), and the round trip would no longer match.
        p.shell[0] = 10;
        p.shell[1] = 11;
        main_levels[1].status = 2;
        main_levels[2].medal = 5;
        extra_levels[1][8].status = 3;
        gx_levels[35].medal = 4;
        p.gx_art[6] = 1;
        p.gx_heroes[3] = 1;
        p.gx_animals[7] = 1;
        p.last_played_level = 2;
        for (int i = 0; i < kStatChannels; ++i) p.award_stat[i] = i * 1000;
        for (int i = 0; i < kAwards; ++i) p.award_ach[i] = p.award_new[i] = i % 2;
        for (int i = 0; i < kPuzzleLevels; ++i) p.award_s_puzzle_level[i] = 1;
    }
    std::string Saved() const { return File("profile_3.lua"); }
    // The saved text with one line replaced (or removed when `line` is empty).
    void PutEdited(const std::string& key, const std::string& line) {
        // The key counts only at the start of the text or after a line break, so "levels_timer"
        // does not hit "gx_levels_timer". $1 puts that break back, and `line` has to bring its own
        // ending. A `$` in `line` would be read as part of the replacement pattern. If the key is
        // not found the text stays as it was, with no error, and a value spread over several
        // lines, such as res_need, loses only its first line.
        const std::regex re("(^|\n)" + key + " = [^\n]*\n");
        Put("profile_3.lua", std::regex_replace(Saved(), re, "$1" + line));
    }
};

TEST_F(ProfileFileTest, ASavedProfileReloadsEqualAndSavesToTheSameBytes) {
    // Both states take the same path. The filled one is the stricter: a key that is written but
    // not read back falls to its reset value and changes the second save.
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "every key set" : "a new game");
        ResetProfileState();
        if (full) FillEveryKey();
        SaveProfile();
        const std::string first = Saved();
        ResetProfileState();
        // Set by hand, so that the 2 expected below can come only from the file.
        main_levels[1].status = 0;
        ASSERT_TRUE(LoadProfile());
        if (full) {
            EXPECT_EQ(PlayerProfile.reel_name, "reel \"x\"\n");
            EXPECT_EQ(PlayerProfile.feat_cx, 1536.5f);
            EXPECT_EQ(main_levels[1].status, 2);
            EXPECT_EQ(map_debug_events_cur, 9);
            EXPECT_EQ(PlayerProfile.res_cur[0], -3);
        }
        SaveProfile();
        EXPECT_EQ(Saved(), first);
    }
}

TEST_F(ProfileFileTest, TheTextHasTheFilesLineForms) {
    FillEveryKey();
    const std::string text = ProfileText();
    // The 34 characters are the first three lines (10, 13 and 9 with their line breaks) and two
    // letters of the fourth, which fixes the order of the keys as well as their form.
    EXPECT_EQ(text.substr(0, 34), "uin = 42;\nis_play = 1;\ndif = 2;\nis");
    EXPECT_NE(text.find("\nfeat_cx = 1536.5;\n"), std::string::npos);
    EXPECT_NE(text.find("\nres_cur = { -3,-2,-1,0,1 };\n"), std::string::npos);
    // Row i starts at i * 100, so the second row has to begin with 100; a swap of buildings and
    // stages would show here.
    EXPECT_NE(text.find("\nres_need = { \n { 0,1,2,3,4,5,6 },\n { 100,"), std::string::npos);
    EXPECT_NE(text.find(" },\n};\nres_build = { 0,1,2,3,4 };\n"), std::string::npos);
    // This list is written with the words true and false, whereas the single flag is_play above is
    // written as 1.
    EXPECT_NE(text.find("\nis_tip = { false,true,false,"), std::string::npos);
    EXPECT_NE(text.find("\nshell = { 10,11 };\n"), std::string::npos);
    EXPECT_NE(text.find("\nlevels_status = { 1,2,0 };\n"), std::string::npos);
    EXPECT_NE(text.find("\noptions_sound_volume = 50;\noptions_music_volume = 50;\noptions_is_cursor_system = 1;\n"),
              std::string::npos);
    // The active player's name last, as the list has it.
    const std::string last = "award_s_puzzle_level = { 1,1,1,1,1,1,1,1,1 };\nname = \"Ann\";\n";
    // Compared as the tail of the text, so nothing may follow the name.
    EXPECT_EQ(text.substr(text.size() - last.size()), last);

    // With no shells the list must still be a valid, empty Lua table.
    shell_count = 0;
    EXPECT_NE(ProfileText().find("\nshell = { };\n"), std::string::npos);
}

TEST_F(ProfileFileTest, OptionalKeysDefaultAndRequiredOnesFailTheLoad) {
    FillEveryKey();
    SaveProfile();
    const std::string saved = Saved();
    struct Case {
        const char* key;
        const char* line;
        bool loads;
    };
    // An empty `line` removes the key. Lists of fixed size have to be full: res_cur needs 5
    // numbers, so 4 fail the load. The main level and shell lists depend on the game data, so a
    // short one loads, and so does a shell list of 4 where the game has 2.
    const Case cases[] = {
        {"cur_page_levels", "", true},
        {"a0_debug_events_cur", "", true},
        {"levels_timer", "", false},
        {"uin", "", false},
        {"res_cur", "res_cur = { 1,2,3,4 };\n", false},
        {"res_cur", "res_cur = 5;\n", false},
        {"is_tip", "is_tip = 7;\n", false},
        {"extra_levels_g1_status", "extra_levels_g1_status = { 1,1,1 };\n", false},
        // A file from a game with fewer levels or shells loads; the rest keep their values.
        {"levels_status", "levels_status = { 2,2 };\n", true},
        {"shell", "shell = { 10 };\n", true},
        {"shell", "shell = { 10,11,12,13 };\n", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.key) + " -> " + k.line);
        // The whole text is put back first, because PutEdited changes the file on disk and one
        // case's edit would carry over into the next.
        Put("profile_3.lua", saved);
        PutEdited(k.key, k.line);
        ResetProfileState();
        EXPECT_EQ(LoadProfile(), k.loads);
    }
    Put("profile_3.lua", saved);
    PutEdited("cur_page_levels", "");
    ResetProfileState();
    ASSERT_TRUE(LoadProfile());
    EXPECT_EQ(PlayerProfile.cur_page_levels, 0);

    Put("profile_3.lua", saved);
    PutEdited("levels_status", "levels_status = { 2,2 };\n");
    ResetProfileState();
    ASSERT_TRUE(LoadProfile());
    EXPECT_EQ(main_levels[1].status, 2);
    EXPECT_EQ(main_levels[2].status, 0);  // the new-game value
}

TEST_F(ProfileFileTest, ConversionsOfTheRead) {
    FillEveryKey();
    SaveProfile();
    PutEdited("feat_objects", "feat_objects = { -3,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1 };\n");
    // Lua itself treats 0 as true, so a plain truth test of this value would turn the flag on.
    PutEdited("is_game_ending", "is_game_ending = 0;\n");
    // The save writes words here, but the load has to take numbers as well: 1 gives true and 0
    // gives false.
    std::string tips = "is_tip = { 1";
    for (int i = 1; i < kTips; ++i) tips += ",0";
    PutEdited("is_tip", tips + " };\n");
    PutEdited("options_sound_volume", "options_sound_volume = 3;\n");
    ResetProfileState();
    ASSERT_TRUE(LoadProfile());
    // The -3 is raised to 0 for this key, while res_cur keeps its own -3 in the next line: the
    // lower limit belongs to the key, not to number reading in general.
    EXPECT_EQ(PlayerProfile.feat_objects[0], 0);
    EXPECT_EQ(PlayerProfile.res_cur[0], -3);
    EXPECT_FALSE(PlayerProfile.is_game_ending);
    EXPECT_TRUE(PlayerProfile.is_tip[0]);
    EXPECT_FALSE(PlayerProfile.is_tip[1]);
    EXPECT_EQ(GameOptions.sound_volume, 50);  // the options' own file restores them
}

// A scroll position outside float range reads as an infinity, and 0/0 as NaN: written with %g they
// would be "inf" or "-nan", which is no Lua, and the next start would not load the file.
TEST_F(ProfileFileTest, ANonFiniteScrollPositionIsSavedAsTheNewGamesValue) {
    FillEveryKey();
    SaveProfile();
    // 1e39 fits a double but not a float, which ends near 3.4e38. Each pass edits the text the
    // pass before has saved, so a bad save would also upset the next value.
    for (const char* value : {"1e39", "-1e39", "0/0"}) {
        SCOPED_TRACE(value);
        PutEdited("feat_cx", std::string("feat_cx = ") + value + ";\n");
        ResetProfileState();
        ASSERT_TRUE(LoadProfile());
        SaveProfile();
        EXPECT_NE(Saved().find("\nfeat_cx = 1536.5;\n"), std::string::npos) << Saved();
        ResetProfileState();
        // Cleared so that 1536.5 can come only from the file just saved.
        PlayerProfile.feat_cx = 0;
        ASSERT_TRUE(LoadProfile());
        EXPECT_EQ(PlayerProfile.feat_cx, 1536.5f);
        EXPECT_EQ(main_levels[1].status, 2);
    }
    // Three values give three lines, so reading the repaired text adds none.
    EXPECT_EQ(CountLog("feat_cx is no finite number"), 3);
}

TEST_F(ProfileFileTest, NoActivePlayerReadsAndWritesNothing) {
    // With no active entry there is no file to save to or load from. The load still returns true,
    // so a caller can't take true as proof that a profile was read.
    ProfileList.active_num = -1;
    SaveProfile();
    EXPECT_FALSE(Has("profile_3.lua"));
    EXPECT_TRUE(LoadProfile());
}


// Numbers no game could have saved (a file edited by hand, or by another version) are taken
// inside the ranges of their keys; the load logs one line naming the keys, keeps the file as it
// was beside it, and the next save writes the numbers in range.
TEST_F(ProfileFileTest, AbsurdNumbersAreTakenInsideTheirRangesLoggedOnceAndKeptAside) {
    // Builds a line for a list of fixed size: the given numbers first, then zeros up to `count`,
    // since a short list could fail the load instead of testing a range. For example
    // array("gx_art", 7, {5}) gives "gx_art = { 5,0,0,0,0,0,0 };". `first` needs at least one
    // number, or the list would begin with a comma.
    const auto array = [](const char* key, int count, std::initializer_list<int> first) {
        std::string text = std::string(key) + " = { ";
        int i = 0;
        for (int v : first) text += (i++ ? "," : "") + std::to_string(v);
        for (; i < count; ++i) text += ",0";
        return text + " };\n";
    };
    const PlayerProfileState& p = PlayerProfile;
    struct Case {
        const char* key;
        std::string line;
        // A function rather than a value, because each case looks at the state twice: after the
        // correcting load and after the corrected file is read again.
        std::function<std::vector<int>()> read;
        std::vector<int> expected;
    };
    // Apart from the shells, a number goes to the nearer end of its key's range: in levels_status
    // 2147483647 becomes 3 and -5 becomes 0, while the 1 stays. Some upper ends come from the game
    // data: level_num and last_played_level stop at index 2 because there are three main levels.
    const Case cases[] = {
        {"uin", "uin = 123456;\n", [&] { return std::vector<int>{p.uin}; }, {9999}},
        {"dif", "dif = -7;\n", [&] { return std::vector<int>{p.dif}; }, {0}},
        {"level_num", "level_num = 1000000;\n", [&] { return std::vector<int>{p.level_num}; }, {2}},  // of 3
        {"cur_page_levels", "cur_page_levels = 99;\n", [&] { return std::vector<int>{p.cur_page_levels}; }, {2}},
        {"cur_page_levels", "cur_page_levels = -5;\n", [&] { return std::vector<int>{p.cur_page_levels}; }, {0}},
        {"levels_status", "levels_status = { 2147483647,-5,1 };\n",
         [] { return std::vector<int>{main_levels[0].status, main_levels[1].status, main_levels[2].status}; }, {3, 0, 1}},
        {"gx_levels_timer", array("gx_levels_timer", kEditionLevels, {99, -1, 5}),
         [] { return std::vector<int>{gx_levels[0].medal, gx_levels[1].medal, gx_levels[2].medal}; }, {5, 0, 5}},
        {"res_build", "res_build = { 99,-1,7,0,0 };\n", [&] { return std::vector<int>{p.res_build[0], p.res_build[1], p.res_build[2]}; },
         {7, 0, 7}},
        {"award_ach", array("award_ach", kAwards, {99, -1}), [&] { return std::vector<int>{p.award_ach[0], p.award_ach[1]}; }, {1, 0}},
        {"award_new", array("award_new", kAwards, {-1, 99}), [&] { return std::vector<int>{p.award_new[0], p.award_new[1]}; }, {0, 1}},
        {"award_stat", array("award_stat", kStatChannels, {-4}), [&] { return std::vector<int>{p.award_stat[0]}; }, {0}},
        // A shell's status goes down to the nearest one there is.
        {"shell", "shell = { 99,5 };\n", [&] { return std::vector<int>{p.shell[0], p.shell[1]}; }, {11, 2}},
        {"shell", "shell = { -1,10 };\n", [&] { return std::vector<int>{p.shell[0], p.shell[1]}; }, {0, 10}},
        {"gx_art", array("gx_art", 7, {5}), [&] { return std::vector<int>{p.gx_art[0]}; }, {1}},
        {"last_played_level", "last_played_level = 9;\n", [&] { return std::vector<int>{p.last_played_level}; }, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Removed so that a copy found below was made by this case and not by an earlier one.
        std::filesystem::remove(dir.Path() / "profile_3.lua.bad");
        ResetProfileState();
        FillEveryKey();
        SaveProfile();
        PutEdited(c.key, c.line);
        const std::string edited = Saved();
        // Cleared after the edit, so the counts below belong to this one load.
        Hge().ClearLog();
        ResetProfileState();
        ASSERT_TRUE(LoadProfile());
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(CountLog("values out of range in ["), 1) << LogText();
        // The text between "taken inside: " and the semicolon has to be this key alone, which also
        // proves that no filled value was corrected along with it.
        EXPECT_EQ(CountLog(std::string("taken inside: ") + c.key + "; the file as it was kept as ["), 1) << LogText();
        EXPECT_EQ(File("profile_3.lua.bad"), edited);
        // Saved and read again: in range, nothing more to say.
        SaveProfile();
        Hge().ClearLog();
        ResetProfileState();
        ASSERT_TRUE(LoadProfile());
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(CountLog("values out of range"), 0) << LogText();
    }
    // Numbers within their ranges say nothing and leave no copy.
    std::filesystem::remove(dir.Path() / "profile_3.lua.bad");
    // The filled state has to lie inside the ranges, so a new value in FillEveryKey must respect
    // its key's limits or this part fails.
    FillEveryKey();
    SaveProfile();
    Hge().ClearLog();
    ASSERT_TRUE(LoadProfile());
    EXPECT_EQ(CountLog("values out of range"), 0) << LogText();
    EXPECT_FALSE(Has("profile_3.lua.bad"));
}

}  // namespace
