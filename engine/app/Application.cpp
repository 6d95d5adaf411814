/*
 * Remembers a quit request, maps locale strings to English language names, and returns freed heap
 * memory to the system.
 */
#include "engine/app/Application.hpp"

#include <malloc.h>

#include <utility>

#include "engine/core/Log.hpp"

namespace engine {

void Application::quit() {
    // Repeated requests are logged once.
    if (!quitRequested_) log("Application :: Quit");
    quitRequested_ = true;
}

std::string Application::languageFromLocale(std::string_view locale) {
    // Cuts at the first separator, so "pt-BR" gives "pt" and "C.UTF-8" gives "C"; without one, the
    // whole string is the code.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    static const std::pair<std::string_view, const char*> names[] = {
        {"ko", "Korean"},   {"vi", "Vietnamese"}, {"en", "English"},    {"fr", "French"},   {"de", "German"},
        {"es", "Spanish"},  {"it", "Italian"},    {"ja", "Japanese"},   {"zh", "Chinese"},  {"ru", "Russian"},
        {"pt", "Portuguese"}, {"th", "Thai"},     {"id", "Indonesian"}, {"nl", "Dutch"},    {"ar", "Arabic"},     {"sv", "Swedish"},    {"pl", "Polish"},   {"tr", "Turkish"},
    };
    if (code.empty() || code == "C" || code == "POSIX") return "English";
    // The comparison is case-sensitive: "KO" ends as "Unknown".
    for (auto& [c, name] : names)
        if (c == code) return name;
    return "Unknown";
}

void collectMemory() { malloc_trim(0); }

}  // namespace engine
