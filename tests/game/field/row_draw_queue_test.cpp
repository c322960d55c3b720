/*
 * Checks that the global row queue sorts nodes into buckets by row and draws the buckets from the
 * top row down, each in the order its nodes were added. The fixture hands it probe nodes whose ids
 * land in drawn, and the tests compare that list and the bucket counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/field/row_draw_queue.h"
#include "tests/engine/scene/scene_fixture.h"

namespace {

class RowDrawQueueTest : public ztest::SceneTest {
protected:
    void TearDown() override {
        row_draw_queue.DrawAll();  // leaves nothing queued for another test
        ztest::SceneTest::TearDown();
    }
    z_engine::NodePtr At(const std::string& id, float y) {
        z_engine::NodePtr n = Probe(id);
        n->SetPosition(0, y, false);
        return n;
    }
};

TEST_F(RowDrawQueueTest, NodesGoToTheBucketOfTheirRowAndAreDrawnTopToBottom) {
    RowDrawQueue& q = row_draw_queue;
    q.AddLast(At("last", 0));
    q.AddByY(At("below", 800));
    q.AddAtRow(At("row 900", 0), 900);
    q.AddByY(At("middle", 300.9f));
    q.AddByY(At("above", -5));
    q.AddFirst(At("first", 500));
    q.AddAtRow(At("row 300", 0), 300);
    // Rows are clamped: y -5 goes to 0, 300.9 is cut to 300 and 800 stops at 767, while row 900
    // shares 768 with AddLast.
    EXPECT_EQ(q.Count(0), 2);
    EXPECT_EQ(q.Count(300), 2);
    EXPECT_EQ(q.Count(767), 1);
    EXPECT_EQ(q.Count(768), 2);
    q.DrawAll();
    EXPECT_EQ(drawn, (std::vector<std::string>{"above", "first", "middle", "row 300", "below", "last", "row 900"}));
    EXPECT_EQ(q.Count(0), 0);

    drawn.clear();
    q.DrawAll();  // an empty queue draws nothing
    EXPECT_TRUE(drawn.empty());
}

TEST_F(RowDrawQueueTest, ABucketDrawsItsFirst299Nodes) {
    for (int i = 0; i < 301; ++i) row_draw_queue.AddAtRow(At(std::to_string(i), 0), 40);
    EXPECT_EQ(row_draw_queue.Count(40), 299);
    row_draw_queue.DrawAll();
    ASSERT_EQ(drawn.size(), 299u);
    EXPECT_EQ(drawn.front(), "0");
    EXPECT_EQ(drawn.back(), "298");
}

}  // namespace
