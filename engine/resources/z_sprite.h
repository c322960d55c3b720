// The engine's drawable image: one textured quad with a frame rectangle, hot spot, flips, colours,
// blend mode and a frame count for strips and grids of equal frames; built from "IMAGES".
#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

#include "engine/core/z_lua.h"
#include "engine/resources/z_texture.h"
#include "platform/hge/hge_color.h"
#include "platform/hge/hge_rect.h"
#include "platform/hge/hge_types.h"

namespace z_engine {

class Sprite {
public:
    // Opaque white, z 0.5, alpha blending, hot spot (0, 0), one frame.
    Sprite(const TexturePtr& texture, float x, float y, float w, float h);

    void SetTexture(const TexturePtr& texture);
    const TexturePtr& GetTexture() const { return texture_; }
    // The frame rectangle in texture pixels; the size changes only with adjust_size.
    void SetTextureRect(float x, float y, float w, float h, bool adjust_size = true);
    // Frames continue right of frame 0 and wrap to the next rows at the image's width.
    void SetFrame(int n);
    void SetFrameCount(int n) { frame_count_ = n; }
    void SetFlip(bool x, bool y, bool hot_spot_flip = false);
    void SetColor(DWORD color, int vertex = -1);  // vertex 0..3, or -1 for all four
    void SetZ(float z, int vertex = -1);
    void SetBlendMode(int blend) { quad_.blend = blend; }
    void SetHotSpot(float x, float y) {
        hot_x_ = x;
        hot_y_ = y;
    }

    int GetBlendMode() const { return quad_.blend; }
    void GetTextureRect(float* x, float* y, float* w, float* h) const;
    // The current frame's position, read back from the texture coordinates.
    void GetFrameRect(float* x, float* y, float* w, float* h) const;
    float GetWidth() const { return width_; }
    float GetHeight() const { return height_; }
    void GetHotSpot(float* x, float* y) const;

    // Each draw hands one quad to the platform; (x, y) names the hot spot.
    void Render(float x, float y);
    // Rotation in radians about the hot spot; vscale 0 takes hscale.
    void RenderEx(float x, float y, float rotation, float hscale = 1.0f, float vscale = 0.0f);
    void RenderStretch(float x1, float y1, float x2, float y2);
    // Corners in quad order: top-left, top-right, bottom-right, bottom-left.
    void Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3);
    // The box around RenderEx's corners; here vscale 0 is a zero height.
    void GetBoundingBoxEx(float x, float y, float rotation, float hscale, float vscale, hgeRect& out) const;

private:
    void SetTexCoords(float left, float top, float right, float bottom);
    void MirrorTexCoords(bool x, bool y);
    void ReapplyFlips();
    void Draw();
    void Corners(float rotation, float hscale, float vscale, float cx[4], float cy[4]) const;

    TexturePtr texture_;
    hgeQuad quad_;
    float tx_ = 0, ty_ = 0;
    float width_ = 0, height_ = 0;
    float tex_width_ = 0, tex_height_ = 0;
    float hot_x_ = 0, hot_y_ = 0;
    bool x_flip_ = false, y_flip_ = false, hot_spot_flip_ = false;
    int frame_count_ = 1;
    int frame_ = 0;
    int image_width_ = 1;
};

using SpritePtr = boost::shared_ptr<Sprite>;

// A new sprite from the "IMAGES" entry of that name; load_texture loads its texture now. A missing
// entry gives a 1x1 untextured sprite; so does a malformed one, which is logged.
SpritePtr GetSprite(const std::string& name, bool load_texture);

}  // namespace z_engine
