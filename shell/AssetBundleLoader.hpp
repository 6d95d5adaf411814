#pragma once
// The two activities that arrive as content packs ("Game_03", "Final_Consonant_00"). In the menu it
// fetches a pack into the pack cache when the menu asks, filling the pack's progress bar, and keeps
// each pack's state (idle, downloading with its progress, ready, failed with the reason) for the
// menu to read: the menu opens its own buttons and shows its own network popup. In a pack's own
// scene it loads the pack (from the cache or the server, or from the app's data folder when there is
// no server) and places a copy of the pack's root object. A pack counts as on the device only while
// its bytes are the ones this build shipped (size and digest), wherever they are kept; a pack scene
// that cannot place its pack goes back to the menu, which then shows the network popup.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/packs/PackContent.hpp"
#include "engine/ui/UiImage.hpp"

namespace engine {
class PackRequest;
class PackService;
}  // namespace engine

class AssetBundleLoader : public engine::Component {
public:
    // One content pack. The key names are the ones children's saved files already hold, spelled as
    // they have always been.
    struct Pack {
        // The menu button a pack opens once it is on the device.
        enum class Unlocks { Game3Button, FinalConsonantButton };
        std::string_view name;          // the pack's file, scene and root object
        std::string_view versionKey;    // saved: the version last asked for
        std::string_view downCheckKey;  // saved: 1 once the pack arrived
        size_t bar;                     // its bar in DownLoadProgress
        Unlocks unlocks;
        // The menu asks for it at its first frame rather than as it shows, so the big pack's request
        // has a frame's head start.
        bool askedAtFirstFrame;
        int AssetBundleLoader::*versionCode;  // the version this build asks for, set by the scene
    };
    static const std::array<Pack, 2>& Packs();
    static const Pack* FindPack(std::string_view name);

    enum class Phase { Idle, Downloading, Ready, Failed };
    struct State {
        Phase phase = Phase::Idle;
        float progress = 0;  // 0 to 1 while downloading; 1 once ready from a download
        std::string reason;  // why it failed, with the network's own words
    };

    bool url = false;
    std::string path;
    std::vector<engine::Ref<engine::UiImage>> DownLoadProgress;
    engine::Ref<engine::Object> DownLoadPanel;
    std::string BundleName;
    std::string BundleobjName;
    int VersionCode = 0;
    int Game3VersionCode = 8;
    int Final_ConsontVersionCode = 2;
    std::string urladdress;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    engine::Sequence LoadAsset(std::string assetBundleName, std::string objectNameToLoad);
    void PathSetting();
    // Whether the pack could be opened now: the cached copy (with a server) or the app's own (without)
    // is there and matches the size and digest this build ships. Logs why not.
    bool CanOpen(const std::string& name);

    // Starts getting a pack: with a server a request through the cache, else the app's own copy is
    // checked. `place`: the pack's assets and templates are wanted, not only the knowledge that it is
    // here. What needs no waiting ends here, ready or failed.
    void Fetch(const Pack& pack, bool place = false);
    // Moves a download on by what has arrived; true while it is still downloading. One loop serves the
    // menu and the pack scene: `while (loader.Poll(pack)) co_await nextFrame();`.
    bool Poll(const Pack& pack);
    const State& StateOf(const Pack& pack) const;
    // The pack's assets and templates once ready from a fetch that asked to place it.
    engine::PackContent* ContentOf(const Pack& pack);

    // Why the last pack scene went back to the menu without its pack; the menu shows it.
    static std::string packRefusal;

private:
    struct Slot {
        State state;
        bool place = false;
        std::shared_ptr<engine::PackRequest> request;
        std::optional<engine::PackContent> content;
    };

    void ApplyConfiguration();
    Slot& SlotOf(const Pack& pack);
    void Fill(const Pack& pack, float progress);
    void Open(const Pack& pack, const std::string& bytes);
    void Fail(const Pack& pack, const std::string& reason);
    void BackWithoutPack(const std::string& error);
    engine::PackService& packs();

    std::array<Slot, 2> slots_;
};
