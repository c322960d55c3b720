// The player-name window over the shipped data: a new player's name replaces the default at the
// first key and is stored trimmed; a name the list could not hold, the reserved placeholder name
// or another player's name is refused and the window stays; renaming keeps the old name on a
// refusal or a cancel.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/z_gui_edit.h"
#include "game/map/a16_player_name.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a48_new_player.h"
#include "game/save/game_data.h"
#include "game/save/game_tables.h"
#include "game/save/profile_file.h"
#include "game/save/profile_list.h"
#include "game/save/profile_reset.h"
#include "game/services/dialog_shadow.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using ztest::DialogRunTest;

boost::shared_ptr<z_engine::Gui::Edit> NameEdit() {
    return boost::dynamic_pointer_cast<z_engine::Gui::Edit>(ztest::WindowElement(16, "a16_name"));
}

class PlayerNameTest : public DialogRunTest {
protected:
    void SetUp() override {
        DialogRunTest::SetUp();
        WritePlayers({"Bo"}, 0, 5);
    }
    // A placeholder player (entry 1) named through a new-player window.
    void OpenNewPlayer() {
        Do([] {
            ASSERT_TRUE(A48_CreateTempPlayer());
            A16_Open(0);
        });
        WaitOpen(16);
    }
    // The keys of the text pressed and released one after another between two frames, as a fast
    // typist's keys reach a slow frame.
    void TypeInOneFrame(const std::string& text) {
        Do([this, text] {
            for (char c : text) {
                const int key = c == '\r' ? HGEK_ENTER : std::toupper(static_cast<unsigned char>(c));
                hge_->SetKey(key, true, static_cast<unsigned char>(c));
                hge_->SetKey(key, false);
            }
        });
    }
    // Picks the first mode in the game-mode window the accepted name opens, and closes it.
    void FinishGameMode() {
        WaitOpen(20);
        ClickElement(20, "a20_mode_1");
        ClickElement(20, "a20_ok");
        WaitClosed(20);
    }
};

TEST_F(PlayerNameTest, TheFirstKeyReplacesTheDefaultNameAndEnterTakesIt) {
    OpenNewPlayer();
    Do([] { EXPECT_EQ(NameEdit()->GetText(), "Player"); });
    Type("Z");
    Do([] { EXPECT_EQ(NameEdit()->GetText(), "Z"); });
    Type("oe\r");
    WaitClosed(16);
    Do([] {
        EXPECT_EQ(ProfileList.name[1], "Zoe");
        EXPECT_EQ(ProfileList.active_num, 1);
        EXPECT_EQ(ProfileList.next_uin, 6);
    });
    FinishGameMode();
    EXPECT_TRUE(RunSteps());
}

// Every key typed between two frames is taken by the next one, Return after the letters: the
// whole name, however long the run of keys, and letters typed twice in a row.
TEST_F(PlayerNameTest, KeysTypedBetweenTwoFramesAreAllTakenByTheNextWithReturnLast) {
    std::string long_run;
    for (int i = 0; i < 1000; ++i) long_run += static_cast<char>('a' + i % 26);
    for (const std::string& name : {std::string("Annabella"), long_run}) {
        SCOPED_TRACE(name.substr(0, 12));
        OpenNewPlayer();
        TypeInOneFrame(name + "\r");
        Do([name] {
            EXPECT_TRUE(DialogFrame(16).vanishing) << "Return acted in the frame";
            const std::string& stored = ProfileList.name[1];
            EXPECT_GE(stored.size(), 9u);
            EXPECT_EQ(name.compare(0, stored.size(), stored), 0) << stored;
        });
        WaitClosed(16);
        FinishGameMode();
        Do([] {
            DeleteProfile(ProfileList.active_num);
            ProfileList.active_num = 0;
        });
    }
    EXPECT_TRUE(RunSteps());
}

TEST_F(PlayerNameTest, AcceptedNamesAreStoredTrimmedAndTheUinWrapsToZero) {
    struct Case {
        const char* typed;  // nullptr: Enter at once, keeping the default
        const char* stored;
        int next_uin_before;
        int next_uin_after;
    };
    const std::vector<Case> cases = {
        {nullptr, "Player", 5, 6},
        {"  Ann  ", "Ann", 9999, 0},
        {"bo", "bo", 7, 8},  // differs from "Bo" only in case
    };
    for (const Case& c : cases) {
        OpenNewPlayer();
        Do([&c] { ProfileList.next_uin = c.next_uin_before; });
        if (c.typed) Type(c.typed);
        Type("\r");
        WaitClosed(16);
        Do([this, &c] {
            EXPECT_EQ(ProfileList.name[ProfileList.active_num], c.stored);
            EXPECT_EQ(ProfileList.next_uin, c.next_uin_after) << c.stored;
            EXPECT_NE(ReadUserFile("profile_list.lua").find(std::string("\"") + c.stored + "\""), std::string::npos);
        });
        FinishGameMode();
        // The next case names a placeholder in the same entry again.
        Do([] {
            DeleteProfile(ProfileList.active_num);
            ProfileList.active_num = 0;
        });
    }
    EXPECT_TRUE(RunSteps());
}

// Each refused name leaves the placeholder unnamed and the window open; only another player's
// name shows the hint.
TEST_F(PlayerNameTest, RefusedNamesKeepTheWindowOpenAndThePlaceholderUnnamed) {
    struct Case {
        std::string text;
        bool hint;
    };
    const std::vector<Case> cases = {{"    ", false}, {"a1994505", false}, {"A\tB", false},
                                     {std::string(200, 'x'), false}, {"Bo", true}};
    OpenNewPlayer();
    for (const Case& c : cases) {
        Do([&c] {
            NameEdit()->SetText(c.text);
            if (auto hint = DialogFrame(16).background->FindChild("nt_a16_add_wrong")) hint->SetVisible(false);
        });
        ClickElement(16, "a16_add_ok");
        WaitFrames(15);
        Do([&c] {
            EXPECT_TRUE(WindowRegistry::IsOpen(16)) << c.text;
            EXPECT_FALSE(DialogFrame(16).vanishing) << c.text;
            EXPECT_EQ(ProfileList.name[1], kPlaceholderName) << c.text;
            EXPECT_EQ(NameEdit()->GetText(), c.text);
            EXPECT_EQ(DialogFrame(16).background->FindChild("nt_a16_add_wrong")->IsVisible(), c.hint) << c.text;
        });
    }
    // The tab comes in through the edit as any space would.
    Do([] { NameEdit()->SetText(""); });
    Type("A\tB");
    Do([] { EXPECT_EQ(NameEdit()->GetText(), "A\tB"); });
    Type("\r");
    WaitFrames(15);
    Do([] { EXPECT_EQ(ProfileList.name[1], kPlaceholderName); });
    Do([] { NameEdit()->SetText(std::string(199, 'x')); });
    ClickElement(16, "a16_add_ok");
    WaitClosed(16);
    Do([] { EXPECT_EQ(ProfileList.name[1], std::string(199, 'x')); });
    FinishGameMode();
    EXPECT_TRUE(RunSteps());
}

TEST_F(PlayerNameTest, EscapeDoesNothingForANewPlayer) {
    OpenNewPlayer();
    Tap(HGEK_ESCAPE);
    Click(5, 5);
    WaitFrames(15);
    Do([] {
        EXPECT_TRUE(WindowRegistry::IsOpen(16));
        EXPECT_FALSE(DialogFrame(16).vanishing);
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(PlayerNameTest, RenamingTakesAValidNameAndKeepsTheOldOneOnARefusalOrACancel) {
    struct Case {
        const char* text;
        const char* button;  // nullptr: Escape
        const char* stored;
    };
    const std::vector<Case> cases = {
        {"Bo", "a16_rename_ok", "Bo"},  // its own name
        {"Al\tx", "a16_rename_ok", "Bo"},
        {"a1994505", "a16_rename_ok", "Bo"},
        {"Cal", "a16_rename_cancel", "Bo"},
        {"Cal", nullptr, "Bo"},
        {" Cal ", "a16_rename_ok", "Cal"},
    };
    for (const Case& c : cases) {
        Do([] { A16_Open(1); });
        WaitOpen(16);
        Do([&c] { NameEdit()->SetText(c.text); });
        if (c.button)
            ClickElement(16, c.button);
        else
            Tap(HGEK_ESCAPE);
        WaitClosed(16);
        Do([&c] {
            EXPECT_EQ(ProfileList.name[0], c.stored) << c.text;
            EXPECT_FALSE(DialogFrame(9).child_open);
        });
    }
    EXPECT_TRUE(RunSteps());
}


// Renaming replaces the old name from the first key, as the new player's default is replaced;
// keys after the Return that took the name change nothing.
TEST_F(PlayerNameTest, RenamingReplacesTheOldNameFromTheFirstKey) {
    struct Case {
        const char* typed;
        const char* shown;   // in the field before the Return
        const char* stored;
    };
    const std::vector<Case> cases = {
        {"Kes", "Kes", "Kes"},
        {"\bKes", "Kes", "Kes"},  // Backspace first: the old name goes at once
        {"", "Bo", "Bo"},          // Return at once keeps it
    };
    for (const Case& c : cases) {
        Do([] { A16_Open(1); });
        WaitOpen(16);
        Do([] { EXPECT_EQ(NameEdit()->GetText(), ProfileList.name[0]); });
        TypeInOneFrame(c.typed);
        Do([&c] { EXPECT_EQ(NameEdit()->GetText(), c.shown) << c.typed; });
        TypeInOneFrame("\rXY");
        Do([&c] { EXPECT_EQ(NameEdit()->GetText(), c.shown) << "typed after the Return"; });
        WaitClosed(16);
        Do([&c] { EXPECT_EQ(ProfileList.name[0], c.stored) << c.typed; });
        Do([] { ProfileList.name[0] = "Bo"; });
    }
    EXPECT_TRUE(RunSteps());
}

// A new player left the game at the name window after some minutes: at the next start the first
// reel asks the name again, and the name typed is the player's.
TEST_F(PlayerNameTest, ANewPlayerWhoLeftAtTheNameWindowIsAskedAgainAndKeepsTheName) {
    // What that run saved at exit: the temporary player, twelve minutes played, the reel pending.
    ASSERT_EQ(GameData().DoFile(std::string(ZE_TEST_DATA_DIR) + "/z_game.lua"), 0);
    LoadGameTables(GameData());
    ProfileList.active_num = -1;
    ResetProfileState();
    PlayerProfile.award_stat[kPlayTimeChannel] = 12;
    PlayerProfile.reel_name = "gamestart";
    WriteUserFile("profile_0.lua", ProfileText());
    WritePlayers({kPlaceholderName}, 0, 2);
    Do([] {
        EXPECT_EQ(ProfileList.name[0], kPlaceholderName);
        EXPECT_EQ(ProfileList.active_num, 0);
        EXPECT_EQ(PlayerProfile.award_stat[kPlayTimeChannel], 0) << "a new game";
        A30_Open("gamestart_notips");
    });
    WaitOpen(16);
    Type("Mia\r");
    WaitClosed(16);
    Do([this] {
        EXPECT_EQ(ProfileList.name[0], "Mia");
        EXPECT_NE(ReadUserFile("profile_list.lua").find("\"Mia\""), std::string::npos);
    });
    EXPECT_TRUE(RunSteps());
}


// Letters typed on and on fill the field to its width and no further; Enter then takes the name,
// though two-byte letters make it some hundred bytes long.
TEST_F(PlayerNameTest, AFieldFilledWithTypedLettersIsTakenByEnter) {
    OpenNewPlayer();
    for (int k = 0; k < 300; ++k) Do([this] { hge_->TypeKey(0, 0xED); });  // an i with an acute accent
    auto typed = std::make_shared<std::string>();
    Do([typed] {
        *typed = NameEdit()->GetText();
        EXPECT_GT(typed->size(), 64u);
        EXPECT_LT(NameEdit()->GetWideText().size(), 100u) << "the field's width limits the name";
    });
    Type("\r");
    WaitClosed(16);
    Do([typed] { EXPECT_EQ(ProfileList.name[1], *typed); });
    FinishGameMode();
    EXPECT_TRUE(RunSteps());
}

}  // namespace
