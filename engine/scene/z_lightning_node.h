// The lightning node: an animated bolt between two screen points drawn with one image. The bolt
// is built once as a chain of textured quads along a random jagged path that keeps heading for
// the end point; it fades in quad by quad, waves sideways while it stays, and fades out quad by
// quad. It is placed by its two points only: the node's own position, rotation, scale and
// colour do not apply (visibility, layer and z do).
#pragma once

#include <string>
#include <vector>

#include "engine/resources/z_sprite.h"
#include "engine/scene/z_node.h"
#include "platform/hge/hge_color.h"
#include "platform/hge/hge_vector.h"

namespace z_engine {

// One link of the bolt: A and B end its start edge (A on the normal's side), D and C the matching
// ends of its end edge. Vertex colour k of the drawn quad is col[k].
struct LightningQuad {
    hgeVector A, B, C, D;
    hgeColorRGB col[4];
};

class LightningNode : public BasicNode {
public:
    static constexpr int kTypeId = 7;

    enum State { Appearing = 0, Staying = 1, Vanishing = 2, Gone = 3 };

    // A path ends after this many steps (plus its closing triangle), however far the end is.
    static constexpr int kMaxSteps = 1000;

    LightningNode();

    int GetType() const override { return kTypeId; }
    NodePtr Clone() const override { return NodePtr(new LightningNode(*this)); }
    // The bolt's keys (angles in degrees, times in seconds), then a new bolt.
    void Load(const LuaRef& descriptor) override;
    // Waves, fades and state changes, by the frame's time.
    void Update() override;
    void Render() override;

    // Both points, then a new bolt.
    void SetPoints(float start_x, float start_y, float end_x, float end_y);
    void SetStart(float x, float y) { start_ = hgeVector(x, y); }
    void SetEnd(float x, float y) { end_ = hgeVector(x, y); }
    // The image by its "IMAGES" name; its texture is not loaded now.
    void SetImage(const std::string& name);
    // A new random path; the bolt appears again from the start.
    void Rebuild();

    int GetState() const { return state_; }
    float GetTime() const { return time_; }
    float GetStayTime() const { return stay_time_; }
    const std::vector<LightningQuad>& GetQuads() const { return quads_; }
    // The sideways displacement of each quad's end edge.
    const std::vector<hgeVector>& GetOffsets() const { return offsets_; }

protected:
    LightningNode(const LightningNode&) = default;

private:
    void BuildGeometry();
    // Alphas of every quad's start and end edge from their fade curves; returns the last quad's
    // end-edge alpha.
    template <class Fade>
    float FadeQuads(Fade fade);

    float segment_length_ = 0;
    float segment_width_ = 0;
    float shape_amplitude_ = 0;  // radians
    float shape_freq_ = 0;
    float shape_phase_ = 0;
    float delta_angle_ = 0;  // radians
    float alfa1_ = 0;        // alpha change per second
    float alfa2_ = 0;        // seconds from one quad's fade to the next
    float amplitude_ = 0, frequency_ = 0, velocity_ = 0;
    float amplitude2_ = 0, frequency2_ = 0, velocity2_ = 0;
    hgeVector start_;
    hgeVector end_;
    int state_ = Appearing;
    float time_ = 0;
    float vanish_time_ = 0;
    float stay_time_ = 0;
    std::vector<LightningQuad> quads_;
    std::vector<hgeVector> offsets_;
    SpritePtr image_;
};

}  // namespace z_engine
