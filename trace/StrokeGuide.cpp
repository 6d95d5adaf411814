/*
 * Turns a distance along a stroke's path into a point and a direction, and places the arrow from
 * these. SegmentAt does the search for both, so position and angle agree on the segment. RunArrow
 * feeds PlaceArrow a growing distance frame by frame; HideArrow ends that run.
 */
#include "trace/StrokeGuide.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"

namespace {

void setAlpha(engine::Object& o, float alpha) {
    // The image is taken from the object itself, the texts from its direct children only.
    if (auto* image = o.get<engine::UiImage>()) image->color.a = alpha;
    for (engine::Object* child : o.children())
        if (auto* text = child->get<engine::UiText>()) text->color.a = alpha;
}

}  // namespace

float StrokeGuide::Length() const {
    float total = 0;
    for (size_t i = 1; i < path.size(); ++i) total += glm::length(path[i] - path[i - 1]);
    return total;
}

size_t StrokeGuide::SegmentAt(float distance, float& into) const {
    into = std::max(0.0f, distance);
    for (size_t i = 1; i < path.size(); ++i) {
        const float step = glm::length(path[i] - path[i - 1]);
        // With segments of 3 and 4, distance 5 gives segment 1 and into 2; distance 9 is held at
        // that segment's end, into 4. A distance of exactly 3 still belongs to segment 0, so at a
        // corner the arrow keeps the incoming direction.
        if (into <= step || i + 1 == path.size()) {
            into = std::min(into, step);
            return i - 1;
        }
        into -= step;
    }
    into = 0;
    return 0;
}

engine::Vec2 StrokeGuide::PositionAt(float distance) const {
    // SegmentAt needs two points for path[i + 1] to exist, so shorter paths are answered first.
    if (path.empty()) return {0, 0};
    if (path.size() == 1) return path[0];
    float into = 0;
    const size_t i = SegmentAt(distance, into);
    const engine::Vec2 a = path[i], b = path[i + 1];
    const float step = glm::length(b - a);
    // Two equal neighbouring points give a step of 0, which must not be divided by.
    return step > 0 ? a + (b - a) * (into / step) : a;
}

float StrokeGuide::AngleAt(float distance) const {
    if (path.size() < 2) return 0;
    float into = 0;
    const size_t i = SegmentAt(distance, into);
    const engine::Vec2 d = path[i + 1] - path[i];
    return static_cast<float>(std::atan2(d.y, d.x) * 180.0 / 3.14159265358979323846);
}

void StrokeGuide::ShowNumber(NUMBER_LOOK look) {
    engine::Object* number = objNumber.get();
    if (!number) return;
    number->setActive(look != NUMBER_LOOK::Hidden);
    // Any look but Done restores full alpha, so a faded number is solid again when its stroke
    // reopens.
    setAlpha(*number, look == NUMBER_LOOK::Done ? doneAlpha : 1.0f);
}

void StrokeGuide::PlaceArrow(float distance) {
    engine::Object* arrow = objArrow.get();
    if (!arrow) return;
    arrow->setActive(true);
    const engine::Vec2 p = PositionAt(distance);
    if (auto* rect = arrow->get<engine::UiRect>()) rect->anchoredPosition = {p.x, p.y, 0};
    arrow->transform().setLocalEulerAngles({0, 0, AngleAt(distance)});
}

void StrokeGuide::HideArrow() {
    // Stopped first, by name: a run still going would switch the arrow on again at its next
    // PlaceArrow.
    stopSequence("RunArrow");
    engine::show(objArrow, false);
}

engine::Sequence StrokeGuide::RunArrow(double seconds) {
    const float length = Length();
    const double start = runtime().time().time;
    for (;;) {
        // Half a second into a 2 second run, t is 0.25, so a path of length 8 puts the arrow at 2.
        // With seconds at 0 or below, the arrow goes straight to its rest.
        const double t = seconds > 0 ? (runtime().time().time - start) / seconds : 1.0;
        if (t >= 1) break;
        PlaceArrow(static_cast<float>(t) * length);
        co_await nextFrame();
    }
    PlaceArrow(arrowRest);
}

HANGUL_REGISTER(StrokeGuide) {
    using T = StrokeGuide;
    type.field("path", &T::path)
        .field("pointSpacing", &T::pointSpacing)
        .field("arrowRest", &T::arrowRest)
        .field("objNumber", &T::objNumber)
        .field("objArrow", &T::objArrow)
        .field("doneAlpha", &T::doneAlpha)
        .op("ShowNumber", &T::ShowNumber)
        .op("PlaceArrow", &T::PlaceArrow)
        .op("HideArrow", &T::HideArrow);
}
