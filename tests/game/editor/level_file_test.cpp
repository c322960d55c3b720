/*
 * Checks the level file format by round trip: a LevelDescription built in memory becomes Lua text
 * through E_LevelText or a file through E_SaveLevel, then ReadLevelDescription or E_ReadLevelFile
 * turns it back, and the tests compare text, fields and the counts in the load report.
 * Hand-written Lua covers values the writer would not give, such as huge counts, NaN and missing
 * tables. Saving works on the globals EditorLevel and EditorFileName and on the Lua variable
 * dir_leveldata, so the fixture sets these before each test. The last test passes the same text to
 * S_Init to compare the game's limits with the editor's.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include <boost/format.hpp>

#include "engine/core/z_lua.h"
#include "game/editor/level_file.h"
#include "game/field/s_el.h"
#include "game/field/s_field.h"
#include "game/field/s_gf.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/services/screen_log.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

// The empty braces zero every field not set here, so id2 and both amounts are 0 and the writer
// gives such a record its short form.
LevelFileRecord Numbers(int id, int col, int row, int add = 0) {
    LevelFileRecord r{};
    r[RecordField::kId] = id;
    r[RecordField::kCol] = col;
    r[RecordField::kRow] = row;
    r[RecordField::kAdd] = add;
    return r;
}

// Expects text with bare line feeds, as E_LevelText gives it. Text that already has CR LF would
// come out with two carriage returns per line.
std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Gives each test its own temporary level folder and an empty edited level, since both are reached
// through globals that outlive a test.
class LevelFileTest : public ztest::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The slash at the end matters: the folder, EditorFileName and ".lua" are joined as they
        // stand, which the path in the writer's failure message shows.
        z_engine::Lua::Instance().DoString("dir_leveldata = '" + dir_.Str() + "/'");
        EditorLevel = LevelDescription{};
        EditorFileName.clear();
    }
    void TearDown() override {
        z_engine::Lua::Instance().DoString("dir_leveldata = nil");
        EditorLevel = LevelDescription{};
        HeadlessTest::TearDown();
    }
    // The description the text gives the editor's reader.
    static LevelLoadReport Read(const std::string& text, LevelDescription& out) {
        const z_engine::LuaData data = z_engine::LoadLuaData(text, "level");
        // EXPECT rather than ASSERT, because a fatal gtest assertion returns no value and so can't
        // stand in a function that returns a report.
        EXPECT_TRUE(data.Ok()) << data.Error();
        return ReadLevelDescription(data.Globals(), out);
    }
    // Leaves list_count at its default of one, the main list alone. The file's extra_amount is
    // list_count - 1, so these levels are written with extra_amount = 0.
    static LevelDescription OneArrangement(std::initializer_list<LevelFileRecord> records, float x = 512, float y = 354) {
        LevelDescription level;
        level.count = 1;
        level.arrangements[0].pos = hgeVector(x, y);
        level.arrangements[0].lists[0] = records;
        return level;
    }

    ztest::TempDir dir_;
};

TEST_F(LevelFileTest, OneArrangementIsWrittenInTheFormatsExactTextWithCrLfOnDisk) {
    EditorLevel = OneArrangement({Numbers(10, 3, 4), Numbers(100, 3, 4, 2)});
    const std::string expected =
        "\nlea_amount = 1;\n\n"
        "lea_1\t=\t{\n"
        "pos\t\t\t\t=\t{ 512, 354 };\n"
        "extra_amount\t=\t0;\n"
        "el\t\t=\t{\n"
        "{ id = 10; pos = {3,4}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },\n"
        "{ id = 100; pos = {3,4}; add = 2; num = 0; skin = 0; flag = {0,0}; extra = 0; },\n"
        "};\n\n"
        "};\n\n\n";
    // The text in memory has bare line feeds and only the saved file has CR LF, so the two checks
    // need different expected strings.
    EXPECT_EQ(E_LevelText(EditorLevel), expected);
    EditorFileName = "one";
    ASSERT_TRUE(E_SaveLevel());
    EXPECT_EQ(ztest::ReadWholeFile(dir_.Path() / "one.lua"), WithCrLf(expected));
}

// The form depends on id2 and the amounts together. A nonzero amount brings out the paired half
// even when id2 is 0 or 1, because the amount stands behind it; an id2 above 1 with both amounts 0
// gives the paired half without an amount; otherwise the record ends after extra.
TEST_F(LevelFileTest, EachRecordTakesTheShortPairedOrFullForm) {
    const std::string head = "{ id = 201; pos = {1,2}; add = 0; num = 2; skin = 0; flag = {3,-1}; extra = 4;";
    const std::string pair = "     id2 = %1%; pos2 = {5,6}; add2 = 7; num2 = 8; skin2 = 9; flag2 = {10,-2};";
    struct Case {
        const char* what;
        int id2, a, b;
        std::string tail;
    };
    const auto paired = [&](int id2) { return (boost::format(pair) % id2).str(); };
    const Case cases[] = {
        {"both amounts", 0, 3, 7, paired(0) + " amount = {3,7}; },\n"},
        {"one amount kept (a trans without a + element)", 0, 5, 0, paired(0) + " amount = {5,0}; },\n"},
        {"the other amount", 1, 0, 4, paired(1) + " amount = {0,4}; },\n"},
        {"a paired element", 600, 0, 0, paired(600) + " },\n"},
        {"id2 1 is none", 1, 0, 0, " },\n"},
        {"id2 0 is none", 0, 0, 0, " },\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The array does not follow the order of the text: the column, 1, is the fifth number
        // here, though the text writes pos straight after id. Nearly every field has its own value
        // so that a swapped pair would show.
        LevelFileRecord r = {201, 0, 2, 0, 1, 2, 3, -1, 4, k.id2, 5, 6, 7, 8, 9, 10, -2, k.a, k.b};
        const std::string text = E_LevelText(OneArrangement({r}));
        const std::size_t at = text.find("{ id = 201;");
        ASSERT_NE(at, std::string::npos);
        // Cuts out the record's whole line with its line feed, so anything extra written before
        // the line ends fails the comparison.
        EXPECT_EQ(text.substr(at, text.find('\n', at) + 1 - at), head + k.tail);
        // Read back, the amounts survive whenever they were written.
        LevelDescription back;
        ASSERT_TRUE(Read(text, back).loaded);
        const LevelFileRecord& got = back.arrangements[0].lists[0].at(0);
        // Holds for all six cases: where the amounts were left out they were both 0, and an absent
        // amount reads as 0.
        EXPECT_EQ(got[RecordField::kAmount0], k.a);
        EXPECT_EQ(got[RecordField::kAmount1], k.b);
    }
}

// Truncation is toward zero: 512.9 gives 512 and -3.7 gives -3, where rounding down would give -4.
// The two lists give extra_amount = 1, and the second one is written as extra_1.
TEST_F(LevelFileTest, PositionsAreTruncatedAndAnEmptyListStillOpensAndCloses) {
    LevelDescription level = OneArrangement({}, 512.9f, -3.7f);
    level.arrangements[0].list_count = 2;
    level.arrangements[0].lists[1] = {Numbers(8, 1, 1)};
    const std::string text = E_LevelText(level);
    EXPECT_NE(text.find("pos\t\t\t\t=\t{ 512, -3 };\nextra_amount\t=\t1;\nel\t\t=\t{\n};\n\nextra_1\t=\t{\n{ id = 8;"),
              std::string::npos)
        << text;
}

// The writer drops an id2 of 1, so the file can't tell it from 0. Each reader then fills in its
// own value for none: 0 in the editor's record, 1 in the game's staging. Code that compares the
// two must treat both as no pair.
TEST_F(LevelFileTest, AnId2OfOneIsWrittenAsNoneAndReadBackApartByTheTwoReaders) {
    LevelFileRecord chip = Numbers(100, 3, 4, 2);
    chip[RecordField::kId2] = 1;
    const std::string text = E_LevelText(OneArrangement({chip}));
    ASSERT_EQ(text.find("id2"), std::string::npos);
    LevelDescription back;
    ASSERT_TRUE(Read(text, back).loaded);
    EXPECT_EQ(back.arrangements[0].lists[0].at(0)[RecordField::kId2], 0);
    const z_engine::LuaData data = z_engine::LoadLuaData(text, "level");
    ASSERT_EQ(s_el[0].ReadRecord(data.Global("lea_1")["el"][1], "lea_1 record 1"), RecordRead::kRead);
    EXPECT_EQ(s_el[0].staging[Staging::kId2], 1);
}

TEST_F(LevelFileTest, TheEditorHoldsFiveArrangementsAndTwentyListsAndReportsTheRest) {
    LevelDescription level;
    level.count = 5;
    for (LevelArrangement& a : level.arrangements) a.lists[0] = {Numbers(10, 1, 1)};
    level.arrangements[0].list_count = 20;
    std::string text = E_LevelText(level);
    LevelDescription back;
    // The written extra_amount is 19, which with the main list makes exactly the 20 held, so
    // nothing is dropped.
    LevelLoadReport report = Read(text, back);
    EXPECT_TRUE(report.loaded);
    EXPECT_EQ(back.count, 5);
    EXPECT_EQ(back.arrangements[0].list_count, 20);
    EXPECT_EQ(report.lists_dropped, 0);

    // Twenty further lists are one more than the editor holds: the twentieth is reported.
    report = Read("lea_amount = 7 lea_1 = { pos = { 1, 2 }, extra_amount = 20, extra_20 = {} } "
                  "lea_2 = { pos = { 1, 2 }, extra_amount = -4, el = { { id = 10, pos = { 1, 1 }, flag = { 0, 0 } } } } "
                  "lea_3 = { pos = {} } lea_4 = { pos = {} } lea_5 = { pos = {} }",
                  back);
    EXPECT_TRUE(report.loaded);
    EXPECT_EQ(back.count, 5);
    EXPECT_EQ(report.arrangements_dropped, 2);
    EXPECT_EQ(back.arrangements[0].list_count, 20);
    EXPECT_EQ(report.lists_dropped, 1);
    EXPECT_EQ(back.arrangements[1].list_count, 1);  // a negative count keeps the main list
    EXPECT_EQ(back.arrangements[1].lists[0].size(), 1u);
    EXPECT_GE(CountLog("E_LoadLevel: 1 lists past the twentieth not held"), 1);
}

TEST_F(LevelFileTest, TheEditorHoldsTheNumbersItStepsToTheirRangesAndCountsWithoutOverflow) {
    LevelDescription back;
    // A count below any int's reach holds nothing and drops nothing.
    const LevelLoadReport report = Read("lea_amount = -1e30 lea_1 = { pos = { 1e30, 0/0 } }", back);
    EXPECT_TRUE(report.loaded);
    EXPECT_EQ(back.count, 0);
    EXPECT_EQ(report.arrangements_dropped, 0);

    // Further lists past any reader's are counted, not summed past an int.
    std::string many = "lea_amount = 5 ";
    for (int k = 1; k <= 5; ++k)
        many += (boost::format("lea_%1% = { pos = { 1e30, 0/0 }, extra_amount = 1e30, el = { "
                               "{ id = 1000, pos = { 3, 4 }, add = 1e30, num = -1, skin = 0/0, flag = { 31, 1/0 }, "
                               "extra = 2.5, add2 = -1e30, num2 = 6, skin2 = 6, flag2 = { -1, -3 }, "
                               "amount = { 1e30, 31 } },"
                               "{ id = 501, pos = { 3, 5 }, flag = { 0, 0 }, amount = { 3, 1e30 } } } } ") %
                 k)
                    .str();
    // Each of the five arrangements alone claims more lists than an int can count, so the total
    // has to stop at INT_MAX; a plain sum would overflow.
    const LevelLoadReport full = Read(many, back);
    EXPECT_TRUE(full.loaded);
    EXPECT_EQ(full.lists_dropped, INT_MAX);
    EXPECT_EQ(back.arrangements[4].pos, hgeVector(1254, 384));
    EXPECT_GE(CountLog("E_LoadLevel: lea_5 pos = { 1e+30, nan } is off the screen, taken as { 1254, 384 }"), 1);
    using namespace RecordField;
    const LevelFileRecord& border = back.arrangements[0].lists[0].at(0);
    // The numbers only shown stay as written (NaN reads 0); the stepped ones are held.
    const std::pair<int, int> held[] = {{kAdd, 10},    {kNum, -1},     {kSkin, 0},     {kFlag0, 30}, {kFlag1, 9},
                                        {kExtra, 2},   {kAdd2, 0},     {kNum2, 6},     {kSkin2, 6},  {kFlag20, 0},
                                        {kFlag21, -2}, {kAmount0, 30}, {kAmount1, 30}, {kCol, 3},    {kRow, 4}};
    // Traced through the ranges: flag { 31, 1/0 } becomes { 30, 9 }, flag2 { -1, -3 } becomes { 0,
    // -2 } and extra 2.5 loses its fraction, while num = -1 stays. The field index is printed on
    // failure because the loop has no other label.
    for (const auto& [field, value] : held) EXPECT_EQ(border[field], value) << field;
    // The limit depends on the id: the 1e30 that is cut to 30 in the first record is cut to 60000
    // here.
    EXPECT_EQ(back.arrangements[0].lists[0].at(1)[kAmount1], 60000);  // a trans's count
    const std::string at = "E_LoadLevel: lea_1 list 0 record 1: ";
    EXPECT_GE(CountLog(at + "add = 1e+30 is not a whole number in 0..10, taken as 10"), 1);
    EXPECT_GE(CountLog(at + "extra = 2.5 is not a whole number in 0..20, taken as 2"), 1);
}

// Both lists get kEditorListRecords records. The further list holds them all and the main list one
// fewer, so exactly one is dropped; the test relies on kEditorMainRecords being kEditorListRecords
// - 1.
TEST_F(LevelFileTest, AFullMainListKeepsItsCursorPlaceAndReportsTheRecordsItCannotHold) {
    std::string records;
    for (int i = 0; i < kEditorListRecords; ++i) records += "{ id = 100, pos = { 1, 1 }, add = 1, flag = { 0, 0 } },";
    LevelDescription back;
    const LevelLoadReport report =
        Read("lea_amount = 1 lea_1 = { pos = { 1, 2 }, extra_amount = 1, el = { " + records + " }, extra_1 = { " +
                 records + " } }",
             back);
    EXPECT_TRUE(report.loaded);
    EXPECT_EQ(back.arrangements[0].lists[0].size(), static_cast<std::size_t>(kEditorMainRecords));
    EXPECT_EQ(back.arrangements[0].lists[1].size(), static_cast<std::size_t>(kEditorListRecords));
    EXPECT_EQ(report.records_dropped, 1);
}

// The cases fail at different depths: no file, a syntax error, an arrangement that is a number,
// one without pos, a record without flag, and a record that is a string. The last two fail after
// the reading has begun, so the target may only be replaced once everything has been read.
TEST_F(LevelFileTest, ABrokenFileLeavesTheEditedLevelAsItWas) {
    const char* broken[] = {
        nullptr,  // no file
        "lea_amount = = 1",
        "lea_amount = 1 lea_1 = 4",
        "lea_amount = 1 lea_1 = { el = {} }",
        "lea_amount = 1 lea_1 = { pos = { 1, 2 }, el = { { id = 100, pos = { 1, 1 } } } }",
        "lea_amount = 1 lea_1 = { pos = { 1, 2 }, el = { 'x' } }",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text ? text : "no file");
        // Set again on each pass, so that damage done by one case can't carry over into the next.
        EditorLevel = OneArrangement({Numbers(10, 2, 2)});
        if (text) dir_.Write("broken.lua", text);
        const LevelLoadReport report = E_ReadLevelFile(text ? "broken" : "missing", EditorLevel);
        EXPECT_FALSE(report.loaded);
        EXPECT_FALSE(report.error.empty());
        EXPECT_EQ(EditorLevel.count, 1);
        EXPECT_EQ(EditorLevel.arrangements[0].lists[0].size(), 1u);
    }
}

// The writer does not create missing folders: it returns false and logs the full path once. The
// second half saves over an existing file.
TEST_F(LevelFileTest, TheWriterReportsAFailureAndLeavesNoPartialFile) {
    EditorLevel = OneArrangement({Numbers(10, 2, 2)});
    EditorFileName = "no_such_folder/level";
    EXPECT_FALSE(E_SaveLevel());
    EXPECT_EQ(CountLog("can't open file [" + dir_.Str() + "/no_such_folder/level.lua] for writing"), 1);

    dir_.Write("level.lua", "old");
    EditorFileName = "level";
    ASSERT_TRUE(E_SaveLevel());
    int files = 0;
    // Adds 1 per regular file. The failed save above used the same folder, so a file it left at
    // this level would be counted too.
    for (const auto& entry : fs::directory_iterator(dir_.Path())) files += entry.is_regular_file();
    EXPECT_EQ(files, 1);  // replaced in place, no temporary left
    EXPECT_EQ(ztest::ReadWholeFile(dir_.Path() / "level.lua"), WithCrLf(E_LevelText(EditorLevel)));
}

// Works on a copy, so the save never touches the shipped file. That file must stay exactly as the
// writer would produce it, CR LF included; an edit by hand or a change of line endings breaks the
// comparison.
TEST_F(LevelFileTest, TheShippedTestLevelReadsAndWritesBackByteForByte) {
    const std::string original = ztest::ReadWholeFile(fs::path(ZE_TEST_DATA_DIR) / "levels/test_level.lua");
    ASSERT_FALSE(original.empty());
    dir_.Write("copy.lua", original);
    const LevelLoadReport report = E_ReadLevelFile("copy", EditorLevel);
    EditorFileName = "copy";
    ASSERT_TRUE(report.loaded);
    EXPECT_EQ(report.lists_dropped + report.records_dropped + report.arrangements_dropped, 0);
    EXPECT_EQ(EditorLevel.count, 2);
    ASSERT_TRUE(E_SaveLevel());
    EXPECT_EQ(ztest::ReadWholeFile(dir_.Path() / "copy.lua"), original);
}

class LevelFileGameTest : public LevelFileTest {
protected:
    void SetUp() override {
        LevelFileTest::SetUp();
        CurrentLevel = CurrentLevelState{};
        CurrentLevel.name = "t";
        GameData().DoString("levels_chips = { t = {} }");
        ScreenLog::Clear();
    }
    void TearDown() override {
        GameData().DoString("levels_chips = nil");
        // S_Init fills these global fields and element records, so they are emptied here to keep
        // one test's board out of the next.
        for (int i = 0; i < kFieldCount; ++i) {
            s_gf[i].root.reset();
            for (ElRecord& r : s_el[i].el) r = ElRecord{};
        }
        LevelFileTest::TearDown();
    }
};

TEST_F(LevelFileGameTest, TheGamePlaysOneOfFiveArrangementsAndTakesTwentyListsOfFiveHundred) {
    LevelDescription level;
    level.count = 5;
    // Three joined cells: the least board the game takes.
    const std::vector<LevelFileRecord> three = {Numbers(10, 1, 1), Numbers(10, 1, 2), Numbers(10, 1, 3)};
    for (LevelArrangement& a : level.arrangements) a.lists[0] = three;
    // All five arrangements are written and the game reports the 5 it found, but it keeps
    // lea_amount at 1.
    const z_engine::LuaData five = z_engine::LoadLuaData(E_LevelText(level), "five");
    ASSERT_TRUE(S_Init(five.Globals()));
    EXPECT_EQ(lea_amount, 1);
    EXPECT_EQ(ScreenLog::GetLine(0), "S_InitDyn: s_lea_amount = 5");

    level = LevelDescription{};
    level.count = 1;
    LevelArrangement& a = level.arrangements[0];
    a.list_count = kEditorLists;
    a.lists[0] = three;
    for (int n = 1; n < kEditorLists; ++n) a.lists[n] = {Numbers(203, 1, 1, n)};
    // List 19 already has one record from the loop above, so it reaches 601, past the 500 the game
    // takes from a list.
    for (int i = 0; i < 600; ++i) a.lists[19].push_back(Numbers(203, 2, 2, 1));
    std::string text = E_LevelText(level);
    // One further list more than the editor writes.
    text += "lea_1.extra_amount = 20 lea_1.extra_20 = { { id = 8, pos = { 4, 4 }, flag = { 0, 0 } } }\n";
    const z_engine::LuaData lists = z_engine::LoadLuaData(text, "lists");
    ASSERT_TRUE(S_Init(lists.Globals()));
    EXPECT_EQ(s_gf[0].extra_amount, 20);
    // The game's arrays count further lists from 0: extra_19 is index 18 and is cut from 601
    // records to 500, and extra_20 is index 19. So the game takes 20 further lists where the
    // editor holds 19.
    EXPECT_EQ(s_gf[0].extra_num[18], 500);
    EXPECT_EQ(s_gf[0].extra[19][0][Staging::kId], 8);
    EXPECT_EQ(s_gf[0].cell[4][4].state, CellState::kLater);
}

}  // namespace
