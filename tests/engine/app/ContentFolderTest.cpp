/*
 * Checks how a program's own path decides between an installed content folder and the built-in
 * one. Each case lays out a small tree under its own temporary folder and asks find about a
 * program path in it. The share folder beside the program's directory is chosen only if it holds
 * build.json, and otherwise the built-in path comes back as given.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/app/ContentFolder.hpp"

namespace fs = std::filesystem;

namespace {

struct TempPrefix {
    // One folder a case and a process: CTest runs the cases side by side.
    fs::path root =
        fs::temp_directory_path() /
        ("content-folder-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "-" + std::to_string(::getpid()));
    // Clears what an interrupted run with the same process number may have left.
    TempPrefix() { fs::remove_all(root); }
    ~TempPrefix() { fs::remove_all(root); }
    void touch(const fs::path& rel) {
        // An ofstream does not create missing parent folders, so they must exist first.
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << "{}";
    }
};

}  // namespace

TEST(ContentFolder, AnInstalledProgramReadsThePrefixsContentAndABuildTreeOneTheSourceTrees) {
    TempPrefix p;
    p.touch("usr/share/hangul-play/content/build.json");
    p.touch("usr/games/hangul");
    p.touch("usr/bin/hangul-sim");
    p.touch("build/app/hangul");
    const fs::path builtIn = "/src/content";
    const fs::path installed = p.root / "usr/share/hangul-play/content";
    EXPECT_EQ(engine::ContentFolder::find(p.root / "usr/games/hangul", builtIn), installed);
    EXPECT_EQ(engine::ContentFolder::find(p.root / "usr/bin/hangul-sim", builtIn), installed);
    EXPECT_EQ(engine::ContentFolder::find(p.root / "build/app/hangul", builtIn), builtIn);
    EXPECT_EQ(engine::ContentFolder::find(fs::path(), builtIn), builtIn);
}

TEST(ContentFolder, AFolderWithoutTheBuildsSceneListIsNotTakenForTheContent) {
    TempPrefix p;
    fs::create_directories(p.root / "usr/share/hangul-play/content/scenes");
    EXPECT_EQ(engine::ContentFolder::find(p.root / "usr/games/hangul", "/src/content"), "/src/content");
}
