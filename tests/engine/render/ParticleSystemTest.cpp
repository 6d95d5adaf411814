// Particles and trails as the runtime simulates them, headless: seeded emission by rate and bursts,
// lifetimes, the cap (lowered, or asked past the hard cap), the two simulation spaces, the changes
// over a lifetime; trails that follow their object and fade at the tail; the looks shaders map to.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/render/MaterialLook.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "support/TestRuntime.hpp"

using engine::ParticleSystem;
using engine::TrailRenderer;
using engine::Vec3;

namespace {

// Each test gets its own freshly loaded scene with two particle systems and one trail, then
// advances it with frames(), a sixtieth of a second apiece. Expected counts and positions
// therefore follow from the frame number: 30 frames are 0.5 s. The pointers are borrowed from the
// loaded scene and the fixture never frees them.
class Effects : public TestRuntime {
  protected:
    void SetUp() override {
        // Seeding comes before the load because the burst at time 0 is emitted while the scene
        // loads; seeded later, those particles would start from an unknown generator state.
        seed(7);
        ASSERT_NO_FATAL_FAILURE(load(R"(
          {"id": "fountain", "components": [{"type": "ParticleSystem", "emissionRate": 10, "bursts": [[0, 5], [0.5, 3]],
             "startLifetime": [1.5, 1.5], "startSpeed": [2, 4], "duration": 1, "looping": false, "spreadAngle": 30}]},
          {"id": "rain", "components": [{"type": "ParticleSystem", "emissionRate": 0, "bursts": [[0, 4]], "playOnAwake": true,
             "startLifetime": [2, 2], "startSpeed": [0, 0], "gravity": [0, -10, 0], "simulationSpace": "World",
             "startSize": [2, 2], "sizeOverLifetimeEnd": 0, "startColorMin": [1, 0, 0, 1], "startColorMax": [1, 0, 0, 1],
             "colorOverLifetimeEnd": [1, 1, 1, 0]}]},
          {"id": "comet", "components": [{"type": "TrailRenderer", "time": 0.5, "startWidth": 0.4, "endWidth": 0.1, "minVertexDistance": 0.05}]}
        )"));
        fountain = rt.findPath("fountain")->get<ParticleSystem>();
        rain = rt.findPath("rain")->get<ParticleSystem>();
        comet = rt.findPath("comet")->get<TrailRenderer>();
    }
    ParticleSystem* fountain = nullptr;
    ParticleSystem* rain = nullptr;
    TrailRenderer* comet = nullptr;
};

TEST_F(Effects, RateAndBurstsEmitOverTheCycleAndParticlesDieAtTheEndOfTheirLife) {
    EXPECT_EQ(fountain->particleCount(), 5) << "the burst at 0 comes with Play";
    frames(30);
    // At 0.5 s the rate of 10 a second has given 5 and the second burst 3. Nothing has died yet,
    // since each life is 1.5 s.
    EXPECT_EQ(fountain->particleCount(), 5 + 5 + 3);
    frames(30);
    EXPECT_EQ(fountain->particleCount(), 5 + 10 + 3);
    EXPECT_FALSE(fountain->isPlaying()) << "a cycle that does not loop ends";
    frames(33);  // 1.55 s: the first burst has lived out its life
    // The first particle emitted by rate came at about 0.1 s and lives until about 1.6 s, so at
    // 1.55 s only the opening burst of 5 is gone.
    EXPECT_EQ(fountain->particleCount(), 18 - 5);
    frames(60);
    // After 153 frames, 2.55 s, even a particle born at the end of the 1 s cycle has passed its
    // 1.5 s.
    EXPECT_EQ(fountain->particleCount(), 0);
}

TEST_F(Effects, TheSameSeedGivesTheSameParticles) {
    // Reseeds the shared generator and builds a separate runtime for each run, so nothing carries
    // over from the run before.
    auto run = [](std::uint64_t seed) {
        engine::Random::shared().seed(seed);
        engine::Runtime other;
        other.scenes().registerText("S", R"({"objects": [{"id": "p", "components": [{"type": "ParticleSystem",
            "emissionRate": 50, "startSpeed": [1, 5], "startLifetime": [0.2, 2]}]}]})");
        std::string error;
        EXPECT_TRUE(other.loadSceneNow("S", &error)) << error;
        for (int i = 0; i < 90; ++i) other.frame(1.0 / 60);
        auto* p = other.findPath("p")->get<ParticleSystem>();
        // The first particle is read only if there is one; an empty system reports the origin
        // instead.
        return std::make_pair(p->particleCount(), p->particleCount() ? p->drawn(0).position : Vec3(0));
    };
    EXPECT_EQ(run(3), run(3));
    // Only the positions are compared, since two seeds may well end with the same number of
    // particles.
    EXPECT_NE(run(3).second, run(4).second);
}

TEST_F(Effects, LoweringTheCapRemovesTheOldestAndAskingPastTheHardCapClamps) {
    frames(30);
    ASSERT_EQ(fountain->particleCount(), 13);
    const Vec3 youngest = fountain->drawn(12).position;
    fountain->maxParticles = 4;
    frames(1);
    EXPECT_EQ(fountain->particleCount(), 4);
    EXPECT_NE(fountain->drawn(3).position, youngest) << "moved on a frame";
    fountain->maxParticles = 0;
    frames(1);
    EXPECT_EQ(fountain->particleCount(), 0);

    fountain->maxParticles = 250000;
    fountain->Emit(150000);
    frames(2);
    // The 150000 asked for stop at 100000. Two frames pass with the cap still set too high, yet
    // the line below expects one warning and not one a frame.
    EXPECT_EQ(fountain->particleCount(), ParticleSystem::kHardCap);
    EXPECT_EQ(countLines("ParticleSystem :: fountain maxParticles 250000 is more than 100000; clamped"), 1);
}

TEST_F(Effects, WorldParticlesStayWhereTheyWereBornAndChangeOverTheirLife) {
    // The burst of 4 was born during the load at x = 0, so this move comes after their birth.
    rt.findPath("rain")->transform().localPosition = {5, 0, 0};
    frames(60);  // 1 s of falling at 10 units/s²
    ASSERT_EQ(rain->particleCount(), 4);
    const auto d = rain->drawn(0);
    EXPECT_NEAR(d.position.x, 0, 1e-4) << "born at the emitter's old place, world particles stay";
    // Speed is updated before position in each step, so the fall is 10/3600 * (1 + 2 + ... + 60),
    // about 5.08 rather than the exact 5.
    EXPECT_NEAR(d.position.y, -10 * (1 + 1.0 / 60) / 2, 0.2);
    EXPECT_NEAR(d.size, 1, 1e-3) << "half way from 2 to 0";
    EXPECT_NEAR(d.color.r, 1, 1e-3);
    // Green stays 0 although the end colour has green 1: the end colour multiplies the start
    // colour and is not a target to blend towards.
    EXPECT_NEAR(d.color.g, 0, 1e-3);
    EXPECT_NEAR(d.color.a, 0.5, 1e-3);

    rain->simulationSpace = engine::SimulationSpace::Local;
    const glm::mat4 m = rain->particlesToSpace();
    EXPECT_NEAR((m * engine::Vec4(0, 0, 0, 1)).x, 5, 1e-5) << "local particles ride along with the emitter";
}

TEST_F(Effects, ATrailFollowsItsObjectAndLetsItsTailFade) {
    engine::Object& o = comet->object();
    for (int i = 0; i < 30; ++i) {
        // Moved before the frame, so that the frame records the new place; after 30 steps the head
        // is at x = 3.
        o.transform().localPosition.x += 0.1f;
        rt.frame(1.0 / 60);
    }
    ASSERT_GE(comet->positionCount(), 2);
    EXPECT_NEAR(comet->points().back().position.x, 3, 1e-4) << "the head is where the object is";
    // Half a second is 30 steps of 0.1, so the tail should lie near x = 0; the two bounds, 0.2 and
    // -0.1, leave a step or so of slack.
    EXPECT_LT(comet->points().front().position.x, 3 - 0.1 * 28) << "at most half a second of tail";
    EXPECT_GT(comet->points().front().position.x, 3 - 0.1 * 31);
    EXPECT_NEAR(comet->widthAt(comet->points().back()), 0.4f, 1e-4);
    EXPECT_LT(comet->widthAt(comet->points().front()), 0.4f);
    // 40 frames are about 0.67 s, longer than the trail's 0.5 s, so the points left by the
    // movement have expired.
    frames(40);  // standing still, the ribbon shrinks to its head
    EXPECT_LE(comet->positionCount(), 2);
    o.setActive(false);
    o.transform().localPosition.x = -5;
    o.setActive(true);
    // No frame runs after the switch, so the old points must already be dropped by switching off
    // or on.
    EXPECT_EQ(comet->positionCount(), 0) << "no streak across the screen after a jump while switched off";
}

TEST(MaterialLooks, ShaderNamesMapToAFewLooksAndAnUnknownOneIsLoggedOnce) {
    LogCapture capture;
    using L = engine::MaterialLook;
    // Toon/Lit stands in the table twice so that the second lookup would show up as a second log
    // line.
    struct Case {
        const char* shader;
        L look;
    } cases[] = {{"Standard", L::Normal},
                 {"Particles/Additive", L::Additive},
                 {"Particles/Alpha Blended", L::Tinted},
                 {"Custom/Grayscale", L::Greyed},
                 {"Toon/Lit", L::Normal},
                 {"Toon/Lit", L::Normal}};
    for (const Case& c : cases) EXPECT_EQ(engine::MaterialLooks::of(c.shader), c.look) << c.shader;
    EXPECT_EQ(capture.countLines("Material :: unknown shader Toon/Lit; drawn with the normal look"), 1);
}

}  // namespace
