#include "engine/scene/z_node_factory.h"

#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/scene/z_distortion_node.h"
#include "engine/scene/z_lightning_node.h"
#include "engine/scene/z_ps_node.h"
#include "engine/scene/z_sprite_node.h"
#include "engine/scene/z_text_node.h"

namespace z_engine {

namespace {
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
    RegisterNode(BasicNode::kTypeId, &Make<BasicNode>);
    RegisterNode(SpriteNode::kTypeId, &Make<SpriteNode>);
    RegisterNode(AnimNode::kTypeId, &Make<AnimNode>);
    RegisterNode(PSNode::kTypeId, &Make<PSNode>);
    RegisterNode(TextNode::kTypeId, &Make<TextNode>);
    RegisterNode(DistortionNode::kTypeId, &Make<DistortionNode>);
    RegisterNode(LightningNode::kTypeId, &Make<LightningNode>);
}

bool NodeFactory::RegisterNode(int type_id, const Creator& creator) {
    return creators_.emplace(type_id, creator).second;
}

NodePtr NodeFactory::Create(int type_id) {
    const auto it = creators_.find(type_id);
    if (it != creators_.end()) return it->second();
    Z_LOGF(EngineLog::Critical, boost::format("node with id %1% not registered in factory") % type_id);
    return NodePtr();
}

NodePtr NodeFactory::CreateNode(int type_id) {
    NodePtr node = Create(type_id);
    return node ? node : CreateBasicNode();
}

NodePtr NodeFactory::CreateBasicNode() { return NodePtr(new BasicNode()); }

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
    NodePtr node = CreateNode(d["type"].ToInt());
    node->LoadDescriptor(d);
    return node;
}

NodePtr NodeFactory::GetNodeOfType(int type_id, const std::string& name) {
    NodePtr node = CreateNode(type_id);
    LuaRef d = Descriptor(name);
    if (!d.IsTable()) {
        Z_LOGF(EngineLog::Error, boost::format("node [%1%] not found") % name);
        return node;
    }
    const int type = d["type"].ToInt();
    if (type == type_id)
        node->LoadDescriptor(d);
    else
        Z_LOGF(EngineLog::Error, boost::format("node [%1%] has type %2%, required type %3%") % name % type % type_id);
    return node;
}

NodePtr NodeFactory::LoadNode(const LuaRef& descriptor) {
    if (!descriptor.IsTable()) {
        Z_LOG(EngineLog::Error, "NodeFactory::LoadNode : wrong node descriptor");
        return CreateBasicNode();
    }
    NodePtr node = CreateNode(descriptor["type"].ToInt());
    node->LoadDescriptor(descriptor);
    return node;
}

}  // namespace z_engine
