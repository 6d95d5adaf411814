/*
 * Unpacks a zip held in memory into a map from entry name to bytes, checking each entry before it
 * is unpacked. read works through libzip: it opens the buffer, bounds the entry count, then takes
 * the entries in turn, testing name, link flag, duplicates, total size and packing ratio from the
 * header before any data is read. The first failure gives up the whole archive, so a caller gets a
 * complete pack or a reason. Afterwards find looks names up in the finished map without libzip.
 */
#include "engine/packs/PackArchive.hpp"

#include <sys/stat.h>
#include <zip.h>

#include <memory>

namespace engine {

namespace {

// zip_discard frees the archive without writing changes back, which fits one opened read-only over
// borrowed bytes.
struct ArchiveCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct FileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

std::string zipError(zip_error_t* e) { return zip_error_strerror(e); }

// Zip external attributes keep the Unix mode in their upper 16 bits, but only when the entry says
// it was made on Unix. A link with mode 0120777 is stored as 0xA1FF0000; shifted right by 16 that
// is 0xA1FF, which S_ISLNK recognises.
bool isLink(zip_t* z, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(z, index, 0, &system, &attributes) != 0) return false;
    if (system != ZIP_OPSYS_UNIX) return false;
    const mode_t mode = static_cast<mode_t>(attributes >> 16);
    return S_ISLNK(mode);
}

}  // namespace

bool PackArchive::safeEntryName(const std::string& name) {
    if (name.empty() || name.size() > 200 || name.front() == '/' || name.back() == '/') return false;
    // The char must be unsigned: as signed values, the bytes of a UTF-8 name from 0x80 up could be
    // negative, fall below 0x20 and get Korean names refused.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
    size_t start = 0;
    // Walks the name segment by segment. For "a/../b" the first segment is "a" (start 0, end 1),
    // the next ".." (start 2, end 4), and the name is refused; "a//b" fails on the empty segment
    // between the slashes.
    while (start <= name.size()) {
        const size_t end = name.find('/', start);
        const std::string segment = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

std::optional<PackArchive> PackArchive::read(const std::string& bytes, std::string& error) {
    if (bytes.empty()) {
        error = "not a pack file: it is empty";
        return std::nullopt;
    }
    zip_error_t zerr;
    zip_error_init(&zerr);
    // The source does not own the bytes; the archive is closed before `bytes` can go.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zerr);
    if (!source) {
        error = "cannot read the pack: " + zipError(&zerr);
        zip_error_fini(&zerr);
        return std::nullopt;
    }
    // The archive takes over the source only when opening succeeds, so the failure branch frees it
    // by hand. ZIP_CHECKCONS adds libzip's consistency checks on the archive's structure.
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerr));
    if (!archive) {
        zip_source_free(source);
        // libzip's own words for this one ("File already exists") would send a grown-up looking at
        // their disk.
        error = zip_error_code_zip(&zerr) == ZIP_ER_EXISTS ? "the pack holds two entries of the same name"
                                                           : "not a pack file: " + zipError(&zerr);
        zip_error_fini(&zerr);
        return std::nullopt;
    }
    zip_error_fini(&zerr);

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    // The negative test comes before the cast, which would turn -1 into a huge unsigned count.
    if (count < 0 || static_cast<zip_uint64_t>(count) > kMaxEntries) {
        error = "the pack has " + std::to_string(count) + " entries (at most " + std::to_string(kMaxEntries) + ")";
        return std::nullopt;
    }
    PackArchive out;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // The name as stored, not transcoded from an old code page, is the one checked and kept.
        if (zip_stat_index(archive.get(), i, ZIP_FL_ENC_RAW, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE)) {
            error = "entry " + std::to_string(i) + " of the pack cannot be read";
            return std::nullopt;
        }
        const std::string name = st.name;
        if (!safeEntryName(name)) {
            error = "the pack holds an entry with a refused name '" + name + "'";
            return std::nullopt;
        }
        if (isLink(archive.get(), i)) {
            error = "the pack holds a link '" + name + "'";
            return std::nullopt;
        }
        // Without this test the emplace below would silently keep the first of two equal names.
        if (out.entries_.count(name)) {
            error = "the pack holds '" + name + "' twice";
            return std::nullopt;
        }
        // Subtracting cannot wrap, since total_ stays within the limit, while adding a huge stated
        // size could. With 60 MiB kept, an entry of 5 MiB exceeds the remaining 4 and is refused.
        if (st.size > kMaxTotalBytes - out.total_) {
            error = "the pack unpacks to more than " + std::to_string(kMaxTotalBytes) + " bytes";
            return std::nullopt;
        }
        // An entry of 10 MiB packed into 50 KiB is about 204 to 1 and refused; one of 64 KiB or
        // less skips the test. The max in the message avoids dividing by a packed size of 0.
        if (st.size > kRatioFloorBytes && static_cast<double>(st.size) > kMaxRatio * static_cast<double>(st.comp_size)) {
            error = "the pack's entry '" + name + "' is packed " + std::to_string(st.size / std::max<zip_uint64_t>(st.comp_size, 1)) +
                    " to 1, which only a zip bomb is";
            return std::nullopt;
        }
        std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive.get(), i, 0));
        if (!file) {
            error = "the pack's entry '" + name + "' cannot be opened: " + zip_strerror(archive.get());
            return std::nullopt;
        }
        // The stated size is what the limits counted, so read no more than that, and one byte over to
        // catch an entry whose header lies.
        std::string data(static_cast<size_t>(st.size) + 1, '\0');
        size_t got = 0;
        // zip_fread may return less than asked, so the loop runs until the end or a full buffer. A
        // 10-byte entry has an 11-byte buffer: an honest one stops at 10, a longer one reaches 11
        // and fails the size test.
        while (got < data.size()) {
            const zip_int64_t n = zip_fread(file.get(), data.data() + got, data.size() - got);
            if (n < 0) {
                error = "the pack's entry '" + name + "' is damaged: " + zip_file_strerror(file.get());
                return std::nullopt;
            }
            if (n == 0) break;
            got += static_cast<size_t>(n);
        }
        if (got != st.size) {
            error = "the pack's entry '" + name + "' is not the size its header says";
            return std::nullopt;
        }
        data.resize(got);
        out.total_ += got;
        out.entries_.emplace(name, std::move(data));
    }
    return out;
}

// The pointer belongs to this archive's map and lasts as long as the entry does.
const std::string* PackArchive::find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace engine
