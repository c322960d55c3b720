#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/frame/z_core.h"
#include "engine/scene/z_node_registry.h"
#include "tests/engine/scene/scene_fixture.h"

using z_engine::NodePtr;
using z_engine::NodeRegistry;

namespace {

class NodeRegistryTest : public ztest::SceneTest {
protected:
    NodeRegistry& registry = NodeRegistry::Instance();

    std::vector<std::string> RegisteredIds() const {
        std::vector<std::string> ids;
        for (const NodePtr& n : registry.Nodes()) ids.push_back(n->GetId());
        return ids;
    }
    // A probe on a layer at a local z.
    NodePtr Placed(const std::string& id, int layer, float z) {
        NodePtr n = Probe(id);
        n->SetLayer(layer, false);
        n->SetZ(z);
        return n;
    }
};

TEST_F(NodeRegistryTest, TreesDrawByLayerThenAbsoluteZKeepingTheCollectedOrderForTies) {
    NodePtr r = Placed("r", 1, 0);
    NodePtr a = Placed("a", 1, 0), b = Placed("b", 1, 0);
    NodePtr a1 = Placed("a1", 1, 0), b1 = Placed("b1", 1, 0);
    NodePtr low = Placed("low", 0, 9);    // a lower layer than its parent: drawn first
    NodePtr high = Placed("high", 1, 5);
    NodePtr mid = Placed("mid", 1, 1);    // z 1 within the tree root's layer
    r->AddChild(a, false);
    r->AddChild(b, false);
    a->AddChild(a1, false);
    b->AddChild(b1, false);
    a->AddChild(low, false);
    b->AddChild(high, false);
    r->AddChild(mid, false);

    z_engine::UpdateAndDrawNode(r);
    EXPECT_EQ(AsProbe(a1).updates, 1);
    // Ties keep the collected order (each node's children as a block after its siblings), not
    // the depth-first one.
    EXPECT_EQ(drawn, (std::vector<std::string>{"low", "r", "a", "b", "a1", "b1", "mid", "high"}));

    drawn.clear();
    z_engine::DrawNodeHierarchy(r);
    // Depth first, siblings sorted.
    EXPECT_EQ(drawn, (std::vector<std::string>{"r", "a", "low", "a1", "b", "b1", "high", "mid"}));

    EXPECT_TRUE(z_engine::CompareDrawOrder(low, r));
    EXPECT_FALSE(z_engine::CompareDrawOrder(a, a1));
    EXPECT_FALSE(z_engine::CompareDrawOrder(a1, a));
}

// Trees large enough for the sort to merge runs, shuffled and already in order: the order drawn
// is a stable sort of the collected nodes by CompareDrawOrder.
TEST_F(NodeRegistryTest, LargeTreesDrawAsAStableSortByDrawOrderWhetherShuffledOrInOrder) {
    struct Case {
        const char* what;
        int (*layer)(int);
        float (*z)(int);
    };
    const Case cases[] = {
        {"shuffled, many ties", [](int i) { return (i * 7) % 3; }, [](int i) { return static_cast<float>((i * 13) % 5); }},
        {"in order", [](int i) { return i / 40; }, [](int i) { return static_cast<float>(i % 40) * 0.5f; }},
        {"reversed", [](int i) { return 3 - i / 40; }, [](int i) { return static_cast<float>(40 - i % 40); }},
        {"one out of place", [](int) { return 0; }, [](int i) { return i == 77 ? 1.5f : static_cast<float>(i); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NodePtr root = Placed("n0", c.layer(0), c.z(0));
        std::vector<NodePtr> parents = {root};
        for (int i = 1; i < 160; ++i) {
            NodePtr n = Placed("n" + std::to_string(i), c.layer(i), 0);
            parents[static_cast<std::size_t>(i % 4 == 0 ? 0 : parents.size() - 1)]->AddChild(n, false);
            if (i % 9 == 0) parents.push_back(n);
        }
        root->UpdateTransform(true);
        std::vector<NodePtr> all = {root};
        root->CollectDescendants(all, true);
        // Absolute z adds up the parents' on one layer: set each node's own so that its absolute z
        // is the case's.
        for (std::size_t i = 1; i < all.size(); ++i) {
            const int k = std::stoi(all[i]->GetId().substr(1));
            const z_engine::BasicNode* parent = all[i]->GetParent();
            const float base = parent && parent->GetLayer() == all[i]->GetLayer() ? parent->GetAbsoluteTransform().z : 0;
            all[i]->SetZ(c.z(k) - base);
            all[i]->UpdateTransform(false);
        }
        std::vector<NodePtr> expected = all;
        std::stable_sort(expected.begin(), expected.end(), z_engine::CompareDrawOrder);
        std::vector<std::string> ids;
        for (const NodePtr& n : expected) ids.push_back(n->GetId());

        drawn.clear();
        z_engine::DrawNodeSorted(root);
        EXPECT_EQ(drawn, ids);
    }
}

TEST_F(NodeRegistryTest, AddingRegistersTheSubtreeAndUpdateStepsEachNodeOnce) {
    NodePtr root = Placed("root", 3, 0);
    NodePtr child = Placed("child", 3, 1);
    root->AddChild(child, false);
    root->SetPosition(10, 20, false);
    child->SetPosition(1, 1, false);
    registry.AddNode(root, true, true);
    EXPECT_TRUE(root->IsRegistered());
    EXPECT_TRUE(child->IsRegistered());

    registry.Update();
    EXPECT_EQ(AsProbe(root).updates, 1);
    EXPECT_EQ(AsProbe(child).updates, 1);
    // The registered child is placed by its parent.
    EXPECT_EQ(child->GetAbsoluteTransform().x, 11.0f);
    EXPECT_EQ(child->GetAbsoluteTransform().y, 21.0f);
    EXPECT_EQ(registry.FindNode("child"), child);
    EXPECT_FALSE(registry.FindNode("nobody"));

    // Attaching to a registered node registers when asked; removing unregisters when asked.
    NodePtr late = Placed("late", 3, 2);
    root->AddChild(late, true);
    EXPECT_TRUE(late->IsRegistered());
    NodePtr quiet = Placed("quiet", 3, 2);
    root->AddChild(quiet, false);
    EXPECT_FALSE(quiet->IsRegistered());
    root->RemoveChild(late, true);
    EXPECT_FALSE(late->IsRegistered());
    registry.Update();
    EXPECT_EQ(RegisteredIds(), (std::vector<std::string>{"root", "child"}));
}

TEST_F(NodeRegistryTest, RemovedNodesDrawUntilTheNextUpdateAndReAddingKeepsTheirPlace) {
    NodePtr a = Placed("a", 10000, 0), b = Placed("b", 10000, 1), c = Placed("c", 10000, 2);
    NodePtr other = Placed("other", 5, 0);
    for (const NodePtr& n : {a, b, c, other}) registry.AddNode(n, true, true);
    registry.Update();
    EXPECT_EQ(RegisteredIds(), (std::vector<std::string>{"other", "a", "b", "c"}));

    registry.RemoveNode(b, true, true);
    EXPECT_FALSE(b->IsRegistered());
    EXPECT_TRUE(b->IsDead());
    registry.RenderLayer(10000);
    EXPECT_EQ(drawn, (std::vector<std::string>{"a", "b", "c"}));

    // Removed and added again in one frame: one entry, in its old place.
    registry.AddNode(b, true, true);
    EXPECT_FALSE(b->IsDead());
    registry.Update();
    EXPECT_EQ(RegisteredIds(), (std::vector<std::string>{"other", "a", "b", "c"}));

    registry.RemoveNode(b, true, true);
    c->Kill();
    registry.Update();
    EXPECT_EQ(RegisteredIds(), (std::vector<std::string>{"other", "a"}));
    EXPECT_FALSE(b->IsRegistered());
    EXPECT_FALSE(b->IsDead());
    EXPECT_FALSE(c->IsRegistered());

    // A node removed for good can come back later, at the end.
    registry.AddNode(b, true, true);
    b->SetLayer(5, false);
    registry.Update();
    EXPECT_EQ(RegisteredIds(), (std::vector<std::string>{"other", "b", "a"}));

    drawn.clear();
    registry.RenderAll();
    EXPECT_EQ(drawn, (std::vector<std::string>{"other", "b", "a"}));
    registry.RemoveNode(NodePtr(), true, true);
    registry.AddNode(NodePtr(), true, true);
}

TEST_F(NodeRegistryTest, ChangesOfLayerOrZResortStablyAndClearLetsNodesBeRegisteredAgain) {
    NodePtr a = Placed("a", 1, 0), b = Placed("b", 1, 0), c = Placed("c", 1, 0);
    for (const NodePtr& n : {a, b, c}) registry.AddNode(n, true, true);
    registry.Update();
    EXPECT_EQ(RegisteredIds(), (std::vector<std::string>{"a", "b", "c"}));

    a->SetZ(1);
    registry.Update();
    EXPECT_EQ(RegisteredIds(), (std::vector<std::string>{"b", "c", "a"}));
    c->SetLayer(0, false);
    registry.Update();
    EXPECT_EQ(RegisteredIds(), (std::vector<std::string>{"c", "b", "a"}));

    // A parent's z moves its registered child's absolute z, which re-sorts too.
    NodePtr parent = Placed("parent", 1, 0), kid = Placed("kid", 1, 0);
    parent->AddChild(kid, false);
    registry.AddNode(parent, true, true);
    registry.Update();
    EXPECT_EQ(RegisteredIds(), (std::vector<std::string>{"c", "b", "parent", "kid", "a"}));
    parent->SetZ(1.5f);
    registry.Update();
    EXPECT_EQ(RegisteredIds(), (std::vector<std::string>{"c", "b", "a", "parent", "kid"}));

    EngineCore::SetZBuffer(true);  // the depth buffer orders: the list is left as it is
    b->SetZ(5);
    registry.Update();
    EXPECT_EQ(RegisteredIds(), (std::vector<std::string>{"c", "b", "a", "parent", "kid"}));
    EngineCore::SetZBuffer(false);

    registry.Clear();
    EXPECT_TRUE(registry.Nodes().empty());
    EXPECT_FALSE(a->IsRegistered());
    EXPECT_TRUE(a->IsAlive());
    registry.AddNode(a, true, true);
    registry.Update();
    EXPECT_EQ(RegisteredIds(), std::vector<std::string>{"a"});
}

}  // namespace
