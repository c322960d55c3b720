// The hero window: the hero page's timed steps in and out (Escape only between them), the one
// continue it gives a waiting reel, the final page that marks the game won and saves, and the
// collection page placing new parts one by one with the delay their number chooses, growing the
// picture from the bottom, and completing the collection with its reel made the pending one.
#include <gtest/gtest.h>

#include "game/map/a30_reel_player.h"
#include "game/map/a6_hero_window.h"
#include "game/save/game_data.h"
#include "game/services/dialog_shadow.h"
#include "tests/game/map/map_fixture.h"

namespace {

// Five shells of the first collection, one of a second; placing waits 800 ms for up to two new
// parts, 400 ms for up to five.
constexpr const char* kData = R"(
local h = a6_heroopen
h.shell_info = {}
for i = 1, 5 do h.shell_info[i] = { mode = 1, colnum = 1, nodeobj = "o", nodefly = "fly" } end
h.shell_info[6] = { mode = 1, colnum = 2, nodeobj = "o", nodefly = "fly" }
h.button_back_show_pos, h.button_back_hide_pos = { 900, 700 }, { 900, 860 }
h.colnew_delay_num, h.colnew_delay_delay = { 2, 5 }, { 800, 400 }
h.col_pic_pos = { { 100, 50 } }
h.col_icon_pos, h.col_icontext_pos, h.col_desctext_pos, h.col_help_pos = { 1, 1 }, { 2, 2 }, { 3, 3 }, { 400, 300 }
)";

// The picture's sprites are 200 by 300 pixels of a sheet, from (10, 20).
constexpr const char* kNodes = R"(
IMAGES = { pic = { tex = "sheet", hot_spot = { 0, 0 }, x = 10, y = 20, w = 200, h = 300, blend_mode = 2 } }
local d = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
NODES.a6_col_pic_1_full = { type = 1, image = "pic", node_data = d }
NODES.a6_col_pic_1_white = { type = 1, image = "pic", node_data = d }
NODES.nt_a6_col_num = { type = 4, font = "none", text = "", node_data = d }
NODES.nt_a6_hero_win_text = { type = 4, font = "none", text = "", node_data = d }
GUI.a6_ok = GUI.a3_play
FX.a6_col_pic_white_flash = { stopflags = 1, lifetime = 900 }
FX.a6_col_pic_white_flash_last = { stopflags = 1, lifetime = 950 }
texts.a6_heroopen = { col_num = "%1% of %2%", a6_h01_meet = { "Tavin joins you!" }, a6_final = { "The end." } }
)";

// Drives the window frame by frame against the small tables above. Shell values decide the
// collection tests: 0 is a part not found, 10 one collected but not yet placed, 11 one placed in
// the picture.
class HeroPagesTest : public ztest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // kData has to run before LoadGameTables, which takes its tables from that same GameData
        // state. The nodes, effects and texts go to the engine's own Lua state instead.
        ASSERT_EQ(GameData().DoString(kData), 0);
        LoadGameTables(GameData());
        ASSERT_EQ(z_engine::Lua::Instance().DoString(kNodes), 0);
        for (int i = 0; i < shell_count; ++i) PlayerProfile.shell[i] = 0;
        ShadowUp = false;
    }
    void TearDown() override {
        // A test may end with the window still up, so it is closed here before the base fixture
        // takes its surroundings down.
        if (WindowRegistry::IsOpen(6)) A6_Close();
        MapTest::TearDown();
    }
    // Time moves first, so the input, update and drawing that follow see the new frame's clock.
    void Step(int ms = 1) {
        Frame(ms);
        A6_Input();
        A6_Update();
        A6_Render();
    }
    // Whole milliseconds until the test passes (1-ms frames), -1 after ten seconds.
    template <class Test>
    int MsUntil(Test test) {
        // A frame runs before each look, so the result is at least 1 even when the condition
        // already held.
        for (int ms = 1; ms <= 10000; ++ms) {
            Step(1);
            if (test()) return ms;
        }
        return -1;
    }
    // Press and release take a frame each, so a Tap uses up 2 ms. Timings measured across a Tap
    // allow for these two frames.
    void Tap(int key) {
        Hge().SetKey(key, true);
        Step(1);
        Hge().SetKey(key, false);
        Step(1);
    }
    // A reference to the live state: a test may keep it, or a part of it, and see later frames'
    // values through it.
    static const HeroWindowState& S() { return A6_State(); }
};

TEST_F(HeroPagesTest, AHeroPageComesInAndGoesOutInItsStepsAndLetsTheReelGoOnOnce) {
    A6_Open("h01", "a6_h01_meet", kHeroPage);
    EXPECT_TRUE(MapCovered() && MapInputLock());
    EXPECT_EQ(S().text, "Tavin joins you!");
    // A timer of d ms runs out on the first frame past d.
    EXPECT_EQ(MsUntil([] { return S().appear_step == 1; }), 2);
    Tap(HGEK_ESCAPE);  // ignored while it comes in
    EXPECT_FALSE(S().vanishing);
    // The step lasts 1000 ms and ends on frame 1001. The ignored Tap already spent two of those
    // frames, which leaves 999.
    EXPECT_EQ(MsUntil([] { return S().appear_step == 2; }), 1001 - 2);
    EXPECT_EQ(MsUntil([] { return !S().appearing; }), 801);
    EXPECT_TRUE(S().back_shown);
    Tap(HGEK_ESCAPE);
    EXPECT_TRUE(S().vanishing);
    // Counted after the Escape, so the checks below show that the continue comes with the closing
    // and not with an earlier step out.
    const int continues = ReelContinues;
    // Just an upper bound, because part of this short step has already run inside the Tap above.
    const int step0 = MsUntil([] { return S().vanish_step == 1; });
    EXPECT_LE(step0, 2);
    EXPECT_FALSE(S().back_shown);
    Tap(HGEK_ESCAPE);  // a second Escape while it goes out does nothing more
    // A 70 ms step ends on frame 71, and the second Tap took two of them. Had that Escape
    // restarted the way out, this count would be off.
    EXPECT_EQ(MsUntil([] { return S().vanish_step == 2; }), 71 - 2);
    EXPECT_EQ(MsUntil([] { return S().vanish_step == 3; }), 1201);
    EXPECT_EQ(ReelContinues, continues);
    EXPECT_EQ(MsUntil([] { return !WindowRegistry::IsOpen(6); }), 11);
    EXPECT_EQ(ReelContinues, continues + 1);
    EXPECT_FALSE(MapCovered() || MapInputLock());
    EXPECT_FALSE(Has("profile_0.lua"));  // a hero page saves nothing
    // Another second of frames on the closed window, to show that its input and update do not
    // continue the reel again.
    for (int i = 0; i < 100; ++i) Step(10);
    EXPECT_EQ(ReelContinues, continues + 1);
}

TEST_F(HeroPagesTest, TheFinalPageMarksTheGameWonAndSavesWhenItCloses) {
    PlayerProfile.is_game_ending = true;
    A6_Open("h01", "a6_final", kHeroPage);
    // The page was asked for as kHeroPage. With the game ending, the window itself turns it into
    // the final one.
    EXPECT_EQ(S().mode, kFinalHeroPage);
    EXPECT_GT(MsUntil([] { return !S().appearing; }), 0);
    A6_OnOk();
    EXPECT_GT(MsUntil([] { return !WindowRegistry::IsOpen(6); }), 0);
    EXPECT_TRUE(PlayerProfile.is_game_win);
    EXPECT_FALSE(PlayerProfile.is_game_ending);
    // With the game won, a value of 1 makes the levels window open on its extra levels.
    EXPECT_EQ(PlayerProfile.last_played_level, 1);
    // The flag is in the saved file, so it must be set before the save is written.
    EXPECT_NE(File("profile_0.lua").find("is_game_win = 1;"), std::string::npos);
    EXPECT_TRUE(Has("profile_list.lua"));
}

TEST_F(HeroPagesTest, AMissingHeroOrTextShowsNothingInItsPlaceAndIsLogged) {
    A6_Open("h99", "no_such_line", kHeroPage);
    EXPECT_EQ(S().text, "");
    EXPECT_EQ(CountLog("texts.a6_heroopen.no_such_line is missing"), 1);
    // Even with nothing to show, the steps in must run to their end, or the page could not be
    // closed.
    EXPECT_GT(MsUntil([] { return !S().appearing; }), 0);
}

TEST_F(HeroPagesTest, ThreeNewPartsArePlacedThreeSecondsAfterOpeningThenFourHundredApart) {
    PlayerProfile.shell[0] = 11;
    // Shell 3 stays at 0, a gap in the middle. Shell 5 belongs to the second collection, so it
    // does not count in the total of 5.
    for (int s : {1, 2, 4}) PlayerProfile.shell[s] = 10;
    A6_Open("h01", "", kCollectionPage);
    const CollectionSlot& c = S().col;
    EXPECT_EQ(c.total, 5);
    EXPECT_EQ(c.placed, 1);
    // Placed parts count as collected too: one placed and three new make 4.
    EXPECT_EQ(c.collected, 4);
    EXPECT_EQ(S().placing_delay, 400);  // three new: past the first threshold
    float x, y, w, h;
    c.full_pic->sprite.GetTextureRect(&x, &y, &w, &h);
    EXPECT_FLOAT_EQ(h, 60);  // one part of five: 20 % of 300
    // The strip is cut from the picture's foot: 300 - 60 = 240 below its top edge at 20.
    EXPECT_FLOAT_EQ(y, 20 + 240);
    // The sprite moves down by the same 240, so the strip lies where it belongs in the whole
    // picture.
    EXPECT_FLOAT_EQ(c.full_pic->GetPosition().y, 50 + 240);

    // The first part waits 3000 ms whatever placing_delay says; the delay of 400 counts between
    // the parts after it.
    EXPECT_EQ(MsUntil([] { return S().col.placed == 2; }), 3001);
    EXPECT_EQ(PlayerProfile.shell[1], 11);
    EXPECT_EQ(PlayerProfile.shell[2], 10);
    // FxId tells the two flashes apart by their lifetimes: 900 for an ordinary part, 950 for the
    // last.
    EXPECT_EQ(FxId(c.white_pic), 900);
    c.white_pic->sprite.GetTextureRect(&x, &y, &w, &h);
    EXPECT_FLOAT_EQ(h, 60);  // one part's share, on top of the filled part
    // Two parts reach 120 up from the foot, so the second one's strip starts at 300 - 120 = 180.
    EXPECT_FLOAT_EQ(y, 20 + 180);
    EXPECT_EQ(MsUntil([] { return S().col.placed == 3; }), 401);
    EXPECT_EQ(MsUntil([] { return S().col.placed == 4; }), 401);
    EXPECT_EQ(FxId(c.white_pic), 950);  // the last of them
    EXPECT_FALSE(S().placing);
    EXPECT_FALSE(c.has_new);
    // The gap at shell 3 is passed over, and shell 4 is placed as the third new part.
    EXPECT_EQ(PlayerProfile.shell[4], 11);
    EXPECT_EQ(PlayerProfile.reel_name, "");  // one part still missing
    EXPECT_EQ(Sounds("a6_shellnew_place"), 3);
}

TEST_F(HeroPagesTest, TheLastPartCompletesThePictureAndMakesItsReelTheNextOne) {
    for (int s = 0; s < 4; ++s) PlayerProfile.shell[s] = 11;
    PlayerProfile.shell[4] = 10;
    A6_Open("h01", "", kCollectionPage);
    // One new part is within the first threshold of 2, so the first delay applies.
    EXPECT_EQ(S().placing_delay, 800);
    EXPECT_EQ(MsUntil([] { return S().col.placed == 5; }), 3001);
    // The reel is named on the frame that places the part, before the closing steps, so it does
    // not depend on the player waiting for them.
    EXPECT_EQ(PlayerProfile.reel_name, "a3_res_col_1");
    EXPECT_EQ(MsUntil([] { return S().placing_step == 2; }), 101);
    EXPECT_EQ(Sounds("a6_shell_done"), 1);
    EXPECT_EQ(MsUntil([] { return S().placing_step == 3; }), 501);
    EXPECT_FALSE(S().back_shown);
    Tap(HGEK_ESCAPE);  // nothing until the prompt
    EXPECT_FALSE(S().vanishing);
    // The two frames of the ignored Tap are added back to make up the 3000 ms step.
    EXPECT_EQ(MsUntil([] { return S().placing_step == 4; }) + 2, 3001);
    EXPECT_TRUE(S().prompt->IsVisible());
    // Once the prompt is up, a mouse click closes the page as well.
    Tap(HGEK_LBUTTON);
    EXPECT_TRUE(S().vanishing);
    EXPECT_GT(MsUntil([] { return !WindowRegistry::IsOpen(6); }), 0);
}

TEST_F(HeroPagesTest, OkWhilePlacingLeavesTheRestForTheNextOpening) {
    for (int s = 0; s < 5; ++s) PlayerProfile.shell[s] = 10;
    A6_Open("h01", "", kCollectionPage);
    MsUntil([] { return S().col.placed == 1; });
    A6_OnOk();
    MsUntil([] { return !WindowRegistry::IsOpen(6); });
    EXPECT_EQ(PlayerProfile.shell[0], 11);
    // Closing stops the placing: shell 1 is still new after the window has gone.
    EXPECT_EQ(PlayerProfile.shell[1], 10);
    A6_Open("h01", "", kCollectionPage);
    EXPECT_EQ(S().col.placed, 1);
    // Four parts are left, more than 2 and at most 5, so the second delay applies.
    EXPECT_EQ(S().placing_delay, 400);
    EXPECT_FALSE(Has("profile_0.lua"));  // the page saves nothing itself
}

TEST_F(HeroPagesTest, NoPartsOrNoDelaysGiveASliverAndADefaultDelay) {
    // Nothing placed: a 2-pixel sliver at the bottom.
    A6_Open("h01", "", kCollectionPage);
    float x, y, w, h;
    S().col.full_pic->sprite.GetTextureRect(&x, &y, &w, &h);
    // No parts would give a height of 0; the picture is held at 2 pixels instead.
    EXPECT_FLOAT_EQ(h, 2);
    EXPECT_FALSE(S().placing);
    A6_Close();
    // An empty delay table and a collection of no parts.
    ASSERT_EQ(GameData().DoString("a6_heroopen.colnew_delay_num = {} a6_heroopen.shell_info = {}"), 0);
    LoadGameTables(GameData());
    A6_Open("h01", "", kCollectionPage);
    EXPECT_EQ(S().col.total, 0);
    // Zero placed of zero would pass for complete if the counts were merely compared.
    EXPECT_FALSE(S().col.done);
    // Four seconds, well past the 3000 ms at which a first part would be placed.
    for (int i = 0; i < 400; ++i) Step(10);
    EXPECT_FALSE(S().placing);
    A6_Close();
    // Running kData again brings the parts back, but also the delays, so these are emptied after
    // it.
    ASSERT_EQ(GameData().DoString(kData), 0);
    ASSERT_EQ(GameData().DoString("a6_heroopen.colnew_delay_num = {}"), 0);
    LoadGameTables(GameData());
    PlayerProfile.shell[0] = 10;
    A6_Open("h01", "", kCollectionPage);
    // With no thresholds to match, the delay falls back to 500.
    EXPECT_EQ(S().placing_delay, 500);
    EXPECT_EQ(MsUntil([] { return S().col.placed == 1; }), 3001);
}

TEST_F(HeroPagesTest, TheHelpWindowTakesEscapeWhileItIsUp) {
    A6_Open("h01", "", kCollectionPage);
    MsUntil([] { return !S().appearing; });
    A6_OnHelp();
    EXPECT_FALSE(S().ok_active);
    MsUntil([] { return S().help_step == 1; });
    Tap(HGEK_ESCAPE);
    EXPECT_FALSE(S().vanishing);
    // The Escape went to the help window and started its way out, leaving the page beneath
    // untouched.
    EXPECT_EQ(S().help_step, 2);
    MsUntil([] { return !S().help_open; });
    EXPECT_TRUE(S().ok_active);
    Tap(HGEK_ESCAPE);
    EXPECT_TRUE(S().vanishing);
}

TEST_F(HeroPagesTest, AWideScreenMovesTheBackButtonAtOnce) {
    A6_Open("h01", "a6_h01_meet", kHeroPage);
    EXPECT_FLOAT_EQ(S().back->GetPosition().x, 900);
    SetOffset(100);
    A6_Relayout();
    EXPECT_FLOAT_EQ(S().back->GetPosition().x, 1000);
    // The button is still at its hidden height of 860, as no step in has run; the offset changes x
    // alone.
    EXPECT_FLOAT_EQ(S().back->GetPosition().y, 860);
}

}  // namespace

namespace {

TEST_F(HeroPagesTest, AReelWaitingForItsHeroPageGoesOnToItsNextWindowWhichTakesItsOk) {
    ASSERT_EQ(GameData().DoString(
                  "a30_reel = { meet = { area = 'a3_map', actions = {"
                  " { type = 'win_ok', ttime = -2, data = 'x', win_node = 'empty', text_node = 'nt_label', face = 'sage' },"
                  " { type = 'a3_open_hero', ttime = -2, face = 'h01', data = 'a6_h01_meet' },"
                  " { type = 'win_ok', ttime = -2, data = 'y', win_node = 'empty', text_node = 'nt_label', face = 'h01' } } } }"),
              0);
    A30_Open("meet");
    // Step drives the hero window alone, so this runs both windows in 10 ms frames, the hero
    // window ahead of the reel in each phase.
    const auto both = [this](int ms) {
        for (int i = 0; i < ms / 10; ++i) {
            Frame(10);
            A6_Input();
            A30_Input();
            A6_Update();
            A30_Update();
            A6_Render();
            A30_Render();
        }
    };
    both(100);
    A30_OnOk();
    both(1000);
    // The reel stands at its second action while the hero page is open.
    EXPECT_EQ(A30_State().position, 1);
    EXPECT_TRUE(WindowRegistry::IsOpen(6));
    // Long enough for the steps in, about 1800 ms, so the OK meets a page that has settled.
    both(2000);
    A6_OnOk();
    both(2000);
    EXPECT_FALSE(WindowRegistry::IsOpen(6));
    // One continue moves the reel on by one action. A second would have carried it past the last
    // window before its OK.
    EXPECT_EQ(A30_State().position, 2);
    A30_OnOk();
    both(1000);
    EXPECT_FALSE(A30_State().loaded);
}

}  // namespace
