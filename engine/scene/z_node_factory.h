// Builds nodes from type ids and from the descriptor table "NODES". Never fails: a missing or
// wrong descriptor gives a plain or unloaded node and a log line.
#pragma once

#include <string>
#include <unordered_map>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "engine/scene/z_node.h"

namespace z_engine {

class NodeFactory {
public:
    typedef boost::function<NodePtr()> Creator;

    static NodeFactory& Instance();

    NodeFactory(const NodeFactory&) = delete;
    NodeFactory& operator=(const NodeFactory&) = delete;

    // The first creator of an id stays; false when the id was taken.
    bool RegisterNode(int type_id, const Creator& creator);
    // Empty (and logged) for an id without creator.
    NodePtr Create(int type_id);
    // Create, or a plain node for an id without creator.
    NodePtr CreateNode(int type_id);
    static NodePtr CreateBasicNode();

    // The node described by "NODES"[name].
    NodePtr GetNode(const std::string& name);
    // A node of the requested kind, loaded only from a descriptor of that type.
    NodePtr GetNodeOfType(int type_id, const std::string& name);
    // The node described by a descriptor table given directly.
    NodePtr LoadNode(const LuaRef& descriptor);

    // A kind whose id has no creator yet gives a fresh T rather than a node of another class.
    template <class T>
    boost::shared_ptr<T> GetNodeAs(const std::string& name) {
        boost::shared_ptr<T> node = boost::dynamic_pointer_cast<T>(GetNodeOfType(T::kTypeId, name));
        return node ? node : boost::shared_ptr<T>(new T());
    }
    template <class T>
    boost::shared_ptr<T> CreateNodeAs() {
        boost::shared_ptr<T> node = boost::dynamic_pointer_cast<T>(CreateNode(T::kTypeId));
        return node ? node : boost::shared_ptr<T>(new T());
    }

private:
    NodeFactory();

    std::unordered_map<int, Creator> creators_;
};

}  // namespace z_engine
