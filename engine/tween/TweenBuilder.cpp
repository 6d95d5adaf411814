/*
 * Each option looks its tween up again by id and writes to it at once, so a handle holds no
 * pointer that could dangle when the list of tweens grows. If the lookup fails, the option is
 * dropped and the chain goes on.
 */
#include "engine/tween/TweenBuilder.hpp"

#include "engine/tween/TweenSystem.hpp"

namespace engine {

TweenBuilder& TweenBuilder::ease(Ease curve) {
    if (Tween* t = system_.find(id_)) t->curve = curve;
    return *this;
}

TweenBuilder& TweenBuilder::delay(float seconds) {
    if (Tween* t = system_.find(id_)) t->delay = TweenSystem::sanitizeSeconds(seconds);
    return *this;
}

TweenBuilder& TweenBuilder::loop(TweenLoop type, int loops) {
    if (Tween* t = system_.find(id_)) {
        t->loop = type;
        // Any negative count is stored as -1, the mark for endless; 0 is kept here and raised to
        // one cycle when the tween runs.
        t->loops = loops < 0 ? -1 : loops;
    }
    return *this;
}

TweenBuilder& TweenBuilder::name(std::string name) {
    if (Tween* t = system_.find(id_)) t->name = std::move(name);
    return *this;
}

TweenBuilder& TweenBuilder::onComplete(Component* owner, std::string operation) {
    if (Tween* t = system_.find(id_)) t->onComplete = TweenCall(owner, std::move(operation));
    return *this;
}

TweenBuilder& TweenBuilder::onUpdate(Component* owner, std::string operation) {
    if (Tween* t = system_.find(id_)) t->onUpdate = TweenCall(owner, std::move(operation));
    return *this;
}

TweenBuilder& TweenBuilder::orient() {
    if (Tween* t = system_.find(id_)) t->orient = true;
    return *this;
}

}  // namespace engine
