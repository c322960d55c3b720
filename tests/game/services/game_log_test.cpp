// The gameplay log: its time stamps, texts written byte for byte, the switch that keeps the file
// from being made at all, and the start line's date and time.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "engine/core/z_platform.h"
#include "engine/core/z_string.h"
#include "game/app/game_init.h"
#include "game/services/game_log.h"
#include "tests/support/engine_fixture.h"

namespace {

// Points the log at a temporary folder and controls its clock, so the tests can compare the whole
// file text.
class GameLogTest : public ztest::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        ASSERT_TRUE(Hge().System_Initiate());
        // The log file is created in the user data folder, so this redirects it into the test's
        // own folder.
        z_engine::Context().user_data_folder = z_engine::ToWide(dir_.Str());
        GameLog::SetEnabled(true);
    }
    void TearDown() override {
        // The switch and the folder are global state; both are put back so that later tests do not
        // write into a folder that is gone.
        GameLog::SetEnabled(false);
        z_engine::Context().user_data_folder.clear();
        HeadlessTest::TearDown();
    }
    // Moves the clock to seconds after the start.
    void At(double seconds) {
        // The backend takes the length of one frame, not a point in time, so the difference to the
        // last call is passed. Times must therefore rise from call to call: from 307.25 to 4500.5
        // is one frame of 4193.25 seconds.
        Hge().SetFrameDelta(static_cast<float>(seconds - elapsed_));
        Hge().StepFrame();
        elapsed_ = seconds;
    }
    std::string Log() const { return dir_.Read("gameplay.log"); }
    bool LogExists() const { return std::filesystem::exists(dir_.Path() / "gameplay.log"); }

    ztest::TempDir dir_;
    double elapsed_ = 0;
};

TEST_F(GameLogTest, StampsGiveMinutesInThreeDigitsAndSecondsInTwo) {
    // 307.25 seconds give 005:07, with the fraction dropped. Minutes do not roll over into hours:
    // 4500.5 seconds give 075:00.
    At(5 * 60 + 7.25);
    GameLog::Write("a\n", true);
    At(75 * 60 + 0.5);
    GameLog::Write("b\n", true);
    At(123 * 60 + 59.5);
    GameLog::Write("c\n", true);
    GameLog::Write("plain\n", false);
    EXPECT_EQ(Log(), "005:07| a\n075:00| b\n123:59| c\nplain\n");
}

TEST_F(GameLogTest, TextIsWrittenUnchangedAndEntriesAppendToAnExistingFile) {
    dir_.Write("gameplay.log", "earlier run\n");
    // The percent signs would be placeholders to printf or a numbered formatter; they must reach
    // the file as they are.
    GameLog::Write("100% %s %1% done\n", false);
    EXPECT_EQ(Log(), "earlier run\n100% %s %1% done\n");
}

TEST_F(GameLogTest, WithTheSwitchOffNoFileIsMade) {
    // SetUp has already switched the log on, so this also shows that switching it on makes no file
    // by itself.
    GameLog::SetEnabled(false);
    GameLog::Write("x\n", true);
    EXPECT_FALSE(LogExists());
}

TEST(StartGameLineTest, NamesTheMonthAndWeekdayAndPadsTheTime) {
    std::tm t{};
    // In std::tm the year counts from 1900 and the month from 0, so 7 is August; weekday 0 is
    // Sunday, so 1 is Monday.
    t.tm_year = 2022 - 1900;
    t.tm_mon = 7;
    t.tm_mday = 22;
    t.tm_wday = 1;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    EXPECT_EQ(StartGameLine(t, "1.0"),
              "\n==================== START GAME ( 2022 August 22 Monday 09:05:07 ) ver: 1.0 "
              "====================\n");
    t.tm_mon = 11;
    t.tm_wday = 0;
    t.tm_hour = 23;
    EXPECT_NE(StartGameLine(t, "").find("( 2022 December 22 Sunday 23:05:07 ) ver:  ===="), std::string::npos);
}

}  // namespace
