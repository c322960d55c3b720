// The distortion node: mesh layout and vertex edits, loading from "NODES", the quads it draws
// under its absolute transform, and its algorithm stepped by the frame's time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/fx/z_distortion.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/resources/z_texture.h"
#include "engine/scene/z_distortion_node.h"
#include "engine/scene/z_node_factory.h"
#include "tests/engine/scene/scene_fixture.h"

using z_engine::DistortionNode;
using z_engine::NodeFactory;
using z_engine::NodePtr;

namespace {

const char* const kData = R"(
IMAGES = {
  panel = { tex = "sheet", hot_spot = { 0, 0 }, x = 32, y = 16, w = 64, h = 32, blend_mode = 3 },
}
NODES = {
  still = { type = 5, image = "panel", rows = 3, columns = 3,
            node_data = { x = 10, y = 20, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
  rippled = { type = 5, image = "panel", rows = 3, columns = 5,
              algorithm = { name = "flag", amplitude = 8, frequency = 1.5707964, velocity = 1e9, darkness = 0.1 },
              node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
  spinning = { type = 5, image = "panel", rows = 3, columns = 3, algorithm = { name = "spin" },
               node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
  blank = { type = 5, image = "nothing", rows = 2, columns = 2,
            node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
}
)";

class DistortionNodeTest : public ztest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        z_engine::RegisterDistortionAlgorithms();
        z_engine::InitTextures();
        sheet = boost::dynamic_pointer_cast<z_engine::Texture>(
            z_engine::ResourceManager::Create("texture", "sheet", "scene_test"));
        ASSERT_TRUE(sheet && sheet->CreateEmpty(128, 64));
        RunLua(kData);
    }
    void TearDown() override {
        sheet.reset();
        SceneTest::TearDown();
    }
    static boost::shared_ptr<DistortionNode> Get(const std::string& name) {
        return boost::static_pointer_cast<DistortionNode>(NodeFactory::Instance().GetNode(name));
    }
    std::vector<hgeQuad> Draw(const NodePtr& n) {
        n->UpdateTransform(true);
        return Scene([&] { n->Draw(true); });
    }

    z_engine::TexturePtr sheet;
};

void ExpectVertex(const hgeVertex& v, float x, float y) {
    EXPECT_NEAR(v.x, x, 1e-3f);
    EXPECT_NEAR(v.y, y, 1e-3f);
}

TEST_F(DistortionNodeTest, TheMeshSpreadsTheImageRectangleOverItsCells) {
    const auto node = Get("still");
    EXPECT_EQ(node->GetType(), 5);
    EXPECT_EQ(node->GetRows(), 3);
    EXPECT_EQ(node->GetCols(), 3);
    EXPECT_EQ(node->GetTexture(), sheet);
    EXPECT_EQ(node->GetBlendMode(), 3);
    float x, y, w, h;
    node->GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ(x, 32);
    EXPECT_EQ(w, 64);
    // 3 x 3 over 64 x 32: cells of 32 x 16; texture coordinates over the 128 x 64 surface.
    EXPECT_FLOAT_EQ(node->GetCellWidth(), 32);
    EXPECT_FLOAT_EQ(node->GetCellHeight(), 16);
    const hgeVertex& corner = node->GetVertex(2, 2);
    ExpectVertex(corner, 64, 32);
    EXPECT_FLOAT_EQ(corner.tx, (64.0f + 32) / 128);
    EXPECT_FLOAT_EQ(corner.ty, (32.0f + 16) / 64);
    EXPECT_FLOAT_EQ(corner.z, 0.5f);
    EXPECT_EQ(corner.col, 0xFFFFFFFFu);

    // Displacements: from the rest position, from the mesh centre, or in mesh coordinates.
    node->SetDisplacement(1, 1, 0, 0, 1);
    ExpectVertex(node->GetVertex(1, 1), 32, 16);
    node->SetDisplacement(1, 1, 3, -2, 0);
    ExpectVertex(node->GetVertex(1, 1), 35, 14);
    node->SetDisplacement(2, 0, 5, 6, 1);
    ExpectVertex(node->GetVertex(2, 0), 37, 22);
    node->SetDisplacement(0, 1, 7, 9, 2);
    ExpectVertex(node->GetVertex(0, 1), 7, 9);
    EXPECT_FLOAT_EQ(node->GetVertex(0, 1).tx, 32.0f / 128) << "texture coordinates stay";
    node->SetVertexColor(0, 1, hgeColorRGB(1, 0, 0, 0.5f));
    EXPECT_EQ(node->GetVertex(0, 1).col, 0x7FFF0000u);

    // Indices outside the grid change nothing.
    for (const auto& [c, r] : {std::pair{3, 0}, std::pair{0, 3}, std::pair{-1, 0}, std::pair{0, -1}}) {
        node->SetDisplacement(c, r, 100, 100, 2);
        node->SetVertexColor(c, r, hgeColorRGB(0, 0, 0, 0));
    }
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) EXPECT_NE(node->GetVertex(c, r).x, 100) << c << "," << r;
    EXPECT_EQ(node->GetVertex(2, 2).col, 0xFFFFFFFFu);

    // Clear: rest positions in one colour; ResetMesh: everything at rest.
    node->Clear(hgeColorRGB(0, 0, 1, 1));
    ExpectVertex(node->GetVertex(1, 1), 32, 16);
    EXPECT_EQ(node->GetVertex(0, 1).col, 0xFF0000FFu);
    node->ResetMesh();
    EXPECT_EQ(node->GetVertex(0, 1).col, 0xFFFFFFFFu);
}

TEST_F(DistortionNodeTest, ThinGridsHaveNoCellsAndStayFinite) {
    DistortionNode node;
    EXPECT_EQ(node.GetBlendMode(), BLEND_DEFAULT);
    struct Case {
        int rows, columns;
        int vertices_rows, vertices_columns;
    };
    for (const Case& c : {Case{1, 4, 1, 4}, Case{4, 1, 4, 1}, Case{0, 0, 0, 0}, Case{-3, 2, 0, 2}}) {
        SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.columns));
        node.SetGrid(c.rows, c.columns);
        EXPECT_EQ(node.GetRows(), c.vertices_rows);
        EXPECT_EQ(node.GetCols(), c.vertices_columns);
        EXPECT_TRUE(std::isfinite(node.GetCellWidth()) && std::isfinite(node.GetCellHeight()));
        for (int i = 0; i < node.GetCols(); ++i)
            for (int r = 0; r < node.GetRows(); ++r)
                EXPECT_TRUE(std::isfinite(node.GetVertex(i, r).x) && std::isfinite(node.GetVertex(i, r).y));
        node.UpdateTransform(true);
        EXPECT_TRUE(Scene([&] { node.Draw(true); }).empty());
    }
    // Two by two draws the whole rectangle as one quad.
    node.SetGrid(2, 2);
    EXPECT_FLOAT_EQ(node.GetCellWidth(), 100);
    node.UpdateTransform(true);
    const std::vector<hgeQuad> quads = Scene([&] { node.Draw(true); });
    ASSERT_EQ(quads.size(), 1u);
    ExpectVertex(quads[0].v[2], 100, 100);
    EXPECT_EQ(quads[0].tex, 0u);
}

TEST_F(DistortionNodeTest, EachCellIsDrawnAsAQuadUnderTheAbsoluteTransform) {
    const auto node = Get("still");
    node->SetVertexColor(1, 1, hgeColorRGB(1, 1, 1, 0.5f));
    const std::vector<hgeQuad> plain = Draw(node);
    ASSERT_EQ(plain.size(), 4u);  // (3 - 1) x (3 - 1), row by row
    // Quad 3 is the cell in row 1, column 1: vertices (1,1) (2,1) (2,2) (1,2), placed at (10, 20).
    const hgeQuad& q = plain[3];
    ExpectVertex(q.v[0], 42, 36);
    ExpectVertex(q.v[1], 74, 36);
    ExpectVertex(q.v[2], 74, 52);
    ExpectVertex(q.v[3], 42, 52);
    EXPECT_EQ(q.tex, sheet->GetHandle());
    EXPECT_EQ(q.blend, 3);
    EXPECT_EQ(q.v[0].col, 0x7FFFFFFFu);
    EXPECT_EQ(q.v[1].col, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(q.v[2].tx, 1.0f - 32.0f / 128);
    ExpectVertex(plain[0].v[0], 10, 20);

    // Rotated by 90 degrees about the top-left vertex, scaled, and coloured by the node.
    node->SetAngle(1.5707964f);
    node->SetHScale(2);
    node->SetVScale(0.5f);
    node->SetColor(1, 0, 1, 0.5f);
    const std::vector<hgeQuad> turned = Draw(node);
    ASSERT_EQ(turned.size(), 4u);
    // Vertex (2, 2) at (64, 32) in the mesh: scaled (128, 16), turned to (-16, 128).
    ExpectVertex(turned[3].v[2], 10 - 16, 20 + 128);
    ExpectVertex(turned[0].v[0], 10, 20);
    EXPECT_EQ(turned[3].v[0].col, 0x3FFF00FFu) << "vertex alpha 0.5 times node alpha 0.5";
    EXPECT_EQ(turned[3].v[1].col, 0x7FFF00FFu);

    // A cell whose four corners are of alpha 0 is not drawn; faded out whole, none is.
    const int corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const auto& c : corners) node->SetVertexColor(c[0], c[1], hgeColorRGB(1, 1, 1, 0));
    const std::vector<hgeQuad> cleared = Draw(node);
    ASSERT_EQ(cleared.size(), 3u);
    ExpectVertex(cleared[0].v[0], turned[1].v[0].x, turned[1].v[0].y);  // the top row's second cell
    node->SetColor(1, 1, 1, 0);
    EXPECT_TRUE(Draw(node).empty());
}

TEST_F(DistortionNodeTest, TheAlgorithmRunsWithTheFrameTimeAndClonesGetTheirOwn) {
    const auto node = Get("rippled");
    ASSERT_TRUE(node->GetAlgorithm());
    EXPECT_EQ(node->GetAlgorithm()->GetName(), "flag");
    // Undistorted before the first update.
    ExpectVertex(node->GetVertex(1, 1), 16, 16);
    Frame(1.0f);
    node->Tick(true);
    // flag at elapsed 1: s = 8 sin(pi/2) = 8 for every vertex (no travel delay): (+4, +8).
    ExpectVertex(node->GetVertex(1, 1), 20, 24);
    EXPECT_EQ(node->GetVertex(1, 1).col, 0xFFE5E5E5u);
    const std::vector<hgeQuad> quads = Draw(node);
    ASSERT_EQ(quads.size(), 8u);
    ExpectVertex(quads[0].v[0], 4, 8);
    EXPECT_EQ(quads[0].v[0].col, 0xFFE5E5E5u);

    const auto copy = boost::static_pointer_cast<DistortionNode>(node->CloneNode(false));
    ASSERT_TRUE(copy->GetAlgorithm());
    EXPECT_NE(copy->GetAlgorithm(), node->GetAlgorithm());
    EXPECT_EQ(copy->GetAlgorithm()->ToLuaString(), node->GetAlgorithm()->ToLuaString());
    ExpectVertex(copy->GetVertex(1, 1), 20, 24);
    Frame(2.0f);  // elapsed 3 for the copy: s = 8 sin(3 pi/2) = -8
    copy->Tick(true);
    ExpectVertex(copy->GetVertex(1, 1), 12, 8);
    ExpectVertex(node->GetVertex(1, 1), 20, 24);  // the source is not stepped by its copy

    // A new algorithm puts the mesh back at rest; none leaves it as the last one set it.
    node->SetAlgorithm(z_engine::DistortionAlgorithmPtr());
    ExpectVertex(node->GetVertex(1, 1), 16, 16);
    Frame(1.0f);
    node->Tick(true);
    ExpectVertex(node->GetVertex(1, 1), 16, 16);
}

TEST_F(DistortionNodeTest, UnknownAlgorithmsAndImagesDrawPlainly) {
    const auto spinning = Get("spinning");
    EXPECT_FALSE(spinning->GetAlgorithm());
    Frame(0.5f);
    spinning->Tick(true);
    ExpectVertex(spinning->GetVertex(2, 2), 64, 32);
    EXPECT_EQ(CountLog("spin"), 0) << "an unknown algorithm name is silent";

    // A missing image gives the 1 x 1 untextured rectangle.
    const auto blank = Get("blank");
    EXPECT_FALSE(blank->GetTexture());
    const std::vector<hgeQuad> quads = Draw(blank);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].tex, 0u);
    ExpectVertex(quads[0].v[2], 1, 1);
    EXPECT_FLOAT_EQ(quads[0].v[2].tx, 2.0f) << "the rectangle at (1, 1) over its own size";
}

}  // namespace
