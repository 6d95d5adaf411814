// 2D bodies: forces in the body's frame, drag, gravity from the scene, collision entry with the other
// object's tag, walls, bodies that leave and come back, objects moved by hand, and UI placement.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2DWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/UiRect.hpp"

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Object;
using engine::Rigidbody2D;
using engine::Vec2;

namespace {

// Keeps one tag for each enter call, in order, so a repeated call shows up as an extra element and
// a missing one as a shorter list.
class Recorder : public engine::Component, public engine::Collision2DHandler {
public:
    std::vector<std::string> tags;
    void onCollisionEnter2D(const engine::Collision2D& c) override { tags.push_back(c.otherTag); }
};

class TriggerRecorder : public engine::Component, public engine::Trigger2DHandler {
public:
    std::vector<std::string> heard;  // "+tag" on entering, "-tag" on leaving
    void onTriggerEnter2D(const engine::Collision2D& c) override { heard.push_back("+" + c.otherTag); }
    void onTriggerExit2D(const engine::Collision2D& c) override { heard.push_back("-" + c.otherTag); }
};

class Physics2D : public ::testing::Test {
protected:
    // Without gravity a body moves only by what a test does to it. A test that wants gravity
    // brings its own Physics2DSettings object.
    void SetUp() override { rt.system<engine::Physics2DWorld>().setGravity({0, 0}); }
    Object& ball(const char* name, Vec2 at, float radius = 50) {
        // Fields are set before the body joins the world, as a scene file sets them.
        Object& o = rt.createObject(name);
        o.setActive(false);
        o.transform().localPosition = {at.x, at.y, 0};
        o.add<Rigidbody2D>().freezeRotation = true;
        o.add<CircleCollider2D>().radius = radius;
        o.setActive(true);
        return o;
    }
    // There is no Rigidbody2D here, only a collider, yet the world still counts the object as a
    // body.
    Object& wall(const char* name, const char* tag, Vec2 at, Vec2 size) {
        Object& o = rt.createObject(name);
        o.setTag(tag);
        o.transform().localPosition = {at.x, at.y, 0};
        o.add<BoxCollider2D>().size = size;
        return o;
    }
    void run(double seconds) {
        // Adding a half before the cut rounds to the nearest frame: 0.5 s is 25 frames and 0.02 s
        // is exactly one, even if the product falls slightly short of a whole number.
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5); ++i) rt.frame(0.02);
    }
    // Asks the world for the place instead of reading localPosition, because a UI body moves while
    // its localPosition stays at zero.
    static Vec2 at(const Object& o) { return engine::Physics2DWorld::placeOf(o); }
    engine::Runtime rt;
};

TEST_F(Physics2D, AForceMovesABodyInSceneUnitsAndARelativeForceTurnsWithTheBody) {
    // One newton of scene units on one kilogram is 1 unit/s² whatever the metre scale: 1 s of 100 N
    // from rest moves 50 units (within the solver's step).
    Object& a = ball("a", {0, 0});
    Object& b = ball("b", {0, 1000});
    // Turned after the body has joined the world, so the relative force points up only if the body
    // takes over a rotation set by hand.
    b.transform().setLocalEulerAngles({0, 0, 90});
    // A force lasts for one step, so it is added again before each frame. Each frame then gains
    // 100 * 0.02 = 2 units/s, which makes 100 after 50 frames.
    for (int i = 0; i < 50; ++i) {
        a.get<Rigidbody2D>()->AddForce({100, 0});
        b.get<Rigidbody2D>()->AddRelativeForce({100, 0});
        rt.frame(0.02);
    }
    // The solver changes the velocity before it moves the body, so frame n moves it 2n * 0.02
    // units. Summed over n = 1..50 that is 0.04 * 1275 = 51, not the 50 of the exact formula.
    EXPECT_NEAR(at(a).x, 51, 1.5);
    EXPECT_NEAR(at(a).y, 0, 1e-3);
    EXPECT_NEAR(a.get<Rigidbody2D>()->velocity().x, 100, 0.5);
    // Turned a quarter: its own x is the world's y.
    EXPECT_NEAR(at(b).x, 0, 1e-2);
    EXPECT_NEAR(at(b).y, 1051, 1.5);
}

TEST_F(Physics2D, DragSlowsAndTheSceneGravityPullsByItsScale) {
    Object& gravitySettings = rt.createObject("settings");
    // Switched off while the field is set, so the object comes on with its gravity already in
    // place and replaces the zero from SetUp.
    gravitySettings.setActive(false);
    gravitySettings.add<engine::Physics2DSettings>().gravity = {0, -10};
    gravitySettings.setActive(true);
    Object& dragged = ball("dragged", {0, 0});
    dragged.get<Rigidbody2D>()->linearDrag = 2;
    dragged.get<Rigidbody2D>()->gravityScale = 0;
    // ball() has already put the body into the world, so fields changed now are handed over with
    // Refresh().
    dragged.get<Rigidbody2D>()->Refresh();
    dragged.get<Rigidbody2D>()->setVelocity({200, 0});
    Object& falling = ball("falling", {1000, 0});
    Object& floating = ball("floating", {2000, 0});
    floating.get<Rigidbody2D>()->gravityScale = 0;
    floating.get<Rigidbody2D>()->Refresh();
    run(1);
    // Smooth drag of 2 per second would leave e^-2 of the speed, about 27 of 200 units/s. The
    // bounds of 0 and 40 leave room for the way the solver steps it.
    EXPECT_LT(dragged.get<Rigidbody2D>()->velocity().x, 200 * 0.2f);
    EXPECT_GT(dragged.get<Rigidbody2D>()->velocity().x, 0);
    // -10 m/s² for 1 s is -1000 units/s.
    EXPECT_NEAR(falling.get<Rigidbody2D>()->velocity().y, -1000, 1);
    EXPECT_EQ(floating.get<Rigidbody2D>()->velocity(), Vec2(0, 0));
}

TEST_F(Physics2D, TouchingAWallTellsBothSidesOnceWithTheOtherTag) {
    Object& a = ball("a", {0, 0});
    auto& heard = a.add<Recorder>();
    Object& w = wall("w", "Right_Wall", {200, 0}, {20, 400});
    auto& wallHeard = w.add<Recorder>();
    a.get<Rigidbody2D>()->setVelocity({300, 0});
    run(1);
    // The lists are compared whole: one second is 50 frames, and contact that lasts over many of
    // them must still be told only once. The ball was never given a tag, so the wall hears the
    // default one.
    EXPECT_EQ(heard.tags, std::vector<std::string>{"Right_Wall"});
    EXPECT_EQ(wallHeard.tags, std::vector<std::string>{"Untagged"});
    // The wall stopped it short of passing through.
    EXPECT_LT(at(a).x, 200 - 10 - 50 + 1);
}

TEST_F(Physics2D, ASwitchedOffColliderTouchesNothingAndASwitchedOffBodyKeepsItsVelocity) {
    Object& a = ball("a", {0, 0});
    auto& heard = a.add<Recorder>();
    wall("w", "Wall", {200, 0}, {20, 400});
    a.get<CircleCollider2D>()->setEnabled(false);
    a.get<Rigidbody2D>()->setVelocity({300, 0});
    run(1);
    EXPECT_TRUE(heard.tags.empty());
    // At 300 units/s the ball should be near x = 300 by now, well past the wall's far face at 210.
    EXPECT_GT(at(a).x, 250);

    a.setActive(false);
    const Vec2 parked = at(a);
    run(0.5);
    EXPECT_EQ(at(a), parked);
    EXPECT_EQ(rt.system<engine::Physics2DWorld>().bodyCount(), 1);  // only the wall
    a.setActive(true);
    run(0.5);
    EXPECT_NEAR(a.get<Rigidbody2D>()->velocity().x, 300, 0.5);
    // Half a second at the kept 300 units/s is 150 units, counted from where the ball was parked,
    // so the time spent switched off adds no distance.
    EXPECT_NEAR(at(a).x, parked.x + 150, 2);
}

TEST_F(Physics2D, AnObjectPutSomewhereByHandTakesItsBodyAlong) {
    Object& a = ball("a", {0, 0});
    // Lets the body take part in some steps first, so the change below has to reach a body that is
    // already simulated, not one about to be created.
    run(0.1);
    a.transform().localPosition = {500, -300, 0};
    a.get<Rigidbody2D>()->setVelocity({0, 0});
    run(0.1);
    EXPECT_NEAR(at(a).x, 500, 1e-3);
    EXPECT_NEAR(at(a).y, -300, 1e-3);
}

// The world keeps what it read of each object from step to step; an object turned by hand between
// steps must still turn its body before the next push in the body's own frame.
TEST_F(Physics2D, AnObjectTurnedByHandTurnsItsBodyBeforeTheNextPush) {
    Object& b = ball("b", {0, 0});
    run(0.1);
    b.transform().setLocalEulerAngles({0, 0, 90});
    for (int i = 0; i < 50; ++i) {
        b.get<Rigidbody2D>()->AddRelativeForce({100, 0});
        rt.frame(0.02);
    }
    EXPECT_NEAR(at(b).x, 0, 1e-2);
    EXPECT_NEAR(at(b).y, 51, 1.5);
    EXPECT_NEAR(b.transform().localEulerAngles().z, 90, 1e-3);
}

TEST_F(Physics2D, AUiBodyLivesInItsAnchoredPositionSoTheScreenShapeChangesNothing) {
    std::vector<Vec2> ends;
    // Three different aspect ratios, each with a Runtime of its own. SetUp only cleared the
    // gravity of the fixture's runtime, so it is cleared again for each of these.
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1024, 768}, std::pair{2340, 1080}}) {
        engine::Runtime local;
        local.system<engine::Physics2DWorld>().setGravity({0, 0});
        local.app().screenWidth = w;
        local.app().screenHeight = h;
        Object& panel = local.createObject("panel");
        panel.add<engine::UiRect>().size = {800, 450};
        Object& tile = local.createObject("tile", &panel);
        tile.add<engine::UiRect>().anchoredPosition = {10, 20, 0};
        tile.add<Rigidbody2D>().linearDrag = 1;
        tile.add<CircleCollider2D>();
        for (int i = 0; i < 50; ++i) {
            tile.get<Rigidbody2D>()->AddForce({60, -30});
            local.frame(0.02);
        }
        ends.push_back(at(tile));
        // The movement must go into anchoredPosition. Anything written here would shift the tile a
        // second time.
        EXPECT_EQ(tile.transform().localPosition, engine::Vec3(0, 0, 0));
    }
    // Exact equality is intended: the three runs get the same forces and steps, so even a small
    // difference would mean the screen size leaked into the physics.
    EXPECT_EQ(ends[0], ends[1]);
    EXPECT_EQ(ends[0], ends[2]);
    // Guards against three equal results that are equal only because nothing moved.
    EXPECT_GT(ends[0].x, 10);
}

TEST_F(Physics2D, ATriggerHearsEnterAndExitPushesNothingAndAColliderSwitchedOffLeavesSilently) {
    Object& zone = wall("zone", "Zone", {0, 0}, {200, 200});
    zone.get<BoxCollider2D>()->isTrigger = true;
    zone.setActive(false);  // the field is read when the collider joins the world
    zone.setActive(true);
    auto& zoneHeard = zone.add<TriggerRecorder>();
    Object& b = ball("bubble", {-400, 0});
    b.setTag("Bubble");
    b.get<Rigidbody2D>()->gravityScale = 0;
    auto& ballHeard = b.add<TriggerRecorder>();
    auto& bumps = b.add<Recorder>();

    // Moved by hand, as a tween moves it, through the zone and out the other side.
    for (float x = -400; x <= 400; x += 20) {
        b.transform().localPosition.x = x;
        run(0.02);
    }
    EXPECT_EQ(ballHeard.heard, (std::vector<std::string>{"+Zone", "-Zone"}));
    EXPECT_EQ(zoneHeard.heard, (std::vector<std::string>{"+Bubble", "-Bubble"}));
    EXPECT_TRUE(bumps.tags.empty()) << "a trigger is no wall";
    EXPECT_NEAR(b.get<Rigidbody2D>()->velocity().x, 0, 1e-3) << "nor does it push";

    // Put straight into the middle of the zone, so that the ball is inside when it is switched off
    // below.
    b.transform().localPosition.x = 0;
    run(0.04);
    ASSERT_EQ(ballHeard.heard.back(), "+Zone");
    b.setActive(false);
    run(0.04);
    // An exit would have been appended as "-Bubble", so the last entry still being the enter shows
    // that none was sent.
    EXPECT_EQ(zoneHeard.heard.back(), "+Bubble") << "no exit for a collider switched off";
    b.setActive(true);
    run(0.04);
    EXPECT_EQ(ballHeard.heard.back(), "+Zone") << "coming back inside enters again";
}

}  // namespace
