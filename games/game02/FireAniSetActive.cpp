/*
 * Resets a ball between uses in two independent steps: SetOff hides it and copies position and
 * scale from the rest rect, and SetTextOff empties its label.
 */
#include "games/game02/FireAniSetActive.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/UiText.hpp"

void FireAniSetActive::SetOff() {
    // A rush toward Zodo still under way would carry the ball off again, and back in across the line.
    engine::stopTweens(object());
    object().setActive(false);
    if (auto* ani = object().get<engine::Animator>()) ani->SetTrigger("Idle");
    engine::UiRect* rest = PosIni.get();
    auto* rect = object().get<engine::UiRect>();
    // Without a rest rect, or a rect of its own, the ball is still hidden but keeps its position
    // and scale.
    if (rest && rect) {
        rect->anchoredPosition = rest->anchoredPosition;
        object().transform().localScale = rest->object().transform().localScale;
    }
}

// Clears just the one text the search returns; other labels below the ball stay.
void FireAniSetActive::SetTextOff() {
    if (auto* text = object().getInChildren<engine::UiText>(true)) text->text.clear();
}

HANGUL_REGISTER(FireAniSetActive) {
    using T = FireAniSetActive;
    type.field("PosIni", &T::PosIni).op("SetOff", &T::SetOff).op("SetTextOff", &T::SetTextOff);
}
