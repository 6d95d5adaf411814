#pragma once
// The two activities that arrive as content packs ("Game_03", "Final_Consonant_00"). In the menu it
// makes sure each pack is in the pack cache, filling its progress bar, and tells the menu when one is
// ready; in a pack's own scene it loads the pack (from the cache or the server, or from the app's
// data folder when there is no server) and places a copy of the pack's root object. A pack counts as
// on the device only while its bytes are the ones this build shipped (size and digest), wherever
// they are kept; a pack scene that cannot place its pack goes back to the menu, which then shows the
// network popup.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/UiImage.hpp"

namespace engine {
class PackRequest;
class PackService;
}  // namespace engine

class MainTouchControl;

class AssetBundleLoader : public engine::Component {
public:
    bool url = false;
    std::string path;
    engine::Ref<engine::UiImage> progressValue;
    std::vector<engine::Ref<engine::UiImage>> DownLoadProgress;
    engine::Ref<engine::Object> DownLoadPanel;
    std::string BundleName;
    std::string BundleobjName;
    int VersionCode = 0;
    int Game3VersionCode = 8;
    int Final_ConsontVersionCode = 2;
    engine::Ref<MainTouchControl> MainCtrl;
    std::string urlload;
    std::string urladdress;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    engine::Sequence DownLoadAssetBundle(std::string assetBundleName, std::string objectNameToLoad);
    engine::Sequence LoadAsset(std::string assetBundleName, std::string objectNameToLoad);
    void PathSetting();
    // Whether the pack could be opened now: the cached copy (with a server) or the app's own (without)
    // is there and matches the size and digest this build ships. Logs why not.
    bool CanOpen(const std::string& name);

    // Why the last pack scene went back to the menu without its pack; the menu's loader shows it.
    static std::string packRefusal;

private:
    // Takes the request's version, saved key and bar for a pack name; false for other names.
    void ApplyConfiguration();
    bool ChooseByName(const std::string& name, bool withBar);
    void ReportReady(const std::string& name);
    void DownloadFailed(const std::string& error);
    void BackWithoutPack(const std::string& error);
    engine::PackService& packs();
};
