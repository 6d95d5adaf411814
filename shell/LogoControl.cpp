/*
 * Runs a title pulse and a train side by side from the first frame. The pulse is a chain of
 * tweens, each ending in a callback that starts the next; the train waits in a sequence of its own
 * and is then told to move. Meanwhile the frame check watches for the train to become touchable,
 * darkens the screen step by step and goes home. The darkening does not wait for the pulse to
 * finish.
 */
#include "shell/LogoControl.hpp"

#include <limits>

#include "common/Language.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/UiImage.hpp"
#include "shell/AppearUIObject.hpp"
#include "shell/PlayerPrefsDataControl.hpp"

void LogoControl::onCreate() {
    PlayerPrefsDataControl::LanguageSetting();
    // Read after LanguageSetting, so the pictures follow the language just derived and not one
    // stored earlier.
    LanguageNumber = runtime().prefs().getInt("Language");
    ChangeLanguagePictures();
}

void LogoControl::ChangeLanguagePictures() {
    // Vietnamese keeps the scene's own pictures; only Korean and English have their own.
    const Language language = languageOf(LanguageNumber);
    if (language == Language::Vietnamese) return;
    const auto& sprites = language == Language::Korean ? KorSprite : EngSprite;
    // Objects and sprites are paired by index. An entry without an image or a sprite is logged and
    // skipped, so the ones after it still get their own picture.
    for (size_t i = 0; i < ChangeObj.size(); ++i) {
        auto* image = ChangeObj[i].component<engine::UiImage>();
        if (!image || i >= sprites.size()) {
            engine::log("LogoControl :: ChangeObj[" + std::to_string(i) + "] has no picture to change........");
            continue;
        }
        image->sprite = sprites[i];
    }
}

void LogoControl::onFirstFrame() {
    count = 0;
    startSequence("AcitveLogo", AcitveLogo());
}

engine::Sequence LogoControl::AcitveLogo() {
    if (auto* snd = sndZumzumHangul.get()) snd->PlayOneShot();
    ActiveScaleTitle(scaleTitle);
    co_await wait(delayTime_Train);
    auto* appear = objTrain.component<AppearUIObject>();
    if (!appear) {
        engine::log("LogoControl :: AcitveLogo - objTrain has no AppearUIObject........");
        co_return;
    }
    appear->MoveObject();
}

void LogoControl::ActiveScaleTitle(engine::Vec3 scalePos) {
    engine::Object* title = objTitle.get();
    if (!title) return;
    // One leg takes half of scaleTime_Title, so out and back together take the whole. The callback
    // is found by its name, which has to match the method registered below.
    engine::scaleTo(*title, scalePos, scaleTime_Title * 0.5f).ease(engine::Ease::Linear).onComplete(this, "EndScaleTitle");
}

// Each finished leg raises the count: odd sends the title back to scale 1, even sends it out to
// scaleTitle. With maxCount_Title 2 the limit is 4, so counts 1, 2 and 3 start another leg and 4
// stops after two full pulses.
void LogoControl::EndScaleTitle() {
    if (count < std::numeric_limits<int>::max()) ++count;
    // Counted wide: twice the largest int a scene may give is past an int.
    if (count < 2LL * maxCount_Title) {
        ActiveScaleTitle(count % 2 == 1 ? engine::Vec3(1, 1, 1) : scaleTitle);
        return;
    }
    // With maxCount_Title 0 the pulse stops after its first outward leg, so the scale has to be
    // put back here.
    if (engine::Object* title = objTitle.get()) title->transform().localScale = engine::Vec3(1, 1, 1);
}

void LogoControl::ActiveFadeOut() { isFadeOut = true; }

void LogoControl::onFrame() {
    // isCheck drops as soon as the train is ready, so the train starts the darkening once.
    // ActiveFadeOut can start it without the train.
    if (isCheck) {
        auto* appear = objTrain.component<AppearUIObject>();
        if (appear && appear->isAbleToTouch) {
            isCheck = false;
            isFadeOut = true;
        }
    }
    if (!isFadeOut) return;
    // The step is per frame, not per second: from 0, a step of 0.01 takes about forty frames to
    // pass 0.4. gapColorAlpha must be positive or the scene never leaves.
    colorFadeOut.a += gapColorAlpha;
    if (colorFadeOut.a <= 0.4f) {
        if (auto* image = objFadeOut.component<engine::UiImage>()) image->color = colorFadeOut;
        return;
    }
    // Cleared before leaving, so frames that still run during the scene change do not ask for home
    // again.
    isFadeOut = false;
    PlayerPrefsDataControl::GoHome();
}

HANGUL_REGISTER(LogoControl) {
    type.field("objTrain", &LogoControl::objTrain)
        .field("objTitle", &LogoControl::objTitle)
        .field("sndZumzumHangul", &LogoControl::sndZumzumHangul)
        .field("scaleTitle", &LogoControl::scaleTitle)
        .field("scaleTime_Title", &LogoControl::scaleTime_Title)
        .field("maxCount_Title", &LogoControl::maxCount_Title)
        .field("delayTime_Train", &LogoControl::delayTime_Train)
        .field("objFadeOut", &LogoControl::objFadeOut)
        .field("gapColorAlpha", &LogoControl::gapColorAlpha)
        .field("isCheck", &LogoControl::isCheck)
        .field("isFadeOut", &LogoControl::isFadeOut)
        .field("colorFadeOut", &LogoControl::colorFadeOut)
        .field("count", &LogoControl::count)
        .field("LanguageNumber", &LogoControl::LanguageNumber)
        .field("ChangeObj", &LogoControl::ChangeObj)
        .field("KorSprite", &LogoControl::KorSprite)
        .field("EngSprite", &LogoControl::EngSprite)
        .op("AcitveLogo", &LogoControl::AcitveLogo)
        .op("ActiveScaleTitle", &LogoControl::ActiveScaleTitle)
        .op("EndScaleTitle", &LogoControl::EndScaleTitle)
        .op("ActiveFadeOut", &LogoControl::ActiveFadeOut);
}
