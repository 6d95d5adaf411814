/*
 * Launches the result stars each time the component is enabled. VictoryEvent switches the stars on
 * in turn, sends each along its numbered path and starts a StarFly for it, which waits out the
 * flight and passes the star to StarFree for the exit path. StarClick and StarFly share clicked_:
 * a tap marks the star there, so its pending StarFly leaves it where it stopped.
 */
#include "games/game02/StarEffectCtrl.hpp"

#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/Button.hpp"
#include "games/game02/GameCtrl_02.hpp"
#include "games/game02/TweenPath.hpp"

namespace {
// Path speeds in world units a second.
constexpr float kOutSpeed = 25 * GameCtrl_02::kCanvasUnitsPerUnit;
// At 75 canvas units to a world unit this is 750 a second, against 1875 on the way out.
constexpr float kExitSpeed = 10 * GameCtrl_02::kCanvasUnitsPerUnit;
// After this star the rest wait a whole second, so the last ones come as a second burst.
constexpr size_t kBurstEnd = 5;
}  // namespace

void StarEffectCtrl::onEnable() { startSequence("VictoryEvent", VictoryEvent()); }

engine::Sequence StarEffectCtrl::VictoryEvent() {
    engine::log("VictoryEvent");
    // Cleared on every run, so taps from an earlier showing do not hold stars back.
    clicked_.assign(StarBend.size(), false);
    for (size_t i = 0; i < StarBend.size(); ++i) {
        if (engine::Object* star = StarBend[i].get()) {
            star->setActive(true);
            // Path names count from 1: star 0 flies along "test1". Without such a path the flight
            // time is 0 and the star goes straight on to its exit path.
            const TweenPath* path = TweenPath::Find("test" + std::to_string(i + 1));
            const double seconds = path ? path->MoveAlong(*star, kOutSpeed) : 0;
            startSequence("StarFly", StarFly(static_cast<int>(i), seconds));
        }
        // Stars 0 to 5 start 0.02 seconds apart, and star 6 follows star 5 a full second later.
        co_await wait(i == kBurstEnd ? 1.0 : 0.02);
    }
}

engine::Sequence StarEffectCtrl::StarFly(int index, double seconds) {
    co_await wait(seconds);
    // A star tapped on its way has stopped for good.
    if (index < static_cast<int>(clicked_.size()) && !clicked_[index] && index < static_cast<int>(StarBend.size()))
        StarFree(StarBend[index]);
}

void StarEffectCtrl::StarFree(engine::Ref<engine::Object> obj) {
    engine::Object* star = obj.get();
    if (!star) return;
    auto* own = star->get<TweenPath>();
    // The star's own component only supplies the name; the path flown is the first live one that
    // Find meets under it. With none, the star stays where it is.
    const TweenPath* exit = own ? TweenPath::Find(own->pathName) : nullptr;
    if (exit) exit->MoveAlong(*star, kExitSpeed);
}

void StarEffectCtrl::StarClick(int num) {
    if (num < 0 || num >= static_cast<int>(StarImage.size()) || num >= static_cast<int>(StarBend.size())) return;
    if (num < static_cast<int>(clicked_.size())) clicked_[num] = true;
    if (engine::Object* image = StarImage[num].get()) {
        // Switched off so that a second tap on the button does not play the sound again.
        if (auto* button = image->get<engine::Button>()) button->interactable = false;
        if (auto* ani = image->get<engine::Animator>()) ani->setEnabled(true);
    }
    if (engine::Object* star = StarBend[num].get()) {
        engine::stopTweens(*star);
        if (auto* sound = star->get<engine::AudioSource>()) sound->Play();
    }
}

HANGUL_REGISTER(StarEffectCtrl) {
    using T = StarEffectCtrl;
    type.field("StarBend", &T::StarBend)
        .field("StarImage", &T::StarImage)
        .op("StarClick", &T::StarClick)
        .op("StarFree", &T::StarFree)
        .op("VictoryEvent", &T::VictoryEvent);
}
