/*
 * Chooses between two authored coordinates by the screen's long side over its short side, so
 * turning the device does not change the choice. The base class supplies the reading, logging and
 * writing of the position.
 */
#include "shell/ScreenToMoveObject.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/app/Application.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

void ScreenToMoveObject::ScreenToMovePos() {
    const auto& app = runtime().app();
    const float w = static_cast<float>(app.screenWidth), h = static_cast<float>(app.screenHeight);
    screenRate = std::max(w, h) / std::max(1.0f, std::min(w, h));
    if (!ReadPosition()) return;
    LogPosition(fmt::format(" screenRate={}", screenRate));
    // 1920x1080 gives about 1.78 and takes the 16by9 value; 1280x800 gives 1.6 and takes the
    // 16by10 one.
    WritePosition(screenRate > 1.62f ? objectPosY_16by9 : objectPosY_16by10);
}

HANGUL_REGISTER(ScreenToMoveObject) {
    type.base<ScreenToMoveBase>()
        .field("screenRate", &ScreenToMoveObject::screenRate)
        .field("objectPosY_16by10", &ScreenToMoveObject::objectPosY_16by10)
        .field("objectPosY_16by9", &ScreenToMoveObject::objectPosY_16by9);
}
