/*
 * Shows one guide picture at a time from a list chosen by language. GuideSetting picks the list
 * and opens page 0; the arrow handlers play a sound and start ActiveGuide, which waits and then
 * calls SetGuide. SetGuide alone changes the page, the arrows and guideIndex, so these stay in
 * step.
 */
#include "shell/SubGuideControl.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "shell/MainLocalizeControl.hpp"

void SubGuideControl::GuideSetting() {
    // Without a localizer, spritesGuide keeps the pictures it already has. Every language other
    // than Vietnamese gets KoreaGuide.
    if (auto* localize = LocalizeCtrl.component<MainLocalizeControl>())
        spritesGuide = localize->language() == Language::Vietnamese ? VitnamGuide : KoreaGuide;
    SetGuide(0);
}

void SubGuideControl::SetGuide(int index) {
    const int count = static_cast<int>(spritesGuide.size());
    // Returns before anything is touched, so a bad index or an empty list leaves the picture and
    // arrows as they were. A right touch on a one-page guide ends here with index 1.
    if (index < 0 || index >= count) {
        engine::log("SubGuideControl::SetGuide - GuideIndex is Over..............index = " + std::to_string(index));
        return;
    }
    // Page 0 offers only the way on, even when it is also the last page.
    const bool left = index != 0;
    // With three pages, page 0 shows right, page 1 both and page 2 left.
    const bool right = index == 0 || index != count - 1;
    if (btnLeft) btnLeft->setActive(left);
    if (btnRight) btnRight->setActive(right);
    guideIndex = index;
    if (auto* img = imgGuide.get()) img->sprite = spritesGuide[index];
}

void SubGuideControl::OnTouchLeft() {
    if (auto* s = sndButtonTouch.get()) s->PlayOneShot();
    startSequence("ActiveGuide", ActiveGuide(guideIndex - 1));
}

void SubGuideControl::ONTouchRight() {
    if (auto* s = sndButtonTouch.get()) s->PlayOneShot();
    // The target is fixed at the touch, but guideIndex moves only after the delay: two quick
    // touches on page 1 both ask for page 2.
    startSequence("ActiveGuide", ActiveGuide(guideIndex + 1));
}

engine::Sequence SubGuideControl::ActiveGuide(int index) {
    co_await wait(delayTime);
    SetGuide(index);
}

HANGUL_REGISTER(SubGuideControl) {
    using S = SubGuideControl;
    type.field("imgGuide", &S::imgGuide)
        .field("spritesGuide", &S::spritesGuide)
        .field("btnLeft", &S::btnLeft)
        .field("btnRight", &S::btnRight)
        .field("guideIndex", &S::guideIndex)
        .field("delayTime", &S::delayTime)
        .field("sndButtonTouch", &S::sndButtonTouch)
        .field("KoreaGuide", &S::KoreaGuide)
        .field("VitnamGuide", &S::VitnamGuide)
        .field("LocalizeCtrl", &S::LocalizeCtrl)
        .op("GuideSetting", &S::GuideSetting)
        .op("SetGuide", &S::SetGuide)
        .op("OnTouchLeft", &S::OnTouchLeft)
        .op("ONTouchRight", &S::ONTouchRight)
        .op("ActiveGuide", &S::ActiveGuide);
}
