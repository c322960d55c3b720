// The scene node: a placed, coloured, layered object with an optional running effect and a list
// of children. Every drawable thing of engine and game is a BasicNode or one of its kinds.
#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "platform/hge/hge_color.h"
#include "platform/hge/hge_vector.h"

namespace z_engine {

class BasicNode;
class CFX;
class LuaRef;

typedef boost::shared_ptr<BasicNode> NodePtr;

// Deleter of handles to nodes owned elsewhere.
struct null_deleter {
    void operator()(const void*) const {}
};

struct NodeTransform {
    float x = 0, y = 0;
    float z = 0;
    float angle = 0;  // radians
    float hscale = 1, vscale = 1;
    hgeColorRGB color{1, 1, 1, 1};
};

// Reads "x", "y", "angle", "hscale", "vscale", "color" ({a, r, g, b} bytes) and "z" of a
// "node_data" table; absent numbers read 0. False when "color" is no table (out gets white).
bool ReadNodeData(const LuaRef& table, NodeTransform& out);
// The same as Lua text: "node_data = { x = .., y = .., angle = .., hscale = .., vscale = ..,
// color = { a, r, g, b }, z = .. };", colour components as whole bytes.
std::string WriteNodeData(const NodeTransform& t);

class BasicNode {
public:
    static constexpr int kTypeId = 0;

    BasicNode();
    virtual ~BasicNode();
    BasicNode& operator=(const BasicNode&) = delete;

    virtual int GetType() const { return kTypeId; }
    // A copy of this node of the same kind: own effect, no children, no parent, unregistered.
    virtual NodePtr Clone() const;
    // Reads the kind's own descriptor keys.
    virtual void Load(const LuaRef& descriptor);
    virtual void Kill() { alive_ = false; }
    // The kind's per-frame work.
    virtual void Update() {}
    // Draws the kind with the absolute transform.
    virtual void Render() {}

    // Common keys, the kind's keys, then the "children".
    void LoadDescriptor(const LuaRef& descriptor);
    // The common keys as Lua text, with the placement as loaded. The effect keeps no name, so
    // "fx" is not among them.
    std::string WriteCommonKeys() const;
    // "children = { ... };", each child as a descriptor of its type, common keys and children.
    std::string WriteChildren() const;
    // "{ type = ..; <common keys> <children> }".
    std::string WriteDescriptor() const;

    // Tree.
    void AddChild(const NodePtr& child, bool register_child);
    void AddChild(BasicNode* child, bool register_child);  // owned elsewhere
    void RemoveChild(const NodePtr& child, bool unregister);
    void RemoveAllChildren(bool unregister);
    // Appends the direct children; when recursive then each child's, so every node's children
    // stand together as one block.
    void CollectDescendants(std::vector<NodePtr>& out, bool recursive) const;
    NodePtr GetChild(int index) const;
    int GetChildCount() const { return static_cast<int>(children_.size()); }
    NodePtr FindChild(const std::string& name) const;
    BasicNode* GetParent() const { return parent_; }
    void SetParent(BasicNode* parent) { parent_ = parent; }
    bool HasParent() const { return parent_ != nullptr; }

    // Placement, on the local transform.
    void SetPosition(float x, float y, bool restart);
    hgeVector GetPosition() const { return hgeVector(local_.x, local_.y); }
    void SetAngle(float radians) { local_.angle = radians; }
    float GetAngle() const { return local_.angle; }
    void SetHScale(float s) { local_.hscale = s; }
    void SetVScale(float s) { local_.vscale = s; }
    void SetScale(float s) { local_.hscale = local_.vscale = s; }
    float GetHScale() const { return local_.hscale; }
    float GetVScale() const { return local_.vscale; }
    void SetColor(float r, float g, float b, float a) { local_.color = hgeColorRGB(r, g, b, a); }
    const hgeColorRGB& GetColor() const { return local_.color; }
    void SetTransform(const NodeTransform& t) { local_ = t; }
    const NodeTransform& GetTransform() const { return local_; }
    const NodeTransform& GetLoadedTransform() const { return loaded_; }
    const NodeTransform& GetAbsoluteTransform() const { return absolute_; }
    void SetZ(float z);
    float GetZ() const { return local_.z; }
    void SetLayer(int layer, bool recursive);
    int GetLayer() const { return layer_; }

    // Flags.
    void SetVisible(bool v) { visible_ = v; }
    bool IsVisible() const { return visible_; }
    bool IsEffectivelyVisible() const { return effectively_visible_; }
    void SetActive(bool a) { active_ = a; }
    bool IsActive() const { return active_; }
    void SetVivid(bool v) { vivid_ = v; }
    bool IsVivid() const { return vivid_; }
    bool IsAlive() const { return alive_; }
    bool IsDead() const { return pending_removal_ || !alive_; }
    void SetDieWithFxStop(bool d) { die_with_fx_stop_ = d; }
    void SetId(const std::string& id) { id_ = id; }
    const std::string& GetId() const { return id_; }
    bool IsRegistered() const { return in_registry_; }

    // Effect.
    void StartFx(const std::string& name);
    boost::shared_ptr<CFX> GetFx() const { return fx_; }
    void StopFx() { fx_.reset(); }

    // Per frame: the kind's update, dead children dropped, the effect applied.
    void Tick(bool recursive);
    void UpdateTransform(bool recursive);
    // Renders unless the node or an ancestor is hidden; children in list order, unsorted.
    void Draw(bool recursive);
    // Kills the node; its children die with it (subtree) or go to its parent.
    void Die(bool subtree);
    NodePtr CloneNode(bool deep) const;

protected:
    // Member-wise, except that the copy gets its own effect and starts as a free, unregistered
    // node without children.
    BasicNode(const BasicNode& other);

private:
    friend class NodeRegistry;

    // Lets a child go without leaving it a link to this node.
    void Release(BasicNode& child) const;

    NodeTransform loaded_;
    NodeTransform local_;
    NodeTransform absolute_;
    bool active_ = true;
    bool effectively_visible_ = true;
    bool visible_ = true;
    int layer_ = 0;
    bool vivid_ = false;
    bool alive_ = true;
    boost::shared_ptr<CFX> fx_;
    hgeVector fx_end_{-1000, -1000};
    bool die_with_fx_stop_ = false;
    BasicNode* parent_ = nullptr;
    std::vector<NodePtr> children_;
    std::string id_;
    bool in_registry_ = false;
    bool pending_removal_ = false;
};

}  // namespace z_engine
