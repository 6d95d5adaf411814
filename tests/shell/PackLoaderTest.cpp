// The pack loader on its own, with no menu to tell: the state it reports for each way a fetch ends.

#include "PackServers.hpp"
#include "ShellFixture.hpp"
#include "engine/packs/PackService.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/ui/UiImage.hpp"
#include "shell/AssetBundleLoader.hpp"

namespace {

using packtest::Fault;
using Phase = AssetBundleLoader::Phase;
namespace fs = std::filesystem;

// One way for a fetch to go and the state it must end in. A missing fault means no server, whereas
// Fault::None is a server that answers properly.
struct LoaderCase {
    const char* name;
    std::optional<Fault> fault;  // none: nothing listens at all
    bool cacheGoneFirst;         // the pack arrived once and its cached copy has since been deleted
    Phase ends;
    const char* reason;  // part of the reason it failed
};

// Sets up the loader in a scene with just a panel and two bars, so the checks read its state
// directly instead of through a menu's buttons and popup.
class PackLoader : public ShellFixture, public ::testing::WithParamInterface<LoaderCase> {
protected:
    void SetUp() override {
        rt.setContentRoot(HANGUL_CONTENT_DIR);
        // Walks the loader's own pack list, so a pack added there is served here too, provided its
        // file is in the content folder.
        for (const auto& p : AssetBundleLoader::Packs()) {
            const std::string name(p.name);
            served["/ZumzumHangul_And/" + name] = packtest::readFile(fs::path(HANGUL_CONTENT_DIR) / "AssetBundles" / name);
        }
        auto& packs = rt.system<engine::PackService>();
        packs.cacheFolder = cache.path / "packs";
        packs.timeouts = {3, 2, 1, 60};
        // The panel starts inactive, so the test can see the loader show it and hide it again. The
        // bars are listed in pack order: bar0 belongs to Game_03 and bar1 to Final_Consonant_00.
        rt.scenes().registerText("Loader", R"({"objects": [
            {"id": "panel", "active": false, "components": [{"type": "UiRect"}]},
            {"id": "bar0", "parent": "panel", "components": [{"type": "UiRect"}, {"type": "UiImage"}]},
            {"id": "bar1", "parent": "panel", "components": [{"type": "UiRect"}, {"type": "UiImage"}]},
            {"id": "loader", "components": [{"type": "AssetBundleLoader", "DownLoadProgress": ["bar0", "bar1"],
                "DownLoadPanel": "panel"}]}]})");
    }
    // Uses EXPECT_ because an ASSERT_ cannot be used in a function that returns a value. The
    // reference is to a component of the loaded scene and is good until another scene is loaded.
    AssetBundleLoader& load() {
        std::string error;
        EXPECT_TRUE(rt.loadSceneNow("Loader", &error)) << error;
        return *rt.findComponent<AssetBundleLoader>();
    }
    // Polls as its callers do, a frame at a time, until the fetch is no longer downloading; false when
    // the fill ever went back or the fetch did not end in time.
    bool finish(AssetBundleLoader& loader, const AssetBundleLoader::Pack& pack) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        float last = 0;
        // Poll is called once per frame and is true while the fetch runs. Equal progress is
        // accepted and only a drop fails: 0.4 followed by 0.4 goes on, 0.4 followed by 0.3 returns
        // false.
        while (loader.Poll(pack)) {
            if (loader.StateOf(pack).progress < last || std::chrono::steady_clock::now() > until) return false;
            last = loader.StateOf(pack).progress;
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Counts temporary files as well as finished packs, and gives 0 when the folder does not
    // exist.
    size_t cached() {
        size_t n = 0;
        std::error_code ec;
        for (auto it = fs::directory_iterator(cache.path / "packs", ec); !ec && it != fs::directory_iterator(); ++it) ++n;
        return n;
    }

    packtest::TempFolder cache;
    std::map<std::string, std::string> served;
};

TEST_P(PackLoader, ReportsTheEndOfAFetch) {
    const LoaderCase& c = GetParam();
    std::unique_ptr<packtest::FaultServer> server;
    // Starts as an address where nothing listens, and is replaced only when the case has a server.
    std::string base = "http://127.0.0.1:" + std::to_string(packtest::freePort()) + "/";
    if (c.fault) {
        server = std::make_unique<packtest::FaultServer>(served, *c.fault);
        base = server->base();
    }
    rt.system<engine::PackService>().serverBase = base;
    AssetBundleLoader& loader = load();
    const AssetBundleLoader::Pack& pack = *AssetBundleLoader::FindPack("Final_Consonant_00");
    const std::string name(pack.name);
    EXPECT_EQ(loader.StateOf(pack).phase, Phase::Idle);
    auto fill = [&](const char* bar) { return rt.findPath(std::string("panel/") + bar)->get<engine::UiImage>()->fillAmount; };
    // Taken before any fetch, to show at the end that the other pack's bar was left alone.
    const float otherFill = fill("bar0");

    // Completes a good fetch and then deletes the file behind the loader's back. The state still
    // says Ready, yet CanOpen must say no, because it depends on the file itself.
    if (c.cacheGoneFirst) {
        loader.Fetch(pack);
        ASSERT_TRUE(finish(loader, pack));
        ASSERT_EQ(loader.StateOf(pack).phase, Phase::Ready);
        fs::remove_all(cache.path / "packs");
        EXPECT_FALSE(loader.CanOpen(name)) << "a ready state is not the pack itself";
    }

    loader.Fetch(pack);
    // Checked before any frame or poll: Fetch itself must switch the state, even from Ready, and
    // show the panel.
    EXPECT_EQ(loader.StateOf(pack).phase, Phase::Downloading);
    EXPECT_TRUE(rt.findPath("panel")->activeSelf());
    ASSERT_TRUE(finish(loader, pack)) << "the fill only goes forward and the fetch ends";
    const AssetBundleLoader::State& state = loader.StateOf(pack);
    EXPECT_EQ(state.phase, c.ends);
    // Expected for failed fetches too, so a stored version does not prove that the pack is there.
    EXPECT_EQ(rt.prefs().getInt("Final_Consonant_00Version"), 2);
    EXPECT_FALSE(rt.findPath("panel")->activeSelf());
    // The bar must agree with the state after a failure as well, where the progress may have
    // stopped short of 1.
    EXPECT_FLOAT_EQ(fill("bar1"), state.progress);
    EXPECT_EQ(loader.ContentOf(pack), nullptr) << "a check keeps no assets";
    if (c.ends == Phase::Ready) {
        EXPECT_TRUE(state.reason.empty()) << state.reason;
        EXPECT_FLOAT_EQ(state.progress, 1);
        EXPECT_EQ(cached(), 1u);
        EXPECT_TRUE(loader.CanOpen(name));
        // The deleted copy has to cost a second request, one fetch before the removal and one
        // after. The server exists here because the cases that end in Ready all have one.
        EXPECT_EQ(server->requests(), c.cacheGoneFirst ? 2 : 1);
    } else {
        EXPECT_NE(state.reason.find(c.reason), std::string::npos) << state.reason;
        // The whole reason must reach the log, while the case names just a part of it.
        EXPECT_TRUE(logged(state.reason));
        EXPECT_EQ(cached(), 0u);
        EXPECT_FALSE(loader.CanOpen(name));
    }
    const AssetBundleLoader::Pack& other = *AssetBundleLoader::FindPack("Game_03");
    EXPECT_EQ(loader.StateOf(other).phase, Phase::Idle) << "each pack has its own state";
    EXPECT_FLOAT_EQ(fill("bar0"), otherFill) << "nor does it fill another's bar";
}

// The reason is compared only for failures, so the cases that end in Ready leave it empty.
// CachedCopyGone uses the same proper server as Ok and differs by the fetch and removal that come
// first.
INSTANTIATE_TEST_SUITE_P(
    Fetches, PackLoader,
    ::testing::Values(LoaderCase{"Ok", Fault::None, false, Phase::Ready, ""},
                      LoaderCase{"WrongSize", Fault::ShortBody, false, Phase::Failed, "bytes, not the"},
                      LoaderCase{"WrongDigest", Fault::WrongBytes, false, Phase::Failed, "SHA-256 differs"},
                      LoaderCase{"NetworkError", std::nullopt, false, Phase::Failed, "Couldn't connect"},
                      LoaderCase{"CachedCopyGone", Fault::None, true, Phase::Ready, ""}),
    [](const ::testing::TestParamInfo<LoaderCase>& info) { return std::string(info.param.name); });

}  // namespace
