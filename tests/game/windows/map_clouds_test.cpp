// The world map's drifting clouds around a window opened over the map and closed again: each cloud
// is drawn once a frame, never as copies a few pixels apart.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "engine/scene/z_sprite_node.h"
#include "game/scenery/map_ambient_anims.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using ztest::DialogRunTest;

struct Look {
    HTEXTURE tex = 0;
    float u = 0, v = 0;
};

// The texture and the corner of a cloud kind's picture, from the node of its first chain.
Look LookOf(int kind) {
    const MapAnimKind& k = A33_AnimKind(kind);
    if (k.chains.ChainCount() == 0) return {};
    const auto sprite = boost::dynamic_pointer_cast<z_engine::SpriteNode>(k.chains.NodeA(0));
    if (!sprite || !sprite->sprite.GetTexture()) return {};
    float x = 0, y = 0, w = 0, h = 0;
    sprite->sprite.GetTextureRect(&x, &y, &w, &h);
    const z_engine::TexturePtr& t = sprite->sprite.GetTexture();
    return {t->GetHandle(), x / static_cast<float>(t->GetWidth()), y / static_cast<float>(t->GetHeight())};
}

TEST_F(DialogRunTest, TheMapsCloudsAreDrawnOnceEachAfterTheAwardsClose) {
    ClickMap(ztest::kMapMenu);
    WaitOpen(21);
    ClickElement(21, "a21_awards_2");
    WaitOpen(25);
    WaitFrames(30);
    ClickElement(25, "a25_ok");
    WaitClosed(25);
    // Three seconds of frames after the close, each looked at.
    Then([this, frame = 0, looked = 0]() mutable {
        for (int kind = 0; kind < 2; ++kind) {
            const Look look = LookOf(kind);
            if (look.tex == 0) continue;
            std::vector<hgeVertex> corners;
            for (const hgeQuad& q : hge_->Quads())
                if (q.tex == look.tex && std::fabs(q.v[0].tx - look.u) < 1e-4f && std::fabs(q.v[0].ty - look.v) < 1e-4f)
                    corners.push_back(q.v[0]);
            looked += !corners.empty();
            for (std::size_t i = 0; i < corners.size(); ++i)
                for (std::size_t j = i + 1; j < corners.size(); ++j)
                    EXPECT_FALSE(std::fabs(corners[i].x - corners[j].x) < 40 && std::fabs(corners[i].y - corners[j].y) < 40)
                        << "frame " << frame << ": cloud kind " << kind << " drawn at (" << corners[i].x << ", "
                        << corners[i].y << ") and (" << corners[j].x << ", " << corners[j].y << ")";
        }
        if (++frame < 150) return false;
        EXPECT_GT(looked, 0) << "no cloud was drawn";
        return true;
    });
    EXPECT_TRUE(RunSteps());
}

}  // namespace
