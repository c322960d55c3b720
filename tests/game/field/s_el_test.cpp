/*
 * Checks the store of element records and the way level data turns into elements on the field.
 * Elements arrive either through AddEl with plain numbers or as Lua tables, whose values are
 * checked and put in the store's staging array before a record is made. Tests then read the record
 * by its index, the cell's stack and the screen log, since a refused element shows itself as index
 * -1 and usually a message. Trigger counters, shell data and the level are globals that the tests
 * set directly.
 */
#include <gtest/gtest.h>

#include "engine/core/z_lua.h"
#include "tests/game/field/field_fixture.h"

namespace {

class ElementTest : public ztest::FieldTest {
protected:
    // Reads a level-file element written as a Lua table expression.
    int AddFromText(const std::string& table) {
        // The table passes through a Lua global, which is cleared afterwards so that no test
        // record outlives its reading.
        RunLua("test_el = " + table);
        const int index = Field().AddElFromLua(z_engine::Lua::Instance().GetGlobal("test_el"));
        RunLua("test_el = nil");
        return index;
    }
};

TEST_F(ElementTest, TheStoreHoldsTwoThousandAndReusesTheFreedIndex) {
    // A fresh store hands out indices in ascending order from 0. The arithmetic spreads the
    // records over all 187 cells: record 200 goes to column 13, row 0.
    for (int i = 0; i < kElRecords; ++i) ASSERT_EQ(Store().AddNew(ElId::kChip, i % 17, (i / 17) % 11, 1, 0, 0, 0, 0), i);
    EXPECT_EQ(Store().AddNew(ElId::kChip, 0, 0, 1, 0, 0, 0, 0), -1);
    EXPECT_EQ(ScreenLogCount("_S_EL::Add: full"), 1);
    // With a single free index in a full store, the next add must return exactly that one, and the
    // record must take the class of its new kind.
    Store().Free(1234);
    EXPECT_EQ(Store().AddNew(ElId::kCoin, 0, 0, 0, 0, 0, 0, 0), 1234);
    EXPECT_EQ(Rec(1234).el_class, ElClass::kBonus);
}

TEST_F(ElementTest, EmptyKindAddsNothingWithoutAMessage) {
    EXPECT_EQ(Field().AddEl(ElId::kEmpty, 2, 2, 0, 0, 0, 0, 0), -1);
    EXPECT_EQ(Field().cell[2][2].num_el, 0);
    EXPECT_EQ(ScreenLog::GetLine(0), "");
}

TEST_F(ElementTest, FreeingUpdatesTriggerCounters) {
    struct Case {
        int flag0, flag1;
        int expected_counter, expected_requests;
    };
    const Case cases[] = {
        {7, -1, 2, 2},   // twice up, a trans-delete request each time
        {7, -2, -2, 2},  // twice down
        {7, 3, 3, 0},    // set
        {0, -1, 0, 0},   // counter 0 is no counter
        {100, -1, 0, 0}, // nor is 100
        {7, -3, 0, 0},   // any other value leaves it
    };
    // A trans waiting to go holds each removal request a while, so the requests can be counted.
    const int trans = Field().AddEl(ElId::kTrans, 5, 5, 0, 1, 1, 0, 0);
    Rec(trans).work_state = 2;
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.flag0 << "," << k.flag1);
        // Counters and queued requests are global and would add up over the cases. The waiting
        // trans stays on the field throughout.
        for (int& c : trigger_count) c = 0;
        s_am.Init();
        // Two rounds tell a step from a set: starting at 0, a flag1 of -1 gives 1 and then 2,
        // while a flag1 of 3 gives 3 both times.
        for (int i = 0; i < 2; ++i) {
            const int e = Field().AddEl(ElId::kChip, 1, 1, 1, 0, 0, k.flag0, k.flag1);
            Field().DelElAt(1, 1, 0, true);
            EXPECT_EQ(Rec(e).in_use, 0);
        }
        // The range is tested before indexing because the cases include 0 and 100, which name no
        // counter; for those the expected value is simply 0.
        const int counter = k.flag0 > 0 && k.flag0 < kTriggerCounters ? trigger_count[k.flag0] : 0;
        EXPECT_EQ(counter, k.expected_counter);
        EXPECT_EQ(s_am.CountWork(AmKind::kTransDel), k.expected_requests);
    }
}

TEST_F(ElementTest, LevelRecordsAreReadWithDefaultsAndRandomSkinsAreKept) {
    // The pictures of the monolith's prize: its window at both cracks, then the chip itself.
    RunLua("NODES = { s_mono_2_100_5 = { type = 0 }, s_mono_1_100_5 = { type = 0 }, "
           "s_chip_5 = { type = 0 } }");
    const int mono = AddFromText("{ id = 600, pos = { 3, 4 }, num = 1, add = 2, id2 = 100, add2 = 5, flag = { 0, 0 } }");
    ASSERT_NE(mono, -1);
    // The record gives no skin, so one from 1 to 3 is drawn and must be stored in the record, not
    // left at 0.
    EXPECT_GE(Rec(mono).skin, 1);
    EXPECT_LE(Rec(mono).skin, 3);
    EXPECT_EQ(Rec(mono).id2, 100);
    EXPECT_EQ(Rec(mono).add2, 5);
    EXPECT_EQ(Rec(mono).draw_slot, ElClass::kMonolith);
    EXPECT_EQ(Field().cell[3][4].el[0], mono);
    EXPECT_EQ(Rec(mono).holder->GetLayer(), s_geom.draw_layer[8][3][4]);

    // Kinds other than mono and chest keep no second description.
    const int chip = AddFromText("{ id = 100, pos = { 3, 5 }, add = 0, id2 = 600, add2 = 7, flag = { 0, 0 } }");
    EXPECT_EQ(Rec(chip).id2, 0);
    EXPECT_EQ(Rec(chip).add, 0);  // colour 0 is a colour

    // A chest keeps its content and amounts; id2 defaults to 1.
    const int chest = AddFromText("{ id = 201, pos = { 3, 6 }, num = 2, amount = { 4, 4 }, flag = { 0, 0 } }");
    EXPECT_EQ(Rec(chest).id2, 1);
    EXPECT_EQ(Rec(chest).amount[0], 4);

    // For a gem, 0 asks for a random colour from 1 to 10, unlike the chip above, which keeps 0.
    // Twenty draws test the range, and deleting each gem keeps the cell's stack from growing.
    for (int i = 0; i < 20; ++i) {
        const int gem = Field().AddEl(ElId::kGem, 9, 9, 0, 0, 0, 0, 0);
        EXPECT_GE(Rec(gem).add, 1);
        EXPECT_LE(Rec(gem).add, 10);
        Field().DelElAt(9, 9, 0, true);
    }
    const int gem4 = Field().AddEl(ElId::kGem, 9, 9, 4, 0, 0, 0, 0);
    EXPECT_EQ(Rec(gem4).add, 4);
}

TEST_F(ElementTest, BrokenLevelRecordsAreLoggedAndSkipped) {
    EXPECT_EQ(AddFromText("{ id = 100, flag = { 0, 0 } }"), -1);
    EXPECT_EQ(ScreenLog::GetLine(0), "_S_EL::ReadRecord: element 100 has no pos");
    EXPECT_EQ(AddFromText("{ id = 100, pos = { 1, 1 } }"), -1);
    EXPECT_EQ(ScreenLog::GetLine(0), "_S_EL::ReadRecord: element 100 has no flag");
    // Columns run from 0 to 16. A position off the grid refuses the element; it is not pulled back
    // to the nearest cell.
    EXPECT_EQ(AddFromText("{ id = 100, pos = { 17, 3 }, flag = { 0, 0 } }"), -1);
    EXPECT_EQ(ScreenLog::GetLine(0), "_S_EL::Add: cell (17, 3) outside the field, kind 100");
    EXPECT_EQ(AddFromText("42"), -1);
    EXPECT_EQ(Field().AddEl(ElId::kChip, -1, 0, 1, 0, 0, 0, 0), -1);
}

TEST_F(ElementTest, EveryNumberOfARecordIsHeldToItsRangeAndAnUnknownKindIsNamed) {
    struct Case {
        const char* keys;  // over { id = 600, pos = { 3, 4 }, flag = { 0, 0 } }
        int field;         // the staging number looked at; -1 for a record of an unknown kind
        int expected;
        const char* logged;  // after "_S_EL::ReadRecord: r: "; nullptr for nothing
    };
    using namespace Staging;
    // The rules the rows pin down: a number beyond its range takes the nearer bound, a fraction is
    // cut (2.5 becomes 2), and nan or a string becomes 0. A bad pos2 loses both halves, even if
    // one was valid. Ranges can depend on the kind, as amount does. An unknown id2 is replaced by
    // 1 unless the element would really use it, in which case the whole record is refused.
    // Messages count from 1 as Lua does, so flag[1] is kFlag0.
    const Case cases[] = {
        {"add = 10", kAdd, 10, nullptr},
        {"add = 1e30", kAdd, 10, "add = 1e+30 is not a whole number in 0..10, taken as 10"},
        {"add = -1e30", kAdd, 0, "add = -1e+30 is not a whole number in 0..10, taken as 0"},
        {"add = 0/0", kAdd, 0, "add = nan is not a whole number in 0..10, taken as 0"},
        {"add = 2.5", kAdd, 2, "add = 2.5 is not a whole number in 0..10, taken as 2"},
        {"add = 'x'", kAdd, 0, "add = \"x\" is not a whole number in 0..10, taken as 0"},
        {"num = 1/0", kNum, 5, "num = inf is not a whole number in 0..5, taken as 5"},
        {"skin = -1/0", kSkin, 0, "skin = -inf is not a whole number in 0..5, taken as 0"},
        {"skin = 6", kSkin, 5, "skin = 6 is not a whole number in 0..5, taken as 5"},
        {"extra = 21", kExtra, 20, "extra = 21 is not a whole number in 0..20, taken as 20"},
        {"flag = { 31, 0 }", kFlag0, 30, "flag[1] = 31 is not a whole number in 0..30, taken as 30"},
        {"flag = { 0, -3 }", kFlag1, -2, "flag[2] = -3 is not a whole number in -2..9, taken as -2"},
        {"flag = { 0, 10 }", kFlag1, 9, "flag[2] = 10 is not a whole number in -2..9, taken as 9"},
        {"flag2 = { -1, 0 }", kFlag20, 0, "flag2[1] = -1 is not a whole number in 0..30, taken as 0"},
        {"id2 = 0", kId2, 0, nullptr},
        // A monolith without a window, a chest of gold or one that sprays nothing shows no id2.
        {"id2 = 7", kId2, 1, "id2 = 7 is no element kind, taken as 1"},
        {"id2 = 100.5", kId2, 1, "id2 = 100.5 is no element kind, taken as 1"},
        {"id = 201, num = 1, amount = { 3, 3 }, id2 = 7", kId2, 1, "id2 = 7 is no element kind, taken as 1"},
        {"id = 201, num = 2, amount = { 0, 0 }, id2 = 7", kId2, 1, "id2 = 7 is no element kind, taken as 1"},
        // One that shows, throws or sprays it is refused.
        {"num = 1, id2 = 7", -1, 0, "id2 = 7 is no element kind the game knows"},
        {"num = 3, id2 = 100.5", -1, 0, "id2 = 100.5 is no element kind the game knows"},
        {"id = 201, num = 2, amount = { 0, 1 }, id2 = 99999", -1, 0, "id2 = 99999 is no element kind the game knows"},
        {"pos2 = { -1, -1 }", kPos2Col, -1, nullptr},
        {"pos2 = { 16, 10 }", kPos2Row, 10, nullptr},
        {"pos2 = { 17, 0 }", kPos2Col, -1, "pos2 = { 17, 0 } is no cell of the grid, taken as { -1, -1 }"},
        {"pos2 = { 3, 0/0 }", kPos2Row, -1, "pos2 = { 3, nan } is no cell of the grid, taken as { -1, -1 }"},
        {"add2 = 11", kAdd2, 10, "add2 = 11 is not a whole number in 0..10, taken as 10"},
        {"num2 = -1", kNum2, 0, "num2 = -1 is not a whole number in 0..5, taken as 0"},
        {"skin2 = 1e9", kSkin2, 5, "skin2 = 1000000000 is not a whole number in 0..5, taken as 5"},
        {"amount = { 31, 0 }", kAmount0, 30, "amount[1] = 31 is not a whole number in 0..30, taken as 30"},
        {"amount = { 0, 1e30 }", kAmount1, 30, "amount[2] = 1e+30 is not a whole number in 0..30, taken as 30"},
        // A trans counts the elements of its group: far more than a chest holds.
        {"id = 501, amount = { 3, 500 }", kAmount1, 500, nullptr},
        {"id = 501, amount = { 3, 1e30 }", kAmount1, 60000,
         "amount[2] = 1e+30 is not a whole number in 0..60000, taken as 60000"},
        {"id = 7", -1, 0, "id = 7 is no element kind the game knows"},
        {"id = -1/0", -1, 0, "id = -inf is no element kind the game knows"},
        {"id = 100.5", -1, 0, "id = 100.5 is no element kind the game knows"},
        {"id = 0/0", -1, 0, "id = nan is no element kind the game knows"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.keys);
        ScreenLog::Clear();
        // The case's keys come after the defaults, so a repeated key such as id or flag must end
        // up with the case's value.
        const z_engine::LuaData data = z_engine::LoadLuaData(
            std::string("r = { id = 600, pos = { 3, 4 }, flag = { 0, 0 }, ") + k.keys + " }", "record");
        ASSERT_TRUE(data.Ok());
        const RecordRead read = Store().ReadRecord(data.Global("r"), "r");
        EXPECT_EQ(read, k.field == -1 ? RecordRead::kUnknownKind : RecordRead::kRead);
        // A refused record is judged by its result and message alone; its staging numbers are not
        // looked at.
        if (k.field != -1) {
            EXPECT_EQ(Store().staging[k.field], k.expected);
        }
        EXPECT_EQ(ScreenLog::GetLine(0), k.logged ? std::string("_S_EL::ReadRecord: r: ") + k.logged : "");
        // An empty second line proves that one bad value causes one message and no follow-ups.
        EXPECT_EQ(ScreenLog::GetLine(1), "");
    }
}

TEST_F(ElementTest, AReusedRecordKeepsNothingOfItsPreviousOccupant) {
    const int mono = Field().AddEl(ElId::kMono, 1, 1, 2, 1, 1, 0, 0);
    // AddEl has no parameter for id2, so it is written by hand to leave something behind that the
    // next occupant could inherit.
    Rec(mono).id2 = 100;
    Field().DelElAt(1, 1, 0, true);
    const int unknown = Field().AddEl(ElId::kStoneEl, 1, 1, 0, 0, 0, 0, 0);
    // Unless the same index comes back, the checks below would look at a record the monolith never
    // used.
    ASSERT_EQ(unknown, mono);
    EXPECT_EQ(Rec(unknown).el_class, ElClass::kNone);
    EXPECT_EQ(Rec(unknown).draw_slot, 0);
    EXPECT_EQ(Rec(unknown).id2, 0);
    EXPECT_EQ(Rec(unknown).holder->GetChildCount(), 1);  // a plain node only
}

TEST_F(ElementTest, ShellsFollowTheLevelsShellState) {
    shell_count = 2;
    shell_info[1].nodeobj = "s_shell_b";
    CurrentLevel.shell = 1;
    const int shell = Field().AddEl(ElId::kShell, 2, 2, 0, 0, 0, 0, 0);
    EXPECT_EQ(Rec(shell).draw_slot, 7);
    EXPECT_EQ(S_GEOM::GetNodeName(ElId::kShell), "s_shell_b");

    // Once the level's shell has been taken, asking for a shell yields a coin, with the coin's id,
    // class and draw slot, and it can be selected like one.
    CurrentLevel.shell_taken = true;
    const int coin = Field().AddEl(ElId::kShell, 3, 3, 0, 0, 0, 0, 0);
    EXPECT_EQ(Rec(coin).id, ElId::kCoin);
    EXPECT_EQ(Rec(coin).el_class, ElClass::kBonus);
    EXPECT_EQ(Rec(coin).draw_slot, 3);
    int colour = 0;
    EXPECT_EQ(Field().GetSelectable(3, 3, colour), coin);

    // With shell_count at 2 the valid shells are 0 and 1. The values tried lie just below, just
    // above and far beyond that range, and each must give an empty name.
    for (int bad : {-1, 2, 84}) {
        CurrentLevel.shell = bad;
        EXPECT_EQ(S_GEOM::GetNodeName(ElId::kShell), "");
    }
    // These globals outlive the test, so the shell table is emptied again for whatever runs next.
    shell_count = 0;
    shell_info[1] = ShellInfo{};
}

}  // namespace
