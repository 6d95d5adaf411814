#pragma once
// Something loaded from content/ by name and shared by whatever refers to it. The asset store holds
// one reference of its own; "release unreferenced assets" drops those that nothing else holds.

#include <string>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
    virtual const char* kind() const = 0;  // "sprite", "sound", "table", "font"
    std::string name;
};

}  // namespace engine
