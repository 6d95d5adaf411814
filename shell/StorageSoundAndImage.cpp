/*
 * Holds the scene's clips and pictures for lookup by index, and finds a clip by name with a
 * preference for the variant in the current language.
 */
#include "shell/StorageSoundAndImage.hpp"

#include "common/Language.hpp"
#include "engine/app/Application.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "shell/PlayerPrefsDataControl.hpp"
#include "shell/GrownUpSettings.hpp"

int StorageSoundAndImage::IndexIn(const std::vector<std::shared_ptr<engine::AudioClip>>& soundClip,
                                  const std::string& name) {
    // Indexed by numberOf(language), so the order here must follow that numbering.
    static constexpr const char* kSuffix[] = {"", "_en", "_vi"};
    const Language language = languageOf(PlayerPrefsDataControl::LanguageOf(GrownUpSettings::Language(engine::Runtime::current())));
    int plain = -1;
    for (size_t i = 0; i < soundClip.size(); ++i) {
        if (!soundClip[i]) continue;
        if (language != Language::Korean && soundClip[i]->name == name + kSuffix[numberOf(language)]) return static_cast<int>(i);
        // The first plain match is only remembered, since a suffixed clip later in the list still
        // wins. Null slots are skipped but keep their index.
        if (plain < 0 && soundClip[i]->name == name) plain = static_cast<int>(i);
    }
    return plain;
}

HANGUL_REGISTER(StorageSoundAndImage) {
    type.field("soundClip", &StorageSoundAndImage::soundClip)
        .field("imageTexture", &StorageSoundAndImage::imageTexture);
}
