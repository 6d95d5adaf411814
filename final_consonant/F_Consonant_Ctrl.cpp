/*
 * Runs a board on which a tapped letter plays a timed presentation of one example word, and a
 * quiet spell makes the letters bounce. onCreate finds the canvas and camera, onFirstFrame shows
 * the chosen row and opens the idle clock, and onFrame counts it. TextClick picks the entry and
 * hands over to AnswerEvent, which ends in SettingInit. Two flags tie this together: OnTouch locks
 * out taps and the leave buttons, and isQuestion lets the idle clock run.
 */
#include "final_consonant/F_Consonant_Ctrl.hpp"

#include "common/ShiningStars.hpp"
#include "common/SimpleMath.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "shell/MainLocalizeControl.hpp"
#include "shell/PlayerPrefsDataControl.hpp"
#include "shell/ScreenRatio.hpp"

using engine::log;

namespace {

// An empty reference is passed over here and in scaleTween, so an object the scene leaves unbound
// drops its own effect without stopping the sequence.
void setScale(const engine::Ref<engine::Object>& o, float s) {
    if (engine::Object* p = o.get()) p->transform().localScale = {s, s, s};
}

void scaleTween(const engine::Ref<engine::Object>& o, float s, float seconds, engine::Ease ease = engine::Ease::OutQuad) {
    if (engine::Object* p = o.get()) engine::scaleTo(*p, {s, s, s}, seconds).ease(ease);
}

}  // namespace

// ---------------------------------------------------------------- scene start

void F_Consonant_Ctrl::onCreate() {
    if (engine::Object* canvas = runtime().findWithTag("Canvas")) {
        CanvasObj = canvas->ref();
        CanvasScale = engine::Ref<engine::CanvasScaler>(canvas->get<engine::CanvasScaler>());
    }
    // The scene's camera is the scene's own, outside the pack's object.
    if (!MCam) MCam = engine::Ref<engine::Camera>(engine::Camera::main());
    log(std::to_string(ScreenRatio::SceneRate(runtime().app())));
    ScreenRatio::FitScene(runtime().app(), MCam.get(), CanvasScale.get());
}

// A number outside LetterSets falls back to the first row: with two rows, 2 gives 0, and so does a
// negative saved value.
int F_Consonant_Ctrl::ChosenSet() const {
    int set = PlayerPrefsDataControl::Final_ConsonantIndex;
    if (set < 0) set = runtime().prefs().getInt("Final_Consonant");
    return set >= 0 && set < static_cast<int>(LetterSets.size()) ? set : 0;
}

void F_Consonant_Ctrl::onFirstFrame() {
    // A scene without LetterSets keeps its letters as they are, and no set is looked up.
    if (!LetterSets.empty()) {
        const int set = ChosenSet();
        for (size_t i = 0; i < LetterSets.size(); ++i) engine::show(LetterSets[i], static_cast<int>(i) == set);
        log("F_Consonant_Ctrl :: set " + std::to_string(set));
    }
    if (auto* localize = LocalizeCtrl.component<MainLocalizeControl>())
        localize->ImageSetting();
    else
        log("F_Consonant_Ctrl :: LocalizeCtrl is null........");
    startSequence("ShiningRoot", ShiningRoot());
    // onFrame needs both flags; from here on isQuestion is the one that taps and the invitation
    // switch.
    isPlaying = true;
    isQuestion = true;
}

engine::Sequence F_Consonant_Ctrl::ShiningRoot() { return ShiningStars::LightInTurn(ShiningStar); }

// ---------------------------------------------------------------- idle invitation

void F_Consonant_Ctrl::onFrame() {
    if (!isQuestion || !isPlaying) return;
    QuestionTime += static_cast<float>(runtime().time().deltaTime);
    if (QuestionTime >= IdleGuideTime) {
        startSequence("BottomTouchIdle", BottomTouchIdle());
        // Keeps the clock still while the letters bounce, so a second invitation cannot start over
        // the first. BottomTouchIdle turns it on again when done.
        isQuestion = false;
        QuestionTime = 0;
    }
}

// Each visible letter takes 0.6 seconds, 0.3 up and 0.3 down, so six take 3.6. The loop stays open
// across the waits, so BottomTextObj must not be resized meanwhile.
engine::Sequence F_Consonant_Ctrl::BottomTouchIdle() {
    for (const auto& letter : BottomTextObj) {
        // Only the chosen set's letters are there to invite a tap.
        if (!letter || !letter->activeInHierarchy()) continue;
        scaleTween(letter, 3, 0.3f);
        Effect(EffectChannel::Burst, "event_bubblecrash_001");
        co_await wait(0.3);
        scaleTween(letter, kRestScale, 0.3f);
        co_await wait(0.3);
    }
    isQuestion = true;
}

// ---------------------------------------------------------------- a tap and its presentation

void F_Consonant_Ctrl::TextClick(int num) {
    if (OnTouch) return;
    const F_Consonant_Answer* answer = AnswerCtrl.get();
    const F_Consonant_Answer::Lists lists = answer ? answer->ForLetter(num) : F_Consonant_Answer::Lists{};
    // One index will be used in all three lists, so cards and voices must be at least as long as
    // words: 4 words with 3 voices are refused. This comes before any state changes, so a refused
    // tap leaves the invitation and its clock alone.
    if (!lists.words || lists.words->empty() || lists.cards->size() < lists.words->size() ||
        lists.voices->size() < lists.words->size()) {
        log("F_Consonant_Ctrl :: TextClick - no example words for letter " + std::to_string(num) + "........");
        return;
    }
    // The invitation goes first, or its next step would scale another letter after the reset
    // below. Cut short, it does not reach its own last line, so isQuestion stays off until
    // SettingInit.
    stopSequence("BottomTouchIdle");
    isQuestion = false;
    QuestionTime = 0;
    for (const auto& letter : BottomTextObj) {
        // A tween left running would overwrite the rest scale set next.
        if (engine::Object* o = letter.get()) engine::stopTweens(*o);
        setScale(letter, kRestScale);
    }
    OnTouch = true;
    log("Click");

    // The same index picks word, voice and card, which keeps the three of one entry together.
    ran = SimpleMath::SetRandomOtherValue(0, static_cast<int>(lists.words->size()), -1);
    if (auto* word = AnswerSpriteObj.component<engine::UiImage>()) word->sprite = (*lists.words)[ran];
    if (engine::Object* o = AnswerSound.get())
        if (auto* source = o->get<engine::AudioSource>()) source->clip = (*lists.voices)[ran];
    if (auto* card = AnswerCardImage.component<engine::UiImage>()) card->sprite = (*lists.cards)[ran];

    SetLetterLook(num, 1);
    // The answer lists may know a letter that BottomTextObj lacks; its word is then presented
    // without a letter growing.
    if (num >= 0 && num < static_cast<int>(BottomTextObj.size())) scaleTween(BottomTextObj[num], 3, 0.2f);
    startSequence("AnswerEvent", AnswerEvent(num));
}

// The waits add up to 5.85 seconds and are fixed, whatever the clip's length: the voice starts at
// 1.0 and again at 3.5. Stopping this sequence early would skip SettingInit and leave OnTouch set,
// with letters and buttons dead.
engine::Sequence F_Consonant_Ctrl::AnswerEvent(int num) {
    auto playAnswer = [this] {
        if (auto* source = AnswerSound.component<engine::AudioSource>()) source->Play();
    };
    engine::show(SelectParticle, true);
    Effect(EffectChannel::Burst, "Bomb");
    co_await wait(0.5);

    scaleTween(AnswerSpriteObj, 1, 0.5f);
    engine::show(StarObj, false);
    // Ends any tween on the star that would work against the zero scale set below, from which it
    // later springs back.
    if (engine::Object* star = StarObj.get()) engine::stopTweens(*star);
    co_await wait(0.5);

    engine::show(SelectParticle, false);
    setScale(StarObj, 0);
    playAnswer();
    co_await wait(1.5);
    co_await wait(0.5);

    Effect(EffectChannel::Card, "ui_touchinduce_002");
    if (engine::Object* card = AnswerCardImage.get()) engine::fillTo(*card, 1, 0.5f).ease(engine::Ease::OutQuad);
    co_await wait(0.5);

    // The word goes at once when the card has filled, and is back at zero for the next answer to
    // grow from.
    setScale(AnswerSpriteObj, 0);
    playAnswer();
    co_await wait(1.5);

    scaleTween(AnswerCardImage, 0, 0.35f);
    Effect(EffectChannel::Card, "event_obj_decresc");
    co_await wait(0.35);

    engine::show(StarObj, true);
    scaleTween(StarObj, 1, 0.5f, engine::Ease::OutBack);
    if (num >= 0 && num < static_cast<int>(BottomTextObj.size())) scaleTween(BottomTextObj[num], kRestScale, 0.2f);
    SetLetterLook(num, 0);
    co_await wait(0.5);

    SettingInit();
}

void F_Consonant_Ctrl::SettingInit() {
    OnTouch = false;
    // AnswerEvent shrank the card to nothing, but the next one appears by filling. So its full
    // scale returns together with an empty fill.
    setScale(AnswerCardImage, 1);
    if (auto* card = AnswerCardImage.component<engine::UiImage>()) card->fillAmount = 0;
    isQuestion = true;
}

void F_Consonant_Ctrl::SetLetterLook(int num, int look) {
    // With fewer than two colours in TextMaterial, look 1 is skipped and the letter keeps its
    // colour. Only the upper end of look is checked, so callers must pass 0 or more.
    if (num < 0 || num >= static_cast<int>(BottomTextObj.size()) || look >= static_cast<int>(TextMaterial.size())) return;
    if (auto* text = BottomTextObj[num].component<engine::UiText>()) text->color = TextMaterial[look];
}

// The channel's number is its index in SoundCtrl, so the enum's values must match the order there.
// Without a SoundCtrl the board runs on silently.
void F_Consonant_Ctrl::Effect(EffectChannel channel, const char* clip) {
    if (Game03_SoundCtrl* sound = SoundCtrl.get()) sound->EffectPlay(sound->Channel(static_cast<size_t>(channel)), clip);
}

// ---------------------------------------------------------------- leaving

bool F_Consonant_Ctrl::Leave(const char* op, const char* delayed) {
    if (OnTouch) {
        log(std::string(op) + " - TouchButton Disable!!!");
        return false;
    }
    // Leave does not release the lock, so a second press or a letter tap during the half second is
    // ignored.
    OnTouch = true;
    Effect(EffectChannel::Button, "ui_GameFeedback01");
    invoke(delayed, 0.5);
    return true;
}

void F_Consonant_Ctrl::OnBack() { Leave("OnBack", "GoBack"); }
void F_Consonant_Ctrl::OnHome() { Leave("OnHome", "GoHome"); }
void F_Consonant_Ctrl::GoBack() { PlayerPrefsDataControl::GoBack(); }
void F_Consonant_Ctrl::GoHome() { PlayerPrefsDataControl::GoHome(); }

HANGUL_REGISTER(F_Consonant_Ctrl) {
    using F = F_Consonant_Ctrl;
    // Leave names GoBack and GoHome as strings, so those op names must change together with the
    // calls in OnBack and OnHome.
    type.field("MCam", &F::MCam)
        .field("CanvasObj", &F::CanvasObj)
        .field("CanvasScale", &F::CanvasScale)
        .field("LocalizeCtrl", &F::LocalizeCtrl)
        .field("AnswerCtrl", &F::AnswerCtrl)
        .field("SoundCtrl", &F::SoundCtrl)
        .field("TextMaterial", &F::TextMaterial)
        .field("AnswerSound", &F::AnswerSound)
        .field("StarObj", &F::StarObj)
        .field("ShiningStar", &F::ShiningStar)
        .field("BottomTextObj", &F::BottomTextObj)
        .field("LetterSets", &F::LetterSets)
        .field("OnTouch", &F::OnTouch)
        .field("SelectParticle", &F::SelectParticle)
        .field("AnswerSpriteObj", &F::AnswerSpriteObj)
        .field("AnswerCardImage", &F::AnswerCardImage)
        .field("IdleGuideTime", &F::IdleGuideTime)
        .field("QuestionTime", &F::QuestionTime)
        .field("isPlaying", &F::isPlaying)
        .field("isQuestion", &F::isQuestion)
        .field("ran", &F::ran)
        .op("TextClick", &F::TextClick)
        .op("OnBack", &F::OnBack)
        .op("OnHome", &F::OnHome)
        .op("GoBack", &F::GoBack)
        .op("GoHome", &F::GoHome)
        .op("AnswerEvent", &F::AnswerEvent)
        .op("BottomTouchIdle", &F::BottomTouchIdle)
        .op("ShiningRoot", &F::ShiningRoot)
        .op("SettingInit", &F::SettingInit);
}
