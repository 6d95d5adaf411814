#pragma once
// An object template named in a scene field (content/templates/NAME.json), checked when the scene
// loads and copied at run time with Runtime::instantiate(prefab, parent).

#include <memory>
#include <string>

namespace engine {

struct SceneDesc;

struct Prefab {
    std::string name;
    std::shared_ptr<const SceneDesc> desc;
    explicit operator bool() const { return desc != nullptr; }
    bool operator==(const Prefab& o) const { return desc == o.desc; }
};

}  // namespace engine
