/*
 * Picks the content folder from where the program lies, falling back to the built-in path, which
 * is returned without checking that it exists.
 */
#include "engine/app/ContentFolder.hpp"

#include <system_error>

namespace engine {

std::filesystem::path ContentFolder::installedBelowPrefix() {
    return std::filesystem::path("share") / "hangul-play" / "content";
}

std::filesystem::path ContentFolder::find(const std::filesystem::path& program,
                                          const std::filesystem::path& builtIn) {
    if (program.empty()) return builtIn;
    // PREFIX/games/hangul -> PREFIX
    const std::filesystem::path prefix = program.parent_path().parent_path();
    const std::filesystem::path installed = prefix / installedBelowPrefix();
    std::error_code ec;
    // The list of scenes has to be there, so an empty or unrelated folder is not taken; with the
    // error code, a failed lookup counts as absent instead of throwing.
    if (std::filesystem::is_regular_file(installed / "build.json", ec)) return installed;
    return builtIn;
}

std::filesystem::path ContentFolder::find(const std::filesystem::path& builtIn) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return find(ec ? std::filesystem::path() : self, builtIn);
}

}  // namespace engine
