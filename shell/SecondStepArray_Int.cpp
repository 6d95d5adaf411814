#include "shell/SecondStepArray_Int.hpp"

#include <string>

#include "engine/core/Log.hpp"

void SecondStepArray_Int::SetLength(int count) {
    if (count < 0) {
        // A negative length would ask for a list of billions; an empty one is the nearest sane answer.
        engine::log("SecondStepArray_Int::SetLength - count=" + std::to_string(count) + " is negative; the list is now empty");
        count = 0;
    }
    no.assign(static_cast<size_t>(count), 0);
}

HANGUL_RECORD(SecondStepArray_Int, field("no", &SecondStepArray_Int::no));
