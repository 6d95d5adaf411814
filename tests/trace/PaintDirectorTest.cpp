// The letter painting's director: its steps reach the painter, its pen travels the stroke and inks it,
// the painting step waits for the letter (and only the letter) to be painted, and the ending removes
// the painting and gives the scene back its canvases.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "trace/PaintDirector.hpp"
#include "trace/SanPainter_005.hpp"
#include "support/PaintingParts.hpp"
#include "support/TestRuntime.hpp"

using engine::Texture;
using engine::TextureFormat;

namespace {

constexpr int kSize = 32;

// A 4 x 4 panel in front of the camera that carries the painter and the director, a pen on the
// panel's plane, and a scene canvas that the painting hides while it is up.
std::string scene(const std::string& director) {
    return R"({"objects": [
      {"id": "camera", "name": "Painting", "position": [0, 0, -10], "components": [{"type": "Camera", "fieldOfView": 60},
        {"type": "SanPainter_005", "objectToBePainted": "panel", "baseTexture_Tex": "letter", "brushTexture": "dot",
         "GuidePen": "pen", "colour": [1, 0, 0, 1], "brushOpacity": 1},
        {"type": "PaintDirector", "painter": "camera", "pens": ["pen"], "letterMask": "mask", "endingTime": 0.5, )" +
           director + R"(}]},
      {"id": "panel", "scale": [4, 4, 1], "components": [{"type": "MeshRenderer"}, {"type": "MeshCollider"}]},
      {"id": "pen"},
      {"id": "sceneCanvas", "name": "Canvas", "components": [{"type": "Canvas"}, {"type": "UiRect"}]}
    ]})";
}

class Director : public TestRuntime {
  protected:
    void SetUp() override {
        addTexture(rt, "letter", kSize);
        // The letter is the left half of the surface.
        auto mask = addTexture(rt, "mask", kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize / 2; ++x) mask->setPixel(x, y, {0.5f, 0.5f, 0.5f, 0.3f});
        addBrush(rt);
    }

    void load(const std::string& director) {
        ASSERT_NO_FATAL_FAILURE(loadText("Paint", scene(director)));
        director_ = rt.findComponent<PaintDirector>();
        painter_ = rt.findComponent<SanPainter_005>();
        ASSERT_NE(director_, nullptr);
    }
    void run(double seconds) {
        for (int k = 0; k < static_cast<int>(seconds * 60 + 0.5); ++k) rt.frame(1.0 / 60);
    }
    void lift() {
        // Off the panel, so the finger itself paints nothing.
        rt.input().addTouch({0, engine::TouchPhase::Began, {2, 2}});
        rt.frame(1.0 / 60);
        rt.input().addTouch({0, engine::TouchPhase::Ended, {2, 2}});
        rt.frame(1.0 / 60);
    }
    void paintColumns(int from, int to) {
        Texture& t = *painter_->baseTexture_Tex_Used;
        for (int y = 0; y < kSize; ++y)
            for (int x = from; x < to; ++x) t.setPixel(x, y, {1, 0, 0, 1});
    }
    float canvasAlpha() const {
        auto* group = rt.findPath("Canvas")->get<engine::CanvasGroup>();
        return group ? group->alpha : 1;
    }

    PaintDirector* director_ = nullptr;
    SanPainter_005* painter_ = nullptr;
};

TEST(PaintDirectorCall, ReadsOperationsWithTheirArguments) {
    struct Case {
        const char* text;
        bool ok;
        const char* name;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"SetHintStart", true, "SetHintStart", {}},
        {"SetPainterStart()", true, "SetPainterStart", {}},
        {"SetGuideEnd(false, true)", true, "SetGuideEnd", {"false", "true"}},
        {" SetGuideStart( 0, 1 ,2 ) ", true, "SetGuideStart", {"0", "1", "2"}},
        {"Op(1.5)", true, "Op", {"1.5"}},
        {"Op(", false, "", {}},
        {"Op(yes)", false, "", {}},
        {"Op(1,)", false, "", {}},
        {"(1)", false, "", {}},
        {"Op(nan)", false, "", {}},
        {"", false, "", {}},
    };
    for (const Case& c : cases) {
        std::string name;
        std::vector<engine::Value> args;
        ASSERT_EQ(PaintDirector::ParseCall(c.text, name, args), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(name, c.name) << c.text;
        ASSERT_EQ(args.size(), c.args.size()) << c.text;
        for (size_t k = 0; k < args.size(); ++k) EXPECT_EQ(args[k].toText(), c.args[k]) << c.text;
    }
}

TEST_F(Director, GuideRunInksTheStrokeUnderThePenAndTheEndingGivesTheSceneBack) {
    load(R"J("penSpeed": 2, "strokes": [[[-1, 1, 0], [1, 1, 0]]],
            "steps": [{"stroke": 0, "set": "GuideStart"}, {"set": "GuideEnd", "wait": 0.1},
                      {"set": "NoSuchFlag"}, {"op": "NoSuchOp(1)"}, {"op": "Bad("}])J");
    run(0.5);
    // Half way along the stroke, and the scene's own canvas is hidden and lets touches through.
    const engine::Vec3 pen = rt.findPath("pen")->transform().localPosition;
    EXPECT_GT(pen.x, -0.9f);
    EXPECT_LT(pen.x, 0.9f);
    EXPECT_FLOAT_EQ(pen.y, 1);
    EXPECT_TRUE(painter_->GuideStart);
    EXPECT_EQ(canvasAlpha(), 0);
    EXPECT_FALSE(rt.findPath("Canvas")->get<engine::CanvasGroup>()->blocksRaycasts);

    run(1);
    EXPECT_FALSE(painter_->GuideStart);
    // The stroke's row (v = 0.75) is inked from end to end; the row across the middle is not.
    const Texture& t = *painter_->baseTexture_Tex_Used;
    for (int x = 9; x <= 23; ++x) EXPECT_GT(t.getPixel(x, 24).a, 0.5f) << x;
    for (int x = 0; x < kSize; ++x) EXPECT_EQ(t.getPixel(x, 16).a, 0) << x;
    // Steps that name nothing are logged and skipped; the painting goes on to its ending.
    EXPECT_TRUE(logged("PaintDirector :: no flag NoSuchFlag"));
    EXPECT_TRUE(logged("PaintDirector :: no receiver for NoSuchOp(1)"));
    EXPECT_TRUE(logged("PaintDirector :: cannot read the call Bad("));
    EXPECT_TRUE(logged("PaintDirector :: ending"));

    run(0.6);
    EXPECT_EQ(rt.findPath("Painting"), nullptr);
    EXPECT_EQ(canvasAlpha(), 1);
    EXPECT_TRUE(rt.findPath("Canvas")->get<engine::CanvasGroup>()->blocksRaycasts);
}

TEST_F(Director, PaintingStepWaitsUntilEnoughOfTheLetterIsPainted) {
    load(R"("coverageGoal": 0.5,
            "steps": [{"set": "paintable"}, {"paint": true}, {"set": "paintable", "value": false}])");
    run(0.2);
    EXPECT_EQ(director_->stepIndex, 1);
    EXPECT_TRUE(painter_->paintable);

    // Ink beside the letter counts for nothing.
    paintColumns(kSize / 2, kSize);
    lift();
    EXPECT_FLOAT_EQ(director_->coverage, 0);
    // A quarter of the letter is not enough; the share is counted again at each lift.
    paintColumns(0, 4);
    run(0.5);
    EXPECT_EQ(director_->stepIndex, 1);
    lift();
    EXPECT_FLOAT_EQ(director_->coverage, 0.25f);
    EXPECT_EQ(director_->stepIndex, 1);

    paintColumns(4, 9);
    lift();
    EXPECT_GE(director_->coverage, 0.5f);
    rt.frame(1.0 / 60);
    EXPECT_TRUE(logged("PaintDirector :: letter painted"));
    EXPECT_FALSE(painter_->paintable);
    EXPECT_TRUE(logged("PaintDirector :: ending coverage=56%"));
}

TEST_F(Director, EndingEarlyRemovesThePaintingOnce) {
    load(R"("strokes": [[[-1, 1, 0], [1, 1, 0]]], "steps": [{"paint": true}])");
    run(0.2);
    director_->EndPainting();
    director_->EndPainting();
    rt.frame(1.0 / 60);
    EXPECT_EQ(rt.findPath("Painting"), nullptr);
    EXPECT_EQ(canvasAlpha(), 1);
    EXPECT_FALSE(logged("PaintDirector :: ending"));
}

}  // namespace
