#include "engine/ui/UiImage.hpp"

#include "engine/reflect/Registration.hpp"

using engine::UiImage;

HANGUL_REGISTER(UiImage) {
    type.field("sprite", &UiImage::sprite)
        .field("color", &UiImage::color)
        .field("raycastTarget", &UiImage::raycastTarget)
        .field("fillAmount", &UiImage::fillAmount);
}
