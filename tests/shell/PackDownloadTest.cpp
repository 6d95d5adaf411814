// The menu fetching both content packs from a real server, and every way a download can go wrong.

#include <thread>

#include "PackServers.hpp"
#include "ShellFixture.hpp"
#include "engine/input/Input.hpp"
#include "engine/packs/PackCache.hpp"
#include "engine/packs/PackService.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "final_consonant/F_Consonant_Ctrl.hpp"
#include "shell/AssetBundleLoader.hpp"
#include "shell/MainTouchControl.hpp"

namespace {

using packtest::Fault;
namespace fs = std::filesystem;

// Each name serves as file name, scene name and name of the placed root object. The order matters
// too: the first test looks for the consonant component after the loop, when the last pack's scene
// is the loaded one.
const std::vector<std::string> kPacks = {"Game_03", "Final_Consonant_00"};

// Gives each test the real pack bytes in two forms, a folder for nginx and a map for the fault
// server, along with an empty cache of its own. A test picks its server with useServer() before it
// loads a scene; without that call the packs come from the content folder.
class PackDownload : public ShellFixture {
protected:
    void SetUp() override {
        MainTouchControl::ResetStaticFields();
        rt.setContentRoot(HANGUL_CONTENT_DIR);
        rt.scenes().forget("Main");
        for (const auto& name : kPacks) {
            const std::string bytes = packtest::readFile(fs::path(HANGUL_CONTENT_DIR) / "AssetBundles" / name);
            // The key is the path in the request, and the file below has the same path under the
            // web folder, so both servers answer the same address.
            served["/ZumzumHangul_And/" + name] = bytes;
            fs::create_directories(www.path / "ZumzumHangul_And");
            std::ofstream(www.path / "ZumzumHangul_And" / name, std::ios::binary) << bytes;
        }
        auto& packs = rt.system<engine::PackService>();
        // A subfolder that is not created here, so a test can remove it or put something else in
        // its place.
        packs.cacheFolder = cache.path / "packs";
        // Short enough for a test, long enough for a loaded machine; the deadline past every other fault's
        // end (a stall takes seconds to be seen as one).
        packs.timeouts = {3, 2, 1, 60};
    }
    // The base must end in a slash, because the pack's path is appended to it directly.
    void useServer(const std::string& base) { rt.system<engine::PackService>().serverBase = base; }

    void loadMenu() {
        std::string error;
        ASSERT_TRUE(rt.loadSceneNow("Main", &error)) << error;
        menu = rt.findComponent<MainTouchControl>();
        ASSERT_NE(menu, nullptr);
    }
    // Frames at a real pace until `done` holds or `seconds` of wall time pass.
    bool frameUntil(const std::function<bool()>& done, double seconds = 20) {
        // The condition is tested before the clock, so one that already holds returns true without
        // running a frame. The short sleep gives the transfers real time to advance between
        // frames; on a time-out the result is false and the caller decides whether that matters.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Goes through the current menu, so it is of use only while the menu scene is loaded.
    AssetBundleLoader* loader() { return menu->AssetCtrl.get(); }
    float fill(int bar) { return loader()->DownLoadProgress[bar]->fillAmount; }
    bool interactable(const engine::Ref<engine::Object>& o) { return o->get<engine::Button>()->interactable; }
    bool downloadsRunning() { return menu->isSequenceRunning("DownLoadAssetBundle"); }
    // Lists whatever is in the folder, temporary files included. The error code makes a folder
    // that does not exist yet count as empty instead of throwing.
    std::vector<std::string> cacheFiles() {
        std::vector<std::string> out;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(cache.path / "packs", ec)) out.push_back(e.path().filename().string());
        return out;
    }
    // Answers -1 for a key that was never written, which keeps it apart from a stored 0.
    int prefs(const char* key) { return rt.prefs().hasKey(key) ? rt.prefs().getInt(key) : -1; }

    packtest::TempFolder www, cache;
    std::map<std::string, std::string> served;
    MainTouchControl* menu = nullptr;
};

TEST_F(PackDownload, AFirstLaunchFetchesBothPacksThenThePackScenesNeedNoServer) {
    packtest::Nginx nginx(www.path, "2m");
    ASSERT_TRUE(nginx.running()) << "nginx did not start";
    useServer(nginx.base());
    loadMenu();
    // Two frames are enough for the downloads to start but not to end, so the buttons must still
    // be locked.
    frames(2);
    EXPECT_TRUE(loader()->url);
    EXPECT_FALSE(interactable(menu->LockGame));
    EXPECT_FALSE(interactable(menu->LockContent[0]));
    EXPECT_TRUE(menu->GameTestLock->activeSelf());

    // The big pack is still coming in while the small one is done: each bar is its own.
    bool filledApart = false;
    float last0 = 0, last1 = 0;
    bool monotone = true;
    // The condition doubles as a probe that runs once per frame. A single step back clears
    // monotone for good, and filledApart needs one frame with the second bar partly full and the
    // first at a different value.
    ASSERT_TRUE(frameUntil([&] {
        const float f0 = fill(0), f1 = fill(1);
        monotone &= f0 >= last0 && f1 >= last1;
        filledApart |= f0 != f1 && f1 > 0 && f1 < 1;
        last0 = f0;
        last1 = f1;
        // Waits for the stored marks rather than for full bars, since the marks are what the
        // checks below and the next visit depend on.
        return prefs("Game3DownCheck") == 1 && prefs("FinalConSonantDownCheck") == 1;
    })) << "both packs should arrive";
    EXPECT_TRUE(monotone);
    EXPECT_TRUE(filledApart);
    EXPECT_FLOAT_EQ(fill(0), 1);
    EXPECT_FLOAT_EQ(fill(1), 1);
    EXPECT_EQ(prefs("Game_03Version"), 8);
    EXPECT_EQ(prefs("Final_Consonant_00Version"), 2);
    EXPECT_TRUE(interactable(menu->LockGame));
    EXPECT_TRUE(interactable(menu->LockContent[0]));
    EXPECT_EQ(menu->LockContent[0]->get<engine::UiImage>()->color, engine::Color(1, 1, 1, 1));
    EXPECT_FALSE(menu->GameTestLock->activeSelf());
    EXPECT_FALSE(menu->NetWorkPanel->activeSelf());
    // Exactly the two packs, so no temporary file is left over.
    EXPECT_EQ(cacheFiles().size(), 2u);

    // No server at all any more: the pack scenes place their content from the cache.
    nginx.stop();
    for (const auto& name : kPacks) {
        SCOPED_TRACE(name);
        std::string error;
        ASSERT_TRUE(rt.loadSceneNow(name, &error)) << error;
        // A connection error also ends the wait, so a pack missing from the cache fails the next
        // check at once instead of after five seconds.
        ASSERT_TRUE(frameUntil([&] { return rt.findPath(name) != nullptr || logged("Couldn't connect"); }, 5));
        EXPECT_NE(rt.findPath(name), nullptr);
    }
    EXPECT_NE(rt.findComponent<F_Consonant_Ctrl>(), nullptr);

    // The next visit to the menu downloads nothing: both are marked ready.
    loadMenu();
    frames(2);
    EXPECT_FALSE(downloadsRunning());
    EXPECT_TRUE(interactable(menu->LockGame));
    EXPECT_TRUE(interactable(menu->LockContent[0]));

    // A cached pack that no longer matches is deleted when the scene loads it, and nothing is placed.
    const fs::path cached = engine::PackCache(cache.path / "packs")
                                .fileFor(nginx.base() + "ZumzumHangul_And/Final_Consonant_00", 2);
    ASSERT_TRUE(fs::exists(cached));
    {
        // Opening for both reading and writing keeps the contents; output alone would empty the
        // file. One byte is overwritten in place, so the length stays right and only a check of
        // the contents can notice.
        std::fstream f(cached, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(1000);
        f.put('!');
    }
    std::string error;
    ASSERT_TRUE(rt.loadSceneNow("Final_Consonant_00", &error)) << error;
    // The result is dropped because the next line checks the same condition and reports it.
    frameUntil([&] { return logged("removed a bad cached pack"); }, 5);
    EXPECT_TRUE(logged("removed a bad cached pack"));
    // The sequence has to end before the last check means anything: while it runs, nothing has
    // been placed yet in any case.
    frameUntil([&] { return !rt.findComponent<AssetBundleLoader>()->isSequenceRunning("LoadAsset"); }, 10);
    EXPECT_FALSE(fs::exists(cached));
    EXPECT_EQ(rt.findPath("Final_Consonant_00"), nullptr);
}

// From the server or from the app's own folder alike.
TEST_F(PackDownload, APackSceneNamingAnotherPackLoadsItButPlacesNothing) {
    for (bool server : {true, false}) {
        SCOPED_TRACE(server ? "with a server" : "without a server");
        // Lives for one pass, so the server is gone before the pass without one begins.
        std::optional<packtest::Nginx> nginx;
        if (server) {
            nginx.emplace(www.path, "0");
            ASSERT_TRUE(nginx->running());
        }
        useServer(server ? nginx->base() : "");
        // The scene's name differs from the bundle it names, and that mismatch is what keeps the
        // loaded pack from being placed.
        rt.scenes().registerText("Elsewhere", R"({"objects": [{"id": "l", "components": [{"type": "AssetBundleLoader",
            "BundleName": "Final_Consonant_00", "BundleobjName": "Final_Consonant_00"}]}]})");
        std::string error;
        ASSERT_TRUE(rt.loadSceneNow("Elsewhere", &error)) << error;
        frames(2);
        ASSERT_TRUE(frameUntil([&] { return !rt.findComponent<AssetBundleLoader>()->isSequenceRunning("LoadAsset"); }));
        // This line in the log marks a fetch from a server, so it must be absent when the pack
        // came from the app's folder.
        EXPECT_EQ(logged("No error"), server);
        EXPECT_TRUE(logged("AssetBundleLoader :: pack Final_Consonant_00 is not this scene's; nothing placed"));
        EXPECT_EQ(rt.findPath("Final_Consonant_00"), nullptr);
        // Without this the second pass would find the messages of the first and pass on them.
        log->clear();
    }
}

// A server that drips: the bar moves with the deadline, not only with the few bytes that came.
TEST_F(PackDownload, ADrippingDownloadFillsItsBarTowardsTheDeadline) {
    const long deadline = 8;
    // Set before the menu loads, because its downloads start with it.
    rt.system<engine::PackService>().timeouts.totalSeconds = deadline;
    packtest::FaultServer server(served, Fault::SlowDrip);
    useServer(server.base());
    const auto start = std::chrono::steady_clock::now();
    loadMenu();
    // Waits out half the deadline, 4 of 8 seconds. If a request starts up to 2 seconds late, 2 of
    // its 8 seconds have still passed, which gives the 0.25 expected below.
    frameUntil([&] { return std::chrono::steady_clock::now() - start > std::chrono::seconds(deadline / 2); });
    // At least a quarter of the deadline has passed for each request (it starts within a second or two
    // of the menu); 10 KiB a second has brought a few percent of the bytes.
    EXPECT_GE(fill(0), 0.25f);
    EXPECT_GE(fill(1), 0.25f);
    EXPECT_LT(fill(1), 1.0f);
}

// No server base is set, so the packs shipped with the content count as present and both marks are
// written without a download.
TEST_F(PackDownload, WithoutAServerTheMenuEnablesBothButtonsAtOnce) {
    loadMenu();
    frames(2);
    EXPECT_FALSE(loader()->url);
    EXPECT_TRUE(interactable(menu->LockGame));
    EXPECT_TRUE(interactable(menu->LockContent[0]));
    EXPECT_FALSE(menu->GameTestLock->activeSelf());
    EXPECT_EQ(prefs("Game3DownCheck"), 1);
    EXPECT_EQ(prefs("FinalConSonantDownCheck"), 1);
    EXPECT_FALSE(menu->NetWorkPanel->activeSelf());
}

// The project's content with a damaged copy of one shipped pack: cut short to half its size.
void contentWithDamagedPack(const fs::path& root, const std::string& damaged) {
    const fs::path shipped(HANGUL_CONTENT_DIR);
    // The link targets are made absolute because a relative one would be resolved from the
    // temporary folder.
    for (const auto& e : fs::directory_iterator(shipped))
        if (e.path().filename() != "AssetBundles") fs::create_directory_symlink(fs::absolute(e.path()), root / e.path().filename());
    fs::create_directories(root / "AssetBundles");
    for (const auto& name : kPacks) {
        const std::string bytes = packtest::readFile(shipped / "AssetBundles" / name);
        // A damaged pack of 1000 bytes would be written as its first 500; the other pack is copied
        // whole.
        std::ofstream(root / "AssetBundles" / name, std::ios::binary) << (name == damaged ? bytes.substr(0, bytes.size() / 2) : bytes);
    }
}

TEST_F(PackDownload, ADamagedShippedPackIsNotOfferedAndItsSceneGoesBackToTheMenuWithThePopup) {
    packtest::TempFolder content;
    contentWithDamagedPack(content.path, "Game_03");
    rt.setContentRoot(content.path.string());
    // Marked as there by an earlier launch: the mark alone no longer opens the button.
    rt.prefs().setInt("Game3DownCheck", 1);
    loadMenu();
    frames(2);
    EXPECT_FALSE(interactable(menu->LockGame));
    EXPECT_TRUE(menu->GameTestLock->activeSelf());
    EXPECT_TRUE(interactable(menu->LockContent[0])) << "the sound pack stays offered";
    EXPECT_TRUE(menu->NetWorkPanel->activeSelf());
    EXPECT_TRUE(logged("AssetBundleLoader :: Game_03 cannot be opened"));

    // Reached anyway (a scene switch of its own), the pack scene does not stay blank.
    std::string error;
    ASSERT_TRUE(rt.loadSceneNow("Game_03", &error)) << error;
    frames(3);
    EXPECT_TRUE(logged("AssetBundleLoader :: Game_03 could not be placed; back to the menu"));
    ASSERT_TRUE(frameUntil([&] { return rt.sceneName() == "Main"; }, 10));
    frames(2);
    // The loader changed the scene by itself, so the menu pointer from before belongs to the old
    // scene and must be looked up again.
    menu = rt.findComponent<MainTouchControl>();
    EXPECT_EQ(menu->mainButtonType, 2) << "the games sub-menu, where the child started it";
    EXPECT_TRUE(menu->NetWorkPanel->activeSelf());
    EXPECT_TRUE(menu->isActivePopup);
}

TEST_F(PackDownload, TheBackKeyLeavesAPackSceneStillWaitingForItsPack) {
    // The slow server keeps the pack unfinished during the 30 frames below, so the back key is
    // pressed while the load is still waiting.
    packtest::FaultServer server(served, Fault::SlowDrip);
    useServer(server.base());
    std::string error;
    ASSERT_TRUE(rt.loadSceneNow("Game_03", &error)) << error;
    frames(30);
    auto* loader = rt.findComponent<AssetBundleLoader>();
    ASSERT_TRUE(loader->isSequenceRunning("LoadAsset")) << "the pack must still be on its way";
    rt.input().pressBackKey();
    frames(1);
    EXPECT_TRUE(logged("AssetBundleLoader :: back before Game_03 was placed"));
    // Checked one frame after the key and before the menu returns, so the clean-up may not wait
    // for the scene change.
    EXPECT_TRUE(cacheFiles().empty()) << "the cut-off download leaves nothing behind";
    ASSERT_TRUE(frameUntil([&] { return rt.sceneName() == "Main"; }, 10));
}

TEST_F(PackDownload, APackMarkedThereWhoseCachedCopyIsGoneIsAskedForAgain) {
    // Both arrived once; the cache has since been cleaned.
    rt.prefs().setInt("Game3DownCheck", 1);
    rt.prefs().setInt("FinalConSonantDownCheck", 1);
    // A free port with nothing listening on it refuses the connection, which stands for being
    // offline.
    useServer("http://127.0.0.1:" + std::to_string(packtest::freePort()) + "/");
    loadMenu();
    frames(1);
    // Two, one message for each pack: the stored mark alone does not count when the file is
    // missing.
    EXPECT_EQ(countLogged("is no longer on the device; asking again"), 2);
    ASSERT_TRUE(frameUntil([&] { return !downloadsRunning(); }));
    EXPECT_FALSE(interactable(menu->LockGame));
    EXPECT_FALSE(interactable(menu->LockContent[0]));
    EXPECT_TRUE(menu->NetWorkPanel->activeSelf()) << "offline: the child is told";

    // Online again, the next visit fetches both and offers them.
    packtest::Nginx nginx(www.path, "0");
    ASSERT_TRUE(nginx.running());
    useServer(nginx.base());
    loadMenu();
    ASSERT_TRUE(frameUntil([&] { return !downloadsRunning(); }));
    EXPECT_TRUE(interactable(menu->LockGame));
    EXPECT_TRUE(interactable(menu->LockContent[0]));
    EXPECT_EQ(cacheFiles().size(), 2u);
}

// One way for a download to fail, with the text it must leave in both the log and the popup.
struct FaultCase {
    const char* name;
    std::optional<Fault> fault;  // none: nothing listens at all
    const char* logText;         // part of the error that must reach the log
    long deadline = 60;          // seconds for a whole download
};

// Takes the parameter interface alone, because PackDownload already brings the test base class and
// TestWithParam would add a second one.
class PackFaults : public PackDownload, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(PackFaults, EndWithThePopupNothingCachedAndARetryNextVisit) {
    const FaultCase& c = GetParam();
    rt.system<engine::PackService>().timeouts.totalSeconds = c.deadline;
    // Declared outside the branch so that the server lives through the second menu visit as well;
    // it stays null when nothing is to listen.
    std::unique_ptr<packtest::FaultServer> server;
    if (c.fault) {
        server = std::make_unique<packtest::FaultServer>(served, *c.fault);
        useServer(server->base());
    } else {
        useServer("http://127.0.0.1:" + std::to_string(packtest::freePort()) + "/");
    }
    loadMenu();
    ASSERT_TRUE(frameUntil([&] { return !downloadsRunning(); })) << "the downloads must end";
    EXPECT_TRUE(menu->NetWorkPanel->activeSelf());
    EXPECT_TRUE(menu->isActivePopup);
    EXPECT_FALSE(interactable(menu->LockGame));
    EXPECT_FALSE(interactable(menu->LockContent[0]));
    EXPECT_TRUE(menu->GameTestLock->activeSelf());
    // The mark must be absent, not merely zero, after a failure; a mark of 1 would tell the next
    // visit that the pack had arrived.
    EXPECT_EQ(prefs("Game3DownCheck"), -1);
    EXPECT_EQ(prefs("FinalConSonantDownCheck"), -1);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(cacheFiles().empty()) << cacheFiles().front();
    EXPECT_TRUE(logged(c.logText)) << c.logText;
    EXPECT_NE(menu->NetWorkPanel->findChild("NetWorkFrame/NetWorkError")->get<engine::UiText>()->text.find(c.logText),
              std::string::npos);
    EXPECT_FALSE(logged("No error"));

    // The next visit to the menu tries again.
    const int before = countLogged("Not DownCheck");
    loadMenu();
    frames(1);
    EXPECT_EQ(countLogged("Not DownCheck"), before + 2);
    EXPECT_TRUE(downloadsRunning() || logged(c.logText));
}

// Each case is run as a test of its own, named by the function at the end, so the names may hold
// only letters and digits. The drip case sets a deadline of 4 seconds, and its expected text
// repeats that number; the two must change together.
INSTANTIATE_TEST_SUITE_P(
    Downloads, PackFaults,
    ::testing::Values(FaultCase{"ConnectionRefused", std::nullopt, "Couldn't connect"},
                      FaultCase{"ResetMidBody", Fault::ResetMidBody, "reset"},
                      FaultCase{"NotFound", Fault::NotFound, "404"},
                      FaultCase{"ServerError", Fault::ServerError, "500"},
                      FaultCase{"TruncatedBody", Fault::Truncated, "bytes remaining"},
                      FaultCase{"WrongBytes", Fault::WrongBytes, "SHA-256 differs"},
                      FaultCase{"StallPastTheTimeOut", Fault::Stall, "too slow"},
                      FaultCase{"BodyThatNeverEnds", Fault::Endless, "more than the"},
                      FaultCase{"DripPastTheDeadline", Fault::SlowDrip, "did not finish within 4 s", 4}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST_F(PackDownload, AnUnwritableCacheShowsTheNetworkPopup) {
    packtest::FaultServer server(served, Fault::SlowDrip);
    useServer(server.base());
    // A plain file occupies the path, so the cache folder cannot be created there. The 60-second
    // deadline is longer than the 20 seconds waited below, so it cannot be what ends the
    // downloads.
    std::ofstream(cache.path / "packs") << "a file where the cache folder should be";
    loadMenu();
    ASSERT_TRUE(frameUntil([&] { return !downloadsRunning(); }));
    EXPECT_TRUE(menu->NetWorkPanel->activeSelf());
    EXPECT_TRUE(logged("pack cache"));
    EXPECT_EQ(prefs("FinalConSonantDownCheck"), -1);
}

TEST_F(PackDownload, LeavingTheMenuMidDownloadEndsItWithNothingCached) {
    packtest::FaultServer server(served, Fault::SlowDrip);
    useServer(server.base());
    loadMenu();
    // Progress on the second bar proves that bytes are on their way; leaving earlier could pass
    // without having cut anything off.
    ASSERT_TRUE(frameUntil([&] { return fill(1) > 0; })) << "the download must be under way";
    EXPECT_FALSE(cacheFiles().empty()) << "its temporary file";
    std::string error;
    ASSERT_TRUE(rt.loadSceneNow("Game_01", &error)) << error;
    // The new scene gets two frames, after which the temporary file seen above must be gone and
    // neither pack may be marked as arrived.
    frames(2);
    EXPECT_TRUE(cacheFiles().empty());
    EXPECT_EQ(prefs("Game3DownCheck"), -1);
    EXPECT_EQ(prefs("FinalConSonantDownCheck"), -1);
    EXPECT_FALSE(logged("No error"));
    // The server sees the connection go.
    frameUntil([&] { return server.closedByClient() >= 1; }, 5);
    EXPECT_GE(server.closedByClient(), 1);
}

}  // namespace
