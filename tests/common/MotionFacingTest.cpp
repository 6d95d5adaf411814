/*
 * Runs small text scenes and checks which way objects end up facing: a steady spin, a camera that
 * looks at a target, and a sign that copies a camera's facing. The fixture turns a rotation into
 * forward and up vectors, so most checks compare directions rather than Euler angles, which can
 * describe one rotation in several ways. State carries over from one step or case to the next
 * inside a test, so their order is part of what is checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/CameraFacingBillboard.hpp"
#include "common/LookatCamera.hpp"
#include "common/Rotate.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "support/TestRuntime.hpp"

namespace {

using engine::Vec3;

class Facing : public TestRuntime {
protected:
    // The path must exist in the loaded scene, because the result of the lookup is dereferenced
    // without a check.
    engine::Object& obj(const char* path) { return *rt.findPath(path); }
    static Vec3 forwardOf(const engine::Object& o) { return o.transform().rotation() * Vec3(0, 0, 1); }
    static Vec3 upOf(const engine::Object& o) { return o.transform().rotation() * Vec3(0, 1, 0); }
    static float gap(const Vec3& a, const Vec3& b) { return glm::distance(a, b); }

};

TEST_F(Facing, RotateSpinsAboutYAtAHundredDegreesASecondFromWhereItStood) {
    load(R"({"id": "star", "rotation": [10, 30, 0], "components": [{"type": "Rotate"}]})");
    struct Step {
        int frames;
        float y;
    };
    // One after another: a frame, the rest of half a second, then 21 s (2100 degrees) more.
    for (const Step& s : {Step{1, 30 + 100.0f / 60}, Step{29, 80}, Step{1260, 80 + 2100 - 6 * 360}}) {
        // The frames add up across the steps. The last one brings y to 80 + 2100 = 2180, and
        // taking off six full turns leaves 20.
        frames(s.frames);
        const Vec3 e = obj("star").transform().localEulerAngles();
        EXPECT_NEAR(e.y, s.y, 1e-2) << s.frames;
        EXPECT_NEAR(e.x, 10, 1e-3);
        EXPECT_NEAR(e.z, 0, 1e-3);
    }
    EXPECT_LT(obj("star").get<Rotate>()->angle.y, 360);
}

TEST_F(Facing, LookatCameraFollowsItsTargetEvenStraightAboveOrOnTopOfIt) {
    load(R"({"id": "eye", "position": [1, 0, 0], "components": [{"type": "LookatCamera", "LookAtpos": "spot"}]},
            {"id": "spot", "position": [11, 0, 0]})");
    struct Case {
        Vec3 spot;
        Vec3 forward;
    };
    const Case cases[] = {
        {{11, 0, 0}, {1, 0, 0}},
        {{1, 0, -5}, {0, 0, -1}},
        {{4, 4, 0}, glm::normalize(Vec3(3, 4, 0))},
        {{1, 9, 0}, {0, 1, 0}},    // straight above: world up cannot say which way is up
        {{1, 0, 0}, {0, 1, 0}},    // on top of it: it keeps the last way it faced
        {{1, -3, 0}, {0, -1, 0}},
    };
    // The cases share one eye and must stay in this order: the on-top case has no direction of its
    // own and expects the (0, 1, 0) left by the case before it.
    for (const Case& c : cases) {
        obj("spot").transform().localPosition = c.spot;
        frames(1);
        const engine::Object& eye = obj("eye");
        EXPECT_NEAR(gap(forwardOf(eye), c.forward), 0, 1e-4) << c.spot.x << "," << c.spot.y << "," << c.spot.z;
        // Looking along world up makes a cross product with it zero, and normalizing that would
        // give NaN.
        EXPECT_FALSE(std::isnan(upOf(eye).x));
        // Looking straight up or down leaves the up vector horizontal, so the upright check is
        // skipped there.
        if (std::abs(c.forward.y) < 0.99f) {
            EXPECT_GT(upOf(eye).y, 0) << "kept upright";
        }
    }
}

TEST_F(Facing, TheBillboardFacesTheWayTheCameraFacesWhateverItHangsFrom) {
    load(R"({"id": "cam", "rotation": [20, 40, 0], "components": [{"type": "Camera"}]},
            {"id": "holder", "rotation": [0, 90, 30]},
            {"id": "sign", "parent": "holder", "position": [5, 0, 2], "components": [{"type": "CameraFacingBillboard", "m_Camera": "cam"}]},
            {"id": "loose", "rotation": [0, 0, 15], "components": [{"type": "CameraFacingBillboard"}]})");
    for (const Vec3& camera : {Vec3(20, 40, 0), Vec3(-10, 200, 35)}) {
        obj("cam").transform().setLocalEulerAngles(camera);
        frames(1);
        const engine::Object& sign = obj("holder/sign");
        // Forward alone would miss a roll about the view axis, so up is compared as well; the
        // second camera angle has a roll of 35 degrees to show it.
        EXPECT_NEAR(gap(forwardOf(sign), forwardOf(obj("cam"))), 0, 1e-4);
        EXPECT_NEAR(gap(upOf(sign), upOf(obj("cam"))), 0, 1e-4);
    }
    EXPECT_NEAR(obj("loose").transform().localEulerAngles().z, 15, 1e-3) << "without a camera it is left alone";
}

}  // namespace
