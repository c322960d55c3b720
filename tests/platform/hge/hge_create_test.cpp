// The backend seam: hgeCreate makes the installed backend's interface and nothing without one;
// installing hands back the previous backend so that a caller can put it back.
#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_hge.h"
#include "platform/hge/hge.h"
#include "platform/hge/hge_backend.h"

namespace {

int g_made = 0;
HGE* CountingCreate() {
    ++g_made;
    return nullptr;
}
const HgeBackend kCounting{.name = "counting", .create = &CountingCreate};
const HgeBackend kNoCreator{.name = "none"};

class HgeCreateTest : public ::testing::Test {
protected:
    void SetUp() override { previous_ = InstallHgeBackend(nullptr); }
    void TearDown() override { InstallHgeBackend(previous_); }
    const HgeBackend* previous_ = nullptr;
};

TEST_F(HgeCreateTest, NothingIsMadeWithoutABackendOrItsCreator) {
    EXPECT_EQ(InstalledHgeBackend(), nullptr);
    EXPECT_EQ(hgeCreate(0x180), nullptr);
    InstallHgeBackend(&kNoCreator);
    EXPECT_EQ(hgeCreate(0x180), nullptr);
}

TEST_F(HgeCreateTest, TheInstalledBackendMakesTheInterfaceOfTheOneVersion) {
    InstallHgeBackend(&kCounting);
    g_made = 0;
    EXPECT_EQ(hgeCreate(0x170), nullptr);
    EXPECT_EQ(g_made, 0);  // another version never reaches the backend
    hgeCreate(0x180);
    EXPECT_EQ(g_made, 1);

    InstallHgeBackend(&HeadlessBackend());
    HGE* hge = hgeCreate(0x180);
    ASSERT_NE(hge, nullptr);
    EXPECT_EQ(GetHeadlessHge(), hge);
    hge->Release();
    EXPECT_EQ(GetHeadlessHge(), nullptr);
}

TEST_F(HgeCreateTest, InstallingHandsBackThePreviousBackend) {
    EXPECT_EQ(InstallHgeBackend(&kCounting), nullptr);
    EXPECT_EQ(InstallHgeBackend(&HeadlessBackend()), &kCounting);
    EXPECT_EQ(InstalledHgeBackend(), &HeadlessBackend());
    EXPECT_EQ(InstallHgeBackend(nullptr), &HeadlessBackend());
}

}  // namespace
