#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/packs/PackCache.hpp"
#include "engine/packs/Sha256.hpp"

namespace fs = std::filesystem;
using engine::PackCache;
using engine::PackDigest;

namespace {

// Owns a unique folder for one test and removes it at the end of the scope.
struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "packcache-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so it needs the string's own writable
        // buffer.
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        // Owner rights come back first, since a folder without them could not be emptied. The
        // error_code overloads report failure without throwing, which a destructor must not do.
        fs::permissions(path, fs::perms::owner_all, ec);
        fs::remove_all(path, ec);
    }
};

// The temporary stream closes at the end of the statement, so the bytes are on file before the
// next call looks; an existing file is replaced.
void writeFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

PackDigest digestOf(const std::string& bytes) { return {"P", 2, bytes.size(), engine::Sha256::hex(bytes)}; }

}  // namespace

TEST(PackCache, KeepsOneVerifiedFilePerAddressAndVersion) {
    TempFolder tmp;
    const PackCache cache(tmp.path / "packs");
    // The address holds slashes and "../", so using it directly as a file name would lead out of
    // the folder. The parent_path check below rules that out.
    const std::string address = "http://127.0.0.1:1/ZumzumHangul_And/P?x=../../y";
    std::string error, note;
    ASSERT_TRUE(cache.prepare(error)) << error;
    EXPECT_EQ(cache.fileFor(address, 2).parent_path(), cache.folder());
    EXPECT_NE(cache.fileFor(address, 2), cache.fileFor(address, 3));
    EXPECT_NE(cache.fileFor(address, 2), cache.fileFor(address + "x", 2));

    // Version 1 of this address and a pack of another address are in the cache.
    writeFile(cache.fileFor(address, 1), "old");
    writeFile(cache.fileFor("http://other/", 1), "other");
    const fs::path part = cache.temporaryFile(address, 2, error);
    ASSERT_FALSE(part.empty()) << error;
    writeFile(part, "new pack");
    ASSERT_TRUE(cache.commit(part, address, 2, error)) << error;
    EXPECT_FALSE(fs::exists(part));
    EXPECT_FALSE(fs::exists(cache.fileFor(address, 1)));
    EXPECT_TRUE(fs::exists(cache.fileFor("http://other/", 1)));

    // A temporary file left by a download a crash cut short goes once it is old; a fresh one stays.
    const fs::path old = cache.temporaryFile(address, 3, error), fresh = cache.temporaryFile(address, 3, error);
    // Both files belong to the same address and version, so age is the only difference prepare can
    // act on. Setting the time back saves waiting.
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(25));
    ASSERT_TRUE(cache.prepare(error)) << error;
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(fresh));
    fs::remove(fresh);

    auto bytes = cache.read(address, 2, digestOf("new pack"), note);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, "new pack");
    // Nothing was committed as version 3, so there is no file to read.
    EXPECT_FALSE(cache.read(address, 3, digestOf("new pack"), note));

    // A cached file that no longer matches is deleted, so the next visit fetches it again.
    writeFile(cache.fileFor(address, 2), "new pacK");
    // Only the last letter's case changed and the length is the same, so it takes the hash to
    // notice.
    EXPECT_FALSE(cache.read(address, 2, digestOf("new pack"), note));
    EXPECT_NE(note.find("removed a bad cached pack"), std::string::npos);
    EXPECT_FALSE(fs::exists(cache.fileFor(address, 2)));
}

// What may stand under a cached pack's name instead of the pack: each is cleared (without being read,
// and without touching what a link points at) so the next download can take its place.
TEST(PackCache, AnythingButThePackUnderItsNameIsClearedUnread) {
    TempFolder tmp;
    const PackCache cache(tmp.path / "packs");
    const std::string address = "http://127.0.0.1:1/P";
    std::string error;
    ASSERT_TRUE(cache.prepare(error)) << error;
    writeFile(tmp.path / "elsewhere", "new pack");
    const fs::path file = cache.fileFor(address, 2);
    const struct {
        const char* what;
        std::function<void()> make;
        const char* note;
    } cases[] = {
        // Sparse: 2 GiB on paper, nothing on disk; read whole it would take seconds and gigabytes.
        {"a 2 GiB file", [&] { writeFile(file, ""); fs::resize_file(file, 2ull << 30); },
         "2147483648 bytes, not the pack's 8"},
        {"a file one byte short", [&] { writeFile(file, "new pac"); }, "7 bytes, not the pack's 8"},
        {"a folder", [&] { fs::create_directories(file / "inside"); writeFile(file / "inside" / "x", "x"); },
         "it was not a pack file"},
        {"a link", [&] { fs::create_symlink(tmp.path / "elsewhere", file); }, "it was not a pack file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        std::string note;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(cache.read(address, 2, digestOf("new pack"), note));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_NE(note.find(c.note), std::string::npos) << note;
        EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
        const fs::path part = cache.temporaryFile(address, 2, error);
        writeFile(part, "new pack");
        ASSERT_TRUE(cache.commit(part, address, 2, error)) << error;
        EXPECT_TRUE(cache.read(address, 2, digestOf("new pack"), note));
        fs::remove(file);
    }
    EXPECT_TRUE(fs::exists(tmp.path / "elsewhere"));
}

TEST(PackCache, AnUnwritableFolderIsAnErrorNotACrash) {
    TempFolder tmp;
    // A file where the folder should be stops even a process that may write anywhere.
    writeFile(tmp.path / "packs", "in the way");
    std::string error;
    EXPECT_FALSE(PackCache(tmp.path / "packs").prepare(error));
    EXPECT_NE(error.find("pack cache"), std::string::npos);
    // Here the blocking file is a parent of the wanted folder, so creating the missing levels
    // fails as well.
    EXPECT_FALSE(PackCache(tmp.path / "packs" / "deeper").prepare(error));
    // temporaryFile reports failure by an empty path.
    EXPECT_TRUE(PackCache(tmp.path / "packs").temporaryFile("a", 1, error).empty());
}

TEST(PackCache, DefaultFolderFollowsXdg) {
    const char* oldXdg = std::getenv("XDG_CACHE_HOME");
    // Copied now because setenv may invalidate the pointer from getenv; later oldXdg serves only
    // to tell whether the variable was set.
    const std::string saved = oldXdg ? oldXdg : "";
    ::setenv("XDG_CACHE_HOME", "/somewhere/cache", 1);
    EXPECT_EQ(PackCache::defaultFolder(), fs::path("/somewhere/cache/hangul/packs"));
    ::setenv("XDG_CACHE_HOME", "relative/cache", 1);
    ::setenv("HOME", ::getenv("HOME") ? ::getenv("HOME") : "/home/x", 1);
    // The XDG rules say a relative path is to be ignored, so the default under HOME applies.
    EXPECT_EQ(PackCache::defaultFolder(), fs::path(::getenv("HOME")) / ".cache/hangul/packs");
    // An unset variable is removed again, not left empty, so later tests see the environment as it
    // was.
    if (oldXdg)
        ::setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CACHE_HOME");
}
