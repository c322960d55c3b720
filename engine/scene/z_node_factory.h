// Builds nodes from type ids and from the descriptor table "NODES". Never fails: a missing or
// wrong descriptor gives a plain or unloaded node and a log line. A descriptor whose children
// lead back to a descriptor being built, or a tree past the limits below, gets plain unloaded
// nodes from there on and one log line per tree.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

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
    // Whether "NODES" describes the name: GetNode gives more than a plain stand-in for it.
    bool HasNode(const std::string& name) const;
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

    // Levels of children one descriptor may nest, and nodes one tree may hold.
    static constexpr int kMaxTreeDepth = 64;
    static constexpr int kMaxTreeNodes = 20000;

private:
    NodeFactory();

    class Building;
    // False (and logged once per tree) when the descriptor must not be built here.
    bool MayBuild(const std::string& name);
    static void Load(BasicNode& node, const LuaRef& descriptor, const std::string& name);

    std::unordered_map<int, Creator> creators_;
    int depth_ = 0;
    int built_ = 0;
    bool reported_ = false;
    std::vector<std::string> names_;  // the named descriptors being built, outermost first
};

}  // namespace z_engine
