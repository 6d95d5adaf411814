#pragma once
// What the grown-ups set in their corner, kept in the saved preferences and applied at once: the
// game's language (the device's unless chosen), the music and voice volumes, and the daily play time.

#include <string>
#include <string_view>

namespace engine {
class Runtime;
}

class GrownUpSettings {
public:
    static constexpr std::string_view kLanguage = "LanguageChoice";       // 0 device, 1 Korean, 2 English, 3 Vietnamese
    static constexpr std::string_view kMusicVolume = "MusicVolume";       // percent, 100 when unset
    static constexpr std::string_view kVoiceVolume = "VoiceVolume";       // percent, 100 when unset
    static constexpr std::string_view kPlayMinutes = "PlayMinutesPerDay";  // 0: no limit
    static constexpr int kLanguageChoices = 4;

    // The language the game speaks, by its English name: the chosen one, else the device's.
    static std::string Language(engine::Runtime& runtime);
    static int Volume(engine::Runtime& runtime, std::string_view key);
    // Puts the saved volumes into the application's mixer levels.
    static void Apply(engine::Runtime& runtime);
    // Saves one setting (clamped to what it may be) and applies it; false when the disk refused it
    // (it is still kept for the session).
    static bool Set(engine::Runtime& runtime, std::string_view key, int value);
};
