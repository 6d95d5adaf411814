#pragma once
// A pack file (a zip archive) read whole in memory. Nothing is ever written to a path taken from the
// archive: entries are kept as byte strings by name. An archive is refused, with a reason, when an
// entry name is absolute, climbs with "..", is a link or a folder trick, when it has too many
// entries, too many bytes once unpacked, or an entry packed tighter than anything but a zip bomb.

#include <map>
#include <optional>
#include <string>

namespace engine {

class PackArchive {
public:
    static constexpr size_t kMaxEntries = 512;
    static constexpr size_t kMaxTotalBytes = 64u << 20;
    // Pictures and voices never pack tighter than this; a bomb does (deflate reaches about 1000:1).
    static constexpr double kMaxRatio = 100;
    // Small entries of repeated bytes may pack tighter; they cannot hurt.
    static constexpr size_t kRatioFloorBytes = 64u << 10;

    // The archive's entries, or nothing with `error` saying why.
    static std::optional<PackArchive> read(const std::string& bytes, std::string& error);

    // Entry bytes by name ("templates/Final_Consonant_00.json"), nullptr when absent.
    const std::string* find(const std::string& name) const;
    const std::map<std::string, std::string>& entries() const { return entries_; }
    size_t totalBytes() const { return total_; }

    // Whether a name may stand in a pack: relative, no "..", ".", empty segments, backslashes or
    // control characters.
    static bool safeEntryName(const std::string& name);

private:
    std::map<std::string, std::string> entries_;
    size_t total_ = 0;
};

}  // namespace engine
