#pragma once
// One coordinate convention for the whole game:
//   World: x right, y up, z forward (a default camera looks along +z); left-handed.
//   Euler angles are in degrees and applied about z, then x, then y. A positive turn about z moves x
//   toward y.
//   Screen: pixels, origin at the lower left, y up.
//   UI: canvas units; an anchored position is measured from the anchor in the parent rect.
//   Texture pixel (0, 0) is at texture coordinate (0, 0); u grows with x, v with y.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

// Colours are RGBA floats in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// Rotation from Euler angles in degrees (z first, then x, then y).
Quat quatFromEuler(const Vec3& degrees);
// Euler angles in degrees, each in [0, 360), that give `q` back through quatFromEuler.
Vec3 eulerFromQuat(const Quat& q);

inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace engine
