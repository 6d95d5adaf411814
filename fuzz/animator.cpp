// Any text as an animator controller or, when it has no "states", an animation clip; what loads is
// played for a while, a controller with its parameters poked, a clip looping on an object tree with
// the parts its tracks may name, as a scene would.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Object.hpp"
#include "fuzz/FuzzGame.hpp"

namespace {

void playClip(const std::string& text) {
    auto rt = fuzz::freshRuntime();
    std::string error;
    auto sprites = [&rt](const std::string& name, std::string& err) {
        return rt->assets().load<engine::Sprite>(name, err);
    };
    auto clip = engine::AnimationClip::parse(text, "fuzz.json", sprites, error);
    if (!clip) return;
    clip->name = "fuzzed";
    rt->assets().add(clip);
    rt->scenes().registerText("Fuzzed", R"({"objects": [
        {"id": "a", "name": "A", "components": [{"type": "UiRect"}, {"type": "UiImage"}, {"type": "CanvasGroup"},
          {"type": "Animation", "clip": "F", "clips": [{"name": "F", "clip": "fuzzed"}]}]},
        {"id": "face", "name": "Face", "parent": "a", "components": [{"type": "UiRect"}, {"type": "UiImage"}]},
        {"id": "s", "name": "Spark", "parent": "a", "components": [{"type": "SpriteRenderer"}]}]})");
    if (!rt->loadSceneNow("Fuzzed", &error)) return;
    for (int i = 0; i < 60; ++i) rt->frame(i % 7 ? 1.0 / 30 : 0.75);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::string text = fuzz::text(data, size);
    if (text.find("\"states\"") == std::string::npos) {
        playClip(text);
        return 0;
    }
    auto rt = fuzz::freshRuntime();
    // A state's clip comes from the shipped clips, as in the game.
    auto clips = [&rt](const std::string& name, std::string& err) {
        return rt->assets().load<engine::AnimationClip>(name, err);
    };
    auto controller = engine::AnimatorController::parse(text, "fuzz.json", clips, error);
    if (!controller) return 0;
    controller->name = "fuzzed";
    rt->assets().add(controller);
    rt->scenes().registerText("Fuzzed", R"({"objects": [{"id": "a", "components": [
        {"type": "Animator", "controller": "fuzzed"}]}]})");
    if (!rt->loadSceneNow("Fuzzed", &error)) return 0;
    engine::Object* holder = rt->find("a");
    auto* animator = holder ? holder->get<engine::Animator>() : nullptr;
    for (int i = 0; i < 60; ++i) {
        for (const auto& p : controller->parameters) {
            if (!animator) break;
            switch (p.type) {
                case engine::AnimatorController::ParamType::Trigger:
                    if (i % 2) animator->SetTrigger(p.name);
                    break;
                case engine::AnimatorController::ParamType::Int: animator->SetInteger(p.name, i % 5 - 2); break;
                case engine::AnimatorController::ParamType::Float: animator->SetFloat(p.name, i * 0.37f - 5); break;
                case engine::AnimatorController::ParamType::Bool: animator->SetBool(p.name, i % 3 == 0); break;
            }
        }
        rt->frame(1.0 / 30);
    }
    return 0;
}
