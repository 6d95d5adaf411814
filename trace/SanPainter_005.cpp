/*
 * Moves the pen by the finger's last step, then casts a ray from the finger to find the texture
 * point to paint. Both stored positions must shift after the pen has moved, which is what keeps it
 * one frame behind.
 */
#include "trace/SanPainter_005.hpp"

#include "common/TouchControl.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Camera.hpp"

void SanPainter_005::onFirstFrame() {
    LetterPainter::onFirstFrame();
    CreatePaintPanel();
}

void SanPainter_005::startStroke(const engine::Vec3& finger) {
    // Equal positions make the first drag frame move the pen by nothing, instead of by the jump
    // from the previous stroke's end.
    currentMousePosition = lastMousePosition = finger;
    LetterPainter::startStroke(finger);
}

bool SanPainter_005::DetectPaintableTex() {
    if (!TouchControl::IsTouchDrag()) return false;
    const engine::Camera* camera = object().get<engine::Camera>();
    engine::Object* pen = GuidePen.get();
    if (camera && pen) {
        // Both screen points are unprojected at the pen's own depth, so their difference is a
        // world distance where the pen stands.
        const float depth = camera->worldToScreenPoint(pen->transform().position()).z;
        const engine::Vec3 to = camera->screenToWorldPoint({currentMousePosition.x, currentMousePosition.y, depth});
        const engine::Vec3 from = camera->screenToWorldPoint({lastMousePosition.x, lastMousePosition.y, depth});
        pen->transform().setPosition(pen->transform().position() + (to - from));
    }
    const engine::Vec3 finger = TouchControl::GetScreenPoint();
    // With the finger at x 100, 110, then 130, the third frame moves the pen by the 100 to 110
    // step.
    lastMousePosition = currentMousePosition;
    currentMousePosition = finger;
    engine::RaycastHit hit;
    if (!CastFromCamera(object(), {finger.x + Offset.x, finger.y + Offset.y, finger.z}, hit)) return false;
    isMove = true;
    return takeTexturePoint(hit);
}

HANGUL_REGISTER(SanPainter_005) {
    using T = SanPainter_005;
    type.base<OnePenPainter>()
        .field("currentMousePosition", &T::currentMousePosition)
        .field("lastMousePosition", &T::lastMousePosition);
    LetterPainter::RegisterFinger(type);
}
