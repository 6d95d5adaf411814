/*
 * Reads and writes the grown-ups' choices straight in the preferences store, holding no state of
 * its own. Set clamps a value, stores it and calls Apply, which reads the volumes back through
 * Volume into the application's levels.
 */
#include "shell/GrownUpSettings.hpp"

#include <algorithm>

#include "engine/app/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Object.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/reflect/Registration.hpp"

std::string GrownUpSettings::Language(engine::Runtime& runtime) {
    static constexpr const char* kChosen[] = {"", "Korean", "English", "Vietnamese"};
    const int choice = runtime.prefs().getInt(kLanguage);
    // 0 and numbers outside the table both mean the device's language.
    return choice > 0 && choice < kLanguageChoices ? kChosen[choice] : runtime.app().systemLanguage;
}

int GrownUpSettings::Volume(engine::Runtime& runtime, std::string_view key) {
    engine::PrefsStore& prefs = runtime.prefs();
    // hasKey tells an unset volume (100) from a saved 0, so silence stays silent.
    return prefs.hasKey(key) ? std::clamp(prefs.getInt(key), 0, 100) : 100;
}

void GrownUpSettings::Apply(engine::Runtime& runtime) {
    runtime.app().musicVolume = static_cast<float>(Volume(runtime, kMusicVolume)) / 100.0f;
    runtime.app().voiceVolume = static_cast<float>(Volume(runtime, kVoiceVolume)) / 100.0f;
}

bool GrownUpSettings::Set(engine::Runtime& runtime, std::string_view key, int value) {
    // A language of 7 becomes 3; play time stops at a full day, 1440 minutes.
    if (key == kLanguage) value = std::clamp(value, 0, kLanguageChoices - 1);
    else if (key == kPlayMinutes) value = std::clamp(value, 0, 24 * 60);
    else value = std::clamp(value, 0, 100);
    const bool saved = runtime.prefs().setInt(key, value);
    engine::log("GrownUpSettings :: " + std::string(key) + " = " + std::to_string(value) +
                (saved ? " saved" : " kept for this session (" + runtime.prefs().failure() + ")"));
    // Runs after a refused save too, so the change is heard either way.
    Apply(runtime);
    return saved;
}

HANGUL_REGISTER(GrownUpSettings) { (void)type; }
