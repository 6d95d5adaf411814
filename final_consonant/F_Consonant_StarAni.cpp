/*
 * Fades its object to half opacity and back in an endless sequence started on the first frame.
 */
#include "final_consonant/F_Consonant_StarAni.hpp"

#include "engine/core/Random.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/tween/TweenSystem.hpp"

void F_Consonant_StarAni::onFirstFrame() { startSequence("StarTwinkle", StarTwinkle()); }

engine::Sequence F_Consonant_StarAni::StarTwinkle() {
    for (;;) {
        // One draw times both fades: at 1.5 the star dims for 1.5 s and brightens for 1.5 s.
        speedtime = engine::Random::shared().range(1.0f, 2.0f);
        engine::fadeTo(object(), 0.5f, speedtime).ease(engine::Ease::OutQuad);
        co_await wait(speedtime);
        engine::fadeTo(object(), 1.0f, speedtime).ease(engine::Ease::OutQuad);
        co_await wait(speedtime);
    }
}

HANGUL_REGISTER(F_Consonant_StarAni) {
    type.field("speedtime", &F_Consonant_StarAni::speedtime).op("StarTwinkle", &F_Consonant_StarAni::StarTwinkle);
}
