#pragma once
// What an Animator plays: states, the parameters that move it between them, and the operations its
// states call on the way. Loaded by name from content/animators/NAME.json (the format is described in
// docs/runtime.md, "Animation"); everything is checked on load, so an animator never meets a
// transition to a missing state or a condition on a missing parameter.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/KeyedEvent.hpp"
#include "engine/reflect/Value.hpp"
#include "engine/scene/Asset.hpp"

namespace engine {

class AnimationClip;

class AnimatorController final : public Asset {
  public:
    static constexpr const char* kKind = "animator";
    static constexpr size_t kMaxBytes = 1u << 20;
    static constexpr int kMaxDepth = 16;
    const char* kind() const override { return kKind; }

    enum class ParamType { Int, Float, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParamType type = ParamType::Float;
        double defaultValue = 0;  // bools and triggers as 0 / 1
    };

    // Bool and trigger conditions hold when the parameter is set (IfNot: when it is not).
    enum class Mode { If, IfNot, Equals, NotEqual, Greater, Less };
    struct Condition {
        int parameter = 0;
        Mode mode = Mode::If;
        double value = 0;
    };

    struct Transition {
        int target = 0;
        std::vector<Condition> conditions;
        std::optional<double> exitTime;  // normalized time of the source state; counts loops
    };

    using Event = KeyedEvent;

    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;  // what the state shows; none for a state that only times
        double length = 1;
        bool loop = false;
        std::vector<Transition> transitions;
        std::vector<Event> events;  // sorted by time
    };

    std::vector<Parameter> parameters;
    std::vector<State> states;
    int defaultState = 0;

    int stateIndex(std::string_view stateName) const;
    int parameterIndex(std::string_view paramName) const;

    // `where` names the source in messages; errors read "WHERE: /json/path: reason".
    // How a state's "clip" is found (the asset store's clips); without one a clip is missing.
    using ClipResolver =
        std::function<std::shared_ptr<AnimationClip>(const std::string& name, std::string& error)>;
    static std::shared_ptr<AnimatorController> parse(const std::string& text, const std::string& where,
                                                     const ClipResolver& clips, std::string& error);
    static std::shared_ptr<AnimatorController> parse(const std::string& text, const std::string& where,
                                                     std::string& error) {
        return parse(text, where, {}, error);
    }
    static std::shared_ptr<AnimatorController> load(const std::filesystem::path& file,
                                                    const ClipResolver& clips, std::string& error);
    static const char* typeName(ParamType type);  // "int", "float", "bool", "trigger"
};

}  // namespace engine
