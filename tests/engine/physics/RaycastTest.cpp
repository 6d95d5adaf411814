// Ray casts: texture coordinates through moved, turned and scaled quads, boxes against meshes, the
// nearest hit first, maximum distances, and which colliders count.

#include <gtest/gtest.h>

#include "engine/core/Runtime.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/MeshRenderer.hpp"

using engine::BoxCollider;
using engine::MeshCollider;
using engine::Object;
using engine::Physics;
using engine::Ray;
using engine::RaycastHit;
using engine::Vec2;
using engine::Vec3;

namespace {

class Raycast : public ::testing::Test {
protected:
    // The collider gets no mesh and the object no renderer, so it falls back to the unit quad: x
    // and y from -0.5 to 0.5 at z = 0, with its front towards -z.
    Object& quad(const char* name, Vec3 position = {0, 0, 0}, Vec3 euler = {0, 0, 0}, Vec3 scale = {1, 1, 1},
                 Object* parent = nullptr) {
        Object& o = rt.createObject(name, parent);
        o.transform().localPosition = position;
        o.transform().setLocalEulerAngles(euler);
        o.transform().localScale = scale;
        o.add<MeshCollider>();
        return o;
    }
    // A ray from `from` aimed at the world point where the object shows texture coordinate uv.
    static Ray toward(const Object& o, Vec2 uv, Vec3 from) {
        // The quad's local corner (-0.5, -0.5) shows uv (0, 0), so taking a half from each
        // coordinate turns uv into a local point; uv (0.5, 0.5) is the centre.
        const Vec3 target = o.transform().transformPoint({uv.x - 0.5f, uv.y - 0.5f, 0});
        return {from, glm::normalize(target - from)};
    }
    engine::Runtime rt;
    RaycastHit hit;
};

TEST_F(Raycast, AHitOnAMovedTurnedOrScaledQuadReadsTheTextureCoordinateThere) {
    Object& parent = rt.createObject("parent");
    // An uneven scale above a turned child shears it in the world. No single position, rotation
    // and scale can describe that, so the cast has to work with the full transform.
    parent.transform().localScale = {2, 0.5f, 1};
    parent.transform().setLocalEulerAngles({0, 0, 30});
    struct Case {
        const char* name;
        Vec3 position, euler, scale;
        bool child;
        Vec3 from;
    } cases[] = {
        {"plain", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, false, {0, 0, -5}},
        {"scaled", {1, -2, 3}, {0, 0, 0}, {8, 4, 1}, false, {0, 0, -5}},
        {"turned about z", {0, 0, 0}, {0, 0, 90}, {4, 2, 1}, false, {0.3f, 0.2f, -5}},
        {"turned about y", {0, 0, 2}, {0, 40, 0}, {3, 3, 1}, false, {-1, 0.5f, -6}},
        {"tilted and child of a scaled, turned parent",
         {1, 1, 0},
         {20, -30, 10},
         {2, 3, 1},
         true,
         {0, 0, -8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& o = quad(c.name, c.position, c.euler, c.scale, c.child ? &parent : nullptr);
        // Apart from the centre, the points are lopsided, so a swapped or flipped axis gives a
        // different answer: (0.1, 0.8) would read as (0.8, 0.1) or (0.9, 0.8). The last one lies
        // close to a corner.
        for (Vec2 uv : {Vec2(0.5f, 0.5f), Vec2(0.1f, 0.8f), Vec2(0.9f, 0.25f), Vec2(0.02f, 0.03f)}) {
            const Ray ray = toward(o, uv, c.from);
            ASSERT_TRUE(Physics::Raycast(ray, Physics::kInfinity, hit)) << uv.x << "," << uv.y;
            EXPECT_EQ(hit.object.get(), &o);
            EXPECT_NEAR(hit.textureCoord.x, uv.x, 1e-4f);
            EXPECT_NEAR(hit.textureCoord.y, uv.y, 1e-4f);
            const Vec3 target = o.transform().transformPoint({uv.x - 0.5f, uv.y - 0.5f, 0});
            // Distance is measured in world units from the ray's origin, whatever the scale of the
            // object that was hit.
            EXPECT_NEAR(hit.distance, glm::length(target - c.from), 1e-4f);
            EXPECT_NEAR(glm::length(hit.point - target), 0, 1e-4f);
        }
        o.setActive(false);  // out of the way of the next case
    }
}

TEST_F(Raycast, OnlyTheFrontFaceIsHitAndAMirroringScaleMirrorsThePicture) {
    // A negative scale reverses the order of the corners as seen in the world, yet the side
    // towards -z must stay the front. A facing test made on world-space corners would get this
    // wrong.
    Object& o = quad("q", {0, 0, 0}, {0, 0, 0}, {-2, 2, 1});
    ASSERT_TRUE(Physics::Raycast({{0.5f, 0.5f, -5}, {0, 0, 1}}, Physics::kInfinity, hit));
    // x = 0.5 is a quarter of the width right of the centre; mirrored, that is u = 0.25.
    EXPECT_NEAR(hit.textureCoord.x, 0.25f, 1e-5f);
    // The height is not mirrored: 0.5 of a height of 2 is a quarter above the centre, so v = 0.5 +
    // 0.25.
    EXPECT_NEAR(hit.textureCoord.y, 0.75f, 1e-5f);
    EXPECT_FALSE(Physics::Raycast({{0.5f, 0.5f, 5}, {0, 0, -1}}, Physics::kInfinity, hit)) << "from behind";
    o.transform().localScale = {2, 2, 1};
    EXPECT_FALSE(Physics::Raycast({{0.5f, 0.5f, 5}, {0, 0, -1}}, Physics::kInfinity, hit));
    ASSERT_TRUE(Physics::Raycast({{0.5f, 0.5f, -5}, {0, 0, 1}}, Physics::kInfinity, hit));
    // With the mirroring gone, the same ray reads 0.5 + 0.25 across as well.
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-5f);
}

TEST_F(Raycast, ABoxHasNoTextureCoordinatesAndIsHitOnItsTurnedScaledSurface) {
    Object& o = rt.createObject("box");
    o.transform().localPosition = {0, 0, 10};
    o.transform().localScale = {2, 2, 4};
    o.transform().setLocalEulerAngles({0, 90, 0});
    auto& box = o.add<BoxCollider>();
    box.center = {0.5f, 0, 0};
    box.size = {1, 1, 1};
    // Local x 0..1, y and z -0.5..0.5; scaled to x 0..2, y -1..1, z -2..2; turned a quarter about y,
    // local x runs along world -z and local z along world x: world x -2..2, y -1..1, z 8..10.
    ASSERT_TRUE(Physics::Raycast({{0, 0.2f, 0}, {0, 0, 1}}, Physics::kInfinity, hit));
    EXPECT_EQ(hit.object.get(), &o);
    EXPECT_EQ(hit.collider.get(), &box);
    // The ray starts at z = 0 and meets the near face at z = 8.
    EXPECT_NEAR(hit.distance, 8, 1e-4f);
    EXPECT_EQ(hit.textureCoord, Vec2(0, 0));
    EXPECT_FALSE(Physics::Raycast({{2.1f, 0, 0}, {0, 0, 1}}, Physics::kInfinity, hit)) << "beside it";
    // z = 9 lies between the faces at 8 and 10. The face the ray would leave through does not
    // count as a hit.
    EXPECT_FALSE(Physics::Raycast({{0, 0, 9}, {0, 0, 1}}, Physics::kInfinity, hit)) << "from inside";
    EXPECT_FALSE(Physics::Raycast({{0, 0, 11}, {0, 0, 1}}, Physics::kInfinity, hit)) << "behind the ray";
}

TEST_F(Raycast, TheNearestHitWinsWhateverOrderTheCollidersCameIn) {
    // Created farthest first, so taking the first collider found would give the wrong object. The
    // three are then taken away in three ways: object switched off, collider switched off, object
    // destroyed.
    Object& far = quad("far", {0, 0, 6});
    Object& box = rt.createObject("box");
    box.transform().localPosition = {0, 0, 4};
    box.add<BoxCollider>();
    Object& near = quad("near", {0, 0, 2});
    const Ray ray{{0, 0, -1}, {0, 0, 1}};
    ASSERT_TRUE(Physics::Raycast(ray, Physics::kInfinity, hit));
    EXPECT_EQ(hit.object.get(), &near);
    // From z = -1 to the quad at z = 2.
    EXPECT_NEAR(hit.distance, 3, 1e-5f);
    near.setActive(false);
    ASSERT_TRUE(Physics::Raycast(ray, Physics::kInfinity, hit));
    EXPECT_EQ(hit.object.get(), &box);
    // The box is one unit deep around z = 4, so its front face is at 3.5, which is 4.5 from the
    // origin.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    box.get<BoxCollider>()->setEnabled(false);
    ASSERT_TRUE(Physics::Raycast(ray, Physics::kInfinity, hit));
    EXPECT_EQ(hit.object.get(), &far);
    rt.destroy(far);
    // A whole frame passes before the next cast, so nothing is said here about hits between
    // destroy() and the end of the frame. The reference to far must not be used from here on.
    rt.frame(1.0 / 60);
    EXPECT_FALSE(Physics::Raycast(ray, Physics::kInfinity, hit));
    near.setActive(true);
    EXPECT_TRUE(Physics::Raycast(ray, Physics::kInfinity, hit));
}

TEST_F(Raycast, TheMaximumDistanceIsInclusiveAndTheDirectionNeedNotBeUnitLength) {
    quad("q", {0, 0, 10});
    struct Case {
        float maxDistance;
        bool hits;
    } cases[] = {{9.99f, false}, {10, true},  {Physics::kInfinity, true},
                 {0, false},     {-1, false}, {std::numeric_limits<float>::quiet_NaN(), false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, c.maxDistance, hit), c.hits) << c.maxDistance;
        // The direction is 7 long, yet the limit still counts world units. Counted in lengths of
        // the direction, the quad would be 10 / 7 = 1.43 away and the 9.99 limit would wrongly
        // hit.
        EXPECT_EQ(Physics::Raycast({{0, 0, 0}, {0, 0, 7}}, c.maxDistance, hit), c.hits) << c.maxDistance;
    }
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 7}}, Physics::kInfinity, hit));
    EXPECT_NEAR(hit.distance, 10, 1e-5f);
    // A direction of no length points nowhere, so it is a miss even without a limit.
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 0}}, Physics::kInfinity, hit));
}

TEST_F(Raycast, AMeshColliderUsesItsOwnMeshElseTheRenderersElseTheQuad) {
    // One triangle, seen from -z, covering x 0..4, y 0..4, texture coordinates only on its corners.
    auto tri = std::make_shared<engine::Mesh>();
    tri->positions = {{0, 0, 0}, {0, 4, 0}, {4, 0, 0}};
    tri->uvs = {{0, 0}, {0, 1}, {1, 0}};
    tri->triangles = {0, 1, 2};
    Object& o = quad("q");
    const Ray ray{{3, 0.5f, -1}, {0, 0, 1}};
    EXPECT_FALSE(Physics::Raycast(ray, Physics::kInfinity, hit)) << "the unit quad ends at x = 0.5";
    // The renderer arrives after the collider is in place and no frame runs in between, so the
    // mesh has to be looked up when the ray is cast.
    o.add<engine::MeshRenderer>().mesh = tri;
    ASSERT_TRUE(Physics::Raycast(ray, Physics::kInfinity, hit));
    // The ray meets the triangle at (3, 0.5). Both sides are 4 long, so u = 3 / 4 and v = 0.5 / 4.
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-5f);
    EXPECT_NEAR(hit.textureCoord.y, 0.125f, 1e-5f);

    // A copy, so the renderer keeps the mesh with texture coordinates and the two can be told
    // apart by what a hit reports.
    auto bare = std::make_shared<engine::Mesh>(*tri);
    bare->uvs.clear();
    bare->triangles = {0, 1, 2, 0, 1, 9};  // the second triangle names a corner that is not there
    o.get<MeshCollider>()->sharedMesh = bare;
    ASSERT_TRUE(Physics::Raycast(ray, Physics::kInfinity, hit));
    // The renderer's mesh would have given (0.75, 0.125) again. Zero shows that the collider's own
    // mesh went first, and that the broken second triangle did not spoil the hit on the first.
    EXPECT_EQ(hit.textureCoord, Vec2(0, 0));
}

}  // namespace
