/*
 * Derives a coordinate from the one authored for 16:9, using the ratio of the screen's sides in
 * both directions. The ratios are refreshed even when there is no object to move, since
 * ReadPosition is tested after them.
 */
#include "shell/ScreenToMoveObject_Rate.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/app/Application.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

void ScreenToMoveObject_Rate::ScreenToMovePos() {
    const auto& app = runtime().app();
    const float w = static_cast<float>(app.screenWidth), h = static_cast<float>(app.screenHeight);
    const float longSide = std::max(w, h), shortSide = std::max(1.0f, std::min(w, h));
    screenRate_Mius = longSide / shortSide;
    screenRate_Plus = shortSide / longSide;
    if (!ReadPosition()) return;
    LogPosition(fmt::format(" screenRate_Mius={} screenRate_Plus={}", screenRate_Mius, screenRate_Plus));
    const float b = objectPos_16by9;
    float coordinate = b;
    // Longer screens keep the authored value. At 1280x800 the ratios are 1.6 and 0.625, so 90
    // becomes 90 / 0.5625 * 0.625 = 100, while -90 becomes about -81.
    if (screenRate_Mius <= 1.7f) {
        // Positive coordinates scale with the short side's share, negative ones with the long side's.
        coordinate = b > 0 ? b / 0.5625f * screenRate_Plus : b < 0 ? b / 1.7777778f * screenRate_Mius : 0;
        // Updated only in this branch; on longer screens it keeps its previous value.
        objectPos_Other = coordinate;
    }
    WritePosition(coordinate);
}

HANGUL_REGISTER(ScreenToMoveObject_Rate) {
    type.base<ScreenToMoveBase>()
        .field("screenRate_Plus", &ScreenToMoveObject_Rate::screenRate_Plus)
        .field("screenRate_Mius", &ScreenToMoveObject_Rate::screenRate_Mius)
        .field("objectPos_16by9", &ScreenToMoveObject_Rate::objectPos_16by9)
        .field("objectPos_Other", &ScreenToMoveObject_Rate::objectPos_Other);
}
