/*
 * Moves its object's UI rectangle to a configured position on request.
 */
#include "games/game01/ComboCaption.hpp"

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/UiRect.hpp"

void ComboCaption::Show() {
    // Only x and y change; the current z is kept.
    if (auto* r = object().get<engine::UiRect>()) r->anchoredPosition = {shownAt.x, shownAt.y, r->anchoredPosition.z};
}

HANGUL_REGISTER(ComboCaption) {
    type.field("shownAt", &ComboCaption::shownAt).op("Show", &ComboCaption::Show);
}
