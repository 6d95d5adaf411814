/*
 * Measures the screen's long side over its short side once at the first frame and, if it is wide
 * enough, replaces the object's scale.
 */
#include "shell/ScreenRateObject.hpp"

#include <fmt/format.h>

#include "engine/app/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

void ScreenRateObject::CheckScreenRate() {
    const int w = runtime().app().screenWidth, h = runtime().app().screenHeight;
    const char* mode;
    if (w < h) {
        screenRate = static_cast<float>(h) / static_cast<float>(w);
        mode = " CameraSetting Portrait Mode Width=";
    } else if (h < w) {
        screenRate = static_cast<float>(w) / static_cast<float>(h);
        mode = " CameraSetting Landscape Mode Width=";
    } else {
        // A square screen leaves both the stored rate and the scale as they were.
        engine::log("ScreenRateObject::CameraSetting - Width = Height.........Same");
        return;
    }
    engine::log(fmt::format("ScreenRateObject:: {}{}{} Height={}", object().name(), mode, w, h));
    // The bound sits just under 16/9, so 1920x1080 (1.778) passes while 1280x800 (1.6) keeps its
    // scale. A portrait 1080x1920 passes too.
    if (screenRate >= 1.77f) transform().localScale = scale16by9;
}

HANGUL_REGISTER(ScreenRateObject) {
    type.field("screenRate", &ScreenRateObject::screenRate)
        .field("scale16by9", &ScreenRateObject::scale16by9)
        .op("CheckScreenRate", &ScreenRateObject::CheckScreenRate);
}
