// The headless backend's services as the system units reach them: the live interface's virtual
// clock, the program folder the test chose, and error boxes that are recorded and still written
// to stderr.
#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_hge.h"
#include "platform/system/clock.h"
#include "platform/system/message_box.h"
#include "platform/system/program_folder.h"

namespace {

// Runs the platform calls for clock, program folder and error boxes against the headless backend,
// which the fixture installs before each test. The backend slot, the chosen folder and the
// recorded boxes are shared by the whole process, so teardown resets the folder and the boxes and
// puts the earlier backend back. Without that, one test's settings would reach the next.
class HeadlessBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = InstallHgeBackend(&HeadlessBackend());
        ClearHeadlessErrorBoxes();
    }
    void TearDown() override {
        SetHeadlessProgramFolder("");
        ClearHeadlessErrorBoxes();
        InstallHgeBackend(previous_);
    }
    const HgeBackend* previous_ = nullptr;
};

TEST_F(HeadlessBackendTest, TheClockIsTheLiveInterfacesAndSleepingAdvancesIt) {
    HGE* hge = hgeCreate(0x180);
    ASSERT_NE(hge, nullptr);
    HeadlessHge* headless = GetHeadlessHge();
    const std::uint32_t start = platform::TimeGetTime();
    EXPECT_EQ(start, headless->ClockMs());
    platform::SleepMs(250);  // returns at once
    // Exact equality holds because this clock moves only when told to: 250 from the sleep, then 5
    // more by hand, gives start + 255.
    EXPECT_EQ(platform::TimeGetTime(), start + 250);
    headless->AdvanceClock(5);
    EXPECT_EQ(platform::TimeGetTime(), start + 255);
    hge->Release();
    // With no interface alive, the system's clock runs.
    const std::uint32_t system = platform::SystemTimeGetTime();
    // The system clock is read first because the subtraction is unsigned: a reading even 1 ms
    // behind it would wrap to about 4.29 billion and fail.
    EXPECT_LT(platform::TimeGetTime() - system, 1000u);
}

TEST_F(HeadlessBackendTest, TheProgramFolderIsTheOneChosenWithItsSlash) {
    // Read before a folder is chosen, to compare with once the choice is undone.
    const std::string exe_folder = platform::GetProgramFolder();
    SetHeadlessProgramFolder("/tmp/fixtures");
    EXPECT_EQ(platform::GetProgramFolder(), "/tmp/fixtures/");
    SetHeadlessProgramFolder("/tmp/fixtures/");
    EXPECT_EQ(platform::GetProgramFolder(), "/tmp/fixtures/");
    SetHeadlessProgramFolder("");
    EXPECT_EQ(platform::GetProgramFolder(), exe_folder);
}

TEST_F(HeadlessBackendTest, ErrorBoxesAreRecordedAndWrittenToStderr) {
    ::testing::internal::CaptureStderr();
    platform::ShowErrorBox("Error", "no display");
    platform::ShowErrorBox("", "Can't create hge");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "Error: no display\nCan't create hge\n");
    // Stops the test here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(HeadlessErrorBoxes().size(), 2u);
    EXPECT_EQ(HeadlessErrorBoxes()[0], "Error|no display");
    EXPECT_EQ(HeadlessErrorBoxes()[1], "|Can't create hge");
}

}  // namespace
