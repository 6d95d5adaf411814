// Readable textures: byte rounding, fold-back at the edges, copies, dirty rectangles, the coverage
// count, and PNGs read through the asset store.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "engine/render/Texture.hpp"
#include "engine/scene/AssetStore.hpp"

using engine::Color;
using engine::PixelRect;
using engine::Texture;
using engine::TextureFormat;
using engine::TextureWrapMode;

namespace {

TEST(TextureBytes, ColoursRoundToTheNearestByteHalvesToEvenAndClampAndBytesReadBackExactly) {
    // The halves show the rule: 1.5 and 2.5 both become 2, and 3.5 becomes 4, where rounding
    // halves up would turn 2.5 into 3. Not-a-number has no nearest byte and is stored as 0.
    struct Case {
        float in;
        int byte;
    } cases[] = {{0, 0},
                 {1, 255},
                 {0.5f, 128},
                 {127.4f / 255, 127},
                 {127.6f / 255, 128},
                 {2.5f / 255, 2},
                 {1.5f / 255, 2},
                 {3.5f / 255, 4},
                 {-0.5f, 0},
                 {7.0f, 255},
                 {std::numeric_limits<float>::quiet_NaN(), 0},
                 {-std::numeric_limits<float>::infinity(), 0},
                 {std::numeric_limits<float>::infinity(), 255}};
    for (const Case& c : cases) EXPECT_EQ(Texture::toByte(c.in), c.byte) << c.in;
    // The round trip is checked for all 256 bytes, so reading a pixel and writing it back does not
    // drift.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(Texture::toByte(Texture::toFloat(static_cast<std::uint8_t>(b))), b);

    Texture t(2, 1);
    // 0.2 is exactly 51 of 255 and 0.5 is 127.5, which goes to the even 128. The last two channels
    // are clamped to 1 and 0 before they are stored.
    t.setPixel(0, 0, {0.2f, 0.5f, 1.2f, -1});
    EXPECT_EQ(t.getPixel(0, 0), (Color{Texture::toFloat(51), Texture::toFloat(128), 1, 0}));
}

TEST(TextureFloats, FloatTexturesKeepWhatIsWrittenExactly) {
    Texture t(2, 2, TextureFormat::RGBA32F);
    EXPECT_EQ(t.getPixel(1, 1), (Color{0, 0, 0, 0}));
    // 1.5 and -0.25 lie outside the range a byte texture can hold, so they would come back changed
    // if the value were clamped or passed through bytes.
    const Color odd{0.123456789f, 1.5f, -0.25f, 0.5f};
    t.setPixel(1, 0, odd);
    EXPECT_EQ(t.getPixel(1, 0), odd);
    // A texture has one kind of storage: with a float format bytes() is empty and the pixels are
    // in floats(), row by row, so (1, 0) is element 1.
    EXPECT_TRUE(t.bytes().empty());
    EXPECT_EQ(t.floats()[1], odd);
}

TEST(TextureWrap, PositionsOutsideFoldBackForReadingAndWriting) {
    // x and y are the position asked for, fx and fy the pixel it lands on in a 4 x 3 texture.
    // Repeat has to give a positive remainder: -5 becomes -5 + 8 = 3 and -4 becomes -4 + 6 = 2,
    // where the % operator of C++ gives -1 for both.
    struct Case {
        TextureWrapMode wrap;
        int x, y;
        int fx, fy;
    } cases[] = {
        {TextureWrapMode::Clamp, -1, 0, 0, 0},    {TextureWrapMode::Clamp, 4, 2, 3, 2},
        {TextureWrapMode::Clamp, -100, 50, 0, 2}, {TextureWrapMode::Repeat, -1, 0, 3, 0},
        {TextureWrapMode::Repeat, 4, 3, 0, 0},    {TextureWrapMode::Repeat, -5, -4, 3, 2},
        {TextureWrapMode::Repeat, 9, 7, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.wrap == TextureWrapMode::Clamp ? "clamp " : "repeat ") << c.x << "," << c.y);
        for (TextureFormat format : {TextureFormat::RGBA8, TextureFormat::RGBA32F}) {
            Texture t(4, 3, format, c.wrap);
            // A new texture counts as wholly changed. Taking that rectangle first leaves the
            // single written pixel as the only change the last check can see.
            t.takeDirtyRect();
            t.setPixel(c.x, c.y, {1, 0, 0, 1});
            EXPECT_EQ(t.getPixel(c.fx, c.fy), (Color{1, 0, 0, 1}));
            EXPECT_EQ(t.getPixel(c.x, c.y), (Color{1, 0, 0, 1}));
            // Exactly one pixel was touched, and the dirty rectangle names the folded position and
            // not the one asked for.
            EXPECT_EQ(t.countAlphaAbove(0.5f), 1);
            EXPECT_EQ(t.dirtyRect(), (PixelRect{c.fx, c.fy, 1, 1}));
        }
    }
}

TEST(TextureCopy, ACopyIsIndependentAndKeepsEverySetting) {
    for (TextureFormat format : {TextureFormat::RGBA8, TextureFormat::RGBA32F}) {
        Texture authored(3, 2, format, TextureWrapMode::Repeat);
        authored.name = "letter";
        authored.setPixel(2, 1, {0, 1, 0, 1});
        auto copy = authored.copy();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->name, "letter");
        EXPECT_EQ(copy->width(), 3);
        EXPECT_EQ(copy->height(), 2);
        EXPECT_EQ(copy->format(), format);
        EXPECT_EQ(copy->wrapMode(), TextureWrapMode::Repeat);
        EXPECT_EQ(copy->getPixel(2, 1), (Color{0, 1, 0, 1}));
        // The copy is changed both by a single pixel and by a fill, and neither may reach the
        // original, not even at pixels it never had written.
        copy->setPixel(2, 1, {1, 0, 0, 1});
        copy->fill({0, 0, 1, 1});
        EXPECT_EQ(authored.getPixel(2, 1), (Color{0, 1, 0, 1}));
        EXPECT_EQ(authored.getPixel(0, 0), (Color{0, 0, 0, 0}));
    }
    // The last argument makes the texture unreadable: it keeps no pixels in memory, so there is
    // nothing to copy, writes are dropped and reads give transparent black.
    Texture uploadOnly(2, 2, TextureFormat::RGBA8, TextureWrapMode::Clamp, false);
    EXPECT_EQ(uploadOnly.copy(), nullptr);
    uploadOnly.setPixel(0, 0, {1, 1, 1, 1});
    EXPECT_EQ(uploadOnly.getPixel(0, 0), (Color{0, 0, 0, 0}));
    EXPECT_TRUE(uploadOnly.bytes().empty());
}

TEST(TextureUpload, TheDirtyRectangleHoldsWhatChangedSinceTheLastUpload) {
    Texture t(16, 8);
    EXPECT_EQ(t.dirtyRect(), (PixelRect{0, 0, 16, 8})) << "never uploaded: all of it";
    EXPECT_TRUE(t.uploadRequested());
    // Taking the rectangle returns it, empties it and clears the upload request in one step.
    EXPECT_EQ(t.takeDirtyRect(), (PixelRect{0, 0, 16, 8}));
    EXPECT_TRUE(t.dirtyRect().empty());
    EXPECT_FALSE(t.uploadRequested());

    t.setPixel(3, 2, {1, 1, 1, 1});
    t.setPixel(10, 5, {1, 1, 1, 1});
    t.markChanged({14, -3, 10, 4});  // clipped to the texture
    // Changes are gathered but do not ask for an upload by themselves; apply() does that once for
    // all of them.
    EXPECT_FALSE(t.uploadRequested());
    t.apply();
    EXPECT_TRUE(t.uploadRequested());
    EXPECT_EQ(t.applyCount(), 1);
    // The union of three changes: pixels (3, 2) and (10, 5), and the marked area, which clipping
    // leaves at x 14 to 16 and y 0 to 1. Together they span x 3 to 16 and y 0 to 6, so 13 x 6.
    EXPECT_EQ(t.takeDirtyRect(), (PixelRect{3, 0, 13, 6}));
    // An area wholly outside clips to nothing and must not stretch the rectangle.
    t.markChanged({20, 20, 5, 5});
    EXPECT_TRUE(t.dirtyRect().empty());
    t.fill({0, 0, 0, 1});
    EXPECT_EQ(t.dirtyRect(), (PixelRect{0, 0, 16, 8}));
}

TEST(TextureCoverage, OnlyAlphaStrictlyAboveTheThresholdCounts) {
    Texture f(4, 1, TextureFormat::RGBA32F);
    // 0.51 and 1 count; 0.5 equals the threshold and does not.
    for (int x = 0; x < 4; ++x) f.setPixel(x, 0, {0, 0, 0, std::array{0.5f, 0.51f, 1.0f, 0.49f}[x]});
    EXPECT_EQ(f.countAlphaAbove(0.5f), 2);

    // In bytes 0.5 itself is not stored: 127 reads 0.498, 128 reads 0.502.
    Texture b(4, 1);
    for (int x = 0; x < 4; ++x) b.bytes()[x * 4 + 3] = std::array<std::uint8_t, 4>{127, 128, 255, 0}[x];
    EXPECT_EQ(b.countAlphaAbove(0.5f), 2);
    // A threshold below zero counts even alpha 0. At 1 nothing counts, since byte 255 reads as
    // exactly 1, and any comparison with not-a-number is false.
    EXPECT_EQ(b.countAlphaAbove(-1.0f), 4);
    EXPECT_EQ(b.countAlphaAbove(1.0f), 0);
    EXPECT_EQ(b.countAlphaAbove(std::numeric_limits<float>::quiet_NaN()), 0);
}

class TextureFiles : public ::testing::Test {
protected:
    void SetUp() override { store.setContentRoot(HANGUL_TEST_DIR "/engine/render/fixtures"); }
    engine::AssetStore store;
    std::string error;
};

TEST_F(TextureFiles, APngLoadsWithItsBottomRowAsRowZero) {
    auto t = store.load<Texture>("corners", error);
    ASSERT_NE(t, nullptr) << error;
    EXPECT_EQ(t->name, "corners");
    EXPECT_EQ(t->kind(), std::string("texture"));
    EXPECT_TRUE(t->isReadable());
    EXPECT_EQ(t->format(), TextureFormat::RGBA8);
    ASSERT_EQ(t->width(), 2);
    ASSERT_EQ(t->height(), 2);
    // The picture's top row is red, green; its bottom row blue, half-transparent white.
    EXPECT_EQ(t->getPixel(0, 1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(t->getPixel(1, 1), (Color{0, 1, 0, 1}));
    EXPECT_EQ(t->getPixel(0, 0), (Color{0, 0, 1, 1}));
    // The half-transparent alpha is byte 128, which reads as slightly more than 0.5, so the
    // expected value is built from the byte.
    EXPECT_EQ(t->getPixel(1, 0), (Color{1, 1, 1, Texture::toFloat(128)}));
    EXPECT_EQ(store.load<Texture>("corners", error), t) << "shared, read once";

    // A grey picture is widened to four channels: the one grey value fills red, green and blue,
    // and alpha is opaque.
    auto grey = store.load<Texture>("grey", error);
    ASSERT_NE(grey, nullptr) << error;
    const float g = Texture::toFloat(200);
    EXPECT_EQ(grey->getPixel(0, 0), (Color{g, g, g, 1}));
}

TEST_F(TextureFiles, MissingDamagedAndOutsideNamesAreRefusedWithAReason) {
    // The last name steps out of its folder and is refused, although "corners" itself loads. The
    // error is cleared for each name, so a reason left over from the one before cannot pass for a
    // new one.
    for (const char* name : {"absent", "broken", "truncated", "../textures/corners"}) {
        error.clear();
        EXPECT_EQ(store.load(Texture::kKind, name, error), nullptr) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    store.load(Texture::kKind, "absent", error);
    EXPECT_NE(error.find("missing texture 'absent'"), std::string::npos) << error;
}

}  // namespace
