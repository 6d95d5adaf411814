/*
 * Checks components that make an object swell and shrink, some driven by tweens and one stepped
 * frame by frame. The tests record the scale after successive frames, and helpers reduce such a
 * track to pulses, their peaks and the rest before them. A probe component collects the message
 * that a finished pulse sends by name. The last fixture chains several pulses under a controller,
 * where the report of one picture leads to the start of the next. Counts of frames stand for time,
 * sixty to a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/ObjectScaleCtrl.hpp"
#include "common/ScaleObject.hpp"
#include "common/ScaleObject2.hpp"
#include "common/ScaleUIObject_SendMsg.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/UiRect.hpp"
#include "support/TestRuntime.hpp"

namespace {

// Stands in for whatever a finished pulse reports to.
class MotionPulseProbe : public engine::Component {
public:
    // One entry for each report, in order of arrival, so the tests can check both the index sent
    // and how often it came.
    std::vector<int> indices;
    void EndScaleUIObject(int index) { indices.push_back(index); }
};

}  // namespace

// The type name lets scene text create the probe, and the op name lets a message reach the method.
HANGUL_REGISTER(MotionPulseProbe) { type.op("EndScaleUIObject", &MotionPulseProbe::EndScaleUIObject); }

namespace {

using engine::Vec3;

class Pulse : public TestRuntime {
protected:
    engine::Object& obj(const char* path) { return *rt.findPath(path); }
    // The x scale of `path` after each of `n` frames.
    std::vector<float> trackScale(const char* path, int n) {
        std::vector<float> xs;
        for (int i = 0; i < n; ++i) {
            rt.frame(1.0 / 60);
            xs.push_back(obj(path).transform().localScale.x);
        }
        return xs;
    }
    struct Grow {
        int restFrames;  // frames spent at rest just before it
        float peak;
    };
    // Cuts a track into grows wherever it touches the resting scale. With a rest of 1, the track
    // 1, 1, 1.1, 1.2, 1.1, 1 gives one grow with restFrames 2 and peak 1.2. Rest after the last
    // grow is not reported.
    static std::vector<Grow> grows(const std::vector<float>& xs, float rest) {
        std::vector<Grow> out;
        int still = 0;
        for (float x : xs) {
            if (std::abs(x - rest) < 1e-5f) {
                ++still;
                continue;
            }
            // A new grow begins after a rest, or at the very first sample if the track starts
            // already moving; other samples only raise the peak of the current one.
            if (still > 0 || out.empty()) out.push_back({still, x});
            still = 0;
            out.back().peak = std::max(out.back().peak, x);
        }
        return out;
    }

};

TEST_F(Pulse, ScaleObjectWaitsItsDelayBeforeEachOfItsGrows) {
    load(R"({"id": "pic", "components": [{"type": "ScaleObject", "isAwakePlay": true, "maxCount": 3, "delayTime": 1}]})");
    // Three rounds of one second waiting and one second pulsing take about 360 frames. The rest of
    // the 600 would show a fourth grow if one came.
    const auto g = grows(trackScale("pic", 600), 1);
    ASSERT_EQ(g.size(), 3u) << "three grows, then it stays";
    for (const Grow& each : g) {
        EXPECT_NEAR(each.restFrames, 60, 1) << "a second at rest before every grow";
        EXPECT_NEAR(each.peak, 1.2f, 1e-5);
    }
    auto* s = obj("pic").get<ScaleObject>();
    EXPECT_EQ(s->count, 0);
    EXPECT_EQ(obj("pic").transform().localScale, Vec3(1, 1, 1));
    EXPECT_EQ(rt.system<engine::TweenSystem>().countFor(obj("pic")), 0);
}

TEST_F(Pulse, TheNamedMessageGrowsToTheRateOrToTheTwinsOwnVector) {
    struct Case {
        const char* component;
        // The rate multiplies the resting scale, so 1.5 turns (2, 2, 1) into (3, 3, 1.5). The
        // vector is the peak itself and not a factor, and it counts only with isVector set.
        Vec3 peak;
    };
    // From a resting scale of (2, 2, 1); a grow takes half of the one-second show time.
    const Case cases[] = {
        {R"({"type": "ScaleObject", "scaleRate": 1.5})", {3, 3, 1.5f}},
        {R"({"type": "ScaleObject2", "scaleRate": 1.5, "scaleRate_vector": [2.5, 2.2, 1]})", {3, 3, 1.5f}},
        {R"({"type": "ScaleObject2", "scaleRate": 1.5, "scaleRate_vector": [2.5, 2.2, 1], "isVector": true})", {2.5f, 2.2f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        load(std::string(R"({"id": "pic", "scale": [2, 2, 1], "components": [)") + c.component + "]}");
        frames(5);
        EXPECT_EQ(obj("pic").transform().localScale, Vec3(2, 2, 1)) << "waits for a start";
        EXPECT_EQ(engine::sendMessage(obj("pic"), "ActiveScale"), 1);
        // Thirty frames are half a second, the top of the pulse. The 31 after it go one frame past
        // its end, so the exact comparison with the resting scale is made once it has finished.
        frames(30);
        const Vec3 top = obj("pic").transform().localScale;
        EXPECT_NEAR(glm::distance(top, c.peak), 0, 1e-4);
        frames(31);
        EXPECT_EQ(obj("pic").transform().localScale, Vec3(2, 2, 1));
    }
}

TEST_F(Pulse, AnEndlessScaleObjectStopsAndRestoresWhenSwitchedOffAndStartsAgainWhenOn) {
    load(R"({"id": "host", "components": [{"type": "ScaleObject", "objScale": "pic", "isAwakePlay": true, "maxCount": -1}]},
            {"id": "pic", "scale": [2, 2, 2]})");
    // There is no delay here, so the pulses are told apart only by the moment the scale touches 2
    // between them.
    EXPECT_EQ(grows(trackScale("pic", 600), 2).size(), 10u) << "one pulse a second, for ever";
    // A quarter of a second into the next pulse the picture is away from rest; without this the
    // restore below could pass with nothing to restore.
    frames(15);
    ASSERT_NE(obj("pic").transform().localScale, Vec3(2, 2, 2));

    obj("host").setActive(false);
    EXPECT_EQ(obj("pic").transform().localScale, Vec3(2, 2, 2));
    EXPECT_EQ(rt.system<engine::TweenSystem>().countFor(obj("pic")), 0);
    // A tween left running would move the scale again within this second.
    frames(60);
    EXPECT_EQ(obj("pic").transform().localScale, Vec3(2, 2, 2));

    obj("host").setActive(true);
    // Enabling takes the resting scale afresh. Had the switch-off left the picture half grown,
    // that size would become the new rest and the picture would creep larger.
    EXPECT_EQ(obj("host").get<ScaleObject>()->scaleRate_Org, Vec3(2, 2, 2));
    EXPECT_EQ(grows(trackScale("pic", 120), 2).size(), 2u);
}

// 6 scale units a second: 0.1 a frame.
constexpr const char* kPulseFields = R"("type": "ScaleUIObject_SendMsg", "scaleSpeed": 6, "scaleMaXRate": 1.25, "objSend": "ctrl")";

TEST_F(Pulse, AFramePulseStepsUpToItsPeakAndDownAgainOnScaleOrSize) {
    struct Case {
        const char* name;
        bool sizeDelta;
    };
    // The step is 0.1 a frame. After 1.2 the next would be 1.3 and is cut to 1.25; on the way down
    // 1.05 would go to 0.95 and is cut to 1.
    const std::vector<float> steps = {1.1f, 1.2f, 1.25f, 1.15f, 1.05f, 1.0f};
    for (const Case& c : {Case{"scale", false}, Case{"size", true}}) {
        SCOPED_TRACE(c.name);
        load(std::string(R"({"id": "ctrl", "components": [{"type": "MotionPulseProbe"}]},
                {"id": "pic", "scale": [1, 1, 3], "components": [{"type": "UiRect", "size": [40, 20]},
                 {)") + kPulseFields + R"(, "isAwakePlay": true, "isSizeDelta": )" + (c.sizeDelta ? "true" : "false") +
             "}]}");
        auto& pic = obj("pic");
        auto* rect = pic.get<engine::UiRect>();
        for (float expected : steps) {
            frames(1);
            if (c.sizeDelta) {
                EXPECT_NEAR(rect->size.x, 40 * expected, 1e-3);
                EXPECT_NEAR(rect->size.y, 20 * expected, 1e-3);
                EXPECT_EQ(pic.transform().localScale, Vec3(1, 1, 3));
            } else {
                EXPECT_NEAR(pic.transform().localScale.x, expected, 1e-4);
                EXPECT_NEAR(pic.transform().localScale.y, expected, 1e-4);
                EXPECT_EQ(pic.transform().localScale.z, 3) << "depth is left as it was";
                EXPECT_EQ(rect->size, engine::Vec2(40, 20));
            }
        }
        // The report arrives in the same frame that reaches rest, and the index is 0 because the
        // scene sets no sendIndex.
        EXPECT_EQ(obj("ctrl").get<MotionPulseProbe>()->indices, std::vector<int>{0});
    }
}

TEST_F(Pulse, AfterItsLastPulseItReportsOnceAndSwitchesOffUntilEnabledAgain) {
    struct Case {
        int maxCount;
        // One pulse takes six frames, and two take exactly twelve since no rest frame lies between
        // them.
        int framesToReport;
    };
    for (const Case& c : {Case{1, 6}, Case{2, 12}}) {
        SCOPED_TRACE(c.maxCount);
        load(std::string(R"({"id": "ctrl", "components": [{"type": "MotionPulseProbe"}]},
                {"id": "pic", "components": [{)") + kPulseFields + R"(, "isAwakePlay": true, "sendIndex": 4, "maxCount": )" +
             std::to_string(c.maxCount) + "}]}");
        auto* pulse = obj("pic").get<ScaleUIObject_SendMsg>();
        auto& reports = obj("ctrl").get<MotionPulseProbe>()->indices;
        // Stopping one frame short pins the report to an exact frame instead of merely some time
        // before it.
        frames(c.framesToReport - 1);
        EXPECT_TRUE(reports.empty());
        frames(1);
        EXPECT_EQ(reports, std::vector<int>{4});
        EXPECT_FALSE(pulse->enabled());
        EXPECT_EQ(pulse->count, 0);
        frames(60);
        EXPECT_EQ(reports.size(), 1u) << "reported once";
        EXPECT_EQ(obj("pic").transform().localScale, Vec3(1, 1, 1));

        pulse->setEnabled(true);
        // Two steps from rest give 1.2. The frames that follow are two more than a full run needs,
        // so the second report is in by then and a third would show.
        frames(2);
        EXPECT_GT(obj("pic").transform().localScale.x, 1.1f) << "enabling restarts it";
        frames(c.framesToReport);
        EXPECT_EQ(reports, (std::vector<int>{4, 4}));
    }
}

TEST_F(Pulse, SwitchingAPulseOffMidwayPutsItsSizeBack) {
    load(std::string(R"({"id": "ctrl"}, {"id": "pic", "components": [{"type": "UiRect", "size": [40, 20]}, {)") +
         kPulseFields + R"(, "isSizeDelta": true, "maxCount": -1}]})");
    auto* pulse = obj("pic").get<ScaleUIObject_SendMsg>();
    frames(3);
    EXPECT_FALSE(pulse->isActiveScale) << "without isAwakePlay it waits";
    pulse->ActiveScale();
    // Forty frames are six whole pulses and four frames, which puts the factor at 1.15 and the
    // width at 46. A multiple of six would land on the resting size and fail the check below.
    frames(40);
    ASSERT_NE(obj("pic").get<engine::UiRect>()->size, engine::Vec2(40, 20));
    pulse->setEnabled(false);
    EXPECT_EQ(obj("pic").get<engine::UiRect>()->size, engine::Vec2(40, 20));
    EXPECT_EQ(obj("pic").transform().localScale, Vec3(1, 1, 1));
    // The direction is reset too, so a later start grows first even if it was switched off while
    // shrinking.
    EXPECT_TRUE(pulse->isGrowBig);
}

class Row : public Pulse {
protected:
    // Pictures a, b, c pulse in turn under `ctrl`, half a second apart; `indices` are their sendIndex.
    void loadRow(std::vector<int> indices, const std::string& list = R"(["a", "b", "c"])") {
        // The list is passed apart from the indices, so a test can create pictures that the
        // controller does not know of.
        std::string objects = R"({"id": "ctrl", "components": [{"type": "ObjectScaleCtrl", "delayTime": 0.5, "objScales": )" + list + "}]}";
        const char* names[] = {"a", "b", "c"};
        // At most three indices fit, since there are three names.
        for (size_t i = 0; i < indices.size(); ++i)
            objects += std::string(R"(, {"id": ")") + names[i] + R"(", "components": [{)" + kPulseFields +
                       R"(, "sendIndex": )" + std::to_string(indices[i]) + "}]}";
        load(objects);
    }
    // Which picture starts a pulse, and the frames at rest before it, for `n` frames.
    std::vector<std::pair<std::string, int>> turns(int n) {
        // Watches the row for the change from nothing moving to something moving, so a pulse of
        // several frames gives one entry. Two pulses with no rest frame between them would count
        // as one turn.
        std::vector<std::pair<std::string, int>> out;
        std::vector<engine::Object*> row;
        for (auto* name : {"a", "b", "c"})
            if (auto* o = rt.findPath(name)) row.push_back(o);
        int still = 0;
        bool wasMoving = false;
        for (int i = 0; i < n; ++i) {
            rt.frame(1.0 / 60);
            engine::Object* moving = nullptr;
            for (auto* o : row)
                if (o->transform().localScale.x > 1) moving = o;
            if (moving && !wasMoving) out.emplace_back(moving->name(), still);
            // Holds the length of the current rest. It is cleared while a picture moves, so the
            // next entry counts only the frames since the last pulse ended.
            still = moving ? 0 : still + 1;
            wasMoving = moving != nullptr;
        }
        return out;
    }
};

TEST_F(Row, ThePicturesPulseOneAfterAnotherInALoop) {
    loadRow({0, 1, 2});
    // A turn is about 30 frames of rest and 6 of pulse, so six turns need some 216 frames.
    const auto t = turns(250);
    ASSERT_GE(t.size(), 6u);
    const char* order[] = {"a", "b", "c", "a", "b", "c"};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(t[i].first, order[i]) << i;
        EXPECT_NEAR(t[i].second, 30, 1) << "half a second between pulses";
    }
    obj("ctrl").setActive(false);
    // Switching the controller off rewinds the round, so it does not resume in the middle of the
    // row.
    EXPECT_EQ(obj("ctrl").get<ObjectScaleCtrl>()->orderIndex, 0);
}

TEST_F(Row, AWrongIndexOrAnEmptyListDoesNotBreakTheRound) {
    // b was copied from a and still reports index 0: the round goes back to the start after it.
    loadRow({0, 0}, R"(["a", "b"])");
    const auto t = turns(200);
    ASSERT_GE(t.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(t[i].first, i % 2 == 0 ? "a" : "b") << i;

    // The picture exists but nothing starts it: it is not in the list, and it does not play by
    // itself.
    loadRow({0}, "[]");
    EXPECT_TRUE(turns(100).empty());
}

}  // namespace
