#include "engine/ui/UiRect.hpp"

#include "engine/reflect/Registration.hpp"

using engine::UiRect;

HANGUL_REGISTER(UiRect) {
    type.field("anchoredPosition", &UiRect::anchoredPosition)
        .field("size", &UiRect::size)
        .field("anchorMin", &UiRect::anchorMin)
        .field("anchorMax", &UiRect::anchorMax)
        .field("pivot", &UiRect::pivot);
}
