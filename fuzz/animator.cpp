// Any text as an animator controller; what loads is then played for a while with its parameters
// poked, as a scene would.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Object.hpp"
#include "fuzz/FuzzGame.hpp"

// Text that fails to parse, or a scene that fails to load, ends the input early with 0, which is a
// normal result here.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto controller = engine::AnimatorController::parse(fuzz::text(data, size), "fuzz.json", error);
    if (!controller) return 0;
    auto rt = fuzz::freshRuntime();
    // The scene below refers to the controller by this name, so it is named and added to the
    // assets before the scene loads.
    controller->name = "fuzzed";
    rt->assets().add(controller);
    rt->scenes().registerText("Fuzzed", R"({"objects": [{"id": "a", "components": [
        {"type": "Animator", "controller": "fuzzed"}]}]})");
    if (!rt->loadSceneNow("Fuzzed", &error)) return 0;
    engine::Object* holder = rt->find("a");
    auto* animator = holder ? holder->get<engine::Animator>() : nullptr;
    // Sixty frames of 1/30 s make two seconds of play. Triggers fire on odd frames, integers cycle
    // from -2 to 2, floats climb from -5 to about 16.8, and booleans are true on every third
    // frame.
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
