// The colouring painter: strokes that paint only while the finger moves over the current surface, as
// continuous lines at any speed, the eraser that brings back the blank picture, the pen that follows
// the finger, the ray's length limit, the whole-stamp-or-nothing edge with its report, the mirrored
// pen, and the runs the scene may start.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>

#include "coloring/ColoringPainter.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "support/PaintingParts.hpp"
#include "support/TestRuntime.hpp"

using engine::Color;
using engine::Texture;
using engine::TextureFormat;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr int kSize = 32;
const Color kRed{1, 0, 0, 1};

// A 4 x 4 surface in front of the camera, another quad above it, the crayon and eraser pens, the
// painting sound and its effect. `surfaceZ` moves the surface along the view.
std::string scene(float surfaceZ, const std::string& fields = "") {
    return R"({"objects": [
      {"id": "ui", "tag": "TouchUIControl"},
      {"id": "camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera", "fieldOfView": 60},
        {"type": "ColoringPainter", "objectToBePainted": ["surface"], "baseTexture_Tex": "blank",
         "brushTexture": ["dot", "big", "soft"], "DrawPen": ["crayon", "eraser"], "paintingSound": "sound",
         "effectDrawPen": "sparkle", "paintColor": [[1, 1, 1, 0], [1, 0, 0, 1], [0, 0, 1, 1]], "colorIndex": 1)" +
           fields + R"(}]},
      {"id": "surface", "position": [0, 0, )" +
           std::to_string(surfaceZ) +
           R"(], "scale": [4, 4, 1], "components": [{"type": "MeshRenderer"}, {"type": "MeshCollider"}]},
      {"id": "other", "position": [0, 3.5, 0], "scale": [4, 2, 1], "components": [{"type": "MeshRenderer"}, {"type": "MeshCollider"}]},
      {"id": "crayon", "components": [{"type": "SpriteRenderer"}]},
      {"id": "eraser", "active": false, "components": [{"type": "SpriteRenderer"}]},
      {"id": "sound", "active": false},
      {"id": "sparkle", "active": false}
    ]})";
}

class Painter : public TestRuntime {
protected:
    void SetUp() override {
        addTexture(rt, "blank", kSize);
        addBrush(rt, "dot", 5);
        addBrush(rt, "big", 40);
        // A round brush whose alpha fades to 0 at its rim, as a crayon's does.
        auto soft = addTexture(rt, "soft", 9);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                soft->setPixel(x, y, {1, 1, 1, std::max(0.0f, 1 - std::hypot(x - 4.0f, y - 4.0f) / 4.5f)});
    }

    void load(float surfaceZ = 0, const std::string& fields = "") {
        ASSERT_NO_FATAL_FAILURE(loadText("Coloring", scene(surfaceZ, fields)));
        painter = rt.findComponent<ColoringPainter>();
        ASSERT_NE(painter, nullptr);
        frame();
    }
    void frame() { rt.frame(1.0 / 60); }
    engine::Object* obj(const char* path) const { return rt.findPath(path); }
    Vec3 texel(const char* quad, int x, int y) const { return texelOf(*obj(quad), kSize, x, y); }
    Vec2 screenOf(const char* quad, int x, int y) const {
        const Vec3 s = painter->object().get<engine::Camera>()->worldToScreenPoint(texel(quad, x, y));
        return {s.x, s.y};
    }
    // The finger over texel (x, y) of a quad for the next frame, held or lifted there, `nudge` screen
    // pixels to the right (a move too small to leave the texel); one frame.
    void finger(int x, int y, bool held = true, const char* quad = "surface", float nudge = 0) {
        rt.input().setPointer(screenOf(quad, x, y) + Vec2(nudge, 0), held);
        frame();
    }
    // A stroke through texels, one frame each, then lifted at the last.
    void stroke(std::initializer_list<std::pair<int, int>> texels) {
        for (auto [x, y] : texels) finger(x, y);
        finger(std::prev(texels.end())->first, std::prev(texels.end())->second, false);
    }
    const Texture& working() const { return *painter->baseTexture_Tex_Used; }
    int painted() const { return working().countAlphaAbove(0); }
    bool soundOn() const { return obj("sound")->activeSelf(); }

    ColoringPainter* painter = nullptr;
};

TEST_F(Painter, AFingerThatRestsShowsThePenButPaintsOnlyOnceItMoves) {
    load();
    EXPECT_TRUE(logged("ColoringPainter :: TouchUIControl connected.............."));
    EXPECT_TRUE(painter->paintable);
    EXPECT_TRUE(painter->proceed);
    finger(16, 16);
    EXPECT_TRUE(painter->isMove);
    EXPECT_TRUE(soundOn());
    EXPECT_TRUE(obj("sparkle")->activeSelf());
    const Vec3 pen = obj("crayon")->transform().position();
    EXPECT_NEAR(pen.x, texel("surface", 16, 16).x + 0.53f, 1e-4);
    EXPECT_NEAR(pen.y, texel("surface", 16, 16).y + 0.366f, 1e-4);
    for (int i = 0; i < 5; ++i) finger(16, 16);
    EXPECT_EQ(painted(), 0);

    // The first move draws the line from where the finger went down: three 5 x 5 stamps, 16 to 18.
    finger(18, 16);
    EXPECT_EQ(painted(), 35);
    EXPECT_EQ(working().getPixel(18, 16), kRed);
    EXPECT_EQ(working().getPixel(14, 16), kRed);
    EXPECT_NEAR(painter->pixelUV_Tex.x, 18.5f, 1e-3);
    finger(18, 16);
    EXPECT_EQ(painted(), 35) << "resting again paints nothing more";

    finger(18, 16, false);
    EXPECT_FALSE(painter->isMove);
    EXPECT_FALSE(soundOn());
    EXPECT_NEAR(obj("crayon")->transform().position().x, texel("surface", 18, 16).x + 0.53f, 1e-4) << "the pen stays";
}

// Distance from pixel (x, y) to the segment between texels a and b.
float toSegment(int x, int y, std::pair<int, int> a, std::pair<int, int> b) {
    const Vec2 p(x, y), from(a.first, a.second), to(b.first, b.second);
    const Vec2 d = to - from;
    const float t =
        glm::dot(d, d) > 0 ? std::clamp(glm::dot(p - from, d) / glm::dot(d, d), 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, from + d * t);
}

TEST_F(Painter, AFastFingerDrawsAnUnbrokenLineFromWhereTheStrokeStarted) {
    struct Case {
        const char* name;
        int brush;    // 0: 5 x 5, fully opaque; 2: round, 9 across, fading to its rim
        float reach;  // how far from the path the brush may paint
        std::vector<std::pair<int, int>> path;
    } cases[] = {
        {"across in one frame", 0, 4, {{4, 16}, {27, 16}}},
        {"diagonal in one frame", 0, 4, {{4, 4}, {27, 25}}},
        {"a zigzag, one corner a frame", 0, 4, {{4, 6}, {14, 26}, {20, 5}, {27, 24}}},
        // Stamps a whole brush apart would leave the soft rims touching at alpha 0.
        {"soft brush, diagonal in one frame", 2, 5.5f, {{6, 6}, {25, 23}}},
    };
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        painter->ChangeBrush(c.brush);
        painter->CreatePaintPanel(0);
        for (auto [x, y] : c.path) finger(x, y);
        finger(c.path.back().first, c.path.back().second, false);
        // Along the whole path the line is solid (exactly red under the opaque brush), and nothing is
        // painted farther off than the brush reaches.
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                float d = 1e9f;
                for (size_t k = 0; k + 1 < c.path.size(); ++k)
                    d = std::min(d, toSegment(x, y, c.path[k], c.path[k + 1]));
                const Color px = working().getPixel(x, y);
                if (d <= 0.8f) {
                    ASSERT_TRUE(c.brush == 0 ? px == kRed : px.a > 0.5f) << "a gap at " << x << "," << y;
                }
                if (d > c.reach) {
                    ASSERT_EQ(px.a, 0) << "paint off the path at " << x << "," << y;
                }
            }
    }
}

TEST_F(Painter, TheEraserBringsBackTheBlankPictureWithNoRimOfTheOldColour) {
    load(0, R"(, "brushOpacity": 0.9)");
    painter->ChangeBrush(2);
    stroke({{4, 12}, {27, 12}});
    painter->ChangeColor(2);
    stroke({{16, 3}, {16, 28}});
    const std::shared_ptr<Texture> before = working().copy();
    // One eraser pass along the red line, with the same soft brush and an opacity below 1.
    painter->ChangeColor(0);
    stroke({{4, 12}, {27, 12}});
    const Texture& blank = *painter->baseTexture_Tex;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const Color now = working().getPixel(x, y);
            ASSERT_TRUE(now == blank.getPixel(x, y) || now == before->getPixel(x, y))
                << "half erased at " << x << "," << y;
            ASSERT_EQ(now.r, 0) << "red left at " << x << "," << y;
        }
    EXPECT_EQ(working().getPixel(16, 12), blank.getPixel(16, 12)) << "where the lines crossed";
    EXPECT_EQ(working().getPixel(16, 24), before->getPixel(16, 24)) << "the blue line beyond the eraser";
    EXPECT_GT(working().getPixel(16, 24).a, 0.5f);
}

TEST_F(Painter, AStrokeThatLeavesTheSurfaceResumesWhereTheFingerComesBack) {
    load();
    finger(16, 16);
    finger(18, 16);
    const Vec3 pen = obj("crayon")->transform().position();
    // Onto the other quad: reported, no stamp, and the pen stays where it was.
    finger(16, 8, true, "other");
    EXPECT_TRUE(logged("ColoringPainter::DetectPaintableTex- Other gameobject = other"));
    EXPECT_EQ(obj("crayon")->transform().position(), pen);
    EXPECT_EQ(painter->lastMousePosition.x, screenOf("surface", 18, 16).x);
    // Back on the surface without lifting: painting resumes in that very frame, with a stamp of its
    // own, not joined to where the finger left.
    finger(8, 8);
    EXPECT_EQ(working().getPixel(8, 8), kRed);
    EXPECT_EQ(working().getPixel(12, 12).a, 0);
    EXPECT_EQ(painted(), 35 + 25);
}

TEST_F(Painter, AStampThatWouldReachPastTheEdgePaintsNothingAndNamesTheFirstPixelOutside) {
    struct Case {
        int x, y;
        const char* report;  // nullptr: the whole stamp is inside and is painted
    } cases[] = {{2, 16, nullptr},        {1, 16, "posX=-1 posY=14"},  {29, 16, nullptr},
                 {30, 16, "posX=32 posY=14"}, {16, 1, "posX=14 posY=-1"}, {16, 30, "posX=14 posY=32"}};
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        painter->CreatePaintPanel(0);
        const long uploads = working().applyCount();
        // Down on the texel and a move within it: the line is that one point.
        finger(c.x, c.y);
        finger(c.x, c.y, true, "surface", 0.5f);
        finger(c.x, c.y, false);
        if (c.report) {
            EXPECT_EQ(painted(), 0);
            EXPECT_EQ(working().applyCount(), uploads) << "a refused stamp uploads nothing";
            EXPECT_TRUE(logged(std::string("Out of Area...........") + c.report));
        } else {
            EXPECT_EQ(painted(), 25);
            EXPECT_EQ(working().applyCount(), uploads + 1);
        }
    }
    // A brush larger than the texture never fits.
    painter->ChangeBrush(1);
    finger(16, 16);
    finger(16, 16, true, "surface", 0.5f);
    EXPECT_TRUE(logged("Out of Area...........posX=-4 posY=-4"));
}

TEST_F(Painter, TheRayReachesOnlyAsFarAsItsLimit) {
    struct Case {
        float surfaceZ;
        const char* fields;
        bool reached;
    } cases[] = {{0, "", true}, {120, "", false}, {120, R"(, "distanceRaycast": 200)", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.surfaceZ << c.fields);
        load(c.surfaceZ, c.fields);
        finger(16, 16);
        finger(18, 16);
        EXPECT_EQ(painter->isMove, c.reached);
        EXPECT_EQ(painted(), c.reached ? 35 : 0);
        finger(18, 16, false);
    }
}

TEST_F(Painter, TheDirectionMirrorsThePensAndTheirOffsetsAndTwoPressesUndoIt) {
    load(0, R"(, "posDrawPen_RealXYGap": [0.1, 0.05])");
    painter->SetDirectionPen(true);
    EXPECT_TRUE(obj("crayon")->get<engine::SpriteRenderer>()->flipX);
    EXPECT_TRUE(obj("eraser")->get<engine::SpriteRenderer>()->flipX);
    EXPECT_FLOAT_EQ(painter->posGuidePen_Gap.x, -0.53f);
    EXPECT_FLOAT_EQ(painter->posDrawPen_RealXYGap.x, -0.1f);
    // The paint point moves by the texture-coordinate offset, mirrored in x.
    finger(16, 16);
    finger(18, 16);
    EXPECT_NEAR(painter->pixelUV_Tex.x, 18.5f - 0.1f * kSize, 1e-3);
    EXPECT_NEAR(painter->pixelUV_Tex.y, 16.5f + 0.05f * kSize, 1e-3);
    EXPECT_NEAR(obj("crayon")->transform().position().x, texel("surface", 18, 16).x - 0.53f, 1e-4);
    painter->SetDirectionPen(false);
    EXPECT_FALSE(obj("crayon")->get<engine::SpriteRenderer>()->flipX);
    EXPECT_FLOAT_EQ(painter->posGuidePen_Gap.x, 0.53f);
    EXPECT_FLOAT_EQ(painter->posDrawPen_RealXYGap.x, 0.1f);
}

TEST_F(Painter, PensSwapInPlaceAndHidingThePenStopsPaintingAndEndsTheStroke) {
    load();
    finger(16, 16);
    finger(18, 16);
    const Vec3 at = obj("crayon")->transform().position();
    painter->SetPenType(1);
    EXPECT_FALSE(obj("crayon")->activeSelf());
    EXPECT_TRUE(obj("eraser")->activeSelf());
    EXPECT_EQ(obj("eraser")->transform().position(), at);
    // Switched off under the finger: the stroke ends, its sound with it, and nothing paints.
    painter->IsActivePen(false);
    EXPECT_FALSE(obj("eraser")->activeSelf());
    finger(20, 16);
    EXPECT_FALSE(soundOn());
    EXPECT_FALSE(painter->isMove);
    EXPECT_EQ(painted(), 35);
    // Back on, a finger still held paints only after it goes down again.
    painter->IsActivePen(true);
    finger(22, 16);
    EXPECT_EQ(painted(), 35);
}

TEST_F(Painter, AColourOutsideThePaletteFallsBackToTheEraserColour) {
    load();
    painter->colorIndex = 7;
    finger(16, 16);
    finger(18, 16);
    EXPECT_TRUE(logged("ChangeColor :: No Color...................."));
    EXPECT_EQ(painter->colorIndex, 0);
    EXPECT_EQ(working().getPixel(18, 16), painter->baseTexture_Tex->getPixel(18, 16)) << "the eraser: blank";
    painter->ChangeColor(2);
    EXPECT_EQ(painter->colorIndex, 2);
}

TEST_F(Painter, TheAreaCheckSkipsOneStampWithoutUploading) {
    load();
    finger(16, 16);
    painter->areaCheck = true;
    const long uploads = working().applyCount();
    finger(18, 16);
    EXPECT_EQ(painted(), 0);
    EXPECT_EQ(working().applyCount(), uploads);
    EXPECT_FALSE(painter->areaCheck);
    // The line goes on from the end of the skipped piece: 19 and 20.
    finger(20, 16);
    EXPECT_EQ(painted(), 30);
}

TEST_F(Painter, RedoGivesTheSurfaceAFreshBlankCopyAndTheOldOneIsNeverWrittenAgain) {
    load();
    finger(16, 16);
    finger(18, 16);
    const std::shared_ptr<Texture> old = painter->baseTexture_Tex_Used;
    const long oldUploads = old->applyCount();
    painter->CreatePaintPanel(0);
    EXPECT_NE(painter->baseTexture_Tex_Used, old);
    EXPECT_EQ(painted(), 0);
    // The new surface has nothing to join: a stamp at 20, then the line on to 26.
    finger(20, 16);
    EXPECT_EQ(painted(), 25);
    finger(26, 16);
    EXPECT_EQ(old->countAlphaAbove(0), 35);
    EXPECT_EQ(old->applyCount(), oldUploads);
    EXPECT_EQ(painted(), 11 * 5);
}

TEST_F(Painter, GuideRunsStampAtTheLowerLeftCornerAndTheirEndSkipsAFrame) {
    // The surface fills the lower left corner of the screen.
    load();
    obj("surface")->transform().localScale = {40, 40, 1};
    painter->SetGuideStart();
    EXPECT_TRUE(logged("ColoringPainter::SetGuideStart...................."));
    EXPECT_FLOAT_EQ(painter->brushOpacity, 0.9f);
    EXPECT_TRUE(soundOn());
    frame();
    const int afterOne = painted();
    EXPECT_GT(afterOne, 0);
    painter->SetGuideEnd();
    EXPECT_FALSE(soundOn());
    const long uploads = working().applyCount();
    frame();
    EXPECT_TRUE(logged("TracePainter:: Guide Skip..."));
    EXPECT_FALSE(painter->GuideStart);
    EXPECT_EQ(working().applyCount(), uploads);
}

}  // namespace
