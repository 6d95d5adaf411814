#pragma once
// The menu ("Main"): one panel at a time (main buttons, the four activity sub-menus, the links panel,
// the guide pages, the quit dialog), the panel and button voices, starting an activity behind the
// loading overlay after saving the selection, the device's back key, the shining stars, and the
// fitting and localisation of the menu itself. Outside links open only through the grown-up check
// (KidsLock), never from a tap on the links panel.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/UiImage.hpp"
#include "shell/AssetBundleLoader.hpp"
#include "shell/BackKeyOwner.hpp"
#include "shell/PopupHost.hpp"
#include "shell/SecondStepArray_AudioSource.hpp"

class MainTouchControl : public engine::Component, public BackKeyOwner, public PopupHost {
public:
    int mainButtonType = 0;
    int mainButtonType_Prev = 0;
    int subButtonType = 0;
    bool isActiveMain = false;
    bool isActivePopup = false;
    std::vector<engine::Ref<engine::Object>> panel;
    engine::Ref<engine::Object> subPanel_DimBk;
    float delayPanelTime = 0.51f;
    float delayGamePanelTime = 1.5f;
    engine::Ref<engine::UiImage> imgPanel;
    std::vector<std::shared_ptr<engine::Sprite>> spritesPanel_Bk;
    engine::Ref<engine::AudioSource> sndButtonTouch;
    engine::Ref<engine::AudioSource> sndButtonFail;
    std::vector<engine::Ref<engine::AudioSource>> sndsMainMenu;
    std::vector<SecondStepArray_AudioSource> sndsSubMenu;
    std::string nameLoadScene;
    engine::Ref<engine::Object> LocalizeCtrl;
    std::vector<engine::Ref<engine::Object>> ShiningStar;
    engine::Ref<engine::Object> Title;
    engine::Ref<engine::Camera> MCam;
    engine::Ref<engine::Object> CanvasObj;
    engine::Ref<engine::CanvasScaler> CanvasScale;
    engine::Ref<engine::Object> LockGame;
    engine::Ref<engine::Object> GameTestLock;
    std::vector<engine::Ref<engine::Object>> LockContent;
    bool IsPopUpTouch = false;
    engine::Ref<engine::Object> ColoringContent;
    std::vector<engine::Ref<engine::Object>> TMtext;
    std::vector<engine::Vec3> TMPosition;
    std::vector<engine::Vec3> En_TMPosition;
    std::vector<engine::Vec3> Vit_TMPosition;
    engine::Ref<engine::Object> Apps_Icon;
    engine::Ref<engine::Object> Site_Icon;
    engine::Ref<engine::Object> NetWorkPanel;
    engine::Ref<AssetBundleLoader> AssetCtrl;
    engine::Ref<engine::Object> KidsLock;
    engine::Ref<engine::EventSystem> eventSystem;
    float dragThresholdCM = 0.5f;

    static float& screenRate;
    static bool FirstStart;
    static constexpr float inchToCm = 2.54f;

    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDisable() override;

    // --- bound to the menu's buttons ---
    void OnTouch_Main(int index);
    void OnBack();
    void OnQuit();
    void OnQuitYes();
    void OnQuitNo();
    void OnTouch_SubHangulTrace(int index);
    void OnTouch_SubGame(int index);
    void OnTouch_SubColoring(int index);
    void OnTouch_SubFinal(int index);
    // The syllable scene, straight from the main buttons; its voice is the fifth sub-menu list's first.
    void OnTouch_SubSyllable();
    void OnTouch_SubTown(int index);
    void PopUpBtn_Click(std::string name);
    void SetPopupShown(bool shown) override { isActivePopup = shown; }

    void SetPanel(int index);
    engine::Sequence ActivePanel(int index, bool isPlaySoundTitle);
    engine::Sequence ShiningRoot();
    void LocalTextSetting();
    void LocalTitleSetting();

    // What the menu does with a pack: check it (and fetch it unless it is on the device), and open
    // its button once it has arrived (3: Game 3; 1: the final consonants; other numbers do nothing).
    void FreePackageCheck(std::string packagename, std::string bundlename, int i);
    void GameUnLock(int GameNum);
    void ContentUnLock(int ContentNum);

    // The links panel's addresses (content/tables/links.csv), by index.
    static std::vector<std::string> LinkAddresses();
    static void ResetStaticFields();

private:
    engine::Sequence LeaveForActivity(std::string sceneName, float delay, std::string logLine, int coloringIndex,
                                      int finalIndex);
    engine::Sequence OpenLink(int index);
    engine::Sequence PopUpAction(std::string name);
    void PlayOnce(const engine::Ref<engine::AudioSource>& source);
    void PlaySubMenuVoice(size_t menu, int index);
    bool TakePress();
    void FitToScreen();
    bool PopupShown() const;
    // --- content packs: the menu asks the loader for each pack and opens its button once it is here ---
    void PackCheck(const AssetBundleLoader::Pack& pack);
    bool PackOnDevice(const AssetBundleLoader::Pack& pack);
    engine::Sequence DownLoadAssetBundle(const AssetBundleLoader::Pack* pack);
    void OpenPackButton(const AssetBundleLoader::Pack& pack);
    void ShowNetworkError(const std::string& reason);
};
