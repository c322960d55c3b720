/*
 * Owns, copies, ticks and draws one main animation with a list of parts placed by its current
 * frame. Load fills both from a Lua descriptor and Clone deep-copies them; both point the parent
 * link of what they take in at the owning node. Update must tick the animation before it places
 * the parts, because the frame number it reads chooses their points. Render only draws what Update
 * has placed.
 */
#include "game/field/field_node.h"

#include "engine/core/z_lua.h"
#include "engine/scene/z_node_factory.h"

using z_engine::NodeFactory;
using z_engine::NodePtr;

NodePtr CreateRiviRUvidazeDaza() { return NodePtr(new RiviRUvidazeDaza()); }

RiviRUvidazeDaza::~RiviRUvidazeDaza() {
    // A part held elsewhere as well must not keep a link to this node.
    for (FramePart& part : frames)
        if (part.node) part.node->SetParent(nullptr);
    frames.clear();
    if (bomb_node) bomb_node->SetParent(nullptr);
    bomb_node.reset();
}

NodePtr RiviRUvidazeDaza::Clone() const {
    boost::shared_ptr<RiviRUvidazeDaza> copy(new RiviRUvidazeDaza());
    if (bomb_node) {
        copy->bomb_node = boost::dynamic_pointer_cast<z_engine::AnimNode>(bomb_node->CloneNode(true));
        if (copy->bomb_node) copy->bomb_node->SetParent(copy.get());
    }
    copy->frames.reserve(frames.size());
    for (const FramePart& part : frames) {
        FramePart made;
        // A part that has no node gets a blank one in the copy, since Update and Render use
        // part.node without a null test.
        made.node = part.node ? part.node->CloneNode(true) : NodeFactory::CreateBasicNode();
        made.node->SetParent(copy.get());
        made.displacement = part.displacement;
        copy->frames.push_back(made);
    }
    return copy;
}

void RiviRUvidazeDaza::Load(const z_engine::LuaRef& descriptor) {
    NodeFactory& factory = NodeFactory::Instance();
    frames.clear();
    bomb_node = factory.GetNodeAs<z_engine::AnimNode>(descriptor["bomb_node"].ToString());
    bomb_node->SetParent(this);
    const z_engine::LuaRef data = descriptor["framedata"];
    // Without a framedata table the node keeps just its main animation; the old parts are already
    // gone.
    if (!data.IsTable()) return;
    const int n = data.Length();
    frames.reserve(n);
    // Each part is linked as soon as it is read, so a malformed entry leaves the parts before it whole.
    for (int i = 1; i <= n; ++i) {
        const z_engine::LuaRef entry = data[i];
        FramePart part;
        part.node = factory.GetNode(entry["node"].ToString());
        part.node->SetParent(this);
        frames.push_back(part);
        const z_engine::LuaRef points = entry["displacement"];
        if (!points.IsTable()) continue;
        const int m = points.Length();
        for (int k = 1; k <= m; ++k) {
            hgeVector p;
            z_engine::ReadLuaVector(p, points[k]);
            frames.back().displacement.push_back(p);
        }
    }
}

void RiviRUvidazeDaza::Update() {
    int frame = 0;
    if (bomb_node) {
        bomb_node->Tick(true);
        frame = bomb_node->GetCounter().GetFrame();
    }
    for (FramePart& part : frames) {
        part.node->Tick(true);
        const std::size_t n = part.displacement.size();
        // The frame wraps within each part's own list: at frame 7 a part with 3 points stands at
        // point 1. An empty list keeps the part at the origin and avoids a modulo by zero.
        const hgeVector at = n == 0 ? hgeVector(0, 0) : part.displacement[static_cast<std::size_t>(frame) % n];
        part.node->SetPosition(at.x, at.y, true);
    }
}

void RiviRUvidazeDaza::Render() {
    if (bomb_node) {
        bomb_node->UpdateTransform(true);
        bomb_node->Draw(true);
    }
    for (FramePart& part : frames) {
        part.node->UpdateTransform(true);
        part.node->Draw(true);
    }
}
