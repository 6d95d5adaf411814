/*
 * Checks that a zip pack held in memory is either unpacked into named byte strings or refused with
 * a message, and that a manifest identifies the right pack. The archive tests mostly build their
 * input with testzip::write, which can produce entries with bad names or false sizes, and pass the
 * bytes to PackArchive::read. The last test covers the manifest, which finds a pack by name and
 * version and then compares size and digest.
 */
#include <gtest/gtest.h>

#include "engine/packs/PackArchive.hpp"
#include "engine/packs/PackManifest.hpp"
#include "engine/packs/Sha256.hpp"
#include "engine/packs/ZipWriter.hpp"

using engine::PackArchive;

namespace {

// Fails the test if the archive is accepted, but still returns the message, so callers need only
// check its wording.
std::string refusal(const std::vector<testzip::Entry>& entries) {
    std::string error;
    const auto archive = PackArchive::read(testzip::write(entries), error);
    EXPECT_FALSE(archive.has_value());
    return error;
}

}  // namespace

TEST(PackArchive, ReadsStoredAndDeflatedEntriesInMemory) {
    // Like a recorded sound: varied bytes that deflate only a little.
    std::string voice(70000, '\0');
    // Values run from 0 to 250, so zero bytes and bytes above 127 have to survive the round trip;
    // i = 1 gives 138.
    for (size_t i = 0; i < voice.size(); ++i) voice[i] = static_cast<char>((i * 7919 + i / 13) % 251);
    std::string error;
    auto archive = PackArchive::read(
        testzip::write({{"pack.json", R"({"name": "P"})"}, {"sounds/word.wav", voice, true}}), error);
    ASSERT_TRUE(archive) << error;
    ASSERT_NE(archive->find("sounds/word.wav"), nullptr);
    EXPECT_EQ(*archive->find("sounds/word.wav"), voice);
    EXPECT_EQ(*archive->find("pack.json"), R"({"name": "P"})");
    EXPECT_EQ(archive->find("missing"), nullptr);
    // The total counts unpacked bytes: 70000 for the sound and 13 for the JSON text.
    EXPECT_EQ(archive->totalBytes(), voice.size() + 13);
}

TEST(PackArchive, RefusesEntryNamesThatCouldLeaveThePack) {
    for (const char* name : {"/etc/passwd", "../up.png", "sprites/../../up.png", "sprites/..", "./a", "a//b",
                             "sprites\\a.png", "C:a.png", "folder/", "bad\nname"}) {
        SCOPED_TRACE(name);
        // The entry beside it is harmless, so the refusal must come from the name under test.
        const std::string error = refusal({{"pack.json", "{}"}, {name, "x"}});
        EXPECT_NE(error.find("refused name"), std::string::npos) << error;
    }
    EXPECT_NE(refusal({{"sprites/link.png", "/etc/passwd", false, true}}).find("link"), std::string::npos);
    // Two entries of one name: which would the game take? Our own words, not the zip library's.
    EXPECT_EQ(refusal({{"pack.json", "{}"}, {"sprites/a.png", "x"}, {"sprites/a.png", "y"}}),
              "the pack holds two entries of the same name");
}

TEST(PackArchive, RefusesTooManyEntriesBombsAndLies) {
    std::vector<testzip::Entry> many;
    // The <= makes one entry more than the limit, and the names differ so that the duplicate check
    // cannot be what refuses them.
    for (size_t i = 0; i <= PackArchive::kMaxEntries; ++i) many.push_back({"e" + std::to_string(i), "x"});
    EXPECT_NE(refusal(many).find("entries"), std::string::npos);

    // 8 MiB of one byte packs about 1000 to 1.
    EXPECT_NE(refusal({{"bomb.wav", std::string(8u << 20, '\0'), true}}).find("zip bomb"), std::string::npos);

    // Headers that claim more than the limit are refused before a byte is unpacked.
    const long long big = PackArchive::kMaxTotalBytes / 2 + 1;
    // Each stated size is only just over half the limit; it is their sum that exceeds it.
    std::string error = refusal({{"a.wav", "x", false, false, big}, {"b.wav", "y", false, false, big}});
    EXPECT_FALSE(error.empty());

    // An entry that unpacks to more than its header says.
    error = refusal({{"lie.wav", std::string(5000, 'q'), true, false, 10}});
    EXPECT_FALSE(error.empty());

    EXPECT_FALSE(PackArchive::read("not a zip at all", error));
    EXPECT_NE(error.find("not a pack"), std::string::npos);
    EXPECT_FALSE(PackArchive::read("", error));
}

TEST(PackManifest, DigestsAndMatching) {
    EXPECT_EQ(engine::Sha256::hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    std::string error;
    auto m = engine::PackManifest::parse(
        R"({"packs": [{"name": "P", "version": 2, "size": 3, "sha256": "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"}]})",
        error);
    ASSERT_TRUE(m) << error;
    ASSERT_NE(m->find("P", 2), nullptr);
    EXPECT_EQ(m->find("P", 3), nullptr);
    EXPECT_EQ(m->find("Q", 2), nullptr);
    EXPECT_TRUE(engine::PackManifest::matches("abc", *m->find("P", 2), error));
    // "abd" has the right length, so only the digest can tell it apart; "abcd" below is also a
    // byte too long, and the message must give its size.
    EXPECT_FALSE(engine::PackManifest::matches("abd", *m->find("P", 2), error));
    EXPECT_NE(error.find("SHA-256"), std::string::npos);
    EXPECT_FALSE(engine::PackManifest::matches("abcd", *m->find("P", 2), error));
    EXPECT_NE(error.find("4 bytes"), std::string::npos);

    // In turn: an array at the top, a pack without its other fields, and a digest of 3 characters
    // where SHA-256 in hex takes 64.
    for (const char* bad : {"[]", R"({"packs": [{"name": "P"}]})",
                            R"({"packs": [{"name": "P", "version": 1, "size": 1, "sha256": "ABC"}]})"})
        EXPECT_FALSE(engine::PackManifest::parse(bad, error)) << bad;
}
