// The finger painter: its working copy, painting while the pointer is held, the one-shot skip, the
// recount on release, and what happens without a texture, a brush or texture coordinates.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "trace/SanPainter.hpp"
#include "support/PaintingParts.hpp"
#include "support/TestRuntime.hpp"

using engine::Color;
using engine::Texture;
using engine::TextureFormat;
using engine::Vec2;

namespace {

// The surface is 8 units wide, so each texel covers 8 / 64 = 0.125 units, and the brush tests rely
// on holdOver landing on an exact texel.
constexpr int kSize = 64;
constexpr const char* kNoTexture =
    "The Object That You Wanted To Paint On Does Not Have A Main Texture Applied. Please Add One.";

// The camera looks at the 8 x 8 surface from 10 units away; a second object shows the same material;
// a box in front of the surface waits, inactive, to catch the ray instead.
std::string scene(const std::string& painterFields) {
    // painterFields is pasted straight after the Offset value, so it must be empty or begin with a
    // comma. A field already set here can be given again: the test without a brush repeats
    // brushTexture as null and expects the later value to win.
    return R"({"objects": [
      {"id": "camera", "position": [0, 0, -10], "components": [{"type": "Camera", "fieldOfView": 60},
        {"type": "SanPainter", "objectToBePainted": "surface", "brushTexture": "dot", "brushOpacity": 0.9,
         "colour": [1, 0, 0, 1], "paintable": true, "Offset": [30, -20])" +
           painterFields + R"(}]},
      {"id": "surface", "scale": [8, 8, 1], "components": [{"type": "MeshRenderer", "materialName": "Letter"}, {"type": "MeshCollider"}]},
      {"id": "mirror", "position": [50, 0, 0], "components": [{"type": "MeshRenderer", "materialName": "Letter"}]},
      {"id": "blocker", "active": false, "position": [0, 0, -1], "components": [{"type": "BoxCollider", "size": [20, 20, 0.1]}]}
    ]})";
}

class Painter : public TestRuntime {
protected:
    void SetUp() override {
        // The textures are added before load so that the scene text can refer to them by name. The
        // two pixels sit on either side of the half alpha limit and give every recount a known
        // starting value of 1.
        authored = addTexture(rt, "surface", kSize);
        authored->setPixel(5, 5, {0, 0, 0, 0.51f});
        authored->setPixel(6, 5, {0, 0, 0, 0.5f});
        addBrush(rt);
    }

    void load(const std::string& painterFields = R"(, "baseTexture_Tex": "surface")") {
        ASSERT_NO_FATAL_FAILURE(loadText("Paint", scene(painterFields)));
        painter = rt.findComponent<SanPainter>();
        // One frame runs here because the working copy and the brush colours are set up by then;
        // tests can read them as soon as load returns.
        frame();
    }
    void frame() { rt.frame(1.0 / 60); }
    // Holds the pointer over the centre of texture pixel (x, y), allowing for the painter's offset.
    void holdOver(int x, int y) {
        const engine::Object* surface = rt.findPath("surface");
        const engine::Vec3 world = texelOf(*surface, kSize, x, y);
        const engine::Vec3 screen = painter->object().get<engine::Camera>()->worldToScreenPoint(world);
        // The painter aims at pointer plus Offset, so the offset is taken away first. With Offset
        // (30, -20), a texel seen at screen (400, 300) needs the pointer at (370, 320).
        rt.input().setPointer(Vec2(screen.x, screen.y) - painter->Offset, true);
    }
    // Only changes the input state; the recount happens in the next frame().
    void release() { rt.input().setPointer({0, 0}, false); }
    // Needs a loaded painter that has a base texture, since the pointer is dereferenced unchecked.
    const Texture& working() const { return *painter->baseTexture_Tex; }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (auto& r : log->records()) out.push_back(r.text);
        return out;
    }

    std::shared_ptr<Texture> authored;
    SanPainter* painter = nullptr;
};

TEST_F(Painter, TheFirstFrameSwapsInAWorkingCopyThatEveryRendererOfTheMaterialShows) {
    load();
    ASSERT_NE(painter->baseTexture_Tex, nullptr);
    EXPECT_NE(painter->baseTexture_Tex, authored);
    EXPECT_TRUE(painter->proceed);
    // One entry for each pixel of the 3 x 3 brush.
    EXPECT_EQ(painter->brushUV_Col.size(), 9u);
    for (const char* path : {"surface", "mirror"})
        EXPECT_EQ(rt.findPath(path)->get<engine::MeshRenderer>()->sharedMaterial()->mainTexture,
                  painter->baseTexture_Tex)
            << path;
    holdOver(20, 30);
    frame();
    // Over a fully transparent pixel, one stamp leaves exactly the brush opacity.
    EXPECT_EQ(working().getPixel(20, 30).a, 0.9f);
    EXPECT_EQ(authored->getPixel(20, 30), (Color{0, 0, 0, 0})) << "the authored texture is never written";
}

TEST_F(Painter, APointerHeldStillStampsEveryFrameAndEachStampIsUploaded) {
    load();
    holdOver(40, 12);
    // Taken after load so that uploads made during setup don't count; the checks compare
    // differences only.
    const long uploads = working().applyCount();
    // Each stamp covers 0.9 of what is still missing: 0.9, then 0.9 + 0.1 * 0.9 = 0.99, then
    // 0.999. Red follows alpha because the brush colour has red 1 over an empty pixel.
    const float expected[] = {0.9f, 0.99f, 0.999f};
    for (float e : expected) {
        frame();
        const Color c = working().getPixel(40, 12);
        EXPECT_NEAR(c.r, e, 1e-6f);
        EXPECT_NEAR(c.a, e, 1e-6f);
        EXPECT_EQ(c.g, 0);
        EXPECT_EQ(working().getPixel(41, 13), c) << "the whole 3 x 3 brush";
    }
    // A brush centred on x = 40 reaches columns 39 to 41, so 42 is the first one untouched.
    EXPECT_EQ(working().getPixel(42, 12), (Color{0, 0, 0, 0}));
    EXPECT_EQ(working().applyCount(), uploads + 3);
    EXPECT_FLOAT_EQ(painter->pixelUV_Tex.x, 40.5f);
    EXPECT_EQ(painter->i, 0);
    EXPECT_EQ(painter->j, 0);
    release();
    frame();
    // The baseline is read after the release frame, so only the following idle frame is tested.
    const long afterRelease = working().applyCount();
    frame();
    EXPECT_EQ(working().applyCount(), afterRelease) << "nothing while the pointer is up";
}

TEST_F(Painter, AreaCheckSkipsExactlyOneStampWhichIsStillUploaded) {
    load();
    painter->areaCheck = true;
    holdOver(30, 30);
    const long uploads = working().applyCount();
    frame();
    EXPECT_EQ(working().getPixel(30, 30), (Color{0, 0, 0, 0}));
    EXPECT_FALSE(painter->areaCheck);
    EXPECT_EQ(working().applyCount(), uploads + 1);
    frame();
    EXPECT_EQ(working().getPixel(30, 30).a, 0.9f);
}

TEST_F(Painter, EachReleaseRecountsThePixelsAboveHalfAlpha) {
    load();
    // With painting off, the first release counts just the authored pixels.
    painter->paintable = false;
    holdOver(30, 30);
    frame();
    release();
    frame();
    EXPECT_EQ(painter->_count, 1) << "0.51 counts, 0.5 does not";
    painter->paintable = true;
    holdOver(30, 30);
    frame();
    release();
    frame();
    // The one authored pixel plus the 9 stamped at alpha 0.9; the stamp at (30, 30) is far from
    // (5, 5), so none overlap.
    EXPECT_EQ(painter->_count, 10);
    const auto l = lines();
    // Two releases log two lines each. The second "count = > 0" shows that the total of 1 is
    // cleared before counting again, so counts don't add up across releases.
    const std::vector<std::string> counts(l.end() - 4, l.end());
    EXPECT_EQ(counts, (std::vector<std::string>{"count = > 0", "Cal count = > 1", "count = > 0",
                                                "Cal count = > 10"}));
}

TEST_F(Painter, AHitWithoutTextureCoordinatesAimsAtTheCornerAndPaintsNothing) {
    load();
    // The box spans 20 x 20 units one unit nearer the camera, so it takes every ray meant for the
    // surface.
    rt.findPath("blocker")->setActive(true);
    holdOver(30, 30);
    const long uploads = working().applyCount();
    frame();
    EXPECT_EQ(painter->pixelUV_Tex, Vec2(0, 0));
    // Any ink at the corner would raise this number.
    EXPECT_EQ(working().countAlphaAbove(0), 2) << "only the two authored pixels";
    EXPECT_EQ(working().applyCount(), uploads + 1);
}

TEST_F(Painter, WithoutABaseTextureItSaysSoAndNeverPaints) {
    load("");
    EXPECT_TRUE(log->contains(kNoTexture));
    EXPECT_FALSE(painter->proceed);
    holdOver(30, 30);
    frame();
    EXPECT_FALSE(painter->DetectPaintableTex());
    release();
    frame();
    // The release still runs the count and logs it, with no texture to count.
    EXPECT_EQ(painter->_count, 0);
    EXPECT_EQ(lines().back(), "Cal count = > 0");
}

TEST_F(Painter, WithoutABrushNothingIsPaintedButReleasesStillCount) {
    load(R"(, "baseTexture_Tex": "surface", "brushTexture": null)");
    EXPECT_TRUE(painter->proceed);
    EXPECT_TRUE(painter->brushUV_Col.empty());
    holdOver(30, 30);
    frame();
    EXPECT_EQ(working().getPixel(30, 30), (Color{0, 0, 0, 0}));
    release();
    frame();
    EXPECT_EQ(painter->_count, 1);
}

TEST_F(Painter, FillingPaintsTheWholeWorkingTextureAndUploadsIt) {
    load();
    const long uploads = working().applyCount();
    painter->colour = {0, 0.5f, 0, 0.75f};
    painter->PaintBaseTextureAll();
    // The 0.7 limit lies between the fill's 0.75 and the highest authored alpha, 0.51, so only
    // filled pixels count. No frame runs in between: the call itself fills and uploads.
    EXPECT_EQ(working().countAlphaAbove(0.7f), kSize * kSize);
    EXPECT_EQ(working().getPixel(63, 0), (Color{0, 0.5f, 0, 0.75f}));
    EXPECT_EQ(working().applyCount(), uploads + 1);
    EXPECT_EQ(authored->countAlphaAbove(0.7f), 0);
}

}  // namespace
