#pragma once
// Opens outside links (web pages). Only http and https addresses are opened, as an argument vector
// handed to the desktop's opener (xdg-open) without a shell, so nothing in an address can run as a
// command. Every request is logged; a refused one says why.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class LinkOpener {
public:
    // What actually opens an accepted address (the window installs the desktop's opener; headless
    // runs and tests leave it empty, so links are only logged). Returns false if it could not.
    using Opener = std::function<bool(const std::string& url)>;

    static bool IsAllowed(std::string_view url);
    // Logs, checks and opens; false when refused or when the opener failed.
    bool Open(const std::string& url);
    void setOpener(Opener opener) { opener_ = std::move(opener); }
    // Starts `xdg-open URL` as a child process (no shell) and does not wait for it.
    static bool OpenWithDesktop(const std::string& url);

private:
    Opener opener_;
};

}  // namespace engine
