/*
 * Supplies the shared part of objects that move by themselves: remembering the start pose, running
 * the derived Step each frame while not blocked, and gliding back on request. The glide first
 * blocks Step and stops running tweens, then starts its own, whose completion calls MoveEnd by
 * name. The remaining functions are tools for a derived Step: turning, swinging along one axis and
 * testing a point against a boundary. They work on `movePos` and `moveAngle`, the running copies
 * of the pose taken at the first frame.
 */
#include "story/PathMover.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/tween/TweenSystem.hpp"

void PathMover::onFirstFrame() {
    engine::Transform& tr = transform();
    orgPos = tr.position();
    // `orgPos` stays in world space for the return glide, while `movePos` is in whichever space
    // the derived mover writes back. Mixing the two would make an object under a moved parent jump
    // on its first step.
    movePos = keepsLocalPosition() ? tr.localPosition : orgPos;
    orgAngle = tr.eulerAngles();
    moveAngle = orgAngle;
    isTrunRight = engine::Random::shared().range(0, 2) == 1;
}

void PathMover::onFrame() {
    if (isProcessBlock) return;
    Step();
}

void PathMover::MoveStop() {
    isProcessBlock = true;
    engine::stopTweens(object());
}

void PathMover::MoveOriginalPos(engine::Vec3 pos) {
    // Must come before the new tweens: stopping afterwards would end them too, and an unblocked
    // Step could go on writing the pose against the glide. The turn takes half the time of the
    // move, so it is over before MoveEnd runs.
    MoveStop();
    engine::rotateTo(object(), returnAngle(), 0.5f).ease(engine::Ease::Linear).name(tweenName("Rotate"));
    engine::moveTo(object(), pos, 1.0f)
        .ease(engine::Ease::Linear)
        .name(tweenName("Move"))
        .onComplete(this, "MoveEnd");
}

void PathMover::MoveOriginalPos() {
    MoveOriginalPos(orgPos);
}

void PathMover::MoveEnd() {
    const auto& children = object().children();
    if (children.empty()) {
        engine::log(std::string(typeName()) + " :: MoveEnd - " + object().name() + " has no child to hide");
        return;
    }
    children.front()->setActive(false);
}

// For an object with handle index 12, "Move" becomes "Move12".
std::string PathMover::tweenName(const char* what) const {
    return what + std::to_string(object().handle().index);
}

engine::Bounds PathMover::colliderBounds() const {
    const auto* box = object().get<engine::BoxCollider>();
    // Without a collider the result is a box of no size at the object's position, so callers still
    // get a usable centre.
    if (!box) return {transform().position(), {0, 0, 0}};
    const glm::mat4 m = transform().worldMatrix();
    engine::Vec3 lo(std::numeric_limits<float>::max());
    engine::Vec3 hi(std::numeric_limits<float>::lowest());
    // Bits 0, 1 and 2 of `corner` pick the side on x, y and z: corner 5 is +x, -y, +z. All eight
    // are transformed because under rotation any of them may become an extreme of the world box.
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vec3 sign((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                                (corner & 4) ? 0.5f : -0.5f);
        const engine::Vec3 p(m * engine::Vec4(box->center + box->size * sign, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return engine::Bounds::fromMinMax(lo, hi);
}

bool PathMover::insideBoundary(const engine::Ref<engine::Object>& boundary, const engine::Vec3& point,
                               int turnAxis) {
    const auto* renderer = boundary.component<engine::Renderer>();
    // A boundary without a renderer contains nothing, so the answer is false for every point.
    if (!renderer) return false;
    const engine::Bounds b = renderer->bounds();
    const engine::Vec3 lo = b.min(), hi = b.max();
    for (int a = 0; a < 3; ++a)
        if (a != turnAxis && (point[a] < lo[a] || point[a] > hi[a])) return false;
    return true;
}

void PathMover::turnAbout(int axis, float degrees) {
    // The angle is accumulated in `moveAngle` and not read back from the transform, since Euler
    // angles recovered from a rotation may come back as a different but equivalent triple.
    moveAngle[axis] += isTrunRight ? -degrees : degrees;
    transform().setEulerAngles(moveAngle);
}

void PathMover::wobble(int axis, float step, int& count, int countMax) {
    if (count < countMax)
        movePos[axis] += step;
    else if (count < 2 * countMax)
        movePos[axis] -= step;
    transform().localPosition = movePos;
    // With `countMax` 50, counts 0 to 49 step out, 50 to 99 step back, and the count returns to 0
    // after 100 frames. Equal steps then end where they began. A `countMax` of 0 leaves the
    // position alone and keeps the count at 0.
    if (++count >= 2 * countMax) count = 0;
}

engine::Vec3 PathMover::up() const {
    return transform().rotation() * engine::Vec3(0, 1, 0);
}
engine::Vec3 PathMover::right() const {
    return transform().rotation() * engine::Vec3(1, 0, 0);
}

HANGUL_REGISTER(PathMover) {
    type.field("isProcessBlock", &PathMover::isProcessBlock)
        .field("orgPos", &PathMover::orgPos)
        .field("movePos", &PathMover::movePos)
        .field("orgAngle", &PathMover::orgAngle)
        .field("moveAngle", &PathMover::moveAngle)
        .field("isTrunRight", &PathMover::isTrunRight)
        .op("MoveStop", &PathMover::MoveStop)
        .op("MoveOriginalPos", engine::overload<engine::Vec3>(&PathMover::MoveOriginalPos))
        .op("MoveOriginalPos", engine::overload<>(&PathMover::MoveOriginalPos))
        .op("MoveEnd", &PathMover::MoveEnd);
}
