/*
 * Replaces only the peak of the inherited pulse: scaleRate_vector is an absolute scale, not
 * multiplied by the resting one.
 */
#include "common/ScaleObject2.hpp"

#include "engine/reflect/Registration.hpp"

engine::Vec3 ScaleObject2::peakScale() const { return isVector ? scaleRate_vector : ScaleObject::peakScale(); }

HANGUL_REGISTER(ScaleObject2) {
    type.base<ScaleObject>()
        .field("scaleRate_vector", &ScaleObject2::scaleRate_vector)
        .field("isVector", &ScaleObject2::isVector);
}
