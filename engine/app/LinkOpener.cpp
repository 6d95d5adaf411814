/*
 * Checks a link, logs the request and passes it to the installed opener. Open is the entry point
 * and runs IsAllowed first; OpenWithDesktop does no checking of its own, so it relies on being
 * reached through Open.
 */
#include "engine/app/LinkOpener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "engine/core/Log.hpp"

extern char** environ;

namespace engine {

bool LinkOpener::IsAllowed(std::string_view url) {
    auto startsWithNoCase = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    const size_t schemeEnd = startsWithNoCase("https://") ? 8 : startsWithNoCase("http://") ? 7 : 0;
    if (schemeEnd == 0 || url.size() == schemeEnd || url.size() > 2048) return false;
    // No spaces or control bytes: an opener must never see something that reads as a second argument.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

bool LinkOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        log("LinkOpener :: refused (only http and https addresses open): " + url);
        return false;
    }
    log("LinkOpener :: OpenURL " + url);
    // With no opener installed, an accepted link counts as opened.
    if (!opener_) return true;
    if (opener_(url)) return true;
    log("LinkOpener :: could not open " + url);
    return false;
}

bool LinkOpener::OpenWithDesktop(const std::string& url) {
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Zero means only that the child was started; whether a page appears is not known here.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    // Reap it whenever it ends, without holding up the game.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace engine
