/*
 * Tests the five movement components through their common PathMover base, stepping frames and
 * comparing positions and angles. Two of them swing back and forth along one axis, and three
 * wander inside a boundary box, turning when the point ahead of them leaves it. Each moves only
 * while isProcessBlock is false, and MoveOriginalPos takes any of them over to glide to a target
 * in one second. Tables of small functions add the component under test, so that one test body
 * serves several classes.
 */
#include <cmath>
#include <functional>

#include "MoverFixture.hpp"
#include "story/CycleMove_008.hpp"
#include "story/DotMove_008.hpp"
#include "story/DotMove_009.hpp"
#include "story/LineCycleMove_008.hpp"
#include "story/LineMove_008.hpp"

namespace {

using engine::Vec3;

class PathMovers : public MoverFixture {};

// Smallest difference between two angles in degrees, needed because the same rotation may be read
// back a full turn apart. For 350 and 10 the remainder is 340, and 360 - 340 = 20 is returned.
float angleGap(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

TEST_F(PathMovers, AWobblerSwingsFiftyFramesOutAndIsHomeEveryHundredFrames) {
    struct Case {
        const char* name;
        std::function<PathMover&(engine::Object&)> add;
        int axis;
        float perSecond;  // the step with the defaults
    };
    // The turning point is counted in frames, but each step is scaled by the frame time. At 60 fps
    // LineMove_008 goes 0.05 a frame and reaches 2.5, at 30 fps it reaches 5, both after 50
    // frames.
    const Case cases[] = {
        {"LineMove_008 along z", [](engine::Object& o) -> PathMover& { return o.add<LineMove_008>(); }, 2, 3},
        {"LineCycleMove_008 along x",
         [](engine::Object& o) -> PathMover& { return o.add<LineCycleMove_008>(); }, 0, 15},
    };
    for (const Case& c : cases)
        for (const double dt : {1.0 / 60, 1.0 / 30}) {
            SCOPED_TRACE(std::string(c.name) + (dt > 0.02 ? " at 30 fps" : " at 60 fps"));
            frames(200, dt);  // the smoothed frame time settles on the steady rate
            engine::Object& o = body("wobbler", {1, 2, 3});
            PathMover& m = c.add(o);
            m.isProcessBlock = false;
            const Vec3 start = o.transform().localPosition;
            frames(50, dt);
            Vec3 out = start;
            out[c.axis] += 50 * c.perSecond * static_cast<float>(dt);
            EXPECT_NEAR(glm::distance(o.transform().localPosition, out), 0, 1e-4);
            frames(50, dt);
            EXPECT_NEAR(glm::distance(o.transform().localPosition, start), 0, 1e-4);
            // A second full swing shows that the return is repeatable and that no offset builds up
            // from one period to the next.
            frames(100, dt);
            EXPECT_NEAR(glm::distance(o.transform().localPosition, start), 0, 1e-4);
            rt.destroy(o);
            frames(1, dt);
        }
}

TEST_F(PathMovers, AMoverNeverStartedStaysExactlyWhereTheScenePutIt) {
    engine::Object& box = area(20);
    engine::Object* movers[] = {&body("a", {1, 1, 0}, 30), &body("b", {2, 1, 0}, 30),
                                &body("c", {3, 1, 0}, 30), &body("d", {4, 1, 0}, 30),
                                &body("e", {5, 1, 0}, 30)};
    movers[0]->add<LineMove_008>();
    movers[1]->add<LineCycleMove_008>();
    movers[2]->add<CycleMove_008>().boundary = box.ref();
    movers[3]->add<DotMove_008>().boundary = box.ref();
    movers[4]->add<DotMove_009>().boundary = box.ref();
    // Two seconds pass without any start call, so each mover must be blocked by default. Position
    // is compared exactly, because even a tiny write would count as movement.
    frames(120);
    for (engine::Object* o : movers) {
        SCOPED_TRACE(o->name());
        // The one-letter names encode the x position: "a" stands at 1 and "e" at 5.
        EXPECT_EQ(o->transform().position(), Vec3(static_cast<float>(o->name()[0] - 'a' + 1), 1, 0));
        EXPECT_NEAR(angleGap(o->transform().eulerAngles().z, 30), 0, 1e-3);
    }
}

// The wanderers' own fields, set the same way for the table below.
struct Wanderer {
    const char* name;
    std::function<PathMover&(engine::Object&, engine::Object& boundary)> add;
    Vec3 ahead;     // the direction it drives in, unturned
    float turn;     // degrees per frame while the point ahead is outside
    float veerMax;  // most degrees per frame while inside
};

// The two classes differ in which way is forward, up for one and right for the other, and in how
// sharply they turn at the edge.
const Wanderer kWanderers[] = {
    {"CycleMove_008",
     [](engine::Object& o, engine::Object& b) -> PathMover& {
         auto& m = o.add<CycleMove_008>();
         m.boundary = b.ref();
         return m;
     },
     {0, 1, 0},
     10,
     5},
    {"DotMove_008 about z",
     [](engine::Object& o, engine::Object& b) -> PathMover& {
         auto& m = o.add<DotMove_008>();
         m.boundary = b.ref();
         m.dotAxis = DotMove_008::DotAxis::z;
         return m;
     },
     {1, 0, 0},
     15,
     5},
};

TEST_F(PathMovers, AWandererInsideDrivesAtItsSpeedAndVeersALittleEachFrame) {
    // The edge is 50 units away and a wanderer covers about one unit in 60 frames, so the turn at
    // the edge cannot mix into the veering measured here.
    engine::Object& box = area(100);
    for (const Wanderer& w : kWanderers) {
        SCOPED_TRACE(w.name);
        engine::Object& o = body(w.name, {0, 0, 0});
        PathMover& m = w.add(o, box);
        m.isProcessBlock = false;
        Vec3 last = o.transform().position();
        float lastZ = 0;
        for (int i = 0; i < 60; ++i) {
            frames(1);
            const Vec3 now = o.transform().position();
            EXPECT_NEAR(glm::distance(now, last), 1.0 / 60, 1e-4) << "speed 1 unit a second";
            const float z = m.moveAngle.z;
            // Turning right lowers the z angle and turning left raises it. Taking the difference
            // in the matching order makes the veer positive either way, so one range check covers
            // both.
            const float veer = m.isTrunRight ? lastZ - z : z - lastZ;
            EXPECT_GE(veer, 0.5f - 1e-4f);
            EXPECT_LE(veer, w.veerMax + 1e-4f);
            last = now;
            lastZ = z;
        }
        rt.destroy(o);
        frames(1);
    }
}

TEST_F(PathMovers, AWandererStartingWithItsLookAheadOutsideTurnsInPlaceUntilItIsBackInside) {
    engine::Object& box = area(10);
    for (const Wanderer& w : kWanderers) {
        SCOPED_TRACE(w.name);
        // At the edge, facing out: the point one body ahead is past the edge.
        const Vec3 start = w.ahead * 4.8f;
        engine::Object& o = body(w.name, start);
        PathMover& m = w.add(o, box);
        m.isProcessBlock = false;
        int turning = 0;
        // Position is compared exactly, since a turning frame must not move the object at all. The
        // cap of 100 ends the loop if it never gets going.
        while (o.transform().position() == start && turning < 100) {
            frames(1);
            if (o.transform().position() == start) {
                ++turning;
                // The angle grows by one fixed step a frame, 10, 20, 30 and so on. The absolute
                // value is taken because the turn may go either way.
                EXPECT_NEAR(std::fabs(m.moveAngle.z), w.turn * static_cast<float>(turning), 1e-3);
            }
        }
        // Turning by whole steps, it must face past 90 degrees before the point ahead is inside.
        const int least = static_cast<int>(std::ceil(90.0f / w.turn));
        EXPECT_GE(turning, least - 1);
        EXPECT_LT(turning, 100) << "it gets going again";
        const Vec3 bodyAhead = o.transform().rotation() * w.ahead;
        // A dot product under 0.1 means that the heading has swung at least about 84 degrees away
        // from straight out.
        EXPECT_LT(glm::dot(bodyAhead, w.ahead), 0.1f) << "it drives back in";
        rt.destroy(o);
        frames(1);
    }
}

TEST_F(PathMovers, ReturningStopsAtOnceTakesOneSecondAndHidesTheTrail) {
    engine::Object& box = area(100);
    struct Case {
        const char* name;
        std::function<PathMover&(engine::Object&)> add;
        bool backToOwnAngle;  // else unrotated
    };
    const Case cases[] = {
        {"LineMove_008", [](engine::Object& o) -> PathMover& { return o.add<LineMove_008>(); }, true},
        {"LineCycleMove_008", [](engine::Object& o) -> PathMover& { return o.add<LineCycleMove_008>(); },
         true},
        {"CycleMove_008",
         [&](engine::Object& o) -> PathMover& {
             auto& m = o.add<CycleMove_008>();
             m.boundary = box.ref();
             return m;
         },
         false},
        {"DotMove_008",
         [&](engine::Object& o) -> PathMover& {
             auto& m = o.add<DotMove_008>();
             m.boundary = box.ref();
             m.dotAxis = DotMove_008::DotAxis::z;
             return m;
         },
         true},
        {"DotMove_009",
         [&](engine::Object& o) -> PathMover& {
             auto& m = o.add<DotMove_009>();
             m.boundary = box.ref();
             m.speed = 2;
             return m;
         },
         false},
    };
    for (const Case& c : cases)
        for (const float far : {3.0f, 30.0f}) {
            SCOPED_TRACE(std::string(c.name) + " from " + std::to_string(far));
            engine::Object& o = body(c.name, {1, 1, 0}, 40);
            PathMover& m = c.add(o);
            // DotMove_009 is set going through its own start method, while for the others clearing
            // the flag is enough.
            if (auto* d = dynamic_cast<DotMove_009*>(&m))
                d->BehaviorStart();
            else
                m.isProcessBlock = false;
            // Half a second of free movement takes the object away from its starting place and
            // angle, so the return has something to undo.
            frames(30);
            const Vec3 target{far, -2, 0};
            m.MoveOriginalPos(target);
            const Vec3 held = o.transform().position();
            EXPECT_TRUE(m.isProcessBlock);
            // The arrival is pinned to one frame: after 59 the object is still short of the target
            // with its trail showing, and the 60th puts it there.
            frames(59);
            EXPECT_GT(glm::distance(o.transform().position(), target), 0.01f) << "still on its way";
            EXPECT_TRUE(o.children()[0]->activeSelf());
            EXPECT_GT(glm::distance(o.transform().position(), held), 0.0f);
            frames(1);
            EXPECT_NEAR(glm::distance(o.transform().position(), target), 0, 1e-4);
            EXPECT_FALSE(o.children()[0]->activeSelf()) << "the trail is hidden on arrival";
            EXPECT_NEAR(angleGap(o.transform().eulerAngles().z, c.backToOwnAngle ? 40.0f : 0.0f), 0, 1e-2);
            // Neither the finished glide nor the mover's own motion may touch the object
            // afterwards.
            frames(30);
            EXPECT_NEAR(glm::distance(o.transform().position(), target), 0, 1e-4) << "and stays";
            rt.destroy(o);
            frames(1);
        }
}

TEST_F(PathMovers, MoversReturningTogetherKeepTheirOwnTweensAndABareOneReturnsWithoutATrail) {
    engine::Object& a = body("a", {0, 0, 0});
    engine::Object& b = rt.createObject("b");  // no child to hide
    auto& ma = a.add<LineMove_008>();
    auto& mb = b.add<LineMove_008>();
    frames(1);
    // Both glides start in the same frame with different targets. If the movers shared one tween,
    // the second call would replace the first and a would not arrive.
    ma.MoveOriginalPos({5, 0, 0});
    mb.MoveOriginalPos({0, 5, 0});
    frames(60);
    EXPECT_EQ(a.transform().position(), Vec3(5, 0, 0));
    EXPECT_EQ(b.transform().position(), Vec3(0, 5, 0));
    EXPECT_FALSE(a.children()[0]->activeSelf());
    // And back home, where the first frame found them.
    ma.MoveOriginalPos();
    frames(60);
    EXPECT_EQ(a.transform().position(), Vec3(0, 0, 0));
}

TEST_F(PathMovers, DotMove009SpinsUpAsItGoesAndSwingsRoundAtTheEdge) {
    engine::Object& box = area(10);
    // Facing up, just inside the top edge: the first step takes the point ahead out of the box.
    engine::Object& o = body("d", {0, 4.2f, 0});
    auto& m = o.add<DotMove_009>();
    m.boundary = box.ref();
    m.speed = 6;
    frames(1);
    // Fixed after the first frame, so that nothing done at startup can replace it, and the angles
    // below come out positive.
    m.isTrunRight = false;
    m.BehaviorStart();
    // A value that the swing cannot produce, as the range checked below is 0 up to a third.
    // Finding it changed proves that a new one was drawn.
    m.rotateByDegree = {0, 0, -1};
    frames(1);
    EXPECT_FLOAT_EQ(m.moveAngle.z, 5) << "one step of the growing turn";
    // Unlike the wanderers above, this one moves and turns in the same frame, covering 6 / 60 =
    // 0.1 units.
    EXPECT_NEAR(glm::distance(o.transform().position(), Vec3(0, 4.2f, 0)), 0.1f, 1e-4);
    // The swing was drawn and, lasting a thousandth of a second, is over within the frame.
    EXPECT_GE(m.rotateByDegree.z, 0.0f);
    EXPECT_LT(m.rotateByDegree.z, 1.0f / 3.0f);
    EXPECT_FALSE(m.isWaitTurning);
    frames(1);
    EXPECT_FLOAT_EQ(m.moveAngle.z, 10) << "each turn a step larger";

    // Pausing must hold the object still and resuming must carry on without a new start call.
    // Stopping leaves the mover blocked, as it was before it was started.
    m.BehaviorPause();
    const Vec3 held = o.transform().position();
    frames(10);
    EXPECT_EQ(o.transform().position(), held);
    m.BehaviorResume();
    frames(1);
    EXPECT_NE(o.transform().position(), held);
    m.BehaviorStop();
    EXPECT_TRUE(m.isProcessBlock);
}

}  // namespace
