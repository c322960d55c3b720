/*
 * Checks sprites by the quads they hand to the headless platform. Set-up writes two PNG files,
 * describes them in the Lua TEXTURES table and loads only the group of the first. A test then
 * builds a Sprite directly, or through GetSprite from an IMAGES entry, draws it in a scene and
 * compares corners, texture coordinates, colours, blend and texture handle. The log is cleared at
 * the end of set-up, so tests can also demand an empty log or an exact message.
 */
#include <lua.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/frame/z_core.h"
#include "engine/resources/z_sprite.h"
#include "tests/engine/resources/resources_fixture.h"

namespace RM = z_engine::ResourceManager;
using z_engine::GetSprite;
using z_engine::Sprite;
using z_engine::SpritePtr;
using z_engine::TexturePtr;

namespace {

constexpr float kPi = 3.14159265358979f;

// Serves as a screen position, a texel position or the top left of a frame, depending on the
// helper that takes it.
struct Pt {
    float x, y;
};

// A 256x128 sheet in group "g", loaded, beside the built-in textures.
class SpriteTest : public ztest::ResourcesTest {
protected:
    // The order matters: the files must exist and the table must name them before InitTextures
    // reads it, and the group can be loaded only once its textures are known. "later" is in
    // another group and stays unloaded for the tests of loading on request.
    void SetUp() override {
        ResourcesTest::SetUp();
        RunLua("TEXTURES = { sheet = { file = '" + Png("sheet.png", 256, 128, Pattern(256, 128)) +
               "', group = 'g' }, later = { file = '" + Png("later.png", 32, 16, Pattern(32, 16)) +
               "', group = 'later' } }");
        z_engine::InitTextures();
        RM::LoadGroup("g");
        sheet_ = FindTexture("sheet");
        ASSERT_TRUE(sheet_ && sheet_->IsLoaded());
        Hge().ClearLog();
    }

    // Draws in one scene and returns the quad handed to the platform.
    hgeQuad Drawn(const std::function<void()>& draw) {
        EXPECT_TRUE(Hge().Gfx_BeginScene(0));
        draw();
        Hge().Gfx_EndScene();
        EXPECT_EQ(Hge().Quads().size(), 1u);
        // An empty list gives a zeroed quad, so a sprite that was not drawn fails the expectations
        // instead of reading back() of an empty container.
        return Hge().Quads().empty() ? hgeQuad{} : Hge().Quads().back();
    }

    // Corners are listed in vertex order, which for an unrotated sprite is top left, top right,
    // bottom right, bottom left. Give at most four, since the index runs along q.v unchecked.
    static void ExpectCorners(const hgeQuad& q, std::initializer_list<Pt> corners) {
        int i = 0;
        for (const Pt& p : corners) {
            EXPECT_NEAR(q.v[i].x, p.x, 1e-3f) << "vertex " << i;
            EXPECT_NEAR(q.v[i].y, p.y, 1e-3f) << "vertex " << i;
            ++i;
        }
    }
    // Texture coordinates in texels of the 256x128 sheet, vertex by vertex.
    static void ExpectTexels(const hgeQuad& q, std::initializer_list<Pt> texels) {
        int i = 0;
        for (const Pt& p : texels) {
            // Coordinates in the quad are fractions of the texture, so 0.0625 across becomes texel
            // 16. This holds only for sprites on the 256x128 sheet; tests on other textures
            // compare the fractions themselves.
            EXPECT_NEAR(q.v[i].tx * 256.0f, p.x, 1e-3f) << "vertex " << i;
            EXPECT_NEAR(q.v[i].ty * 128.0f, p.y, 1e-3f) << "vertex " << i;
            ++i;
        }
    }
    // Gives the top left texel of the current frame, which flips do not move.
    static Pt FrameAt(const Sprite& s) {
        float x, y, w, h;
        s.GetFrameRect(&x, &y, &w, &h);
        return {x, y};
    }

    TexturePtr sheet_;
};

TEST_F(SpriteTest, NewSpriteDrawsItsFrameOpaqueWhiteAlphaBlendedAtTheHotSpot) {
    Sprite s(sheet_, 16, 8, 64, 32);
    const hgeQuad q = Drawn([&] { s.Render(100, 50); });
    // The hot spot starts at (0, 0), so the top left corner lands on the given position and the
    // others follow from the size: 100 + 64 = 164 and 50 + 32 = 82.
    ExpectCorners(q, {{100, 50}, {164, 50}, {164, 82}, {100, 82}});
    ExpectTexels(q, {{16, 8}, {80, 8}, {80, 40}, {16, 40}});
    EXPECT_EQ(q.tex, sheet_->GetHandle());
    EXPECT_EQ(q.blend, 2);
    for (const hgeVertex& v : q.v) {
        EXPECT_EQ(v.col, 0xFFFFFFFFu);
        EXPECT_EQ(v.z, 0.5f);
    }

    s.SetHotSpot(10, 5);
    // The hot spot is what lands on the given position, so the frame moves back by it: 100 - 10 =
    // 90 and 50 - 5 = 45.
    ExpectCorners(Drawn([&] { s.Render(100, 50); }), {{90, 45}, {154, 45}, {154, 77}, {90, 77}});
}

TEST_F(SpriteTest, ColoursDepthAndBlendReachTheQuad) {
    Sprite s(sheet_, 0, 0, 8, 8);
    s.SetColor(0x80112233);
    // Without an index a colour goes to all four vertices, so the single corner has to be set
    // after it or it would be overwritten. The same goes for depth below.
    s.SetColor(0xFF00FF00, 2);
    s.SetZ(0.25f);
    s.SetZ(0.75f, 3);
    s.SetColor(0x12345678, 4);  // no such vertex: ignored
    s.SetZ(0.1f, -2);
    s.SetBlendMode(BLEND_COLORADD | BLEND_ZWRITE);
    EXPECT_EQ(s.GetBlendMode(), 5);
    const hgeQuad q = Drawn([&] { s.Render(0, 0); });
    EXPECT_EQ(q.v[0].col, 0x80112233u);
    EXPECT_EQ(q.v[1].col, 0x80112233u);
    EXPECT_EQ(q.v[2].col, 0xFF00FF00u);
    EXPECT_EQ(q.v[3].col, 0x80112233u);
    EXPECT_EQ(q.v[0].z, 0.25f);
    EXPECT_EQ(q.v[3].z, 0.75f);
    EXPECT_EQ(q.blend, 5);
}

// A sprite faded out entirely is never handed to the platform, whatever its blend: it would change
// no pixel and still cost its fill. A single corner with any alpha, or depth written, still draws.
TEST_F(SpriteTest, OnlyASpriteWhoseCornersAreAllOfAlphaZeroIsLeftUndrawn) {
    // corner2 replaces the colour of vertex 2 alone, which makes the case of one visible corner
    // possible.
    struct Case {
        const char* what;
        DWORD colour;
        DWORD corner2;
        int blend;
        bool drawn;
    } cases[] = {
        {"alpha 0, blended", 0x00FFFFFF, 0x00FFFFFF, BLEND_DEFAULT, false},
        {"alpha 0, added", 0x00FFFFFF, 0x00FFFFFF, BLEND_COLORMUL | BLEND_ALPHAADD, false},
        {"alpha 0, colour added", 0x00102030, 0x00102030, BLEND_COLORADD | BLEND_ALPHABLEND, false},
        {"alpha 0, depth written", 0x00FFFFFF, 0x00FFFFFF, BLEND_DEFAULT | BLEND_ZWRITE, true},
        {"one corner of alpha 1", 0x00FFFFFF, 0x01FFFFFF, BLEND_DEFAULT, true},
        {"alpha 1", 0x01000000, 0x01000000, BLEND_DEFAULT, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite s(sheet_, 0, 0, 8, 8);
        s.SetColor(c.colour);
        s.SetColor(c.corner2, 2);
        s.SetBlendMode(c.blend);
        // Cleared and drawn by hand because Drawn insists on exactly one quad, while here none or
        // two are expected.
        Hge().ClearQuads();
        ASSERT_TRUE(Hge().Gfx_BeginScene(0));
        s.Render(10, 10);
        // Both ways of drawing must make the same decision, hence two quads for a drawn case and
        // none otherwise.
        s.RenderEx(10, 10, 0.5f, 2.0f);
        Hge().Gfx_EndScene();
        EXPECT_EQ(Hge().Quads().size(), c.drawn ? 2u : 0u);
    }
}

// The first four numbers are the rectangle of frame 0, followed by the frame count, the frame to
// show and the top left texel where it should be found.
struct FrameCase {
    float tx, ty, w, h;
    int count;
    int n;
    Pt expected;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of FrameCase.
// Failures then name the frame instead of dumping the bytes of the struct.
void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << "frame " << c.n << " of " << c.count << ", " << c.w << "x" << c.h << " at (" << c.tx << ", " << c.ty << ")";
}

class SpriteFrameTest : public SpriteTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(SpriteFrameTest, FramesStepRightThenWrapToRowsStartingAtTheLeftEdge) {
    const FrameCase& c = GetParam();
    Sprite s(sheet_, c.tx, c.ty, c.w, c.h);
    // The count goes first, because SetFrame wraps the number by it.
    s.SetFrameCount(c.count);
    s.SetFrame(c.n);
    const Pt at = FrameAt(s);
    EXPECT_FLOAT_EQ(at.x, c.expected.x);
    EXPECT_FLOAT_EQ(at.y, c.expected.y);
    // The reported frame and the drawn coordinates are checked separately, since one could move
    // without the other.
    const hgeQuad q = Drawn([&] { s.Render(0, 0); });
    const float x = c.expected.x, y = c.expected.y;
    ExpectTexels(q, {{x, y}, {x + c.w, y}, {x + c.w, y + c.h}, {x, y + c.h}});
}

// For the strip at x 128, frames 0 and 1 fill the rest of row 0 and the next row starts at x 0
// with room for 256 / 64 = 4 frames. Frames 2 to 5 are therefore at y 32 and frame 6 opens the row
// at y 64. Frame -1 of 8 is frame 7, one step further at (64, 64).
INSTANTIATE_TEST_SUITE_P(
    StripsAndGrids, SpriteFrameTest,
    ::testing::Values(
        // A 64x32 strip starting at (128, 0) of the 256-wide sheet: two frames fit on row 0.
        FrameCase{128, 0, 64, 32, 8, 0, {128, 0}}, FrameCase{128, 0, 64, 32, 8, 1, {192, 0}},
        FrameCase{128, 0, 64, 32, 8, 2, {0, 32}}, FrameCase{128, 0, 64, 32, 8, 3, {64, 32}},
        FrameCase{128, 0, 64, 32, 8, 6, {0, 64}},
        // Frame numbers wrap modulo the count, negative ones from the end.
        FrameCase{128, 0, 64, 32, 8, 8, {128, 0}}, FrameCase{128, 0, 64, 32, 8, -1, {64, 64}},
        FrameCase{128, 0, 64, 32, 8, 9, {192, 0}},
        // A strip that fits on its row never leaves it.
        FrameCase{0, 32, 64, 32, 4, 3, {192, 32}}, FrameCase{0, 32, 64, 32, 4, 4, {0, 32}},
        // No "frames" in the descriptor: a count of 0 shows frame 0 instead of dividing by zero.
        FrameCase{32, 16, 64, 32, 0, 5, {32, 16}}, FrameCase{32, 16, 64, 32, -3, 1, {32, 16}},
        // A frame narrower than a pixel divides nothing by zero either.
        FrameCase{0, 0, 0.5f, 32, 4, 2, {1, 0}}));

TEST_F(SpriteTest, FlippingMirrorsTextureCoordinatesAndOptionallyTheHotSpot) {
    Sprite s(sheet_, 0, 0, 64, 32);
    s.SetHotSpot(10, 5);

    s.SetFlip(true, false, true);
    float hx, hy;
    s.GetHotSpot(&hx, &hy);
    // Mirrored within the width of 64: 64 - 10 = 54. The height is not flipped, so y stays.
    EXPECT_EQ(hx, 54);
    EXPECT_EQ(hy, 5);
    hgeQuad q = Drawn([&] { s.Render(100, 100); });
    // The corners follow the mirrored hot spot, 100 - 54 = 46, and keep their order; only the
    // texture coordinates swap left and right.
    ExpectCorners(q, {{46, 95}, {110, 95}, {110, 127}, {46, 127}});
    ExpectTexels(q, {{64, 0}, {0, 0}, {0, 32}, {64, 32}});

    s.SetFlip(true, false, true);  // the same again changes nothing
    s.GetHotSpot(&hx, &hy);
    EXPECT_EQ(hx, 54);
    ExpectTexels(Drawn([&] { s.Render(0, 0); }), {{64, 0}, {0, 0}, {0, 32}, {64, 32}});

    // Turning the flip off mirrors the hot spot back, 64 - 54 = 10, so no drift builds up over
    // repeated flips.
    s.SetFlip(false, false, true);
    s.GetHotSpot(&hx, &hy);
    EXPECT_EQ(hx, 10);
    EXPECT_EQ(hy, 5);
    ExpectTexels(Drawn([&] { s.Render(0, 0); }), {{0, 0}, {64, 0}, {64, 32}, {0, 32}});

    // Both axes, hot spot left alone.
    s.SetFlip(true, true, false);
    s.GetHotSpot(&hx, &hy);
    EXPECT_EQ(hx, 10);
    EXPECT_EQ(hy, 5);
    ExpectTexels(Drawn([&] { s.Render(0, 0); }), {{64, 32}, {0, 32}, {0, 0}, {64, 0}});
    EXPECT_EQ(FrameAt(s).x, 0);
    EXPECT_EQ(FrameAt(s).y, 0);

    // A vertical mirror of the hot spot, undone when switched off.
    s.SetFlip(false, true, true);
    s.GetHotSpot(&hx, &hy);
    // Mirrored within the height of 32: 32 - 5 = 27.
    EXPECT_EQ(hy, 27);
    // The earlier mirror is undone even though the last argument is now false: that argument
    // governs the new flip, not the removal of the old one.
    s.SetFlip(false, false, false);
    s.GetHotSpot(&hx, &hy);
    EXPECT_EQ(hy, 5);
}

TEST_F(SpriteTest, FrameAndTextureRectChangesKeepTheFlip) {
    Sprite s(sheet_, 128, 0, 64, 32);
    s.SetFrameCount(8);
    s.SetHotSpot(10, 0);
    s.SetFlip(true, false, true);
    s.SetFrame(2);
    // Frame 2 of this strip wraps to (0, 32), and the horizontal flip makes its left edge read
    // texel 64 and its right edge texel 0.
    ExpectTexels(Drawn([&] { s.Render(0, 0); }), {{64, 32}, {0, 32}, {0, 64}, {64, 64}});
    EXPECT_EQ(FrameAt(s).x, 0);
    EXPECT_EQ(FrameAt(s).y, 32);
    float hx, hy;
    s.GetHotSpot(&hx, &hy);
    EXPECT_EQ(hx, 54);  // re-applying the flip leaves the mirrored hot spot where it was
    s.SetFrame(3);
    s.GetHotSpot(&hx, &hy);
    EXPECT_EQ(hx, 54);

    s.SetTextureRect(8, 16, 32, 16);
    float x, y, w, h;
    s.GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ(x, 8);
    EXPECT_EQ(y, 16);
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 16);
    // The rectangle covers texels 8 to 8 + 32 = 40 across, still read from right to left.
    ExpectTexels(Drawn([&] { s.Render(0, 0); }), {{40, 16}, {8, 16}, {8, 32}, {40, 32}});

    // Without adjusting the size the coordinates still span the given rectangle.
    s.SetTextureRect(0, 0, 100, 100, false);
    s.GetTextureRect(&x, &y, &w, &h);
    // The size stays at the 32x16 of the previous call, so a 100x100 piece of the sheet is
    // squeezed into it.
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 16);
    ExpectTexels(Drawn([&] { s.Render(0, 0); }), {{100, 0}, {0, 0}, {0, 100}, {100, 100}});
}

TEST_F(SpriteTest, RenderExRotatesAndScalesAboutTheHotSpot) {
    Sprite s(sheet_, 0, 0, 40, 20);
    // Seen from the hot spot, the 40x20 frame reaches from -10 to 30 across and from -5 to 15
    // down. Scaling multiplies these offsets before the position is added: at scale 2 the left
    // edge is 100 - 20 = 80 and the right edge 100 + 60 = 160. In the quarter turn the corner
    // (-10, -5) becomes (5, -10) and lands on (105, 90).
    s.SetHotSpot(10, 5);
    // Scale 2 on both axes when vscale is 0.
    ExpectCorners(Drawn([&] { s.RenderEx(100, 100, 0, 2); }), {{80, 90}, {160, 90}, {160, 130}, {80, 130}});
    // A vscale other than 0 applies to the height alone: 100 - 5 * 0.5 = 97.5 and 100 + 15 * 0.5 =
    // 107.5.
    ExpectCorners(Drawn([&] { s.RenderEx(100, 100, 0, 2, 0.5f); }),
                  {{80, 97.5f}, {160, 97.5f}, {160, 107.5f}, {80, 107.5f}});
    // A quarter turn: (cx, cy) -> (-cy, cx).
    ExpectCorners(Drawn([&] { s.RenderEx(100, 100, kPi / 2, 1); }),
                  {{105, 90}, {105, 130}, {85, 130}, {85, 90}});
}

TEST_F(SpriteTest, BoundingBoxesWrapTheTransformedCornersAndTakeVscaleAsGiven) {
    Sprite s(sheet_, 0, 0, 40, 20);
    s.SetHotSpot(10, 5);
    hgeRect r;
    // Scale 2 across and 1 down gives 100 - 20 = 80 to 100 + 60 = 160, and 100 - 5 = 95 to 100 +
    // 15 = 115.
    s.GetBoundingBoxEx(100, 100, 0, 2, 1, r);
    EXPECT_FALSE(r.IsClean());
    EXPECT_FLOAT_EQ(r.x1, 80);
    EXPECT_FLOAT_EQ(r.y1, 95);
    EXPECT_FLOAT_EQ(r.x2, 160);
    EXPECT_FLOAT_EQ(r.y2, 115);

    // Unlike RenderEx, a vscale of 0 is not replaced by the horizontal scale here, so the box
    // collapses to a line at y 100. Callers have to pass both scales.
    s.GetBoundingBoxEx(100, 100, 0, 2, 0, r);
    EXPECT_FLOAT_EQ(r.y1, 100);
    EXPECT_FLOAT_EQ(r.y2, 100);

    s.GetBoundingBoxEx(0, 0, kPi / 4, 1, 1, r);
    // Sine and cosine of 45 degrees are both d, so a corner (x, y) turns into ((x - y) * d, (x +
    // y) * d). The left edge comes from (-10, 15), the right from (30, -5), the top from (-10, -5)
    // and the bottom from (30, 15).
    const float d = std::sqrt(2.0f) / 2.0f;
    // Corners (-10,-5), (30,-5), (30,15), (-10,15) turned by 45 degrees.
    EXPECT_NEAR(r.x1, (-10 - 15) * d, 1e-3f);
    EXPECT_NEAR(r.x2, (30 + 5) * d, 1e-3f);
    EXPECT_NEAR(r.y1, (-10 - 5) * d, 1e-3f);
    EXPECT_NEAR(r.y2, (30 + 15) * d, 1e-3f);
}

TEST_F(SpriteTest, StretchAndFourVertexDrawingPlaceCornersAsGiven) {
    Sprite s(sheet_, 0, 0, 16, 16);
    s.SetHotSpot(8, 8);  // ignored by both
    ExpectCorners(Drawn([&] { s.RenderStretch(10, 20, 110, 70); }), {{10, 20}, {110, 20}, {110, 70}, {10, 70}});
    // The four points are taken in vertex order and need not form a rectangle.
    ExpectCorners(Drawn([&] { s.Render4V(1, 2, 30, 4, 35, 40, -5, 38); }), {{1, 2}, {30, 4}, {35, 40}, {-5, 38}});
}

TEST_F(SpriteTest, CopiesHoldTheirOwnTextureReference) {
    // Others hold the texture already, among them the manager and the fixture, so the checks count
    // from here.
    const int base = sheet_->GetRefCount();
    {
        Sprite a(sheet_, 0, 0, 8, 8);
        EXPECT_EQ(sheet_->GetRefCount(), base + 1);
        Sprite b(a);
        EXPECT_EQ(sheet_->GetRefCount(), base + 2);
        Sprite c(TexturePtr(), 0, 0, 1, 1);
        // Assigning over a sprite without a texture takes one more reference, and clearing the
        // texture two lines down gives back that one alone.
        c = a;
        EXPECT_EQ(sheet_->GetRefCount(), base + 3);
        c.SetTexture(TexturePtr());
        EXPECT_EQ(sheet_->GetRefCount(), base + 2);
    }
    EXPECT_EQ(sheet_->GetRefCount(), base);
}

TEST_F(SpriteTest, ASpriteKeepsItsTextureAliveAfterShutdownAndThenDrawsUntextured) {
    Sprite s(sheet_, 0, 0, 8, 8);
    // The fixture's pointer has to go as well, or the sprite would not be the last owner and the
    // count at the end would not be 1.
    sheet_.reset();
    RM::UnloadAll();
    const hgeQuad q = Drawn([&] { s.Render(0, 0); });
    // The object outlives UnloadAll but its platform texture does not, so the handle is 0 and the
    // quad is still drawn.
    EXPECT_EQ(q.tex, 0u);
    EXPECT_EQ(s.GetTexture()->GetRefCount(), 1);
}

TEST_F(SpriteTest, TheDefaultTextureShowsWholeUntilAFrameIsChosen) {
    // The rectangle given here sets the size but not the coordinates: on the default texture these
    // span 0 to 1 until SetFrame or SetTextureRect computes them.
    Sprite s(FindTexture("texture.default"), 10, 10, 64, 32);
    hgeQuad q = Drawn([&] { s.Render(0, 0); });
    EXPECT_EQ(q.v[0].tx, 0);
    EXPECT_EQ(q.v[0].ty, 0);
    EXPECT_EQ(q.v[2].tx, 1);
    EXPECT_EQ(q.v[2].ty, 1);
    // A 64-wide frame does not fit the 2-texel image: it wraps to the next row at x 0.
    s.SetFrame(0);
    q = Drawn([&] { s.Render(0, 0); });
    EXPECT_EQ(q.v[0].tx, 0);
    // The wrapped row starts at y 10 + 32 = 42, and 42 over the 2 texels of the image is 21.
    // Likewise the right edge is 64 / 2 = 32.
    EXPECT_EQ(q.v[0].ty, 21);
    EXPECT_EQ(q.v[2].tx, 32);
    s.SetTexture(FindTexture("texture.default"));  // same size, yet the whole texture again
    q = Drawn([&] { s.Render(0, 0); });
    EXPECT_EQ(q.v[2].tx, 1);
    EXPECT_EQ(q.v[2].ty, 1);
    s.SetTextureRect(1, 1, 1, 1);
    q = Drawn([&] { s.Render(0, 0); });
    // Texel 1 of 2 is 0.5, so the explicit rectangle replaced the whole-texture coordinates.
    EXPECT_EQ(q.v[0].tx, 0.5f);
}

// ---- GetSprite

TEST_F(SpriteTest, DescriptorGivesTextureFrameHotSpotFlipsBlendAndFrames) {
    RunLua(R"(IMAGES = { hero = { tex = 'sheet', x = 128, y = 0, w = 64, h = 32, hot_spot = { 10, 5 },
                                  blend_mode = 3, frames = 8, h_flip = true } })");
    const SpritePtr s = GetSprite("hero", false);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GetTexture(), sheet_);
    EXPECT_EQ(s->GetBlendMode(), 3);
    float hx, hy;
    s->GetHotSpot(&hx, &hy);
    EXPECT_EQ(hx, 10);  // flipped without mirroring the hot spot
    EXPECT_EQ(hy, 5);
    const hgeQuad q = Drawn([&] { s->Render(100, 100); });
    ExpectCorners(q, {{90, 95}, {154, 95}, {154, 127}, {90, 127}});
    // The frame spans texels 128 to 192 and h_flip swaps its sides.
    ExpectTexels(q, {{192, 0}, {128, 0}, {128, 32}, {192, 32}});
    EXPECT_EQ(q.blend, 3);
    EXPECT_EQ(q.tex, sheet_->GetHandle());
    s->SetFrame(2);
    EXPECT_EQ(FrameAt(*s).x, 0);
    EXPECT_EQ(FrameAt(*s).y, 32);
    EXPECT_TRUE(LogText().empty()) << LogText();

    // Every call builds an independent sprite.
    const SpritePtr t = GetSprite("hero", false);
    EXPECT_NE(t, s);
    // The first sprite was moved to frame 2 at x 0 above, while this one starts at its
    // descriptor's x, so no frame state is shared.
    EXPECT_EQ(FrameAt(*t).x, 128);
}

TEST_F(SpriteTest, RelativeHotSpotIsAFractionOfTheFrameAndBlendDefaultsToZero) {
    // Without x and y the frame starts at texel (0, 0), and the number 1 switches v_flip on just
    // as true would.
    RunLua("IMAGES = { r = { tex = 'sheet', w = 64, h = 32, hot_spot = { 0.5, 0.25 }, hot_stop_relative = true,"
           " v_flip = 1 } }");
    const SpritePtr s = GetSprite("r", false);
    float hx, hy;
    s->GetHotSpot(&hx, &hy);
    // 0.5 * 64 = 32 and 0.25 * 32 = 8.
    EXPECT_EQ(hx, 32);
    EXPECT_EQ(hy, 8);
    const hgeQuad q = Drawn([&] { s->Render(0, 0); });
    // A sprite built directly starts with blend 2, so an entry without blend_mode does not keep
    // that default.
    EXPECT_EQ(q.blend, 0);
    ExpectTexels(q, {{0, 32}, {64, 32}, {64, 0}, {0, 0}});
}

TEST_F(SpriteTest, TextureBoundedTakesTheWholeImage) {
    // The x, y, w and h given here differ from the image on purpose: with texture_bounded they
    // must have no effect.
    RunLua("IMAGES = { b = { tex = 'later', texture_bounded = true, x = 5, y = 5, w = 1, h = 1,"
           " hot_spot = { 0.5, 0.5 }, hot_stop_relative = true } }");
    // Loaded on request: the size is the image's.
    const SpritePtr s = GetSprite("b", true);
    EXPECT_TRUE(FindTexture("later")->IsLoaded());
    float x, y, w, h;
    s->GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 16);
    float hx, hy;
    s->GetHotSpot(&hx, &hy);
    // The fractions apply to the size taken from the image, not to the 1x1 of the entry: 0.5 * 32
    // = 16 and 0.5 * 16 = 8.
    EXPECT_EQ(hx, 16);
    EXPECT_EQ(hy, 8);
    const hgeQuad q = Drawn([&] { s->Render(0, 0); });
    EXPECT_EQ(q.v[2].tx, 1);
    EXPECT_EQ(q.v[2].ty, 1);
}

TEST_F(SpriteTest, WithoutLoadTheTextureStaysUnloadedAndTheSpriteDrawsUntextured) {
    RunLua("IMAGES = { l = { tex = 'later', w = 8, h = 8, hot_spot = { 0, 0 } } }");
    const SpritePtr s = GetSprite("l", false);
    EXPECT_FALSE(FindTexture("later")->IsLoaded());
    // The quad is still handed over, with handle 0 because nothing has loaded the texture.
    EXPECT_EQ(Drawn([&] { s->Render(0, 0); }).tex, 0u);
}

TEST_F(SpriteTest, AMissingTextureIsLoggedAndFallsBackToTheWholeDefault) {
    RunLua("IMAGES = { m = { tex = 'nope', x = 4, y = 4, w = 20, h = 10, hot_spot = { 0, 0 } } }");
    const SpritePtr s = GetSprite("m", true);
    EXPECT_EQ(CountLog(Line("Error", "can't find resouce : nope")), 1) << LogText();
    EXPECT_EQ(s->GetTexture(), FindTexture("texture.default"));
    const hgeQuad q = Drawn([&] { s->Render(0, 0); });
    EXPECT_EQ(q.tex, FindTexture("texture.default")->GetHandle());
    EXPECT_EQ(q.v[0].tx, 0);
    EXPECT_EQ(q.v[2].tx, 1);
    // The size still comes from the entry, 20x10, so the default texture is stretched over the
    // area the missing image would have covered.
    ExpectCorners(q, {{0, 0}, {20, 0}, {20, 10}, {0, 10}});
}

TEST_F(SpriteTest, TextureBoundedWithoutAnyTextureIs50SquareAndWarns) {
    // The reset comes after the fixture's set-up and removes the textures that it registered, so
    // both the named lookup and the fallback miss and log one error each.
    ztest::ResetResources();  // not even the default texture
    RunLua("IMAGES = { n = { tex = 'nope', texture_bounded = true, hot_spot = { 0, 0 }, name = 'the_n' } }");
    const SpritePtr s = GetSprite("n", false);
    EXPECT_FALSE(s->GetTexture());
    EXPECT_EQ(s->GetWidth(), 50);
    EXPECT_EQ(s->GetHeight(), 50);
    EXPECT_EQ(CountLog(Line("Error", "can't find resouce : nope")), 1) << LogText();
    EXPECT_EQ(CountLog(Line("Error", "can't find resouce : texture.default")), 1) << LogText();
    // The warning shows the entry's own name field, the_n, and not its key n.
    EXPECT_EQ(CountLog(Line("Warning", "texture bounded = true for sprite[the_n] without texture")), 1) << LogText();
    EXPECT_EQ(Drawn([&] { s->Render(0, 0); }).tex, 0u);
}

TEST_F(SpriteTest, MissingOrMalformedEntriesGiveTheOnePixelUntexturedSprite) {
    struct Case {
        const char* lua;
        const char* name;
        // Only a table entry with an unusable hot_spot is reported; an absent entry, one that is
        // not a table, or an IMAGES that is not a table gives the same fallback silently.
        bool logged;
    };
    lua_State* L = z_engine::Lua::Instance().State();
    // Taken before the cases run, so that values left behind by a failed read show as a difference
    // at the end.
    const int stack = lua_gettop(L);
    const Case cases[] = {
        {"IMAGES = {}", "absent", false},
        {"IMAGES = { s = 'not a table' }", "s", false},
        {"IMAGES = 5", "s", false},
        {"IMAGES = nil", "s", false},
        {"IMAGES = { s = { tex = 'sheet', w = 8, h = 8 } }", "s", true},  // no hot_spot
        {"IMAGES = { s = { tex = 'sheet', w = 8, h = 8, hot_spot = 3 } }", "s", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lua);
        RunLua(c.lua);
        // The expected counts are per case, so messages of the case before must not remain.
        Hge().ClearLog();
        SpritePtr s;
        ASSERT_NO_THROW(s = GetSprite(c.name, true));
        ASSERT_TRUE(s);
        EXPECT_FALSE(s->GetTexture());
        float x, y, w, h;
        s->GetTextureRect(&x, &y, &w, &h);
        // This 1x1 rectangle at (1, 1) marks the fallback sprite and cannot be mistaken for the
        // 8x8 frame of the malformed entries.
        EXPECT_EQ(x, 1);
        EXPECT_EQ(y, 1);
        EXPECT_EQ(w, 1);
        EXPECT_EQ(h, 1);
        EXPECT_EQ(CountLog(Line("Error", std::string("bad sprite descriptor : ") + c.name)), c.logged ? 1 : 0)
            << LogText();
        if (!c.logged) {
            EXPECT_TRUE(LogText().empty()) << LogText();
        }
        const hgeQuad q = Drawn([&] { s->Render(0, 0); });
        EXPECT_EQ(q.tex, 0u);
    }
    // The shared Lua stack is balanced after the failures.
    EXPECT_EQ(lua_gettop(L), stack);
}

}  // namespace

namespace {

// Run under the undefined-behaviour sanitizer, an overflow here ends the test program.
TEST_F(SpriteTest, OutOfRangeDescriptorNumbersNeverOverflowFrameArithmetic) {
    // Values no int can hold, in every field that meets integer arithmetic, with frame numbers
    // up to the largest int.
    const char* values[] = {"3e9", "-3e9", "1/0", "-1/0", "0/0", "2^31", "-2^31", "1e-30"};
    // The strings are pasted unquoted into the chunk, so Lua evaluates them: 1/0 gives infinity,
    // 0/0 gives not-a-number, and 2^31 is one more than the largest 32-bit int.
    for (const char* v : values) {
        for (const char* field : {"x", "w"}) {
            SCOPED_TRACE(std::string(field) + " = " + v);
            // The other field gets an ordinary value, so a failure points at the one under test.
            const std::string other = std::string(field) == "x" ? "w = 64" : "x = 0";
            RunLua(std::string("IMAGES = { s = { tex = 'sheet', ") + field + " = " + v + ", " + other +
                   ", y = 0, h = 32, frames = 2147483647, hot_spot = { 0, 0 } } }");
            // With the largest int as the frame count, big frame numbers are not wrapped down to
            // small ones before they enter the arithmetic.
            const SpritePtr s = GetSprite("s", true);
            ASSERT_TRUE(s);
            // The smallest int is written as a subtraction because 2147483648 does not fit an int
            // literal. The resulting frames are not checked, only that the calls come through.
            for (int frame : {0, 1, 6, -1, 2147483646, -2147483647 - 1}) s->SetFrame(frame);
        }
    }
}

}  // namespace
