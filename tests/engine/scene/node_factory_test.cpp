/*
 * Builds nodes from Lua descriptors through the shared factory and checks the resulting kinds,
 * ids, children and log lines. Each test starts from the same "NODES" table, which some tests then
 * extend or remove. Lookups that fail are expected to return a usable node and leave a message, so
 * most cases check the node and the log together. The later tests use descriptors that loop, grow
 * too large or fail while loading, and measure the built tree recursively.
 */
#include <lua.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_sprite_node.h"
#include "tests/engine/scene/scene_fixture.h"

using z_engine::AnimNode;
using z_engine::BasicNode;
using z_engine::NodeFactory;
using z_engine::NodePtr;
using z_engine::SpriteNode;

namespace {

// The children of "mixed" combine names with an inline table, and one name has no entry. Type 6
// has no creator, and the first entry leaves its type out, which reads as 0.
const char* const kFactoryNodes = R"(
NODES = {
  untyped = { id = "untyped", layer = 4, node_data = { x = 3, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
  sprite = { type = 1, id = "sprite", node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
  six = { type = 6, id = "six", layer = 7, node_data = { y = 9, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
  mixed = { id = "mixed", node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
            children = { "sprite", { type = 2, id = "nested_anim" }, "missing", "untyped" } },
}
)";

class NodeFactoryTest : public ztest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RunLua(kFactoryNodes);
    }
    // Bound while the fixture is constructed, so before SetUp loads the descriptors.
    NodeFactory& factory = NodeFactory::Instance();
};

TEST_F(NodeFactoryTest, NodesAreBuiltByNameWithTheirKindAndChildren) {
    lua_State* L = z_engine::Lua::Instance().State();
    // The stack height is taken before any lookup so that the final check can show that building a
    // nested tree leaves nothing behind.
    const int top = lua_gettop(L);
    NodePtr untyped = factory.GetNode("untyped");
    EXPECT_EQ(untyped->GetType(), 0);
    EXPECT_EQ(untyped->GetLayer(), 4);
    EXPECT_EQ(untyped->GetPosition().x, 3.0f);

    EXPECT_EQ(factory.GetNode("sprite")->GetType(), SpriteNode::kTypeId);

    NodePtr mixed = factory.GetNode("mixed");
    // A name that is not found still takes up a slot, so the children after it keep their indices:
    // "untyped" stays at 3.
    ASSERT_EQ(mixed->GetChildCount(), 4);
    EXPECT_EQ(mixed->GetChild(0)->GetId(), "sprite");
    EXPECT_EQ(mixed->GetChild(0)->GetType(), 1);
    EXPECT_EQ(mixed->GetChild(1)->GetId(), "nested_anim");
    EXPECT_EQ(mixed->GetChild(1)->GetType(), 2);
    EXPECT_EQ(mixed->GetChild(2)->GetId(), "");  // a plain stand-in for the missing name
    EXPECT_EQ(mixed->GetChild(3)->GetId(), "untyped");
    EXPECT_EQ(CountLog("node [missing] not found"), 1);
    EXPECT_EQ(CountLog("nested_anim"), 1);  // its missing node_data
    EXPECT_EQ(lua_gettop(L), top);  // every value read was given back to the shared state
}

TEST_F(NodeFactoryTest, FailuresAreLoggedAndStillGiveANode) {
    NodePtr missing = factory.GetNode("nowhere");
    EXPECT_EQ(CountLog("node [nowhere] not found"), 1);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->GetType(), 0);
    EXPECT_TRUE(missing->IsVisible());
    EXPECT_EQ(missing->GetPosition(), hgeVector(0, 0));
    EXPECT_EQ(missing->GetLayer(), 0);

    // An unregistered type gives a plain node loaded with the common keys.
    NodePtr six = factory.GetNode("six");
    EXPECT_EQ(CountLog("Critical"), 1);
    EXPECT_EQ(CountLog("node with id 6 not registered in factory"), 1);
    EXPECT_EQ(six->GetType(), 0);
    EXPECT_EQ(six->GetId(), "six");
    EXPECT_EQ(six->GetLayer(), 7);
    // Create reports an unregistered id with an empty pointer, whereas CreateNode falls back to a
    // plain node of type 0.
    EXPECT_FALSE(factory.Create(6));
    EXPECT_EQ(factory.CreateNode(6)->GetType(), 0);

    // Typed lookups give the requested kind, unloaded when the descriptor does not fit.
    boost::shared_ptr<SpriteNode> wrong = factory.GetNodeAs<SpriteNode>("untyped");
    EXPECT_EQ(CountLog("node [untyped] has type 0, required type 1"), 1);
    EXPECT_EQ(wrong->GetType(), 1);
    EXPECT_EQ(wrong->GetId(), "");
    boost::shared_ptr<AnimNode> absent = factory.GetNodeAs<AnimNode>("nowhere");
    // Log counts add up over the test: the first lookup of "nowhere" gave one line and this typed
    // lookup gives the second.
    EXPECT_EQ(CountLog("node [nowhere] not found"), 2);
    EXPECT_EQ(absent->GetType(), 2);
    EXPECT_EQ(factory.GetNodeAs<SpriteNode>("sprite")->GetId(), "sprite");

    // The value passed here is the number 4, not a table, so there is nothing to load from.
    NodePtr loose = factory.LoadNode(z_engine::Lua::Instance().GetGlobal("NODES")["untyped"]["layer"]);
    EXPECT_EQ(CountLog("NodeFactory::LoadNode : wrong node descriptor"), 1);
    EXPECT_EQ(loose->GetType(), 0);

    // Without any "NODES" table every name is simply not found.
    RunLua("NODES = nil");
    factory.GetNode("untyped");
    EXPECT_EQ(CountLog("node [untyped] not found"), 1);
}

TEST_F(NodeFactoryTest, TheFirstRegistrationOfAnIdStays) {
    struct First : BasicNode {
        int GetType() const override { return 100; }
    };
    EXPECT_TRUE(factory.RegisterNode(100, [] { return NodePtr(new First()); }));
    // A refused registration must leave the earlier creator in place. If this one had replaced it,
    // id 100 would give a node reporting type 0 below.
    EXPECT_FALSE(factory.RegisterNode(100, [] { return NodePtr(new BasicNode()); }));
    EXPECT_FALSE(factory.RegisterNode(1, [] { return NodePtr(new BasicNode()); }));
    EXPECT_EQ(factory.CreateNode(100)->GetType(), 100);
    EXPECT_EQ(factory.CreateNode(1)->GetType(), 1);
    EXPECT_EQ(factory.CreateNodeAs<SpriteNode>()->GetType(), 1);
    EXPECT_EQ(NodeFactory::CreateBasicNode()->GetType(), 0);
    EXPECT_EQ(CountLog("not registered"), 0);
}

// A kind asked for before its creator is registered must not come back as a node of another class.
struct LateKind : BasicNode {
    // The typed factory calls take the class as a template argument and are checked against this
    // id, which has no creator registered here.
    static constexpr int kTypeId = 101;
    int GetType() const override { return kTypeId; }
};

TEST_F(NodeFactoryTest, AnUnregisteredKindGivesItsOwnClass) {
    boost::shared_ptr<LateKind> made = factory.CreateNodeAs<LateKind>();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetType(), LateKind::kTypeId);
    // The descriptor has type 0, not 101, so this covers a mismatched descriptor and an
    // unregistered kind together. The result must still be a real LateKind, since using a plain
    // node through this pointer type would be undefined.
    boost::shared_ptr<LateKind> loaded = factory.GetNodeAs<LateKind>("untyped");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetType(), LateKind::kTypeId);
}

}  // namespace

namespace {

// Must equal the literal type = 99 in the "strict" descriptor below, because the Lua text cannot
// refer to this constant.
constexpr int kStrictKind = 99;

class StrictNode : public BasicNode {
protected:
    // Indexes the string under "id" as if it were a table, to make loading fail. The base Load is
    // not called, so the id the test expects on this node has to be set outside this method.
    void Load(const LuaRef& descriptor) override { (void)descriptor["id"]["not_a_table"]; }
};

// Counts levels, with a childless node as 1. The recursion has no guard of its own, so it ends
// only if the factory really cut the loop and built a finite tree.
int Depth(const NodePtr& node) {
    int deepest = 0;
    for (int i = 0; i < node->GetChildCount(); ++i) deepest = std::max(deepest, Depth(node->GetChild(i)));
    return deepest + 1;
}

// Counts the node itself and all its descendants; a child shared by two parents would be counted
// twice.
int Count(const NodePtr& node) {
    int n = 1;
    for (int i = 0; i < node->GetChildCount(); ++i) n += Count(node->GetChild(i));
    return n;
}

// Descriptors are data anyone can edit: a tree that never ends must stop, with one log line.
TEST_F(NodeFactoryTest, TreesThatLoopOrGrowWithoutEndStopWithOneLogLine) {
    // Adds to the table SetUp loaded, so "sprite" stays available as a child. "table_loop"
    // contains itself as a table rather than by name, so the check on names cannot catch it and
    // the depth limit has to.
    RunLua(R"(
      local nd = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
      NODES.self = { id = "self", node_data = nd, children = { "self" } }
      NODES.ping = { id = "ping", node_data = nd, children = { "pong" } }
      NODES.pong = { id = "pong", node_data = nd, children = { "ping", "sprite" } }
      local t = { id = "table_loop", node_data = nd } t.children = { t } NODES.table_loop = t
      -- Six children a level, forty levels: no loop, but far more nodes than any screen.
      for i = 0, 39 do
        local c = "wide" .. (i + 1)
        NODES["wide" .. i] = { id = "w", node_data = nd, children = { c, c, c, c, c, c } }
      end
      NODES.wide40 = { id = "w", node_data = nd }
    )");
    struct Case {
        const char* name;
        const char* message;
        int max_depth;
    };
    // The depth bounds include the node standing in for the refused child: "self" is itself plus
    // one, "ping" is ping, pong and one more. The wide tree has levels 0 to 40, which is 41, plus
    // one to spare.
    const Case cases[] = {
        {"self", "node [self] refers back to itself through its children", 2},
        {"ping", "node [ping] refers back to itself through its children", 3},
        {"table_loop", "node [table_loop] nests children too deep", NodeFactory::kMaxTreeDepth + 1},
        {"wide0", "node [wide0] holds too many children", 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the total of one line below belongs to this tree alone.
        Hge().ClearLog();
        const NodePtr node = factory.GetNode(c.name);
        // The wide entries all share the id "w", unlike the others, whose id equals their name.
        // The std::string makes this a comparison of text, not of pointers.
        EXPECT_EQ(node->GetId(), c.name == std::string("wide0") ? "w" : c.name);
        EXPECT_EQ(CountLog(c.message), 1) << LogText();
        EXPECT_EQ(Hge().LogLines().size(), 1u) << LogText();
        EXPECT_LE(Depth(node), c.max_depth);
        // The total may pass the node limit by a margin of six children, the widest list here, for
        // each permitted level.
        EXPECT_LE(Count(node), NodeFactory::kMaxTreeNodes + NodeFactory::kMaxTreeDepth * 6);
    }
    // The ping-pong pair still builds each of its real children once.
    const NodePtr pong = factory.GetNode("pong");
    // Starting from "pong", the loop closes one level down, inside "ping", so both direct children
    // are kept.
    ASSERT_EQ(pong->GetChildCount(), 2);
    EXPECT_EQ(pong->GetChild(1)->GetId(), "sprite");
    // A kind whose loader indexes a value that is no table: that child stays as far as it was
    // loaded, its parent and siblings go on.
    factory.RegisterNode(kStrictKind, [] { return NodePtr(new StrictNode()); });
    RunLua(R"(NODES.strict = { id = "strict", node_data = {}, children = { { type = 99, id = "kid", node_data = {} }, "sprite" } })");
    Hge().ClearLog();
    const NodePtr strict = factory.GetNode("strict");
    ASSERT_EQ(strict->GetChildCount(), 2);
    EXPECT_EQ(strict->GetChild(0)->GetId(), "kid");
    EXPECT_EQ(strict->GetChild(1)->GetId(), "sprite");
    EXPECT_EQ(CountLog("node [kid] has a malformed descriptor"), 1) << LogText();
    // A fresh tree counts from nothing again.
    Hge().ClearLog();
    EXPECT_EQ(factory.GetNode("mixed")->GetChildCount(), 4);
    EXPECT_EQ(CountLog("too many"), 0);
}

}  // namespace
