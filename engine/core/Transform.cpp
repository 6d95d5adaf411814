/*
 * Derives world values by recursing through the parents up to a root, where local and world
 * coincide; the setters undo the parent's part and write only the local fields.
 */
#include "engine/core/Transform.hpp"

#include "engine/core/Object.hpp"

namespace engine {

const Transform* Transform::parentTransform() const {
    Object* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

glm::mat4 Transform::localMatrix() const {
    // A point is scaled first, then rotated, then moved, because each glm step multiplies on the
    // right.
    glm::mat4 m = glm::translate(glm::mat4(1), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 Transform::worldMatrix() const {
    const Transform* p = parentTransform();
    return p ? p->worldMatrix() * localMatrix() : localMatrix();
}

Vec3 Transform::position() const {
    const Transform* p = parentTransform();
    return p ? p->transformPoint(localPosition) : localPosition;
}

void Transform::setPosition(const Vec3& world) {
    const Transform* p = parentTransform();
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as local x = 2.
    localPosition = p ? p->inverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    const Transform* p = parentTransform();
    return p ? p->rotation() * localRotation : localRotation;
}

void Transform::setRotation(const Quat& world) {
    const Transform* p = parentTransform();
    // Quaternion products do not commute: world is parent * local, so the inverse goes on the
    // left.
    localRotation = p ? glm::inverse(p->rotation()) * world : world;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parentTransform();
    return p ? p->lossyScale() * localScale : localScale;
}

}  // namespace engine
