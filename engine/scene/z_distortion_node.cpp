/*
 * Holds a grid of vertices in the node's own space and draws it as quads. SetGrid, SetTextureRect
 * and SetAlgorithm put the mesh at rest; Update lets the algorithm displace and colour it through
 * the IDistortionMesh calls. Render applies the node's transform on the way out, so the stored
 * mesh is never changed by drawing. The cell sizes tie these together and must be recomputed
 * whenever the grid or rectangle changes.
 */
#include "engine/scene/z_distortion_node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/z_lua.h"
#include "engine/core/z_platform.h"
#include "engine/core/z_random.h"
#include "engine/resources/z_sprite.h"

namespace z_engine {

namespace {
const hgeVertex kNoVertex{};
}  // namespace

DistortionNode::DistortionNode() = default;

// The vertices are copied as they stand, so a clone starts with the same deformation. The
// algorithm is cloned because two nodes sharing one would both advance it.
DistortionNode::DistortionNode(const DistortionNode& other)
    : BasicNode(other),
      IDistortionMesh(other),
      algorithm_(other.algorithm_ ? other.algorithm_->Clone() : nullptr),
      vertices_(other.vertices_),
      rows_(other.rows_),
      columns_(other.columns_),
      cell_width_(other.cell_width_),
      cell_height_(other.cell_height_),
      rect_x_(other.rect_x_),
      rect_y_(other.rect_y_),
      rect_w_(other.rect_w_),
      rect_h_(other.rect_h_),
      quad_(other.quad_),
      texture_(other.texture_) {}

NodePtr DistortionNode::Clone() const { return NodePtr(new DistortionNode(*this)); }

void DistortionNode::Load(const LuaRef& descriptor) {
    const std::string image = descriptor["image"].ToString();
    const int rows = descriptor["rows"].ToInt();
    const int columns = descriptor["columns"].ToInt();
    // Laid out over the default rectangle first, then again over the image's.
    SetGrid(rows, columns);
    SetImage(image);
    // Assigned without a further reset, as SetImage has just put the mesh at rest. A descriptor
    // without the table leaves the current algorithm in place.
    const LuaRef algorithm = descriptor["algorithm"];
    if (algorithm.IsTable()) algorithm_ = CreateDistortionAlgorithm(algorithm);
}

void DistortionNode::Update() {
    if (algorithm_) algorithm_->Apply(*this, EngineTime::GetDelta());
}

void DistortionNode::Render() {
    HGE* hge = GetHGE();
    if (!hge || rows_ < 2 || columns_ < 2) return;
    const NodeTransform& t = GetAbsoluteTransform();
    const float s = std::sin(t.angle), c = std::cos(t.angle);
    quad_.tex = texture_ ? texture_->GetHandle() : 0;
    // One quad per cell: 4 rows and 5 columns give 3 x 4 = 12 quads.
    for (int r = 0; r + 1 < rows_; ++r) {
        for (int k = 0; k + 1 < columns_; ++k) {
            const std::size_t idx = Index(k, r), below = Index(k, r + 1);
            // The corners run around the cell from the top left. With 3 columns, cell (1, 0) uses
            // vertices 1, 2, 5 and 4.
            const std::size_t corners[4] = {idx, idx + 1, below + 1, below};
            for (int j = 0; j < 4; ++j) {
                const hgeVertex& m = vertices_[corners[j]];
                hgeVertex& v = quad_.v[j];
                const float px = m.x * t.hscale, py = m.y * t.vscale;
                // Scaled first, then rotated about the node's origin, then moved. At a quarter
                // turn the point (10, 0) lands at (t.x, t.y + 10).
                v.x = px * c + t.x - py * s;
                v.y = px * s + t.y + py * c;
                v.z = m.z;
                v.tx = m.tx;
                v.ty = m.ty;
                v.col = (hgeColorRGB(m.col) * t.color).GetHWColor();
            }
            if (!ShowsNothing(quad_.v, 4, quad_.blend)) hge->Gfx_RenderQuad(&quad_);
        }
    }
}

// Negative counts become 0. The vertices are allocated before ResetMesh writes to them, and
// references from GetVertex do not survive this call.
void DistortionNode::SetGrid(int rows, int columns) {
    rows_ = std::max(rows, 0);
    columns_ = std::max(columns, 0);
    vertices_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), hgeVertex());
    LayOut();
    ResetMesh();
}

// Five columns over a width of 100 make four cells of 25, which puts the last vertex exactly on
// the right edge.
void DistortionNode::LayOut() {
    // A single row or column has no cell to divide the rectangle into: it keeps the whole size.
    cell_width_ = rect_w_ / static_cast<float>(std::max(columns_ - 1, 1));
    cell_height_ = rect_h_ / static_cast<float>(std::max(rows_ - 1, 1));
}

void DistortionNode::ResetMesh() {
    float tex_w = rect_w_, tex_h = rect_h_;
    if (texture_ && texture_->GetWidth() > 0 && texture_->GetHeight() > 0) {
        tex_w = static_cast<float>(texture_->GetWidth());
        tex_h = static_cast<float>(texture_->GetHeight());
    }
    // Keeps the divisions below from dividing by zero when there is no texture and the rectangle
    // is empty.
    if (tex_w == 0) tex_w = 1;
    if (tex_h == 0) tex_h = 1;
    for (int i = 0; i < rows_; ++i) {
        for (int k = 0; k < columns_; ++k) {
            hgeVertex& v = vertices_[Index(k, i)];
            v.x = static_cast<float>(k) * cell_width_;
            v.y = static_cast<float>(i) * cell_height_;
            v.z = 0.5f;
            v.col = 0xFFFFFFFF;
            // Texture coordinates are fractions of the whole texture. In a 128 pixel wide texture,
            // a rectangle at 64 with a vertex at x 32 gives 96 / 128 = 0.75.
            v.tx = (v.x + rect_x_) / tex_w;
            v.ty = (v.y + rect_y_) / tex_h;
        }
    }
}

void DistortionNode::SetImage(const std::string& name) {
    const SpritePtr sprite = GetSprite(name, true);
    float x, y, w, h;
    sprite->GetTextureRect(&x, &y, &w, &h);
    // The texture is set before the rectangle, because the mesh reset there divides by the
    // texture's size.
    SetTexture(sprite->GetTexture());
    SetTextureRect(x, y, w, h);
    SetBlendMode(sprite->GetBlendMode());
}

void DistortionNode::SetTextureRect(float x, float y, float width, float height) {
    rect_x_ = x;
    rect_y_ = y;
    rect_w_ = width;
    rect_h_ = height;
    LayOut();
    ResetMesh();
}

void DistortionNode::GetTextureRect(float* x, float* y, float* width, float* height) const {
    *x = rect_x_;
    *y = rect_y_;
    *width = rect_w_;
    *height = rect_h_;
}

// The reset removes what the previous algorithm did to the mesh. With an empty pointer the image
// then stays still.
void DistortionNode::SetAlgorithm(const DistortionAlgorithmPtr& algorithm) {
    algorithm_ = algorithm;
    ResetMesh();
}

// Reference 0 measures from the vertex's rest place, 1 from the middle of the mesh, and other
// values from its origin. With 5 columns of width 25 and dx 10, column 1 goes to x 35, 60 or 10.
// Texture coordinates are untouched, so the image stretches with the vertex.
void DistortionNode::SetDisplacement(int column, int row, float dx, float dy, int reference) {
    if (!Inside(column, row)) return;
    hgeVertex& v = vertices_[Index(column, row)];
    if (reference == 0) {
        v.x = dx + static_cast<float>(column) * cell_width_;
        v.y = dy + static_cast<float>(row) * cell_height_;
    } else if (reference == 1) {
        v.x = dx + cell_width_ * static_cast<float>(columns_ - 1) / 2;
        v.y = dy + cell_height_ * static_cast<float>(rows_ - 1) / 2;
    } else {
        v.x = dx;
        v.y = dy;
    }
}

void DistortionNode::SetVertexColor(int column, int row, const hgeColorRGB& color) {
    if (!Inside(column, row)) return;
    vertices_[Index(column, row)].col = color.GetHWColor();
}

const hgeVertex& DistortionNode::GetVertex(int column, int row) const {
    if (!Inside(column, row)) return kNoVertex;
    return vertices_[Index(column, row)];
}

// Unlike ResetMesh it takes the colour from the caller and does not recompute the texture
// coordinates.
void DistortionNode::Clear(const hgeColorRGB& color) {
    const DWORD col = color.GetHWColor();
    for (int i = 0; i < rows_; ++i) {
        for (int k = 0; k < columns_; ++k) {
            hgeVertex& v = vertices_[Index(k, i)];
            v.x = static_cast<float>(k) * cell_width_;
            v.y = static_cast<float>(i) * cell_height_;
            v.z = 0.5f;
            v.col = col;
        }
    }
}

}  // namespace z_engine
