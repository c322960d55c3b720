/*
 * Tests sprite and animation nodes by the quads they hand to the platform: position, size, colour,
 * texture and the frame shown. The fixture creates an empty sheet of four frames and loads image,
 * counter and node tables that refer to it by name. Time passes only through FrameMs, and a node
 * takes it up at its next Tick, so each test sets the frame length first and then steps, places
 * and draws. The frame is read back from a quad's texture coordinate, so the sheet needs no
 * pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/z_resource_manager.h"
#include "engine/resources/z_texture.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_sprite_node.h"
#include "tests/engine/scene/scene_fixture.h"

using z_engine::AnimNode;
using z_engine::NodeFactory;
using z_engine::NodePtr;
using z_engine::SpriteNode;

namespace {

// A 64x16 sheet of four 16x16 frames.
const char* const kSpriteData = R"(
IMAGES = {
  box = { tex = "sheet", hot_spot = { 0, 0 }, x = 0, y = 0, w = 16, h = 16 },
  strip = { tex = "sheet", hot_spot = { 0, 0 }, x = 0, y = 0, w = 16, h = 16, frames = 4 },
}
COUNTER = {
  walk = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 100 },
}
NODES = {
  pic = { type = 1, image = "box", node_data = { x = 10, y = 20, hscale = 2, vscale = 1, color = { 128, 255, 0, 64 } } },
  blank = { type = 1, node_data = { x = 5, y = 6, hscale = 1, vscale = 1, color = { 255, 0, 255, 0 } } },
  walker = { type = 2, image = "strip", counter = "walk", node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
  fader = { type = 2, image = "strip", counter = "walk", alfa_window = 0.5,
            node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
  stuck = { type = 2, image = "strip", counter = "nope", node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
}
)";

class SpriteNodeTest : public ztest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        z_engine::InitTextures();
        sheet = boost::dynamic_pointer_cast<z_engine::Texture>(
            z_engine::ResourceManager::Create("texture", "sheet", "scene_test"));
        // The name "sheet" is what tex refers to in the image table. At 64 pixels wide, each
        // 16-pixel frame covers a quarter of the texture, which FrameOf relies on. A failure here
        // keeps the test body from running.
        ASSERT_TRUE(sheet && sheet->CreateEmpty(64, 16));
        RunLua(kSpriteData);
    }
    void TearDown() override {
        // The fixture object outlives TearDown, so without this reset its reference would hold the
        // texture past the shutdown in the base class.
        sheet.reset();
        SceneTest::TearDown();
    }
    static NodePtr Get(const std::string& name) { return NodeFactory::Instance().GetNode(name); }
    // Steps, places and draws the node alone; returns its quads.
    std::vector<hgeQuad> StepAndDraw(const NodePtr& n) {
        n->Tick(true);
        n->UpdateTransform(true);
        // Scene returns a reference to the platform's own list, which the next scene refills;
        // returning by value gives the caller a copy that stays as it was.
        return Scene([&] { n->Draw(true); });
    }
    // The frame a quad shows: its left texture coordinate in quarters of the sheet.
    static int FrameOf(const hgeQuad& q) { return static_cast<int>(q.v[0].tx * 4.0f + 0.5f); }

    z_engine::TexturePtr sheet;
};

TEST_F(SpriteNodeTest, ASpriteNodeDrawsItsImageWithTheAbsoluteTransformAndColour) {
    NodePtr parent = NodeFactory::CreateBasicNode();
    parent->SetPosition(100, 0, false);
    // SetColor takes alpha last, while the color table of a descriptor puts it first: { 128, 255,
    // 0, 64 } is alpha 128, red 255, green 0, blue 64.
    parent->SetColor(1, 1, 1, 0.5f);
    NodePtr pic = Get("pic");
    parent->AddChild(pic, false);
    // Updating the parent also places the child: x is 100 + 10 = 110 and y is 0 + 20. The parent
    // is a plain node without a picture, so the tree gives a single quad.
    parent->UpdateTransform(true);
    const std::vector<hgeQuad> quads = Scene([&] { z_engine::DrawNodeSorted(parent); });
    ASSERT_EQ(quads.size(), 1u);
    const hgeQuad& q = quads[0];
    EXPECT_EQ(q.tex, sheet->GetHandle());
    EXPECT_FLOAT_EQ(q.v[0].x, 110);
    EXPECT_FLOAT_EQ(q.v[0].y, 20);
    EXPECT_FLOAT_EQ(q.v[2].x, 142);  // 16 wide, scaled by 2
    EXPECT_FLOAT_EQ(q.v[2].y, 36);
    // {128, 255, 0, 64} at half the parent's alpha: each component x 255, truncated.
    for (const hgeVertex& v : q.v) EXPECT_EQ(v.col, ARGB(64, 255, 0, 64));
}

TEST_F(SpriteNodeTest, VividNodesSnapToWholePixelsRoundingHalfUp) {
    struct Case {
        float x;
        bool vivid;
        float drawn;
    };
    // The expected values follow floor(x + 0.5): -2.5 gives floor(-2.0) = -2, and -2.6 gives
    // floor(-2.1) = -3. Plain truncation would fail on the negative cases. Without vivid the
    // fraction is kept.
    const Case cases[] = {{10.5f, true, 11}, {10.49f, true, 10}, {-2.5f, true, -2}, {-2.6f, true, -3}, {10.5f, false, 10.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        NodePtr n = Get("pic");
        n->SetPosition(c.x, c.x, false);
        n->SetVivid(c.vivid);
        n->UpdateTransform(false);
        const std::vector<hgeQuad> quads = Scene([&] { n->Draw(false); });
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].v[0].x, c.drawn);
        EXPECT_EQ(quads[0].v[0].y, c.drawn);
    }
}

TEST_F(SpriteNodeTest, WithoutAnImageTheNodeDrawsAnUntexturedPixelInItsColour) {
    NodePtr blank = Get("blank");
    const std::vector<hgeQuad> quads = StepAndDraw(blank);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].tex, 0u);
    EXPECT_FLOAT_EQ(quads[0].v[2].x - quads[0].v[0].x, 1.0f);
    EXPECT_FLOAT_EQ(quads[0].v[2].y - quads[0].v[0].y, 1.0f);
    EXPECT_EQ(quads[0].v[0].col, ARGB(255, 0, 255, 0));
    // A default-built sprite node, made without any descriptor, starts with the same one-pixel
    // sprite.
    EXPECT_EQ(SpriteNode().sprite.GetWidth(), 1.0f);
}

TEST_F(SpriteNodeTest, AnAnimationNodeShowsTheFrameOfItsCounter) {
    NodePtr walker = Get("walker");
    EXPECT_EQ(walker->GetType(), 2);
    std::vector<int> shown;
    // A first step of 1 ms keeps the counter in frame 0. With 100 ms added after each draw, the
    // ticks fall at 1, 101, 201, 301, 401 and 501 ms, well inside the frames 0, 1, 2, 3, 0, 1.
    FrameMs(1);
    for (int i = 0; i < 6; ++i) {
        const std::vector<hgeQuad> quads = StepAndDraw(walker);
        ASSERT_EQ(quads.size(), 1u);  // no cross-fade without an alfa window
        shown.push_back(FrameOf(quads[0]));
        FrameMs(100);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0, 1}));

    // A clone carries the counter's state and runs on by itself.
    NodePtr copy = walker->CloneNode(false);
    auto& counter = static_cast<AnimNode&>(*copy).GetCounter();
    EXPECT_EQ(counter.GetFrame(), 1);
    // The loop's last FrameMs(100) has not been ticked by any node yet. The copy takes it up here
    // and moves to frame 2, while the walker stays at 1.
    copy->Tick(false);
    EXPECT_EQ(counter.GetFrame(), 2);
    EXPECT_EQ(static_cast<AnimNode&>(*walker).GetCounter().GetFrame(), 1);
}

TEST_F(SpriteNodeTest, TheAlfaWindowCrossFadesThePreviousFrameIntoTheNewOne) {
    NodePtr fader = Get("fader");
    fader->SetColor(1, 1, 1, 1);
    // The first step adds no time of its own, so its Tick takes up these 110 ms.
    FrameMs(110);  // frame 1, 10 ms in
    struct Step {
        int ms;              // frame length before drawing
        int old_alpha;       // -1: the old frame is not drawn
        int new_alpha;
    };
    // The lengths add up to 10, 25, 40 and 50 ms within frame 1. The window is half of the 100 ms
    // frame. The new frame fades in over its first 25 ms (10 / 25 of 255 = 102) and the old one
    // fades out over the last 25 ms ((50 - 40) / 25 of 255 = 102).
    const Step steps[] = {
        {0, 255, 102},   // 10 ms of a 50 ms window: new frame at 40 % over the full old one
        {15, 255, 255},  // 25 ms: both full
        {15, 102, 255},  // 40 ms: old frame at 40 % under the full new one
        {10, -1, 255},   // 50 ms: the window is over
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.ms);
        if (s.ms > 0) FrameMs(s.ms);
        const std::vector<hgeQuad> quads = StepAndDraw(fader);
        const std::size_t expected = s.old_alpha < 0 ? 1u : 2u;
        ASSERT_EQ(quads.size(), expected);
        if (expected == 2) {
            // The old frame is drawn first, so the new one lies on top and is always the last
            // quad, also when it is the only one.
            EXPECT_EQ(FrameOf(quads[0]), 0);
            EXPECT_NEAR(static_cast<int>(GETA(quads[0].v[0].col)), s.old_alpha, 1);
        }
        EXPECT_EQ(FrameOf(quads.back()), 1);
        EXPECT_NEAR(static_cast<int>(GETA(quads.back().v[0].col)), s.new_alpha, 1);
        // The fade changes alpha alone; the colour channels keep their full value.
        EXPECT_EQ(GETR(quads.back().v[0].col), 255u);
    }
}

TEST_F(SpriteNodeTest, AnAnimationNodeWithoutItsCounterLogsOnceAndHoldsFrameZero) {
    NodePtr stuck = Get("stuck");
    // The message is already there before the first Tick, so it comes from building the node.
    EXPECT_EQ(CountLog("counter descriptor [nope] not found"), 1);
    for (int i = 0; i < 5; ++i) {
        FrameMs(250);
        const std::vector<hgeQuad> quads = StepAndDraw(stuck);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(FrameOf(quads[0]), 0);
    }
    // The shorter text would also match a message about another counter, so five steps have logged
    // nothing more of the kind.
    EXPECT_EQ(CountLog("counter descriptor"), 1);
}

}  // namespace
