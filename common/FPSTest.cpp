#include "common/FPSTest.hpp"

#include <fmt/format.h>

#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

void FPSTest::onLateFrame() {
    // Real frame time: a paused game still draws frames, and its rate is what this shows.
    delTime += (runtime().time().unscaledDeltaTime - delTime) * 0.1f;
    auto* text = TTT.get();
    if (!text) return;
    const double ms = delTime * 1000.0;
    const double fps = delTime > 0 ? 1.0 / delTime : 0.0;
    text->text = fmt::format("{:.1f} ms ({:.0f} fps)", ms, fps);
}

HANGUL_REGISTER(FPSTest) {
    type.field("delTime", &FPSTest::delTime).field("TTT", &FPSTest::TTT);
}
