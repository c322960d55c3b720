// The open-level window: a button per level of the four groups in columns of 32, a shell button
// where the level has a shell variant; a choice loads that file in place of the edited level and
// sets the editor's level choice; Escape closes it and keeps the edited level as it was.
#include <gtest/gtest.h>

#include <string>

#include "game/save/level_records.h"
#include "tests/game/editor/editor_fixture.h"

namespace {

class OpenLevelTest : public ztest::EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        saved_count_ = main_level_count;
        for (int i = 0; i < 41; ++i) {
            saved_[i] = main_levels[i];
            main_levels[i] = LevelRecord{};
            main_levels[i].name = "m" + std::to_string(i);
            main_levels[i].shell = i == 40 ? -1 : 0;
        }
        main_level_count = 41;
        main_levels[2].name = "x";
        WriteLevel("x", "lea_amount = 1 lea_1 = { pos = { 512, 354 }, el = { { id = 10, pos = { 1, 1 }, flag = { 0, 0 } } } }");
        WriteLevel("x_a", "lea_amount = 1 lea_1 = { pos = { 512, 354 }, el = { { id = 11, pos = { 2, 2 }, flag = { 0, 0 } } } }");
        WriteLevel("m0", "lea_amount = 1 lea_1 = { pos = { 512, 354 }, el = {} }");
        Open("m0");
    }
    void TearDown() override {
        for (int i = 0; i < 41; ++i) main_levels[i] = saved_[i];
        main_level_count = saved_count_;
        EditorTest::TearDown();
    }
    LevelRecord saved_[41];
    int saved_count_ = 0;
};

TEST_F(OpenLevelTest, LevelsStandInColumnsOfThirtyTwoWithShellButtonsWhereThereAreVariants) {
    const OpenLevelWindow& w = g_open_level;
    const EditorButton& first = w.level_buttons[0][0];
    const EditorButton& forty = w.level_buttons[0][40];
    EXPECT_EQ(forty.X(), first.X() + w.column_step);
    EXPECT_EQ(forty.Y(), first.Y() + 8 * w.row_step);
    EXPECT_EQ(forty.Text(), "m40");
    EXPECT_FALSE(w.shell_buttons[0][40].IsLoaded());
    EXPECT_TRUE(w.shell_buttons[0][39].IsLoaded());
    for (int n = 0; n < kEditionLevels; ++n) EXPECT_TRUE(w.shell_buttons[3][n].IsLoaded());
    EXPECT_EQ(w.entries[1], 9);
}

TEST_F(OpenLevelTest, TheShellVariantLoadsItsOwnFileAndKeepsTheLevelsName) {
    Click(g_system_bar.open);
    ASSERT_TRUE(g_open_level.open);
    Click(g_open_level.shell_buttons[0][2]);
    EXPECT_FALSE(g_open_level.open);
    EXPECT_EQ(e_screen.file_name, "x_a");
    EXPECT_EQ(e_screen.level_name, "x");
    ASSERT_EQ(InUse().size(), 1u);
    EXPECT_EQ(InUse()[0][RecordField::kId], 11);

    g_open_level.Choose(1, 4, false);  // an extra group's level sets the extra choice
    EXPECT_TRUE(e_screen.extra_choice);
    EXPECT_EQ(LevelChoice.extra_group, 0);
    EXPECT_EQ(LevelChoice.extra_index, 4);
    g_open_level.Choose(0, 2, false);
    EXPECT_FALSE(e_screen.extra_choice);
}

TEST_F(OpenLevelTest, EscapeClosesWithoutLoadingAndAMissingFileIsNeverSavedOver) {
    const hgeVector cell = e_screen.cells[5][5];
    MouseTo(cell.x, cell.y);
    Tap(1);
    const size_t edited = InUse().size();
    ASSERT_EQ(edited, 1u);
    g_open_level.Open();
    Tap(27);
    EXPECT_FALSE(g_open_level.open);
    EXPECT_EQ(e_screen.file_name, "m0");
    EXPECT_EQ(InUse().size(), edited);

    // A shell button whose file is missing: the reason shows, the board is empty, saving waits.
    g_open_level.Choose(0, 5, true);
    EXPECT_EQ(e_screen.file_name, "m5_a");
    EXPECT_TRUE(InUse().empty());
    EXPECT_NE(E_StatusText().find("can't load"), std::string::npos);
    EXPECT_FALSE(E_SaveEditedLevel());
    EXPECT_NE(E_StatusText().find("not saved"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "m5_a.lua"));
}

}  // namespace
