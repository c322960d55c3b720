// A record's pictures: its kind's icon by the record's numbers, the smaller second picture of
// chests, monoliths, wings, trans and crystals, the flag text (yellow and smaller for flag2), the
// list number; and the count of "+" flags per group that every trans carries.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/z_string.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_text_node.h"
#include "tests/game/editor/editor_fixture.h"

namespace {

using namespace RecordField;
using ztest::Rec;

// Drives the icon code from hand-made records: a record's numbers go in, and the tests read back
// the names, nodes and texts that come out. The first two tests need no level, since they ask
// E_KindName directly or build one record on its own holder node. The last one loads a whole
// description into g_editor_model, because the flag count runs over the model's records and writes
// its result back into them.
class EditorIconsTest : public ztest::EditorTest {
protected:
    // The holder is set before the pictures are built, since they hang under it as children and
    // the tests count them there.
    static EditorRecord Built(const LevelFileRecord& n) {
        EditorRecord r;
        r.n = n;
        r.holder = z_engine::NodeFactory::Instance().GetNode("empty");
        E_BuildRecordPictures(r);
        return r;
    }
    // A record without the text has a null pointer; "(none)" turns that into a failed comparison
    // instead of a null dereference.
    static std::string Text(const boost::shared_ptr<z_engine::TextNode>& t) {
        return t ? z_engine::ToNarrow(t->GetText()) : std::string("(none)");
    }
};

TEST_F(EditorIconsTest, EveryKindHasItsNameAndAnIconTheDataDraws) {
    struct Case {
        LevelFileRecord n;
        const char* kind;
        const char* icon;
    };
    // Which number ends the icon name depends on the kind: chip and stoneel use add, chest uses
    // num, mono uses num and then add. Id 7 belongs to no kind and gives empty strings.
    const Case cases[] = {
        {Rec(100, 0, 0, 3), "chip", "e_g_chip_3"},
        {Rec(1000, 0, 0, 0, 2), "border", "e_g_border_2_1"},
        {Rec(600, 0, 0, 2, 4), "mono", "e_g_mono_4_2"},
        {Rec(201, 0, 0, 0, 3), "chest", "e_g_chest_3"},
        {Rec(401, 0, 0, 5), "stoneel", "e_g_stoneel_5"},
        {Rec(1, 0, 0), "empty", "e_g_empty"},
        {Rec(7, 0, 0), "", ""},
    };
    for (const Case& k : cases) {
        const LevelFileRecord& n = k.n;
        EXPECT_EQ(E_KindName(0, n[kId], n[kAdd], n[kNum], n[kSkin]), k.kind);
        EXPECT_EQ(E_KindName(1, n[kId], n[kAdd], n[kNum], n[kSkin]), k.icon);
        // A selector other than 0 or 1, here 7, also gives the kind's name.
        EXPECT_EQ(E_KindName(7, n[kId], n[kAdd], n[kNum], n[kSkin]), k.kind);
    }
    // Every icon a kind's name takes in the editor's ranges is a node of the shipped data.
    const z_engine::LuaRef nodes = z_engine::Lua::Instance().GetGlobal("NODES");
    const int ids[] = {1,   8,   9,   10,  11,  12,  13,  100, 101, 102, 103, 104, 200, 201, 202, 203, 204, 205, 206,
                       300, 301, 400, 401, 500, 501, 600, 601, 602, 603, 604, 605, 700, 701, 702, 800, 900, 1000};
    for (int id : ids) {
        EXPECT_FALSE(E_KindName(0, id, 0, 0, 0).empty()) << id;
        for (int add = 0; add <= 2; ++add)
            for (int num = 1; num <= 3; ++num) {
                const std::string icon = E_KindName(1, id, add, num, 0);
                // A name missing from NODES reads as nil, so the check fails and prints that icon.
                EXPECT_TRUE(nodes[icon].IsTable()) << icon;
            }
    }
}

TEST_F(EditorIconsTest, SecondPicturesFlagAndListTexts) {
    LevelFileRecord chest = Rec(201, 0, 0, 0, 1);
    chest[kId2] = 103;
    EXPECT_FALSE(Built(chest).attach_second);
    // With num 1 the chest shows no second picture even though id2 is set; with num 2 the same id2
    // of 103 appears as the bomb.
    chest[kNum] = 2;
    const EditorRecord two = Built(chest);
    ASSERT_TRUE(two.attach_second);
    EXPECT_EQ(two.second->GetId(), "e_g_bomb");
    EXPECT_FLOAT_EQ(two.second->GetHScale(), 0.55f);

    const EditorRecord crystal = Built(Rec(605, 0, 0, 4));
    EXPECT_EQ(crystal.second->GetId(), "e_g_chip_4");
    EXPECT_EQ(crystal.second->GetPosition(), hgeVector(0, 10));
    EXPECT_FLOAT_EQ(crystal.second->GetHScale(), 0.7f);

    LevelFileRecord plus = Rec(100, 0, 0, 1);
    plus[kFlag0] = 4;
    // In the flag text -1 is written as "+" and -2 as "-", so group 4 with -1 reads "f4/+".
    plus[kFlag1] = -1;
    plus[kExtra] = 3;
    const EditorRecord p = Built(plus);
    EXPECT_EQ(Text(p.flag_text), "f4/+");
    EXPECT_EQ(Text(p.extra_text), "3");
    // The three children are the icon, the flag text and the list number.
    EXPECT_EQ(p.holder->GetChildCount(), 3);

    LevelFileRecord second = Rec(100, 0, 0, 1);
    second[kFlag20] = 7;
    second[kFlag21] = -2;
    const EditorRecord s = Built(second);
    EXPECT_EQ(Text(s.flag_text), "f7/-");
    EXPECT_FLOAT_EQ(s.flag_text->GetHScale(), 0.45f);
    EXPECT_EQ(s.flag_text->GetColor().b, 0.0f);
    EXPECT_EQ(s.flag_text->GetColor().g, 1.0f);

    EXPECT_FALSE(Built(Rec(100, 0, 0, 1)).attach_flag);
    // A kind the table does not know gives a holder without a visible icon.
    const EditorRecord unknown = Built(Rec(7, 0, 0));
    EXPECT_EQ(unknown.holder->GetChildCount(), 1);
}

TEST_F(EditorIconsTest, ATransCountsThePlusFlagsOfItsGroupOverTheWholeLevel) {
    LevelDescription level;
    level.count = 2;
    LevelFileRecord plus = Rec(100, 1, 1, 1);
    plus[kFlag0] = 4;
    plus[kFlag1] = -1;
    LevelFileRecord minus = plus;
    minus[kFlag1] = -2;
    LevelFileRecord far = plus;
    far[kFlag0] = 150;  // outside the count table: uncounted, no fault
    LevelFileRecord trans = Rec(501, 2, 2, 1);
    trans[kAmount0] = 4;
    // A deliberately wrong count, which the counting must overwrite with 2.
    trans[kAmount1] = 9;
    level.arrangements[0].lists[0] = {plus, minus, trans, far};
    level.arrangements[1].lists[0] = {plus};
    g_editor_model.FromDescription(level);
    E_CountFlagGroups();
    // One plus in each of the two arrangements makes 2; the minus record shares group 4 but is not
    // counted.
    EXPECT_EQ(E_FlagGroupCount[4], 2);
    EXPECT_EQ(E_FlagGroupCountOf(150), 0);
    // Slot 0 of the main list is kept for the preview, so the third record of the description sits
    // at index 3.
    const EditorRecord& t = g_editor_model.arr[0].records[0][3];
    EXPECT_EQ(t.n[kAmount1], 2);
    EXPECT_EQ(Text(t.flag_text), "f4/2");
}

}  // namespace
