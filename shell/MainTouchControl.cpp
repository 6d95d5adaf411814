/*
 * Runs the menu: switches panels, opens popups and leaves for activities. A press on a menu button
 * normally goes through TakePress, which closes isActiveMain, and starts a sequence that waits
 * before it acts. ActivePanel opens the flag again once its panel is up, while LeaveForActivity
 * stores the choice and hands the scene name to the loading overlay. Popups have their own flags,
 * and the grown-up check stands before links. Content packs are checked when the menu starts; one
 * not on the device is fetched by a sequence that ends by unlocking its button.
 */
#include "shell/MainTouchControl.hpp"

#include <fmt/format.h>

#include <cmath>

#include "common/ShiningStars.hpp"
#include "engine/app/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "shell/CSVParser.hpp"
#include "shell/KidsLockControl.hpp"
#include "shell/LoadingCtrl.hpp"
#include "shell/MainLocalizeControl.hpp"
#include "shell/PlayerPrefsDataControl.hpp"
#include "shell/ScreenRatio.hpp"

using engine::log;
using P = PlayerPrefsDataControl;

// The menu measures the rate again at each visit; the activities measure it only if nobody has.
float& MainTouchControl::screenRate = ScreenRatio::measuredRate;
// Static, so it outlives the menu object: the first menu of a launch sets it and later visits find
// it true.
bool MainTouchControl::FirstStart = false;

namespace {

// These are indices into `panel` and spritesPanel_Bk. SetPanel and ActivePanel also compare them
// as ranges, with kLinks to kShop as the popup stretch, so a changed order would change which
// panels are dimmed or shown over Home.
enum Panel { kHome = 0, kTrace = 1, kGame = 2, kColoring = 3, kLinks = 4, kGuide = 5, kQuit = 6, kShop = 7, kFinal = 8 };

// Vietnamese labels need their own sizes to fit; English only the four long button labels.
int labelSize(size_t index, Language language, int current) {
    // Index 10 gets 35 in English and 34 in Vietnamese; index 0 keeps its size in English but gets
    // 34 in Vietnamese. Korean does not come this far, as LocalTextSetting returns before asking.
    if (language == Language::English) return index >= 9 && index <= 12 ? 35 : current;
    switch (index) {
        case 2: case 3: case 16: return 27;
        case 6: case 7: case 8: return 45;
        case 9: case 10: case 11: case 12: return 34;
        case 13: return 22;
        case 14: return 25;
        case 15: return 33;
        case 17: return 50;
        case 18: return 38;
        case 19: return 28;
        default: return 34;
    }
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void MainTouchControl::onCreate() {
    // Loaded first, because the two members below are copied from what PlayerPrefsDataControl
    // holds.
    P::LoadPrefsData("MainButtonType");
    P::LoadPrefsData("SubButtonType");
    mainButtonType = static_cast<int>(P::mainMenuType);
    subButtonType = static_cast<int>(P::subMenuType);
    // The references are replaced only when the tagged object is found, so ones set in the scene
    // survive a missing tag. FitToScreen comes last because it uses the canvas scaler found here.
    if (engine::Object* o = runtime().findWithTag("LocalizeControl")) LocalizeCtrl = o->ref();
    if (engine::Object* o = runtime().findWithTag("Canvas")) {
        CanvasObj = o->ref();
        CanvasScale = engine::Ref<engine::CanvasScaler>(o->get<engine::CanvasScaler>());
    }
    FitToScreen();
}

void MainTouchControl::FitToScreen() {
    // screenRate is a reference to ScreenRatio::measuredRate, so storing the result here also
    // hands it to other users of that value.
    screenRate = ScreenRatio::Rate(runtime().app(), screenRate);
    ScreenRatio::Fit(screenRate, MCam.get(), CanvasScale.get());
}

void MainTouchControl::onEnable() {
    // A departure leaves this flag closed, so enabling the menu has to open it or no button would
    // answer.
    isActiveMain = true;
    startSequence("ShiningRoot", ShiningRoot());
    // Packs are split by askedAtFirstFrame: these are checked at each enabling, the others once in
    // onFirstFrame, after the panel and texts are set.
    for (const AssetBundleLoader::Pack& pack : AssetBundleLoader::Packs())
        if (!pack.askedAtFirstFrame) PackCheck(pack);
}

void MainTouchControl::onFirstFrame() {
    if (!eventSystem) eventSystem = engine::Ref<engine::EventSystem>(object().get<engine::EventSystem>());
    // dpi divided by inchToCm gives pixels per centimetre, so a finger must travel the same real
    // distance on any screen before a tap becomes a drag. Twice the dpi gives about twice the
    // pixels; the cast drops the fraction.
    if (auto* es = eventSystem.get())
        es->pixelDragThreshold = static_cast<int>(dragThresholdCM * runtime().app().dpi / inchToCm);
    if (!FirstStart) {
        // The first menu of a launch always opens on the main buttons, and says so: the quit dialog's
        // "no" must come back here, not to a sub-menu saved by an earlier launch.
        FirstStart = true;
        mainButtonType = kHome;
        SetPanel(kHome);
    } else {
        // Later visits open the panel loaded in onCreate directly, without the sound and delay of
        // ActivePanel.
        SetPanel(mainButtonType);
    }
    LocalTextSetting();
    LocalTitleSetting();
    for (const AssetBundleLoader::Pack& pack : AssetBundleLoader::Packs())
        if (pack.askedAtFirstFrame) PackCheck(pack);
    // A pack scene that could not place its pack came back here to say why.
    if (!AssetBundleLoader::packRefusal.empty()) {
        log(AssetBundleLoader::packRefusal);
        ShowNetworkError(AssetBundleLoader::packRefusal);
        // Cleared only after it is shown, since ShowNetworkError takes the string by reference.
        // Left in place, it would open the error again at the next visit.
        AssetBundleLoader::packRefusal.clear();
    }
}

void MainTouchControl::onFrame() {
    // The back key opens the quit dialog only when no panel change is under way, no popup is up
    // and the dialog is not already the current panel.
    if (runtime().input().backKeyDown() && isActiveMain && !PopupShown() && mainButtonType != kQuit) OnQuit();
}

bool MainTouchControl::PopupShown() const {
    // A check that closes over a popup panel clears the flag while the panel stays: the panel itself
    // still counts.
    const bool popupPanel = mainButtonType == kLinks || mainButtonType == kGuide || mainButtonType == kShop;
    // Any one of these signs is enough. The quit dialog is not among them, which is why onFrame
    // tests for it separately.
    return isActivePopup || popupPanel || (NetWorkPanel && NetWorkPanel->activeSelf()) || (KidsLock && KidsLock->activeSelf());
}

void MainTouchControl::onDisable() {
    // Overwrites whatever menu number was stored before; the member itself keeps its value.
    P::SavePrefsData("MainButtonType", kHome);
    log("MainTouchControl::OnDisable - MainButtonType setted to Home....");
}

// ---------------------------------------------------------------- panels

void MainTouchControl::SetPanel(int index) {
    // A bad index returns before anything is hidden, so the panel now showing stays.
    if (index < 0 || index >= static_cast<int>(panel.size())) {
        log("MainTouchControl::SetPanel - no panel " + std::to_string(index) + "........");
        return;
    }
    // The dim layer goes off first in every valid case. ActivePanel switches it on again after
    // this call for the panels that need it, so that order has to stay.
    if (engine::Object* dim = subPanel_DimBk.get(); dim && dim->activeSelf()) dim->setActive(false);
    if (index != kQuit) {
        // The quit dialog opens over whatever is showing; everything else replaces it.
        if (auto* img = imgPanel.get(); img && index < static_cast<int>(spritesPanel_Bk.size()))
            img->sprite = spritesPanel_Bk[index];
        for (auto& p : panel) engine::show(p, false);
    }
    engine::show(panel[index], true);
    if (index == kHome)
        if (engine::Object* strip = ColoringContent.get()) {
            // Opening Home puts the strip back to x 558 and keeps its y and z, so a sideways shift
            // does not carry over to the next time it is shown.
            engine::Vec3 p = engine::placeOf(*strip);
            p.x = 558;
            engine::place(*strip, p);
        }
    // Links, guide and shop lie over Home, which the loop above has just hidden, so it is shown
    // again. Opening kGuide, for example, leaves panels 5 and 0 visible.
    if (index >= kLinks && index != kQuit && index != kFinal) {
        engine::show(panel[kHome], true);
        isActivePopup = true;
    }
}

engine::Sequence MainTouchControl::ActivePanel(int index, bool isPlaySoundTitle) {
    if (isPlaySoundTitle) {
        // Maps a panel to its title voice: kFinal, number 8, gives voice 3. A popup has no voice
        // and gets the button sound below; Home asked for with a title sound stays silent.
        const int voice = index == kTrace ? 0 : index == kGame ? 1 : index == kColoring ? 2 : index == kFinal ? 3 : -1;
        if (voice >= 0) {
            // Every title voice goes through the first source, so a new one cuts the last one short.
            engine::AudioSource* through = sndsMainMenu.empty() ? nullptr : sndsMainMenu[0].get();
            engine::AudioSource* title = voice < static_cast<int>(sndsMainMenu.size()) ? sndsMainMenu[voice].get() : nullptr;
            // Only the clip comes from the panel's own source; the playing is done by source 0, so
            // both must exist or nothing sounds.
            if (through && title) through->PlayOneShot(title->clip);
        } else if (index >= kLinks && index <= kShop) {
            PlayOnce(sndButtonTouch);
        }
    } else {
        PlayOnce(sndButtonTouch);
    }
    // The old number is kept before it is replaced, so that OnQuitNo can return to it. Quit opened
    // over kGame stores 2 here and makes 6 current; answering no then asks for panel 2.
    mainButtonType_Prev = mainButtonType;
    mainButtonType = index;
    // The number has already changed during this wait though the panel has not. isActiveMain stays
    // closed meanwhile, which keeps further presses and the back key out.
    co_await wait(delayPanelTime);
    SetPanel(index);
    // Must follow SetPanel, which switches the dim layer off. The range takes in kQuit too, so the
    // panel under the quit dialog is dimmed.
    if (mainButtonType >= kLinks && mainButtonType <= kShop) engine::show(subPanel_DimBk, true);
    isActiveMain = true;
}

// Tests and closes the gate in one step, so of two quick presses the second is dropped. A caller
// that gets true has to start ActivePanel, which opens the gate again, or leave the scene;
// otherwise the menu stops answering.
bool MainTouchControl::TakePress() {
    if (!isActiveMain) return false;
    isActiveMain = false;
    return true;
}

void MainTouchControl::OnTouch_Main(int index) {
    if (TakePress()) startSequence("ActivePanel", ActivePanel(index, true));
}

void MainTouchControl::OnBack() {
    if (!TakePress()) return;
    startSequence("ActivePanel", ActivePanel(kHome, false));
    // The flag drops at once although the panel changes only after the delay. The closed
    // isActiveMain keeps the back key from acting in between.
    isActivePopup = false;
}

void MainTouchControl::OnQuit() {
    log("MainTouchControl::OnQuit");
    if (TakePress()) startSequence("ActivePanel", ActivePanel(kQuit, false));
}

void MainTouchControl::OnQuitNo() {
    log("MainTouchControl::OnQuitNo");
    // Closes the gate outright and does not ask TakePress, so the answer counts even if the gate
    // was already closed. Showing the earlier panel also hides the dialog, since SetPanel hides
    // the whole list for anything but kQuit.
    isActiveMain = false;
    startSequence("ActivePanel", ActivePanel(mainButtonType_Prev, false));
}

void MainTouchControl::OnQuitYes() {
    log("MainTouchControl::OnQuitYes");
    P::SavePrefsData("MainButtonType", kHome);
    runtime().app().quit();
}

// ---------------------------------------------------------------- leaving for an activity

void MainTouchControl::PlayOnce(const engine::Ref<engine::AudioSource>& source) {
    if (auto* s = source.get()) s->PlayOneShot();
}

void MainTouchControl::PlaySubMenuVoice(size_t menu, int index) {
    // The first index is the sub-menu: 0 tracing, 1 games, 2 coloring, 3 final consonants, 4
    // syllables. A missing voice is passed over in silence and the activity still starts.
    if (menu >= sndsSubMenu.size() || index < 0 || index >= static_cast<int>(sndsSubMenu[menu].sound.size())) return;
    PlayOnce(sndsSubMenu[menu].sound[index]);
}

// The shared way out for the sub-menus. The strings are taken by value because the sequence lives
// on after its caller returns; a reference to the caller's temporary would dangle after the first
// wait. An index of -1 means that the choice does not concern this activity.
engine::Sequence MainTouchControl::LeaveForActivity(std::string sceneName, float delay, std::string logLine,
                                                    int coloringIndex, int finalIndex) {
    co_await wait(delay);
    P::SavePrefsData("MainButtonType", mainButtonType);
    P::SavePrefsData("SubButtonType", subButtonType);
    log("SaveMainUserData :: Data Saved...");
    // Index 0 is a real choice, so the test is for negative and not for zero. The value goes both
    // into the static, for this run, and into the saved data.
    if (coloringIndex >= 0) {
        P::coloringImageIndex = coloringIndex;
        P::SavePrefsData("ColoringImageIndex", coloringIndex);
    }
    if (finalIndex >= 0) {
        P::Final_ConsonantIndex = finalIndex;
        P::SavePrefsData("Final_Consonant", finalIndex);
    }
    nameLoadScene = std::move(sceneName);
    if (!logLine.empty()) log(logLine + nameLoadScene + (coloringIndex >= 0 ? " selIndex=" + std::to_string(coloringIndex) : ""));
    // This only hands over the name. The overlay waits its own time and then requests the scene,
    // so this sequence ends before the menu does.
    if (auto* overlay = engine::Ref<engine::Object>(runtime().findWithTag("Loading")).component<LoadingCtrl>())
        overlay->IsActive(true, nameLoadScene);
    else
        log("MainTouchControl :: LoadingCtrl is null........");
}

void MainTouchControl::OnTouch_SubHangulTrace(int index) {
    if (!TakePress()) return;
    PlaySubMenuVoice(0, index);
    subButtonType = index;
    // The index is padded to two digits: 2 leads to HangulTrace_02.
    startSequence("ActiveHangulTrace", LeaveForActivity(fmt::format("HangulTrace_{:02}", index), delayPanelTime,
                                                         "MainTouchControl::ActiveHangulTrace - nameLoadScene=", -1, -1));
}

void MainTouchControl::OnTouch_SubGame(int index) {
    if (!TakePress()) return;
    PlaySubMenuVoice(1, index);
    // The stored number is shifted by sub-menu: games by 3, coloring by 5, final consonants by 11,
    // tracing not at all. Scene names count games from 1, so index 1 is stored as 4 and loads
    // Game_02.
    subButtonType = index + 3;
    startSequence("ActiveGame", LeaveForActivity(fmt::format("Game_{:02}", index + 1), delayGamePanelTime,
                                                  "MainTouchControl::ActiveHangulTrace - nameLoadScene=", -1, -1));
}

void MainTouchControl::OnTouch_SubColoring(int index) {
    if (!TakePress()) return;
    log("MainTouchControl::OnTouch_SubColoring - index=" + std::to_string(index));
    PlaySubMenuVoice(2, index);
    subButtonType = index + 5;
    // One scene serves all the coloring pictures, so the index travels as coloringIndex and not in
    // the scene name.
    startSequence("ActiveColoring", LeaveForActivity("ColoringExercise", delayPanelTime,
                                                      "MainTouchControl::ActiveColoring - nameLoadScene=", index, -1));
}

void MainTouchControl::OnTouch_SubFinal(int index) {
    if (!TakePress()) return;
    log("MainTouchControl::OnTouch_SubFinalConSonant - index=" + std::to_string(index));
    PlaySubMenuVoice(3, index);
    subButtonType = index + 11;
    // The index goes in the last place, for Final_ConsonantIndex, with -1 in the coloring place.
    // The empty log line makes LeaveForActivity skip that message.
    startSequence("ActiveFinalConsonant", LeaveForActivity("Final_Consonant_00", delayPanelTime, "", -1, index));
}

void MainTouchControl::OnTouch_SubSyllable() {
    if (!TakePress()) return;
    PlaySubMenuVoice(4, 0);
    // There is no index to choose here, so subButtonType keeps its earlier value and is saved that
    // way.
    startSequence("ActiveSyllable", LeaveForActivity("Syllable_00", delayPanelTime,
                                                      "MainTouchControl::ActiveSyllable - nameLoadScene=", -1, -1));
}

// ---------------------------------------------------------------- links and popups

std::vector<std::string> MainTouchControl::LinkAddresses() {
    std::vector<std::string> out;
    for (const CSVParser::Row& row : CSVParser::Read("links")) {
        auto it = row.find("address");
        // A row without an address still adds an empty string, so that later addresses keep the
        // position their button asks for.
        out.push_back(it == row.end() ? std::string() : CSVParser::CellText(it->second));
    }
    return out;
}

engine::Sequence MainTouchControl::OpenLink(int index) {
    co_await wait(0.5);
    const std::vector<std::string> links = LinkAddresses();
    // The table may be shorter than the range of buttons OnTouch_SubTown accepts; such a link is
    // logged and nothing opens. Negative indices have been turned away there already.
    if (index >= static_cast<int>(links.size())) {
        log("MainTouchControl::OnTouch_SubTown - no address for link " + std::to_string(index) + "........");
        co_return;
    }
    // Every link leaves the app, so none opens from here: the grown-up check opens it once answered.
    auto* check = KidsLock.component<KidsLockControl>();
    if (!check) {
        log("MainTouchControl::OnTouch_SubTown - KidsLock is null, link " + std::to_string(index) + " stays closed........");
        co_return;
    }
    // The address is set before the check is shown, so it is in place when the panel becomes
    // active.
    check->textLinkURL = links[index];
    isActivePopup = true;
    engine::show(KidsLock, true);
}

void MainTouchControl::OnTouch_SubTown(int index) {
    // Looks at the gate without closing it, since opening a link does not change the panel and
    // nothing here would open the gate again. Repeated taps are held off by the next test.
    if (!isActiveMain) return;
    // One link at a time: a second tap before the check is answered must not change the link it opens.
    if (isSequenceRunning("OpenLink") || (KidsLock && KidsLock->activeSelf())) return;
    log("MainTouchControl::OnTouch_SubTown - index=" + std::to_string(index));
    if (index < 0 || index > 6) {
        PlayOnce(sndButtonFail);
        return;
    }
    PlayOnce(sndButtonTouch);
    startSequence("OpenLink", OpenLink(index));
}

// Closes the popup named by its button, after half a second. Another name closes nothing, but the
// touch flag is released in each case, so the popup buttons answer again.
engine::Sequence MainTouchControl::PopUpAction(std::string name) {
    co_await wait(0.5);
    if (name == "NetWork_Click") {
        engine::show(NetWorkPanel, false);
        isActivePopup = false;
    } else if (name == "KidsLock_Back") {
        engine::show(KidsLock, false);
        isActivePopup = false;
    }
    IsPopUpTouch = false;
}

void MainTouchControl::PopUpBtn_Click(std::string name) {
    // Popup buttons have a gate of their own, apart from isActiveMain: it closes at the first tap
    // and PopUpAction opens it again. Without it a second tap would start the closing again.
    if (IsPopUpTouch) return;
    PlayOnce(sndButtonTouch);
    IsPopUpTouch = true;
    startSequence("PopUpBtn_Click", PopUpAction(std::move(name)));
}

// ---------------------------------------------------------------- content packs

namespace {

void setInteractable(const engine::Ref<engine::Object>& o, bool interactable) {
    if (auto* button = o.component<engine::Button>()) button->interactable = interactable;
}

void setOpaqueWhite(const engine::Ref<engine::Object>& o) {
    if (auto* image = o.component<engine::UiImage>()) image->color = {1, 1, 1, 1};
}

}  // namespace

// A pack already here opens its button at once, without a download. Otherwise the button is left
// as it is until DownLoadAssetBundle succeeds. The sequence keeps the address of `pack` over many
// frames, so the entry must outlive the download.
void MainTouchControl::PackCheck(const AssetBundleLoader::Pack& pack) {
    if (PackOnDevice(pack)) {
        OpenPackButton(pack);
        return;
    }
    if (!runtime().prefs().hasKey(std::string(pack.downCheckKey))) log("Not DownCheck");
    // The object over the third game stops taking touches while its pack is absent. The final
    // consonants have no such object, so nothing is changed for them.
    if (pack.unlocks == AssetBundleLoader::Pack::Unlocks::Game3Button) setInteractable(GameTestLock, false);
    if (!AssetCtrl) {
        log("MainTouchControl :: AssetCtrl is null........");
        return;
    }
    // The menu owns the download, so leaving the menu ends it.
    startSequence("DownLoadAssetBundle", DownLoadAssetBundle(&pack));
}

bool MainTouchControl::PackOnDevice(const AssetBundleLoader::Pack& pack) {
    // Anything but a stored 1 counts as absent, and the loader is not asked.
    if (runtime().prefs().getInt(std::string(pack.downCheckKey)) != 1) return false;
    // The key says the pack arrived once; caches get cleaned and files damaged, so the pack itself
    // is asked, and one that is gone is fetched again.
    AssetBundleLoader* loader = AssetCtrl.get();
    const std::string name(pack.name);
    // Without a loader the stored key is believed, as there is nothing to check it with.
    if (!loader || loader->CanOpen(name)) return true;
    log("MainTouchControl :: " + name + " is no longer on the device; asking again");
    return false;
}

engine::Sequence MainTouchControl::DownLoadAssetBundle(const AssetBundleLoader::Pack* pack) {
    // Fetch starts the work and Poll, called once a frame, says whether to go on waiting.
    // AssetCtrl is looked up again after each wait because the loader may be gone by then.
    if (AssetBundleLoader* loader = AssetCtrl.get()) loader->Fetch(*pack);
    while (AssetCtrl && AssetCtrl->Poll(*pack)) co_await nextFrame();
    AssetBundleLoader* loader = AssetCtrl.get();
    if (!loader) co_return;
    const AssetBundleLoader::State& state = loader->StateOf(*pack);
    // A failure is shown and leaves the button locked. Any other phase short of Ready ends
    // quietly, also without unlocking.
    if (state.phase == AssetBundleLoader::Phase::Failed) ShowNetworkError(state.reason);
    if (state.phase != AssetBundleLoader::Phase::Ready) co_return;
    // The numbers are the ones the two unlock methods turn back into packs: 3 for Game_03 and 1
    // for Final_Consonant_00. Those methods also store the key that PackOnDevice reads next time.
    if (pack->unlocks == AssetBundleLoader::Pack::Unlocks::Game3Button)
        GameUnLock(3);
    else
        ContentUnLock(1);
}

void MainTouchControl::FreePackageCheck(std::string packagename, std::string bundlename, int i) {
    (void)packagename, (void)i;  // the pack is named by its bundle; the rest is the old call's shape
    if (const AssetBundleLoader::Pack* pack = AssetBundleLoader::FindPack(bundlename)) PackCheck(*pack);
}

void MainTouchControl::GameUnLock(int GameNum) {
    // Only 3 has a pack; another number gives null and changes nothing. ContentUnLock does the
    // same with 1.
    const AssetBundleLoader::Pack* pack = GameNum == 3 ? AssetBundleLoader::FindPack("Game_03") : nullptr;
    if (!pack) return;
    OpenPackButton(*pack);
    P::SavePrefsData(std::string(pack->downCheckKey), 1);
}

void MainTouchControl::ContentUnLock(int ContentNum) {
    const AssetBundleLoader::Pack* pack = ContentNum == 1 ? AssetBundleLoader::FindPack("Final_Consonant_00") : nullptr;
    if (!pack) return;
    OpenPackButton(*pack);
    P::SavePrefsData(std::string(pack->downCheckKey), 1);
}

void MainTouchControl::OpenPackButton(const AssetBundleLoader::Pack& pack) {
    // The game needs two changes, its button made usable and the object over it hidden. The final
    // consonants need only the first entry of LockContent, which may be an empty list. The
    // download key is not touched here, so PackCheck can call this for a pack already recorded.
    switch (pack.unlocks) {
        case AssetBundleLoader::Pack::Unlocks::Game3Button:
            setInteractable(LockGame, true);
            setOpaqueWhite(LockGame);
            engine::show(GameTestLock, false);
            break;
        case AssetBundleLoader::Pack::Unlocks::FinalConsonantButton:
            if (!LockContent.empty()) {
                setInteractable(LockContent[0], true);
                setOpaqueWhite(LockContent[0]);
            }
            break;
    }
}

// Raises the popup flag so the back key does not open the quit dialog over the message.
// PopUpAction lowers it again for "NetWork_Click".
void MainTouchControl::ShowNetworkError(const std::string& reason) {
    engine::show(NetWorkPanel, true);
    isActivePopup = true;
    // The grown-up who helps gets the network's own words in small print under the message.
    engine::Object* panel = NetWorkPanel.get();
    // The small print is found by its path under the panel. If the panel or the child is missing,
    // the reason is dropped and the rest still works.
    const engine::Ref<engine::Object> detail = panel ? panel->findChild("NetWorkFrame/NetWorkError") : nullptr;
    if (auto* text = detail.component<engine::UiText>()) text->text = reason;
}

// ---------------------------------------------------------------- stars

engine::Sequence MainTouchControl::ShiningRoot() { return ShiningStars::LightInTurn(ShiningStar); }

// ---------------------------------------------------------------- localisation

void MainTouchControl::LocalTextSetting() {
    auto* localize = LocalizeCtrl.component<MainLocalizeControl>();
    if (!localize) {
        log("MainTouchControl::LocalTextSetting - LocalizeCtrl is null........");
        return;
    }
    const Language language = localize->language();
    localize->ImageSetting();
    if (language == Language::Korean) {
        // The rows are read into TextBend, but no label is written, moved or resized.
        localize->ReadTexts(TMtext.size());  // the scene's own labels are Korean
        return;
    }
    // The list is chosen before FillTexts, which places label i at entry i. Labels beyond the end
    // of the list stay where the scene has them.
    TMPosition = language == Language::Vietnamese ? Vit_TMPosition : En_TMPosition;
    const std::vector<engine::UiText*> texts = localize->FillTexts(TMtext, TMPosition);
    // FillTexts keeps nulls in its answer so that `a` is still the label's number, which labelSize
    // depends on; hence the test on each entry.
    for (size_t a = 0; a < texts.size(); ++a)
        if (texts[a]) texts[a]->fontSize = labelSize(a, language, texts[a]->fontSize);
}

void MainTouchControl::LocalTitleSetting() {
    auto* localize = LocalizeCtrl.component<MainLocalizeControl>();
    engine::Object* title = Title.get();
    if (!localize || !title) return;
    // Korean matches neither branch, so the title and both icons stay as the scene has them.
    // Vietnamese moves and resizes the title and hides both icons; English enlarges it by a tenth
    // and hides only Site_Icon.
    if (localize->language() == Language::Vietnamese) {
        engine::place(*title, {14, 242, 0});
        if (auto* rect = title->get<engine::UiRect>()) rect->size = {425, 205};
        engine::show(Apps_Icon, false);
        engine::show(Site_Icon, false);
    } else if (localize->language() == Language::English) {
        title->transform().localScale = {1.1f, 1.1f, 1.1f};
        engine::show(Site_Icon, false);
    }
}

// Statics outlive the scene, so a fresh start has to clear them by hand. Zeroing screenRate also
// zeroes ScreenRatio::measuredRate, which it refers to, and clearing FirstStart makes the next
// menu open on Home.
void MainTouchControl::ResetStaticFields() {
    screenRate = 0;
    FirstStart = false;
    AssetBundleLoader::packRefusal.clear();
}

HANGUL_REGISTER(MainTouchControl) {
    using M = MainTouchControl;
    // screenRate and FirstStart, the last two fields, are statics, so their entries are plain
    // pointers to one shared value, where the others are pointers to members.
    type.field("mainButtonType", &M::mainButtonType)
        .field("mainButtonType_Prev", &M::mainButtonType_Prev)
        .field("subButtonType", &M::subButtonType)
        .field("isActiveMain", &M::isActiveMain)
        .field("isActivePopup", &M::isActivePopup)
        .field("panel", &M::panel)
        .field("subPanel_DimBk", &M::subPanel_DimBk)
        .field("delayPanelTime", &M::delayPanelTime)
        .field("delayGamePanelTime", &M::delayGamePanelTime)
        .field("imgPanel", &M::imgPanel)
        .field("spritesPanel_Bk", &M::spritesPanel_Bk)
        .field("sndButtonTouch", &M::sndButtonTouch)
        .field("sndButtonFail", &M::sndButtonFail)
        .field("sndsMainMenu", &M::sndsMainMenu)
        .field("sndsSubMenu", &M::sndsSubMenu)
        .field("nameLoadScene", &M::nameLoadScene)
        .field("LocalizeCtrl", &M::LocalizeCtrl)
        .field("ShiningStar", &M::ShiningStar)
        .field("Title", &M::Title)
        .field("MCam", &M::MCam)
        .field("CanvasObj", &M::CanvasObj)
        .field("CanvasScale", &M::CanvasScale)
        .field("LockGame", &M::LockGame)
        .field("GameTestLock", &M::GameTestLock)
        .field("LockContent", &M::LockContent)
        .field("IsPopUpTouch", &M::IsPopUpTouch)
        .field("ColoringContent", &M::ColoringContent)
        .field("TMtext", &M::TMtext)
        .field("TMPosition", &M::TMPosition)
        .field("En_TMPosition", &M::En_TMPosition)
        .field("Vit_TMPosition", &M::Vit_TMPosition)
        .field("Apps_Icon", &M::Apps_Icon)
        .field("Site_Icon", &M::Site_Icon)
        .field("NetWorkPanel", &M::NetWorkPanel)
        .field("AssetCtrl", &M::AssetCtrl)
        .field("KidsLock", &M::KidsLock)
        .field("eventSystem", &M::eventSystem)
        .field("dragThresholdCM", &M::dragThresholdCM)
        .field("screenRate", &M::screenRate)
        .field("FirstStart", &M::FirstStart)
        .op("OnTouch_Main", &M::OnTouch_Main)
        .op("OnBack", &M::OnBack)
        .op("OnQuit", &M::OnQuit)
        .op("OnQuitYes", &M::OnQuitYes)
        .op("OnQuitNo", &M::OnQuitNo)
        .op("OnTouch_SubHangulTrace", &M::OnTouch_SubHangulTrace)
        .op("OnTouch_SubGame", &M::OnTouch_SubGame)
        .op("OnTouch_SubColoring", &M::OnTouch_SubColoring)
        .op("OnTouch_SubFinal", &M::OnTouch_SubFinal)
        .op("OnTouch_SubSyllable", &M::OnTouch_SubSyllable)
        .op("OnTouch_SubTown", &M::OnTouch_SubTown)
        .op("PopUpBtn_Click", &M::PopUpBtn_Click)
        .op("SetPanel", &M::SetPanel)
        .op("ActivePanel", &M::ActivePanel)
        .op("ShiningRoot", &M::ShiningRoot)
        .op("LocalTextSetting", &M::LocalTextSetting)
        .op("LocalTitleSetting", &M::LocalTitleSetting)
        .op("FreePackageCheck", &M::FreePackageCheck)
        .op("GameUnLock", &M::GameUnLock)
        .op("ContentUnLock", &M::ContentUnLock);
}
