// The lightning node: the path it builds, the quad-by-quad fades and their states, the sideways
// waves, and the quads it draws at its two screen points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "engine/scene/z_lightning_node.h"
#include "engine/scene/z_node_factory.h"
#include "tests/engine/scene/scene_fixture.h"

using z_engine::LightningNode;
using z_engine::LightningQuad;
using z_engine::NodeFactory;

namespace {

const char* const kNodes = R"(
NODES = {
  straight = { type = 7, start_x = 0, start_y = 0, end_x = 100, end_y = 0, segment_length = 10, segment_width = 2,
               alfa1 = 2, alfa2 = 0.25, stay_time = 10,
               node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
  jagged = { type = 7, start_x = 20, start_y = 300, end_x = 620, end_y = 80, segment_length = 12, segment_width = 4,
             delta_angle = 40, shape_amplitude = 30, shape_freq = 6, alfa1 = 1, alfa2 = 0.05, stay_time = 1,
             amplitude = 3, frequency = 4, velocity = 0.1, amplitude2 = 1, frequency2 = 9, velocity2 = 0.05,
             shape_phase = 0.5, node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
}
)";

class LightningNodeTest : public ztest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RunLua(kNodes);
    }
    static boost::shared_ptr<LightningNode> Get(const std::string& name) {
        return boost::static_pointer_cast<LightningNode>(NodeFactory::Instance().GetNode(name));
    }
    // One frame of the given length: the node steps, then draws alone.
    std::vector<hgeQuad> Step(const boost::shared_ptr<LightningNode>& n, float seconds) {
        Frame(seconds);
        n->Tick(true);
        n->UpdateTransform(true);
        return Scene([&] { n->Draw(true); });
    }
    static float StartAlpha(const LightningQuad& q) { return q.col[0].a; }
    static float EndAlpha(const LightningQuad& q) { return q.col[2].a; }
};

void ExpectPoint(const hgeVector& actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 1e-3f);
    EXPECT_NEAR(actual.y, y, 1e-3f);
}

TEST_F(LightningNodeTest, AStraightBoltIsAChainOfEqualQuadsClosedByATriangle) {
    // No random turn and no bend: steps of 10 along x until the end is nearer than 17.5.
    const auto bolt = Get("straight");
    EXPECT_EQ(bolt->GetType(), 7);
    const std::vector<LightningQuad>& quads = bolt->GetQuads();
    ASSERT_EQ(quads.size(), 10u);  // 0 -> 90 in nine steps, then the triangle to 100
    for (std::size_t i = 0; i + 1 < quads.size(); ++i) {
        const float x = 10.0f * static_cast<float>(i);
        ExpectPoint(quads[i].A, x, 2);  // the normal's side
        ExpectPoint(quads[i].B, x, -2);
        ExpectPoint(quads[i].C, x + 10, -2);
        ExpectPoint(quads[i].D, x + 10, 2);
    }
    ExpectPoint(quads.back().A, 90, 2);
    ExpectPoint(quads.back().C, 100, 0);
    ExpectPoint(quads.back().D, 100, 0);
    EXPECT_EQ(bolt->GetOffsets().size(), quads.size());
    EXPECT_EQ(bolt->GetState(), LightningNode::Appearing);

    // Points closer than 1.75 segment lengths give the triangle alone, without colour yet.
    bolt->SetPoints(5, 5, 20, 5);
    ASSERT_EQ(bolt->GetQuads().size(), 1u);
    ExpectPoint(bolt->GetQuads()[0].A, 5, 7);
    ExpectPoint(bolt->GetQuads()[0].B, 5, 3);
    ExpectPoint(bolt->GetQuads()[0].C, 20, 5);
    EXPECT_EQ(bolt->GetQuads()[0].col[0].a, 0.0f);

    // One spot for both points has no direction: a zero-width triangle, not an undefined one.
    bolt->SetPoints(7, 7, 7, 7);
    ASSERT_EQ(bolt->GetQuads().size(), 1u);
    ExpectPoint(bolt->GetQuads()[0].A, 7, 7);
}

TEST_F(LightningNodeTest, AJaggedPathIsUnbrokenEndsAtTheEndPointAndIsCapped) {
    const auto bolt = Get("jagged");
    const std::vector<LightningQuad>& quads = bolt->GetQuads();
    ASSERT_GT(quads.size(), 40u);
    for (std::size_t i = 1; i < quads.size(); ++i) {
        ExpectPoint(quads[i].A, quads[i - 1].D.x, quads[i - 1].D.y);
        ExpectPoint(quads[i].B, quads[i - 1].C.x, quads[i - 1].C.y);
    }
    ExpectPoint(quads.back().C, 620, 80);
    ExpectPoint(quads.back().D, 620, 80);
    // Every joint is turned back into a cone of 30 degrees (give or take pi/32) about the line,
    // seen from the end point.
    const hgeVector back(-600, 220);
    for (std::size_t i = 0; i + 1 < quads.size(); ++i) {
        const hgeVector joint = (quads[i].C + quads[i].D) * 0.5f - hgeVector(620, 80);
        EXPECT_LE(joint.Angle(back), 0.5235988f + 0.0981748f + 1e-3f) << "joint " << i;
    }

    // A far end point with short segments stops after 1000 steps and the closing triangle.
    bolt->SetPoints(0, 0, 1e6f, 0);
    EXPECT_EQ(bolt->GetQuads().size(), 1002u);
    EXPECT_EQ(bolt->GetQuads().back().C, hgeVector(1e6f, 0));
}

// Every joint of a 300 px bolt, in each of the eight compass directions and for a few seeds,
// stays within a fifth of its length of the straight line between its points, and a seed strays
// as far in every direction (the path is the same, turned). A bolt pointing down (start - end
// straight up, its angle from the y axis at +-pi) once strayed 120-160 px: its heading error was
// a plain difference of two angles and came out near 2 pi.
TEST_F(LightningNodeTest, EveryDirectionKeepsItsBoltNearTheStraightLine) {
    constexpr float kLength = 300;
    constexpr float kMaxStray = kLength / 5;
    const std::uint32_t seeds[] = {1, 7, 99, 4242, 31337};
    const auto bolt = Get("jagged");
    const hgeVector start(400, 400);
    std::vector<float> first_direction;
    for (int direction = 0; direction < 8; ++direction) {
        const float angle = static_cast<float>(direction) * z_engine::kPi / 4;  // 2: straight down the screen
        const hgeVector along(std::cos(angle), std::sin(angle));
        const hgeVector end = start + along * kLength;
        for (std::size_t k = 0; k < std::size(seeds); ++k) {
            SCOPED_TRACE("direction " + std::to_string(direction) + ", seed " + std::to_string(seeds[k]));
            EngineRandom::Seed(seeds[k]);
            bolt->SetPoints(start.x, start.y, end.x, end.y);
            float stray = 0;
            for (const LightningQuad& q : bolt->GetQuads()) {
                const hgeVector joint = (q.C + q.D) * 0.5f - start;
                stray = std::max(stray, std::abs(joint.x * along.y - joint.y * along.x));
            }
            EXPECT_LE(stray, kMaxStray);
            if (direction == 0) first_direction.push_back(stray);
            else EXPECT_NEAR(stray, first_direction[k], 0.5f);
            ExpectPoint(bolt->GetQuads().back().C, end.x, end.y);
        }
    }
}

TEST_F(LightningNodeTest, QuadsFadeInOneAfterAnotherStayAndFadeOut) {
    // alfa1 2 (half a second per quad), alfa2 0.25 (a quarter second from one quad to the next).
    const auto bolt = Get("straight");
    Step(bolt, 0.25f);
    const std::vector<LightningQuad>& q = bolt->GetQuads();
    EXPECT_FLOAT_EQ(StartAlpha(q[0]), 0.5f);
    EXPECT_FLOAT_EQ(EndAlpha(q[0]), 0.0f);
    EXPECT_FLOAT_EQ(StartAlpha(q[1]), 0.0f);
    Step(bolt, 0.25f);  // 0.5 s
    EXPECT_FLOAT_EQ(StartAlpha(q[0]), 1.0f);
    EXPECT_FLOAT_EQ(EndAlpha(q[0]), 0.5f);
    EXPECT_FLOAT_EQ(StartAlpha(q[1]), 0.5f);
    EXPECT_FLOAT_EQ(q[0].col[1].a, 1.0f);
    EXPECT_FLOAT_EQ(q[0].col[3].a, 0.5f);
    EXPECT_EQ(bolt->GetState(), LightningNode::Appearing);
    // The last of the ten quads ends its fade at 10 * 0.25 + 0.5 = 3 s.
    Step(bolt, 2.4f);
    EXPECT_EQ(bolt->GetState(), LightningNode::Appearing);
    Step(bolt, 0.2f);
    EXPECT_EQ(bolt->GetState(), LightningNode::Staying);
    // Stay time 10 is counted from the build.
    Step(bolt, 6.8f);
    EXPECT_EQ(bolt->GetState(), LightningNode::Staying);
    Step(bolt, 0.2f);
    EXPECT_EQ(bolt->GetState(), LightningNode::Vanishing);
    EXPECT_FLOAT_EQ(StartAlpha(q[0]), 1.0f) << "vanishing starts with its clock at 0";
    Step(bolt, 0.25f);
    EXPECT_FLOAT_EQ(StartAlpha(q[0]), 0.5f);
    EXPECT_FLOAT_EQ(StartAlpha(q[1]), 1.0f);
    Step(bolt, 2.4f);  // the last quad's end edge clears at 3 s
    EXPECT_EQ(bolt->GetState(), LightningNode::Vanishing);
    Step(bolt, 0.5f);
    EXPECT_EQ(bolt->GetState(), LightningNode::Gone);
    // Gone: nothing changes any more, and the quads, all of alpha 0, cost no draw.
    const float time = bolt->GetTime();
    const std::vector<hgeQuad> drawn = Step(bolt, 1);
    EXPECT_EQ(bolt->GetTime(), time);
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(q[0].col[0].a, 0.0f);

    // A node that was never loaded has no bolt: it steps and draws nothing.
    const auto unloaded = boost::static_pointer_cast<LightningNode>(NodeFactory::Instance().CreateNode(7));
    EXPECT_TRUE(Step(unloaded, 0.5f).empty());
    EXPECT_TRUE(unloaded->GetOffsets().empty());

    // A new build appears again from the start.
    bolt->Rebuild();
    EXPECT_EQ(bolt->GetState(), LightningNode::Appearing);
    EXPECT_EQ(bolt->GetTime(), 0);
}

TEST_F(LightningNodeTest, FadeTimingEdgeCases) {
    // With alfa2 0 every quad fades together.
    RunLua("NODES.straight.alfa2 = 0");
    const auto together = Get("straight");
    Step(together, 0.25f);
    for (const LightningQuad& q : together->GetQuads()) {
        EXPECT_FLOAT_EQ(StartAlpha(q), 0.5f);
        EXPECT_FLOAT_EQ(EndAlpha(q), 0.5f);
    }
    Step(together, 0.25f);
    EXPECT_EQ(together->GetState(), LightningNode::Staying);

    // A stay shorter than the appearing starts vanishing in the frame appearing ends.
    RunLua("NODES.straight.stay_time = 0.1");
    const auto brief = Get("straight");
    Step(brief, 0.4f);
    EXPECT_EQ(brief->GetState(), LightningNode::Appearing);
    Step(brief, 0.1f);
    EXPECT_EQ(brief->GetState(), LightningNode::Vanishing);
}

TEST_F(LightningNodeTest, TheBoltWavesSidewaysAndDrawsAtItsScreenPointsOnly) {
    const auto bolt = Get("jagged");
    const std::vector<hgeQuad> drawn = Step(bolt, 0.5f);
    const std::vector<LightningQuad>& quads = bolt->GetQuads();
    const std::vector<hgeVector>& offsets = bolt->GetOffsets();
    // The quads still to fade in, all of alpha 0, cost no draw: the first ones are drawn.
    const auto shown = std::count_if(quads.begin(), quads.end(), [](const LightningQuad& q) {
        return std::any_of(std::begin(q.col), std::end(q.col), [](const hgeColorRGB& c) { return (c.GetHWColor() >> 24) != 0; });
    });
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(shown));
    ASSERT_GT(shown, 5);
    EXPECT_LT(static_cast<std::size_t>(shown), quads.size());
    EXPECT_EQ(offsets.back(), hgeVector(0, 0)) << "the end point stays put";
    // Each offset is sideways to the straight line, with the two waves' height.
    const float a = std::atan2(-220.0f, 600.0f);
    for (std::size_t i : {std::size_t{0}, std::size_t{7}}) {
        const float fi = static_cast<float>(i);
        const float h = 3 * std::cos((0.5f - fi * 0.1f) * 4) + std::cos((0.5f - fi * 0.05f) * 9 + 0.5f);
        ExpectPoint(offsets[i], -h * std::sin(a), h * std::cos(a));
    }
    // Vertices B, C, D, A; the start edge moved by the previous offset, the end edge by its own.
    for (std::size_t i : {std::size_t{0}, std::size_t{5}}) {
        const hgeVector before = i == 0 ? hgeVector() : offsets[i - 1];
        const hgeQuad& q = drawn[i];
        ExpectPoint(hgeVector(q.v[0].x, q.v[0].y), quads[i].B.x + before.x, quads[i].B.y + before.y);
        ExpectPoint(hgeVector(q.v[1].x, q.v[1].y), quads[i].C.x + offsets[i].x, quads[i].C.y + offsets[i].y);
        ExpectPoint(hgeVector(q.v[2].x, q.v[2].y), quads[i].D.x + offsets[i].x, quads[i].D.y + offsets[i].y);
        ExpectPoint(hgeVector(q.v[3].x, q.v[3].y), quads[i].A.x + before.x, quads[i].A.y + before.y);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(q.v[k].col, quads[i].col[k].GetHWColor()) << i << " vertex " << k;
        EXPECT_EQ(q.tex, 0u);
    }
    // Moving, turning or colouring the node leaves the bolt where it is.
    bolt->SetPosition(300, 40, false);
    bolt->SetAngle(1);
    bolt->SetColor(1, 0, 0, 0.5f);
    bolt->UpdateTransform(true);
    const std::vector<hgeQuad> again = Scene([&] { bolt->Draw(true); });
    ASSERT_EQ(again.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(again[i].v[1].x, drawn[i].v[1].x);
        EXPECT_EQ(again[i].v[1].col, drawn[i].v[1].col);
    }

    // A copy has its own quads and the same image.
    const auto copy = boost::static_pointer_cast<LightningNode>(bolt->CloneNode(false));
    EXPECT_EQ(copy->GetQuads().size(), quads.size());
    EXPECT_EQ(copy->GetQuads()[3].C, quads[3].C);
    const std::size_t count = quads.size();
    copy->SetPoints(0, 0, 5, 0);
    EXPECT_EQ(copy->GetQuads().size(), 1u);
    EXPECT_EQ(bolt->GetQuads().size(), count);
}

}  // namespace
