/*
 * Puts faces[look] on the object's UiImage, and keeps the present picture when the index is out of
 * range, the entry is null or no image exists.
 */
#include "games/game03/Game03_Look.hpp"

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/UiImage.hpp"

void Game03_Look::Face(int look) {
    auto* image = object().get<engine::UiImage>();
    if (image && look >= 0 && static_cast<size_t>(look) < faces.size() && faces[static_cast<size_t>(look)])
        image->sprite = faces[static_cast<size_t>(look)];
}

HANGUL_REGISTER(Game03_Look) {
    type.field("faces", &Game03_Look::faces).op("Face", &Game03_Look::Face);
}
