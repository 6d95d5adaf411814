/*
 * Registers Probe's fields under the names scene files use, so a key such as "count" in a
 * component reaches Probe::count through its member pointer.
 */
#include "Probe.hpp"

#include "engine/reflect/Registration.hpp"

HANGUL_REGISTER(Probe) {
    type.field("label", &Probe::label)
        .field("count", &Probe::count)
        .field("speed", &Probe::speed)
        .field("visible", &Probe::visible)
        .field("mood", &Probe::mood)
        .field("offset", &Probe::offset)
        .field("tint", &Probe::tint)
        .field("targets", &Probe::targets)
        .field("buddy", &Probe::buddy)
        .field("image", &Probe::image)
        .field("sprite", &Probe::sprite);
}
