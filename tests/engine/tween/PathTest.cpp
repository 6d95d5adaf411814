// Moves along authored paths: points in order at an even speed, the ease over the whole path, local
// paths, turning to face the way, and the calls.

#include "TweenFixture.hpp"

using engine::Ease;
using engine::Object;
using engine::Vec3;

namespace {

class Path : public TweenFixture {};

void expectNear(const Vec3& got, const Vec3& want, const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-3f) << what << " [" << i << "]";
}

TEST_F(Path, ItVisitsEveryPointInOrderAtAnEvenSpeedFromWhereTheObjectIs) {
    obj.transform().localPosition = Vec3(0, 0, 0);
    // 10 + 10 + 20 units; the middle point is given twice, which must not stall the object.
    engine::movePath(obj, {Vec3(10, 0, 0), Vec3(10, 10, 0), Vec3(10, 10, 0), Vec3(-10, 10, 0)}, 4)
        .ease(Ease::Linear)
        .onUpdate(&listener, "Value")
        .onComplete(&listener, "Done");
    // 40 units in 4 s is 10 units a second, or 5 in 30 frames. Frame 180 is 30 units along: 20 to
    // the corner at (10, 10, 0), then 10 of the last 20, which gives x = 0.
    const struct {
        int frame;
        Vec3 at;
    } stops[] = {{30, {5, 0, 0}}, {60, {10, 0, 0}}, {90, {10, 5, 0}}, {120, {10, 10, 0}}, {180, {0, 10, 0}}, {240, {-10, 10, 0}}};
    int frame = 0;
    for (auto& s : stops) {
        // The stops hold frames counted from the start, so only the difference is stepped.
        frames(s.frame - frame);
        frame = s.frame;
        expectNear(obj.transform().position(), s.at, "frame " + std::to_string(s.frame));
    }
    EXPECT_EQ(listener.calls, std::vector<std::string>{"Done@240"});
    ASSERT_EQ(listener.values.size(), 240u);
    EXPECT_EQ(listener.values.back(), 1.0f) << "the update call gets the progress along the path";
}

TEST_F(Path, TheEaseShapesTheWholePathNotEachSegment) {
    // InQuad at half time gives 0.5 * 0.5 = 0.25. Easing each segment by itself would put the
    // object at the corner (10, 0, 0) by then.
    engine::movePath(obj, {Vec3(10, 0, 0), Vec3(10, 10, 0)}, 1).ease(Ease::InQuad);
    frames(30);  // a quarter of the way: 5 of 20 units
    expectNear(obj.transform().position(), Vec3(5, 0, 0), "half time");
    frames(30);
    expectNear(obj.transform().position(), Vec3(10, 10, 0), "end");
}

TEST_F(Path, ALocalPathIsInTheParentsSpaceAndOrientTurnsAlongTheWay) {
    Object& parent = rt.createObject("parent");
    // The parent's offset keeps the two spaces apart: 5 in local x must read as 105 in the world.
    parent.transform().localPosition = Vec3(100, 0, 0);
    Object& child = rt.createObject("child", &parent);
    engine::moveLocalPath(child, {Vec3(10, 0, 0), Vec3(10, 10, 0), Vec3(0, 10, 0)}, 3).ease(Ease::Linear).orient();
    frames(30);
    expectNear(child.transform().localPosition, Vec3(5, 0, 0), "local");
    expectNear(child.transform().position(), Vec3(105, 0, 0), "world");
    EXPECT_NEAR(child.transform().localEulerAngles().z, 0, 1e-3f);
    // Three segments of 10 units take one second each, so frames 30, 90 and 150 fall in the middle
    // of one, clear of the corners. The way there is +x, +y and -x, hence 0, 90 and 180 degrees.
    frames(60);
    EXPECT_NEAR(child.transform().localEulerAngles().z, 90, 1e-3f);
    frames(60);
    EXPECT_NEAR(child.transform().localEulerAngles().z, 180, 1e-3f);
    frames(30);
    expectNear(child.transform().localPosition, Vec3(0, 10, 0), "end");

    Object& plain = rt.createObject("plain");
    // This path runs along +y, where orient would have turned the object to 90.
    engine::movePath(plain, {Vec3(0, 10, 0)}, 0.5f);
    frames(30);
    EXPECT_EQ(plain.transform().localEulerAngles().z, 0) << "without orient the rotation stays";
}

}  // namespace
