// The distortion node: one image drawn as a grid mesh of rows x columns vertices, each with its
// own position and colour, so that the image can ripple, wave, twist or pulse. The node keeps,
// resets and draws the mesh; an optional distortion algorithm moves and shades the vertices
// every frame. One quad is drawn per mesh cell, anchored at the top-left vertex.
#pragma once

#include <string>
#include <vector>

#include "engine/fx/z_distortion.h"
#include "engine/resources/z_texture.h"
#include "engine/scene/z_node.h"
#include "platform/hge/hge_types.h"

namespace z_engine {

class DistortionNode : public BasicNode, public IDistortionMesh {
public:
    static constexpr int kTypeId = 5;

    DistortionNode();

    int GetType() const override { return kTypeId; }
    // The copy gets its own algorithm, clock included.
    NodePtr Clone() const override;
    // "image", "rows", "columns" and the optional "algorithm" table.
    void Load(const LuaRef& descriptor) override;
    // Runs the algorithm with the frame's time.
    void Update() override;
    void Render() override;

    // Lays the mesh out afresh (every vertex at rest). Fewer than two rows or columns give a mesh
    // without cells, which draws nothing.
    void SetGrid(int rows, int columns);
    void ResetMesh();
    // Takes the named image's texture, frame rectangle and blend mode.
    void SetImage(const std::string& name);
    void SetTexture(const TexturePtr& texture) { texture_ = texture; }
    const TexturePtr& GetTexture() const { return texture_; }
    // The part of the texture spread over the mesh, in texture pixels; resets the mesh.
    void SetTextureRect(float x, float y, float width, float height);
    void GetTextureRect(float* x, float* y, float* width, float* height) const override;
    void SetBlendMode(int blend) { quad_.blend = blend; }
    int GetBlendMode() const { return quad_.blend; }
    // Replaces the algorithm and resets the mesh.
    void SetAlgorithm(const DistortionAlgorithmPtr& algorithm);
    const DistortionAlgorithmPtr& GetAlgorithm() const { return algorithm_; }

    int GetRows() const override { return rows_; }
    int GetCols() const override { return columns_; }
    float GetCellWidth() const { return cell_width_; }
    float GetCellHeight() const { return cell_height_; }
    // Indices outside the grid are ignored (the getter gives a rest vertex at the origin).
    void SetDisplacement(int column, int row, float dx, float dy, int reference) override;
    void SetVertexColor(int column, int row, const hgeColorRGB& color) override;
    const hgeVertex& GetVertex(int column, int row) const;
    // Every vertex back to its rest position with z 0.5 and this colour; texture coordinates stay.
    void Clear(const hgeColorRGB& color);

protected:
    DistortionNode(const DistortionNode& other);

private:
    bool Inside(int column, int row) const { return column >= 0 && row >= 0 && column < columns_ && row < rows_; }
    std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    }
    void LayOut();

    DistortionAlgorithmPtr algorithm_;
    std::vector<hgeVertex> vertices_;  // row-major
    int rows_ = 0;
    int columns_ = 0;
    float cell_width_ = 100;
    float cell_height_ = 100;
    float rect_x_ = 0, rect_y_ = 0, rect_w_ = 100, rect_h_ = 100;
    hgeQuad quad_;
    TexturePtr texture_;
};

}  // namespace z_engine
