#pragma once
// What a stroke of a trace letter shows to say how it is written, on the stroke object (Touch_NN):
// its number beside its first point and an arrow of its direction. The stroke's path, first point to
// last in the letter's own units (the frame its touch points are placed in), comes from the one list
// of strokes the letters are written from; the control of the letter (TouchUI_MainControl) asks for
// the looks and walks the demonstration's pen along the same path.

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Math.hpp"
#include "engine/reflect/EnumNames.hpp"

class StrokeGuide : public engine::Component {
public:
    enum class NUMBER_LOOK { Hidden = 0, Open = 1, Done = 2 };

    std::vector<engine::Vec2> path;
    // Distance along the path from one touch point to the next (point j lies at j × this).
    float pointSpacing = 0;
    // Where along the path the arrow waits while the stroke is open.
    float arrowRest = 0;
    engine::Ref<engine::Object> objNumber;
    engine::Ref<engine::Object> objArrow;
    // The number of a finished stroke stays, faded to this alpha, so the order stays readable.
    float doneAlpha = 0.4f;

    float Length() const;
    engine::Vec2 PositionAt(float distance) const;
    // Degrees about z of the way the stroke goes at that distance (0 = to the right).
    float AngleAt(float distance) const;

    void ShowNumber(NUMBER_LOOK look);
    // The arrow at `distance` along the path, turned the way the stroke goes there.
    void PlaceArrow(float distance);
    void HideArrow();
    // The arrow runs along the whole stroke once in `seconds`, then waits at `arrowRest`.
    engine::Sequence RunArrow(double seconds);

private:
    // The segment holding `distance`, and how far into it.
    size_t SegmentAt(float distance, float& into) const;
};

template <>
struct engine::EnumNames<StrokeGuide::NUMBER_LOOK> {
    using E = StrokeGuide::NUMBER_LOOK;
    static constexpr std::pair<std::string_view, E> entries[] = {
        {"Hidden", E::Hidden}, {"Open", E::Open}, {"Done", E::Done}};
};
