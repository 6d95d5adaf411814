#pragma once
// Scenes by name. A name is found, in this order, among scenes registered in code (tests), then as
// content/scenes/NAME.json. content/build.json names the first scene of the build.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/SceneDesc.hpp"

namespace engine {

class AssetStore;

class SceneRegistry {
public:
    void setContentRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& contentRoot() const { return root_; }

    void registerText(const std::string& name, std::string json);
    void registerBuilder(const std::string& name, std::function<void(Runtime&)> builder);
    // Drops a scene registered in code, so the content folder's file of that name is used again.
    void forget(const std::string& name);

    // Parses and checks the scene; nullptr with the reason (file, JSON path, what is wrong).
    std::shared_ptr<const SceneDesc> prepare(const std::string& name, AssetStore& assets, std::string& error);
    std::shared_ptr<const SceneDesc> prepareTemplate(const std::string& name, AssetStore& assets, std::string& error);

    // The first scene of the build ("" with a reason if build.json is missing or bad).
    std::string firstScene(std::string& error) const;

private:
    std::shared_ptr<const SceneDesc> prepareFrom(const std::string& folder, const std::string& name, AssetStore& assets,
                                                 bool isTemplate, std::string& error);
    std::filesystem::path root_;
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, std::function<void(Runtime&)>, std::less<>> builders_;
};

}  // namespace engine
