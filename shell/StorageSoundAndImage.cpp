/*
 * Registers the clip and sprite lists as fields by name.
 */
#include "shell/StorageSoundAndImage.hpp"

#include "engine/reflect/Registration.hpp"

HANGUL_REGISTER(StorageSoundAndImage) {
    type.field("soundClip", &StorageSoundAndImage::soundClip).field("imageTexture", &StorageSoundAndImage::imageTexture);
}
