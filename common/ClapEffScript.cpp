/*
 * Plays four line objects that grow, vanish and start over, while the whole effect is turned to
 * the camera every frame. onFirstFrame keeps the starting positions, and onFixedStep drives the
 * cycle from _fDeltaTime: growth up to 0.1, hidden until 0.3, then a restart or, with isLive set,
 * the destruction of the object.
 */
#include "common/ClapEffScript.hpp"

#include <array>

#include "common/CameraFacing.hpp"
#include "common/EffectTime.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

// The positions are saved because onFixedStep raises localPosition.y and needs the original one
// back at each restart. Both arrays must keep the same order.
void ClapEffScript::onFirstFrame() {
    engine::Vec3* first[] = {&clapset1FirstPosition, &clapset2FirstPosition, &clapset3FirstPosition,
                             &clapset4FirstPosition};
    const engine::Ref<engine::Object>* lines[] = {&Clapset1, &Clapset2, &Clapset3, &Clapset4};
    for (int i = 0; i < 4; ++i)
        if (engine::Object* o = lines[i]->get()) *first[i] = o->transform().localPosition;
}

void ClapEffScript::onFrame() {
    CameraFacing::turn(transform());
}

void ClapEffScript::onFixedStep() {
    const float dt = static_cast<float>(runtime().time().fixedDeltaTime);
    _fDeltaTime += dt;
    const std::array<engine::Object*, 4> lines = {Clapset1.get(), Clapset2.get(), Clapset3.get(),
                                                  Clapset4.get()};
    if (!EffectTime::reached(_fDeltaTime, 0.1f)) {
        for (engine::Object* o : lines) {
            if (!o) continue;
            auto& t = o->transform();
            t.localScale.x += dt * _fScaleAccel_x;
            t.localScale.z += dt * _fScaleAccel_z;
            // The line rises by as much as its z scale grows: at a rate of 2 and a step of 0.02,
            // both gain 0.04.
            t.localPosition.y += dt * _fScaleAccel_z;
        }
        return;
    }
    for (engine::Object* o : lines)
        if (o) o->setActive(false);
    if (!EffectTime::reached(_fDeltaTime, 0.3f)) return;
    const engine::Vec3 first[] = {clapset1FirstPosition, clapset2FirstPosition, clapset3FirstPosition,
                                  clapset4FirstPosition};
    _fDeltaTime = 0;
    for (int i = 0; i < 4; ++i) {
        if (!lines[static_cast<size_t>(i)]) continue;
        engine::Object& o = *lines[static_cast<size_t>(i)];
        o.setActive(true);
        o.transform().localPosition = first[i];
        // Restarts use this fixed scale, so the scale set in the scene counts for the first cycle
        // only.
        o.transform().localScale = {0.1f, 0.1f, 0.1f};
    }
    if (isLive) runtime().destroy(object());
}

HANGUL_REGISTER(ClapEffScript) {
    using C = ClapEffScript;
    type.field("Clapset1", &C::Clapset1)
        .field("Clapset2", &C::Clapset2)
        .field("Clapset3", &C::Clapset3)
        .field("Clapset4", &C::Clapset4)
        .field("isLive", &C::isLive)
        .field("_fScaleAccel_z", &C::_fScaleAccel_z)
        .field("_fScaleAccel_x", &C::_fScaleAccel_x)
        .field("_fDeltaTime", &C::_fDeltaTime)
        .field("clapset1FirstPosition", &C::clapset1FirstPosition)
        .field("clapset2FirstPosition", &C::clapset2FirstPosition)
        .field("clapset3FirstPosition", &C::clapset3FirstPosition)
        .field("clapset4FirstPosition", &C::clapset4FirstPosition);
}
