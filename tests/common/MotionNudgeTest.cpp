#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/DirectionMovingObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "engine/ui/UiRect.hpp"
#include "support/TestRuntime.hpp"

namespace {

class Nudge : public TestRuntime {
protected:
    // A 50 x 30 picture at (10, 20), or a plain object there; `fields` are the nudge's own.
    DirectionMovingObject* load(const std::string& fields, bool ui = true) {
        const std::string rect = ui ? R"({"type": "UiRect", "anchoredPosition": [10, 20, 0], "size": [50, 30]},)" : "";
        rt.scenes().registerText("S", R"({"objects": [{"id": "pic", "position": [10, 20, 0], "components": [)" + rect +
                                          R"({"type": "DirectionMovingObject")" + fields + "}]}]}");
        std::string why;
        EXPECT_TRUE(rt.loadSceneNow("S", &why)) << why;
        pic = rt.findPath("pic");
        return pic->get<DirectionMovingObject>();
    }
    engine::Vec3 where() const {
        if (auto* rect = pic->get<engine::UiRect>()) return rect->anchoredPosition;
        return pic->transform().localPosition;
    }
    // The position on `axis` after each frame, until the nudge stops (at most `n` frames).
    std::vector<float> track(DirectionMovingObject* d, int axis, int n = 40) {
        std::vector<float> out;
        for (int i = 0; i < n && d->isMove; ++i) {
            rt.frame(1.0 / 60);
            out.push_back(where()[axis]);
        }
        return out;
    }

    engine::Object* pic = nullptr;
};

TEST_F(Nudge, GoesOutToAShareOfItsSizeAndBackSnappingAtBothEnds) {
    struct Case {
        const char* name;
        std::string fields;
        bool ui;
        int axis;
        std::vector<float> expected;
    };
    const Case cases[] = {
        // 50 x 0.1 = 5 out; the step past 5 and the step past home are both snapped.
        {"x, twice", R"(, "gapMove": 2, "moveCount": 2)", true, 0, {12, 14, 15, 13, 11, 10, 12, 14, 15, 13, 11, 10}},
        // A negative step goes out on the negative side; the height sets the reach on y (30 x 0.2).
        {"y, negative", R"(, "axisType": "y", "gapMove": -4, "gapMove_LimitRate": 0.2)", true, 1, {16, 14, 18, 20}},
        // Without a UI rect it moves the local position and has no size to reach out by.
        {"no rect", R"(, "gapMove": 2)", false, 0, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* d = load(c.fields, c.ui);
        EXPECT_EQ(track(d, c.axis), c.expected);
        EXPECT_FALSE(d->isMove);
        EXPECT_EQ(d->count, 0);
        EXPECT_EQ(where()[1 - c.axis], c.axis == 0 ? 20.0f : 10.0f) << "only the axis moves";
    }
}

TEST_F(Nudge, ANegativeCountNudgesForEverAndZeroNotAtAll) {
    auto* forever = load(R"(, "gapMove": 2, "moveCount": -1)");
    for (int i = 0; i < 300; ++i) {
        rt.frame(1.0 / 60);
        ASSERT_GE(where().x, 10);
        ASSERT_LE(where().x, 15);
    }
    EXPECT_TRUE(forever->isMove);

    auto* never = load(R"(, "gapMove": 2, "moveCount": 0)");
    EXPECT_FALSE(never->isMove);
    rt.frame(1.0 / 60);
    EXPECT_EQ(where(), engine::Vec3(10, 20, 0)) << "no nudge asked for, none half made";
}

TEST_F(Nudge, DisablingPutsItHomeAndEnablingNudgesAgain) {
    auto* d = load(R"(, "gapMove": 2)");
    rt.frame(1.0 / 60);
    rt.frame(1.0 / 60);
    ASSERT_EQ(where().x, 14);
    pic->setActive(false);
    EXPECT_EQ(where(), engine::Vec3(10, 20, 0));
    EXPECT_FALSE(d->isMove);
    pic->setActive(true);
    EXPECT_EQ(d->posOriginal, engine::Vec3(10, 20, 0));
    EXPECT_EQ(track(d, 0), (std::vector<float>{12, 14, 15, 13, 11, 10}));
}

TEST_F(Nudge, MoveObjectStartsAWaitingNudgeAndRestartsARunningOneFromHome) {
    auto* d = load(R"(, "gapMove": 2, "isActiveAwake": false)");
    rt.frame(1.0 / 60);
    EXPECT_FALSE(d->isMove);
    EXPECT_EQ(where().x, 10);

    d->MoveObject();
    rt.frame(1.0 / 60);
    rt.frame(1.0 / 60);
    rt.frame(1.0 / 60);
    ASSERT_EQ(where().x, 15);
    d->MoveObject();
    EXPECT_EQ(d->posOriginal.x, 10) << "the home is not taken from where the nudge stands";
    EXPECT_EQ(track(d, 0), (std::vector<float>{12, 14, 15, 13, 11, 10}));
}

}  // namespace
