/*
 * Changes its object's picture to one chosen by index.
 */
#include "games/game01/FishFace.hpp"

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/UiImage.hpp"

void FishFace::Face(int look) {
    auto* image = object().get<engine::UiImage>();
    // A bad index or an empty slot keeps the current picture instead of blanking it.
    if (image && look >= 0 && static_cast<size_t>(look) < faces.size() && faces[static_cast<size_t>(look)])
        image->sprite = faces[static_cast<size_t>(look)];
}

HANGUL_REGISTER(FishFace) {
    type.field("faces", &FishFace::faces).op("Face", &FishFace::Face);
}
