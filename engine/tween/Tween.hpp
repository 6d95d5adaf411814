#pragma once
// One running tween: a property of a target object moving from its value at the start toward a goal
// over scaled time, with a delay, an ease curve, a loop type and calls by operation name to the
// component that started it. A sequence is a tween too: its steps run one after another.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/math/Math.hpp"
#include "engine/reflect/EnumNames.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TweenCall.hpp"

namespace engine {

enum class TweenLoop { None, Loop, PingPong };

template <>
struct EnumNames<TweenLoop> {
    static constexpr std::pair<std::string_view, TweenLoop> entries[] = {
        {"None", TweenLoop::None}, {"Loop", TweenLoop::Loop}, {"PingPong", TweenLoop::PingPong}};
};

enum class TweenProperty {
    LocalScale,
    Position,          // world
    LocalPosition,
    AnchoredPosition,  // UiRect
    Rotation,          // world Euler angles, interpolated as numbers
    LocalRotation,
    Color,             // UiImage, else UiText
    Alpha,             // UiImage colour, else UiText colour, else CanvasGroup
    FillAmount,        // UiImage
    Value,             // a number of its own, handed to the update call
    Path,              // through world points
    LocalPath,
    Interval,          // nothing moves: a pause, or a callback, inside a sequence
    Sequence,
};

// Which component a UI tween writes, found once when the tween starts.
enum class TweenPart { None, Rect, Image, Text, Group };

// The fields every step reads come first, so a frame's pass over many tweens touches little memory.
struct Tween {
    Ref<Object> target;
    TweenProperty property = TweenProperty::LocalScale;
    Ease curve = Ease::OutExpo;
    TweenLoop loop = TweenLoop::None;
    int loops = -1;         // for Loop and PingPong: cycles to run, -1 forever
    float duration = 1;     // seconds of scaled time
    float delay = 0;
    Vec4 from{0, 0, 0, 0};  // read when the delay has passed (given, for value tweens)
    Vec4 to{0, 0, 0, 0};
    double elapsed = 0;
    int cycle = 0;
    bool started = false;   // the delay has passed
    bool captured = false;  // start and goal are known (kept over loops, so a loop repeats itself)
    bool paused = false;
    bool finished = false;
    bool relative = false;  // `to` is added to the start value
    bool orient = false;    // paths: turn about z to face the way they go
    TweenPart partKind = TweenPart::None;
    Ref<Component> part;
    long id = 0;

    std::string name;       // for stopping by name
    TweenCall onUpdate;     // called after every step
    TweenCall onComplete;   // called once at the end (not when stopped, nor when the target is gone)
    // Paths: the authored points; from the start on, the start point leads and w holds the distance
    // along the path.
    std::vector<Vec4> path;
    std::vector<Tween> steps;  // sequences
    size_t stepIndex = 0;
};

}  // namespace engine
