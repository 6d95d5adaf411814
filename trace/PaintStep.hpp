#pragma once
// One step of a letter painting's script (PaintDirector): what the step does, in this order. With a
// stroke, the pen first stands on the stroke's first point; then a flag is written and an operation
// called on the painter; then the pen travels the stroke; then the step waits; last, a painting step
// waits until the child has painted enough of the letter.

#include <string>

#include "engine/core/Ref.hpp"
#include "engine/reflect/Record.hpp"

struct PaintStep {
    // A flag of the painter's to write, and its value ("GuideStart" and the like).
    std::string set;
    bool value = true;
    // An operation with its arguments, as "SetGuideEnd(false, true)"; empty for none.
    std::string op;
    // Who receives the flag and the call; the director's painter when unset.
    engine::Ref<engine::Object> target;
    // The stroke the pen travels, -1 for none, and which of the director's pens travels it.
    int stroke = -1;
    int pen = 0;
    // How much of the stroke it travels: a hint may show only the start.
    float part = 1;
    // Seconds to wait once the rest is done.
    float wait = 0;
    // Wait for the child's finger until enough of the letter is painted.
    bool paint = false;
};

HANGUL_RECORD_TYPE(PaintStep);
