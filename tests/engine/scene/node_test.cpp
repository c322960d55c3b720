/*
 * Checks scene nodes one at a time and in small trees: loading from Lua descriptors, placement
 * through parents, visibility, death, cloning, effects, collecting descendants and writing
 * descriptors back out. Nodes come from two sources: named entries of a Lua table loaded before
 * each test, and probes that count their updates and record their draws in the shared drawn list.
 * Most tests build a tree, run a step such as UpdateTransform, Tick or Draw, and read the result.
 * The order matters: absolute values are read after UpdateTransform, and dead children leave their
 * parent's list only on its next tick.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/fx/z_fx.h"
#include "engine/scene/z_node.h"
#include "engine/scene/z_node_factory.h"
#include "tests/engine/scene/scene_fixture.h"

using z_engine::BasicNode;
using z_engine::NodeFactory;
using z_engine::NodePtr;
using z_engine::NodeTransform;

namespace {

// Descriptors the tests fetch by key, which can differ from the node's id: the entry "with_fx" has
// the id "fx", for instance. Several are malformed on purpose (node_data a number, color a string,
// children a string, a number and a boolean among the children), so changing one to look correct
// removes the case it covers. Layers, scales and angles feed the exact values expected below.
const char* const kTreeNodes = R"(
NODES = {
  leaf = { id = "leaf", node_data = { x = 1, y = 2, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
  tree = {
    id = "root", layer = 2, vivid = true,
    node_data = { x = 100, y = 50, z = 3, angle = math.pi / 2, hscale = 2, vscale = 0.5, color = { 128, 255, 0, 255 } },
    children = {
      { id = "same_layer", layer = 2,
        node_data = { x = 10, y = 10, z = 1, hscale = 1, vscale = 1, color = { 255, 255, 255, 0 } } },
      42,
      "leaf",
      true,
      { id = "other_layer", layer = 5, node_data = { z = 0.5, hscale = 3, vscale = 1, color = { 255, 255, 255, 255 } } },
    },
  },
  no_scale = { id = "no_scale", node_data = { x = 4, color = { 255, 255, 255, 255 } } },
  no_data = { id = "no_data", layer = 3, children = { "leaf" } },
  data_not_table = { id = "data_not_table", node_data = 5 },
  no_color = { id = "no_color", node_data = { x = 7, y = 8, hscale = 2, vscale = 3, color = "red" } },
  children_not_table = { id = "odd_children", node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
                         children = "leaf" },
  with_fx = { id = "fx", fx = "turn", node_data = { x = 30, y = 40, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
              children = { "leaf" } },
  dies_with_fx = { id = "mortal", fx = "short", die_with_fx_stop = true,
                   node_data = { x = 1, y = 1, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
                   children = { "leaf" } },
}
FX = {
  turn = { pos = { 0, 0, 0, 0 }, angle = { data = { 0, 90, 90 } }, hscale = { data = { 0, 2, 2 } },
           color_a = { data = { 0, 51, 51 } }, color_r = { data = { 0, 255, 255 } },
           color_g = { data = { 0, 255, 255 } }, color_b = { data = { 0, 255, 255 } } },
  short = { stopflags = 1, lifetime = 100, pos = { 0, 0, 0, 0 } },
}
)";

// Loads the Lua tables on top of the shared scene fixture. Nodes taken from Get run the descriptor
// loading code, while those from Probe skip it and let a test count updates and draws.
class NodeTest : public ztest::SceneTest {
protected:
    // The base fixture is set up first, then NODES and FX are defined, so both are in place before
    // a test body asks the factory for a name.
    void SetUp() override {
        SceneTest::SetUp();
        RunLua(kTreeNodes);
    }
    static NodePtr Get(const std::string& name) { return NodeFactory::Instance().GetNode(name); }
    // Ids in list order, dead children included for as long as the parent still lists them. The
    // tests rely on this to tell a killed child from a dropped one.
    static std::vector<std::string> ChildIds(const NodePtr& n) {
        std::vector<std::string> ids;
        for (int i = 0; i < n->GetChildCount(); ++i) ids.push_back(n->GetChild(i)->GetId());
        return ids;
    }
};

// Takes r, g, b, a, whereas the Lua colour tables put alpha first. The tolerance is far below one
// 8-bit step (1/255, about 0.0039), so a colour that is off by one still fails.
void ExpectColor(const hgeColorRGB& c, float r, float g, float b, float a) {
    EXPECT_NEAR(c.r, r, 1e-5f);
    EXPECT_NEAR(c.g, g, 1e-5f);
    EXPECT_NEAR(c.b, b, 1e-5f);
    EXPECT_NEAR(c.a, a, 1e-5f);
}

TEST_F(NodeTest, ADescriptorTreeIsBuiltAndPlacedThroughItsParents) {
    NodePtr root = Get("tree");
    // The number and the boolean are neither descriptors nor names: skipped.
    EXPECT_EQ(ChildIds(root), (std::vector<std::string>{"same_layer", "leaf", "other_layer"}));
    EXPECT_EQ(root->GetLayer(), 2);
    EXPECT_TRUE(root->IsVivid());
    EXPECT_EQ(root->GetChild(0)->GetParent(), root.get());
    // The skipped entries and the name lookup of "leaf" must pass without a complaint about any
    // node.
    EXPECT_EQ(CountLog("node ["), 0);

    root->UpdateTransform(true);
    // Scaled (2, 0.5) and turned by pi/2: local (10, 10) lands at (-5, 20) from the parent.
    const NodeTransform& same = root->FindChild("same_layer")->GetAbsoluteTransform();
    EXPECT_NEAR(same.x, 95.0f, 1e-4f);
    EXPECT_NEAR(same.y, 70.0f, 1e-4f);
    EXPECT_NEAR(same.angle, z_engine::kPi / 2, 1e-6f);
    EXPECT_FLOAT_EQ(same.hscale, 2.0f);
    EXPECT_FLOAT_EQ(same.vscale, 0.5f);
    EXPECT_FLOAT_EQ(same.z, 4.0f);  // same layer: z adds up
    // Colours multiply; "color" is {a, r, g, b}.
    ExpectColor(root->GetAbsoluteTransform().color, 1, 0, 1, 128 / 255.0f);
    // The root's {128, 255, 0, 255} is a 128/255, r 1, g 0, b 1. The child's {255, 255, 255, 0} is
    // opaque with b 0. Multiplied per channel, that leaves r 1, g 0, b 0 and the root's alpha.
    ExpectColor(same.color, 1, 0, 0, 128 / 255.0f);

    const NodeTransform& leaf = root->FindChild("leaf")->GetAbsoluteTransform();
    // Local (1, 2) is scaled to (2, 1), turned by pi/2 to (-1, 2) and added to the root's (100,
    // 50), which gives (99, 52).
    EXPECT_NEAR(leaf.x, 99.0f, 1e-4f);
    EXPECT_NEAR(leaf.y, 52.0f, 1e-4f);
    EXPECT_FLOAT_EQ(leaf.z, 0.0f);  // another layer: z starts from 0
    EXPECT_FLOAT_EQ(root->FindChild("other_layer")->GetAbsoluteTransform().z, 0.5f);
    // Only z depends on the layer. Scale is inherited across layers too: 2 from the root times 3
    // of its own.
    EXPECT_FLOAT_EQ(root->FindChild("other_layer")->GetAbsoluteTransform().hscale, 6.0f);
}

TEST_F(NodeTest, MissingScalesReadZeroAsTheDataSays) {
    NodePtr n = Get("no_scale");
    // A node_data table that is present but lacks scales gives 0, not 1. The identity scale is the
    // fallback only when the whole table is missing, as the next test shows.
    EXPECT_EQ(n->GetHScale(), 0.0f);
    EXPECT_EQ(n->GetVScale(), 0.0f);
    EXPECT_EQ(n->GetPosition().x, 4.0f);
    EXPECT_EQ(n->GetLoadedTransform().x, 4.0f);
}

TEST_F(NodeTest, MissingPlacementOrColourTablesAreLoggedAndGiveIdentityOrWhite) {
    NodePtr no_data = Get("no_data");
    EXPECT_EQ(CountLog("node [no_data] has no node_data table"), 1);
    const NodeTransform& t = no_data->GetTransform();
    EXPECT_EQ(t.x, 0.0f);
    EXPECT_EQ(t.hscale, 1.0f);
    EXPECT_EQ(t.vscale, 1.0f);
    ExpectColor(t.color, 1, 1, 1, 1);
    // The rest of the descriptor is still read.
    EXPECT_EQ(no_data->GetLayer(), 3);
    EXPECT_EQ(ChildIds(no_data), std::vector<std::string>{"leaf"});

    Get("data_not_table");
    // A node_data of the wrong type is reported just like an absent one.
    EXPECT_EQ(CountLog("node [data_not_table] has no node_data table"), 1);

    NodePtr no_color = Get("no_color");
    // The string "red" counts as no table. Only the colour falls back to white; position and
    // scales from the same node_data are kept.
    EXPECT_EQ(CountLog("node [no_color] has no color table"), 1);
    EXPECT_EQ(no_color->GetPosition(), hgeVector(7, 8));
    EXPECT_EQ(no_color->GetVScale(), 3.0f);
    ExpectColor(no_color->GetColor(), 1, 1, 1, 1);

    // A bare string is not taken as a one-name list, although the same string inside a children
    // table would be looked up as a node.
    EXPECT_EQ(Get("children_not_table")->GetChildCount(), 0);
}

TEST_F(NodeTest, HiddenNodesHideTheirSubtreeAndInactiveOnesFreezeItButStillDraw) {
    NodePtr root = Probe("root");
    NodePtr child = Probe("child");
    NodePtr grandchild = Probe("grandchild");
    root->AddChild(child, false);
    child->AddChild(grandchild, false);

    child->SetVisible(false);
    // Effective visibility is worked out from the parents here, so the hidden child reaches the
    // grandchild only after this call. The grandchild's own flag stays true.
    root->UpdateTransform(true);
    EXPECT_FALSE(grandchild->IsEffectivelyVisible());
    EXPECT_TRUE(grandchild->IsVisible());
    root->Draw(true);
    z_engine::DrawNodeSorted(root);
    // One "root" from each of the two ways of drawing: both leave out the hidden child and
    // everything below it.
    EXPECT_EQ(drawn, (std::vector<std::string>{"root", "root"}));

    child->SetVisible(true);
    child->SetActive(false);
    // Killed under an inactive parent to show that freezing also stops the clean-up of dead
    // children: the child's tick does no work, so the grandchild stays listed and is still drawn
    // below.
    grandchild->Kill();
    root->Tick(true);
    EXPECT_EQ(AsProbe(root).updates, 1);
    EXPECT_EQ(AsProbe(child).updates, 0);
    EXPECT_EQ(AsProbe(grandchild).updates, 0);
    EXPECT_EQ(child->GetChildCount(), 1);  // the dead child is not dropped while frozen
    drawn.clear();
    root->UpdateTransform(true);
    root->Draw(true);
    EXPECT_EQ(drawn, (std::vector<std::string>{"root", "child", "grandchild"}));
}

TEST_F(NodeTest, AKilledChildDrawsThisFrameAndIsDroppedWithoutALinkToItsParent) {
    NodePtr root = Probe("root");
    NodePtr a = Probe("a"), b = Probe("b");
    root->AddChild(a, false);
    root->AddChild(b, false);
    a->Kill();
    EXPECT_TRUE(a->IsDead());
    root->UpdateTransform(true);
    root->Draw(true);
    EXPECT_EQ(drawn, (std::vector<std::string>{"root", "a", "b"}));
    root->Tick(true);
    EXPECT_EQ(ChildIds(root), std::vector<std::string>{"b"});
    EXPECT_FALSE(a->HasParent());
    // The dead child is dropped without getting a last update.
    EXPECT_EQ(AsProbe(a).updates, 0);
}

TEST_F(NodeTest, ChildrenLetGoOrOutlivingTheirParentKeepNoParentLink) {
    NodePtr root = Probe("root");
    NodePtr a = Probe("a"), b = Probe("b"), c = Probe("c");
    root->AddChild(a, false);
    root->AddChild(b, false);

    root->RemoveChild(c, false);  // not a child: nothing changes
    EXPECT_EQ(ChildIds(root), (std::vector<std::string>{"a", "b"}));
    // Passes the pointer returned by the list itself, so removal has to cope with an argument
    // obtained from the entry being removed.
    root->RemoveChild(root->GetChild(0), false);
    EXPECT_FALSE(a->HasParent());
    EXPECT_EQ(ChildIds(root), std::vector<std::string>{"b"});

    root->AddChild(a, false);
    root->RemoveAllChildren(false);
    EXPECT_FALSE(a->HasParent());
    EXPECT_FALSE(b->HasParent());
    EXPECT_EQ(root->GetChildCount(), 0);

    // Die without the subtree: the children go to the parent, or are let go by a root.
    root->AddChild(a, false);
    a->AddChild(b, false);
    a->AddChild(c, false);
    // Moves b and c up to root, behind a. The dead a stays in root's list itself, since no tick
    // has run to drop it.
    a->Die(false);
    EXPECT_FALSE(a->IsAlive());
    EXPECT_EQ(ChildIds(root), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(b->GetParent(), root.get());
    // Gives c a new parent before root dies, so that root's death must clear the links of a and b
    // but leave c attached to b.
    b->AddChild(c, false);
    root->Die(false);
    EXPECT_FALSE(a->HasParent());
    EXPECT_FALSE(b->HasParent());
    EXPECT_EQ(c->GetParent(), b.get());

    // A destroyed parent leaves no link behind.
    {
        NodePtr parent = Probe("parent");
        parent->AddChild(a, false);
        EXPECT_EQ(a->GetParent(), parent.get());
    }
    EXPECT_FALSE(a->HasParent());

    // A node owned elsewhere is attached without being owned.
    {
        // Lives on the stack and is attached by raw pointer. It has to be removed before the scope
        // closes, or root would go on listing a destroyed node.
        ztest::ProbeNode owned(&drawn, "owned");
        root->AddChild(&owned, false);
        EXPECT_EQ(root->FindChild("owned").get(), &owned);
        root->RemoveChild(root->FindChild("owned"), false);
    }
    EXPECT_FALSE(root->FindChild("owned"));
    // An index outside the list, below or above, gives a null pointer, so callers can test the
    // result instead of the range.
    EXPECT_FALSE(root->GetChild(-1));
    EXPECT_FALSE(root->GetChild(root->GetChildCount()));
}

TEST_F(NodeTest, DieWithTheSubtreeKillsEveryDescendantAndKeepsTheList) {
    NodePtr root = Probe("root"), a = Probe("a"), b = Probe("b");
    root->AddChild(a, false);
    a->AddChild(b, false);
    root->Die(true);
    EXPECT_FALSE(root->IsAlive());
    EXPECT_FALSE(a->IsAlive());
    EXPECT_FALSE(b->IsAlive());
    // Dying marks the nodes but takes none out of a list; that is left to a later tick.
    EXPECT_EQ(root->GetChildCount(), 1);
}

TEST_F(NodeTest, ClonesCopyTheNodeWithoutParentOrRegistrationAndDeepOnesTheSubtree) {
    NodePtr parent = Probe("parent");
    NodePtr root = Get("with_fx");
    parent->AddChild(root, false);
    root->SetLayer(7, false);
    root->SetZ(2.5f);
    // Registers the leaf below root as well. Together with the parent link, this gives the source
    // every kind of attachment that a clone must not inherit.
    z_engine::NodeRegistry::Instance().AddNode(root, true, true);

    NodePtr shallow = root->CloneNode(false);
    EXPECT_EQ(shallow->GetChildCount(), 0);
    EXPECT_FALSE(shallow->HasParent());
    EXPECT_FALSE(shallow->IsRegistered());
    EXPECT_EQ(shallow->GetLayer(), 7);
    EXPECT_EQ(shallow->GetZ(), 2.5f);
    EXPECT_EQ(shallow->GetId(), "fx");

    NodePtr deep = root->CloneNode(true);
    ASSERT_EQ(deep->GetChildCount(), 1);
    EXPECT_EQ(deep->GetChild(0)->GetParent(), deep.get());
    EXPECT_NE(deep->GetChild(0), root->GetChild(0));
    EXPECT_FALSE(deep->GetChild(0)->IsRegistered());  // a registered source registers nothing
    EXPECT_TRUE(root->GetChild(0)->IsRegistered());

    // Every copy runs its own effect, continuing from the same moment.
    ASSERT_TRUE(root->GetFx());
    ASSERT_TRUE(deep->GetFx());
    EXPECT_NE(deep->GetFx(), root->GetFx());
    // Only the deep copy is ticked, so a shared effect would show up as 0.25 s on the source too.
    Frame(0.25f);
    deep->Tick(true);
    EXPECT_FLOAT_EQ(deep->GetFx()->GetElapsed(), 0.25f);
    EXPECT_FLOAT_EQ(root->GetFx()->GetElapsed(), 0.0f);

    // A probe's own clone keeps its kind.
    NodePtr probe_copy = parent->CloneNode(false);
    probe_copy->UpdateTransform(false);
    probe_copy->Draw(false);
    // The copy writes into the same drawn list as its source, which a plain node would not do.
    EXPECT_EQ(drawn, std::vector<std::string>{"parent"});
}

TEST_F(NodeTest, ARunningEffectPlacesTheNodeAndCanTakeItsSubtreeWhenItEnds) {
    NodePtr n = Get("with_fx");
    Frame(0.05f);
    n->Tick(true);
    // The effect starts at the node's own position and owns angle, scales and colour.
    EXPECT_EQ(n->GetPosition(), hgeVector(30, 40));
    // The effect's angle curve is in degrees and the node's angle in radians: 90 becomes pi/2.
    // Likewise the alpha of 51 becomes 51/255 = 0.2.
    EXPECT_NEAR(n->GetAngle(), z_engine::kPi / 2, 1e-5f);
    EXPECT_NEAR(n->GetHScale(), 2.0f, 1e-5f);
    EXPECT_NEAR(n->GetVScale(), 2.0f, 1e-5f);  // no vscale curve: the hscale value
    ExpectColor(n->GetColor(), 1, 1, 1, 0.2f);
    n->SetZ(6);
    n->Tick(true);
    EXPECT_EQ(n->GetZ(), 6.0f);  // z is the node's own

    // Moving the node moves the effect's start point; restarting also restarts its time.
    n->SetPosition(5, 6, false);
    Frame(0.05f);
    n->Tick(true);
    EXPECT_EQ(n->GetPosition(), hgeVector(5, 6));
    // Three ticks of 0.05 s so far. Moving the node without a restart left the effect's clock
    // running.
    EXPECT_NEAR(n->GetFx()->GetElapsed(), 0.15f, 1e-5f);
    n->SetPosition(8, 9, true);
    EXPECT_EQ(n->GetFx()->GetElapsed(), 0.0f);
    n->Tick(true);
    EXPECT_EQ(n->GetPosition(), hgeVector(8, 9));

    // Without its effect the node keeps the last values and goes where it is put.
    n->StopFx();
    EXPECT_FALSE(n->GetFx());
    n->SetPosition(1, 2, false);
    n->Tick(true);
    EXPECT_EQ(n->GetPosition(), hgeVector(1, 2));
    n->StartFx("short");
    ASSERT_TRUE(n->GetFx());
    // A newly started effect takes the node's current position as its start point, not the one
    // from the descriptor.
    EXPECT_EQ(n->GetFx()->GetStartPoint(), hgeVector(1, 2));

    NodePtr parent = Probe("parent");
    NodePtr mortal = Get("dies_with_fx");
    parent->AddChild(mortal, false);
    // Each tick advances the effect by this step, so the first ends at 0.06 s, inside the 0.1 s
    // lifetime, and the second passes it.
    Frame(0.06f);
    parent->Tick(true);
    EXPECT_TRUE(mortal->IsAlive());
    parent->Tick(true);  // 0.12 s: past its 100 ms lifetime
    EXPECT_FALSE(mortal->IsAlive());
    EXPECT_FALSE(mortal->GetChild(0)->IsAlive());
    EXPECT_EQ(parent->GetChildCount(), 1);  // still listed (and drawn) until the next tick
    parent->Tick(true);
    EXPECT_EQ(parent->GetChildCount(), 0);
    EXPECT_FALSE(mortal->HasParent());

    // Without die_with_fx_stop a finished effect only holds its last values.
    NodePtr keeper = Get("leaf");
    keeper->StartFx("short");
    Frame(0.2f);
    keeper->Tick(true);
    EXPECT_TRUE(keeper->GetFx()->IsFinished());
    EXPECT_TRUE(keeper->IsAlive());
}

TEST_F(NodeTest, LayersAndCollectedDescendants) {
    NodePtr r = Probe("r"), a = Probe("a"), b = Probe("b"), a1 = Probe("a1"), a2 = Probe("a2"), b1 = Probe("b1"),
            a11 = Probe("a11");
    r->AddChild(a, false);
    r->AddChild(b, false);
    a->AddChild(a1, false);
    a->AddChild(a2, false);
    a1->AddChild(a11, false);
    b->AddChild(b1, false);

    // Seeded with r because CollectDescendants appends only what lies below the node, not the node
    // itself.
    std::vector<NodePtr> out{r};
    r->CollectDescendants(out, true);
    std::vector<std::string> ids;
    for (const NodePtr& n : out) ids.push_back(n->GetId());
    // Each node's children stand together, blocks in depth-first order of their parents.
    EXPECT_EQ(ids, (std::vector<std::string>{"r", "a", "b", "a1", "a2", "a11", "b1"}));
    out.clear();
    r->CollectDescendants(out, false);
    // Without the deep flag only the direct children, a and b, are collected.
    EXPECT_EQ(out.size(), 2u);

    r->SetLayer(4, true);
    EXPECT_EQ(a11->GetLayer(), 4);
    a->SetLayer(9, false);
    EXPECT_EQ(a->GetLayer(), 9);
    // The second call did not pass the layer down, so a1 keeps the 4 it received from r.
    EXPECT_EQ(a1->GetLayer(), 4);
}

TEST_F(NodeTest, NodeDataIsWrittenAsLuaText) {
    NodeTransform t;
    t.x = 1.5f;
    t.y = -2;
    t.angle = 0.25f;
    t.hscale = 2;
    t.vscale = 0.5f;
    t.z = 3;
    t.color = hgeColorRGB(1, 0.5f, 0, 0.2f);
    // Colours are written alpha first and cut down to whole bytes: 0.2 gives 51, and 0.5 * 255 =
    // 127.5 gives 127. The order of the fields and the six decimals are part of the expected text.
    EXPECT_EQ(z_engine::WriteNodeData(t),
              "node_data = { x = 1.500000, y = -2.000000, angle = 0.250000, hscale = 2.000000, vscale = 0.500000, "
              "color = { 51, 255, 127, 0 }, z = 3.000000 };");
}

TEST_F(NodeTest, WrittenDescriptorsLoadBackAsTheSameTree) {
    // The id holds double quotes and a backslash, which the writer must escape for the text to
    // parse again. The child is given by name, so the written text has to carry the whole tree
    // below it.
    RunLua(R"(NODES.quoted = { id = 'say "hi"\\', layer = 4, die_with_fx_stop = true, fx_end_coords = { 5, -6 },
                               node_data = { x = 0.1, hscale = 1, vscale = 1, color = { 1, 2, 3, 4 } }, children = { 'tree' } })");
    const NodePtr source = Get("quoted");
    const std::string text = source->WriteDescriptor();
    // The written text is a Lua table expression, so it needs an assignment in front to run as a
    // chunk. Loading it through Lua checks the syntax as well as the values.
    RunLua("WRITTEN = " + text);
    const NodePtr back = NodeFactory::Instance().LoadNode(z_engine::Lua::Instance().GetGlobal("WRITTEN"));
    EXPECT_EQ(CountLog("Error"), 0) << LogText() << text;

    // Every node of both trees, in the same order.
    std::vector<NodePtr> a{source}, b{back};
    source->CollectDescendants(a, true);
    back->CollectDescendants(b, true);
    // Stops the test on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(a.size(), b.size()) << text;
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(a[i]->GetId());
        EXPECT_EQ(b[i]->GetId(), a[i]->GetId());
        EXPECT_EQ(b[i]->GetType(), a[i]->GetType());
        EXPECT_EQ(b[i]->GetLayer(), a[i]->GetLayer());
        EXPECT_EQ(b[i]->IsVivid(), a[i]->IsVivid());
        EXPECT_EQ(b[i]->GetChildCount(), a[i]->GetChildCount());
        // Compares the values as loaded, before any placement through parents. Floats get a
        // tolerance since the text keeps only six decimals, while colours are compared packed, as
        // whole channel values.
        const NodeTransform& ta = a[i]->GetLoadedTransform();
        const NodeTransform& tb = b[i]->GetLoadedTransform();
        EXPECT_NEAR(tb.x, ta.x, 1e-5f);
        EXPECT_NEAR(tb.y, ta.y, 1e-5f);
        EXPECT_NEAR(tb.z, ta.z, 1e-5f);
        EXPECT_NEAR(tb.angle, ta.angle, 1e-5f);
        EXPECT_NEAR(tb.hscale, ta.hscale, 1e-5f);
        EXPECT_NEAR(tb.vscale, ta.vscale, 1e-5f);
        EXPECT_EQ(tb.color.GetHWColor(), ta.color.GetHWColor());
    }
    EXPECT_EQ(back->GetId(), "say \"hi\"\\");
    // The effect end point and the die flag travel too: they show once an effect is attached.
    EXPECT_NE(text.find("fx_end_coords = { 5.000000, -6.000000 };"), std::string::npos) << text;
    // The flag was given as true and is written as 1, so the loader has to accept both forms.
    EXPECT_NE(text.find("die_with_fx_stop = 1;"), std::string::npos) << text;
    // A node without children still writes an empty table.
    EXPECT_EQ(Get("leaf")->WriteChildren(), "children = { };");
}

}  // namespace
