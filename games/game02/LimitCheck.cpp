/*
 * Tells the game controller when this object, seen from the camera, passes over one of two tagged
 * colliders. Each frame turns the object's screen position into a ray and looks at the collider it
 * hits. The two flags latch, so each event is reported once until its flag is cleared from
 * outside.
 */
#include "games/game02/LimitCheck.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/UiRect.hpp"
#include "games/game02/GameCtrl_02.hpp"

void LimitCheck::onFirstFrame() {
    if (engine::Object* cam = runtime().find("Main Camera")) GameCamera = engine::Ref<engine::Camera>(cam->get<engine::Camera>());
    if (engine::Object* ctrl = runtime().find("GameCtrl")) Ctrl02 = engine::Ref<GameCtrl_02>(ctrl->get<GameCtrl_02>());
    if (!GameCamera) engine::log("LimitCheck :: Start - Main Camera is not there........");
    if (!Ctrl02) engine::log("LimitCheck :: Start - GameCtrl is not there........");
}

engine::Vec3 LimitCheck::ScreenPoint(const engine::Camera& camera) const {
    if (auto* rect = object().get<engine::UiRect>()) {
        const engine::Vec2 p = rect->screenCentre();
        return {p.x, p.y, 0};
    }
    return camera.worldToScreenPoint(object().transform().position());
}

void LimitCheck::onFrame() {
    if (isChecking) return;
    engine::Camera* camera = GameCamera.get();
    if (!camera) return;
    const engine::Ray ray = camera->screenPointToRay(ScreenPoint(*camera));
    if (!engine::Physics::Raycast(ray, engine::Physics::kInfinity, hit)) return;
    // While the time scale is 0 a hit is dropped without setting a flag, so it is still reported
    // if the ray meets the same collider once time runs again.
    if (runtime().time().timeScale == 0) return;
    engine::Object* what = hit.object.get();
    if (!what) return;
    GameCtrl_02* ctrl = Ctrl02.get();
    // Reaching the limit ends all checking, the danger warning included, whereas the warning
    // leaves the limit check running.
    if (what->tag() == "Game2limitPoint") {
        if (ctrl) ctrl->limitActive();
        isChecking = true;
    } else if (what->tag() == "Game2DangerPoint" && !isDangerChecking) {
        if (ctrl) ctrl->EffectPlay(ctrl->EffectSound, "Danger");
        isDangerChecking = true;
    }
}

HANGUL_REGISTER(LimitCheck) {
    using T = LimitCheck;
    type.field("GameCamera", &T::GameCamera)
        .field("Ctrl02", &T::Ctrl02)
        .field("isChecking", &T::isChecking)
        .field("isDangerChecking", &T::isDangerChecking);
}
