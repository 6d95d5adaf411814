#pragma once
// The materials of the current scene that have a name, one instance per name, so renderers that
// name the same material share it. The library forgets them when the scene is replaced; a
// keep-alive renderer keeps its own.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/FrameSystem.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/render/Material.hpp"

namespace engine {

class MaterialLibrary final : public FrameSystem {
public:
    static constexpr FrameStage kStage = FrameStage::EndOfFrame;
    explicit MaterialLibrary(Runtime&) {}

    void step(Runtime&) override {}
    void sceneUnloading(Runtime&) override { materials_.clear(); }

    std::shared_ptr<Material> find(std::string_view name) const;
    // Keeps `material` under its name unless one is there already; returns the one kept.
    std::shared_ptr<Material> add(std::shared_ptr<Material> material);

private:
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
};

}  // namespace engine
