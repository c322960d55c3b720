/*
 * Checks the on-screen message log: its bounded list of messages, the colours of its lines and the
 * way its window opens and closes. New messages enter at index 0 and push the older ones down. An
 * error can open the window when the dispatch switch is on, and Escape closes it, but only after
 * one input frame has armed it. The log, window registry, switch and key list are global, so the
 * fixture sets them up in order and takes them down again.
 */
#include <gtest/gtest.h>

#include "engine/scene/z_text_node.h"
#include "game/app/game_frame.h"
#include "game/services/game_keys.h"
#include "game/services/screen_log.h"
#include "game/services/window_registry.h"
#include "tests/engine/scene/scene_fixture.h"

namespace {

class ScreenLogTest : public ztest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RunLua(R"(NODES = {
  a60_back = { id = "a60_back", node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
  nt_a60_string = { type = 4, id = "line", node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } } })");
        WindowRegistry::Init();
        // With the switch off, errors are only recorded, so a test that wants them to open the
        // window turns it on itself.
        Dispatch.screen_log_enabled = false;
        key_escape.Clear();
        // Binds Escape here directly, so the tests do not depend on the game's full key setup.
        key_escape.AddKey(27);
        ScreenLog::Create();
    }
    void TearDown() override {
        ScreenLog::Release();
        // Stored messages are static, so they are cleared as well or the next test would start
        // with old lines.
        ScreenLog::Clear();
        Dispatch.screen_log_enabled = false;
        key_escape.Clear();
        WindowRegistry::Exit();
        SceneTest::TearDown();
    }
    // One input frame with Escape pressed or not.
    void InputFrame(bool escape) {
        Hge().SetKey(27, escape);
        Hge().StepFrame();
        InputState::Update();
        // The log reads its input while the press is fresh. The second frame lets the key go, so
        // that the next call with true is a new press, not a key held down.
        ScreenLog::Input();
        Hge().SetKey(27, false);
        Hge().StepFrame();
        InputState::Update();
    }
};

TEST_F(ScreenLogTest, KeepsTheLastFiftyMessagesNewestFirst) {
    // 51 messages go into 50 places: m1 falls out, so the oldest line, at index 49, is m2.
    for (int i = 1; i <= 51; ++i) ScreenLog::Add(0, "m" + std::to_string(i));
    EXPECT_EQ(ScreenLog::GetLine(0), "m51");
    EXPECT_EQ(ScreenLog::GetLine(49), "m2");
    ScreenLog::Error3("_S_GF::AddElToGF: gf[%1%][%2%].num_el = %3%", 4, 5, 10);
    EXPECT_EQ(ScreenLog::GetLine(0), "_S_GF::AddElToGF: gf[4][5].num_el = 10");
    // The Error calls store level 2, the level that is coloured red.
    EXPECT_EQ(ScreenLog::GetLevel(0), 2);
}

TEST_F(ScreenLogTest, LinesAreColouredByLevelAndOtherLevelsKeepTheirColour) {
    const auto colour = [](int i) { return ScreenLog::LineNode(i)->GetColor(); };
    ScreenLog::Add(2, "bad");
    ScreenLog::Add(1, "warn");
    // The newest line comes first: the warning of level 1 is yellow and the error of level 2, now
    // one lower, is red.
    EXPECT_EQ(colour(0), hgeColorRGB(1, 1, 0, 1));
    EXPECT_EQ(colour(1), hgeColorRGB(1, 0, 0, 1));
    // A level-5 message moves the others down; its own line keeps the colour it had.
    ScreenLog::Add(5, "odd");
    EXPECT_EQ(colour(0), hgeColorRGB(1, 1, 0, 1));
    EXPECT_EQ(colour(1), hgeColorRGB(1, 1, 0, 1));
    EXPECT_EQ(colour(2), hgeColorRGB(1, 0, 0, 1));
    ScreenLog::Add(0, "note");
    EXPECT_EQ(colour(0), hgeColorRGB(1, 1, 1, 1));
    Scene([] { ScreenLog::Render(); });
}

TEST_F(ScreenLogTest, ErrorsOpenTheLogOnlyWithTheSwitchOn) {
    ScreenLog::Error("_S_AM::GenNum: full");
    EXPECT_FALSE(WindowRegistry::IsOpen(60));
    Dispatch.screen_log_enabled = true;
    // With the switch on a warning still does not open the window; only the error after it does.
    ScreenLog::Add(1, "a warning");
    EXPECT_FALSE(WindowRegistry::IsOpen(60));
    ScreenLog::Error("_S_EL::Add: full");
    EXPECT_TRUE(WindowRegistry::IsOpen(60));
    EXPECT_TRUE(ScreenLog::IsVisible());
}

TEST_F(ScreenLogTest, TheFirstInputFrameOnlyArmsTheWindow) {
    ASSERT_TRUE(Hge().System_Initiate());
    // Show(false) opens the log as an overlay: the registry lists window 60 as open while
    // IsVisible stays false.
    ScreenLog::Show(false);
    EXPECT_FALSE(ScreenLog::IsVisible());
    InputFrame(true);  // the key that opened it does not close it
    EXPECT_TRUE(WindowRegistry::IsOpen(60));
    InputFrame(true);
    EXPECT_FALSE(WindowRegistry::IsOpen(60));

    // An error while the overlay is open makes it modal and disarms it again.
    Dispatch.screen_log_enabled = true;
    ScreenLog::Show(false);
    // This frame arms the overlay without a key press, so the next Escape would close it if the
    // error did not come in between.
    InputFrame(false);
    ScreenLog::Error("_S_EL::Add: full");
    EXPECT_TRUE(ScreenLog::IsVisible());
    // The error disarmed the window, so this Escape only arms it again and the following one
    // closes it.
    InputFrame(true);
    EXPECT_TRUE(WindowRegistry::IsOpen(60));
    InputFrame(true);
    EXPECT_FALSE(WindowRegistry::IsOpen(60));
}

}  // namespace
