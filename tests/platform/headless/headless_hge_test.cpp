// The headless interface with a layout set: it records what a real window would draw (canvas
// pixels) and hands the engine the scripted pointer in layout units; with no layout both stay
// canvas pixels.
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless_hge.h"

namespace {

hgeQuad Rect(float x0, float y0, float x1, float y1) {
    hgeQuad q;
    const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    for (int i = 0; i < 4; ++i) {
        q.v[i].x = xs[i];
        q.v[i].y = ys[i];
        q.v[i].tx = static_cast<float>(i) / 4;
    }
    return q;
}

class HeadlessLayoutTest : public ::testing::Test {
protected:
    // A canvas of the size, with the layout (0 x 0: none).
    void Open(int canvas_w, int canvas_h, int layout_w, int layout_h) {
        hge_.System_SetState(HGE_WINDOWED, true);
        hge_.System_SetState(HGE_SCREENWIDTH, canvas_w);
        hge_.System_SetState(HGE_SCREENHEIGHT, canvas_h);
        hge_.System_SetState(LayoutWidthState, layout_w);
        hge_.System_SetState(LayoutHeightState, layout_h);
        ASSERT_TRUE(hge_.System_Initiate());
    }
    // The corners of one quad drawn in a scene, as recorded.
    std::vector<float> Drawn(const hgeQuad& quad) {
        EXPECT_TRUE(hge_.Gfx_BeginScene(0));
        hge_.Gfx_RenderQuad(&quad);
        hge_.Gfx_EndScene();
        std::vector<float> corners;
        if (hge_.Quads().size() != 1) return corners;
        for (const hgeVertex& v : hge_.Quads()[0].v) corners.insert(corners.end(), {v.x, v.y});
        return corners;
    }
    HeadlessHge hge_;
};

TEST_F(HeadlessLayoutTest, QuadsAreRecordedWhereTheCanvasShowsThem) {
    struct Case {
        const char* name;
        int canvas_w, canvas_h, layout_w, layout_h;
        std::vector<float> corners;  // of the layout rectangle, and of a quad beyond its left edge
    };
    const Case cases[] = {
        {"1366x768: a margin of 171 on each side", 1366, 768, 1024, 768,
         {171, 0, 1195, 0, 1195, 768, 171, 768, 0, 0, 171, 0, 171, 768, 0, 768}},
        {"1280x720: scaled, a margin of 160", 1280, 720, 1024, 768,
         {160, 0, 1120, 0, 1120, 720, 160, 720, 0.0f, 0, 160, 0, 160, 720, 0.0f, 720}},
        {"1024x768: in place", 1024, 768, 1024, 768,
         {0, 0, 1024, 0, 1024, 768, 0, 768, -171, 0, 0, 0, 0, 768, -171, 768}},
        {"no layout: in place", 1366, 768, 0, 0,
         {0, 0, 1024, 0, 1024, 768, 0, 768, -171, 0, 0, 0, 0, 768, -171, 768}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hge_.System_Shutdown();
        Open(c.canvas_w, c.canvas_h, c.layout_w, c.layout_h);
        std::vector<float> got = Drawn(Rect(0, 0, 1024, 768));
        // A wide background's strip left of the layout fills the left margin: 171 units, or
        // 160 / 0.9375 on the scaled canvas.
        const float margin = c.canvas_w == 1280 ? 170.6667f : 171;
        const std::vector<float> left = Drawn(Rect(-margin, 0, 0, 768));
        got.insert(got.end(), left.begin(), left.end());
        ASSERT_EQ(got.size(), c.corners.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.corners[i], 0.01f) << "value " << i;
    }
    // Only positions move.
    const hgeQuad quad = Rect(10, 20, 30, 40);
    Drawn(quad);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(hge_.Quads()[0].v[i].tx, quad.v[i].tx);
}

TEST_F(HeadlessLayoutTest, ThePointerReadsInLayoutUnitsAndIsPutBackWhereItWas) {
    Open(1280, 720, 1024, 768);
    // The window's pixel (640, 360), its centre, is the layout's centre.
    hge_.SetMouse(640, 360);
    hge_.SetKey(HGEK_LBUTTON, true);
    hgeInputEvent moved;
    moved.type = INPUT_MOUSEMOVE;
    moved.x = 0;
    moved.y = 720;
    hge_.PushEvent(moved);
    hge_.System_SetState(HGE_FRAMEFUNC, +[] { return true; });
    ASSERT_TRUE(hge_.System_Start());

    float x = 0, y = 0;
    hge_.Input_GetMousePos(&x, &y);
    EXPECT_FLOAT_EQ(x, 512);
    EXPECT_FLOAT_EQ(y, 384);
    hgeInputEvent e;
    ASSERT_TRUE(hge_.Input_GetEvent(&e));
    EXPECT_EQ(e.type, INPUT_MBUTTONDOWN);
    EXPECT_FLOAT_EQ(e.x, 512);
    EXPECT_FLOAT_EQ(e.y, 384);
    ASSERT_TRUE(hge_.Input_GetEvent(&e));
    EXPECT_EQ(e.type, INPUT_MOUSEMOVE);
    // The window's bottom-left corner: in the left margin, 160 / 0.9375 units left of the layout.
    EXPECT_NEAR(e.x, -170.6667f, 1e-3f);
    EXPECT_FLOAT_EQ(e.y, 768);
    EXPECT_FALSE(hge_.Input_GetEvent(nullptr));

    // Set in layout units, the pointer lands on the canvas pixel that reads back as them.
    hge_.Input_SetMousePos(-170.6667f, 0);
    hge_.Input_GetMousePos(&x, &y);
    EXPECT_NEAR(x, -170.6667f, 1e-3f);
    EXPECT_FLOAT_EQ(y, 0);
    hge_.SetKey(HGEK_LBUTTON, false);  // the event carries the pointer's canvas position
    hge_.System_SetState(LayoutWidthState, 0);
    ASSERT_TRUE(hge_.System_Start());
    ASSERT_TRUE(hge_.Input_GetEvent(&e));
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_FLOAT_EQ(e.y, 0);
}

// Clicks queued between two frames read, frame by frame, where each happened, in layout units
// as the pointer always is.
TEST_F(HeadlessLayoutTest, QueuedClicksReadWhereTheyHappenedInLayoutUnits) {
    Open(1280, 720, 1024, 768);
    hge_.System_SetState(HGE_FRAMEFUNC, +[] { return true; });
    hge_.SetMouse(640, 360);
    hge_.SetKey(HGEK_LBUTTON, true);
    hge_.SetKey(HGEK_LBUTTON, false);
    hge_.SetMouse(160, 0);
    hge_.SetKey(HGEK_LBUTTON, true);
    hge_.SetKey(HGEK_LBUTTON, false);
    hge_.SetMouse(1120, 720);
    struct Frame {
        bool down;
        float x, y;
    };
    for (const Frame f : {Frame{true, 512, 384}, Frame{false, 512, 384}, Frame{true, 0, 0}, Frame{false, 1024, 768}}) {
        ASSERT_TRUE(hge_.System_Start());
        EXPECT_EQ(hge_.Input_GetKeyState(HGEK_LBUTTON), f.down);
        float x = -1, y = -1;
        hge_.Input_GetMousePos(&x, &y);
        EXPECT_FLOAT_EQ(x, f.x);
        EXPECT_FLOAT_EQ(y, f.y);
    }
}

}  // namespace
