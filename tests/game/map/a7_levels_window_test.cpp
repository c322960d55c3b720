// The levels window: its spots built from the level records (icons by kind with the shell
// variants, medals, numbers, minigames left out), its pages and their wrap, the extra levels it
// opens by threshold once the game is won, the pointer lifting and playing a spot, and a hostile
// layout or profile held in range.
#include <gtest/gtest.h>

#include "game/app/screen_transition.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a7_levels_window.h"
#include "game/progress/level_select.h"
#include "game/save/game_data.h"
#include "game/services/dialog_shadow.h"
#include "game/widgets/dialog_window.h"
#include "game/windows/a11_message_box.h"
#include "tests/game/map/map_fixture.h"

namespace {

using enum TransitionId;

// Six spots to a row, two rows to a page; extra groups of five to a row.
constexpr const char* kLayout = R"(
a7_levels = {
  nlevels_table_hsize = 6, nlevels_table_vsize = 2, nlevels_table_hd = 100, nlevels_table_vd = 120,
  nlevels_table_start = { -250, -100 },
  elevels_table1_hsize = 5, elevels_table1_hd = 110, elevels_table1_vd = 100, elevels_table1_start = { -220, -150 },
  elevels_table2_hsize = 5, elevels_table2_hd = 110, elevels_table2_vd = 100, elevels_table2_start = { -220, 80 },
}
)";

// The window's frame and its scroll effects, quick.
constexpr const char* kWindow = R"(
texts.a7_levels = { counter = '%1%/%2%' }
NODES.win_giant = { type = 0, node_data = { x = 512, y = 380, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
local scroll = { stopflags = 2, motion = { type = 1 }, velocity = { data = { 0, 20000, 20000 } } }
FX.win_scrool_app_norm = scroll
FX.win_scrool_app2_norm = scroll
FX.win_scrool_dis_norm = { stopflags = 2, pos = { 512, 380, 512, -420 }, motion = { type = 1 }, velocity = { data = { 0, 20000, 20000 } } }
)";

class LevelsWindowTest : public ztest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        ASSERT_EQ(GameData().DoString(kLayout), 0);
        ASSERT_EQ(z_engine::Lua::Instance().DoString(kWindow), 0);
        IntersectShapes::LoadText(
            "common = { a7_nlevels_spot_done = { nc = 1, sx = 0, sy = 0, circ = { { 0, 0, 40 } } },"
            "           a7_nlevels_spot_undone = { nc = 1, sx = 0, sy = 0, circ = { { 0, 0, 40 } } } }"
            "menu = { win_levels = { nr = 1, rect = { { 112, 84, 800, 600 } } } }");
        InitTransition();
        ShadowUp = false;
        DialogFrame(7) = DialogWindow{};
        Levels(0);
        for (auto& group : extra_levels)
            for (int i = 0; i < kExtraLevels; ++i) {
                group[i] = LevelRecord{};
                group[i].name = "x" + std::to_string(i);
                group[i].type = &group == &extra_levels[0] ? "shell" : "puzzle";
                group[i].open = i;
            }
        PlayerProfile.level_num = 0;
        PlayerProfile.is_game_win = false;
        PlayerProfile.last_played_level = 0;
    }
    void TearDown() override {
        if (WindowRegistry::IsOpen(7)) A7_Close();
        MapTest::TearDown();
    }
    // n board levels of kind gold, the first open.
    static void Levels(int n) {
        main_level_count = n;
        for (int i = 0; i < n; ++i) {
            main_levels[i] = LevelRecord{};
            main_levels[i].name = "m" + std::to_string(i);
            main_levels[i].type = "gold";
            main_levels[i].status = i == 0 ? 1 : 0;
        }
    }
    // Opens the window and lets its scroll settle.
    void OpenSettled() {
        A7_Open();
        for (int i = 0; i < 200 && Frame7().appearing; ++i) {
            Frame(20);
            A7_Update();
            A7_Render();
        }
        ASSERT_FALSE(Frame7().appearing);
    }
    static DialogWindow& Frame7() { return DialogFrame(7); }
    // The screen point of a spot's centre, with the window where it stands.
    static hgeVector At(const LevelSpot& s) { return Frame7().background->GetPosition() + s.pos; }
    // Moves onto a point, presses and releases there, one frame each.
    void Click(const hgeVector& p) {
        Mouse(p.x, p.y);
        Frame(16);
        A7_Input();
        Hge().SetKey(HGEK_LBUTTON, true);
        Frame(16);
        A7_Input();
        Hge().SetKey(HGEK_LBUTTON, false);
        Frame(16);
        A7_Input();
    }
};

// A gold level's spot shows what its goal panel shows: its first task's jewel, gold tile or
// phoenix; one without a task the coins.
TEST_F(LevelsWindowTest, AGoldLevelsSpotShowsItsGoal) {
    Levels(4);
    ASSERT_EQ(GameData().DoString("levels_task = { g0 = { { type = 0, num = 9 } }, g1 = { { type = 1, num = 5 } },"
                                  " g2 = { { type = 4, num = 3 } } }"),
              0);
    const char* const icons[] = {"a7_lev_main_tile", "a7_lev_main_gem", "a7_lev_main_phoenix", "a7_lev_main_gold"};
    for (int i = 0; i < 4; ++i) {
        main_levels[i].type = "gold";
        main_levels[i].name = "g" + std::to_string(i);
    }
    OpenSettled();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(A7_State().main[i].icon_name, icons[i]) << i;
}

TEST_F(LevelsWindowTest, SpotsShowTheKindsIconWithItsShellVariantTheMedalAndTheNumberAndLeaveOutMinigames) {
    Levels(110);
    struct Row {
        int index;
        const char* kind;
        int shell;  // -1 none
        int status;
        int medal;
        const char* icon;
        const char* medal_name;
        const char* shadow;
    };
    const Row rows[] = {
        {0, "crash", -1, 1, 0, "a7_lev_main_plant", "empty", "a7_lev_shadow"},
        {1, "weapon", 0, 2, 3, "a7_lev_main_heart2", "a7_lev_com_3", "a7_lev_shadow_c2"},
        {2, "object", -1, 2, 5, "a7_lev_main_laurel", "a7_lev_com_5", "a7_lev_shadow_c"},
        {3, "bonus", -1, 2, 4, "a7_lev_main_bonus", "a7_lev_com_0", "a7_lev_shadow_c"},
        {4, "puzzle", -1, 2, 2, "a7_lev_main_puzzle", "a7_lev_com_2", "a7_lev_shadow_c"},
        {5, "hunt", 1, 0, 0, "empty", "empty", "a7_lev_shadow2"},
    };
    shell_count = 2;
    PlayerProfile.shell[0] = 1;   // open: the won level glows
    PlayerProfile.shell[1] = 10;  // collected: the mark shows even on a locked level
    for (const Row& r : rows) {
        LevelRecord& l = main_levels[r.index];
        l.type = r.kind;
        l.shell = r.shell;
        l.status = r.status;
        l.medal = r.medal;
    }
    main_levels[6].type = "p_ispy";
    main_levels[6].is_board = false;
    OpenSettled();
    const LevelsWindowState& s = A7_State();
    ASSERT_EQ(s.count, 109);
    for (const Row& r : rows) {
        const LevelSpot& spot = s.main[r.index];
        EXPECT_EQ(spot.icon_name, r.icon) << r.kind;
        EXPECT_EQ(spot.medal_name, r.medal_name) << r.kind;
        EXPECT_EQ(spot.shadow_name, r.shadow) << r.kind;
        EXPECT_EQ(spot.shape, r.status == 2 ? "a7_nlevels_spot_done" : "a7_nlevels_spot_undone") << r.kind;
    }
    EXPECT_TRUE(s.main[1].glow);
    EXPECT_EQ(s.main[1].shell_name, "empty");
    EXPECT_EQ(s.main[5].shell_name, "a7_lev_shell");
    EXPECT_TRUE(s.main[5].locked);
    // The current level's marker, before the game is won.
    EXPECT_EQ(s.main[0].current_name, "a7_lev_cur");
    EXPECT_EQ(s.main[2].current_name, "empty");
    // The minigame is not listed: the record after it gets its number.
    EXPECT_EQ(s.list[6], 7);
    EXPECT_EQ(s.main[98].number_name, "nt_a7_lev_num1");
    EXPECT_EQ(s.main[99].number_name, "nt_a7_lev_num2");
    EXPECT_EQ(s.main[99].number->GetText(), L"100");
}

TEST_F(LevelsWindowTest, PagesWrapBothWaysAndTheWonGameReopensOnThePageLastChosen) {
    Levels(30);  // 12 to a page: 3 pages
    PlayerProfile.level_num = 13;
    main_levels[13].status = 1;
    OpenSettled();
    const LevelsWindowState& s = A7_State();
    EXPECT_EQ(s.pages, 3);
    EXPECT_EQ(s.page, 1);
    EXPECT_EQ(s.counter->GetText(), L"2/3");
    EXPECT_EQ(s.panel->GetChildCount(), 12);
    A7_OnNext();
    EXPECT_EQ(s.page, 2);
    EXPECT_EQ(s.panel->GetChildCount(), 6);
    A7_OnNext();
    EXPECT_EQ(s.page, 0);
    A7_OnPrev();
    EXPECT_EQ(s.page, 2);
    EXPECT_EQ(PlayerProfile.cur_page_levels, 2);
    A7_Close();

    // Once the game is won the page last chosen comes back; before, the current level's page.
    PlayerProfile.is_game_win = true;
    OpenSettled();
    EXPECT_EQ(s.page, 2);
    EXPECT_EQ(s.main[13].current_name, "empty");
    A7_Close();
    PlayerProfile.is_game_win = false;
    OpenSettled();
    EXPECT_EQ(s.page, 1);
}

TEST_F(LevelsWindowTest, ExtraLevelsOpenByThresholdOnlyAfterTheWinWithOneSoundForTwo) {
    Levels(3);
    // Before the win nothing opens, and the extra mode starts its reel.
    OpenSettled();
    A7_SetModeExtra();
    EXPECT_EQ(ReelName, "a7_extra_forb_win");
    EXPECT_EQ(extra_levels[0][0].status, 0);
    A7_Close();

    PlayerProfile.is_game_win = true;
    PlayerProfile.last_played_level = 1;
    extra_levels[0][0].status = 2;  // won
    extra_levels[0][1].status = 3;  // skipped: two done
    extra_levels[1][1].open = 2;
    extra_levels[1][2].open = 5;
    Hge().ClearLog();
    ReelName.clear();
    OpenSettled();
    const LevelsWindowState& s = A7_State();
    EXPECT_EQ(s.mode, 1);  // the last level played was an extra one
    EXPECT_TRUE(ReelName.empty());
    EXPECT_EQ(extra_levels[0][2].status, 1);
    EXPECT_EQ(extra_levels[0][3].status, 0);
    EXPECT_EQ(extra_levels[1][0].status, 1);
    EXPECT_EQ(extra_levels[1][1].status, 1);
    // Threshold 0 opens without the effect; 2 opens with it.
    EXPECT_FALSE(s.extra[1][0].newly_opened);
    EXPECT_TRUE(s.extra[0][2].newly_opened);
    EXPECT_TRUE(s.extra[1][1].newly_opened);
    EXPECT_EQ(s.opened_now, 2);
    EXPECT_EQ(s.extra[0][0].medal_name, "a7_lev_com_0");
    EXPECT_EQ(s.extra[0][1].medal_name, "a7_lev_com_skipped");
    EXPECT_EQ(s.extra[0][1].shape, "a7_nlevels_spot_done");
    EXPECT_EQ(s.extra[0][5].pos.y - s.extra[0][0].pos.y, 100);  // the second row
    GameDelayedCalls.Update(1.5f);
    EXPECT_EQ(Sounds("a7_extra_open_level"), 1);
    // The extra mode hides the counter and the page buttons.
    EXPECT_FALSE(s.counter->IsVisible());
    EXPECT_EQ(s.panel->GetChildCount(), 18);
}

TEST_F(LevelsWindowTest, ASpotLiftsUnderThePointerAndItsReleasePlaysTheLevelThroughTheMapsLevelStart) {
    Levels(6);
    main_levels[1].status = 2;
    OpenSettled();
    const LevelsWindowState& s = A7_State();
    // The open, not won level plays the player's current one: no choice is left.
    Click(At(s.main[0]));
    EXPECT_EQ(TransitionTarget(), MapToLevel);
    EXPECT_FALSE(LevelChoice.list);
    InitTransition();

    // A won level is replayed.
    Click(At(s.main[1]));
    EXPECT_TRUE(LevelChoice.list);
    EXPECT_EQ(LevelChoice.list_index, 1);
    EXPECT_EQ(TransitionTarget(), MapToLevel);
    InitTransition();
    LevelChoice = LevelChoiceState{};

    // A locked spot takes no pointer.
    Click(At(s.main[2]));
    EXPECT_EQ(TransitionTarget(), std::nullopt);
    EXPECT_EQ(s.selected, -1);
}

TEST_F(LevelsWindowTest, AWonOrSkippedExtraLevelAsksFirstAndAnOpenOnePlaysAtOnce) {
    Levels(3);
    PlayerProfile.is_game_win = true;
    PlayerProfile.last_played_level = 1;
    extra_levels[0][0].status = 2;
    extra_levels[0][1].status = 3;
    OpenSettled();
    const LevelsWindowState& s = A7_State();
    for (int slot : {0, 1}) {
        Click(At(s.extra[0][slot]));
        EXPECT_TRUE(WindowRegistry::IsOpen(11)) << slot;
        EXPECT_TRUE(Frame7().child_open) << slot;  // busy while the box is up
        EXPECT_EQ(TransitionTarget(), std::nullopt);
        A11_Close();
        EXPECT_FALSE(Frame7().child_open);
    }
    // Answered yes: a replay.
    A7_PlayLevel(true);
    EXPECT_TRUE(LevelChoice.extra);
    EXPECT_TRUE(LevelFromLevelsWindow());  // an abort or a failure comes back here
    EXPECT_TRUE(LevelChoice.extra_replay);
    EXPECT_EQ(LevelChoice.extra_index, 1);
    InitTransition();
    Click(At(s.extra[0][2]));
    EXPECT_FALSE(LevelChoice.extra_replay);
    EXPECT_EQ(LevelChoice.extra_name, "x2");
    EXPECT_EQ(TransitionTarget(), MapToLevel);
}

TEST_F(LevelsWindowTest, EscapeOrAReleaseOutsideClosesItAndTheMapComesBack) {
    Levels(3);
    A3_Open(false, kWin13Logo, true);
    A3_HideAll();
    OpenSettled();
    EXPECT_TRUE(MapCovered());
    Click(hgeVector(20, 20));
    EXPECT_TRUE(Frame7().vanishing);
    for (int i = 0; i < 200 && WindowRegistry::IsOpen(7); ++i) {
        Frame(20);
        A7_Update();
        A7_Render();
    }
    EXPECT_FALSE(WindowRegistry::IsOpen(7));
    EXPECT_FALSE(MapCovered());
    EXPECT_FALSE(MapInputLock());
    EXPECT_FALSE(ShadowUp);
}

TEST_F(LevelsWindowTest, AHostileLayoutAndProfileStayInRange) {
    Levels(30);
    ASSERT_EQ(GameData().DoString("a7_levels.nlevels_table_hsize = 0 a7_levels.nlevels_table_vsize = -3"), 0);
    ASSERT_EQ(z_engine::Lua::Instance().DoString("texts.a7_levels = nil"), 0);
    PlayerProfile.is_game_win = true;
    PlayerProfile.cur_page_levels = 5000;
    PlayerProfile.level_num = -7;
    OpenSettled();
    const LevelsWindowState& s = A7_State();
    EXPECT_EQ(s.per_page, 1);
    EXPECT_EQ(s.pages, 30);
    EXPECT_EQ(s.page, 29);
    EXPECT_EQ(CountLog("texts.a7_levels.counter is missing"), 1);
    A7_Close();

    PlayerProfile.cur_page_levels = -4;
    Levels(200);
    OpenSettled();
    EXPECT_EQ(s.page, 0);
    EXPECT_EQ(s.pages, kLevelsMaxPages);
    EXPECT_EQ(s.count, kLevelsMaxPages);
    A7_OnPrev();
    EXPECT_EQ(s.page, kLevelsMaxPages - 1);
}

// The reel that forbids the extra levels before the win: the frame runs the levels window's input
// before the reel's, so the OK's press and release must reach the reel and end it.
TEST_F(LevelsWindowTest, ExtraLevelsBeforeTheWinShowAReelWhoseOkEndsItAndGivesTheWindowBackItsInput) {
    ASSERT_EQ(GameData().DoString("a30_reel = { a7_extra_forb_win = { area = 'a7_levels', actions = {"
                                  "  { type = 'win_ok', ttime = -2, data = 'extra_forbidden', text_node = 'nt_label',"
                                  "    win_node = 'a30_win_speech', face = 'sage', pos = { 512, 560 },"
                                  "    arrow_name = 'empty', arrow_pos = { 0, 0 }, ok_name = 'a30_ok' } } } }"),
              0);
    ASSERT_EQ(z_engine::Lua::Instance().DoString(R"(
local function at(x, y) return { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } end
local function button(name, x, y)
  return { type = 1, name = name, width = 60, height = 30, normal_visual = "empty", cover_visual = "empty",
           pressed_visual = "empty", normal_text = "nt_label", cover_text = "nt_label", pressed_text = "nt_label",
           fx_normal_cover = "nofx", fx_cover_cover = "nofx", fx_txt_normal_cover = "nofx", fx_txt_cover_cover = "nofx",
           fx_normal_uncover = "nofx", fx_cover_uncover = "nofx", fx_txt_normal_uncover = "nofx", fx_txt_cover_uncover = "nofx",
           node_data = at(x, y) }
end
GUI.a7_mode_normal = button("a7_mode_normal", -300, -200)
GUI.a7_mode_extra = button("a7_mode_extra", -300, 200)
GUI.a30_ok = button("a30_ok", 0, 60)
NODES.a30_win_speech = { type = 0, node_data = at(0, 0) }
NODES.nt_a30_title = NODES.nt_label
texts.a30_reel = { extra_forbidden = "Not yet" }
texts.pers_names = { sage = "Sage" }
)"),
              0);
    Levels(3);
    OpenSettled();
    // One frame as the game runs it: the levels window before the reel, input, update, drawing.
    const auto step = [this](int ms) {
        Frame(ms);
        if (WindowRegistry::TakesInput(7)) A7_Input();
        if (WindowRegistry::TakesInput(30)) A30_Input();
        if (WindowRegistry::Updates(7)) A7_Update();
        if (WindowRegistry::Updates(30)) A30_Update();
        if (WindowRegistry::Renders(7)) A7_Render();
        if (WindowRegistry::Renders(30)) A30_Render();
    };
    const auto click = [&](const hgeVector& p) {
        Mouse(p.x, p.y);
        step(16);
        step(16);
        Hge().SetKey(HGEK_LBUTTON, true);
        step(16);
        Hge().SetKey(HGEK_LBUTTON, false);
        step(16);
    };
    click(Frame7().background->GetPosition() + hgeVector(-300, 200));
    EXPECT_EQ(A7_State().mode, 1);
    ASSERT_TRUE(ReelRunning);
    ASSERT_TRUE(WindowRegistry::IsOpen(30));
    ASSERT_EQ(ReelName, "a7_extra_forb_win");

    click(hgeVector(512, 620));
    for (int i = 0; i < 50 && WindowRegistry::IsOpen(30); ++i) step(16);
    EXPECT_FALSE(ReelRunning);
    EXPECT_FALSE(WindowRegistry::IsOpen(30));
    EXPECT_TRUE(WindowRegistry::IsOpen(7));

    // The window takes input again: back to the main levels.
    click(Frame7().background->GetPosition() + hgeVector(-300, -200));
    EXPECT_EQ(A7_State().mode, 0);
}

}  // namespace
