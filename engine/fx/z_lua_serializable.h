// An object that writes itself as one Lua table constructor and loads itself back from such text.
#pragma once

#include <string>

namespace z_engine {

class ILuaSerializable {
public:
    virtual ~ILuaSerializable() = default;
    // A table constructor whose keys are the ones the class's own Lua loader reads.
    virtual std::string ToLuaString() const = 0;
    virtual void FromLuaString(const std::string& text) = 0;
};

}  // namespace z_engine
