/*
 * Adds up fixed steps until changeTime is reached, then swaps the sprites and counts the change.
 * The counter serves twice: its parity picks the look, and its size ends a limited run.
 */
#include "trace/ChangeSprite.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

namespace {
// Fixed steps of 0.02 s added up in single precision fall a hair short of 0.5 after 25 steps.
constexpr float kStepSlack = 1e-4f;
}  // namespace

void ChangeSprite::onEnable() {
    waitTime = 0;
    isActive = true;
    maxCount = 0;
}

void ChangeSprite::onDisable() {
    isActive = false;
    waitTime = 0;
    maxCount = 0;
}

void ChangeSprite::onFixedStep() {
    if (!isActive) return;
    waitTime += runtime().time().fixedDeltaTime;
    if (waitTime + kStepSlack < changeTime) return;
    waitTime = 0;
    // Even counts show spriteChange and odd ones spriteBasic. With a changeCount of 5, changes 0,
    // 2 and 4 show spriteChange, so the run ends on it.
    Show((maxCount % 2 == 0) != isReverse);
    ++maxCount;
    if (changeCount > 0) {
        if (maxCount >= changeCount) setEnabled(false);
    } else if (maxCount == 2) {
        // Wrapping at 2 keeps the parity right while an endless run never overflows the counter.
        maxCount = 0;
    }
}

void ChangeSprite::Show(bool changed) {
    const auto& sprites = changed ? spriteChange : spriteBasic;
    // The shorter list sets the limit: images without a matching sprite keep theirs.
    for (size_t k = 0; k < imageBasic.size() && k < sprites.size(); ++k)
        if (engine::UiImage* image = imageBasic[k].get()) image->sprite = sprites[k];
}

HANGUL_REGISTER(ChangeSprite) {
    using C = ChangeSprite;
    type.field("imageBasic", &C::imageBasic)
        .field("spriteChange", &C::spriteChange)
        .field("spriteBasic", &C::spriteBasic)
        .field("changeTime", &C::changeTime)
        .field("changeCount", &C::changeCount)
        .field("isReverse", &C::isReverse)
        .field("isActive", &C::isActive)
        .field("waitTime", &C::waitTime)
        .field("maxCount", &C::maxCount);
}
