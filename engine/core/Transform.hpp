#pragma once
// Position, rotation and scale of a scene object, local to its parent. World values are derived
// through the parent chain on demand (objects are few and shallow; nothing is cached to go stale).

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Math.hpp"

namespace engine {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Vec3 localPosition{0, 0, 0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1, 1, 1};

    Vec3 localEulerAngles() const { return eulerFromQuat(localRotation); }
    void setLocalEulerAngles(const Vec3& degrees) { localRotation = quatFromEuler(degrees); }

    Vec3 position() const;
    void setPosition(const Vec3& world);
    Quat rotation() const;
    void setRotation(const Quat& world);
    Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    void setEulerAngles(const Vec3& degrees) { setRotation(quatFromEuler(degrees)); }
    // The product of the scales up the chain (exact for unrotated parents).
    Vec3 lossyScale() const;

    glm::mat4 localMatrix() const;
    glm::mat4 worldMatrix() const;

    Vec3 transformPoint(const Vec3& local) const { return Vec3(worldMatrix() * Vec4(local, 1)); }
    Vec3 inverseTransformPoint(const Vec3& world) const {
        return Vec3(glm::inverse(worldMatrix()) * Vec4(world, 1));
    }

    Object& object() const { return owner_; }

private:
    const Transform* parentTransform() const;
    Object& owner_;
};

}  // namespace engine
