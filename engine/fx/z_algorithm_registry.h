// The registry of text algorithms, found by name, and RegisterAlgorithms, which fills it and the
// distortion algorithms' registry once at engine start. A name keeps the first class registered
// under it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace z_engine {

class ITextAlgorithm;

template <class T>
class AlgorithmRegistry {
public:
    using Creator = std::function<std::unique_ptr<T>()>;

    AlgorithmRegistry() = default;
    AlgorithmRegistry(const AlgorithmRegistry&) = delete;
    AlgorithmRegistry& operator=(const AlgorithmRegistry&) = delete;

    // False, and the earlier creator kept, when the name is taken.
    bool Register(const std::string& name, Creator creator) {
        if (!creator) return false;
        return creators_.emplace(name, std::move(creator)).second;
    }
    // A new object of the class registered under the name; null when there is none.
    std::unique_ptr<T> Create(const std::string& name) const {
        const auto it = creators_.find(name);
        return it == creators_.end() ? std::unique_ptr<T>() : it->second();
    }
    bool Has(const std::string& name) const { return creators_.count(name) != 0; }

    // A creator that makes a default-constructed C.
    template <class C>
    bool Register(const std::string& name) {
        return Register(name, [] { return std::unique_ptr<T>(new C()); });
    }

private:
    std::unordered_map<std::string, Creator> creators_;
};

// Built on first use, destroyed at exit.
AlgorithmRegistry<ITextAlgorithm>& TextAlgorithmRegistry();

// The engine start's registration of every algorithm class: the distortion algorithms ("flag",
// "twist", "rect", "wave"), then the text algorithms ("wave", "zoom", "move").
void RegisterAlgorithms();

}  // namespace z_engine
