// The child's kept pictures: saved whole or not at all, listed newest first, deleted by name only,
// and a disk that refuses a write loses no picture kept before.

#include <unistd.h>

#include <chrono>
#include <fstream>

#include <gtest/gtest.h>

#include "PrefsTestSupport.hpp"
#include "engine/prefs/PictureStore.hpp"

using engine::PictureStore;
using engine::PngImage;
namespace fs = std::filesystem;

namespace {

PngImage picture(std::uint8_t shade) {
    PngImage image;
    image.width = 3;
    image.height = 2;
    for (int i = 0; i < 6; ++i) image.rgba.insert(image.rgba.end(), {shade, static_cast<std::uint8_t>(i * 40), 7, 255});
    return image;
}

// A clock that starts at a fixed moment and moves on only when told.
struct StepClock {
    std::chrono::system_clock::time_point now =
        std::chrono::system_clock::time_point(std::chrono::milliseconds(1798977600123LL));  // 2027-01-03 12:00:00.123 UTC
    PictureStore::Clock clock() {
        return [this] { return now; };
    }
};

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(PictureStore, SavesListsNewestFirstAndDeletes) {
    prefs_test::TempDir dir;
    for (bool memory : {false, true}) {
        SCOPED_TRACE(memory ? "memory" : "folder");
        auto store = memory ? PictureStore::openMemory() : PictureStore::openFolder(dir / "pictures");
        StepClock time;
        store->setClock(time.clock());
        const auto first = store->save(picture(10));
        // Same millisecond: a name of its own, the first one untouched.
        const auto second = store->save(picture(20));
        time.now += std::chrono::seconds(61);
        const auto third = store->save(picture(30));
        ASSERT_TRUE(first.saved && second.saved && third.saved) << first.failure << second.failure << third.failure;
        EXPECT_EQ(first.name, "20270103-120000-123-00.png");
        EXPECT_EQ(second.name, "20270103-120000-123-01.png");
        EXPECT_EQ(third.name, "20270103-120101-123-00.png");
        EXPECT_EQ(store->list(), (std::vector<std::string>{third.name, second.name, first.name}));

        std::string error;
        auto back = store->load(second.name, error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->width, 3);
        EXPECT_EQ(back->rgba, picture(20).rgba);

        EXPECT_TRUE(store->remove(second.name, error)) << error;
        EXPECT_EQ(store->list(), (std::vector<std::string>{third.name, first.name}));
        EXPECT_FALSE(store->remove(second.name, error));
        EXPECT_FALSE(store->load(second.name, error));
    }
}

TEST(PictureStore, OnlyItsOwnNamesAreReadOrDeleted) {
    prefs_test::TempDir dir;
    auto store = PictureStore::openFolder(dir / "pictures");
    ASSERT_TRUE(store->save(picture(1)).saved);
    std::ofstream(dir / "keep.png") << "not ours";
    std::ofstream(dir / "pictures" / "notes.txt") << "not ours";
    std::string error;
    for (const char* name : {"../keep.png", "notes.txt", "20270103-120000-123-00.png/..", "/etc/passwd",
                             "2027010x-120000-123-00.png", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(store->remove(name, error));
        EXPECT_FALSE(store->load(name, error));
    }
    EXPECT_TRUE(fs::exists(dir / "keep.png"));
    EXPECT_EQ(store->list().size(), 1u);  // the text file is not a picture
}

TEST(PictureStore, AFailedWriteKeepsEveryEarlierPicture) {
    prefs_test::TempDir dir;
    const fs::path folder = dir / "pictures";
    auto store = PictureStore::openFolder(folder);
    const auto kept = store->save(picture(5));
    ASSERT_TRUE(kept.saved) << kept.failure;

    // A full disk: half the bytes go out, then the writer gives up as write(2) would.
    store->setWriter([](int fd, std::span<const std::uint8_t> bytes, std::string& why) {
        [[maybe_unused]] const ssize_t n = ::write(fd, bytes.data(), bytes.size() / 2);
        why = "No space left on device";
        return false;
    });
    const auto full = store->save(picture(6));
    EXPECT_FALSE(full.saved);
    EXPECT_NE(full.failure.find("No space left on device"), std::string::npos) << full.failure;
    // No half picture under any name, no temporary file left behind, the earlier one whole.
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{kept.name});
    std::string error;
    auto back = store->load(kept.name, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->rgba, picture(5).rgba);

    // A folder that cannot be made (its parent is a file: refused even to root).
    std::ofstream(dir / "plain") << "x";
    auto nowhere = PictureStore::openFolder(dir / "plain" / "pictures");
    const auto refused = nowhere->save(picture(7));
    EXPECT_FALSE(refused.saved);
    EXPECT_NE(refused.failure.find("cannot make the folder"), std::string::npos) << refused.failure;
    EXPECT_TRUE(nowhere->list().empty());

    // A folder the game may not write in (only meaningful without root's rights).
    if (::geteuid() != 0) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        auto locked = PictureStore::openFolder(folder);
        EXPECT_FALSE(locked->save(picture(8)).saved);
        EXPECT_EQ(locked->list(), std::vector<std::string>{kept.name});
        fs::permissions(folder, fs::perms::owner_all);
    }
}
