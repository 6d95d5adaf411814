/*
 * Lists the step's fields by name for the engine's reflection, the names under which scene data
 * can fill them.
 */
#include "trace/PaintStep.hpp"

HANGUL_RECORD(PaintStep, field("set", &PaintStep::set), field("value", &PaintStep::value), field("op", &PaintStep::op),
              field("target", &PaintStep::target), field("stroke", &PaintStep::stroke), field("pen", &PaintStep::pen), field("part", &PaintStep::part),
              field("wait", &PaintStep::wait), field("paint", &PaintStep::paint));
