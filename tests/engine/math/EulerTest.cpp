// The game's one rotation convention: Euler degrees applied about z, then x, then y, where a positive
// turn about z moves x toward y; and the way back from a rotation to those angles.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Math.hpp"

using engine::eulerFromQuat;
using engine::Quat;
using engine::quatFromEuler;
using engine::Vec3;

namespace {

void expectNear(const Vec3& got, const Vec3& want, float tol = 1e-5f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// The angle between two rotations, in degrees (q and -q are the same rotation).
float degreesBetween(const Quat& a, const Quat& b) {
    const float d = std::fmin(1.0f, std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2 * std::acos(d));
}

TEST(Euler, EachAxisTurnsTheWayTheConventionSays) {
    struct Case {
        Vec3 euler, from, to;
    } cases[] = {
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // z: x toward y
        {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},   // x: y toward z
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // y: z toward x
        {{0, 0, -90}, {1, 0, 0}, {0, -1, 0}},
        // Order: z first, then x. (x first would leave x alone and then turn it to y.)
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
        // Then y last. (y first would leave y alone and then x would turn it to z.)
        {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},
        // All three: z takes x to y, x takes y to z, y takes z to x.
        {{90, 90, 90}, {1, 0, 0}, {1, 0, 0}},
        {{90, 90, 90}, {0, 0, 1}, {0, -1, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler (" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")");
        expectNear(quatFromEuler(c.euler) * c.from, c.to);
    }
}

TEST(Euler, AnglesComeBackInRangeAndGiveTheSameRotation) {
    struct Case {
        Vec3 in;
        Vec3 exact;  // what should come back; negative x marks a gimbal case, where only the rotation counts
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{45, 135, 270}, {45, 135, 270}},
        {{0, 0, 359.5f}, {0, 0, 359.5f}},
        {{0, 0, -0.001f}, {0, 0, 359.999f}},
        {{0, 0, 720 + 15}, {0, 0, 15}},
        {{89, 10, 10}, {89, 10, 10}},
        {{-89, 200, 100}, {271, 200, 100}},
        {{180, 0, 0}, {0, 180, 180}},  // the same rotation, with x folded back into (-90, 90)
        {{0, 180, 0}, {0, 180, 0}},
        {{120, 30, 60}, {60, 210, 240}},
        {{90, 0, 0}, {-1, 0, 0}},
        {{90, 30, 0}, {-1, 0, 0}},
        {{90, 30, 40}, {-1, 0, 0}},
        {{-90, 30, 40}, {-1, 0, 0}},
        {{270, 300, 10}, {-1, 0, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler (" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")");
        const Quat q = quatFromEuler(c.in);
        const Vec3 e = eulerFromQuat(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
        EXPECT_LT(degreesBetween(quatFromEuler(e), q), 0.01f);
        if (c.exact.x >= 0) {
            expectNear(e, c.exact, 2e-3f);
        } else {
            EXPECT_NEAR(std::fmod(e.x, 180.0f), 90, 1e-3f) << "gimbal lock keeps x at a quarter turn";
            EXPECT_EQ(e.z, 0) << "and folds the z turn into y";
        }
    }
    // An unnormalised quaternion is the same rotation.
    expectNear(eulerFromQuat(quatFromEuler({10, 20, 30}) * 3.0f), {10, 20, 30}, 2e-3f);
}

TEST(Euler, NearGimbalLockTheAnglesStayAccurate) {
    for (float x : {89.8f, 89.9f, -89.8f}) {
        SCOPED_TRACE(x);
        const Quat q = quatFromEuler({x, 20, 40});
        EXPECT_LT(degreesBetween(quatFromEuler(eulerFromQuat(q)), q), 0.01f);
    }
}

}  // namespace
