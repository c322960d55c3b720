// An object's tunable parameters by name, as text. Names match whole and case-sensitively; an
// unknown name reads as "" and is ignored when set. Setting only stores: nothing is validated.
#pragma once

#include <string>
#include <vector>

namespace z_engine {

class IStringInterface {
public:
    virtual ~IStringInterface() = default;
    virtual std::vector<std::string> GetParamNames() const = 0;  // in the class's fixed order
    virtual std::string GetParam(const std::string& name) const = 0;
    virtual void SetParam(const std::string& name, const std::string& value) = 0;
};

}  // namespace z_engine
