#pragma once
// Application services: the screen, the device language, the screen's sleep time-out, quitting.

#include <string>
#include <string_view>

#include "engine/app/LinkOpener.hpp"

namespace engine {

class Application {
public:
    // Sleep time-out values besides a number of seconds.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    int screenWidth = 1920;   // pixels
    int screenHeight = 1080;  // pixels
    float dpi = 160;
    // The device language by its English name ("Korean", "English", "Vietnamese", "French", ...).
    std::string systemLanguage = "Korean";
    int sleepTimeout = kSystemSetting;
    // What the grown-ups set: looping sources (music) and every other sound, each from 0 to 1.
    float musicVolume = 1;
    float voiceVolume = 1;

    // Outside links (http and https only; see LinkOpener).
    LinkOpener links;

    void quit();
    bool quitRequested() const { return quitRequested_; }

    // "ko_KR.UTF-8" -> "Korean", "vi" -> "Vietnamese", "fr_FR" -> "French"; "C" or empty -> "English";
    // a language this table does not know -> "Unknown".
    static std::string languageFromLocale(std::string_view locale);

private:
    bool quitRequested_ = false;
};

// Gives the memory that freed objects and assets held back to the system.
void collectMemory();

}  // namespace engine
