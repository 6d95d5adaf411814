#include "shell/AssetBundleLoader.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/packs/PackCache.hpp"
#include "engine/packs/PackService.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/SceneDesc.hpp"
#include "shell/PlayerPrefsDataControl.hpp"

using engine::log;

namespace {

std::string packLine(const engine::PackContent& pack) {
    return "AssetBundleLoader :: pack " + pack.name() + " (" + std::to_string(pack.entryCount()) + " entries)";
}

}  // namespace

const std::array<AssetBundleLoader::Pack, 2>& AssetBundleLoader::Packs() {
    using U = Pack::Unlocks;
    static const std::array<Pack, 2> packs = {{
        {"Game_03", "Game_03Version", "Game3DownCheck", 0, U::Game3Button, false, &AssetBundleLoader::Game3VersionCode},
        {"Final_Consonant_00", "Final_Consonant_00Version", "FinalConSonantDownCheck", 1, U::FinalConsonantButton, true,
         &AssetBundleLoader::Final_ConsontVersionCode},
    }};
    return packs;
}

const AssetBundleLoader::Pack* AssetBundleLoader::FindPack(std::string_view name) {
    for (const Pack& pack : Packs())
        if (pack.name == name) return &pack;
    return nullptr;
}

std::string AssetBundleLoader::packRefusal;

engine::PackService& AssetBundleLoader::packs() { return runtime().system<engine::PackService>(); }

AssetBundleLoader::Slot& AssetBundleLoader::SlotOf(const Pack& pack) { return slots_[&pack - Packs().data()]; }

const AssetBundleLoader::State& AssetBundleLoader::StateOf(const Pack& pack) const {
    return slots_[&pack - Packs().data()].state;
}

engine::PackContent* AssetBundleLoader::ContentOf(const Pack& pack) {
    Slot& slot = SlotOf(pack);
    return slot.content ? &*slot.content : nullptr;
}

void AssetBundleLoader::PathSetting() {
    std::string base = packs().serverBase;
    // The slash is added only when missing; an empty base stays empty, so path is then just the
    // folder name.
    if (!base.empty() && base.back() != '/') base += '/';
    path = base + "ZumzumHangul_And/";
}

void AssetBundleLoader::ApplyConfiguration() {
    // A configured content server is what makes packs come through the cache.
    if (!packs().serverBase.empty()) url = true;
    // Only an empty path is filled, so repeated calls keep one already set; onFirstFrame rebuilds
    // it in any case.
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
    for (const Pack& pack : Packs())
        if (!prefs.hasKey(std::string(pack.versionKey)))
            PlayerPrefsDataControl::SavePrefsData(std::string(pack.versionKey), this->*pack.versionCode);
}

void AssetBundleLoader::onFrame() {
    // A pack scene has nothing on screen, no back button either, until its pack is placed: the back
    // key leaves it while it waits.
    if (!runtime().input().backKeyDown() || !isSequenceRunning("LoadAsset")) return;
    stopSequence("LoadAsset");
    // The transfer ends with the wait: nothing half-downloaded stays in the cache.
    if (const Pack* pack = FindPack(BundleName)) SlotOf(*pack) = Slot{};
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
        const Pack* pack = FindPack(name);
        const int version = pack ? this->*pack->versionCode : -1;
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

void AssetBundleLoader::Fill(const Pack& pack, float progress) {
    SlotOf(pack).state.progress = progress;
    if (pack.bar < DownLoadProgress.size())
        if (auto* bar = DownLoadProgress[pack.bar].get()) bar->fillAmount = progress;
}

void AssetBundleLoader::Fail(const Pack& pack, const std::string& reason) {
    Slot& slot = SlotOf(pack);
    slot.request.reset();
    slot.content.reset();
    slot.state.phase = Phase::Failed;
    slot.state.reason = reason;
    engine::show(DownLoadPanel, false);
    log(reason);
}

void AssetBundleLoader::Open(const Pack& pack, const std::string& bytes) {
    Slot& slot = SlotOf(pack);
    std::string error;
    slot.content = engine::PackContent::open(bytes, runtime(), error);
    slot.request.reset();
    if (!slot.content) {
        Fail(pack, error);
        return;
    }
    if (url) log(packLine(*slot.content));
    // The menu only needs to know the pack is whole; its assets stay for the scene that places it.
    if (!slot.place) slot.content.reset();
    slot.state.phase = Phase::Ready;
    engine::show(DownLoadPanel, false);
}

void AssetBundleLoader::Fetch(const Pack& pack, bool place) {
    // The menu's own check may run before this loader's creation step.
    ApplyConfiguration();
    Slot& slot = SlotOf(pack);
    slot = Slot{};
    slot.place = place;
    const std::string name(pack.name);
    if (!url) {
        // The app's own copy is offered only as it shipped: a damaged file is refused like a failed
        // download, and its button stays locked.
        if (place) log((runtime().assets().contentRoot() / "AssetBundles" / name).string());
        std::string error;
        std::optional<std::string> bytes = packs().readShipped(name, error);
        if (!bytes) {
            Fail(pack, error);
        } else if (place) {
            Open(pack, *bytes);
        } else {
            slot.state.phase = Phase::Ready;
            engine::show(DownLoadPanel, false);
        }
        return;
    }
    VersionCode = this->*pack.versionCode;
    PlayerPrefsDataControl::SavePrefsData(std::string(pack.versionKey), VersionCode);
    urladdress = path + name;
    Fill(pack, 0);
    log(urladdress);
    engine::show(DownLoadPanel, true);
    // The request lives in this loader: leaving the scene ends it and with it the transfer.
    slot.request = packs().request(name, urladdress, VersionCode);
    if (!slot.request->note().empty()) log(slot.request->note());
    slot.state.phase = Phase::Downloading;
    Poll(pack);
}

bool AssetBundleLoader::Poll(const Pack& pack) {
    Slot& slot = SlotOf(pack);
    if (slot.state.phase != Phase::Downloading) return false;
    const std::shared_ptr<engine::PackRequest> request = slot.request;
    Fill(pack, request->progress());
    if (!request->isDone()) return true;
    if (!request->error().empty()) {
        Fail(pack, request->error());
        return false;
    }
    log("No error");
    Open(pack, request->bytes());
    return false;
}

void AssetBundleLoader::BackWithoutPack(const std::string& error) {
    log("AssetBundleLoader :: " + BundleName + " could not be placed; back to the menu");
    packRefusal = error.empty() ? BundleName : error;
    PlayerPrefsDataControl::GoBack();
}

engine::Sequence AssetBundleLoader::LoadAsset(std::string assetBundleName, std::string objectNameToLoad) {
    const Pack* pack = FindPack(assetBundleName);
    if (!pack) {
        log("AssetBundleLoader :: " + assetBundleName + " is not a pack of this build");
        BackWithoutPack("");
        co_return;
    }
    Fetch(*pack, true);
    while (Poll(*pack)) co_await nextFrame();
    if (StateOf(*pack).phase != Phase::Ready) {
        BackWithoutPack(StateOf(*pack).reason);
        co_return;
    }
    // From the app's own folder, loading the pack and taking the object out of it are two steps, each
    // in its own frame.
    if (!url) co_await nextFrame();
    engine::PackContent& content = *ContentOf(*pack);
    // A loader that names another pack than its scene's own places nothing, with a server or without.
    if (content.name() != runtime().sceneName()) {
        log("AssetBundleLoader :: pack " + content.name() + " is not this scene's; nothing placed");
        co_return;
    }
    std::string error;
    std::shared_ptr<const engine::SceneDesc> root = content.objectTemplate(objectNameToLoad, runtime(), error);
    if (!root) {
        log(error);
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
        .field("DownLoadProgress", &A::DownLoadProgress)
        .field("DownLoadPanel", &A::DownLoadPanel)
        .field("BundleName", &A::BundleName)
        .field("BundleobjName", &A::BundleobjName)
        .field("VersionCode", &A::VersionCode)
        .field("Game3VersionCode", &A::Game3VersionCode)
        .field("Final_ConsontVersionCode", &A::Final_ConsontVersionCode)
        .field("urladdress", &A::urladdress)
        .op("LoadAsset", &A::LoadAsset)
        .op("PathSetting", &A::PathSetting);
}
