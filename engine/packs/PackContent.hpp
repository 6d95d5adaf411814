#pragma once
// A pack opened for use: the archive's entries checked (PackArchive), its name read from its
// "pack.json" ({"name": "Final_Consonant_00"}), its sprites ("sprites/NAME.png") and sounds
// ("sounds/NAME.wav") put into the runtime's asset store from memory under their own names, and its
// object templates ("templates/NAME.json", in the scene-file format) ready to be copied. Dropping it
// is unloading the pack: copied objects keep the assets they use.

#include <memory>
#include <optional>
#include <string>

#include "engine/packs/PackArchive.hpp"

namespace engine {

class Runtime;
struct SceneDesc;

class PackContent {
public:
    static std::optional<PackContent> open(const std::string& bytes, Runtime& runtime, std::string& error);

    const std::string& name() const { return name_; }
    size_t entryCount() const { return archive_.entries().size(); }
    // The named object template, checked; nullptr with the reason.
    std::shared_ptr<const SceneDesc> objectTemplate(const std::string& objectName, Runtime& runtime,
                                                    std::string& error) const;

private:
    explicit PackContent(PackArchive archive) : archive_(std::move(archive)) {}
    PackArchive archive_;
    std::string name_;
};

}  // namespace engine
