/*
 * Turns a scene or template name into a description ready to build. It takes the first source that
 * knows the name: a builder registered in code, then JSON text registered in code, then a file
 * under the content root. Scenes and templates share one private path and the same two maps, and
 * differ in folder, key and the single-root demand. No result is kept, so a second request parses
 * again. Failure comes back as null with the reason in the caller's string.
 */
#include "engine/scene/SceneRegistry.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/scene/SceneFile.hpp"

namespace engine {

namespace {
// Keeps a name to one file directly inside its folder: "level.1" passes, "a/b" and an empty name
// do not. Names registered in code skip this check, as they become no path.
bool safeName(const std::string& name) {
    if (name.empty() || name.size() > 200 || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}
}  // namespace

void SceneRegistry::registerText(const std::string& name, std::string json) { texts_[name] = std::move(json); }

void SceneRegistry::registerBuilder(const std::string& name, std::function<void(Runtime&)> builder) {
    builders_[name] = std::move(builder);
}

void SceneRegistry::forget(const std::string& name) {
    texts_.erase(name);
    builders_.erase(name);
}

std::shared_ptr<const SceneDesc> SceneRegistry::prepareFrom(const std::string& folder, const std::string& name,
                                                            AssetStore& assets, bool isTemplate, std::string& error) {
    std::shared_ptr<SceneDesc> desc;
    // A template registered in code needs the prefix in its name: "card" is looked up as
    // "templates/card", apart from a scene called "card".
    const std::string key = isTemplate ? "templates/" + name : name;
    if (auto b = builders_.find(key); b != builders_.end()) {
        desc = std::make_shared<SceneDesc>();
        // The builder is only carried along here, not run.
        desc->builder = b->second;
    } else if (auto t = texts_.find(key); t != texts_.end()) {
        desc = SceneFile::parse(t->second, "<" + key + ">", assets, isTemplate, error);
    } else {
        if (!safeName(name)) {
            error = "bad " + std::string(isTemplate ? "template" : "scene") + " name '" + name + "'";
            return nullptr;
        }
        const std::filesystem::path file = root_ / folder / (name + ".json");
        if (!std::filesystem::exists(file)) {
            error = "no " + std::string(isTemplate ? "template" : "scene") + " named '" + name + "' (" + file.string() + ")";
            return nullptr;
        }
        desc = SceneFile::load(file.string(), assets, isTemplate, error);
    }
    if (desc) desc->name = name;
    return desc;
}

std::shared_ptr<const SceneDesc> SceneRegistry::prepare(const std::string& name, AssetStore& assets, std::string& error) {
    return prepareFrom("scenes", name, assets, false, error);
}

std::shared_ptr<const SceneDesc> SceneRegistry::prepareTemplate(const std::string& name, AssetStore& assets,
                                                                std::string& error) {
    // A template's fields may name templates; a loop of them must end in an error, not the stack.
    static int depth = 0;
    if (depth >= 16) {
        error = "templates name each other too deeply (a loop?) at '" + name + "'";
        return nullptr;
    }
    ++depth;
    auto desc = prepareFrom("templates", name, assets, true, error);
    --depth;
    return desc;
}

std::string SceneRegistry::firstScene(std::string& error) const {
    const std::filesystem::path file = root_ / "build.json";
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return {};
    }
    // With exceptions turned off, broken JSON arrives as a discarded value and shares the error
    // below. The checks run from the outside in, since each relies on the one before.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("scenes") || !j["scenes"].is_array() || j["scenes"].empty() ||
        !j["scenes"][0].is_string()) {
        error = file.string() + ": /scenes: expected a list of scene names, the first scene first";
        return {};
    }
    return j["scenes"][0].get<std::string>();
}

}  // namespace engine
