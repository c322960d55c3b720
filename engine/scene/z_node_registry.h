// Draw order of node trees, and the registry of nodes that live outside the screens' trees
// (one-shot effect nodes, the cursor's node), stepped once per frame and drawn layer by layer.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/z_node.h"

namespace z_engine {

// Lower layer first; within a layer lower absolute z first. Sorts using it are stable.
bool CompareDrawOrder(const NodePtr& a, const NodePtr& b);

// Steps the whole tree, places it and draws it in draw order.
void UpdateAndDrawNode(const NodePtr& root);
// Draws the root and all its descendants in draw order, each without recursion.
void DrawNodeSorted(const NodePtr& root);
// Draws the node, then its direct children in draw order, each the same way.
void DrawNodeHierarchy(const NodePtr& node);

class NodeRegistry {
public:
    static NodeRegistry& Instance();

    NodeRegistry(const NodeRegistry&) = delete;
    NodeRegistry& operator=(const NodeRegistry&) = delete;

    // A node removed and added again before the next Update keeps its place.
    void AddNode(const NodePtr& node, bool children, bool self);
    // Marks for removal at the next Update; the node is drawn until then.
    void RemoveNode(const NodePtr& node, bool children, bool self);
    void Clear();
    // Drops removed and dead nodes, steps the others, places the roots, re-sorts when needed.
    void Update();
    void RenderLayer(int layer);
    void RenderAll();
    NodePtr FindNode(const std::string& id) const;
    void MarkUnsorted() { unsorted_ = true; }

    // The registered nodes in draw order (after an Update).
    const std::vector<NodePtr>& Nodes() const { return nodes_; }

private:
    NodeRegistry() = default;

    std::vector<NodePtr> nodes_;
    bool unsorted_ = false;
};

}  // namespace z_engine
