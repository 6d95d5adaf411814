// Where clips sit in the frame: after the tweens (a clip has the last word on a property both move)
// and before on-late-frame (which sees this frame's pose).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "engine/tween/TweenSystem.hpp"

namespace {

// Copies the scale during on-late-frame, so the test can tell what was visible at that moment from
// what the frame ended with. The start value of -1 gives it away if the hook is not called.
class LateWatcher : public engine::Component {
  public:
    float seen = -1;
    void onLateFrame() override { seen = transform().localScale.x; }
};

}  // namespace

// There are no ops to add, but the scene text can name the type just because it is registered. The
// cast keeps the unused parameter from raising a warning.
HANGUL_REGISTER(LateWatcher) {
    (void)type;
}

namespace {

TEST(AnimationStage, ClipsAreShownAfterTweensAndBeforeLateFrame) {
    engine::Runtime rt;
    std::string error;
    auto clip = engine::AnimationClip::parse(
        R"({"length": 1, "curves": [{"property": "localScale.x", "keys": [{"time": 0, "value": 3, "tangent": "linear"}, {"time": 1, "value": 4}]}]})",
        "grow", {}, error);
    ASSERT_TRUE(clip) << error;
    clip->name = "grow";
    rt.assets().add(clip);
    rt.scenes().registerText("S", R"({"objects": [{"id": "a", "components": [{"type": "LateWatcher"},
        {"type": "Animation", "clip": "G", "clips": [{"name": "G", "clip": "grow"}]}]}]})");
    ASSERT_TRUE(rt.loadSceneNow("S", &error)) << error;
    engine::Object* a = rt.findPath("a");
    // Aims at 9 on three axes while the clip animates x alone: x is contested and y belongs to the
    // tween.
    engine::scaleTo(*a, engine::Vec3(9, 9, 9), 10);
    // A quarter of the clip's stretch from 3 to 4 gives 3.25.
    rt.frame(0.25);
    EXPECT_FLOAT_EQ(a->transform().localScale.x, 3.25f) << "the clip wrote over the tween";
    EXPECT_FLOAT_EQ(a->get<LateWatcher>()->seen, 3.25f) << "on-late-frame saw this frame's pose";
    // Also proves that the tween ran in this frame; otherwise the x check would pass with no
    // contest.
    EXPECT_GT(a->transform().localScale.y, 1.0f) << "the tween still moves what the clip leaves alone";
}

}  // namespace
