#pragma once
// Turns a checked scene description, or a live object, into objects and components. The runtime
// runs the lifecycle afterwards, in the order the builder returns the components.

#include <vector>

#include "engine/core/Ref.hpp"

namespace engine {

class Component;
class Object;
class Runtime;
struct SceneDesc;

class SceneBuilder {
public:
    struct Built {
        std::vector<Ref<Object>> roots;
        std::vector<Ref<Component>> components;  // file (or tree) order
    };
    static Built build(Runtime& runtime, const SceneDesc& desc, Object* parent);
    static Built copy(Runtime& runtime, const Object& original, Object* parent);
};

}  // namespace engine
