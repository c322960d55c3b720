/*
 * Keeps a tree of placed nodes and carries it through each frame. Tick runs a node's own update,
 * drops dead children and lets a running effect overwrite the local placement; UpdateTransform
 * then turns local placements into absolute ones from the parent down, and Draw relies on the
 * visibility worked out there. Parents own children through shared handles while children point
 * back with a raw pointer, so a child leaving a list has that link cleared. Changes that affect
 * draw order are reported to the registry, but only by registered nodes.
 */
#include "engine/scene/z_node.h"

#include <algorithm>
#include <cmath>

#include <boost/make_shared.hpp>

#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_lua_writer.h"
#include "engine/fx/z_fx.h"
#include "engine/resources/z_sprite.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"

namespace z_engine {

namespace {
// Marks an effect end point as not given. Both coordinates must hold it, so an end point of
// (-1000, 50) still counts as given and is written out.
constexpr float kFxOwnPoint = -1000.0f;
}  // namespace

bool ReadNodeData(const LuaRef& table, NodeTransform& out) {
    out.x = table["x"].ToFloat();
    out.y = table["y"].ToFloat();
    out.angle = table["angle"].ToFloat();
    // An omitted scale overwrites the default 1 with 0, and since scales multiply down the tree,
    // the children shrink to nothing too.
    out.hscale = table["hscale"].ToFloat();
    out.vscale = table["vscale"].ToFloat();
    out.z = table["z"].ToFloat();
    LuaRef color = table["color"];
    if (!color.IsTable()) {
        out.color = hgeColorRGB(1, 1, 1, 1);
        return false;
    }
    ReadLuaColor(color, out.color);
    return true;
}

std::string WriteNodeData(const NodeTransform& t) {
    using namespace LuaTableWriter;
    std::string text = "node_data = { ";
    text += "x = " + FloatText(t.x) + ", ";
    text += "y = " + FloatText(t.y) + ", ";
    text += "angle = " + FloatText(t.angle) + ", ";
    text += "hscale = " + FloatText(t.hscale) + ", ";
    text += "vscale = " + FloatText(t.vscale) + ", ";
    std::string color = ColorText(t.color);
    color.pop_back();  // the table's own separator follows
    text += "color = " + color + ", ";
    text += "z = " + FloatText(t.z) + " };";
    return text;
}

BasicNode::BasicNode() = default;

// The effect is copied, not shared: two nodes holding one effect would both advance it in their
// ticks. The parent, children and registry flags are left out of the list so that they take their
// defaults.
BasicNode::BasicNode(const BasicNode& other)
    : loaded_(other.loaded_),
      local_(other.local_),
      absolute_(other.absolute_),
      active_(other.active_),
      effectively_visible_(other.effectively_visible_),
      visible_(other.visible_),
      layer_(other.layer_),
      vivid_(other.vivid_),
      alive_(other.alive_),
      fx_(other.fx_ ? boost::make_shared<CFX>(*other.fx_) : boost::shared_ptr<CFX>()),
      fx_end_(other.fx_end_),
      die_with_fx_stop_(other.die_with_fx_stop_),
      id_(other.id_) {}

// Children may outlive this node through handles held elsewhere, and their raw parent link would
// then dangle.
BasicNode::~BasicNode() {
    for (const NodePtr& child : children_) Release(*child);
}

NodePtr BasicNode::Clone() const { return NodePtr(new BasicNode(*this)); }

void BasicNode::Load(const LuaRef&) {}

// The common keys come first so that the kind's Load finds id, placement and layer already set.
// Children come last, so an exception from Load leaves the node without the descriptor's children.
void BasicNode::LoadDescriptor(const LuaRef& descriptor) {
    id_ = descriptor["id"].ToString();

    // A descriptor without placement or colour tables still gives a usable node.
    LuaRef data = descriptor["node_data"];
    if (!data.IsTable()) {
        Z_LOGF(EngineLog::Error, boost::format("node [%1%] has no node_data table; identity placement used") % id_);
        loaded_ = NodeTransform();
    } else if (!ReadNodeData(data, loaded_)) {
        Z_LOGF(EngineLog::Error, boost::format("node [%1%] has no color table in node_data; white used") % id_);
    }
    // The loaded placement is kept apart because setters and the effect change the local one,
    // while WriteCommonKeys must give back what was read.
    local_ = loaded_;

    layer_ = descriptor["layer"].ToInt();
    vivid_ = descriptor["vivid"].ToBool();
    die_with_fx_stop_ = descriptor["die_with_fx_stop"].ToBool();

    // Reset first, so that a node loaded a second time doesn't keep the end point of its earlier
    // descriptor.
    fx_end_ = hgeVector(kFxOwnPoint, kFxOwnPoint);
    LuaRef end = descriptor["fx_end_coords"];
    if (end.IsTable()) ReadLuaVector(fx_end_, end);
    LuaRef fx = descriptor["fx"];
    if (fx.Is(LuaType::String)) {
        const std::string name = fx.ToString();
        if (!name.empty()) fx_ = boost::make_shared<CFX>(name, local_.x, local_.y, fx_end_.x, fx_end_.y);
    }

    Load(descriptor);

    LuaRef list = descriptor["children"];
    if (!list.IsTable()) return;
    const int n = list.Length();
    children_.reserve(children_.size() + static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        LuaRef item = list[i];
        NodePtr child;
        if (item.IsTable())
            child = NodeFactory::Instance().LoadNode(item);
        else if (item.Is(LuaType::String))
            child = NodeFactory::Instance().GetNode(item.ToString());
        else
            continue;  // neither a descriptor nor a name
        // While this node is unregistered the flag has no effect and the child is only linked.
        AddChild(child, true);
    }
}

std::string BasicNode::WriteCommonKeys() const {
    using namespace LuaTableWriter;
    std::string text = "id = " + QuotedText(id_) + "; ";
    text += WriteNodeData(loaded_) + " ";
    text += IntField("layer", layer_) + " ";
    text += BoolField("vivid", vivid_) + " ";
    text += BoolField("die_with_fx_stop", die_with_fx_stop_);
    if (fx_end_.x != kFxOwnPoint || fx_end_.y != kFxOwnPoint)
        text += " fx_end_coords = " + PairText(fx_end_.x, fx_end_.y) + ";";
    return text;
}

std::string BasicNode::WriteChildren() const {
    std::string text = "children = { ";
    for (const NodePtr& child : children_) text += child->WriteDescriptor() + ", ";
    return text + "};";
}

std::string BasicNode::WriteDescriptor() const {
    return "{ " + LuaTableWriter::IntField("type", GetType()) + " " + WriteCommonKeys() + " " + WriteChildren() + " }";
}

// The check matters when the child has already been added to another node: its newer parent link
// must survive.
void BasicNode::Release(BasicNode& child) const {
    if (child.parent_ == this) child.parent_ = nullptr;
}

// Neither looks for duplicates nor takes the child out of a former parent's list; a caller moving
// a node does that first, as Die does.
void BasicNode::AddChild(const NodePtr& child, bool register_child) {
    if (!child) return;
    children_.push_back(child);
    child->parent_ = this;
    if (register_child && in_registry_) NodeRegistry::Instance().AddNode(child, true, true);
}

// The handle frees nothing, so the child must live until it has been removed from this list.
void BasicNode::AddChild(BasicNode* child, bool register_child) {
    if (child) AddChild(NodePtr(child, null_deleter()), register_child);
}

void BasicNode::RemoveChild(const NodePtr& child, bool unregister) {
    const NodePtr keep = child;  // the argument may be an entry of the list
    const auto it = std::find_if(children_.begin(), children_.end(),
                                 [&](const NodePtr& c) { return c.get() == keep.get(); });
    if (it != children_.end()) {
        Release(**it);
        children_.erase(it);
    }
    // Runs even when the node was not in this list.
    if (unregister) NodeRegistry::Instance().RemoveNode(keep, true, true);
}

void BasicNode::RemoveAllChildren(bool unregister) {
    std::vector<NodePtr> old;
    // The list is emptied before the registry is called, so code reached from there sees no
    // children, while the local list keeps them alive.
    old.swap(children_);
    for (const NodePtr& child : old) {
        Release(*child);
        if (unregister) NodeRegistry::Instance().RemoveNode(child, true, true);
    }
}

void BasicNode::CollectDescendants(std::vector<NodePtr>& out, bool recursive) const {
    const std::size_t start = out.size();
    const std::size_t count = children_.size();
    out.insert(out.end(), children_.begin(), children_.end());
    if (!recursive) return;
    // Goes by index because the recursion appends to the same vector and may reallocate it. With
    // children A and B, C under A, E under C and D under B, the result is A, B, C, E, D.
    for (std::size_t i = 0; i < count; ++i) out[start + i]->CollectDescendants(out, true);
}

NodePtr BasicNode::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) return NodePtr();
    return children_[static_cast<std::size_t>(index)];
}

// Looks at direct children only; the first match wins when ids repeat.
NodePtr BasicNode::FindChild(const std::string& name) const {
    for (const NodePtr& child : children_)
        if (child->id_ == name) return child;
    return NodePtr();
}

void BasicNode::SetPosition(float x, float y, bool restart) {
    local_.x = x;
    local_.y = y;
    // The effect has to move as well, because Tick copies its position back over the local one and
    // would undo the change.
    if (!fx_) return;
    if (restart)
        fx_->PlayAt(x, y);
    else
        fx_->Start(x, y, kFxOwnPoint, kFxOwnPoint, 0);
}

void BasicNode::SetZ(float z) {
    if (in_registry_ && z != local_.z) NodeRegistry::Instance().MarkUnsorted();
    local_.z = z;
}

// UpdateTransform watches only z, so a changed layer must be reported here.
void BasicNode::SetLayer(int layer, bool recursive) {
    if (in_registry_ && layer != layer_) NodeRegistry::Instance().MarkUnsorted();
    layer_ = layer;
    if (recursive)
        for (const NodePtr& child : children_) child->SetLayer(layer, true);
}

void BasicNode::StartFx(const std::string& name) {
    fx_ = boost::make_shared<CFX>(name, local_.x, local_.y, kFxOwnPoint, kFxOwnPoint);
}

// An inactive node halts its whole subtree, since children are ticked from here.
void BasicNode::Tick(bool recursive) {
    if (!active_) return;
    Update();

    // Packs the living children to the front in their old order: for A, dead B, C, the third entry
    // moves to the second slot and the list shrinks to two. A child that dies later in this tick
    // stays listed until the next one.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->alive_)
            children_[kept++] = std::move(children_[i]);
        else
            Release(*children_[i]);
    }
    children_.resize(kept);

    // The local handle keeps the effect alive through this block even if fx_ is replaced.
    // Everything in the placement but z now follows the effect, so values set by hand last only
    // until here.
    if (const boost::shared_ptr<CFX> fx = fx_) {
        fx->Update(-1.0f);
        const hgeVector p = fx->GetPosition();
        local_.x = p.x;
        local_.y = p.y;
        local_.angle = fx->GetAngle();
        local_.hscale = fx->GetHScale();
        local_.vscale = fx->GetVScale();
        local_.color = fx->GetColor();
        if (die_with_fx_stop_ && fx->IsFinished()) Die(true);
    }

    if (!recursive) return;
    // By index and holding each child: a child's step may add to this list.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        const NodePtr child = children_[i];
        child->Tick(true);
    }
}

// The parent's absolute transform must be current, so call this from the root down. A child at
// (10, 0) under a parent at (100, 50) with scale 2 and a quarter turn is first scaled to (20, 0),
// then turned to (0, 20), and lands at (100, 70).
void BasicNode::UpdateTransform(bool recursive) {
    // Stays the identity for a node without a parent, whose absolute transform then equals its
    // local one.
    NodeTransform p;
    if (parent_) {
        p = parent_->absolute_;
        if (parent_->layer_ != layer_) p.z = 0;  // z adds up only within one layer
    }
    const float vx = local_.x * p.hscale;
    const float vy = local_.y * p.vscale;
    if (p.angle != 0) {
        const float c = std::cos(p.angle), s = std::sin(p.angle);
        absolute_.x = p.x + vx * c - vy * s;
        absolute_.y = p.y + vx * s + vy * c;
    } else {
        absolute_.x = p.x + vx;
        absolute_.y = p.y + vy;
    }
    absolute_.angle = p.angle + local_.angle;
    absolute_.hscale = p.hscale * local_.hscale;
    absolute_.vscale = p.vscale * local_.vscale;
    absolute_.color = p.color * local_.color;
    const float z = p.z + local_.z;
    if (z != absolute_.z && in_registry_) NodeRegistry::Instance().MarkUnsorted();
    absolute_.z = z;
    // Taken from the parent's finished result, so SetVisible reaches Draw only after the next
    // transform pass.
    effectively_visible_ = parent_ ? parent_->effectively_visible_ && visible_ : visible_;

    if (recursive)
        for (const NodePtr& child : children_) child->UpdateTransform(true);
}

void BasicNode::Draw(bool recursive) {
    if (!effectively_visible_) return;
    Render();
    if (!recursive) return;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        const NodePtr child = children_[i];
        child->Draw(true);
    }
}

void BasicNode::Die(bool subtree) {
    Kill();
    if (subtree) {
        for (std::size_t i = 0; i < children_.size(); ++i) {
            const NodePtr child = children_[i];
            child->Die(true);
        }
        return;
    }
    // Children are moved up to the parent, or just let go if there is none. Their local transforms
    // carry over unchanged and from then on are relative to the new parent.
    std::vector<NodePtr> old;
    old.swap(children_);
    for (const NodePtr& child : old) {
        Release(*child);
        if (parent_) parent_->AddChild(child, true);
    }
}

NodePtr BasicNode::CloneNode(bool deep) const {
    NodePtr copy = Clone();
    // Each child goes through its own virtual Clone, so the copied tree keeps the kinds.
    if (deep)
        for (const NodePtr& child : children_) copy->AddChild(child->CloneNode(true), true);
    return copy;
}

}  // namespace z_engine
