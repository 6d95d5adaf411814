/*
 * Keeps the tweens in one vector and moves them on once per step. The free functions at the end
 * add entries, builders adjust them by id, and a step advances the live ones and then erases the
 * finished. A plain tween passes through advance, which handles delay, cycles and easing, and
 * apply, which writes the property; a sequence feeds its steps through the same two, one at a
 * time. Stopping only sets a flag, so indices hold until the erase. Calls to components may add
 * tweens and move the vector, so entries are fetched again by index after each.
 */
#include "engine/tween/TweenSystem.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"

namespace engine {

namespace {

// Sixty float deltas of 1/60 s sum to a second give or take far less than this; without it a tween
// could end a frame late.
constexpr double kEpsilon = 1e-6;
// However short its steps, a looping sequence makes at most this many passes in one frame, so a
// sequence of near-zero steps cannot stall the game.
constexpr int kMaxPassesPerStep = 1000;

// What a call needs, copied out of the tween: the call may start tweens and so move the vector the
// tween lives in.
struct Invocation {
    Ref<Component> owner;
    const OpInfo* op = nullptr;
    bool takesValue = false;
};

// Gives an empty invocation, which invoke skips, when no operation is set, the owner is gone or
// the name is unknown. An update call prefers the form that takes one number and falls back to the
// one without arguments; a completion call looks only for the latter.
Invocation prepare(TweenCall& call, bool isUpdate) {
    if (!call.wanted()) return {};
    Component* c = call.owner.get();
    if (!c) return {};
    if (!call.resolved) {
        // Set before the outcome is known, so a failed lookup is remembered as well and later
        // calls leave quietly through the null operation.
        call.resolved = true;
        if (const TypeInfo* type = c->typeInfo()) {
            if (isUpdate)
                if (const OpInfo* one = type->op(call.operation, 1); one && one->paramTypes[0] == "number") {
                    call.op = one;
                    call.takesValue = true;
                }
            if (!call.op) call.op = type->op(call.operation, 0);
        }
        // Said once: an update call that cannot be made would otherwise fill the log every frame.
        if (!call.op)
            log("Tween :: " + std::string(c->typeName()) + " has no operation " + call.operation +
                " with 0 argument(s)");
    }
    if (!call.op) return {};
    return {call.owner, call.op, call.takesValue};
}

void invoke(const Invocation& call, float value) {
    // The owner is asked for again: a sequence prepares a step's update and completion calls
    // together, and the first may destroy the owner of the second.
    Component* c = call.owner.get();
    if (!c || !call.op) return;
    const Value arg(value);
    const std::span<const Value> args = call.takesValue ? std::span<const Value>(&arg, 1) : std::span<const Value>();
    Value result;
    std::string error;
    if (!call.op->call(c, args, runtimeDecodeContext(), result, error)) log("Tween :: " + error);
}

// Exact at both ends, so a finished tween lands on its goal to the bit.
Vec4 mix(const Vec4& a, const Vec4& b, float k) { return a * (1 - k) + b * k; }

// Delays count as well as durations. A sequence made only of undelayed calls gives false.
bool takesTime(const Tween& sequence) {
    for (auto& s : sequence.steps)
        if (s.delay > 0 || s.duration > 0) return true;
    return false;
}

}  // namespace

// Returns an id and not a pointer, because the next tween added may move the vector.
long TweenSystem::add(Tween tween) {
    tween.id = nextId_++;
    tween.duration = sanitizeSeconds(tween.duration);
    tween.delay = sanitizeSeconds(tween.delay);
    tweens_.push_back(std::move(tween));
    return tweens_.back().id;
}

// The pointer holds only until the vector or a step list next changes, so callers use it at once
// and do not store it.
Tween* TweenSystem::find(long id) {
    // Entries emptied by adopt keep the id 0, which must not match.
    if (id <= 0) return nullptr;
    // Newest first: a builder's chain asks for the tween it has just added.
    for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it)
        if (it->id == id) return it->finished ? nullptr : &*it;
    // Steps are searched too, so a builder kept after its tween was appended still sets that
    // tween's options.
    for (auto& t : tweens_)
        if (t.property == TweenProperty::Sequence && !t.finished)
            for (auto& s : t.steps)
                if (s.id == id) return &s;
    return nullptr;
}

// Moves a live tween out of the running list to the end of a sequence. If either id is not found,
// is finished or is of the wrong kind, nothing changes and the result is false; a sequence is
// refused as a step.
bool TweenSystem::adopt(long sequenceId, long tweenId) {
    Tween* seq = nullptr;
    Tween* tween = nullptr;
    for (auto& t : tweens_) {
        if (t.finished) continue;
        if (t.id == sequenceId && t.property == TweenProperty::Sequence) seq = &t;
        if (t.id == tweenId && t.property != TweenProperty::Sequence) tween = &t;
    }
    if (!seq || !tween) return false;
    Tween step = std::move(*tween);
    // The entry left behind ends without a call and can no longer be found by its id.
    tween->id = 0;
    tween->finished = true;
    // The tween may have run for some frames already. Its clock and cycle start over, so its delay
    // counts again when its turn comes, but a start value already captured is kept.
    step.elapsed = 0;
    step.started = false;
    step.paused = false;
    step.cycle = 0;
    seq->steps.push_back(std::move(step));
    return true;
}

bool TweenSystem::appendStep(long sequenceId, Tween step) {
    Tween* seq = find(sequenceId);
    if (!seq || seq->property != TweenProperty::Sequence) return false;
    // Pauses and calls arrive without a target. They borrow the sequence's, since a step without
    // one is run silently and its call would not be made.
    if (!step.target) step.target = seq->target;
    step.id = nextId_++;
    step.duration = sanitizeSeconds(step.duration);
    step.delay = sanitizeSeconds(step.delay);
    seq->steps.push_back(std::move(step));
    return true;
}

// ---------------------------------------------------------------- reading and writing properties

void TweenSystem::capture(Tween& t) {
    // Set even if the target or the needed component is missing, so reading is tried once. Loops
    // and rewinds then reuse the first start value, an offset is added to the goal once, and a
    // path gets one leading point.
    t.captured = true;
    Object* o = t.target.get();
    if (!o) return;
    Transform& tr = o->transform();
    switch (t.property) {
        case TweenProperty::LocalScale: t.from = Vec4(tr.localScale, 0); break;
        case TweenProperty::Position: t.from = Vec4(tr.position(), 0); break;
        case TweenProperty::LocalPosition: t.from = Vec4(tr.localPosition, 0); break;
        // Without a UiRect the part stays empty: apply writes nothing, yet time passes and calls
        // are made as usual.
        case TweenProperty::AnchoredPosition:
            if (auto* r = o->get<UiRect>()) {
                t.part = Ref<Component>(r);
                t.partKind = TweenPart::Rect;
                t.from = Vec4(r->anchoredPosition, 0);
            }
            break;
        case TweenProperty::Rotation: t.from = Vec4(tr.eulerAngles(), 0); break;
        case TweenProperty::LocalRotation: t.from = Vec4(tr.localEulerAngles(), 0); break;
        // An image wins over a text, and a text over a group, so an object with both image and
        // text changes only its image. A fill amount exists on images alone, and a group is looked
        // for only when fading.
        case TweenProperty::Color:
        case TweenProperty::Alpha:
        case TweenProperty::FillAmount: {
            const bool colour = t.property == TweenProperty::Color;
            if (auto* image = o->get<UiImage>()) {
                t.part = Ref<Component>(image);
                t.partKind = TweenPart::Image;
                const Color& c = image->color;
                t.from = colour ? Vec4(c.r, c.g, c.b, c.a)
                                : Vec4(t.property == TweenProperty::Alpha ? c.a : image->fillAmount, 0, 0, 0);
            } else if (t.property == TweenProperty::FillAmount) {
                break;
            } else if (auto* text = o->get<UiText>()) {
                t.part = Ref<Component>(text);
                t.partKind = TweenPart::Text;
                const Color& c = text->color;
                t.from = colour ? Vec4(c.r, c.g, c.b, c.a) : Vec4(c.a, 0, 0, 0);
            } else if (auto* group = colour ? nullptr : o->get<CanvasGroup>()) {
                t.part = Ref<Component>(group);
                t.partKind = TweenPart::Group;
                t.from = Vec4(group->alpha, 0, 0, 0);
            }
            break;
        }
        case TweenProperty::Path:
        case TweenProperty::LocalPath: {
            const Vec3 start = t.property == TweenProperty::Path ? tr.position() : tr.localPosition;
            t.from = Vec4(start, 0);
            // From the origin, authored points (3,0,0) and (3,4,0) become three points with
            // distances 0, 3 and 7 in w. Progress is measured against these, so speed does not
            // depend on how the points are spaced.
            t.path.insert(t.path.begin(), Vec4(start, 0));
            float along = 0;
            for (size_t i = 1; i < t.path.size(); ++i) {
                along += glm::length(Vec3(t.path[i]) - Vec3(t.path[i - 1]));
                t.path[i].w = along;
            }
            break;
        }
        case TweenProperty::Value:
        case TweenProperty::Interval:
        case TweenProperty::Sequence: break;
    }
    // Turns an offset into a goal: starting at 2, a move by 3 gets the goal 5.
    if (t.relative) t.to += t.from;
}

// Returns the number offered to the update call. `eased` may lie outside 0 to 1 with an
// overshooting curve, and the value is then carried past its start or goal without clamping.
float TweenSystem::apply(Tween& t, float eased) {
    Object* o = t.target.get();
    if (!o) return eased;
    const Vec4 v = mix(t.from, t.to, eased);
    Transform& tr = o->transform();
    switch (t.property) {
        case TweenProperty::LocalScale: tr.localScale = Vec3(v); break;
        case TweenProperty::Position: tr.setPosition(Vec3(v)); break;
        case TweenProperty::LocalPosition: tr.localPosition = Vec3(v); break;
        case TweenProperty::AnchoredPosition:
            // The part is checked on each step, as the component may go while its object lives on.
            // The cast relies on capture, which stores a UiRect here and nothing else.
            if (Component* c = t.part.get()) static_cast<UiRect*>(c)->anchoredPosition = Vec3(v);
            break;
        case TweenProperty::Rotation: tr.setEulerAngles(Vec3(v)); break;
        case TweenProperty::LocalRotation: tr.setLocalEulerAngles(Vec3(v)); break;
        case TweenProperty::Color: {
            Component* c = t.part.get();
            if (!c) break;
            // Whatever is not an image here is a text, because capture does not pick a group for
            // colour.
            Color& colour = t.partKind == TweenPart::Image ? static_cast<UiImage*>(c)->color : static_cast<UiText*>(c)->color;
            colour = Color{v.x, v.y, v.z, v.w};
            break;
        }
        case TweenProperty::Alpha: {
            Component* c = t.part.get();
            if (!c) break;
            if (t.partKind == TweenPart::Image) static_cast<UiImage*>(c)->color.a = v.x;
            if (t.partKind == TweenPart::Text) static_cast<UiText*>(c)->color.a = v.x;
            if (t.partKind == TweenPart::Group) static_cast<CanvasGroup*>(c)->alpha = v.x;
            return v.x;
        }
        case TweenProperty::FillAmount:
            if (Component* c = t.part.get()) static_cast<UiImage*>(c)->fillAmount = v.x;
            return v.x;
        case TweenProperty::Value: return v.x;
        case TweenProperty::Path:
        case TweenProperty::LocalPath: {
            // With no authored points the path holds just its start, and there is no segment to
            // follow.
            if (t.path.size() < 2) break;
            // With distances 0, 3 and 7, half progress gives 3.5. The search lands on the point at
            // 7, so the segment runs from 3 to 7 and k is 0.5 / 4 = 0.125. The last point is left
            // out of the search range, so `it` refers to a real point even past the end.
            const float along = eased * t.path.back().w;
            // The segment that holds `along`; before the start or past the end (an overshooting
            // ease) the first or last segment is carried on in a straight line.
            auto it = std::upper_bound(t.path.begin() + 1, t.path.end() - 1, along,
                                       [](float d, const Vec4& p) { return d < p.w; });
            const Vec4& a = *(it - 1);
            const Vec4& b = *it;
            const float length = b.w - a.w;
            // Two equal points make a segment without length; its end is taken, which avoids a
            // division by zero.
            const float k = length > 0 ? (along - a.w) / length : 1.0f;
            const Vec3 at = Vec3(a) + (Vec3(b) - Vec3(a)) * k;
            const bool world = t.property == TweenProperty::Path;
            if (world)
                tr.setPosition(at);
            else
                tr.localPosition = at;
            const Vec3 way = Vec3(b) - Vec3(a);
            // A segment straight along z, or between equal points, has no direction in the plane,
            // so the object keeps its angle. Otherwise only z is replaced.
            if (t.orient && (way.x != 0 || way.y != 0)) {
                Vec3 angles = world ? tr.eulerAngles() : tr.localEulerAngles();
                angles.z = glm::degrees(std::atan2(way.y, way.x));
                if (world)
                    tr.setEulerAngles(angles);
                else
                    tr.setLocalEulerAngles(angles);
            }
            break;
        }
        case TweenProperty::Interval:
        case TweenProperty::Sequence: break;
    }
    return eased;
}

// ---------------------------------------------------------------- time

TweenSystem::Advance TweenSystem::advance(Tween& t, double dt) {
    Advance out;
    if (!t.started) {
        // Until the tween starts, `elapsed` counts the delay; after that it is zeroed and counts
        // the current cycle. With a delay of 0.5 and 0.52 elapsed, 0.02 goes to the tween. The
        // tolerance can end the delay a hair early, and the max keeps the remainder from turning
        // negative.
        t.elapsed += dt;
        if (t.elapsed + kEpsilon < t.delay) return out;
        dt = std::max(0.0, t.elapsed - t.delay);  // the rest of this frame goes to the tween itself
        t.elapsed = 0;
        t.started = true;
        if (!t.captured) capture(t);
    }
    const bool pingPong = t.loop == TweenLoop::PingPong;
    // Here -1 means endless and 0 becomes one cycle. Without a loop type the count is ignored.
    const int cycles = t.loop == TweenLoop::None ? 1 : t.loops < 0 ? -1 : std::max(1, t.loops);
    const double d = t.duration;
    if (d <= 0) {
        // No time to loop in: end where the last cycle would.
        const bool endsAtStart = pingPong && cycles > 0 && cycles % 2 == 0;
        // Two ping-pong cycles go out and back, so they end at the start value. An endless loop is
        // marked done here as well, and the whole frame time is handed on.
        out.reported = apply(t, ease(t.curve, endsAtStart ? 0.0f : 1.0f));
        out.done = true;
        out.leftover = dt;
        return out;
    }
    t.elapsed += dt;
    if (t.elapsed + kEpsilon >= d) {
        // One long frame may cover several cycles: a duration of 0.5 and 1.2 elapsed give 2.
        const double passed = std::max(1.0, std::floor((t.elapsed + kEpsilon) / d));
        // With three cycles wanted, one behind it, a duration of 0.5 and 1.2 elapsed, two are left
        // and two have passed: the tween is done and 1.2 - 1.0 = 0.2 is left over.
        if (cycles > 0 && passed >= cycles - t.cycle) {
            out.done = true;
            out.leftover = std::max(0.0, t.elapsed - (cycles - t.cycle) * d);
            // Parked at the end of the last cycle, so the code below writes the final value in the
            // usual way. For two ping-pong cycles this is cycle 1, which runs backwards and lands
            // on the start.
            t.cycle = cycles - 1;
            t.elapsed = d;
        } else {
            // If more cycles remain, the same 1.2 leaves 0.2 in the new one. For endless loops the
            // odd or even part is taken before the cast, so a huge count still fits an int.
            t.elapsed = std::max(0.0, t.elapsed - passed * d);
            // Endless loops only need to know which way they are going.
            t.cycle = cycles > 0 ? t.cycle + static_cast<int>(passed)
                                 : (t.cycle + static_cast<int>(std::fmod(passed, 2.0))) % 2;
        }
    }
    const float linear = static_cast<float>(std::min(1.0, t.elapsed / d));
    const bool backwards = pingPong && t.cycle % 2 == 1;
    // The way back runs the same curve in reverse: a quarter into it, InQuad is asked for 0.75 and
    // gives 0.5625.
    out.reported = apply(t, ease(t.curve, backwards ? 1 - linear : linear));
    return out;
}

void TweenSystem::stepTween(size_t index, double dt) {
    const Advance r = advance(tweens_[index], dt);
    invoke(prepare(tweens_[index].onUpdate, true), r.reported);
    // Fetched afresh, because the update call may have added tweens and moved the entry.
    Tween& t = tweens_[index];
    if (!r.done || t.finished) return;  // still running, or stopped by its own update call
    // Marked before the completion call, so that call already sees the tween as ended: find and
    // countFor pass over it.
    t.finished = true;
    invoke(prepare(t.onComplete, false), r.reported);
}

void TweenSystem::stepSequence(size_t index, double dt) {
    {
        // The delay is waited for once. Rewinding leaves the sequence's own `started` set, so
        // later passes begin without it.
        Tween& s = tweens_[index];
        if (!s.started) {
            s.elapsed += dt;
            if (s.elapsed + kEpsilon < s.delay) return;
            dt = std::max(0.0, s.elapsed - s.delay);
            s.elapsed = 0;
            s.started = true;
        }
    }
    // Each turn either runs one step or closes a pass. Only closed passes count toward the limit,
    // so a long list of steps is not cut short.
    for (int passes = 0; passes < kMaxPassesPerStep;) {
        Tween& s = tweens_[index];
        if (s.stepIndex >= s.steps.size()) {
            ++passes;
            const int cycles = s.loops < 0 ? -1 : std::max(1, s.loops);
            if (cycles > 0) ++s.cycle;
            // Without a loop type the first pass is the last, whatever the count. With a count of
            // 2, closing the second pass brings `cycle` to 2 and ends the sequence.
            if (s.loop == TweenLoop::None || (cycles > 0 && s.cycle >= cycles)) {
                s.finished = true;
                invoke(prepare(s.onComplete, false), 1.0f);
                return;
            }
            // `dt` still holds what the last step left over, so the next pass starts within the
            // same frame.
            rewind(s);
            // An endless loop that takes no time would never let the frame end: one pass a frame.
            if (cycles < 0 && !takesTime(s)) return;
            continue;
        }
        Tween& step = s.steps[s.stepIndex];
        const bool silent = !step.target;
        const Advance r = advance(step, dt);
        Invocation update, complete;
        // Both calls are copied out before either is made, while `step` is sure to be in place. A
        // step without a target still uses up its time, but its calls are left out.
        if (!silent) {
            update = prepare(step.onUpdate, true);
            if (r.done) complete = prepare(step.onComplete, false);
        }
        if (r.done) ++s.stepIndex;
        // From here on `s` and `step` may have moved: only the index is safe.
        invoke(update, r.reported);
        // Checked between the two calls, so an update call that stops the sequence also prevents
        // the step's completion call.
        if (tweens_[index].finished) return;
        invoke(complete, r.reported);
        // A pause made by either call takes hold at once, and the rest of this frame's time is
        // dropped.
        if (tweens_[index].finished || tweens_[index].paused || !r.done) return;
        // If a frame of 0.1 s finds 0.04 s left in a step, the next step gets 0.06 s.
        dt = r.leftover;
    }
}

void TweenSystem::rewind(Tween& sequence) {
    // Later steps first, so that where two steps move one property the earlier step's start wins.
    for (size_t k = sequence.steps.size(); k-- > 0;) {
        Tween& step = sequence.steps[k];
        // Two moves, 0 to 5 and then 5 to 9, are set back to 5 and then to 0, so the object ends
        // at the true beginning. `captured` stays set, and the next pass repeats the same values.
        if (step.captured) apply(step, 0);
        step.elapsed = 0;
        step.started = false;
        step.cycle = 0;
    }
    sequence.stepIndex = 0;
}

void TweenSystem::step(Runtime& runtime) {
    const double dt = runtime.time().deltaTime;
    // Tweens started by a call from a tween begin next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& t = tweens_[i];
        if (t.finished) continue;
        // Checked before pausing, so a paused tween of a destroyed object does not linger.
        if (!t.target) {
            t.finished = true;
            continue;
        }
        // Neither delay nor progress counts while paused, so a resumed tween goes on from where it
        // stood.
        if (t.paused) continue;
        if (t.property == TweenProperty::Sequence)
            stepSequence(i, dt);
        else
            stepTween(i, dt);
    }
    // Erasing waits until the loop is over, since the steps above work by index. The remaining
    // tweens keep their order.
    std::erase_if(tweens_, [](const Tween& t) { return t.finished; });
}

// ---------------------------------------------------------------- by target

void TweenSystem::stopByName(Object& target, const std::string& name) {
    // Only whole entries are matched: the name of a step inside a sequence is not looked at. A
    // stopped tween makes no completion call.
    for (auto& t : tweens_)
        if (t.target.get() == &target && t.name == name) t.finished = true;
}

void TweenSystem::stopAll(Object& target) {
    // The flag removes nothing yet, so a tween's own call may stop its object's tweens while the
    // step is walking the vector.
    for (auto& t : tweens_)
        if (t.target.get() == &target) t.finished = true;
}

void TweenSystem::pauseAll(Object& target) {
    // Affects the tweens that exist now; one started afterwards runs. A paused sequence holds back
    // its steps too.
    for (auto& t : tweens_)
        if (t.target.get() == &target) t.paused = true;
}

void TweenSystem::resumeAll(Object& target) {
    for (auto& t : tweens_)
        if (t.target.get() == &target) t.paused = false;
}

// A sequence counts as one, however many steps it holds.
int TweenSystem::countFor(const Object& target) const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [&](const Tween& t) { return !t.finished && t.target.get() == &target; }));
}

// ---------------------------------------------------------------- starting

namespace {
// The default ease is copied in here, so a later change of the default leaves this tween as it is.
Tween made(Object& target, TweenSystem& sys, TweenProperty property, Vec4 goal, float duration) {
    Tween t;
    t.target = Ref<Object>(&target);
    t.property = property;
    t.to = goal;
    t.duration = duration;
    t.curve = sys.defaultEase();
    return t;
}

TweenBuilder start(Object& target, TweenProperty property, Vec4 goal, float duration, bool relative = false) {
    TweenSystem& sys = target.runtime().system<TweenSystem>();
    Tween t = made(target, sys, property, goal, duration);
    t.relative = relative;
    return TweenBuilder(sys, sys.add(std::move(t)));
}

TweenBuilder startPath(Object& target, TweenProperty property, std::vector<Vec3> points, float duration) {
    TweenSystem& sys = target.runtime().system<TweenSystem>();
    Tween t = made(target, sys, property, Vec4(0), duration);
    // One place more than the points given, for the start that capture puts in front.
    t.path.reserve(points.size() + 1);
    for (const Vec3& p : points) t.path.emplace_back(p, 0);
    return TweenBuilder(sys, sys.add(std::move(t)));
}
}  // namespace

TweenBuilder scaleTo(Object& target, Vec3 scale, float duration) {
    return start(target, TweenProperty::LocalScale, Vec4(scale, 0), duration);
}
TweenBuilder moveTo(Object& target, Vec3 position, float duration) {
    return start(target, TweenProperty::Position, Vec4(position, 0), duration);
}
TweenBuilder moveLocalTo(Object& target, Vec3 position, float duration) {
    return start(target, TweenProperty::LocalPosition, Vec4(position, 0), duration);
}
TweenBuilder moveAnchoredTo(Object& target, Vec3 position, float duration) {
    return start(target, TweenProperty::AnchoredPosition, Vec4(position, 0), duration);
}
// The offset counts from where the target is once the delay has passed, not from where it is at
// this call.
TweenBuilder moveBy(Object& target, Vec3 offset, float duration) {
    return start(target, TweenProperty::Position, Vec4(offset, 0), duration, true);
}
TweenBuilder moveLocalBy(Object& target, Vec3 offset, float duration) {
    return start(target, TweenProperty::LocalPosition, Vec4(offset, 0), duration, true);
}
TweenBuilder moveAnchoredBy(Object& target, Vec3 offset, float duration) {
    return start(target, TweenProperty::AnchoredPosition, Vec4(offset, 0), duration, true);
}
// Angles are not taken the short way round: a start read as 350 with a goal of 10 turns back
// through 180.
TweenBuilder rotateTo(Object& target, Vec3 degrees, float duration) {
    return start(target, TweenProperty::Rotation, Vec4(degrees, 0), duration);
}
TweenBuilder rotateLocalTo(Object& target, Vec3 degrees, float duration) {
    return start(target, TweenProperty::LocalRotation, Vec4(degrees, 0), duration);
}
TweenBuilder rotateBy(Object& target, Vec3 degrees, float duration) {
    return start(target, TweenProperty::Rotation, Vec4(degrees, 0), duration, true);
}
TweenBuilder rotateLocalBy(Object& target, Vec3 degrees, float duration) {
    return start(target, TweenProperty::LocalRotation, Vec4(degrees, 0), duration, true);
}
TweenBuilder colorTo(Object& target, Color color, float duration) {
    return start(target, TweenProperty::Color, Vec4(color.r, color.g, color.b, color.a), duration);
}
TweenBuilder fadeTo(Object& target, float alpha, float duration) {
    return start(target, TweenProperty::Alpha, Vec4(alpha, 0, 0, 0), duration);
}
TweenBuilder fillTo(Object& target, float amount, float duration) {
    return start(target, TweenProperty::FillAmount, Vec4(amount, 0, 0, 0), duration);
}
// The start is given here and capture leaves it alone: from 2 to 6, linear half progress reports
// 4. The target receives no value, but the tween ends with it.
TweenBuilder valueTo(Object& target, float from, float to, float duration) {
    TweenSystem& sys = target.runtime().system<TweenSystem>();
    Tween t = made(target, sys, TweenProperty::Value, Vec4(to, 0, 0, 0), duration);
    t.from = Vec4(from, 0, 0, 0);
    return TweenBuilder(sys, sys.add(std::move(t)));
}
TweenBuilder movePath(Object& target, std::vector<Vec3> points, float duration) {
    return startPath(target, TweenProperty::Path, std::move(points), duration);
}
TweenBuilder moveLocalPath(Object& target, std::vector<Vec3> points, float duration) {
    return startPath(target, TweenProperty::LocalPath, std::move(points), duration);
}
TweenSequence sequence(Object& target) {
    TweenSystem& sys = target.runtime().system<TweenSystem>();
    // The duration of 0 plays no part, as a sequence lasts as long as its steps.
    Tween t = made(target, sys, TweenProperty::Sequence, Vec4(0), 0);
    return TweenSequence(sys, sys.add(std::move(t)));
}

// A runtime without a tween system has nothing to stop, so the call does nothing.
void stopTweens(Object& target) {
    if (auto* sys = target.runtime().findSystem<TweenSystem>()) sys->stopAll(target);
}
void stopTweens(Object& target, const std::string& name) {
    if (auto* sys = target.runtime().findSystem<TweenSystem>()) sys->stopByName(target, name);
}
void pauseTweens(Object& target) {
    if (auto* sys = target.runtime().findSystem<TweenSystem>()) sys->pauseAll(target);
}
void resumeTweens(Object& target) {
    if (auto* sys = target.runtime().findSystem<TweenSystem>()) sys->resumeAll(target);
}

}  // namespace engine
