/*
 * Sets a screen size and checks what the fitting code makes of it. ScreenRatio turns the size into
 * a rate, long side over short side, sorts the rate into a named class, and then changes camera
 * viewports and canvas scalers. These tests either call it directly or load a small scene whose
 * components act when a frame runs, then read back viewports, scales and positions. The size has
 * to be set before the scene is loaded or the function is called.
 */
#include "ShellFixture.hpp"
#include "engine/app/Application.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/UiRect.hpp"
#include "shell/CameraRectCtrl.hpp"
#include "shell/ScreenRatio.hpp"
#include "shell/ScreenShareScale.hpp"
#include "shell/ScreenRateObject.hpp"
#include "shell/ScreenToMoveObject.hpp"
#include "shell/ScreenToMoveObject_Rate.hpp"

namespace {

class Fitting : public ShellFixture {
protected:
    // Only stores the size; nothing already on screen is refitted by this call.
    void screen(int w, int h) {
        rt.app().screenWidth = w;
        rt.app().screenHeight = h;
    }
};

TEST_F(Fitting, AspectClassesHoldAtTheirBoundsInBothOrientations) {
    // With a short side of 1000 the long side reads as the rate: 1450 is 1.45, which lies between
    // two classes and has no name. 2100 and 2101 pin the upper bound of 18.5:9, which still
    // includes 2.1.
    const std::pair<int, const char*> cases[] = {
        {1400, "4:3"}, {1450, ""}, {1500, "16:10"}, {1600, "16:10"}, {1650, "16:9"}, {1778, "16:9"}, {1850, "17:9"},
        {1950, "18:9"}, {2050, "18.5:9"}, {2100, "18.5:9"}, {2101, "19.5:9"}, {1000, "4:3"}};
    for (auto [longSide, name] : cases) {
        for (bool portrait : {false, true}) {
            portrait ? screen(1000, longSide) : screen(longSide, 1000);
            // The second argument is the rate to keep on a square screen, which matters for the
            // 1000 case: 0 ends up as 4:3.
            const float rate = ScreenRatio::Rate(rt.app(), 0);
            EXPECT_EQ(ScreenRatio::Name(rate), name) << longSide << (portrait ? " portrait" : " landscape");
        }
    }
}

TEST_F(Fitting, ASquareScreenKeepsTheRateItHadAndZeroIsFourByThree) {
    screen(1000, 1000);
    // Compared exactly, because a square hands the given rate back without any calculation.
    EXPECT_EQ(ScreenRatio::Rate(rt.app(), 1.9f), 1.9f);
    EXPECT_EQ(ScreenRatio::Name(ScreenRatio::Rate(rt.app(), 0)), "4:3");
}

TEST_F(Fitting, ApplyingAClassSetsViewportsAndOnlyTheLessWideOnesTouchTheCanvas) {
    auto& cam = rt.createObject("Cam").add<engine::Camera>();
    auto& scaler = rt.createObject("Canvas").add<engine::CanvasScaler>();
    // A size that the 16:10 class does not use, so a change by Apply shows.
    scaler.referenceResolution = {1920, 1080};
    engine::Camera* cams[] = {&cam};
    engine::CanvasScaler* scalers[] = {&scaler};
    // The result is dereferenced at once, so the rate must belong to a class: 1.6 is 16:10. Its
    // view starts at 0.05 and is 0.9 high, which leaves a bar of 5 % above and below.
    ScreenRatio::Apply(*ScreenRatio::Classify(1.6f), cams, scalers);
    EXPECT_EQ(cam.viewport(), (engine::ViewportRect{0, 0.05f, 1, 0.9f}));
    EXPECT_EQ(scaler.referenceResolution, engine::Vec2(800, 665));
    // Put back so that the wide class can be seen to leave it alone; it narrows the view to 0.82
    // of the width instead.
    scaler.referenceResolution = {1920, 1080};
    ScreenRatio::Apply(*ScreenRatio::Classify(2.2f), cams, scalers);
    EXPECT_EQ(cam.viewport(), (engine::ViewportRect{0.087f, 0, 0.82f, 1}));
    EXPECT_EQ(scaler.referenceResolution, engine::Vec2(1920, 1080));
}

TEST_F(Fitting, CameraRectCtrlActsOnlyOnALandscapeSixteenByTen) {
    rt.scenes().registerText("S", R"({"objects": [
        {"id": "cam", "tag": "MainCamera", "components": [{"type": "Camera"}]},
        {"id": "ctrl", "components": [{"type": "CameraRectCtrl", "Camera": ["cam"]}]}]})");
    // 800 x 1280 has the same rate as 1280 x 800, so it shows that orientation counts as well as
    // shape.
    const std::tuple<int, int, bool> cases[] = {{1280, 800, true}, {1920, 1080, false}, {800, 1280, false}};
    for (auto [w, h, acts] : cases) {
        screen(w, h);
        // Loading again gives a fresh camera, so a viewport set for one size cannot pass for the
        // next.
        ASSERT_TRUE(rt.loadSceneNow("S"));
        frames(1);
        auto vp = rt.find("cam")->get<engine::Camera>()->viewport();
        // Where the component must not act, any viewport but this letterbox passes.
        EXPECT_EQ(vp == (engine::ViewportRect{0, 0.13f, 1, 0.75f}), acts) << w << "x" << h;
    }
}

TEST_F(Fitting, ScreenRateObjectWidensOnWideScreensAndLogsTheMode) {
    rt.scenes().registerText("S", R"({"objects": [{"id": "Board", "scale": [1, 1, 1], "components": [{"type": "ScreenRateObject"}]}]})");
    screen(1080, 1920);
    ASSERT_TRUE(rt.loadSceneNow("S"));
    frames(1);
    EXPECT_TRUE(logged("ScreenRateObject:: Board CameraSetting Portrait Mode Width=1080 Height=1920"));
    // Upright 1080 x 1920 counts as wide too, since its long side is 1.78 times the short one.
    EXPECT_EQ(rt.find("Board")->transform().localScale, engine::Vec3(10, 5.7f, 1));
    screen(1280, 1280);
    ASSERT_TRUE(rt.loadSceneNow("S"));
    frames(1);
    EXPECT_TRUE(logged("ScreenRateObject::CameraSetting - Width = Height.........Same"));
    // A square has no wider side, so the authored scale stays.
    EXPECT_EQ(rt.find("Board")->transform().localScale, engine::Vec3(1, 1, 1));
}

TEST_F(Fitting, ScreenToMoveObjectPicksTheCoordinateOfTheScreensShapeOnItsAxisOnly) {
    // With isVertical false the value goes to x, although the fields are named objectPosY; y and z
    // must keep 6 and 7.
    rt.scenes().registerText("S", R"({"objects": [{"id": "Pic", "components": [
        {"type": "UiRect", "anchoredPosition": [5, 6, 7]},
        {"type": "ScreenToMoveObject", "isVertical": false, "objectPosY_16by10": -10, "objectPosY_16by9": 30}]}]})");
    screen(1920, 1080);
    ASSERT_TRUE(rt.loadSceneNow("S"));
    frames(1);
    EXPECT_EQ(rt.find("Pic")->get<engine::UiRect>()->anchoredPosition, engine::Vec3(30, 6, 7));
    // The line gives the authored 5 and 6, so it is written with the position from before the
    // move.
    EXPECT_TRUE(logged("ScreenToMoveObject :: ScreenToMovePos - Pic position2d=(5.0, 6.0) screen height=1080 width=1920 screenRate="));
    screen(1280, 800);
    ASSERT_TRUE(rt.loadSceneNow("S"));
    frames(1);
    EXPECT_EQ(rt.find("Pic")->get<engine::UiRect>()->anchoredPosition.x, -10);
}

TEST_F(Fitting, ScreenToMoveObjectRateStretchesAuthoredCoordinatesOnLessWideScreens) {
    // Builds the scene anew for each coordinate and returns the height the object ends up at. It
    // uses EXPECT_TRUE because ASSERT_TRUE cannot stand in a function that returns a value.
    auto place = [&](float authored, int w, int h) {
        screen(w, h);
        rt.scenes().registerText("S", R"({"objects": [{"id": "Obj", "position": [0, 0, 0], "components": [
            {"type": "ScreenToMoveObject_Rate", "isLocalPositoin_3D": true, "objectPos_16by9": )" +
                                          std::to_string(authored) + "}]}]}");
        EXPECT_TRUE(rt.loadSceneNow("S"));
        frames(1);
        return rt.find("Obj")->transform().localPosition.y;
    };
    // The sign decides the direction. A positive 100 is scaled by height over width, 0.625 against
    // 0.5625, and becomes about 111.1; a negative one is scaled by width over height, 1.6 against
    // 1.78, and becomes about -90.
    EXPECT_NEAR(place(100, 1280, 800), 100 / 0.5625f * 0.625f, 1e-3) << "about 11 % further out";
    EXPECT_NEAR(place(-100, 1280, 800), -100 / 1.7777778f * 1.6f, 1e-3) << "about 10 % closer in";
    EXPECT_EQ(place(100, 1920, 1080), 100) << "16:9 keeps it";
    EXPECT_EQ(place(0, 1280, 800), 0);
}

TEST_F(Fitting, APortraitWindowShowsTheLandscapeLayoutAcrossABand) {
    // 1080 x 1920 is "16:9" by its rate, but matched on height the 16:9 canvas would be cut to a
    // quarter of its width: the cameras see a 16:9 band and the canvas is matched on width.
    screen(1080, 1920);
    auto& cam = rt.createObject("Cam").add<engine::Camera>();
    auto& scaler = rt.createObject("Canvas").add<engine::CanvasScaler>();
    scaler.referenceResolution = {800, 450};
    // Starts matched on height, so that the switch to width has to come from Fit.
    scaler.matchWidthOrHeight = 1;
    ScreenRatio::Fit(ScreenRatio::Rate(rt.app(), 0), &cam, &scaler);
    EXPECT_TRUE(logged("16:9"));
    // A 16:9 picture 1080 wide is 607.5 high, about 0.316 of 1920, which leaves about 0.342 of the
    // height above and below the band.
    const float band = 1080.0f * 9 / 16 / 1920;
    EXPECT_EQ(cam.viewport(), (engine::ViewportRect{0, (1 - band) / 2, 1, band}));
    // Matched on width, 1080 / 800 gives a factor of 1.35.
    EXPECT_FLOAT_EQ(scaler.scaleFactor() * 800, 1080) << "the 800-wide box fills the width";
    EXPECT_EQ(scaler.referenceResolution, engine::Vec2(800, 450));
    // Landscape, the same rate changes nothing.
    screen(1920, 1080);
    // The upright pass changed both the match and the viewport, so both are put back before
    // checking that landscape leaves them alone.
    scaler.matchWidthOrHeight = 1;
    cam.setViewport({0, 0, 1, 1});
    ScreenRatio::Fit(ScreenRatio::Rate(rt.app(), 0), &cam, &scaler);
    EXPECT_EQ(cam.viewport(), (engine::ViewportRect{0, 0, 1, 1}));
    EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, 1);
}

TEST_F(Fitting, TheScenesBoxFillsTheCamerasBandOnEveryShape) {
    // The scenes' canvas: its layout in 800 x 450 units, its scaler at 1064 x 598.5 matched on
    // height, 1.33 reference units a layout unit. The class table's own references for 16:10 and 4:3
    // then draw the box over the camera's 16:9 band; the wide classes give it the full height.
    rt.scenes().registerText("S", R"({"objects": [
        {"id": "cam", "tag": "MainCamera", "components": [{"type": "Camera"}]},
        {"id": "canvas", "tag": "Canvas", "scale": [1.33, 1.33, 1], "components": [{"type": "Canvas"},
          {"type": "CanvasScaler", "referenceResolution": [1064, 598.5], "matchWidthOrHeight": 1}, {"type": "UiRect"}]},
        {"id": "backdrop", "components": [{"type": "Canvas", "sortingOrder": -1},
          {"type": "CanvasScaler", "referenceResolution": [1064, 598.5], "matchWidthOrHeight": 1}, {"type": "UiRect"}]}]})");
    // One size for each of the seven classes, from 4:3 to 19.5:9, and an upright one at the end.
    const std::pair<int, int> shapes[] = {{1024, 768}, {1280, 800}, {1920, 1080}, {2040, 1080}, {2160, 1080},
                                          {2220, 1080}, {2340, 1080}, {1080, 1920}};
    for (auto [w, h] : shapes) {
        screen(w, h);
        ASSERT_TRUE(rt.loadSceneNow("S"));
        auto* cam = rt.findPath("cam")->get<engine::Camera>();
        auto* canvas = rt.findPath("canvas")->get<engine::Canvas>();
        // Called directly, as no frame runs between loading and measuring.
        ScreenRatio::Fit(ScreenRatio::Rate(rt.app(), 0), cam, rt.findPath("canvas")->get<engine::CanvasScaler>());
        const engine::Vec4 band = cam->pixelRect();
        // Screen pixels for one layout unit, with the canvas's own 1.33 scale included. At 1920 x
        // 1080 that is 1080 / 598.5 * 1.33 = 2.4, and 450 units fill the 1080 pixels.
        const float f = canvas->scaleFactor();
        // The 17:9 class's viewport is 2 % wider than 16:9 (1958 of 2040 pixels); the others within 0.5 %.
        EXPECT_NEAR(800 * f, band.z, band.z * 0.021f) << w << " x " << h;
        EXPECT_NEAR(450 * f, band.w, band.w * 0.005f) << w << " x " << h;
        // The backdrop behind the camera is scaled with it, so its pictures meet the world's.
        const auto* backdrop = rt.findPath("backdrop")->get<engine::CanvasScaler>();
        // Fit was given only the canvas's scaler, so the backdrop's has to follow without being
        // passed in.
        EXPECT_EQ(backdrop->referenceResolution, rt.findPath("canvas")->get<engine::CanvasScaler>()->referenceResolution) << w;
        EXPECT_EQ(backdrop->matchWidthOrHeight, rt.findPath("canvas")->get<engine::CanvasScaler>()->matchWidthOrHeight) << w;
    }
}

TEST_F(Fitting, TheLetterAreaGrowsToHalfTheScreensHeightWithinItsWidth) {
    rt.scenes().registerText("S", R"({"objects": [
        {"id": "canvas", "components": [{"type": "Canvas"},
          {"type": "CanvasScaler", "referenceResolution": [800, 450], "matchWidthOrHeight": 1}, {"type": "UiRect"}]},
        {"id": "area", "parent": "canvas", "scale": [0.5, 0.5, 1], "components": [{"type": "UiRect", "size": [500, 500]},
          {"type": "ScreenShareScale", "heightShare": 0.5, "widthShare": 0.9}]}]})");
    struct Case {
        int w, h;
        float match;
        float scale;  // what the area's authored 0.5 becomes
    } cases[] = {{1920, 1080, 1, 0.5f},     // 600 of 1080 pixels already: the authored scale stays
                 {1440, 1080, 1, 0.5f},     // the same height on a narrower screen
                 {1080, 1920, 0, 1.4222f},  // upright, matched on width: 337.5 pixels grow to 960
                 {1080, 2400, 0, 1.44f}};   // taller still: the width stops it at 972 of 1080 pixels
    for (const Case& c : cases) {
        screen(c.w, c.h);
        ASSERT_TRUE(rt.loadSceneNow("S"));
        // Loading sets the match back to the authored 1, so it is changed after the load and
        // before Fit, which measures with it.
        rt.findPath("canvas")->get<engine::CanvasScaler>()->matchWidthOrHeight = c.match;
        rt.findPath("canvas/area")->get<ScreenShareScale>()->Fit();
        // In the upright cases the 500-unit area is 675 pixels wide at scale 1, from 500 * 1.35.
        // Half of 1920 is 960, and 960 / 675 = 1.4222; at 2400 half the height would be 1200, so
        // the width share of 972 wins and 972 / 675 = 1.44.
        EXPECT_NEAR(rt.findPath("canvas/area")->transform().localScale.x, c.scale, 1e-3) << c.w << " x " << c.h;
        // Only the flat picture grows; its depth scale must stay as authored.
        EXPECT_EQ(rt.findPath("canvas/area")->transform().localScale.z, 1);
    }
}

}  // namespace
