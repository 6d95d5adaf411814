/*
 * Drives two static touch helpers through the test runtime: tests queue touches or set the
 * pointer, advance a frame so that input becomes current, then ask the helpers what they see. The
 * simple queries are tested per class, because one class reads the touch list and the other the
 * pointer; the touch-list operations run as typed tests over both. The helpers keep the remembered
 * finger, screen point and angle in static fields, so the steps within one test build on each
 * other and their order matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/OneTouchControl.hpp"
#include "common/TouchControl.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "support/TestRuntime.hpp"

namespace {

using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

constexpr TouchPhase B = TouchPhase::Began, M = TouchPhase::Moved, S = TouchPhase::Stationary, E = TouchPhase::Ended,
                     C = TouchPhase::Canceled;

Touch finger(int id, TouchPhase phase, float x, float y) {
    Touch t;
    t.fingerId = id;
    t.phase = phase;
    t.position = {x, y};
    return t;
}

// The tolerance is absolute, per component. Near 900 neighbouring floats are about 0.00006 apart,
// so a screen coordinate there may be off by one float step but not by two.
bool same(const Vec3& a, const Vec3& b) { return glm::all(glm::lessThan(glm::abs(a - b), Vec3(1e-4f))); }
// Exact comparison is enough, since a cleared ray holds plain zeros, while a ray that was really
// aimed has a direction that is not zero.
bool isZero(const engine::Ray& r) { return r.origin == Vec3(0) && r.direction == Vec3(0); }

class TouchInput : public TestRuntime {
protected:
    // The static fields outlive the fixture, so a finger remembered by one test would still be
    // there in the next without these resets. Some tests also count on the reset values: id 0,
    // point (0, 0, 0) and angle 0.
    TouchInput() {
        TouchControl::ResetStaticFields();
        OneTouchControl::ResetStaticFields();
        camera = &rt.createObject("Camera").add<engine::Camera>();
        camera->object().transform().localPosition = {0, 0, -10};
    }

    // The next frame's touch list, made current.
    void frame(const std::vector<Touch>& touches) {
        // The vector's order becomes the order of the touch list, and the tests about the last
        // touch depend on it.
        for (const Touch& t : touches) rt.input().addTouch(t);
        rt.frame(1.0 / 60);
    }
    // Unlike touches, which are given anew for each frame, the pointer keeps its position through
    // later frames that do not set it.
    void pointerFrame(Vec2 position, bool held) {
        rt.input().setPointer(position, held);
        rt.frame(1.0 / 60);
    }

    engine::Camera* camera = nullptr;
};

// --- the simple tests: TouchControl reads the last touch, OneTouchControl the pointer ---

TEST_F(TouchInput, TheLastTouchInTheListIsTheOneTheSimpleTestsRead) {
    // The rows are consecutive frames, not separate cases: the last one has no touches and expects
    // the (12, 22) left by the row before. Began reads as down, Moved and Stationary as drag,
    // Ended as up, and Canceled as none of the three. In the fourth row finger 2 begins, but
    // finger 0 is last and stationary, so the answer is drag.
    struct Step {
        const char* name;
        std::vector<Touch> touches;
        bool down, drag, up;
        Vec3 point;
    } steps[] = {
        {"first finger down", {finger(0, B, 10, 20)}, true, false, false, {10, 20, 0}},
        {"second finger down", {finger(0, S, 10, 20), finger(1, B, 300, 400)}, true, false, false, {300, 400, 0}},
        {"second finger moves", {finger(0, S, 10, 20), finger(1, M, 310, 400)}, false, true, false, {310, 400, 0}},
        {"a finger begins but is not last", {finger(2, B, 50, 50), finger(0, S, 11, 21)}, false, true, false, {11, 21, 0}},
        {"last finger lifted", {finger(0, S, 11, 21), finger(1, E, 320, 410)}, false, false, true, {320, 410, 0}},
        {"last finger cancelled", {finger(0, C, 12, 22)}, false, false, false, {12, 22, 0}},
        {"no touch keeps the last point", {}, false, false, false, {12, 22, 0}},
    };
    for (const Step& s : steps) {
        frame(s.touches);
        EXPECT_EQ(TouchControl::IsTouchDown(), s.down) << s.name;
        EXPECT_EQ(TouchControl::IsTouchDrag(), s.drag) << s.name;
        EXPECT_EQ(TouchControl::IsTouchUp(), s.up) << s.name;
        EXPECT_TRUE(same(TouchControl::GetScreenPoint(), s.point)) << s.name;
    }
}

TEST_F(TouchInput, OneTouchControlsSimpleTestsFollowThePointerNotTheTouches) {
    // This touch shares the frame with the pointer press at another place, so a helper that read
    // the touch list would report (5, 5).
    rt.input().addTouch(finger(0, B, 5, 5));
    pointerFrame({100, 200}, true);
    // Down and drag both hold in the frame of the press. TouchControl differs here: a beginning
    // touch is down but not yet a drag.
    EXPECT_TRUE(OneTouchControl::IsTouchDown());
    EXPECT_TRUE(OneTouchControl::IsTouchDrag());
    EXPECT_FALSE(OneTouchControl::IsTouchUp());
    EXPECT_TRUE(same(OneTouchControl::GetScreenPoint(), {100, 200, 0}));

    // Still held, so only drag remains; down marks the single frame in which the pointer was
    // pressed.
    pointerFrame({120, 210}, true);
    EXPECT_FALSE(OneTouchControl::IsTouchDown());
    EXPECT_TRUE(OneTouchControl::IsTouchDrag());
    EXPECT_TRUE(same(OneTouchControl::GetScreenPoint(), {120, 210, 0}));

    pointerFrame({130, 220}, false);
    EXPECT_FALSE(OneTouchControl::IsTouchDrag());
    EXPECT_TRUE(OneTouchControl::IsTouchUp());

    // Touches alone do not move or press the pointer.
    frame({finger(0, B, 7, 7)});
    EXPECT_FALSE(OneTouchControl::IsTouchDown());
    // The release was one frame ago, and up lasts only for the frame in which the pointer was let
    // go.
    EXPECT_FALSE(OneTouchControl::IsTouchUp());
    EXPECT_TRUE(same(OneTouchControl::GetScreenPoint(), {130, 220, 0}));
}

// --- the touch-list operations, the same on both classes ---

template <typename Control>
class TouchOperations : public TouchInput {};
using Controls = ::testing::Types<TouchControl, OneTouchControl>;
// Each TYPED_TEST runs once per class in the list. Its base class depends on the type parameter,
// so fixture members have to be reached through this->.
TYPED_TEST_SUITE(TouchOperations, Controls);

TYPED_TEST(TouchOperations, ABeginningFingerIsRememberedAndAimsTheRay) {
    using T = TypeParam;
    // The nines show whether a call writes its ray: after a refused call the ray must be zero, not
    // merely left as it was passed in.
    engine::Ray ray{{9, 9, 9}, {9, 9, 9}};
    this->frame({finger(3, M, 1, 1)});
    EXPECT_FALSE(T::GetTouch(this->camera, ray));
    EXPECT_TRUE(isZero(ray));

    // Two fingers begin in one frame: the later one in the list is remembered.
    this->frame({finger(4, B, 100, 100), finger(5, B, 900, 500)});
    ASSERT_TRUE(T::GetTouch(this->camera, ray));
    EXPECT_EQ(T::fingerId, 5);
    EXPECT_TRUE(same(T::screenPoint, {900, 500, 0}));
    const engine::Ray expected = this->camera->screenPointToRay({900, 500, 0});
    EXPECT_TRUE(same(ray.origin, expected.origin) && same(ray.direction, expected.direction));
    // Guards the comparison above, which would also pass if both rays were zero.
    EXPECT_FALSE(isZero(ray));
    EXPECT_TRUE(isZero(T::ray)) << "the static ray is never written";

    // Without a camera the finger is still taken, and the ray stays clear.
    this->frame({finger(6, B, 40, 30)});
    EXPECT_TRUE(T::GetTouch(nullptr, ray));
    EXPECT_EQ(T::fingerId, 6);
    EXPECT_TRUE(same(T::screenPoint, {40, 30, 0}));
    EXPECT_TRUE(isZero(ray));
}

TYPED_TEST(TouchOperations, DragAndReleaseCountOnlyForTheRememberedFinger) {
    using T = TypeParam;
    engine::Ray ray;
    this->frame({finger(1, B, 10, 10)});
    ASSERT_TRUE(T::GetTouch(this->camera, ray));

    // The rows run in order against the finger remembered above, id 1. A frame without that finger
    // is no drag and leaves the point alone. Cancelling it does not move the point to (25, 25) and
    // does not forget the id, which is why the Ended touch in the last row still counts as its
    // release and moves the point to (30, 30).
    struct Step {
        const char* name;
        std::vector<Touch> touches;
        bool drag, release;
        Vec3 point;  // where the remembered finger was last taken
    } steps[] = {
        {"another finger moves", {finger(2, M, 500, 500)}, false, false, {10, 10, 0}},
        {"both move", {finger(1, M, 20, 20), finger(2, M, 510, 500)}, true, false, {20, 20, 0}},
        {"held still", {finger(2, M, 520, 500), finger(1, S, 20, 20)}, true, false, {20, 20, 0}},
        {"another finger lifts", {finger(2, E, 520, 500), finger(1, S, 20, 20)}, true, false, {20, 20, 0}},
        {"the finger is cancelled", {finger(1, C, 25, 25)}, false, false, {20, 20, 0}},
        {"the finger lifts", {finger(1, E, 30, 30)}, false, true, {30, 30, 0}},
    };
    for (const Step& s : steps) {
        this->frame(s.touches);
        // Fresh nines for every step, so that a ray cleared by an earlier step cannot hide a call
        // that fails to clear its own.
        engine::Ray dragRay{{9, 9, 9}, {9, 9, 9}}, releaseRay{{9, 9, 9}, {9, 9, 9}};
        EXPECT_EQ(T::GetDrag(this->camera, dragRay), s.drag) << s.name;
        EXPECT_EQ(T::GetTouchRelease(this->camera, releaseRay), s.release) << s.name;
        EXPECT_EQ(isZero(dragRay), !s.drag) << s.name;
        EXPECT_EQ(isZero(releaseRay), !s.release) << s.name;
        // Not even the release resets the id; it stays until GetTouch takes another finger.
        EXPECT_EQ(T::fingerId, 1) << s.name;
        EXPECT_TRUE(same(T::screenPoint, s.point)) << s.name;
    }
}

TYPED_TEST(TouchOperations, AFingerLiftedAsAnotherBeginsIsForgotten) {
    using T = TypeParam;
    engine::Ray ray;
    this->frame({finger(1, B, 10, 10)});
    ASSERT_TRUE(T::GetTouch(this->camera, ray));

    this->frame({finger(1, E, 12, 12), finger(2, B, 600, 300)});
    EXPECT_TRUE(T::GetTouch(this->camera, ray));
    EXPECT_EQ(T::fingerId, 2);
    // The order of calls decides this. GetTouch has already replaced finger 1 with finger 2, so
    // the release looks for finger 2, which has only begun, and the lifting of finger 1 goes
    // unreported. Asked before GetTouch, it would have matched finger 1.
    EXPECT_FALSE(T::GetTouchRelease(this->camera, ray));
    EXPECT_TRUE(isZero(ray));
    EXPECT_TRUE(same(T::screenPoint, {600, 300, 0}));
}

TYPED_TEST(TouchOperations, ACancelledTouchIsNeitherDownDragNorUp) {
    using T = TypeParam;
    engine::Ray ray;
    this->frame({finger(0, B, 10, 10)});
    ASSERT_TRUE(T::GetTouch(this->camera, ray));
    EXPECT_FALSE(T::GetTouchCanceled());

    // The cancelled finger is put last because TouchControl's simple tests below read the last
    // touch. Finger 7 moves in the same frame but is not the remembered one, so it must not count
    // as a drag.
    this->frame({finger(7, M, 1, 1), finger(0, C, 10, 10)});
    EXPECT_TRUE(T::GetTouchCanceled());
    EXPECT_FALSE(T::GetTouch(this->camera, ray));
    EXPECT_FALSE(T::GetDrag(this->camera, ray));
    EXPECT_FALSE(T::GetTouchRelease(this->camera, ray));
    // Asked of TouchControl in both runs, since OneTouchControl's versions follow the pointer and
    // would say nothing about touches.
    EXPECT_FALSE(TouchControl::IsTouchUp());
    EXPECT_FALSE(TouchControl::IsTouchDown());
    EXPECT_FALSE(TouchControl::IsTouchDrag());

    this->frame({});
    EXPECT_FALSE(T::GetTouchCanceled());
}

TYPED_TEST(TouchOperations, TheRememberedFingerOutlivesTheScene) {
    using T = TypeParam;
    engine::Ray ray;
    // The new scene contains both controls as components, so creating them must leave the static
    // fields as they were.
    this->rt.scenes().registerText("Next", R"({"objects": [{"id": "input", "components": [{"type": "TouchControl"}, {"type": "OneTouchControl"}]}]})");
    this->frame({finger(8, B, 10, 10)});
    ASSERT_TRUE(T::GetTouch(this->camera, ray));
    std::string why;
    ASSERT_TRUE(this->rt.loadSceneNow("Next", &why)) << why;
    this->frame({finger(8, M, 15, 15)});
    // A drag is recognised by finger id alone, so no camera is needed here.
    EXPECT_TRUE(T::GetDrag(nullptr, ray));
    EXPECT_EQ(T::fingerId, 8);
}

// The rotation turns "up" toward the direction of the move (a positive turn about z takes x toward
// y), except that a move straight up keeps a tenth of a degree's tilt.
TYPED_TEST(TouchOperations, TheRotationFromAMovePointsUpAlongIt) {
    using T = TypeParam;
    // The sine of a tenth of a degree is about 0.0017, well above the tolerance of same(), so a
    // missing tilt would fail the first two cases.
    const float tilt = glm::radians(0.1f);
    struct Case {
        const char* name;
        Vec2 start, end;
        // Measured clockwise from straight up, as atan2(dx, dy) gives it: (1, 1) to (4, 4) is
        // atan2(3, 3), a quarter of pi, and a move to the left is negative.
        float angle;  // radians
        Vec3 up;      // where the rotation takes (0, 1, 0)
    } cases[] = {
        {"straight up", {5, 5}, {5, 50}, 0, {std::sin(tilt), std::cos(tilt), 0}},
        {"no move", {5, 5}, {5, 5}, 0, {std::sin(tilt), std::cos(tilt), 0}},
        {"right", {0, 0}, {3, 0}, glm::half_pi<float>(), {1, 0, 0}},
        {"left", {10, 0}, {0, 0}, -glm::half_pi<float>(), {-1, 0, 0}},
        {"down", {0, 10}, {0, 0}, glm::pi<float>(), {0, -1, 0}},
        {"up and right", {1, 1}, {4, 4}, glm::quarter_pi<float>(), {std::sqrt(0.5f), std::sqrt(0.5f), 0}},
    };
    for (const Case& c : cases) {
        const engine::Quat q = T::GetRotFromVectors(c.start, c.end);
        EXPECT_NEAR(T::angleValue, c.angle, 1e-5) << c.name;
        EXPECT_TRUE(same(q * Vec3(0, 1, 0), c.up)) << c.name;
    }
    // Euler angles read back here between 0 and 360, so the tilt of -0.1 appears as 359.9. A move
    // to the right turns by -90 about z and appears as 270, although angleValue is positive for
    // it.
    EXPECT_NEAR(engine::eulerFromQuat(T::GetRotFromVectors({0, 0}, {0, 1})).z, 359.9f, 1e-3);
    EXPECT_NEAR(engine::eulerFromQuat(T::GetRotFromVectors({0, 0}, {1, 0})).z, 270.0f, 1e-3);
}

// --- the two classes keep their own fields ---

TEST_F(TouchInput, TheTwoControlsShareNoRememberedFinger) {
    engine::Ray ray;
    frame({finger(4, B, 10, 20)});
    ASSERT_TRUE(TouchControl::GetTouch(camera, ray));
    EXPECT_EQ(OneTouchControl::fingerId, 0);
    EXPECT_TRUE(same(OneTouchControl::screenPoint, {0, 0, 0}));

    frame({finger(4, M, 15, 25)});
    EXPECT_TRUE(TouchControl::GetDrag(camera, ray));
    // Finger 4 moves, but this class still holds id 0, and no touch in the list has that id.
    EXPECT_FALSE(OneTouchControl::GetDrag(camera, ray));

    TouchControl::GetRotFromVectors({0, 0}, {1, 0});
    EXPECT_EQ(OneTouchControl::angleValue, 0.0f);
}

TEST_F(TouchInput, ScenesCarryTheControlsAndScriptsReadTheirFields) {
    rt.scenes().registerText("Input", R"({"objects": [{"id": "input", "components": [{"type": "TouchControl"}, {"type": "OneTouchControl"}]}]})");
    std::string why;
    ASSERT_TRUE(rt.loadSceneNow("Input", &why)) << why;
    frame({finger(9, B, 30, 40)});
    engine::Ray ray;
    // Fills the static fields whose text is checked below; the missing camera does not stop the
    // finger from being taken.
    ASSERT_TRUE(TouchControl::GetTouch(nullptr, ray));

    for (const char* name : {"TouchControl", "OneTouchControl"}) {
        const engine::TypeInfo* type = engine::TypeRegistry::instance().find(name);
        ASSERT_NE(type, nullptr) << name;
        for (const char* field : {"screenPoint", "fingerId", "angleValue"}) EXPECT_NE(type->field(field), nullptr) << name << "." << field;
        for (const char* op : {"GetScreenPoint", "IsTouchDown", "IsTouchDrag", "IsTouchUp", "GetTouchCanceled"})
            EXPECT_NE(type->op(op, 0), nullptr) << name << "." << op;
    }
    const engine::TypeInfo* type = engine::TypeRegistry::instance().find("TouchControl");
    // The fields are static, so they are read with a null instance.
    EXPECT_EQ(type->field("fingerId")->get(nullptr).toText(), "9");
    EXPECT_EQ(type->field("screenPoint")->get(nullptr).toText(), "(30, 40, 0)");
    engine::Value result;
    ASSERT_TRUE(type->op("IsTouchDown", 0)->call(nullptr, {}, engine::runtimeDecodeContext(), result, why)) << why;
    EXPECT_EQ(result.toText(), "true");
}

}  // namespace
