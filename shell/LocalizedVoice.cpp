/*
 * Chooses one clip, once, at creation, by the language the grown-up settings give, and puts it on
 * the sound source of the same object.
 */
#include "shell/LocalizedVoice.hpp"

#include "engine/app/Application.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "shell/PlayerPrefsDataControl.hpp"
#include "shell/GrownUpSettings.hpp"

void LocalizedVoice::onCreate() {
    auto* source = object().get<engine::AudioSource>();
    const int language = PlayerPrefsDataControl::LanguageOf(GrownUpSettings::Language(runtime()));
    if (!source || voices.empty()) {
        engine::log("LocalizedVoice :: " + object().name() + " has no sound source or no voices........");
        return;
    }
    // A language without its own clip keeps the Korean one rather than going silent.
    const size_t at = language >= 0 && static_cast<size_t>(language) < voices.size() &&
                              voices[static_cast<size_t>(language)]
                          ? static_cast<size_t>(language)
                          : 0;
    // With two voices, language 2 is out of range and falls back to slot 0. If slot 0 is empty as
    // well, the source keeps the clip it already had.
    if (voices[at]) source->clip = voices[at];
}

HANGUL_REGISTER(LocalizedVoice) {
    type.field("voices", &LocalizedVoice::voices);
}
