/*
 * Fits a sprite into its element's rect without distorting it when asked to, and registers the
 * picture's fields by name.
 */
#include "engine/ui/UiImage.hpp"

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"

namespace engine {

Rect UiImage::drawnRect() const {
    const auto* rect = object().get<UiRect>();
    if (!rect) return {};
    Rect r = rect->localRect();
    // A missing sprite or a side of zero or less gives the plain rect, which also keeps the
    // divisions below from dividing by zero.
    if (!preserveAspect || !sprite || sprite->width <= 0 || sprite->height <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
    // Aspect 2 in a 300 by 100 rect: width becomes 200, x moves 50. In 100 by 100: height becomes
    // 50, y moves 25.
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        r.x += (r.width - w) / 2;
        r.width = w;
    } else {
        const float h = r.width / aspect;
        r.y += (r.height - h) / 2;
        r.height = h;
    }
    return r;
}

}  // namespace engine

using engine::UiImage;

HANGUL_REGISTER(UiImage) {
    type.field("sprite", &UiImage::sprite)
        .field("texture", &UiImage::texture)
        .field("color", &UiImage::color)
        .field("raycastTarget", &UiImage::raycastTarget)
        .field("fillAmount", &UiImage::fillAmount)
        .field("preserveAspect", &UiImage::preserveAspect)
        .field("bleed", &UiImage::bleed);
}
