#pragma once
// The parts of a painting scene built in code: the textures a painter paints on and with, and where
// a texel of a painted quad lies in the world.

#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/AssetStore.hpp"

// A clear size x size texture named `name`, in the runtime's assets.
inline std::shared_ptr<engine::Texture> addTexture(engine::Runtime& rt, const std::string& name, int size) {
    auto t = std::make_shared<engine::Texture>(size, size, engine::TextureFormat::RGBA32F);
    t->name = name;
    rt.assets().add(t);
    return t;
}

// A solid white square brush (3 x 3 unless told), in the runtime's assets.
inline std::shared_ptr<engine::Texture> addBrush(engine::Runtime& rt, const std::string& name = "dot", int size = 3) {
    auto t = addTexture(rt, name, size);
    t->fill({1, 1, 1, 1});
    return t;
}

// The world point at the centre of texel (x, y) of a unit quad showing a size x size texture.
inline engine::Vec3 texelOf(const engine::Object& quad, int size, int x, int y) {
    return quad.transform().transformPoint({(x + 0.5f) / size - 0.5f, (y + 0.5f) / size - 0.5f, 0});
}
