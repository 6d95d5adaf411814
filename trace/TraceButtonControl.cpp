/*
 * Keeps track of the scene's current letter: it opens the saved one or the one whose button is
 * pressed, and after a finished letter plays a reward and moves on to the next. Presses, the first
 * frame and the end of ActiveResult go through OnTouch, which colours the labels, removes the old
 * letter, starts CreateTrace and saves the number. Two flags gate it: isTouchButton, which the
 * letter's TouchUI_MainControl closes while it is busy, and isGoMain, set once the child is
 * leaving. The letter reports back through CompleteTrace, and ActiveResult reopens the buttons.
 */
#include "trace/TraceButtonControl.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/app/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "shell/MainLocalizeControl.hpp"
#include "shell/PlayerPrefsDataControl.hpp"
#include "shell/ScreenRatio.hpp"
#include "trace/TouchUI_MainControl.hpp"
#include "shell/ProgressRecorder.hpp"

using engine::log;
using P = PlayerPrefsDataControl;

namespace {

// Red marks the open letter's label; the others are black.
constexpr engine::Color kLabelOpen{1, 0, 0, 1};
constexpr engine::Color kLabelOther{0, 0, 0, 1};
// Dance 4 needs the character higher and larger; the end of the reward puts it back.
constexpr int kRaisedDance = 4;
constexpr float kRaisedHeight = 22;
constexpr float kRaisedScale = 1.3f;

// Changes y alone, so the character keeps its place across and in depth.
void setHeight(engine::Object& o, float y) {
    engine::Vec3 p = engine::placeOf(o);
    p.y = y;
    engine::place(o, p);
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void TraceButtonControl::onCreate() {
    // The number of children is the upper limit for the numbers tried. A button's position in this
    // list is compared with the letter index in ChangeButtonColor, so the names should run from
    // Btn_00 without a gap.
    objButton.clear();
    const size_t children = object().children().size();
    for (size_t i = 0; i < children; ++i)
        if (engine::Object* button = object().findChild(fmt::format("Btn_{:02}", i))) objButton.push_back(button->ref());
    strSceneName = runtime().sceneName();
    if (!isTest) LoadUserData();
    if (engine::Object* canvas = runtime().findWithTag("Canvas")) {
        CanvasObj = canvas->ref();
        CanvasScale = engine::Ref<engine::CanvasScaler>(canvas->get<engine::CanvasScaler>());
    }
    // Comes after the canvas lookup, because it passes CanvasScale on.
    FitToScreen();
}

void TraceButtonControl::FitToScreen() {
    // The menu normally measured the screen already; a trace scene opened on its own measures it here.
    const float rate = ScreenRatio::SceneRate(runtime().app());
    log(fmt::format("{}", rate));
    ScreenRatio::Fit(rate, MCam.get(), CanvasScale.get());
}

void TraceButtonControl::onFirstFrame() {
    // Both gates are set before OnTouch, which would otherwise refuse to open the saved letter.
    isTouchButton = true;
    isGoMain = false;
    if (!isTest) OnTouch(saveTraceNumber);
    if (auto* localize = LocalizeCtrl.component<MainLocalizeControl>()) {
        // Chooses the positions before LocalTextSetting hands TMPosition on. In Korean the
        // original positions stay.
        if (localize->language() == Language::Vietnamese) TMPosition = Vit_TMPosition;
        if (localize->language() == Language::English) TMPosition = En_TMPosition;
    }
    LocalTextSetting();
}

// ---------------------------------------------------------------- saved letter

void TraceButtonControl::LoadUserData() {
    // The scene's name decides sceneIndex, and that decides the save key, so the index has to be
    // settled before SaveKey is called. A scene with another name keeps the sceneIndex it was set
    // up with.
    strSceneName = runtime().sceneName();
    if (strSceneName == "HangulTrace_00")
        sceneIndex = 0;
    else if (strSceneName == "HangulTrace_01")
        sceneIndex = 1;
    else if (strSceneName == "HangulTrace_02")
        sceneIndex = 2;
    const std::string key = SaveKey();
    log("LoadUserData :: ActiveScene = " + strSceneName + " SaveUserDataName=" + key);
    P::LoadPrefsData(key);
    // LoadPrefsData leaves its result in the shared P::traceNumber, so it is copied here for this
    // scene's own use.
    saveTraceNumber = P::traceNumber;
}

void TraceButtonControl::SaveUserData() {
    log("SaveUserData :: Data Saved...");
    P::SavePrefsData(SaveKey(), saveTraceNumber);
}

// Each scene index has its own key: index 2 gives TraceNumber_02.
std::string TraceButtonControl::SaveKey() const { return fmt::format("TraceNumber_{:02}", sceneIndex); }

// ---------------------------------------------------------------- letters

bool TraceButtonControl::IsLetter(int index) const { return index >= 0 && index < static_cast<int>(prefabTrace.size()); }

// Opens a letter, or does nothing but log while the current letter is busy or the child is
// leaving. An index outside prefabTrace leaves the present letter standing.
void TraceButtonControl::OnTouch(int index) {
    if (!isTouchButton || isGoMain) {
        log("TraceButtonControl :: OnTouch - TouchButton Disable!!!........index=" + std::to_string(index));
        return;
    }
    btnNowIndex = index;
    if (IsLetter(index)) {
        ChangeButtonColor();
        if (engine::Object* old = objNowTrace.get()) {
            // Switched off first so none of its sequences runs on in the frame it is still there.
            old->setActive(false);
            runtime().destroy(*old);
        }
        // Cleared at once because CreateTrace takes a set objNowTrace as a sign that a letter is
        // already there and gives up.
        objNowTrace = nullptr;
        startSequence("CreateTrace", CreateTrace());
    }
    saveTraceNumber = btnNowIndex;
    if (!isTest) SaveUserData();
}

engine::Sequence TraceButtonControl::CreateTrace() {
    co_await wait(traceWaitTime);
    // A later press may have made another letter current, or an out-of-range one, in the meantime.
    if (objNowTrace || !IsLetter(btnNowIndex)) co_return;
    // btnNowIndex is read after the wait, not at the press. If letter 2 and then letter 5 are
    // pressed within the wait, it is letter 5 that gets made.
    if (engine::Object* made = runtime().instantiate(prefabTrace[btnNowIndex], pointTrace.get())) objNowTrace = made->ref();
}

void TraceButtonControl::ChangeButtonColor() {
    for (size_t i = 0; i < objButton.size(); ++i) {
        engine::Object* button = objButton[i].get();
        auto* label = button ? button->getInChildren<engine::UiText>(true) : nullptr;
        if (label) label->color = static_cast<int>(i) == btnNowIndex ? kLabelOpen : kLabelOther;
    }
}

// ---------------------------------------------------------------- reward

void TraceButtonControl::CompleteTrace() {
    const int danceState = engine::Random::shared().range(0, 6);
    // With no result sounds the range is empty; ActiveResult checks the number against the list
    // before it plays anything.
    const int soundState = engine::Random::shared().range(0, static_cast<int>(sndsResult.size()));
    log("CompleteTrace :: btnNowIndex=" + std::to_string(btnNowIndex) + " rndAniValue=" + std::to_string(danceState) +
        " rndSoundValue=" + std::to_string(soundState));
    // Recorded while btnNowIndex still names the finished letter, since ActiveResult moves it on.
    ProgressRecorder::current().LetterTraced(sceneIndex, btnNowIndex);
    if (engine::Animator* animator = aniResult.get()) animator->object().setActive(true);
    startSequence("ActiveResult", ActiveResult(danceState, soundState));
}

// Plays the dance and the sound, waits, puts the character away and opens the next letter.
engine::Sequence TraceButtonControl::ActiveResult(int danceState, int soundState) {
    engine::Animator* animator = aniResult.get();
    if (animator) {
        engine::Object& character = animator->object();
        if (danceState == kRaisedDance) {
            setHeight(character, kRaisedHeight);
            character.transform().localScale = engine::Vec3(kRaisedScale);
        }
        animator->SetFloat("DanceState", static_cast<float>(danceState));
    }
    if (soundState >= 0 && soundState < static_cast<int>(sndsResult.size()))
        if (engine::AudioSource* sound = sndsResult[soundState].get()) sound->PlayOneShot();
    co_await wait(resultAniTime);
    // Fetched again because the animator may have gone during the wait.
    if (engine::Animator* after = aniResult.get()) {
        engine::Object& character = after->object();
        character.setActive(false);
        // Undone after each dance, raised or not, so the next reward starts from height 0 and
        // scale 1.
        setHeight(character, 0);
        character.transform().localScale = engine::Vec3(1);
    }
    ++btnNowIndex;
    // After the last letter the first comes round again: with 14 letters, index 13 becomes 14 and
    // then 0.
    if (btnNowIndex >= static_cast<int>(prefabTrace.size())) btnNowIndex = 0;
    // The finished letter left the buttons blocked, and OnTouch would turn the next letter away.
    // If the child has chosen to leave meanwhile, isGoMain still stops it.
    isTouchButton = true;
    OnTouch(btnNowIndex);
}

// ---------------------------------------------------------------- other buttons

void TraceButtonControl::OnBack() {
    // Set at once, so no letter can be opened or replayed during the half second before the scene
    // is left. isTouchButton is not asked, so leaving works even while a letter is busy.
    isGoMain = true;
    // The method is named by a string that matches its entry in the registration below, so a
    // rename has to change both.
    invoke("GoBack", 0.5);
}

void TraceButtonControl::OnHome() {
    isGoMain = true;
    invoke("GoHome", 0.5);
}

void TraceButtonControl::GoBack() { P::GoBack(); }

void TraceButtonControl::GoHome() { P::GoHome(); }

void TraceButtonControl::OnSound() {
    engine::Object* trace = objNowTrace.get();
    // There is no letter between the removal of the old one and the end of CreateTrace's wait.
    if (!trace) {
        log("TraceButtonControl :: OnSound - objNowTrace is null........");
        return;
    }
    if (!isTouchButton || isGoMain) {
        log("TraceButtonControl :: OnSound - TouchButton Disable!!!");
        return;
    }
    auto* letter = trace->get<TouchUI_MainControl>();
    if (engine::AudioSource* speech = letter ? letter->sndSpeech.get() : nullptr) speech->PlayOneShot();
}

void TraceButtonControl::OnGuide() {
    engine::Object* trace = objNowTrace.get();
    if (!trace) {
        log("TraceButtonControl :: OnGuide - objNowTrace is null........");
        return;
    }
    if (!isTouchButton || isGoMain) {
        log("TraceButtonControl :: OnGuide - TouchButton Disable!!!");
        return;
    }
    // Starts the demonstration over from the first stroke, dropping the strokes the child has
    // already finished.
    if (auto* letter = trace->get<TouchUI_MainControl>()) letter->ActiveGuide();
}

// ---------------------------------------------------------------- localisation

void TraceButtonControl::LocalTextSetting() {
    auto* localize = LocalizeCtrl.component<MainLocalizeControl>();
    if (!localize) {
        log("TraceButtonControl :: LocalTextSetting - LocalizeCtrl is null........");
        return;
    }
    const Language language = localize->language();
    if (language == Language::Korean) {
        localize->ReadTexts(TMtext.size());
        return;  // the scene's own texts are Korean
    }
    // English gets size 45 and the remaining language, Vietnamese, 55.
    const int size = language == Language::English ? 45 : 55;
    const std::vector<engine::UiText*> texts = localize->FillTexts(TMtext, TMPosition);
    // The text at index 2 keeps the size it has in the scene, and empty entries are passed over.
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i] && i != 2) texts[i]->fontSize = size;
}

HANGUL_REGISTER(TraceButtonControl) {
    using T = TraceButtonControl;
    type.field("objButton", &T::objButton)
        .field("pointTrace", &T::pointTrace)
        .field("objNowTrace", &T::objNowTrace)
        .field("prefabTrace", &T::prefabTrace)
        .field("traceWaitTime", &T::traceWaitTime)
        .field("btnNowIndex", &T::btnNowIndex)
        .field("strSceneName", &T::strSceneName)
        .field("saveTraceNumber", &T::saveTraceNumber)
        .field("aniResult", &T::aniResult)
        .field("resultAniTime", &T::resultAniTime)
        .field("sndsResult", &T::sndsResult)
        .field("isTest", &T::isTest)
        .field("sceneIndex", &T::sceneIndex)
        .field("isTouchButton", &T::isTouchButton)
        .field("isGoMain", &T::isGoMain)
        .field("MCam", &T::MCam)
        .field("CanvasObj", &T::CanvasObj)
        .field("CanvasScale", &T::CanvasScale)
        .field("LocalizeCtrl", &T::LocalizeCtrl)
        .field("TMtext", &T::TMtext)
        .field("TMPosition", &T::TMPosition)
        .field("Vit_TMPosition", &T::Vit_TMPosition)
        .field("En_TMPosition", &T::En_TMPosition)
        .op("OnTouch", &T::OnTouch)
        .op("OnBack", &T::OnBack)
        .op("OnHome", &T::OnHome)
        .op("OnSound", &T::OnSound)
        .op("OnGuide", &T::OnGuide)
        .op("CompleteTrace", &T::CompleteTrace)
        .op("LoadUserData", &T::LoadUserData)
        .op("SaveUserData", &T::SaveUserData)
        .op("ChangeButtonColor", &T::ChangeButtonColor)
        .op("LocalTextSetting", &T::LocalTextSetting)
        .op("GoBack", &T::GoBack)
        .op("GoHome", &T::GoHome)
        .op("CreateTrace", &T::CreateTrace)
        .op("ActiveResult", &T::ActiveResult);
}
