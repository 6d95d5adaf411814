#pragma once
// The two activities that arrive as content packs ("Game_03", "Final_Consonant_00"). In the menu it
// makes sure each pack is in the pack cache, filling its progress bar, and tells the menu when one is
// ready; in a pack's own scene it loads the pack (from the cache or the server, or from the app's
// data folder when there is no server) and places a copy of the pack's root object.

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

    engine::Sequence DownLoadAssetBundle(std::string assetBundleName, std::string objectNameToLoad);
    engine::Sequence LoadAsset(std::string assetBundleName, std::string objectNameToLoad);
    void PathSetting();

private:
    // Takes the request's version, saved key and bar for a pack name; false for other names.
    void ApplyConfiguration();
    bool ChooseByName(const std::string& name, bool withBar);
    void ReportReady(const std::string& name);
    void DownloadFailed(const std::string& error);
    engine::PackService& packs();
};
