#pragma once
// A call that a clip or an animator state makes at a keyed time: `op` on every component of the
// playing object that has it, as a named message is sent.

#include <string>

#include "engine/reflect/Value.hpp"

namespace engine {

struct KeyedEvent {
    double time = 0;  // seconds into the clip or state, 0..length
    std::string op;
    Value arg;  // null: the operation is called without an argument
};

}  // namespace engine
