#include "shell/AssetBundleLoader.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/packs/PackCache.hpp"
#include "engine/packs/PackContent.hpp"
#include "engine/packs/PackService.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/SceneDesc.hpp"
#include "engine/ui/UiText.hpp"
#include "shell/MainTouchControl.hpp"
#include "shell/PlayerPrefsDataControl.hpp"

using engine::log;

namespace {

constexpr const char* kGame3 = "Game_03";
constexpr const char* kFinal = "Final_Consonant_00";

void setActive(const engine::Ref<engine::Object>& o, bool active) {
    if (engine::Object* p = o.get()) p->setActive(active);
}

std::string packLine(const engine::PackContent& pack) {
    return "AssetBundleLoader :: pack " + pack.name() + " (" + std::to_string(pack.entryCount()) + " entries)";
}

}  // namespace

std::string AssetBundleLoader::packRefusal;

engine::PackService& AssetBundleLoader::packs() { return runtime().system<engine::PackService>(); }

void AssetBundleLoader::PathSetting() {
    std::string base = packs().serverBase;
    if (!base.empty() && base.back() != '/') base += '/';
    path = base + "ZumzumHangul_And/";
}

void AssetBundleLoader::ApplyConfiguration() {
    // A configured content server is what makes packs come through the cache.
    if (!packs().serverBase.empty()) url = true;
    if (path.empty()) PathSetting();
}

void AssetBundleLoader::onCreate() { ApplyConfiguration(); }

void AssetBundleLoader::onFirstFrame() {
    log(std::to_string(Game3VersionCode));
    PathSetting();
    if (!BundleName.empty() && !BundleobjName.empty()) {
        startSequence("LoadAsset", LoadAsset(BundleName, BundleobjName));
        return;
    }
    engine::PrefsStore& prefs = runtime().prefs();
    if (!prefs.hasKey("Game_03Version")) PlayerPrefsDataControl::SavePrefsData("Game_03Version", Game3VersionCode);
    if (!prefs.hasKey("Final_Consonant_00Version"))
        PlayerPrefsDataControl::SavePrefsData("Final_Consonant_00Version", Final_ConsontVersionCode);
    if (MainTouchControl* menu = MainCtrl.get())
        menu->FreePackageCheck("FinalConSonant", kFinal, 0);
    else
        log("AssetBundleLoader :: MainCtrl is null........");
    if (!packRefusal.empty()) {
        DownloadFailed(packRefusal);
        packRefusal.clear();
    }
}

void AssetBundleLoader::onFrame() {
    // A pack scene has nothing on screen, no back button either, until its pack is placed: the back
    // key leaves it while it waits.
    if (!runtime().input().backKeyDown() || !isSequenceRunning("LoadAsset")) return;
    stopSequence("LoadAsset");
    log("AssetBundleLoader :: back before " + BundleName + " was placed");
    PlayerPrefsDataControl::GoBack();
}

bool AssetBundleLoader::CanOpen(const std::string& name) {
    ApplyConfiguration();
    std::string why;
    bool ok = false;
    if (!url) {
        ok = packs().readShipped(name, why).has_value();
    } else {
        const int version = name == kGame3 ? Game3VersionCode : name == kFinal ? Final_ConsontVersionCode : -1;
        const engine::PackManifest* shipped = packs().manifest(why);
        const engine::PackDigest* expected = shipped ? shipped->find(name, version) : nullptr;
        if (shipped && !expected) why = "this app ships no digest for it";
        // A cached copy that does not match is deleted by the read, so the download that follows
        // starts clean.
        if (expected) ok = engine::PackCache(packs().cacheFolder).read(path + name, version, *expected, why).has_value();
        if (!ok && why.empty()) why = "it is not in the pack cache";
    }
    if (!ok) log("AssetBundleLoader :: " + name + " cannot be opened: " + why);
    return ok;
}

bool AssetBundleLoader::ChooseByName(const std::string& name, bool withBar) {
    int slot = -1;
    if (name == kGame3) {
        VersionCode = Game3VersionCode;
        slot = 0;
    } else if (name == kFinal) {
        VersionCode = Final_ConsontVersionCode;
        slot = 1;
    } else {
        return false;
    }
    PlayerPrefsDataControl::SavePrefsData(name + "Version", VersionCode);
    if (withBar)
        progressValue = slot < static_cast<int>(DownLoadProgress.size()) ? DownLoadProgress[slot] : engine::Ref<engine::UiImage>();
    return true;
}

void AssetBundleLoader::ReportReady(const std::string& name) {
    MainTouchControl* menu = MainCtrl.get();
    if (!menu) {
        log("AssetBundleLoader :: MainCtrl is null........");
        return;
    }
    if (name == kGame3) menu->GameUnLock(3);
    if (name == kFinal) menu->ContentUnLock(1);
}

void AssetBundleLoader::DownloadFailed(const std::string& error) {
    setActive(DownLoadPanel, false);
    if (MainTouchControl* menu = MainCtrl.get()) {
        setActive(menu->NetWorkPanel, true);
        menu->isActivePopup = true;
        // The grown-up who helps gets the network's own words in small print under the message.
        engine::Object* panel = menu->NetWorkPanel.get();
        engine::Object* detail = panel ? panel->findChild("NetWorkFrame/NetWorkError") : nullptr;
        if (auto* text = detail ? detail->get<engine::UiText>() : nullptr) text->text = error;
    }
    log(error);
}

engine::Sequence AssetBundleLoader::DownLoadAssetBundle(std::string assetBundleName, std::string) {
    // The menu's own check may run before this loader's creation step.
    ApplyConfiguration();
    if (!url) {
        // The app's own copy is offered only as it shipped: a damaged file is refused like a failed
        // download, and its button stays locked.
        std::string error;
        if (!packs().readShipped(assetBundleName, error)) {
            DownloadFailed(error);
            co_return;
        }
        setActive(DownLoadPanel, false);
        ReportReady(assetBundleName);
        co_return;
    }
    // Any other name goes again to the last address, version and bar.
    if (ChooseByName(assetBundleName, true)) urladdress = path + assetBundleName;
    // This download's own bar: the loader's progressValue is shared by both downloads.
    const engine::Ref<engine::UiImage> bar = progressValue;
    if (auto* b = bar.get()) b->fillAmount = 0;
    log(urladdress);
    setActive(DownLoadPanel, true);

    // The request lives in this sequence: leaving the menu ends the sequence and with it the transfer.
    std::shared_ptr<engine::PackRequest> request = packs().request(assetBundleName, urladdress, VersionCode);
    if (!request->note().empty()) log(request->note());
    while (!request->isDone()) {
        if (auto* b = bar.get()) b->fillAmount = request->progress();
        co_await nextFrame();
    }
    if (auto* b = bar.get()) b->fillAmount = request->progress();
    if (!request->error().empty()) {
        DownloadFailed(request->error());
        co_return;
    }
    log("No error");
    std::string error;
    {
        auto pack = engine::PackContent::open(request->bytes(), runtime(), error);
        request.reset();
        if (!pack) {
            DownloadFailed(error);
            co_return;
        }
        log(packLine(*pack));
    }
    setActive(DownLoadPanel, false);
    ReportReady(assetBundleName);
}

void AssetBundleLoader::BackWithoutPack(const std::string& error) {
    log(error);
    log("AssetBundleLoader :: " + BundleName + " could not be placed; back to the menu");
    packRefusal = error.empty() ? BundleName : error;
    PlayerPrefsDataControl::GoBack();
}

engine::Sequence AssetBundleLoader::LoadAsset(std::string assetBundleName, std::string objectNameToLoad) {
    std::string error;
    std::optional<engine::PackContent> pack;
    if (url) {
        ChooseByName(assetBundleName, false);
        urlload = path + assetBundleName;
        log(urlload);
        std::shared_ptr<engine::PackRequest> request = packs().request(assetBundleName, urlload, VersionCode);
        if (!request->note().empty()) log(request->note());
        while (!request->isDone()) co_await nextFrame();
        if (!request->error().empty()) {
            BackWithoutPack(request->error());
            co_return;
        }
        log("No error");
        pack = engine::PackContent::open(request->bytes(), runtime(), error);
        if (!pack) {
            BackWithoutPack(error);
            co_return;
        }
        log(packLine(*pack));
    } else {
        const std::string file = (runtime().assets().contentRoot() / "AssetBundles" / assetBundleName).string();
        log(file);
        std::optional<std::string> bytes = packs().readShipped(assetBundleName, error);
        if (bytes) pack = engine::PackContent::open(*bytes, runtime(), error);
        if (!pack) {
            BackWithoutPack(error);
            co_return;
        }
        // Loading the pack and taking the object out of it are two steps, each in its own frame.
        co_await nextFrame();
    }
    // A loader that names another pack than its scene's own places nothing, with a server or without.
    if (pack->name() != runtime().sceneName()) {
        log("AssetBundleLoader :: pack " + pack->name() + " is not this scene's; nothing placed");
        co_return;
    }
    std::shared_ptr<const engine::SceneDesc> root = pack->objectTemplate(objectNameToLoad, runtime(), error);
    if (!root) {
        BackWithoutPack(error);
        co_return;
    }
    log("AssetBundleLoader :: object " + objectNameToLoad);
    runtime().instantiate(*root);
}

HANGUL_REGISTER(AssetBundleLoader) {
    using A = AssetBundleLoader;
    type.field("url", &A::url)
        .field("path", &A::path)
        .field("progressValue", &A::progressValue)
        .field("DownLoadProgress", &A::DownLoadProgress)
        .field("DownLoadPanel", &A::DownLoadPanel)
        .field("BundleName", &A::BundleName)
        .field("BundleobjName", &A::BundleobjName)
        .field("VersionCode", &A::VersionCode)
        .field("Game3VersionCode", &A::Game3VersionCode)
        .field("Final_ConsontVersionCode", &A::Final_ConsontVersionCode)
        .field("MainCtrl", &A::MainCtrl)
        .field("urlload", &A::urlload)
        .field("urladdress", &A::urladdress)
        .op("DownLoadAssetBundle", &A::DownLoadAssetBundle)
        .op("LoadAsset", &A::LoadAsset)
        .op("PathSetting", &A::PathSetting);
}
