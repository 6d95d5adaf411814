// The brush stamp: the blend on every channel, computed from the texture as it was before the stamp,
// and the four edge policies, against a plain pixel-by-pixel model of the same rules.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "trace/BrushStamp.hpp"

using engine::Color;
using engine::PixelRect;
using engine::Texture;
using engine::TextureFormat;
using engine::TextureWrapMode;

namespace {

// Alpha is blended like the colour channels, and the weight is brush alpha times opacity. With a =
// 0.5 and op = 0.7 the result is 0.35 of the paint plus 0.65 of the old value. Results are later
// compared with ==, so the grouping of the multiplications matters: another order can round
// differently.
Color blend(const Color& paint, float a, float op, const Color& old) {
    return {(paint.r * a) * op + old.r * (1 - a * op), (paint.g * a) * op + old.g * (1 - a * op),
            (paint.b * a) * op + old.b * (1 - a * op), (paint.a * a) * op + old.a * (1 - a * op)};
}

// The rules read literally: every result from the texture before the stamp (outside positions read
// folded), then the writes one pixel at a time through setPixel, which folds as well.
bool modelStamp(Texture& t, const Texture& brush, const Color& paint, float op, int x, int y, StampEdge edge,
                std::vector<Color>& blended) {
    // Integer halves make an even brush lopsided: 9 pixels reach 4 to either side of the centre,
    // but 6 pixels reach 3 towards zero and 2 the other way.
    const int bw = brush.width(), bh = brush.height(), hw = bw / 2, hh = bh / 2;
    blended.assign(static_cast<size_t>(bw) * bh, Color{});
    // The blends are finished before the first write. When folding sends two brush pixels to the
    // same texel, both are then computed from the old texel, not from each other.
    for (int r = 0; r < bh; ++r)
        for (int c = 0; c < bw; ++c)
            blended[r * bw + c] =
                blend(paint, brush.getPixel(c, r).a, op, t.getPixel(x + c - hw, y + r - hh));
    // This bound is strict and symmetrical, so it can refuse a stamp that would fit. A brush of 32
    // on a width of 64 centred at 16 covers 0 to 31, yet 16 < 16 fails; allInside below looks at
    // the real targets and accepts it.
    const bool fits = hw < x && x < t.width() - hw && hh < y && y < t.height() - hh;
    bool allInside = true;
    for (int r = 0; r < bh; ++r)
        for (int c = 0; c < bw; ++c) {
            const int tx = x + c - hw, ty = y + r - hh;
            allInside = allInside && tx >= 0 && tx < t.width() && ty >= 0 && ty < t.height();
        }
    bool wrote = false;
    for (int r = 0; r < bh; ++r)
        for (int c = 0; c < bw; ++c) {
            const int tx = x + c - hw, ty = y + r - hh;
            const bool inside = tx >= 0 && tx < t.width() && ty >= 0 && ty < t.height();
            // The two whole-stamp policies give the same answer for the full brush, so they write
            // everything or nothing, while clipping decides pixel by pixel. Without an edge test
            // even far-off positions are written, because setPixel folds them.
            const bool write =
                edge == StampEdge::NoEdgeTest || (edge == StampEdge::PerPixelClip && inside) ||
                (edge == StampEdge::WholeStamp && fits) || (edge == StampEdge::WholeStampReport && allInside);
            if (!write) continue;
            t.setPixel(tx, ty, blended[r * bw + c]);
            wrote = true;
        }
    // A stamp counts as written even if it changed no value, for instance with a brush of alpha 0.
    return wrote;
}

// Pixels of every kind: varied colours, alpha 0 and 1 among them.
Texture patterned(int w, int h, TextureFormat format, TextureWrapMode wrap, std::uint32_t seed) {
    Texture t(w, h, format, wrap);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float ch[4];
            for (float& v : ch) {
                // The sequence depends on the seed alone, so two calls with equal arguments give
                // equal textures. The tests use this to get a second, untouched picture for
                // comparison.
                seed = seed * 1664525u + 1013904223u;
                const std::uint32_t k = seed >> 24;
                // k runs from 0 to 255: the 32 values below 32 become 0 and the 31 above 224
                // become 1, roughly one in eight each. The smallest value that is not 0 is 32 /
                // 255, about 0.125.
                v = k < 32 ? 0.0f : k > 224 ? 1.0f : static_cast<float>(k) / 255.0f;
            }
            t.setPixel(x, y, {ch[0], ch[1], ch[2], ch[3]});
        }
    // Filling the texture marks it dirty; taking the rectangle resets that, so what is found there
    // later comes from the stamp under test.
    t.takeDirtyRect();
    return t;
}

// The comparison is exact and walks the size of the first texture, so both must have the same
// dimensions.
bool samePixels(const Texture& a, const Texture& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!(a.getPixel(x, y) == b.getPixel(x, y))) return false;
    return true;
}

// Whatever changed lies in the rectangle the renderer will upload.
testing::AssertionResult changesLieInTheDirtyRect(const Texture& after, const Texture& before) {
    // The check runs one way. The rectangle may be larger than the change, as when the brush has
    // transparent pixels, but a changed pixel outside it would not reach the screen.
    const PixelRect d = after.dirtyRect();
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const bool inside = x >= d.x && x < d.x + d.width && y >= d.y && y < d.y + d.height;
            if (!inside && !(after.getPixel(x, y) == before.getPixel(x, y)))
                return testing::AssertionFailure()
                       << "pixel " << x << "," << y << " changed outside the dirty rect";
        }
    return testing::AssertionSuccess();
}

const char* name(StampEdge e) {
    switch (e) {
        case StampEdge::WholeStamp:
            return "whole";
        case StampEdge::PerPixelClip:
            return "clip";
        case StampEdge::NoEdgeTest:
            return "no-edge-test";
        case StampEdge::WholeStampReport:
            return "whole-report";
    }
    return "?";
}

struct Case {
    int w, h, bw, bh;
    TextureFormat format, brushFormat;
    TextureWrapMode wrap;
    StampEdge edge;
};

void expectAsTheModelAt(const Case& k, int x, int y) {
    SCOPED_TRACE(
        testing::Message() << k.w << "x" << k.h << " brush " << k.bw << "x" << k.bh
                           << (k.format == TextureFormat::RGBA8 ? " bytes" : " floats")
                           << (k.brushFormat == TextureFormat::RGBA8 ? " byte brush " : " float brush ")
                           << (k.wrap == TextureWrapMode::Clamp ? "clamp " : "repeat ") << name(k.edge)
                           << " at " << x << "," << y);
    // No channel is 0 or 1 and the four differ, so swapped channels or a forgotten factor show up
    // in the result.
    const Color paint{0.9f, 0.3f, 0.05f, 0.8f};
    const Texture brush = patterned(k.bw, k.bh, k.brushFormat, TextureWrapMode::Clamp, 99);
    Texture got = patterned(k.w, k.h, k.format, k.wrap, 7);
    Texture want = patterned(k.w, k.h, k.format, k.wrap, 7);
    std::vector<Color> scratch, blended;
    const bool wrote = BrushStamp::Stamp(got, brush, paint, 0.7f, x, y, k.edge, scratch);
    EXPECT_EQ(wrote, modelStamp(want, brush, paint, 0.7f, x, y, k.edge, blended));
    ASSERT_TRUE(samePixels(got, want));
    // The scratch buffer must hold the blends even when the policy refused the stamp, since the
    // model fills its own before deciding.
    ASSERT_EQ(scratch, blended);
    EXPECT_TRUE(changesLieInTheDirtyRect(got, patterned(k.w, k.h, k.format, k.wrap, 7)));
}

TEST(BrushStamp, EveryPolicyWritesWhatThePixelByPixelRulesWriteAnywhereOnTheTexture) {
    // The second brush covers the whole texture and more.
    for (auto [w, h, bw, bh] : {std::array{40, 24, 9, 6}, std::array{4, 3, 9, 7}})
        for (TextureFormat format : {TextureFormat::RGBA8, TextureFormat::RGBA32F})
            for (TextureFormat brushFormat : {TextureFormat::RGBA8, TextureFormat::RGBA32F})
                for (TextureWrapMode wrap : {TextureWrapMode::Clamp, TextureWrapMode::Repeat})
                    for (StampEdge edge : {StampEdge::WholeStamp, StampEdge::PerPixelClip,
                                           StampEdge::NoEdgeTest, StampEdge::WholeStampReport}) {
                        // Two sizes, two formats for texture and brush, two wraps and four
                        // policies make 64 cases, each run at 11 x 9 centres. For width 40 and
                        // brush 9 the strict test accepts 5 to 35, and the list holds 4, 5, 35 and
                        // 36. The 9 x 7 brush on 4 x 3 can never pass it.
                        const Case k{w, h, bw, bh, format, brushFormat, wrap, edge};
                        // Centres in the middle, on and next to every bound of the whole-stamp test,
                        // at the edges and beyond them.
                        for (int x : {w / 2, 0, 1, bw / 2, bw / 2 + 1, w - bw / 2 - 1, w - bw / 2, w - 1,
                                      w + 3, -5, -1000})
                            for (int y : {h / 2, 0, bh / 2, bh / 2 + 1, h - bh / 2 - 1, h - bh / 2, h - 1, -3,
                                          h + 100})
                                expectAsTheModelAt(k, x, y);
                    }
}

TEST(BrushStamp, TheReportNamesTheFirstTargetOutsideTheTextureInRowOrder) {
    // Every centre around and beyond a small texture, odd and even brushes, one larger than the texture.
    for (auto [w, h, bw, bh] : {std::array{12, 9, 5, 4}, std::array{12, 9, 4, 5}, std::array{3, 3, 6, 5}})
        for (int y = -8; y < h + 8; ++y)
            for (int x = -8; x < w + 8; ++x) {
                SCOPED_TRACE(testing::Message() << w << "x" << h << " brush " << bw << "x" << bh << " at " << x
                                                << "," << y);
                // The expected target is found by walking rows first, then columns. With a 5 x 4
                // brush at (11, 4) on 12 x 9 the targets span x 9 to 13 and y 2 to 5, so the first
                // one outside is (12, 2).
                bool outside = false;
                int wantX = 0, wantY = 0;
                for (int r = 0; r < bh && !outside; ++r)
                    for (int c = 0; c < bw && !outside; ++c) {
                        const int tx = x + c - bw / 2, ty = y + r - bh / 2;
                        if (tx < 0 || tx >= w || ty < 0 || ty >= h) {
                            outside = true;
                            wantX = tx;
                            wantY = ty;
                        }
                    }
                // The results start from a value no target here can have, and they are compared
                // only when something lies outside.
                int gotX = -99, gotY = -99;
                ASSERT_EQ(BrushStamp::FirstOutside(w, h, bw, bh, x, y, gotX, gotY), outside);
                if (outside) {
                    ASSERT_EQ(std::make_pair(gotX, gotY), std::make_pair(wantX, wantY));
                }
            }
}

Texture brushOfAlphas(int w, int h, std::initializer_list<float> alphas) {
    Texture b(w, h, TextureFormat::RGBA32F);
    int k = 0;
    for (float a : alphas) {
        // The list is read row by row and should hold w * h values. A float format keeps alphas
        // such as 0.25 exact, which the equality checks further down need.
        b.setPixel(k % w, k / w, {1, 1, 1, a});
        ++k;
    }
    return b;
}

TEST(BrushStamp, AlphaZeroLeavesPixelsAloneAndFullAlphaAtFullOpacityGivesExactlyTheColour) {
    const Color paint{0.2f, 0.4f, 0.6f, 0.8f};
    for (TextureFormat format : {TextureFormat::RGBA8, TextureFormat::RGBA32F}) {
        Texture t = patterned(8, 8, format, TextureWrapMode::Clamp, 3);
        const Texture before = patterned(8, 8, format, TextureWrapMode::Clamp, 3);
        std::vector<Color> scratch;
        const Texture clear = brushOfAlphas(3, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0});
        // The stamp reports true because it passed the edge test and wrote its pixels, although
        // each got its old value back.
        EXPECT_TRUE(BrushStamp::Stamp(t, clear, paint, 1, 4, 4, StampEdge::WholeStamp, scratch));
        EXPECT_TRUE(samePixels(t, before));
        const Texture solid = brushOfAlphas(3, 3, {1, 1, 1, 1, 1, 1, 1, 1, 1});
        EXPECT_TRUE(BrushStamp::Stamp(t, solid, paint, 1, 4, 4, StampEdge::WholeStamp, scratch));
        // A single pixel of the same format takes the paint through the same rounding, so the
        // comparison can be exact for bytes as well as floats.
        Texture expected(1, 1, format);
        expected.setPixel(0, 0, paint);
        for (int y = 3; y <= 5; ++y)
            for (int x = 3; x <= 5; ++x)
                EXPECT_EQ(t.getPixel(x, y), expected.getPixel(0, 0)) << x << "," << y;
        EXPECT_EQ(t.getPixel(2, 4), before.getPixel(2, 4));
    }
}

// Half the brush is 16, so the test is 16 < centre < 48 on both axes. A centre of 17 covers 1 to
// 32 and one of 47 covers 31 to 62, which leaves the outermost row and column on each side
// unpainted.
TEST(BrushStamp, TheWholeStampTestIsStrictOnAllFourSides) {
    struct Case {
        int x, y;
        bool written;
    } cases[] = {{16, 32, false}, {17, 32, true}, {47, 32, true}, {48, 32, false},
                 {32, 16, false}, {32, 17, true}, {32, 47, true}, {32, 48, false}};
    Texture brush(32, 32);
    brush.fill({1, 1, 1, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Texture t(64, 64);
        // The rectangle is emptied first, so that a refused stamp can be seen to leave it empty.
        t.takeDirtyRect();
        std::vector<Color> scratch;
        EXPECT_EQ(BrushStamp::Stamp(t, brush, {1, 0, 0, 1}, 1, c.x, c.y, StampEdge::WholeStamp, scratch),
                  c.written);
        EXPECT_EQ(t.countAlphaAbove(0.5f), c.written ? 32 * 32 : 0);
        if (c.written) {
            EXPECT_EQ(t.dirtyRect(), (PixelRect{c.x - 16, c.y - 16, 32, 32}));
            EXPECT_EQ(t.getPixel(c.x - 16, c.y - 16).a, 1);
            // The far corner is at +15, not +16, because an even brush reaches one pixel less on
            // that side.
            EXPECT_EQ(t.getPixel(c.x + 15, c.y + 15).a, 1);
        } else {
            EXPECT_TRUE(t.dirtyRect().empty());
        }
    }
}

TEST(BrushStamp, AtTheEdgesClippingKeepsEachBrushPixelsOwnBlendAndNoEdgeTestFoldsBack) {
    const Color white{1, 1, 1, 1};
    // One row of four transparent pixels; a brush of three with alphas 1, 0.5, 0.25 centred on pixel 0
    // reaches pixel -1: clipped it is dropped, clamped it lands on pixel 0 first and is then overwritten
    // by the next brush pixel, repeated it lands on pixel 3.
    struct Case {
        StampEdge edge;
        TextureWrapMode wrap;
        int width, x;
        std::initializer_list<float> brushAlphas;
        std::vector<float> alphas;
    } cases[] = {
        {StampEdge::PerPixelClip, TextureWrapMode::Clamp, 4, 0, {1, 0.5f, 0.25f}, {0.5f, 0.25f, 0, 0}},
        {StampEdge::PerPixelClip, TextureWrapMode::Clamp, 4, 3, {1, 0.5f, 0.25f}, {0, 0, 1, 0.5f}},
        {StampEdge::NoEdgeTest, TextureWrapMode::Clamp, 4, 0, {1, 0.5f, 0.25f}, {0.5f, 0.25f, 0, 0}},
        {StampEdge::NoEdgeTest, TextureWrapMode::Clamp, 4, 3, {1, 0.5f, 0.25f}, {0, 0, 1, 0.25f}},
        {StampEdge::NoEdgeTest, TextureWrapMode::Repeat, 4, 0, {1, 0.5f, 0.25f}, {0.5f, 0.25f, 0, 1}},
        {StampEdge::NoEdgeTest, TextureWrapMode::Repeat, 4, 3, {1, 0.5f, 0.25f}, {0.25f, 0, 1, 0.5f}},
        // Three brush pixels on a texture two wide: the third lands on pixel 0 again, blended from the
        // pixel as it was before the stamp, not from what the first brush pixel put there.
        {StampEdge::NoEdgeTest, TextureWrapMode::Repeat, 2, 1, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << name(c.edge) << (c.wrap == TextureWrapMode::Clamp ? " clamp" : " repeat") << " width "
                     << c.width << " at " << c.x);
        Texture t(c.width, 1, TextureFormat::RGBA32F, c.wrap);
        const Texture brush = brushOfAlphas(3, 1, c.brushAlphas);
        std::vector<Color> scratch;
        EXPECT_TRUE(BrushStamp::Stamp(t, brush, white, 1, c.x, 0, c.edge, scratch));
        // White at full opacity on a transparent pixel leaves exactly the brush alpha, so == is
        // fair here. In the last row pixel 0 must read 0.5; blending the third brush pixel over
        // the first would give 0.5 + 0.5 * 0.5 = 0.75.
        for (int x = 0; x < c.width; ++x) EXPECT_EQ(t.getPixel(x, 0).a, c.alphas[x]) << "pixel " << x;
    }
}

TEST(BrushStamp, AScratchBufferSizedForTheBrushIsReusedAndAWrongSizeIsMadeToFit) {
    Texture t(16, 16);
    const Texture brush = brushOfAlphas(2, 2, {1, 1, 1, 1});
    std::vector<Color> scratch;
    BrushStamp::Allocate(scratch, &brush);
    ASSERT_EQ(scratch.size(), 4u);
    const Color* buffer = scratch.data();
    // Stamp is called once per painted frame, so a buffer that already fits must not be allocated
    // again; the unchanged data pointer shows that.
    for (int k = 0; k < 3; ++k)
        BrushStamp::Stamp(t, brush, {1, 0, 0, 1}, 0.5f, 8, 8, StampEdge::PerPixelClip, scratch);
    EXPECT_EQ(scratch.data(), buffer);

    std::vector<Color> tooSmall(1);
    EXPECT_TRUE(BrushStamp::Stamp(t, brush, {1, 0, 0, 1}, 0.5f, 8, 8, StampEdge::PerPixelClip, tooSmall));
    EXPECT_EQ(tooSmall.size(), 4u);
    BrushStamp::Allocate(scratch, nullptr);
    EXPECT_TRUE(scratch.empty());

    const Texture noPixels(2, 2, TextureFormat::RGBA8, TextureWrapMode::Clamp, false);
    // With no edge test a readable brush would write wherever it lands, so false here can come
    // only from the brush without pixels.
    EXPECT_FALSE(BrushStamp::Stamp(t, noPixels, {1, 0, 0, 1}, 1, 8, 8, StampEdge::NoEdgeTest, scratch));
}

}  // namespace

namespace {

TEST(BrushStampRestore, EveryPixelUnderTheBrushBecomesExactlyTheBlankOneAndNothingElseChanges) {
    for (TextureFormat format : {TextureFormat::RGBA8, TextureFormat::RGBA32F})
        for (TextureFormat brushFormat : {TextureFormat::RGBA8, TextureFormat::RGBA32F}) {
            // Blank and painted pictures use different seeds, so a restored texel can be told from
            // an untouched one.
            const Texture blank = patterned(20, 14, format, TextureWrapMode::Clamp, 3);
            // Its alpha 0 pixels (about one in eight) must be left alone, its faint ones erased.
            const Texture brush = patterned(7, 6, brushFormat, TextureWrapMode::Clamp, 11);
            // Centres inside, at every edge and beyond, where only the part inside is erased.
            for (auto [x, y] : {std::pair{10, 7}, std::pair{0, 0}, std::pair{19, 13}, std::pair{-3, 7},
                                std::pair{22, 7}, std::pair{10, -2}, std::pair{-100, 7}}) {
                SCOPED_TRACE(testing::Message()
                             << (format == TextureFormat::RGBA8 ? "bytes " : "floats ")
                             << (brushFormat == TextureFormat::RGBA8 ? "byte brush " : "float brush ") << x
                             << "," << y);
                const Texture before = patterned(20, 14, format, TextureWrapMode::Clamp, 5);
                Texture t = patterned(20, 14, format, TextureWrapMode::Clamp, 5);
                bool any = false;
                for (int r = 0; r < 6; ++r)
                    for (int c = 0; c < 7; ++c) {
                        // Both 7 / 2 and 6 / 2 are 3, so one offset serves both axes. At x = 22
                        // the brush covers 19 to 25 and just column 19 is on the texture; at -100
                        // nothing is, and false is expected.
                        const int tx = x + c - 3, ty = y + r - 3;
                        any |= tx >= 0 && tx < 20 && ty >= 0 && ty < 14 && brush.getPixel(c, r).a > 0;
                    }
                EXPECT_EQ(BrushStamp::Restore(t, blank, brush, x, y), any);
                for (int ty = 0; ty < 14; ++ty)
                    for (int tx = 0; tx < 20; ++tx) {
                        const int c = tx - x + 3, r = ty - y + 3;
                        // Coverage is a yes or no decision: a brush alpha of 0.125 restores the
                        // texel completely, where a blend would leave most of the ink.
                        const bool covered = c >= 0 && c < 7 && r >= 0 && r < 6 && brush.getPixel(c, r).a > 0;
                        ASSERT_EQ(t.getPixel(tx, ty), (covered ? blank : before).getPixel(tx, ty))
                            << tx << "," << ty;
                    }
                EXPECT_TRUE(changesLieInTheDirtyRect(t, before));
            }
        }
    // A blank of another size is no picture to go back to.
    Texture t(8, 8);
    Texture brush(3, 3);
    brush.fill({1, 1, 1, 1});
    // Texels are taken from the same position in both textures, so the sizes must match; 9 x 8
    // against 8 x 8 is refused.
    EXPECT_FALSE(BrushStamp::Restore(t, Texture(9, 8), brush, 4, 4));
}

TEST(BrushStampLine, PointsFollowTheLineNoFartherApartThanTheSpacing) {
    using engine::Vec2;
    struct Case {
        Vec2 from, to;
        float spacing;
        bool withStart;
        std::vector<Vec2> points;
    } cases[] = {
        {{0, 0}, {10, 0}, 2.5f, false, {{2.5f, 0}, {5, 0}, {7.5f, 0}, {10, 0}}},
        {{0, 0}, {10, 0}, 2.5f, true, {{0, 0}, {2.5f, 0}, {5, 0}, {7.5f, 0}, {10, 0}}},
        // Not a whole number of spacings: the steps shrink so the last one ends on the finger.
        {{4, 4}, {4, 1}, 2, false, {{4, 2.5f}, {4, 1}}},
        {{0, 0}, {3, 4}, 10, false, {{3, 4}}},
        {{6, 6}, {6, 6}, 1, true, {{6, 6}}},
        {{0, 0}, {NAN, 1}, 1, false, {{NAN, 1}}},
    };
    for (const Case& k : cases) {
        // The distance is divided into the smallest number of equal steps that keeps to the
        // spacing: 3 units at spacing 2 take two steps of 1.5. The start is included on request,
        // and a line of no length still gives one point.
        const std::vector<Vec2> got = BrushStamp::LinePoints(k.from, k.to, k.spacing, k.withStart);
        ASSERT_EQ(got.size(), k.points.size());
        for (size_t i = 0; i < got.size(); ++i) {
            // NaN compares as near to nothing, so for that row the number of points is all that is
            // checked.
            if (std::isnan(k.points[i].x)) continue;
            EXPECT_NEAR(got[i].x, k.points[i].x, 1e-5);
            EXPECT_NEAR(got[i].y, k.points[i].y, 1e-5);
        }
    }
    // A point thrown far away makes a bounded number of stamps.
    EXPECT_LE(BrushStamp::LinePoints({0, 0}, {1e30f, 0}, 1, false).size(), size_t{1} << 16);
}

}  // namespace
