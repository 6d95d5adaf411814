#pragma once
// One running tween: a property of a target object moving from its value at the start toward a goal
// over scaled time, with a delay, an ease curve, a loop type and calls by operation name to the
// component that started it.

#include <string>

#include "engine/core/Ref.hpp"
#include "engine/math/Math.hpp"
#include "engine/tween/Ease.hpp"

namespace engine {

enum class TweenLoop { None, Loop, PingPong };

enum class TweenProperty {
    LocalScale,
    Position,        // world
    LocalPosition,
    AnchoredPosition,  // UiRect
};

struct Tween {
    Ref<Object> target;
    TweenProperty property = TweenProperty::LocalScale;
    Vec4 to{0, 0, 0, 0};
    float duration = 1;   // seconds of scaled time
    float delay = 0;
    Ease curve = Ease::OutExpo;
    TweenLoop loop = TweenLoop::None;
    int loops = -1;       // for Loop and PingPong: cycles to run, -1 forever
    std::string name;     // for stopping by name
    Ref<Component> owner;        // whose operations the calls name
    std::string onComplete;      // operation of `owner` called once at the end
    std::string onUpdate;        // operation of `owner` called after every step

    // Run state.
    Vec4 from{0, 0, 0, 0};
    float elapsed = 0;
    bool started = false;
    bool paused = false;
    bool finished = false;
    int cycle = 0;
    long id = 0;
};

}  // namespace engine
