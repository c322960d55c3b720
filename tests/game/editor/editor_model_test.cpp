// The edited level: placing replaces what the cell holds in the brush's layer (borders stack),
// removing takes what the brush's layer reaches, a stroke is one action and one undo takes back
// the last; the model writes what the file read, byte for byte, and what the draw bar hides is
// still written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/game/editor/editor_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace RecordField;
using ztest::Rec;

class EditorModelTest : public ztest::EditorTest {
protected:
    // One empty arrangement, its main list current, actions counted from 1.
    static void OneArrangement(std::initializer_list<LevelFileRecord> records = {}) {
        LevelDescription level;
        level.count = 1;
        level.arrangements[0].pos = hgeVector(512, 354);
        level.arrangements[0].lists[0] = records;
        EditorModel& m = g_editor_model;
        m.FromDescription(level);
        m.cur_arr = m.cur_slot = m.cur_list = m.cur_list_slot = 0;
        m.action = 1;
    }
    // A stroke: the brush placed at each cell while the button is held, then released.
    static void Stroke(const LevelFileRecord& brush, std::initializer_list<std::pair<int, int>> cells) {
        bool dragging = false;
        for (auto [c, r] : cells) {
            LevelFileRecord b = brush;
            b[kCol] = c;
            b[kRow] = r;
            g_editor_model.Place(b, dragging);
            dragging = true;
        }
        g_editor_model.EndAction();
    }
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (const LevelFileRecord& r : InUse()) ids.push_back(r[kId]);
        return ids;
    }
};

TEST_F(EditorModelTest, LayersMatchAsTheBrushReaches) {
    const bool expected[7][7] = {
        {1, 1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 1, 1, 1, 0},
        {0, 0, 0, 1, 1, 1, 0}, {0, 0, 0, 1, 1, 1, 0}, {0, 0, 0, 0, 0, 0, 1},
    };
    for (int b = 0; b < 7; ++b)
        for (int r = 0; r < 7; ++r) EXPECT_EQ(E_LayersMatch(b, r), expected[b][r]) << b << " on " << r;
    EXPECT_FALSE(E_LayersMatch(7, 7));
    EXPECT_FALSE(E_LayersMatch(-1, 0));
}

TEST_F(EditorModelTest, AChipOverACoinReplacesItAndOneUndoBringsTheCoinBack) {
    OneArrangement({Rec(10, 3, 3), Rec(101, 3, 3)});
    Stroke(Rec(100, 0, 0, 2), {{3, 3}});
    EXPECT_EQ(Ids(), (std::vector<int>{10, 100}));
    EXPECT_EQ(g_editor_model.action, 2);
    g_editor_model.Undo();
    EXPECT_EQ(Ids(), (std::vector<int>{10, 101}));
    EXPECT_EQ(g_editor_model.action, 1);
}

TEST_F(EditorModelTest, ATenCellDragIsOneActionAndDraggingOverTheSamePieceLeavesIt) {
    OneArrangement({Rec(100, 4, 0, 2)});
    Stroke(Rec(100, 0, 0, 2), {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}});
    EXPECT_EQ(InUse().size(), 10u);
    EXPECT_EQ(g_editor_model.CurrentList()[1].n[kCol], 4);  // the chip met while dragging stayed
    g_editor_model.Undo();
    EXPECT_EQ(InUse().size(), 1u);
    // A click (no drag) on the same piece places a fresh copy in its place.
    Stroke(Rec(100, 0, 0, 2), {{4, 0}});
    EXPECT_EQ(InUse().size(), 1u);
    EXPECT_EQ(g_editor_model.action, 2);
}

TEST_F(EditorModelTest, UndoTakesOnlyTheLastOfTwoActionsAndASecondUndoNothing) {
    OneArrangement();
    Stroke(Rec(10, 0, 0), {{1, 1}, {2, 1}});
    Stroke(Rec(10, 0, 0), {{5, 5}});
    EXPECT_EQ(g_editor_model.action, 3);
    g_editor_model.Undo();
    ASSERT_EQ(InUse().size(), 2u);
    EXPECT_EQ(InUse()[1][kCol], 2);
    g_editor_model.Undo();
    EXPECT_EQ(InUse().size(), 2u);
    // A stroke that changed nothing starts no action.
    g_editor_model.EndAction();
    EXPECT_EQ(g_editor_model.action, 1);
}

TEST_F(EditorModelTest, BordersOfTwoSidesStackAndTheSameBorderTwiceAddsNothing) {
    OneArrangement();
    Stroke(Rec(1000, 0, 0, 0, 1), {{2, 2}});
    Stroke(Rec(1000, 0, 0, 3, 1), {{2, 2}});
    Stroke(Rec(1000, 0, 0, 3, 1), {{2, 2}});
    EXPECT_EQ(Ids(), (std::vector<int>{1000, 1000}));
    EXPECT_EQ(g_editor_model.action, 3);  // the third stroke changed nothing
}

TEST_F(EditorModelTest, RemovingTakesWhatTheBrushLayerReaches) {
    struct Case {
        int brush;
        std::vector<int> left;
    };
    const Case cases[] = {
        {10, {100, 700, 800, 900, 1000}},          // a cell takes the cell and the tile
        {800, {10, 11, 100, 1000}},                // a rope takes top pieces, ropes and clouds
        {100, {10, 11, 700, 800, 900, 1000}},      // a piece its piece
        {1000, {10, 11, 100, 700, 800, 900}},      // a border the markers
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.brush);
        OneArrangement({Rec(10, 6, 6), Rec(11, 6, 6), Rec(100, 6, 6), Rec(700, 6, 6), Rec(800, 6, 6),
                        Rec(900, 6, 6), Rec(1000, 6, 6), Rec(100, 7, 6)});
        g_editor_model.RemoveAt(6, 6, S_GEOM::GetLayer(k.brush));
        g_editor_model.EndAction();
        std::vector<int> ids = Ids();
        ids.pop_back();  // the chip of the next cell stays
        EXPECT_EQ(ids, k.left);
        g_editor_model.Undo();
        EXPECT_EQ(InUse().size(), 8u);
    }
}

TEST_F(EditorModelTest, AFullListTakesNoMoreAndTheMainListKeepsItsPreviewSlot) {
    OneArrangement();
    EditorModel& m = g_editor_model;
    E_RecordBuffer = Rec(10, 1, 1);
    int added = 0;
    while (m.AddRecord(0, 0) >= 0) ++added;
    EXPECT_EQ(added, kEditorMainRecords);
    EXPECT_EQ(m.FindFree(0), -1);
    EXPECT_EQ(m.CurrentList()[0].state, RecordState::kPreview);
    Stroke(Rec(100, 0, 0, 1), {{9, 9}});  // silently lost
    EXPECT_EQ(InUse().size(), static_cast<size_t>(kEditorMainRecords));
    // An inactive arrangement or an unused list takes nothing.
    EXPECT_EQ(m.AddRecord(1, 0), -1);
    EXPECT_EQ(m.AddRecord(0, 5), -1);
    EXPECT_EQ(m.AddRecord(0, 20), -1);
}

TEST_F(EditorModelTest, ShowEmptyOffHidesEmptyCellsThatAreStillWritten) {
    OneArrangement({Rec(1, 2, 2), Rec(10, 3, 3)});
    E_LayoutCells();
    EditorModel& m = g_editor_model;
    m.list_visible[0] = true;
    const size_t shown = Scene([&] { m.Draw(e_screen.cells); }).size();
    m.show_empty = false;
    const size_t hidden = Scene([&] { m.Draw(e_screen.cells); }).size();
    EXPECT_GT(shown, hidden);
    LevelDescription out;
    m.ToDescription(out);
    EXPECT_EQ(out.arrangements[0].lists[0].size(), 2u);
}

// The shipped levels, dealt by name order into slices that ctest runs side by side: one case
// holding them all took minutes of a sanitised build on a busy machine.
constexpr int kLevelSlices = 16;

class ShippedLevelRoundTripTest : public EditorModelTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevelRoundTripTest, EveryShippedLevelLoadsAndSavesByteIdentical) {
    std::vector<fs::path> levels;
    for (const auto& entry : fs::directory_iterator(fs::path(ZE_TEST_DATA_DIR) / "levels"))
        if (entry.path().extension() == ".lua") levels.push_back(entry.path());
    std::sort(levels.begin(), levels.end());
    ASSERT_GE(levels.size(), static_cast<std::size_t>(kLevelSlices));
    int files = 0;
    for (std::size_t i = GetParam(); i < levels.size(); i += kLevelSlices) {
        SCOPED_TRACE(levels[i].string());
        const std::string name = levels[i].stem().string();
        const std::string original = ztest::ReadWholeFile(levels[i]);
        WriteLevel(name, original);
        Open(name);
        ASSERT_TRUE(e_screen.can_save) << e_screen.message;
        ASSERT_TRUE(E_SaveEditedLevel()) << e_screen.message;
        EXPECT_EQ(ReadLevel(name), original);
        ++files;
    }
    EXPECT_GE(files, 1);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevelRoundTripTest, ::testing::Range(0, kLevelSlices));

TEST_F(EditorModelTest, EveryRecordFormFiveArrangementsAndTwentyListsRoundTrip) {
    LevelDescription level;
    level.count = 5;
    for (int k = 0; k < 5; ++k) {
        LevelArrangement& a = level.arrangements[k];
        a.pos = hgeVector(100.0f + k, -3.0f * k);
        a.list_count = kEditorLists;
        for (int n = 0; n < kEditorLists; ++n) {
            a.lists[n].push_back(Rec(10, n % 17, k));
            a.lists[n].push_back({201, 1, 2, 3, 4, 5, 6, -1, 7, 101, 8, 9, 10, 11, 12, 13, -2, 1, 30});  // full
            a.lists[n].push_back({600, 2, 1, 0, 5, 6, 0, 0, 0, 100, -1, -1, 3, 0, 0, 4, -1, 0, 0});     // paired
            a.lists[n].push_back({100, 1, 0, 0, 6, 6, 3, 9, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});          // short
        }
    }
    EditorLevel = level;
    EditorFileName = "all";
    ASSERT_TRUE(E_SaveLevel());
    const std::string first = ReadLevel("all");
    Open("all");
    ASSERT_TRUE(e_screen.can_save) << e_screen.message;
    EXPECT_EQ(g_editor_model.count, 5);
    EXPECT_EQ(g_editor_model.list_count[4], kEditorLists);
    ASSERT_TRUE(E_SaveEditedLevel());
    EXPECT_EQ(ReadLevel("all"), first);
}

}  // namespace
