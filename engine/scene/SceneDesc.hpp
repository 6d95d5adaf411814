#pragma once
// A scene or template file after parsing and checking: everything needed to build its objects, with
// every reference already known to resolve. Building from it cannot fail.

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Math.hpp"
#include "engine/reflect/Value.hpp"

namespace engine {

class Runtime;
struct TypeInfo;

struct ComponentDesc {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    Value::Object fields;  // field name -> value, as the file wrote it
    std::string jsonPath;  // "/objects/3/components/0", for messages
};

struct ObjectDesc {
    std::string id;
    std::string name;
    std::string tag = "Untagged";
    bool active = true;
    int parent = -1;  // index into SceneDesc::objects
    Vec3 position{0, 0, 0};
    Vec3 rotation{0, 0, 0};  // Euler degrees
    Vec3 scale{1, 1, 1};
    std::vector<ComponentDesc> components;
};

struct SceneDesc {
    std::string name;
    std::string file;  // where it came from ("" when built in code)
    std::vector<ObjectDesc> objects;
    // A scene made by code instead of a file (tests); when set, `objects` is ignored.
    std::function<void(Runtime&)> builder;

    int indexOf(const std::string& id) const;
};

}  // namespace engine
