/*
 * Checks two kinds of shaking: a camera displaced along an axis in fixed steps, and an object
 * swung about its resting angle by tweens. The camera tests compare exact offsets step by step, so
 * they drive frames of 0.02 s and set the phase themselves. The wobble tests record the angle over
 * many frames and reduce it to the points where it turns round. In both, the object must end where
 * it rested, whether the shake runs out or is cut short. A probe counts the message sent at the
 * end of a wobble.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/ShakeCamera.hpp"
#include "common/Smooth_Shaker.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "support/TestRuntime.hpp"

namespace {

class MotionShakeProbe : public engine::Component {
public:
    // A count rather than a flag, so that a report sent twice shows up.
    int ends = 0;
    void EndShake() { ++ends; }
};

}  // namespace

HANGUL_REGISTER(MotionShakeProbe) { type.op("EndShake", &MotionShakeProbe::EndShake); }

namespace {

using engine::Vec3;

class Shake : public TestRuntime {
protected:
    engine::Object& obj(const char* path) { return *rt.findPath(path); }

};

class CameraShake : public Shake {
protected:
    CameraShake() {
        load(R"({"id": "cam", "position": [1, 2, 3], "components": [{"type": "ShakeCamera"}]})");
        shake = obj("cam").get<ShakeCamera>();
        fixedStep();  // the fixed steps of a component begin after its first frame
    }
    // One frame as long as the fixed step, so one call advances the shake by one step.
    void fixedStep() { rt.frame(0.02); }
    Vec3 where() { return obj("cam").transform().localPosition; }

    ShakeCamera* shake = nullptr;
};

TEST_F(CameraShake, ShakesOnItsAxisFadingOutOverTheDecayThenComesBack) {
    struct Case {
        const char* name;
        bool updown;
        float amp, freq;  // 0 keeps the defaults (0.3, 10 a second)
        float phase;
        // An offset is amp * sin(2 pi * freq * t + phase) * (1 - t / decay). For the first, t =
        // 0.02 gives 0.3 * sin(1.2566) * 0.7778 = 0.3 * 0.95106 * 0.7778 = 0.2219.
        std::vector<float> offsets;  // one each fixed step, 0.02 s apart
    };
    const Case cases[] = {
        {"up-down", true, 0, 0, 0, {0.221913f, 0.097964f, -0.058778f, -0.031702f}},
        {"left-right, own options", false, 0.5f, 5, 1, {0.388246f, 0.214969f, 0.042305f, -0.020177f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The options stay on the component, so the case that relies on the defaults has to come
        // first.
        if (c.amp > 0) shake->SetOption(c.amp, c.freq);
        shake->phase = c.phase;
        const int axis = c.updown ? 1 : 0;
        c.updown ? shake->StartUpDownShake(0.09f) : shake->StartLeftRightShake(0.09f);
        for (float expected : c.offsets) {
            fixedStep();
            Vec3 want(1, 2, 3);
            want[axis] += expected;
            EXPECT_NEAR(glm::distance(where(), want), 0, 1e-4) << expected;
        }
        // The fifth step is at 0.10 s, past the decay of 0.09 s.
        fixedStep();
        // An exact comparison: the camera returns to its remembered position, without the rounding
        // left by adding and taking off offsets.
        EXPECT_EQ(where(), Vec3(1, 2, 3)) << "back once the decay has passed";
        EXPECT_EQ(shake->offset, Vec3(0));
        EXPECT_FALSE(shake->updown || shake->leftright);
    }
}

TEST_F(CameraShake, BothShakesTogetherStillEndWhereTheCameraWas) {
    shake->StartUpDownShake(0.3f);
    for (int i = 0; i < 3; ++i) fixedStep();
    ASSERT_NE(where().y, 2);
    // Started mid-shake: the rest position is not taken from the shaken one.
    shake->StartLeftRightShake(0.1f);
    // The first shake is at 0.08 s of its 0.3 s here, so both axes are displaced at once.
    fixedStep();
    EXPECT_NE(where().x, 1);
    EXPECT_NE(where().y, 2);
    // Another 0.4 s outlasts both decays, whichever ends last.
    for (int i = 0; i < 20; ++i) fixedStep();
    EXPECT_EQ(where(), Vec3(1, 2, 3));
}

TEST_F(CameraShake, AZeroDecayPutsItBackAtTheNextFixedStep) {
    shake->StartUpDownShake(1);
    fixedStep();
    ASSERT_NE(where(), Vec3(1, 2, 3));
    // A start during a running shake replaces its decay, so zero ends it at once instead of
    // letting the rest of the second play out.
    shake->StartUpDownShake(0);
    fixedStep();
    EXPECT_EQ(where(), Vec3(1, 2, 3));
    EXPECT_FALSE(shake->updown);

    // Between fixed steps too (frames shorter than a step), with nothing divided by zero.
    rt.frame(0.005);
    shake->StartLeftRightShake(0);
    // Four frames of 0.005 s add up to one fixed step, so the shake gets the step in which it
    // ends.
    for (int i = 0; i < 4; ++i) rt.frame(0.005);
    EXPECT_EQ(where(), Vec3(1, 2, 3));
    EXPECT_FALSE(shake->leftright);
}

class Wobble : public Shake {
protected:
    // The extra fields are pasted after the last one, so they must begin with a comma. With
    // rotateValue 10 and cycleTime 0.5, the wobble goes 10 degrees out and then 20 to either side.
    void loadShaker(const std::string& fields, const char* rotation = "[0, 0, 0]") {
        load(std::string(R"({"id": "ctrl", "components": [{"type": "MotionShakeProbe"}]},
                {"id": "pic", "rotation": )") + rotation + R"(, "components": [{"type": "AudioSource"},
                 {"type": "Smooth_Shaker", "shaker": "pic", "GameController": "ctrl", "sndShaker": "pic",
                  "rotateValue": 10, "cycleTime": 0.5)" + fields + "}]}");
        shaker = obj("pic").get<Smooth_Shaker>();
    }
    // Brings an angle read as 0 to 360 back to a signed one: 340 becomes -20.
    static float signedAngle(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
    float z() { return signedAngle(obj("pic").transform().localEulerAngles().z); }
    int ends() { return obj("ctrl").get<MotionShakeProbe>()->ends; }
    // The angles where the wobble turns round, and the widest it went, until it stops.
    std::vector<float> turningPoints(float& widest, int maxFrames = 1000) {
        std::vector<float> zs;
        // The first frame runs whatever the flag says, because a shaker with playOnAwake may not
        // have started before it.
        for (int i = 0; i < maxFrames && (i == 0 || shaker->bActionStart); ++i) {
            rt.frame(1.0 / 60);
            zs.push_back(z());
        }
        std::vector<float> turns;
        widest = 0;
        float previous = 0;
        for (size_t i = 0; i < zs.size(); ++i) {
            widest = std::max(widest, std::abs(zs[i]));
            const float next = i + 1 < zs.size() ? zs[i + 1] : zs[i];
            // A turn is where the step before and the step after differ in sign: 19, 20, 19 gives
            // 1 * -1 and records 20. The last sample is compared with itself, which gives zero, so
            // the final resting angle is recorded too. The second condition drops samples that
            // stand still.
            if ((zs[i] - previous) * (next - zs[i]) <= 0 && zs[i] != previous) turns.push_back(std::round(zs[i] * 1000) / 1000);
            previous = zs[i];
        }
        return turns;
    }

    Smooth_Shaker* shaker = nullptr;
};

TEST_F(Wobble, GoesOutOnceThenSwingsTwiceAsFarEitherSideAndComesBack) {
    loadShaker(R"(, "playOnAwake": true)");
    float widest = 0;
    // A count of n visits the negative side n times and gives 2n + 1 turning points: here three
    // visits to -20, then home.
    EXPECT_EQ(turningPoints(widest), (std::vector<float>{10, -20, 20, -20, 20, -20, 0}));
    EXPECT_LE(widest, 20.001f) << "never the long way round";
    EXPECT_EQ(ends(), 1);
    EXPECT_EQ(obj("pic").get<engine::AudioSource>()->playCount(), 1);
    EXPECT_EQ(shaker->count, 0);
    EXPECT_EQ(rt.system<engine::TweenSystem>().countFor(obj("pic")), 0);
}

TEST_F(Wobble, AboutAllThreeAxesEachSwingsByItsOwnAmount) {
    loadShaker(R"(, "playOnAwake": true, "Axis": "a", "shakeCount": 1, "rotateValueVector": [4, 6, 10])");
    auto angles = [&] {
        const Vec3 e = obj("pic").transform().localEulerAngles();
        return Vec3(signedAngle(e.x), signedAngle(e.y), signedAngle(e.z));
    };
    // The way out takes half a cycle, 15 frames; the swing across takes a whole one, 30 frames;
    // the way home takes half again.
    for (int i = 0; i < 15; ++i) rt.frame(1.0 / 60);
    EXPECT_NEAR(glm::distance(angles(), Vec3(4, 6, 10)), 0, 1e-3);
    for (int i = 0; i < 30; ++i) rt.frame(1.0 / 60);
    EXPECT_NEAR(glm::distance(angles(), Vec3(-8, -12, -20)), 0, 1e-3);
    for (int i = 0; i < 15; ++i) rt.frame(1.0 / 60);
    EXPECT_NEAR(glm::distance(angles(), Vec3(0)), 0, 1e-3);
    EXPECT_FALSE(shaker->bActionStart);
    EXPECT_EQ(ends(), 1);
}

TEST_F(Wobble, StoppingMidwayRestoresTheStartAndARestartWobblesAgain) {
    // A resting tilt of 5 degrees: the wobble is about it, and the stop puts it back there.
    loadShaker(R"(, "shakeCount": -1)", "[0, 0, 5]");
    rt.frame(1.0 / 60);
    EXPECT_FALSE(shaker->bActionStart) << "waits for a start without playOnAwake";
    shaker->ActionStartShaker();
    // A long tween that does not belong to the shaker, on the same object. The stop must leave it
    // running, which the count of 1 below confirms.
    engine::scaleTo(obj("pic"), Vec3(2, 2, 2), 100).name("pulse");
    float widest = 0;
    for (int i = 0; i < 600; ++i) {
        rt.frame(1.0 / 60);
        // Measured from the resting tilt: the swing runs between 25 and -15, which is 20 either
        // side of 5.
        widest = std::max(widest, std::abs(z() - 5));
    }
    EXPECT_TRUE(shaker->bActionStart) << "-1 swings for ever";
    EXPECT_NEAR(widest, 20, 1e-3);
    shaker->ActionStartShaker();
    EXPECT_EQ(shaker->count, -1) << "a start while running is ignored";

    shaker->ActionStop();
    EXPECT_NEAR(z(), 5, 1e-4);
    // A stop by hand reports its end just as a wobble that runs out does.
    EXPECT_EQ(ends(), 1);
    for (int i = 0; i < 60; ++i) rt.frame(1.0 / 60);
    EXPECT_NEAR(z(), 5, 1e-4) << "no swing left behind";
    EXPECT_EQ(rt.system<engine::TweenSystem>().countFor(obj("pic")), 1) << "only its own tweens stop";

    shaker->shakeCount = 1;
    shaker->ActionStartShaker();
    // One count about a tilt of 5: out to 15, across to -15, and back to 5.
    EXPECT_EQ(turningPoints(widest), (std::vector<float>{15, -15, 5}));
    EXPECT_EQ(ends(), 2);
}

TEST_F(Wobble, AStartBeforeTheFirstFrameOrWithNoCountBehaves) {
    loadShaker(R"(, "shakeCount": 0, "playOnAwake": true)");
    rt.frame(1.0 / 60);
    EXPECT_FALSE(shaker->bActionStart) << "nothing to swing";

    loadShaker("");
    // Started before any frame has run, so the component's own first-frame work must neither
    // cancel this start nor add a second one.
    shaker->ActionStartShaker();
    float widest = 0;
    EXPECT_EQ(turningPoints(widest).size(), 7u) << "the three swings it was asked for, then it stops";
    EXPECT_EQ(ends(), 1);
}

}  // namespace
