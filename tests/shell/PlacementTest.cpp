// Everything that is built reaches a child: every component class of the game folders is named in a
// shipped scene, template or pack template, or added by the game's own code. A base class counts
// when a class built on it is placed. The developers' test scenes are not shipped (build.json lists
// what is), so what only they carry does not count.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/reflect/TypeInfo.hpp"

namespace {

namespace fs = std::filesystem;

// Classes not yet on screen, each with why. An entry goes when its class is placed.
const std::map<std::string, std::string> kWaiting = {
    {"FPSTest", "a developers' tool: the frame-rate readout of the test scenes"},
    {"TouchTest", "a developers' tool: the drag test scene"},
    {"Test_Random", "a developers' tool: the letter shuffle test scene"},
    {"AppearUIScaleObject", "the logo's train arrives with AppearUIObject, the same motion; no other picture of the "
                            "menu or the games slides in yet"},
    {"CameraRectCtrl", "its letterbox on 16:10 would undo the whole-screen layout every scene now keeps on every shape"},
    {"ScreenRateObject", "the stories and paintings widen their pictures with SceneCover on every shape, not only 16:9"},
    {"ScreenToMoveObject", "anchored UI already places the menu on 16:10 and wider screens alike"},
    {"ScreenToMoveObject_Rate", "anchored UI already places the menu on every shape"},
    {"Check_DontDestroyObject", "no object of today's activities is carried from scene to scene"},
    {"Find_DontDestroyObject", "no object of today's activities is carried from scene to scene"},
    {"SanPainter", "the seven letter paintings each paint with the painter of their letter; a free surface waits "
                   "for a painting of its own"},
    {"TouchObject", "no activity yet lets a child pick a piece up and carry it onto a target"},
};

const fs::path kRoot = fs::path(HANGUL_TEST_DIR).parent_path();
const fs::path kContent = HANGUL_CONTENT_DIR;

std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<fs::path> gameFolders() {
    std::vector<fs::path> out;
    for (const char* name : {"shell", "common", "trace", "coloring", "story", "final_consonant"}) out.push_back(kRoot / name);
    for (const auto& e : fs::directory_iterator(kRoot / "games"))
        if (e.is_directory()) out.push_back(e.path());
    return out;
}

// Every match of `pattern`'s first group in the game folders' sources.
std::set<std::string> inSources(const std::regex& pattern, bool headersToo) {
    std::set<std::string> out;
    for (const auto& folder : gameFolders())
        for (const auto& e : fs::directory_iterator(folder)) {
            const auto ext = e.path().extension();
            if (ext != ".cpp" && !(headersToo && ext == ".hpp")) continue;
            const std::string text = readText(e.path());
            for (std::sregex_iterator m(text.begin(), text.end(), pattern), end; m != end; ++m) out.insert((*m)[1]);
        }
    return out;
}

std::set<std::string> typesInFile(const fs::path& path) {
    std::set<std::string> out;
    const auto doc = nlohmann::json::parse(readText(path));
    for (const auto& object : doc.at("objects"))
        if (object.contains("components"))
            for (const auto& c : object.at("components")) out.insert(c.at("type").get<std::string>());
    return out;
}

// What the shipped content names: the build's scenes, every template and every pack's templates.
std::set<std::string> shippedTypes() {
    std::vector<fs::path> files;
    const auto build = nlohmann::json::parse(readText(kContent / "build.json"));
    for (const auto& scene : build.at("scenes"))
        files.push_back(kContent / "scenes" / (scene.get<std::string>() + ".json"));
    for (const auto& e : fs::directory_iterator(kContent / "templates")) files.push_back(e.path());
    for (const auto& pack : fs::directory_iterator(kContent / "packs"))
        if (fs::is_directory(pack.path() / "templates"))
            for (const auto& e : fs::directory_iterator(pack.path() / "templates")) files.push_back(e.path());
    std::set<std::string> out;
    for (const auto& f : files) {
        EXPECT_TRUE(fs::exists(f)) << f;
        if (fs::exists(f)) out.merge(typesInFile(f));
    }
    return out;
}

TEST(Placement, EveryComponentClassOfTheGameFoldersIsPlacedOrAddedByItsGame) {
    const auto& registry = engine::TypeRegistry::instance();
    const auto registered = inSources(std::regex(R"(HANGUL_REGISTER\((\w+)\))"), false);
    ASSERT_FALSE(registered.empty());
    std::set<std::string> reached = shippedTypes();
    reached.merge(inSources(std::regex(R"(\badd<(\w+)>\()"), true));

    // A placed class brings every registered class it is built on.
    std::set<std::string> covered;
    for (const auto& name : reached)
        if (const auto* placed = registry.find(name))
            for (const auto* t : registry.all())
                if (placed->isA(*t)) covered.insert(t->name);

    // A base waits with the classes built on it.
    auto isWaiting = [&](const engine::TypeInfo& type) {
        for (const auto& [name, why] : kWaiting)
            if (const auto* w = registry.find(name); w && w->isA(type)) return true;
        return false;
    };
    for (const auto& name : registered) {
        const auto* type = registry.find(name);
        ASSERT_NE(type, nullptr) << name << " is registered in a game folder but not linked into this test";
        if (type->isStatic) continue;
        const bool waiting = kWaiting.count(name) != 0;
        if (!waiting && !covered.count(name) && isWaiting(*type)) continue;
        if (covered.count(name))
            EXPECT_FALSE(waiting) << name << " is placed now: take it off the waiting list";
        else
            EXPECT_TRUE(waiting) << name << " is built but no child ever meets it: no shipped scene, template or pack "
                                            "names it and no game code adds it";
    }
    for (const auto& [name, why] : kWaiting) EXPECT_TRUE(registered.count(name)) << name << " on the waiting list is no class";
}

}  // namespace
