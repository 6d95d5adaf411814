/*
 * Runs the sliding picture in a loaded scene, frame by frame, and compares the positions it passes
 * through with lists worked out by hand. Each test loads scene text, then track() steps frames
 * until isAbleToTouch turns true or a frame limit runs out. The lists cover the snap at the
 * target, the size and direction of the recoil, and both axes. load() fills rect and image, so a
 * test that loads a scene of its own has to set rect before it calls track().
 */
#include "ShellFixture.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "shell/AppearUIObject.hpp"
#include "shell/AppearUIScaleObject.hpp"

namespace {

class SlideIn : public ShellFixture {
protected:
    // A 50 x 20 picture starting at (-40, 5); `fields` are the slide's own.
    AppearUIObject* load(const std::string& fields, const std::string& type = "AppearUIObject") {
        // `fields` lands straight after posArrival inside the same JSON object, so a non-empty
        // value has to begin with a comma.
        rt.scenes().registerText("S", R"({"objects": [{"id": "pic", "components": [
            {"type": "UiRect", "anchoredPosition": [-40, 5, 0], "size": [50, 20]}, {"type": "UiImage"},
            {"type": ")" + type + R"(", "posArrival": [0, 99, 7])" + fields + "}]}]}");
        EXPECT_TRUE(rt.loadSceneNow("S"));
        rect = rt.findPath("pic")->get<engine::UiRect>();
        image = rt.findPath("pic")->get<engine::UiImage>();
        // The lookup uses the base type even when `type` names the scale variant, so one pointer
        // type serves both.
        return rt.findPath("pic")->get<AppearUIObject>();
    }
    // The list stops at the frame that makes the slide touchable, so its length is also the number
    // of frames taken. n ends the loop for a slide that is still moving.
    std::vector<float> track(AppearUIObject* s, int n, int axis = 0) {
        std::vector<float> xs;
        for (int i = 0; i < n && !s->isAbleToTouch; ++i) {
            frames(1);
            xs.push_back(rect->anchoredPosition[axis]);
        }
        return xs;
    }
    engine::UiRect* rect = nullptr;
    engine::UiImage* image = nullptr;
};

TEST_F(SlideIn, ArrivesRecoilsOnceAndBecomesTouchableWithoutEverOvershooting) {
    auto* s = load(R"(, "gapMove": 15)");
    EXPECT_FALSE(image->raycastTarget) << "not touchable while it moves";
    // 15-unit steps to 0 (the third would pass it: snapped), back by 50 x 0.2 = 10, forward again.
    EXPECT_EQ(track(s, 20), (std::vector<float>{-25, -10, 0, -10, 0}));
    EXPECT_TRUE(s->isAbleToTouch);
    EXPECT_TRUE(image->raycastTarget);
    EXPECT_EQ(rect->anchoredPosition.y, 5) << "only the axis moves";
    EXPECT_EQ(rect->anchoredPosition.z, 0);
}

TEST_F(SlideIn, ANegativeStepRecoilsTheOtherWay) {
    rt.scenes().registerText("S", R"({"objects": [{"id": "pic", "components": [
        {"type": "UiRect", "anchoredPosition": [40, 0, 0], "size": [50, 20]}, {"type": "UiImage"},
        {"type": "AppearUIObject", "posArrival": [0, 0, 0], "gapMove": -20}]}]})");
    ASSERT_TRUE(rt.loadSceneNow("S"));
    rect = rt.findPath("pic")->get<engine::UiRect>();
    auto* s = rt.findPath("pic")->get<AppearUIObject>();
    // Steps of -20 from 40 give 20 and 0. The recoil is 50 x 0.2 = 10 against the direction of
    // travel, so here it goes up to 10 before the return to 0.
    EXPECT_EQ(track(s, 20), (std::vector<float>{20, 0, 10, 0}));
}

TEST_F(SlideIn, WithoutRecoilsItIsTouchableTheMomentItArrives) {
    auto* s = load(R"(, "gapMove": 20, "shakeCount": 0)");
    EXPECT_EQ(track(s, 20), (std::vector<float>{-20, 0}));
    EXPECT_TRUE(s->isAbleToTouch);
}

TEST_F(SlideIn, ExtremeRecoilCountsNeitherWrapNorTurnIntoNone) {
    // Twice the extremes is past an int: the most negative count means no recoil, the largest many.
    auto* none = load(R"(, "gapMove": 20, "shakeCount": -2147483648)");
    EXPECT_EQ(track(none, 20), (std::vector<float>{-20, 0}));
    EXPECT_TRUE(none->isAbleToTouch);
    auto* many = load(R"(, "gapMove": 20, "shakeCount": 2147483647)");
    track(many, 50);
    EXPECT_FALSE(many->isAbleToTouch) << "still recoiling";
    // At most 50 frames have run, so the count must still be within 60 of the largest int; a
    // wrapped value would be far below that.
    EXPECT_GT(many->count, 2147483647 - 60);
}

TEST_F(SlideIn, TheYAxisUsesTheHeightForTheRecoil) {
    auto* s = load(R"(, "axisType": "y", "gapMove": 47)");
    // From y = 5 to 99 in steps of 47, recoil 20 x 0.2 = 4.
    EXPECT_EQ(track(s, 20, 1), (std::vector<float>{52, 99, 95, 99}));
    EXPECT_EQ(rect->anchoredPosition.x, -40);
}

TEST_F(SlideIn, DisablingPutsItBackAndRestoresTouchability) {
    auto* s = load(R"(, "gapMove": 15)");
    // Runs to the end first, so there is a moved position and a set flag to undo.
    track(s, 20);
    ASSERT_TRUE(s->isAbleToTouch);
    rt.findPath("pic")->setActive(false);
    EXPECT_EQ(rect->anchoredPosition, engine::Vec3(-40, 5, 0));
    EXPECT_FALSE(s->isAbleToTouch);
    rt.findPath("pic")->setActive(true);
    EXPECT_TRUE(s->isMove) << "on-enable starts it again";
}

TEST_F(SlideIn, TheScaleTwinBehavesTheSame) {
    auto* s = load(R"(, "gapMove": 15)", "AppearUIScaleObject");
    // Without this check the same track could come from the base class alone.
    ASSERT_NE(dynamic_cast<AppearUIScaleObject*>(s), nullptr);
    EXPECT_EQ(track(s, 20), (std::vector<float>{-25, -10, 0, -10, 0}));
}

}  // namespace
