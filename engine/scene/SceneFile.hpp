#pragma once
// Scene and template files (JSON). A file holds a flat list of objects:
//
//   { "objects": [
//       { "id": "loading", "name": "Loading", "tag": "Loading", "parent": "canvas", "active": true,
//         "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//         "components": [ { "type": "LoadingCtrl", "objsLoading": ["loadingImage"] } ] } ] }
//
// "id" is unique in the file and is what references use; "name" defaults to the id. Component
// entries hold "type", optionally "enabled", and field values by field name. Object fields take an id,
// component fields the id of the object that carries the component, asset fields an asset name.
//
// Anything wrong (not JSON, nested too deep, a wrong type, an unknown component or field, a missing
// object or asset, a parent cycle, a duplicated id) is an error naming the file, the JSON path and the
// reason; nothing is built.

#include <memory>
#include <string>

#include "engine/scene/SceneDesc.hpp"

namespace engine {

class AssetStore;

class SceneFile {
public:
    static constexpr int kMaxDepth = 64;
    static constexpr size_t kMaxBytes = 32u << 20;

    // `where` names the source in messages (the file's path). `requireSingleRoot` for templates.
    static std::shared_ptr<SceneDesc> parse(const std::string& text, const std::string& where, AssetStore& assets,
                                            bool requireSingleRoot, std::string& error);
    static std::shared_ptr<SceneDesc> load(const std::string& path, AssetStore& assets, bool requireSingleRoot,
                                           std::string& error);
};

}  // namespace engine
