/*
 * Registers Recorder's label and both Ping overloads under one operation name.
 */
#include "Recorder.hpp"

#include "engine/reflect/Registration.hpp"

HANGUL_REGISTER(Recorder) {
    type.field("label", &Recorder::label)
        .op("Ping", &Recorder::Ping)
        .op("Ping", &Recorder::PingWith);
}
