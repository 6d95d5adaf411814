/*
 * Steps a UI text through aryChangeTexts on a timer. onEnable starts at the first wording, onFrame
 * adds up frame time and moves on while isLoading holds, and SetNetworkError clears that flag so
 * its error wording is not cycled away.
 */
#include "common/ChangeTimeText.hpp"

#include "common/EffectTime.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

void ChangeTimeText::show(size_t index) {
    engine::UiText* text = textOrg.get();
    if (text && index < aryChangeTexts.size()) text->text = aryChangeTexts[index];
}

void ChangeTimeText::onEnable() {
    if (!textOrg) textOrg = engine::Ref<engine::UiText>(object().get<engine::UiText>());
    show(0);
    count = 0;
    waitTime = 0;
    if (isAwakePlay) isLoading = true;
}

void ChangeTimeText::onDisable() {
    if (!textOrg) return;
    count = 0;
    waitTime = 0;
    // Left on, so the next enable cycles again even without isAwakePlay or after SetNetworkError
    // had stopped it.
    isLoading = true;
    show(0);
}

void ChangeTimeText::onFrame() {
    // A single wording has nothing to switch to, so the timer does not run either.
    if (!isLoading || aryChangeTexts.size() < 2) return;
    waitTime += static_cast<float>(runtime().time().deltaTime);
    if (!EffectTime::reached(waitTime, changeTime)) return;
    waitTime = 0;
    // Wraps back to the first wording: with three texts count runs 0, 1, 2, 0.
    count = count + 1 >= static_cast<int>(aryChangeTexts.size()) ? 0 : count + 1;
    show(static_cast<size_t>(count));
}

void ChangeTimeText::SetNetworkError(int errorType) {
    isLoading = false;
    engine::UiText* text = textOrg.get();
    if (!text) return;
    if (errorType == 1)
        text->text = "네트워크 오류";
    else if (errorType == 0)
        text->text = "파일읽기 오류";
}

HANGUL_REGISTER(ChangeTimeText) {
    type.field("textOrg", &ChangeTimeText::textOrg)
        .field("aryChangeTexts", &ChangeTimeText::aryChangeTexts)
        .field("changeTime", &ChangeTimeText::changeTime)
        .field("isAwakePlay", &ChangeTimeText::isAwakePlay)
        .field("count", &ChangeTimeText::count)
        .field("waitTime", &ChangeTimeText::waitTime)
        .field("isLoading", &ChangeTimeText::isLoading)
        .op("SetNetworkError", &ChangeTimeText::SetNetworkError);
}
