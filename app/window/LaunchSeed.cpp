/*
 * Picks a launch's seed: a given value, even 0, wins over both the script's default and the
 * system's random source.
 */
#include "app/window/LaunchSeed.hpp"

#include <random>

namespace window {

std::uint64_t LaunchSeed::Choose(std::optional<std::uint64_t> given, bool scripted) {
    if (given) return *given;
    return scripted ? kScriptDefault : FromSystem();
}

std::uint64_t LaunchSeed::FromSystem() {
    std::random_device source;
    return (static_cast<std::uint64_t>(source()) << 32) ^ source();
}

}  // namespace window
