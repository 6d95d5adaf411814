// The ease curves tweens use: exact end points, no jumps, the known shape of each family.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Ease.hpp"

using engine::Ease;
using engine::ease;

namespace {

// The two flags choose which shape checks a curve gets in the sampling test.
struct Curve {
    Ease ease;
    const char* name;
    bool overshoots;  // back and elastic leave [0, 1]; bounce turns back but stays inside
    bool monotonic;
};

// Order matters: Linear comes first, then each family as In, Out, InOut. The mirror test walks the
// table in threes and takes each role from its position.
const Curve kCurves[] = {
    {Ease::Linear, "Linear", false, true},
    {Ease::InQuad, "InQuad", false, true},         {Ease::OutQuad, "OutQuad", false, true},
    {Ease::InOutQuad, "InOutQuad", false, true},   {Ease::InCubic, "InCubic", false, true},
    {Ease::OutCubic, "OutCubic", false, true},     {Ease::InOutCubic, "InOutCubic", false, true},
    {Ease::InQuart, "InQuart", false, true},       {Ease::OutQuart, "OutQuart", false, true},
    {Ease::InOutQuart, "InOutQuart", false, true}, {Ease::InQuint, "InQuint", false, true},
    {Ease::OutQuint, "OutQuint", false, true},     {Ease::InOutQuint, "InOutQuint", false, true},
    {Ease::InSine, "InSine", false, true},         {Ease::OutSine, "OutSine", false, true},
    {Ease::InOutSine, "InOutSine", false, true},   {Ease::InExpo, "InExpo", false, true},
    {Ease::OutExpo, "OutExpo", false, true},       {Ease::InOutExpo, "InOutExpo", false, true},
    {Ease::InCirc, "InCirc", false, true},         {Ease::OutCirc, "OutCirc", false, true},
    {Ease::InOutCirc, "InOutCirc", false, true},   {Ease::InBack, "InBack", true, false},
    {Ease::OutBack, "OutBack", true, false},       {Ease::InOutBack, "InOutBack", true, false},
    {Ease::InElastic, "InElastic", true, false},   {Ease::OutElastic, "OutElastic", true, false},
    {Ease::InOutElastic, "InOutElastic", true, false}, {Ease::InBounce, "InBounce", false, false},
    {Ease::OutBounce, "OutBounce", false, false},  {Ease::InOutBounce, "InOutBounce", false, false},
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndHasNoJumps) {
    // Enum values count from 0, so the last one plus one is the number of curves: Linear and ten
    // families of three make 31. This checks the count only; a duplicated row or a wrong order
    // would still compile.
    static_assert(std::size(kCurves) == static_cast<size_t>(Ease::InOutBounce) + 1, "a curve is missing from the table");
    constexpr int kSteps = 4000;
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ease(c.ease, 0), 0);
        EXPECT_EQ(ease(c.ease, 1), 1);
        EXPECT_EQ(ease(c.ease, -0.5f), 0) << "progress before the start holds the start";
        EXPECT_EQ(ease(c.ease, 2), 1);
        // The ends are reached smoothly too, not only by the clamp. (Circ meets its far end with a
        // vertical tangent, so it is within sqrt(2e-6) there, not closer.)
        EXPECT_NEAR(ease(c.ease, 1e-6f), 0, 2e-3);
        EXPECT_NEAR(ease(c.ease, 1 - 1e-6f), 1, 2e-3);

        // Starting at 0 and 1, lowest and highest move only when a curve leaves that range, so
        // they measure the overshoot directly.
        float prev = 0, lowest = 0, highest = 1, biggestStep = 0;
        bool rising = true;
        for (int i = 1; i <= kSteps; ++i) {
            const float v = ease(c.ease, static_cast<float>(i) / kSteps);
            // fmin and fmax ignore a NaN argument, so without this check a NaN would leave the
            // extremes and the biggest step untouched.
            ASSERT_TRUE(std::isfinite(v)) << "at step " << i;
            biggestStep = std::fmax(biggestStep, std::fabs(v - prev));
            // The small slack lets rounding on nearly flat stretches pass as rising.
            rising = rising && v >= prev - 1e-6f;
            lowest = std::fmin(lowest, v);
            highest = std::fmax(highest, v);
            prev = v;
        }
        // Elastic, bounce and expo change by under 1% per 1/4000 of the way; circ's last step is
        // sqrt(2/4000), about 2.2%. A jump is bigger than either.
        EXPECT_LT(biggestStep, 0.03f);
        if (c.monotonic) {
            EXPECT_TRUE(rising);
        }
        if (!c.overshoots) {
            EXPECT_GE(lowest, -1e-6f);
            EXPECT_LE(highest, 1 + 1e-6f);
        } else {
            // One side is enough: an In curve dips below 0 near its start, while an Out curve
            // passes 1 near its end. The 1% margin keeps rounding from counting as overshoot.
            EXPECT_TRUE(lowest < -0.01f || highest > 1.01f);
        }
    }
}

TEST(Ease, OutIsInMirroredAndInOutIsSymmetric) {
    // Starts at 1 to skip Linear, which has no partners. The i + 2 bound keeps inOut inside the
    // table; the last group is 28, 29, 30.
    for (size_t i = 1; i + 2 < std::size(kCurves); i += 3) {
        const Curve &in = kCurves[i], &out = kCurves[i + 1], &inOut = kCurves[i + 2];
        SCOPED_TRACE(in.name);
        for (float t = 0.05f; t < 1; t += 0.05f) {
            // For quad at t = 0.25, Out gives 1 - 0.75 * 0.75 = 0.4375, which is one minus In at
            // 0.75.
            EXPECT_NEAR(ease(out.ease, t), 1 - ease(in.ease, 1 - t), 1e-5f) << "t = " << t;
            EXPECT_NEAR(ease(inOut.ease, t) + ease(inOut.ease, 1 - t), 1, 1e-5f) << "t = " << t;
        }
        // The two halves of an InOut curve meet here, so a mismatch between them would show as a
        // step.
        EXPECT_NEAR(ease(inOut.ease, 0.5f), 0.5f, 1e-6f);
    }
}

TEST(Ease, KnownValues) {
    const float kBack = 1.70158f;
    // The expected values are worked out from each formula. InOut curves run a half-size In first,
    // so InOutQuad at 0.25 is InQuad(0.5) / 2 = 0.125. OutBounce is 1 at 1/2.75, 2/2.75 and
    // 2.5/2.75, where its arcs meet and a wrong branch bound would show. OutElastic at 0.075 has a
    // zero sine term, leaving exactly 1; at 0.15 the sine is 1 and only the decay 2^-1.5 is added.
    struct Case {
        Ease ease;
        float t, want;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 1 - 0.03125f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.2f, 0.04f * ((kBack + 1) * 0.2f - kBack)},
        {Ease::OutBack, 0.8f, 1 - 0.04f * ((kBack + 1) * 0.2f - kBack)},
        {Ease::OutBounce, 1 / 2.75f, 1},
        {Ease::OutBounce, 2 / 2.75f, 1},
        {Ease::OutBounce, 2.5f / 2.75f, 1},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 1 - 1 / 2.75f, 0},
        {Ease::OutElastic, 0.075f, 1},
        {Ease::OutElastic, 0.15f, 1 + std::pow(2.0f, -1.5f)},
    };
    for (auto& c : cases) {
        // The enum is printed as its number, since the rows carry no name.
        SCOPED_TRACE(testing::Message() << "curve " << static_cast<int>(c.ease) << " at " << c.t);
        EXPECT_NEAR(ease(c.ease, c.t), c.want, 1e-5f);
    }
    // 0.04 * (2.70158 * 0.2 - 1.70158) is about -0.046, and OutBack at 0.8 is its mirror, about
    // 1.046.
    EXPECT_LT(ease(Ease::InBack, 0.2f), -0.04f) << "back pulls below the start first";
    EXPECT_GT(ease(Ease::OutBack, 0.8f), 1.04f) << "and overshoots the end";
}

}  // namespace
