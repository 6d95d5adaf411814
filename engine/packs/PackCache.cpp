/*
 * Keeps downloaded packs as files in one folder and hands them back only if they still match the
 * expected digest. A download calls prepare, writes into the path from temporaryFile, verifies the
 * bytes itself and then calls commit, which renames the file to the name that read looks for. File
 * names start with the same hash of the address, which is how commit finds a pack's other
 * versions. The object holds nothing but the folder path; the state is on disk.
 */
#include "engine/packs/PackCache.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/packs/Sha256.hpp"

namespace engine {

namespace {

std::string lastError() { return std::strerror(errno); }

// Serves both files and folders, the caller's flags telling which; fsync needs no write access on
// the descriptor.
bool syncPath(const std::filesystem::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

// An unset, empty or relative XDG_CACHE_HOME falls through to HOME, and with no HOME either the
// result is /tmp/.cache/hangul/packs.
std::filesystem::path PackCache::defaultFolder() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "hangul" / "packs";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : "/tmp") / ".cache" / "hangul" / "packs";
}

// Hex digits contain no "-", so the dash that follows the key in file names marks its end, and the
// prefix "KEY-" matches that address's files alone.
std::string PackCache::keyOf(const std::string& address) { return Sha256::hex(address).substr(0, 32); }

std::filesystem::path PackCache::fileFor(const std::string& address, int version) const {
    return folder_ / (keyOf(address) + "-" + std::to_string(version) + ".pack");
}

std::optional<std::string> PackCache::read(const std::string& address, int version, const PackDigest& expected,
                                           std::string& note) const {
    const std::filesystem::path file = fileFor(address, version);
    std::error_code ec;
    // symlink_status looks at the name itself, so even a link to nothing counts as existing and
    // gets cleared below.
    const auto status = std::filesystem::symlink_status(file, ec);
    if (!std::filesystem::exists(status)) return std::nullopt;
    // Anything but a plain file under a pack's name (a folder, a link) would make every download's
    // final rename fail; it is ours to clear (a link goes, not what it points at).
    if (!std::filesystem::is_regular_file(status)) {
        std::filesystem::remove_all(file, ec);
        note = "PackCache :: removed " + file.string() + " from the pack cache: it was not a pack file" +
               (ec ? " (and could not be removed: " + ec.message() + ")" : "");
        return std::nullopt;
    }
    // The size first: a stray file of any size must not be read whole to find it is not the pack.
    const auto size = std::filesystem::file_size(file, ec);
    // The note is put together before the remove call, which overwrites ec.
    if (ec || size != expected.size) {
        note = "PackCache :: removed a bad cached pack " + file.string() + ": " +
               (ec ? "cannot be read" : std::to_string(size) + " bytes, not the pack's " + std::to_string(expected.size));
        std::filesystem::remove(file, ec);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    if (in) bytes << in.rdbuf();
    std::string data = bytes.str();
    std::string why;
    // Here `in` only tells whether the file opened, as copying its buffer does not change the
    // state of `in`. A read that came up short is caught by matches.
    if (in && PackManifest::matches(data, expected, why)) return data;
    note = "PackCache :: removed a bad cached pack " + file.string() + ": " + (in ? why : "cannot be read");
    std::filesystem::remove(file, ec);
    return std::nullopt;
}

bool PackCache::prepare(std::string& error) const {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        error = "cannot make the pack cache " + folder_.string() + ": " + ec.message();
        return false;
    }
    // Creating or renaming a file in a folder needs both write and search permission on it.
    if (::access(folder_.c_str(), W_OK | X_OK) != 0) {
        error = "cannot write in the pack cache " + folder_.string() + ": " + lastError();
        return false;
    }
    // A download cut short by a crash or a pulled battery leaves its temporary file; a day later no
    // transfer can still be writing it.
    const auto stale = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    // A .part file last written 25 hours ago goes, one from an hour ago stays because its download
    // may still be running.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec))
        if (entry.path().extension() == ".part" && entry.last_write_time(ec) < stale) std::filesystem::remove(entry.path(), ec);
    return true;
}

std::filesystem::path PackCache::temporaryFile(const std::string& address, int version, std::string& error) const {
    std::string pattern = (folder_ / (keyOf(address) + "-" + std::to_string(version) + ".XXXXXX.part")).string();
    // mkstemps replaces the X's inside `pattern` with a unique choice and creates the file; 5 is
    // the length of ".part", the suffix it must leave alone. Two downloads of one address thus get
    // separate files. Using the cache folder keeps the later rename within one file system.
    const int fd = ::mkstemps(pattern.data(), 5);
    if (fd < 0) {
        error = "cannot write in the pack cache " + folder_.string() + ": " + lastError();
        return {};
    }
    ::close(fd);
    return pattern;
}

bool PackCache::commit(const std::filesystem::path& temporary, const std::string& address, int version,
                       std::string& error) const {
    std::error_code ec;
    const std::filesystem::path target = fileFor(address, version);
    // The data must reach the disk before the rename, or a crash could leave the final name on a
    // file with missing contents.
    if (!syncPath(temporary, O_RDONLY)) {
        error = "cannot sync the downloaded pack " + temporary.string() + ": " + lastError();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    // rename replaces an existing target in one step, so a reader sees the old file or the new
    // one.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        error = "cannot move the downloaded pack into " + target.string() + ": " + lastError();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    // The rename is durable only once the folder's entry is.
    syncPath(folder_, O_RDONLY | O_DIRECTORY);
    const std::string prefix = keyOf(address) + "-";
    const std::string keep = target.filename().string();
    // After committing version 2, KEY-1.pack goes and KEY-2.pack stays. Any other version is
    // removed, a higher one included. Files ending in .part are passed over, as another transfer
    // may be writing them.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        if (name != keep && name.rfind(prefix, 0) == 0 && name.size() > 5 && name.ends_with(".pack"))
            std::filesystem::remove(entry.path(), ec);
    }
    return true;
}

}  // namespace engine
