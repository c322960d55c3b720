/*
 * Turns type numbers and Lua descriptors into nodes. Loading a node's descriptor calls back into
 * GetNode or LoadNode for its children, so one outer call builds a whole tree by recursion. The
 * depth, the names under construction and the node count are shared by all levels, and MayBuild
 * uses them to stop endless or oversized trees. Lookups that fail are logged and still yield a
 * node, so callers need no null check.
 */
#include "engine/scene/z_node_factory.h"

#include <algorithm>

#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/scene/z_distortion_node.h"
#include "engine/scene/z_lightning_node.h"
#include "engine/scene/z_ps_node.h"
#include "engine/scene/z_sprite_node.h"
#include "engine/scene/z_text_node.h"

namespace z_engine {

namespace {
// Gives all kinds one creator signature; T needs a public default constructor and BasicNode as its
// base.
template <class T>
NodePtr Make() {
    return NodePtr(new T());
}
}  // namespace

NodeFactory& NodeFactory::Instance() {
    static NodeFactory instance;
    return instance;
}

NodeFactory::NodeFactory() {
    // The result is not looked at here, so the type ids must differ: a second kind with the same
    // number would be left out silently.
    RegisterNode(BasicNode::kTypeId, &Make<BasicNode>);
    RegisterNode(SpriteNode::kTypeId, &Make<SpriteNode>);
    RegisterNode(AnimNode::kTypeId, &Make<AnimNode>);
    RegisterNode(PSNode::kTypeId, &Make<PSNode>);
    RegisterNode(TextNode::kTypeId, &Make<TextNode>);
    RegisterNode(DistortionNode::kTypeId, &Make<DistortionNode>);
    RegisterNode(LightningNode::kTypeId, &Make<LightningNode>);
}

bool NodeFactory::RegisterNode(int type_id, const Creator& creator) {
    // The first creator for a number stays; a later one is refused with false.
    return creators_.emplace(type_id, creator).second;
}

NodePtr NodeFactory::Create(int type_id) {
    const auto it = creators_.find(type_id);
    if (it != creators_.end()) return it->second();
    Z_LOGF(EngineLog::Critical, boost::format("node with id %1% not registered in factory") % type_id);
    return NodePtr();
}

// An unknown type becomes a plain node, which can still load the common keys and children.
NodePtr NodeFactory::CreateNode(int type_id) {
    NodePtr node = Create(type_id);
    return node ? node : CreateBasicNode();
}

NodePtr NodeFactory::CreateBasicNode() { return NodePtr(new BasicNode()); }

// One level of a tree being built.
class NodeFactory::Building {
public:
    // Create it only after MayBuild has agreed: that check takes depth 0 for a new tree, and would
    // find the node's own name in the list. The destructor undoes both changes even when an
    // exception passes through.
    Building(NodeFactory& factory, const std::string* name) : factory_(factory), named_(name != nullptr) {
        ++factory_.depth_;
        if (named_) factory_.names_.push_back(*name);
    }
    ~Building() {
        --factory_.depth_;
        if (named_) factory_.names_.pop_back();
    }
    Building(const Building&) = delete;
    Building& operator=(const Building&) = delete;

private:
    NodeFactory& factory_;
    bool named_;
};

// Only names still being built are searched, so A containing B twice is fine, while A containing B
// containing A is refused.
bool NodeFactory::MayBuild(const std::string& name) {
    if (depth_ == 0) {  // a new tree
        built_ = 0;
        reported_ = false;
    }
    const char* problem = nullptr;
    if (!name.empty() && std::find(names_.begin(), names_.end(), name) != names_.end())
        problem = "node [%1%] refers back to itself through its children";
    else if (depth_ >= kMaxTreeDepth)
        problem = "node [%1%] nests children too deep";
    else if (built_ >= kMaxTreeNodes)
        problem = "node [%1%] holds too many children";
    if (!problem) {
        // Counts nodes over the whole tree, as depth alone does not bound its size: eleven
        // descriptors, each but the last naming the next twice, already make 2047 nodes.
        ++built_;
        return true;
    }
    // One message per tree, naming the outermost named node; otherwise every further refused child
    // would log again.
    if (!reported_) {
        reported_ = true;
        Z_LOGF(EngineLog::Error, boost::format(problem) % (names_.empty() ? name : names_.front()));
    }
    return false;
}

// Catching at each level confines the damage: a malformed child ends its own loading, while its
// parent goes on with the next one.
void NodeFactory::Load(BasicNode& node, const LuaRef& descriptor, const std::string& name) {
    // A value that is no table where one is expected leaves the node as far as it was loaded.
    try {
        node.LoadDescriptor(descriptor);
    } catch (const Lua::Error&) {
        Z_LOGF(EngineLog::Error, boost::format("node [%1%] has a malformed descriptor") %
                                     (name.empty() ? node.GetId() : name));
    }
}

namespace {
// "NODES"[name]; nil when there is no "NODES" table.
LuaRef Descriptor(const std::string& name) {
    LuaRef nodes = Lua::Instance().GetGlobal("NODES");
    return nodes.IsTable() ? nodes[name] : nodes;
}
}  // namespace

NodePtr NodeFactory::GetNode(const std::string& name) {
    LuaRef d = Descriptor(name);
    if (!d.IsTable()) {
        Z_LOGF(EngineLog::Error, boost::format("node [%1%] not found") % name);
        return CreateBasicNode();
    }
    if (!MayBuild(name)) return CreateBasicNode();
    // Must live until Load returns, because the children are built inside that call.
    Building level(*this, &name);
    NodePtr node = CreateNode(d["type"].ToInt());
    Load(*node, d, name);
    return node;
}

bool NodeFactory::HasNode(const std::string& name) const { return Descriptor(name).IsTable(); }

NodePtr NodeFactory::GetNodeOfType(int type_id, const std::string& name) {
    // Created before the lookup, so a missing or mismatched descriptor still gives the caller an
    // unloaded node of the requested kind, if that kind is registered.
    NodePtr node = CreateNode(type_id);
    LuaRef d = Descriptor(name);
    if (!d.IsTable()) {
        Z_LOGF(EngineLog::Error, boost::format("node [%1%] not found") % name);
        return node;
    }
    const int type = d["type"].ToInt();
    if (type == type_id) {
        if (!MayBuild(name)) return node;
        Building level(*this, &name);
        Load(*node, d, name);
    } else {
        Z_LOGF(EngineLog::Error, boost::format("node [%1%] has type %2%, required type %3%") % name % type % type_id);
    }
    return node;
}

NodePtr NodeFactory::LoadNode(const LuaRef& descriptor) {
    if (!descriptor.IsTable()) {
        Z_LOG(EngineLog::Error, "NodeFactory::LoadNode : wrong node descriptor");
        return CreateBasicNode();
    }
    // An inline descriptor has no name to compare, so a table that contains itself is stopped by
    // the depth or count limit instead.
    if (!MayBuild("")) return CreateBasicNode();
    Building level(*this, nullptr);
    NodePtr node = CreateNode(descriptor["type"].ToInt());
    Load(*node, descriptor, "");
    return node;
}

}  // namespace z_engine
