#pragma once
// Keeps a finished picture among the child's pictures (the runtime's PictureStore) and says on screen,
// through the scene's PictureNote, when the disk refused it. The picture is what the child saw: the
// painted texture on white paper, with the outline laid over it where the scene draws one.

#include "engine/render/PngReader.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"

class PictureNote;

class KeptPicture {
public:
    // The texture as a picture on white paper (whatever the painting left transparent shows white).
    static engine::PngImage OnPaper(const engine::Texture& painted);
    // Lays `over` onto `picture` by its alpha, stretched to the picture's size.
    static void Lay(engine::PngImage& picture, const engine::PngImage& over);
    // The sprite's pixels (from its file, or from its pack's bytes); an empty picture when unreadable.
    static engine::PngImage PixelsOf(const engine::Sprite& sprite);

    // Saves the picture; true when it is kept. A refusal is logged with its reason and, with a note,
    // said on screen.
    static bool Keep(const engine::PngImage& picture, PictureNote* note);
};
