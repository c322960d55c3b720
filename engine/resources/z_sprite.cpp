/*
 * Draws a rectangle of a texture as one quad, and builds such sprites from Lua descriptors. The
 * setters turn a pixel rectangle or frame number into texture coordinates kept in the quad's
 * vertices, dividing by the texture size SetTexture last measured. The render calls fill in corner
 * positions and meet in Render4V, which passes the quad on through Draw. Flips exist as swapped
 * coordinates, so SetTextureRect and SetFrame, which write them anew, mirror them again.
 */
#include "engine/resources/z_sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include <boost/format.hpp>

#include "engine/core/z_platform.h"
#include "engine/core/z_log.h"

namespace z_engine {

namespace {

// Descriptor floats can hold anything (3e9, inf, nan): where they meet integer arithmetic they are
// truncated and held within the range of an int.
std::int64_t SaturateToInt(float v) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(v)) return 0;
    // The literal rounds to 2147483648 as a float, so whatever passes this test is at most
    // 2147483520 and fits.
    if (v >= 2147483647.0f) return 2147483647;
    if (v <= -2147483648.0f) return -2147483648LL;
    return static_cast<std::int64_t>(v);
}
}  // namespace

Sprite::Sprite(const TexturePtr& texture, float x, float y, float w, float h)
    : tx_(x), ty_(y), width_(w), height_(h) {
    for (hgeVertex& v : quad_.v) {
        v.z = 0.5f;
        v.col = 0xFFFFFFFF;
    }
    quad_.blend = BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_NOZWRITE;
    SetTexture(texture);
}

void Sprite::SetTexCoords(float left, float top, float right, float bottom) {
    quad_.v[0].tx = left;
    quad_.v[0].ty = top;
    quad_.v[1].tx = right;
    quad_.v[1].ty = top;
    quad_.v[2].tx = right;
    quad_.v[2].ty = bottom;
    quad_.v[3].tx = left;
    quad_.v[3].ty = bottom;
}

void Sprite::SetTexture(const TexturePtr& texture) {
    texture_ = texture;
    // Without a created texture the size counts as 1, not 0, because rectangles and frames are
    // divided by it.
    float w = 1.0f;
    float h = 1.0f;
    image_width_ = 1;
    if (texture_ && texture_->GetHandle() != 0) {
        w = static_cast<float>(texture_->GetWidth());
        h = static_cast<float>(texture_->GetHeight());
        image_width_ = texture_->GetImageWidth();
    }
    // tex_width_ starts at 0, so the constructor's call writes the first coordinates. On a 256x128
    // texture the rectangle (64, 32, 64, 32) gives left and top 0.25, right and bottom 0.5.
    if (w != tex_width_ || h != tex_height_) {
        tex_width_ = w;
        tex_height_ = h;
        SetTexCoords(tx_ / w, ty_ / h, (tx_ + width_) / w, (ty_ + height_) / h);
    }
    // A sprite on the fallback texture shows all of it, whatever its frame says.
    if (texture_ && texture_->GetName() == "texture.default") SetTexCoords(0.0f, 0.0f, 1.0f, 1.0f);
}

void Sprite::SetTextureRect(float x, float y, float w, float h, bool adjust_size) {
    tx_ = x;
    ty_ = y;
    if (adjust_size) {
        width_ = w;
        height_ = h;
    }
    SetTexCoords(x / tex_width_, y / tex_height_, (x + w) / tex_width_, (y + h) / tex_height_);
    ReapplyFlips();
}

void Sprite::SetFrame(int n) {
    // A descriptor without "frames" has a count of 0 and a frame narrower than a pixel truncates
    // to 0: both would divide by zero, so each counts as 1. Sums run in 64 bits, on sizes held
    // within an int, so that no descriptor value overflows them.
    const int count = frame_count_ < 1 ? 1 : frame_count_;
    const std::int64_t frame_w = std::max<std::int64_t>(1, SaturateToInt(width_));
    std::int64_t per_row = image_width_ / frame_w;
    // A frame wider than the image, as when the texture is not loaded and the width is 1, gives no
    // whole column.
    if (per_row == 0) per_row = 1;

    // Wraps in both directions: with 8 frames, 9 becomes 1, and -1, whose remainder is -1, becomes
    // 7.
    n %= count;
    if (n < 0) n += count;
    frame_ = n;

    const float image_w = static_cast<float>(image_width_);
    float x = static_cast<float>(n) * width_ + tx_;
    float y = ty_;
    // The first row starts at tx_, later rows at the image's left edge. In an image 256 wide, with
    // tx_ 128 and frames 64 wide, frame 1 stays at x 192. Frame 2 would start at 256: first_row is
    // 2 and m is 0, so it goes to x 0, one row down. Frame 7 has m 5 and, at 4 per row, lands at x
    // 64, two rows down.
    if (x > image_w - width_) {
        const std::int64_t first_row = SaturateToInt(image_w - tx_) / frame_w;
        const std::int64_t m = n - first_row;
        x = static_cast<float>(m % per_row) * width_;
        y = ty_ + static_cast<float>(m / per_row + 1) * height_;
    }
    SetTexCoords(x / tex_width_, y / tex_height_, (x + width_) / tex_width_, (y + height_) / tex_height_);

    ReapplyFlips();
}

// The hot spot is first taken back to its unflipped place with the old flags, then mirrored with
// the new ones, so repeated calls do not add up. With width 100 and hot spot 30, flipping gives 70
// and unflipping returns 30.
void Sprite::SetFlip(bool x, bool y, bool hot_spot_flip) {
    if (hot_spot_flip_ && x_flip_) hot_x_ = width_ - hot_x_;
    if (hot_spot_flip_ && y_flip_) hot_y_ = height_ - hot_y_;
    hot_spot_flip_ = hot_spot_flip;
    if (hot_spot_flip_ && x) hot_x_ = width_ - hot_x_;
    if (hot_spot_flip_ && y) hot_y_ = height_ - hot_y_;

    // Swapping is its own inverse, so only an axis whose state changes is swapped; the flags have
    // to be updated after this comparison.
    MirrorTexCoords(x != x_flip_, y != y_flip_);
    x_flip_ = x;
    y_flip_ = y;
}

void Sprite::MirrorTexCoords(bool x, bool y) {
    hgeVertex* v = quad_.v;
    if (x) {
        std::swap(v[0].tx, v[1].tx);
        std::swap(v[0].ty, v[1].ty);
        std::swap(v[3].tx, v[2].tx);
        std::swap(v[3].ty, v[2].ty);
    }
    if (y) {
        std::swap(v[0].tx, v[3].tx);
        std::swap(v[0].ty, v[3].ty);
        std::swap(v[1].tx, v[2].tx);
        std::swap(v[1].ty, v[2].ty);
    }
}

void Sprite::ReapplyFlips() {
    // The coordinates were just written unmirrored. Only they are mirrored again: going through
    // SetFlip would mirror a flipped hot spot once more on every frame change.
    MirrorTexCoords(x_flip_, y_flip_);
}

void Sprite::SetColor(DWORD color, int vertex) {
    if (vertex == -1) {
        for (hgeVertex& v : quad_.v) v.col = color;
    } else if (vertex >= 0 && vertex < 4) {
        quad_.v[vertex].col = color;
    }
}

void Sprite::SetZ(float z, int vertex) {
    if (vertex == -1) {
        for (hgeVertex& v : quad_.v) v.z = z;
    } else if (vertex >= 0 && vertex < 4) {
        quad_.v[vertex].z = z;
    }
}

void Sprite::GetTextureRect(float* x, float* y, float* w, float* h) const {
    *x = tx_;
    *y = ty_;
    *w = width_;
    *h = height_;
}

// A flip moves the frame's left edge to vertex 1 and its top edge to vertex 3, so those are read
// when flipped, then scaled back to pixels by the texture size.
void Sprite::GetFrameRect(float* x, float* y, float* w, float* h) const {
    *x = tex_width_ * (x_flip_ ? quad_.v[1].tx : quad_.v[0].tx);
    *y = tex_height_ * (y_flip_ ? quad_.v[3].ty : quad_.v[0].ty);
    *w = width_;
    *h = height_;
}

void Sprite::GetHotSpot(float* x, float* y) const {
    *x = hot_x_;
    *y = hot_y_;
}

void Sprite::Draw() {
    HGE* hge = GetHGE();
    // A sprite faded out entirely costs neither a draw nor fill.
    if (!hge || ShowsNothing(quad_.v, 4, quad_.blend)) return;
    // The handle is fetched for each draw because the texture can be loaded, unloaded or reloaded
    // between draws, which changes it.
    quad_.tex = texture_ ? texture_->GetHandle() : 0;
    hge->Gfx_RenderQuad(&quad_);
}

void Sprite::Render(float x, float y) {
    const float left = x - hot_x_;
    const float top = y - hot_y_;
    const float right = x + width_ - hot_x_;
    const float bottom = y + height_ - hot_y_;
    Render4V(left, top, right, top, right, bottom, left, bottom);
}

// Gives the corners relative to the hot spot, which sits at the origin, so scaling and turning
// leave it in place. A sprite 10 wide with hot spot 4 and hscale 2 spans -8 to 12.
void Sprite::Corners(float rotation, float hscale, float vscale, float cx[4], float cy[4]) const {
    const float x1 = -hot_x_ * hscale;
    const float y1 = -hot_y_ * vscale;
    const float x2 = (width_ - hot_x_) * hscale;
    const float y2 = (height_ - hot_y_) * vscale;
    const float px[4] = {x1, x2, x2, x1};
    const float py[4] = {y1, y1, y2, y2};
    if (rotation != 0.0f) {
        const float c = std::cos(rotation);
        const float s = std::sin(rotation);
        for (int i = 0; i < 4; ++i) {
            cx[i] = px[i] * c - py[i] * s;
            cy[i] = px[i] * s + py[i] * c;
        }
    } else {
        for (int i = 0; i < 4; ++i) {
            cx[i] = px[i];
            cy[i] = py[i];
        }
    }
}

void Sprite::RenderEx(float x, float y, float rotation, float hscale, float vscale) {
    float cx[4], cy[4];
    Corners(rotation, hscale, vscale == 0.0f ? hscale : vscale, cx, cy);
    Render4V(x + cx[0], y + cy[0], x + cx[1], y + cy[1], x + cx[2], y + cy[2], x + cx[3], y + cy[3]);
}

void Sprite::RenderStretch(float x1, float y1, float x2, float y2) { Render4V(x1, y1, x2, y1, x2, y2, x1, y2); }

void Sprite::Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3) {
    quad_.v[0].x = x0;
    quad_.v[0].y = y0;
    quad_.v[1].x = x1;
    quad_.v[1].y = y1;
    quad_.v[2].x = x2;
    quad_.v[2].y = y2;
    quad_.v[3].x = x3;
    quad_.v[3].y = y3;
    Draw();
}

void Sprite::GetBoundingBoxEx(float x, float y, float rotation, float hscale, float vscale, hgeRect& out) const {
    float cx[4], cy[4];
    Corners(rotation, hscale, vscale, cx, cy);
    out.Clear();
    for (int i = 0; i < 4; ++i) out.Encapsulate(x + cx[i], y + cy[i]);
}

namespace {

// A resource of another type casts to null and so counts as missing.
TexturePtr FindTexture(const std::string& name) {
    return boost::dynamic_pointer_cast<Texture>(ResourceManager::Find(name));
}

SpritePtr UntexturedSprite() { return SpritePtr(new Sprite(TexturePtr(), 1, 1, 1, 1)); }

SpritePtr BuildSprite(const LuaRef& entry, bool load_texture) {
    std::string tex_name;
    ReadLuaString(tex_name, entry["tex"]);
    hgeVector hot;
    ReadLuaVector(hot, entry["hot_spot"]);  // required: throws when no table
    int blend = 0;
    ReadLuaInt(blend, entry["blend_mode"]);
    int frames = 0;
    ReadLuaInt(frames, entry["frames"]);
    bool bounded = false;
    ReadLuaBool(bounded, entry["texture_bounded"]);
    bool relative = false;
    ReadLuaBool(relative, entry["hot_stop_relative"]);
    bool h_flip = false;
    ReadLuaBool(h_flip, entry["h_flip"]);
    bool v_flip = false;
    ReadLuaBool(v_flip, entry["v_flip"]);

    TexturePtr texture = FindTexture(tex_name);
    if (!texture) texture = FindTexture("texture.default");
    // Has to come before the sprite is made: the bounded size below and the constructor's
    // SetTexture both read the texture's dimensions, which are unset until its first load.
    if (load_texture && texture) texture->Load();

    float x = 0, y = 0, w = 0, h = 0;
    if (bounded) {
        if (texture) {
            w = static_cast<float>(texture->GetImageWidth());
            h = static_cast<float>(texture->GetImageHeight());
        } else {
            w = h = 50.0f;
            std::string name;
            ReadLuaString(name, entry["name"]);
            Z_LOGF(EngineLog::Warning, boost::format("texture bounded = true for sprite[%1%] without texture") % name);
        }
    } else {
        ReadLuaFloat(x, entry["x"]);
        ReadLuaFloat(y, entry["y"]);
        ReadLuaFloat(w, entry["w"]);
        ReadLuaFloat(h, entry["h"]);
    }
    // The hot spot is given as fractions of the frame, so w and h must be final here: (0.5, 1) on
    // a 64x32 frame becomes (32, 32).
    if (relative) {
        hot.x *= w;
        hot.y *= h;
    }

    SpritePtr sprite(new Sprite(texture, x, y, w, h));
    sprite->SetHotSpot(hot.x, hot.y);
    // With the hot spot flip off, the hot spot stays where the descriptor puts it while the
    // picture mirrors.
    sprite->SetFlip(h_flip, v_flip, false);
    sprite->SetBlendMode(blend);
    sprite->SetFrameCount(frames);
    return sprite;
}

}  // namespace

SpritePtr GetSprite(const std::string& name, bool load_texture) {
    // The table is looked up on each call and no sprite is kept, so callers share no flips,
    // colours or frames.
    const LuaRef images = Lua::Instance().GetGlobal("IMAGES");
    if (!images.IsTable()) return UntexturedSprite();
    const LuaRef entry = images[name];
    if (!entry.IsTable()) return UntexturedSprite();
    try {
        return BuildSprite(entry, load_texture);
    } catch (const Lua::Error&) {
        // A malformed descriptor must not end the frame that asked for it.
        Z_LOGF(EngineLog::Error, boost::format("bad sprite descriptor : %1%") % name);
        return UntexturedSprite();
    }
}

}  // namespace z_engine
