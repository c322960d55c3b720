// Where the parts of a window stand as last drawn on the headless backend: a text's laid-out
// block, a picture's rectangle and the part of it its texture covers.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/z_sprite_node.h"
#include "engine/scene/z_text_node.h"
#include "platform/headless/headless_hge.h"

namespace ztest {

struct NodeBox {
    float l = 0, t = 0, r = 0, b = 0;
    std::string what;
    float Area() const { return (r - l) * (b - t); }
    float Width() const { return r - l; }
    bool Overlaps(const NodeBox& o, float slack) const {
        return l + slack < o.r && o.l + slack < r && t + slack < o.b && o.t + slack < b;
    }
    bool Inside(const NodeBox& o, float slack) const {
        return l >= o.l - slack && r <= o.r + slack && t >= o.t - slack && b <= o.b + slack;
    }
};

inline std::ostream& operator<<(std::ostream& os, const NodeBox& b) {
    return os << "\"" << b.what << "\" [" << b.l << ", " << b.t << " - " << b.r << ", " << b.b << "]";
}

inline std::string NarrowText(const std::wstring& w) {
    std::string s;
    for (wchar_t c : w) s += c < 128 ? static_cast<char>(c) : '?';
    return s;
}

// Drawn at least this opaque, a node counts as read.
constexpr float kReadAlpha = 0.5f;

inline bool SeenNode(const z_engine::NodePtr& n, float min_alpha = kReadAlpha) {
    return n && n->IsEffectivelyVisible() && n->GetAbsoluteTransform().color.a > min_alpha;
}

// The laid-out block of a text node around its place, as its alignment puts it.
inline NodeBox TextNodeBox(const z_engine::TextNode& text) {
    const z_engine::NodeTransform& a = text.GetAbsoluteTransform();
    const float w = text.GetTextWidth() * std::fabs(a.hscale), h = text.GetTextHeight() * std::fabs(a.vscale);
    NodeBox b;
    b.l = text.GetHAlign() == z_engine::TextNode::kCenter ? a.x - w / 2
          : text.GetHAlign() == z_engine::TextNode::kRight ? a.x - w
                                                            : a.x;
    b.t = text.GetVAlign() == z_engine::TextNode::kMiddle ? a.y - h / 2
          : text.GetVAlign() == z_engine::TextNode::kBottom ? a.y - h
                                                             : a.y;
    b.r = b.l + w;
    b.b = b.t + h;
    b.what = NarrowText(text.GetText());
    return b;
}

inline NodeBox SpriteNodeBox(const z_engine::SpriteNode& s, const std::string& what) {
    const z_engine::NodeTransform& a = s.GetAbsoluteTransform();
    float hx = 0, hy = 0;
    s.sprite.GetHotSpot(&hx, &hy);
    const float x0 = a.x - hx * a.hscale, x1 = a.x + (s.sprite.GetWidth() - hx) * a.hscale;
    const float y0 = a.y - hy * a.vscale, y1 = a.y + (s.sprite.GetHeight() - hy) * a.vscale;
    return NodeBox{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), what};
}

// The part of a sprite its texture covers (alpha over a quarter): a glow or a button's picture
// has clear margins.
inline NodeBox OpaqueNodeBox(const z_engine::SpriteNode& s, const std::string& what) {
    const NodeBox whole = SpriteNodeBox(s, what);
    const z_engine::TexturePtr& texture = s.sprite.GetTexture();
    HeadlessHge* hge = GetHeadlessHge();
    if (!texture || !hge || texture->GetHandle() == 0) return whole;
    const std::vector<DWORD> texels = hge->TexturePixels(texture->GetHandle());
    const int pitch = texture->GetWidth();
    float rx = 0, ry = 0, rw = 0, rh = 0;
    s.sprite.GetTextureRect(&rx, &ry, &rw, &rh);
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = 0; y < static_cast<int>(rh); ++y)
        for (int x = 0; x < static_cast<int>(rw); ++x) {
            const std::size_t at = static_cast<std::size_t>(static_cast<int>(ry) + y) * pitch + static_cast<int>(rx) + x;
            if (at < texels.size() && (texels[at] >> 24) > 64) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
            }
        }
    if (x1 < 0) return whole;
    const float sx = (whole.r - whole.l) / rw, sy = (whole.b - whole.t) / rh;
    return NodeBox{whole.l + x0 * sx, whole.t + y0 * sy, whole.l + x1 * sx, whole.t + y1 * sy, what};
}

// The visible texts and the covered parts of the visible pictures under a node, each picture
// named by the node's own name in the tree (its id) when it has one.
inline void CollectNodeBoxes(const z_engine::NodePtr& n, std::vector<NodeBox>& texts, std::vector<NodeBox>& pictures) {
    if (!SeenNode(n)) return;
    if (n->GetType() == z_engine::TextNode::kTypeId) {
        const auto& text = static_cast<const z_engine::TextNode&>(*n);
        if (text.GetFont() && text.GetText().find_first_not_of(L" \n\t") != std::wstring::npos)
            texts.push_back(TextNodeBox(text));
    } else if (auto sprite = boost::dynamic_pointer_cast<z_engine::SpriteNode>(n); sprite && sprite->sprite.GetTexture()) {
        pictures.push_back(OpaqueNodeBox(*sprite, "picture"));
    }
    for (int i = 0; i < n->GetChildCount(); ++i) CollectNodeBoxes(n->GetChild(i), texts, pictures);
}

}  // namespace ztest
