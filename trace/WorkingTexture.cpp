/*
 * Gives a painter its own pixels to write: CopyOf duplicates the authored texture and ShowOn
 * points the surface's material at the duplicate.
 */
#include "trace/WorkingTexture.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"

std::shared_ptr<engine::Texture> WorkingTexture::CopyOf(const std::shared_ptr<engine::Texture>& authored) {
    return authored ? authored->copy() : nullptr;
}

bool WorkingTexture::ShowOn(engine::Object* surface, const std::shared_ptr<engine::Texture>& working) {
    // Going through a Ref lets a null surface end in the same null check as a missing renderer.
    engine::Renderer* renderer = engine::Ref<engine::Object>(surface).component<engine::Renderer>();
    if (!renderer) return false;
    renderer->sharedMaterial()->mainTexture = working;
    return true;
}

void WorkingTexture::LogMissing() {
    engine::log("The Object That You Wanted To Paint On Does Not Have A Main Texture Applied. Please Add One.");
}
