/*
 * Drags test objects with one finger and records the zone under it. CheckTouchInput works as a
 * two-state machine on isMove: a touch on a listed target starts a drag, later frames move the
 * object by the finger's travel, and the release ends it. FindZone runs after a move and on
 * release, and reports through IsSuccess. The finger and its screen point live in TouchControl's
 * static fields.
 */
#include "common/TouchTest.hpp"

#include <algorithm>
#include <string>

#include "common/TouchControl.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/reflect/Registration.hpp"

namespace {

// A null object can match an empty reference in the list, so callers test the object as well as
// the index.
int indexOf(const std::vector<engine::Ref<engine::Object>>& list, const engine::Object* o) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == o) return static_cast<int>(i);
    return -1;
}

}  // namespace

void TouchTest::onFrame() {
    if (isInputUser) CheckTouchInput();
}

void TouchTest::IsSuccess(int index) {
    successIndex = index;
    engine::log("TouchTest :: IsSuccess - successIndex=" + std::to_string(index));
}

void TouchTest::FindZone(const engine::Ray& ray) {
    engine::Ray through = ray;
    const engine::Object* grabbed = targetIndex >= 0 && targetIndex < static_cast<int>(targetObject.size())
                                        ? targetObject[targetIndex].get()
                                        : nullptr;
    // A few steps past whatever lies in front is plenty for a test scene's handful of objects.
    for (int step = 0; step < 8; ++step) {
        // Written to hit2, so `hit` keeps the touch that began the drag.
        if (!engine::Physics::Raycast(through, engine::Physics::kInfinity, hit2)) return;
        engine::Object* o = hit2.object.get();
        // The first object that is not the dragged one ends the search, whether it is a zone or
        // not.
        if (o && o != grabbed) {
            const int zone = indexOf(successObject, o);
            // Only a change of zone is reported; moving off a zone into empty space keeps the last
            // index.
            if (o->compareTag("SuccessZone") && zone >= 0 && zone != successIndex) IsSuccess(zone);
            return;
        }
        through.origin = hit2.point + through.direction * 0.001f;
    }
}

void TouchTest::CheckTouchInput() {
    engine::Camera* camera = GameCamera.get();
    if (!camera) return;
    engine::Ray ray;
    if (!isMove) {
        if (!TouchControl::GetTouch(camera, ray)) return;
        if (!engine::Physics::Raycast(ray, engine::Physics::kInfinity, hit)) return;
        // A time scale of 0 refuses new grabs; a drag already under way goes on.
        if (runtime().time().timeScale == 0) return;
        engine::Object* o = hit.object.get();
        const int index = indexOf(targetObject, o);
        if (!o || !o->compareTag("TargetPoint") || index < 0) return;
        targetIndex = index;
        // Both points start equal, so the first drag frame moves the object only by the travel
        // since the touch.
        posNowMouse = posPrevMouse = TouchControl::screenPoint;
        isMove = true;
        return;
    }
    // Release is looked at before drag, and the zone is searched from where the finger lifted.
    if (TouchControl::GetTouchRelease(camera, ray)) {
        FindZone(ray);
        isMove = false;
        return;
    }
    if (!TouchControl::GetDrag(camera, ray)) return;
    posNowMouse = TouchControl::screenPoint;
    posDistance = {0, 0, 0};
    if (posNowMouse == posPrevMouse) return;
    engine::Object* grabbed = targetObject[targetIndex].get();
    if (!grabbed) {
        isMove = false;
        return;
    }
    // Both screen points at the grabbed object's depth, so it keeps to its plane under the finger.
    const float depth = camera->worldToScreenPoint(grabbed->transform().position()).z;
    const engine::Vec3 now = camera->screenToWorldPoint({posNowMouse.x, posNowMouse.y, depth});
    const engine::Vec3 prev = camera->screenToWorldPoint({posPrevMouse.x, posPrevMouse.y, depth});
    posDistance = now - prev;
    // Adds the travel rather than jumping to the finger, so the object keeps the offset at which
    // it was grabbed.
    grabbed->transform().setPosition(grabbed->transform().position() + posDistance);
    FindZone(ray);
    posPrevMouse = posNowMouse;
}

HANGUL_REGISTER(TouchTest) {
    type.field("isInputUser", &TouchTest::isInputUser)
        .field("GameCamera", &TouchTest::GameCamera)
        .field("targetObject", &TouchTest::targetObject)
        .field("successObject", &TouchTest::successObject)
        .field("isMove", &TouchTest::isMove)
        .field("posNowMouse", &TouchTest::posNowMouse)
        .field("posPrevMouse", &TouchTest::posPrevMouse)
        .field("posDistance", &TouchTest::posDistance)
        .field("targetIndex", &TouchTest::targetIndex)
        .field("successIndex", &TouchTest::successIndex)
        .op("CheckTouchInput", &TouchTest::CheckTouchInput)
        .op("IsSuccess", &TouchTest::IsSuccess);
}
