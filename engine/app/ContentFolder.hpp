#pragma once
// Where a program finds the game's content when no --content is given. An installed program
// looks beside itself: PREFIX/games/hangul and PREFIX/bin/hangul-sim both read
// PREFIX/share/hangul-play/content, wherever PREFIX is (a package, `cmake --install --prefix`,
// or a folder the package was unpacked into). A program run from its build tree has no such
// folder beside it and falls back to the source tree's content it was built from.

#include <filesystem>

namespace engine {

class ContentFolder {
  public:
    // The installed layout below the prefix: share/hangul-play/content.
    static std::filesystem::path installedBelowPrefix();

    // PROGRAM's prefix's content folder when it holds the build's list of scenes, else BUILT_IN.
    static std::filesystem::path find(const std::filesystem::path& program,
                                      const std::filesystem::path& builtIn);
    // The same for the running program (read from /proc/self/exe).
    static std::filesystem::path find(const std::filesystem::path& builtIn);
};

}  // namespace engine
