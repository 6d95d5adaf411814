// World and local placement through rotated and scaled parents, and re-parenting that keeps an
// object where it is on screen.

#include <gtest/gtest.h>

#include "engine/core/Runtime.hpp"
#include "engine/math/Math.hpp"

using engine::Object;
using engine::quatFromEuler;
using engine::Runtime;
using engine::Vec3;

namespace {

void expectNear(const Vec3& got, const Vec3& want, float tol = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

class Placement : public ::testing::Test {
protected:
    void SetUp() override {
        // Quarter turn about z and a non-uniform scale: the scale acts in the parent's own axes.
        parent.transform().localPosition = {10, 0, 0};
        parent.transform().setLocalEulerAngles({0, 0, 90});
        parent.transform().localScale = {2, 3, 1};
        child.transform().localPosition = {1, 1, 0};
    }
    Runtime rt;
    Object& parent = rt.createObject("Parent");
    Object& child = rt.createObject("Child", &parent);
};

TEST_F(Placement, WorldPositionGoesThroughScaleThenRotationThenTranslation) {
    // (1, 1) scaled to (2, 3), turned a quarter to (-3, 2), moved to (7, 2).
    expectNear(child.transform().position(), {7, 2, 0});
    expectNear(child.transform().transformPoint({0, 0, 0}), {7, 2, 0});
    expectNear(parent.transform().inverseTransformPoint({7, 2, 0}), {1, 1, 0});

    Object& grandchild = rt.createObject("Grandchild", &child);
    grandchild.transform().localPosition = {0, 0, 5};
    child.transform().setLocalEulerAngles({90, 0, 0});  // turns the grandchild's z toward -y
    expectNear(grandchild.transform().position(), {7 + 3 * 5, 2, 0});
}

TEST_F(Placement, SettingAWorldValueSolvesForTheLocalOne) {
    child.transform().setPosition({10, 4, 0});
    expectNear(child.transform().localPosition, {2, 0, 0});
    expectNear(child.transform().position(), {10, 4, 0});

    child.transform().setEulerAngles({0, 0, 45});
    expectNear(child.transform().localEulerAngles(), {0, 0, 315});
    expectNear(child.transform().eulerAngles(), {0, 0, 45});
    expectNear(child.transform().lossyScale(), {2, 3, 1});
}

TEST_F(Placement, ReparentingKeepsTheWorldPlacementByDefault) {
    Object& other = rt.createObject("Other");
    other.transform().localPosition = {-5, 5, 1};
    other.transform().setLocalEulerAngles({0, 30, 0});
    other.transform().localScale = {0.5f, 0.5f, 0.5f};
    child.transform().localScale = {2, 2, 2};
    parent.transform().localScale = {2, 2, 2};  // uniform, where a world scale is exact

    const Vec3 pos = child.transform().position();
    const Vec3 euler = child.transform().eulerAngles();
    child.setParent(&other);
    EXPECT_EQ(child.parent(), &other);
    EXPECT_EQ(parent.children().size(), 0u);
    expectNear(child.transform().position(), pos);
    expectNear(child.transform().eulerAngles(), euler, 1e-3f);
    expectNear(child.transform().lossyScale(), {4, 4, 4});

    child.setParent(nullptr);
    expectNear(child.transform().position(), pos);
    expectNear(child.transform().localPosition, pos);  // at the top, local is world
    expectNear(child.transform().localScale, {4, 4, 4});

    // Asked not to keep it, the local values stay and the world ones move with the new parent.
    child.setParent(&parent, false);
    expectNear(child.transform().localPosition, pos);
    expectNear(child.transform().position(), parent.transform().transformPoint(pos));
}

TEST_F(Placement, AnObjectCannotBecomeItsOwnAncestor) {
    Object& grandchild = rt.createObject("Grandchild", &child);
    parent.setParent(&grandchild);
    EXPECT_EQ(parent.parent(), nullptr);
    parent.setParent(&parent);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(grandchild.root(), &parent);
}

}  // namespace
