#pragma once
// Loads assets by name from the content folder and shares them. Sprites live in content/sprites
// (NAME.png), sounds in content/sounds (NAME.wav). The store keeps one reference of its own, so
// releaseUnused() can drop exactly the assets that no live object refers to any more.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Asset.hpp"

namespace engine {

class AssetStore {
public:
    void setContentRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& contentRoot() const { return root_; }

    // The asset of that kind and name, loaded on first use; nullptr with a reason when it is missing
    // or unreadable. Names are plain file names: no folders, no "..".
    std::shared_ptr<Asset> load(std::string_view kind, const std::string& name, std::string& error);
    template <typename A>
    std::shared_ptr<A> load(const std::string& name, std::string& error) {
        return std::dynamic_pointer_cast<A>(load(A::kKind, name, error));
    }
    // Registers an asset made in code (tests, generated textures).
    void add(std::shared_ptr<Asset> asset);
    // Registers a sprite or sound read from bytes that are not a file of the content folder (an entry
    // of a content pack), replacing one of that name; `where` names it in messages and in its `file`.
    std::shared_ptr<Asset> addBytes(std::string_view kind, const std::string& name,
                                    std::shared_ptr<const std::string> bytes, const std::string& where,
                                    std::string& error);

    // Drops every cached asset that nothing else holds; returns how many went.
    int releaseUnused();
    size_t loadedCount() const { return cache_.size(); }
    bool isLoaded(std::string_view kind, std::string_view name) const;

private:
    std::filesystem::path root_;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<Asset>, std::less<>> cache_;
};

}  // namespace engine
