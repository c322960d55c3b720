/*
 * These tests cover a fixed pool of loose nodes, each with its own effect, addressed by slot
 * number. Add or AddCopy takes a free slot and returns its index, or -1 when it refuses. A field
 * node is hung under the current field's root and drawn with it, while a standalone one is drawn
 * by the pool's Render. Render also frees nodes whose effect has ended, and Free may be called
 * with any slot number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/field/field_fixture.h"

namespace {

class FreeNodeTest : public ztest::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // The four entries cover the ways a node can end: "s_blast" runs out after 100 ms,
        // "s_glow" never does, "s_mark" brings its own endless effect and "s_plain" has none.
        RunLua("FX.s_blast = { stopflags = 1, lifetime = 100 } FX.s_glow = {} "
               "NODES = { s_mark = { id = 's_mark', fx = 's_glow' }, s_plain = { id = 's_plain' } }");
    }
    static S_FREENODE& Pool() { return s_freenode; }
    static int Used() {
        int n = 0;
        // Adding up works as a count because a slot's state is 1 when taken and 0 when free.
        for (int s : Pool().state) n += s;
        return n;
    }
    // Ends the effect of the slot's node.
    static void EndFx(int slot) { Pool().node[slot]->GetFx()->Update(0.2f); }
};

TEST_F(FreeNodeTest, ThePoolHoldsThreeHundredAndTheNextIsRefused) {
    for (int i = 0; i < kFreeNodes; ++i) ASSERT_EQ(Pool().Add("s_plain", "s_glow", 0, 0, 0, 0, 1, 0), i);
    EXPECT_EQ(Pool().Add("s_plain", "s_glow", 0, 0, 0, 0, 1, 0), -1);
    EXPECT_EQ(ScreenLogCount("_S_FREENODE::GenNum: full"), 1);
    // With every other slot taken, the freed one in the middle is the only answer GenNum can give.
    Pool().Free(123);
    EXPECT_EQ(Pool().GenNum(), 123);
}

TEST_F(FreeNodeTest, AFieldNodeTakesItsCellsDrawLayerUnderTheCurrentRoot) {
    const int slot = Pool().Add("s_plain", "s_blast", 40, 50, 3, 4, 0, 8);
    ASSERT_EQ(slot, 0);
    const NodePtr node = Pool().node[slot];
    EXPECT_EQ(node->GetParent(), Field().root.get());
    EXPECT_EQ(node->GetLayer(), s_geom.draw_layer[8][3][4]);
    EXPECT_EQ(node->GetPosition(), hgeVector(40, 50));
    EXPECT_EQ(node->GetFx()->GetStartPoint(), hgeVector(40, 50));
    EXPECT_EQ(Pool().field[slot], 0);

    // Off the layer tables a field node has no place: refused before a slot is taken.
    struct Case {
        int col, row, draw_slot;
    };
    // One step past each table in turn: column 17 of 0..16, row -1, then draw slots 13 and -1.
    for (const Case k : {Case{17, 4, 8}, Case{3, -1, 8}, Case{3, 4, 13}, Case{3, 4, -1}}) {
        ScreenLog::Clear();
        EXPECT_EQ(Pool().Add("s_plain", "s_blast", 0, 0, k.col, k.row, 0, k.draw_slot), -1);
        EXPECT_NE(ScreenLog::GetLine(0), "");
    }
    EXPECT_EQ(Used(), 1);
    // Slot 1 is the next one after the first node, which also shows that the refused calls used up
    // none.
    EXPECT_EQ(Pool().Add("s_plain", "s_blast", 0, 0, 40, -9, 1, 99), 1);  // a standalone node needs no cell
}

TEST_F(FreeNodeTest, NodesAreFreedWhenTheirEffectEndsUnlessKept) {
    struct Case {
        const char* what;
        const char* node;
        const char* fx;
        bool keep;
        bool end_fx;
        bool stays;
    };
    const Case cases[] = {
        {"ended effect", "s_plain", "s_blast", false, true, false},
        {"running effect", "s_plain", "s_blast", false, false, true},
        {"endless effect", "s_plain", "s_glow", false, true, true},
        {"kept after its end", "s_plain", "s_blast", true, true, true},
        {"descriptor's own effect", "s_mark", "", false, false, true},
        {"no effect at all", "s_plain", "", false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (int alone : {0, 1}) {
            const int slot = Pool().Add(k.node, k.fx, 0, 0, 2, 2, alone, 2);
            ASSERT_GE(slot, 0);
            Pool().SetKeep(slot, k.keep);
            if (k.end_fx) EndFx(slot);
            // Keeps the node alive past Render, which may release the slot, so its parent can
            // still be checked.
            const NodePtr node = Pool().node[slot];
            Pool().Render();
            EXPECT_EQ(Pool().state[slot], k.stays ? 1 : 0);
            if (!k.stays && alone == 0) {
                EXPECT_EQ(node->GetParent(), nullptr);
            }
            // In some cases Render has already freed the slot, so a second Free has to do nothing.
            Pool().Free(slot);
        }
    }
    EXPECT_EQ(Field().root->GetChildCount(), 0);
}

TEST_F(FreeNodeTest, StandaloneNodesOfTheSecondOrderAreDrawnAfterAllOthers) {
    const NodePtr late = Probe("late");
    const NodePtr early = Probe("early");
    const NodePtr field = Probe("field");
    // The late node is added first and gets the lowest slot, so only its order of 1 can put it
    // behind the early one.
    const int a = Pool().AddCopy(late, "s_glow", 0, 0, 0, 0, 1, 0);
    Pool().AddCopy(field, "s_glow", 0, 0, 1, 1, 0, 2);  // drawn with its field, not here
    Pool().AddCopy(early, "s_glow", 0, 0, 0, 0, 1, 0);
    Pool().SetOrder(a, 1);
    EXPECT_TRUE(Pool().node_name[a].empty());
    Pool().Render();
    EXPECT_EQ(drawn, (std::vector<std::string>{"early", "late"}));
}

TEST_F(FreeNodeTest, AttachingOnceFreeingTheRightRootAndIgnoringSlotsOffThePool) {
    const int slot = Pool().Add("s_plain", "s_glow", 0, 0, 5, 5, 0, 2);
    Pool().Attach(slot, "s_mark");
    // The slot already has an attached node, so this call is ignored and "s_mark" stays the only
    // child.
    Pool().Attach(slot, "s_plain");
    ASSERT_EQ(Pool().node[slot]->GetChildCount(), 1);
    EXPECT_EQ(Pool().node[slot]->GetChild(0)->GetId(), "s_mark");
    const NodePtr node = Pool().node[slot];
    const NodePtr attached = Pool().attached[slot];

    // Play moved to another field: the node still leaves the root it was made under.
    s_gf[1].Reset(1);
    // Field() now means field 1, so a Free that used the current root would leave both nodes under
    // field 0.
    cur_field = 1;
    Pool().Free(slot);
    EXPECT_EQ(node->GetParent(), nullptr);
    EXPECT_EQ(attached->GetParent(), nullptr);
    EXPECT_EQ(Field().root->GetChildCount(), 0);

    // Just below the pool, just past its end, and far beyond it.
    for (int bad : {-1, kFreeNodes, 100000}) {
        Pool().Free(bad);
        Pool().SetKeep(bad, true);
        Pool().SetOrder(bad, 1);
        Pool().Attach(bad, "s_mark");
    }
    Pool().Attach(7, "s_mark");  // a free slot
    EXPECT_EQ(Used(), 0);
    EXPECT_FALSE(Pool().attached[7]);
}

}  // namespace
