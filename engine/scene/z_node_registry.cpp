#include "engine/scene/z_node_registry.h"

#include <algorithm>

#include "engine/core/z_platform.h"

namespace z_engine {

bool CompareDrawOrder(const NodePtr& a, const NodePtr& b) {
    if (a->GetLayer() != b->GetLayer()) return a->GetLayer() < b->GetLayer();
    return a->GetAbsoluteTransform().z < b->GetAbsoluteTransform().z;
}

void UpdateAndDrawNode(const NodePtr& root) {
    if (!root) return;
    root->Tick(true);
    root->UpdateTransform(true);
    DrawNodeSorted(root);
}

namespace {

// A node's place in the draw order, read once: sorting these moves no handles.
struct DrawKey {
    int layer;
    float z;
    std::size_t at;  // in the collected list
};

bool DrawsBefore(const DrawKey& a, const DrawKey& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.z < b.z;
}

}  // namespace

void DrawNodeSorted(const NodePtr& root) {
    if (!root) return;
    // One list for every call: no allocation once it has grown.
    static std::vector<NodePtr> list;
    static std::vector<DrawKey> keys;
    list.clear();
    list.push_back(root);
    root->CollectDescendants(list, true);
    // The same order as a stable sort of the list by CompareDrawOrder. Many trees are in order
    // already, frame after frame: those skip the sort (a NaN z never counts as in order).
    keys.resize(list.size());
    bool in_order = true;
    for (std::size_t i = 0; i < list.size(); ++i) {
        keys[i] = DrawKey{list[i]->GetLayer(), list[i]->GetAbsoluteTransform().z, i};
        if (keys[i].z != keys[i].z || (i > 0 && DrawsBefore(keys[i], keys[i - 1]))) in_order = false;
    }
    // Plain pointers: an unoptimised build spends no calls on iterator wrappers.
    if (!in_order) std::stable_sort(keys.data(), keys.data() + keys.size(), DrawsBefore);
    for (const DrawKey& key : keys) list[key.at]->Draw(false);
    list.clear();  // the handles must not keep nodes alive between frames
}

void DrawNodeHierarchy(const NodePtr& node) {
    if (!node) return;
    node->Draw(false);
    std::vector<NodePtr> children;
    node->CollectDescendants(children, false);
    std::stable_sort(children.begin(), children.end(), CompareDrawOrder);
    for (const NodePtr& child : children) DrawNodeHierarchy(child);
}

NodeRegistry& NodeRegistry::Instance() {
    static NodeRegistry instance;
    return instance;
}

void NodeRegistry::AddNode(const NodePtr& node, bool children, bool self) {
    if (!node) return;
    if (self && !node->in_registry_) {
        if (!node->pending_removal_) nodes_.push_back(node);
        node->in_registry_ = true;
        node->pending_removal_ = false;
    }
    if (children)
        for (const NodePtr& child : node->children_) AddNode(child, true, true);
    unsorted_ = true;
}

void NodeRegistry::RemoveNode(const NodePtr& node, bool children, bool self) {
    if (!node) return;
    if (self && node->in_registry_) {
        node->in_registry_ = false;
        node->pending_removal_ = true;
    }
    if (children)
        for (const NodePtr& child : node->children_) RemoveNode(child, true, true);
}

void NodeRegistry::Clear() {
    for (const NodePtr& node : nodes_) node->in_registry_ = node->pending_removal_ = false;
    nodes_.clear();
}

void NodeRegistry::Update() {
    const auto gone = std::stable_partition(nodes_.begin(), nodes_.end(),
                                            [](const NodePtr& n) { return !n->IsDead(); });
    for (auto it = gone; it != nodes_.end(); ++it) (*it)->in_registry_ = (*it)->pending_removal_ = false;
    nodes_.erase(gone, nodes_.end());

    // By index and holding each node: a node's step may register or remove others.
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count && i < nodes_.size(); ++i) {
        const NodePtr node = nodes_[i];
        node->Tick(false);
    }
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (!nodes_[i]->HasParent()) nodes_[i]->UpdateTransform(true);

    if (unsorted_) {
        if (!EngineCore::IsZBufferEnabled()) std::stable_sort(nodes_.begin(), nodes_.end(), CompareDrawOrder);
        unsorted_ = false;
    }
}

void NodeRegistry::RenderLayer(int layer) {
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i]->GetLayer() == layer) nodes_[i]->Draw(false);
}

void NodeRegistry::RenderAll() {
    for (std::size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->Draw(false);
}

NodePtr NodeRegistry::FindNode(const std::string& id) const {
    for (const NodePtr& node : nodes_)
        if (node->GetId() == id) return node;
    return NodePtr();
}

}  // namespace z_engine
