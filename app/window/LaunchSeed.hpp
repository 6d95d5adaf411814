#pragma once
// The seed of the shared random generator for a window launch. A child's game is drawn anew every
// launch (another grown-up check, other question orders); `--seed` repeats one, and a script plays
// with the runner's fixed default so that it repeats as it does headless.

#include <cstdint>
#include <optional>

namespace window {

class LaunchSeed {
public:
    static constexpr std::uint64_t kScriptDefault = 1;

    static std::uint64_t Choose(std::optional<std::uint64_t> given, bool scripted);
    // 64 bits from the system's random source.
    static std::uint64_t FromSystem();
};

}  // namespace window
