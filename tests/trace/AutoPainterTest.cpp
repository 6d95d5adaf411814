// The demonstration painter: runs that name their pen, panel and colour, the panels' working copies,
// the complete images, and what it does without a texture, a sound or a pen over the panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "trace/AutoPainter.hpp"
#include "support/PaintingParts.hpp"
#include "support/TestRuntime.hpp"

using engine::Color;
using engine::Texture;
using engine::TextureFormat;
using engine::Vec3;

namespace {

// Texels along a side of each letter texture. A panel is 4 units wide, so a texel spans 4 / 32 =
// 0.125 units and the 3 x 3 brush covers 0.375.
constexpr int kSize = 32;

// Two 4 x 4 panels side by side in front of the camera, two pens, a complete image per pen and a
// silent sound object.
std::string scene(const std::string& fields) {
    // `fields` is spliced in after the painter's last property, so it must be empty or start with
    // a comma. It may repeat a property given above; the test of missing parts relies on the
    // repeat taking effect.
    return R"({"objects": [
      {"id": "camera", "position": [0, 0, -10], "components": [{"type": "Camera", "fieldOfView": 60},
        {"type": "AutoPainter", "objectToBePainted": ["panel0", "panel1"],
         "baseTexture_Tex": ["letter0", "letter1"], "brushTexture": ["dot", "dot"],
         "GuidePen": ["pen0", "pen1"], "paintingSound": "sound", "CompleteImages": ["image0", "image1"],
         "colour": [[1, 0, 0, 1], [0, 1, 0, 1], [0, 0, 1, 1]], "GuideStart": true)" +
           fields + R"(}]},
      {"id": "panel0", "position": [-2.5, 0, 0], "scale": [4, 4, 1], "components": [{"type": "MeshRenderer"}, {"type": "MeshCollider"}]},
      {"id": "panel1", "position": [2.5, 0, 0], "scale": [4, 4, 1], "components": [{"type": "MeshRenderer"}, {"type": "MeshCollider"}]},
      {"id": "pen0"}, {"id": "pen1"},
      {"id": "image0", "position": [0, 1, 5], "active": false}, {"id": "image1", "position": [0, 2, 5]},
      {"id": "sound", "active": false}
    ]})";
}

class Auto : public TestRuntime {
  protected:
    // The scene refers to its textures by name, so they have to be in the assets before load()
    // reads it.
    void SetUp() override {
        for (const char* name : {"letter0", "letter1"}) addTexture(rt, name, kSize);
        addBrush(rt);
    }

    // Hides the base's load: the argument here is extra painter properties, not a list of objects.
    // It ends with one frame, so each test starts after the painter's first update has dropped the
    // authored GuideStart.
    void load(const std::string& fields = "") {
        ASSERT_NO_FATAL_FAILURE(loadText("Auto", scene(fields)));
        painter = rt.findComponent<AutoPainter>();
        frame();
    }
    void frame() { rt.frame(1.0 / 60); }
    engine::Object* obj(const char* path) const { return rt.findPath(path); }
    Vec3 texel(const char* quad, int x, int y) const { return texelOf(*obj(quad), kSize, x, y); }
    // The painter adds its gap to the pen's position to find the tip, so the gap is taken off
    // here. With a gap of (0, -0.5, 0), the tip on texel (8, 8) of panel0 is at (-3.4375, -0.9375,
    // 0) and the pen stands at (-3.4375, -0.4375, 0).
    void penOver(const char* pen, const char* quad, int x, int y) {
        obj(pen)->transform().setPosition(texel(quad, x, y) - painter->GuidePen_GapPosition);
    }
    const std::shared_ptr<Texture>& shownOn(const char* panel) const {
        return obj(panel)->get<engine::MeshRenderer>()->sharedMaterial()->mainTexture;
    }
    // Valid only once a run has made a working copy. A run on another panel replaces the copy, so
    // call this again after each start instead of keeping the reference.
    const Texture& working() const { return *painter->baseTexture_Tex_Used; }

    AutoPainter* painter = nullptr;
};

TEST_F(Auto, ARunOnTheSamePanelKeepsTheInkAndPaintsWithItsOwnPenAndColour) {
    load(R"(, "GuidePen_GapPosition": [0, -0.5, 0])");
    EXPECT_FALSE(painter->GuideStart);
    EXPECT_EQ(painter->panelIndex, -1);
    EXPECT_EQ(painter->baseTexture_Tex_Used, nullptr) << "no panel before the first run";
    // The 3 x 3 stamps cover columns 7 to 9 and 19 to 21, so they cannot mix and each pixel tells
    // which pen painted it.
    penOver("pen0", "panel0", 8, 8);
    penOver("pen1", "panel0", 20, 8);
    // The arguments are pen, panel and colour, in that order: pen 0 on panel 0 in blue.
    painter->SetGuideStart(0, 0, 2);
    EXPECT_EQ(painter->panelIndex, 0);
    EXPECT_EQ(shownOn("panel0"), painter->baseTexture_Tex_Used);
    EXPECT_TRUE(obj("sound")->activeSelf());
    frame();
    // One stamp at 0.9 opacity over a clear texel.
    EXPECT_NEAR(working().getPixel(8, 8).b, 0.9f, 1e-6f);
    // The end is a request that the next frame honours after painting once more, which is where
    // the second stamp comes from.
    painter->SetGuideEnd(true);
    frame();
    EXPECT_FALSE(painter->GuideStart);
    EXPECT_FALSE(obj("sound")->activeSelf());
    const auto copy = painter->baseTexture_Tex_Used;
    painter->SetGuideStart(1, 0, 0);
    EXPECT_EQ(painter->baseTexture_Tex_Used, copy);
    frame();
    // The second stamp covers 0.9 of what was left: 0.9 + 0.1 x 0.9 = 0.99. A fresh copy would
    // have read 0 here.
    EXPECT_NEAR(working().getPixel(8, 8).b, 0.99f, 1e-6f) << "the first run's two stamps stay";
    EXPECT_NEAR(working().getPixel(20, 8).r, 0.9f, 1e-6f);
    EXPECT_EQ(working().getPixel(20, 8).b, 0);
}

TEST_F(Auto, AnotherPanelStartsBlankEveryTimeAndTheOldOneKeepsShowingItsInk) {
    load();
    penOver("pen0", "panel0", 8, 8);
    painter->SetGuideStart(0, 0, 0);
    frame();
    // Holding the pointer keeps panel 0's copy within reach after the painter has moved on to
    // panel 1.
    const auto first = painter->baseTexture_Tex_Used;
    penOver("pen0", "panel1", 8, 8);
    painter->SetGuideStart(0, 1, 1);
    EXPECT_EQ(working().countAlphaAbove(0), 0);
    EXPECT_EQ(shownOn("panel0"), first);
    // One stamp of the 3 x 3 brush is 9 texels.
    EXPECT_EQ(first->countAlphaAbove(0), 9);
    frame();
    EXPECT_EQ(working().countAlphaAbove(0), 9);
    EXPECT_EQ(first->countAlphaAbove(0), 9) << "panel 0's copy is no longer painted";
    painter->SetHintStart(0, 0, 1);
    EXPECT_EQ(working().countAlphaAbove(0), 0) << "going back is a fresh start too";
}

TEST_F(Auto, AHintRunTakesPrecedenceAndOnlyAPenOverTheCurrentPanelPaints) {
    load();
    penOver("pen0", "panel1", 8, 8);
    painter->SetGuideStart(0, 0, 0);
    frame();
    EXPECT_EQ(working().countAlphaAbove(0), 0) << "the pen is over another panel";
    penOver("pen0", "panel0", 8, 8);
    painter->SetHintStart(0, 0, 1);
    painter->SetHintEnd(false);
    EXPECT_FALSE(obj("panel0")->activeSelf());
    // Passing false to the hint's end put the panel away at once, yet the pen must be over the
    // panel for the ending frame to paint, so the test brings it back.
    obj("panel0")->setActive(true);
    frame();
    // Green is the hint's colour, and 0.9 instead of 0.99 shows a single stamp: the guide run did
    // not paint in the same frame.
    EXPECT_NEAR(working().getPixel(8, 8).g, 0.9f, 1e-6f) << "the ending frame paints";
    EXPECT_FALSE(painter->HintStart);
    EXPECT_TRUE(painter->GuideStart) << "the guide run resumes";
}

TEST_F(Auto, EachGuideEndMovesThePensCompleteImageOnFromWhereverItIs) {
    load(R"(, "isShowCompleteImage": true)");
    painter->SetGuideStart(0, 0, 0);
    EXPECT_TRUE(obj("image0")->activeSelf());
    EXPECT_FALSE(obj("image1")->activeSelf());
    painter->SetGuideEnd(true);
    frame();
    painter->SetGuideStart(0, 0, 0);
    painter->SetGuideEnd(true);
    // Two guide ends have brought the image from z = 5 to 4.2, which is 0.4 for each end, counted
    // from its present place and not from the authored one.
    EXPECT_NEAR(glm::distance(obj("image0")->transform().position(), Vec3(0, 1, 4.2f)), 0, 1e-5);
    EXPECT_NEAR(glm::distance(obj("image1")->transform().position(), Vec3(0, 2, 5)), 0, 1e-5);
    painter->SetHintStart(1, 0, 0);
    painter->SetHintEnd(true);
    EXPECT_FALSE(obj("image1")->activeSelf()) << "hint runs leave the images alone";
}

TEST_F(Auto, MissingTexturesSoundColoursAndPensAreReportedAndPaintNothing) {
    // With a single base texture, panel 1 exists but has nothing to be copied for painting.
    load(R"(, "baseTexture_Tex": ["letter0"], "paintingSound": null)");
    // Pen 5 and colour 9 are out of range and panel 1 lacks its texture, so one call meets every
    // missing part.
    painter->SetGuideStart(5, 1, 9);
    EXPECT_TRUE(log->contains(
        "The Object That You Wanted To Paint On Does Not Have A Main Texture Applied. Please Add One."));
    EXPECT_TRUE(log->contains("ChangeColor :: No Color...................."));
    EXPECT_TRUE(log->contains("ActivePaintingSound:: PaintSound is Null................"));
    EXPECT_TRUE(
        log->contains("BrushInit :: brushTexture width=3 height=3 baseTexture_Tex_Used Width=0 Height=0"));
    EXPECT_EQ(painter->colorIndex, 0);
    frame();
    painter->AcitveGuidePen(true, true);
    painter->PaintBrushCol(4, 4, nullptr);
    EXPECT_FALSE(painter->DetectGuideStartTex());
    // A real pen over the right panel leaves the absent working texture as the one reason for
    // refusal.
    painter->penIndex = 0;
    penOver("pen0", "panel1", 8, 8);
    EXPECT_FALSE(painter->DetectGuideStartTex()) << "no working texture";
}

}  // namespace
