#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "engine/core/z_lua.h"
#include "game/app/screen_transition.h"
#include "game/save/profile_file.h"
#include "game/save/profile_list.h"
#include "game/save/profile_reset.h"
#include "game/services/dialog_shadow.h"
#include "game/services/window_registry.h"
#include "tests/support/save_fixture.h"

namespace {

using enum TransitionId;

class ProfileResetTest : public ztest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        ClearProfileList();
    }
    // A live player at an entry with its file number; its saved profile has the given level_num.
    void Player(int entry, const std::string& name, int file, int level_num) {
        ProfileList.is_live[entry] = true;
        ProfileList.name[entry] = name;
        ProfileList.slot[entry] = file;
        const int active = ProfileList.active_num;
        ProfileList.active_num = entry;
        ResetProfileState();
        PlayerProfile.level_num = level_num;
        SaveProfile();
        ProfileList.active_num = active;
    }
};

TEST_F(ProfileResetTest, ANewGameHasTheStartValues) {
    PlayerProfile.uin = 77;
    PlayerProfile.level_num = 5;
    PlayerProfile.award_ach[3] = 1;
    main_levels[2].status = 2;
    ShadowUp = true;
    ResetProfileState();
    const PlayerProfileState& p = PlayerProfile;
    EXPECT_EQ(p.uin, 77);
    EXPECT_EQ(p.level_num, 0);
    EXPECT_EQ(p.award_ach[3], 0);
    EXPECT_FALSE(ShadowUp);
    EXPECT_EQ(main_levels[0].status, 1);
    EXPECT_EQ(main_levels[2].status, 0);
    EXPECT_EQ(p.cur_page_levels, 2);
    EXPECT_EQ(p.res_need[1][6], 14);
    EXPECT_EQ(p.feat_cx, 1536.5f);
    const int objects_on[] = {0, 2, 3};
    int on = 0;
    for (int i = 0; i < kFeatObjects; ++i) on += p.feat_objects[i];
    EXPECT_EQ(on, 3);
    for (int i : objects_on) EXPECT_EQ(p.feat_objects[i], 1);
    EXPECT_EQ(p.feat_anim[0] + p.feat_anim[1], 2);
    EXPECT_TRUE(p.is_tip[74]);
    EXPECT_TRUE(p.is_show_tips);
    EXPECT_TRUE(p.is_gamehelp[0]);   // "mode_common" and the unknown name
    EXPECT_TRUE(p.is_gamehelp[12]);  // "el_bomb"
    EXPECT_FALSE(p.is_gamehelp[1]);
    EXPECT_EQ(p.gx_art[0] + p.gx_heroes[0], 2);
}

TEST_F(ProfileResetTest, MissingGameDataGivesZerosInsteadOfEndingTheProgram) {
    SetGameData("levels_levels = {}");
    ResetProfileState();
    EXPECT_EQ(PlayerProfile.res_need[0][0], 0);
    EXPECT_EQ(PlayerProfile.feat_cx, 0.0f);
    EXPECT_FALSE(PlayerProfile.is_gamehelp[0]);
}

TEST_F(ProfileResetTest, TheFirstStartMakesATemporaryPlayer) {
    StartProfiles();
    ActivateProfile();
    EXPECT_TRUE(ProfileList.is_live[0]);
    EXPECT_EQ(ProfileList.name[0], kPlaceholderName);
    EXPECT_EQ(ProfileList.active_num, 0);
    EXPECT_EQ(PlayerProfile.uin, 1);
    EXPECT_EQ(ProfileList.next_uin, 2);
    EXPECT_TRUE(Has("profile_0.lua"));

    ClearProfileList();
    ProfileList.next_uin = 9999;
    ActivateProfile();
    EXPECT_EQ(PlayerProfile.uin, 9999);
    EXPECT_EQ(ProfileList.next_uin, 0);
}

// The answer tells whether a temporary player was made; what follows is the caller's to choose:
// the save routine asks for no screen change, not even under the player list.
TEST_F(ProfileResetTest, ActivationTellsWhetherATemporaryPlayerWasMadeAndChangesNoScreen) {
    WindowRegistry::Init();
    ASSERT_TRUE(InitTransition());
    WindowRegistry::Open(9);
    EXPECT_TRUE(ActivateProfile());
    EXPECT_EQ(ProfileList.name[0], kPlaceholderName);
    ClearProfileList();
    Player(2, "Ann", 2, 3);
    ProfileList.active_num = 2;
    EXPECT_FALSE(ActivateProfile());
    EXPECT_FALSE(IsTransitionActive());
    InitTransition();
    WindowRegistry::Exit();
}

TEST_F(ProfileResetTest, ABrokenProfileIsSetAsideAndThePlayerKept) {
    Player(0, "Ann", 0, 1);
    Player(1, "Bo", 1, 2);
    Player(2, "Cy", 2, 2);
    ProfileList.active_num = 1;
    const char* const broken[] = {"uin = 5 level_num = ", "", "uin = 1 while true do end", "os.execute('true')",
                                  "\x1bLuaQ", "uin = 3"};
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        std::filesystem::remove(dir.Path() / "profile_1.lua.bak");
        Put("profile_1.lua", text);
        ActivateProfile();
        EXPECT_EQ(ProfileList.active_num, 1);
        EXPECT_EQ(ProfileList.name[1], "Bo");
        EXPECT_EQ(File("profile_1.lua.bad"), text);
        EXPECT_EQ(PlayerProfile.level_num, 0);  // a new game, saved under the same entry
        EXPECT_TRUE(Has("profile_1.lua"));
        EXPECT_TRUE(Has("profile_2.lua"));
    }
}

TEST_F(ProfileResetTest, ABrokenProfileIsRecoveredFromItsBackup) {
    Player(0, "Ann", 0, 1);
    ProfileList.active_num = 0;
    ResetProfileState();
    PlayerProfile.level_num = 2;
    SaveProfile();  // the level_num 1 save becomes the backup
    Put("profile_0.lua", "uin = ");  // the last save was cut short
    ActivateProfile();
    EXPECT_EQ(PlayerProfile.level_num, 1);
    EXPECT_EQ(ProfileList.name[0], "Ann");
    EXPECT_EQ(File("profile_0.lua.bad"), "uin = ");
}

// The player's file and its backup as they stand when the game starts, and where the game the
// backup holds (level_num 1) must be afterwards.
TEST_F(ProfileResetTest, AProfileThatDoesNotLoadKeepsEveryCopyOfThePlayersGame) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int level_num;      // the game the player goes on with
        const char* kept;   // where the backup's game is afterwards
    };
    const std::string file = (dir.Path() / "profile_0.lua").string();
    const Case cases[] = {
        {"a named pipe with a good backup",
         [&] {
             std::filesystem::remove(file);
             ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
         },
         1, "profile_0.lua.bak"},
        {"a broken file with a broken backup",
         [&] {
             Put("profile_0.lua", "uin = ");
             Put("profile_0.lua.bak", File("profile_0.lua.bak") + "level_num = ");
         },
         0, "profile_0.lua.bak.bad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        ClearProfileList();
        Player(0, "Ann", 0, 1);
        ProfileList.active_num = 0;
        SaveProfile();  // the level_num 1 save becomes the backup too
        c.arrange();
        ActivateProfile();
        SaveProfile();  // as at exit, twice: no save puts a game over one not yet seen loaded
        SaveProfile();
        EXPECT_EQ(PlayerProfile.level_num, c.level_num);
        EXPECT_NE(File(c.kept).find("\nlevel_num = 1;\n"), std::string::npos) << File(c.kept);
        EXPECT_TRUE(Has("profile_0.lua.bad")) << "the original kept";
    }
    EXPECT_EQ(File("profile_0.lua.bad"), "uin = ");
}

TEST_F(ProfileResetTest, AWriterKilledBeforeItsRenameLeavesTheOldSave) {
    Player(0, "Ann", 0, 2);
    ProfileList.active_num = 0;
    // What a writer killed between writing and renaming leaves: the temporary file only.
    Put("profile_0.lua.tmp.AbC123", "uin = 1 level_num = ");
    ResetProfileState();
    ActivateProfile();
    EXPECT_EQ(PlayerProfile.level_num, 2);
}

TEST_F(ProfileResetTest, ActivationPurgesTemporaryPlayersFirst) {
    Player(0, kPlaceholderName, 0, 1);
    Player(1, "Real", 1, 2);
    ProfileList.active_num = 0;
    ActivateProfile();
    EXPECT_FALSE(Has("profile_0.lua"));
    EXPECT_EQ(ProfileList.name[0], "Real");
    EXPECT_EQ(ProfileList.active_num, 0);
    EXPECT_EQ(PlayerProfile.level_num, 2);
}

TEST_F(ProfileResetTest, ATemporaryPlayerWhoWonALevelSurvivesTwoStarts) {
    z_engine::Lua::Instance().DoString("texts = { a16_player_add = { player_default = 'Player' } }");
    // The first start's automatic player wins the first level and the game ends unnamed.
    StartProfiles();
    ActivateProfile();
    ASSERT_EQ(ProfileList.name[0], kPlaceholderName);
    main_levels[0].status = 2;
    PlayerProfile.level_num = 1;
    SaveProfile();
    SaveProfileList();
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        ClearProfileList();
        main_levels[0].status = 0;
        StartProfiles();
        ActivateProfile();
        SaveProfileList();
        EXPECT_TRUE(ProfileList.is_live[0]);
        EXPECT_FALSE(ProfileList.is_live[1]);
        EXPECT_EQ(ProfileList.name[0], "Player1");
        EXPECT_EQ(ProfileList.active_num, 0);
        EXPECT_EQ(main_levels[0].status, 2);
        EXPECT_EQ(PlayerProfile.level_num, 1);
    }
    z_engine::Lua::Instance().DoString("texts = nil");
}


// The first start's automatic player won levels, but its last save is torn (or gone): the backup
// holds the game. The start keeps it as the load of a named player would, over two starts, and
// the torn file is set aside.
TEST_F(ProfileResetTest, ATemporaryPlayerWhoseSaveIsTornOrMissingKeepsTheGameItsBackupHolds) {
    z_engine::Lua::Instance().DoString("texts = { a16_player_add = { player_default = 'Player' } }");
    for (const bool torn : {true, false}) {
        SCOPED_TRACE(torn ? "torn" : "missing");
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        ClearProfileList();
        StartProfiles();
        ActivateProfile();
        ASSERT_EQ(ProfileList.name[0], kPlaceholderName);
        main_levels[0].status = main_levels[1].status = 2;
        PlayerProfile.level_num = 2;
        SaveProfile();
        SaveProfile();  // the same game in the backup
        SaveProfileList();
        const std::string whole = File("profile_0.lua");
        if (torn) Put("profile_0.lua", whole.substr(0, 300));
        else std::filesystem::remove(dir.Path() / "profile_0.lua");
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            ClearProfileList();
            main_levels[0].status = main_levels[1].status = 0;
            StartProfiles();
            ActivateProfile();
            SaveProfile();  // as at exit
            SaveProfileList();
            EXPECT_TRUE(ProfileList.is_live[0]);
            EXPECT_EQ(ProfileList.name[0], "Player1");
            EXPECT_EQ(main_levels[1].status, 2);
            EXPECT_EQ(PlayerProfile.level_num, 2);
        }
        EXPECT_EQ(Has("profile_0.lua.bad"), torn);
        if (torn) {
            EXPECT_EQ(File("profile_0.lua.bad"), whole.substr(0, 300));
        }
    }
    z_engine::Lua::Instance().DoString("texts = nil");
}

// A new player who left at the name window after some minutes: time played is no progress. The
// next start makes a temporary player again, whose name the first reel asks.
TEST_F(ProfileResetTest, ATemporaryPlayerWhoOnlyWaitedIsAskedItsNameAgain) {
    z_engine::Lua::Instance().DoString("texts = { a16_player_add = { player_default = 'Player' } }");
    StartProfiles();
    ActivateProfile();
    ASSERT_EQ(ProfileList.name[0], kPlaceholderName);
    PlayerProfile.award_stat[kPlayTimeChannel] = 600;  // ten hours, and their awards
    for (int award : kPlayTimeAwards) PlayerProfile.award_ach[award] = PlayerProfile.award_new[award] = 1;
    PlayerProfile.reel_name = "gamestart";
    SaveProfile();
    SaveProfileList();
    ClearProfileList();
    StartProfiles();
    ActivateProfile();
    EXPECT_TRUE(ProfileList.is_live[0]);
    EXPECT_FALSE(ProfileList.is_live[1]);
    EXPECT_EQ(ProfileList.name[0], kPlaceholderName);
    EXPECT_EQ(ProfileList.active_num, 0);
    EXPECT_EQ(PlayerProfile.award_stat[kPlayTimeChannel], 0) << "a new game";
    z_engine::Lua::Instance().DoString("texts = nil");
}

}  // namespace
