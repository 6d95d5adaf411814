/*
 * Checks how a screen size becomes an aspect class and what that class does to cameras, canvases
 * and placed objects. ScreenRatio turns width and height into a rate, finds the class for it and
 * applies viewport and canvas settings. The component tests register a small scene, set the screen
 * size, load the scene and read the result a frame later. Changing the size again therefore goes
 * with another load.
 */
#include "ShellFixture.hpp"
#include "engine/app/Application.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/UiRect.hpp"
#include "shell/CameraRectCtrl.hpp"
#include "shell/ScreenRatio.hpp"
#include "shell/ScreenRateObject.hpp"
#include "shell/ScreenToMoveObject.hpp"
#include "shell/ScreenToMoveObject_Rate.hpp"

namespace {

class Fitting : public ShellFixture {
protected:
    void screen(int w, int h) {
        rt.app().screenWidth = w;
        rt.app().screenHeight = h;
    }
};

TEST_F(Fitting, AspectClassesHoldAtTheirBoundsInBothOrientations) {
    // Long sides over a short side of 1000, so 1450 means a rate of 1.45, which falls in a gap
    // between 4:3 and 16:10 and has no name. 2100 still belongs to 18.5:9, while 2101 starts the
    // next class.
    const std::pair<int, const char*> cases[] = {
        {1400, "4:3"}, {1450, ""}, {1500, "16:10"}, {1600, "16:10"}, {1650, "16:9"}, {1778, "16:9"}, {1850, "17:9"},
        {1950, "18:9"}, {2050, "18.5:9"}, {2100, "18.5:9"}, {2101, "19.5:9"}, {1000, "4:3"}};
    for (auto [longSide, name] : cases) {
        for (bool portrait : {false, true}) {
            // Both orientations must give the same name, so the rate is the long side over the
            // short one whichever way the screen is held.
            portrait ? screen(1000, longSide) : screen(longSide, 1000);
            const float rate = ScreenRatio::Rate(rt.app(), 0);
            EXPECT_EQ(ScreenRatio::Name(rate), name) << longSide << (portrait ? " portrait" : " landscape");
        }
    }
}

TEST_F(Fitting, ASquareScreenKeepsTheRateItHadAndZeroIsFourByThree) {
    screen(1000, 1000);
    // With equal sides the second argument comes back unchanged; passing 0 is how the first-time
    // case ends up as 4:3.
    EXPECT_EQ(ScreenRatio::Rate(rt.app(), 1.9f), 1.9f);
    EXPECT_EQ(ScreenRatio::Name(ScreenRatio::Rate(rt.app(), 0)), "4:3");
}

TEST_F(Fitting, ApplyingAClassSetsViewportsAndOnlyTheLessWideOnesTouchTheCanvas) {
    auto& cam = rt.createObject("Cam").add<engine::Camera>();
    auto& scaler = rt.createObject("Canvas").add<engine::CanvasScaler>();
    scaler.referenceResolution = {1920, 1080};
    engine::Camera* cams[] = {&cam};
    engine::CanvasScaler* scalers[] = {&scaler};
    // The result of Classify is dereferenced, so the rate must lie inside a class; 1.45 from the
    // table above would not do.
    ScreenRatio::Apply(*ScreenRatio::Classify(1.6f), cams, scalers);
    EXPECT_EQ(cam.viewport(), (engine::ViewportRect{0, 0.05f, 1, 0.9f}));
    EXPECT_EQ(scaler.referenceResolution, engine::Vec2(800, 665));
    // Put back so that an unchanged value after the wide class proves the canvas was left alone.
    scaler.referenceResolution = {1920, 1080};
    ScreenRatio::Apply(*ScreenRatio::Classify(2.2f), cams, scalers);
    EXPECT_EQ(cam.viewport(), (engine::ViewportRect{0.087f, 0, 0.82f, 1}));
    EXPECT_EQ(scaler.referenceResolution, engine::Vec2(1920, 1080));
}

TEST_F(Fitting, CameraRectCtrlActsOnlyOnALandscapeSixteenByTen) {
    rt.scenes().registerText("S", R"({"objects": [
        {"id": "cam", "tag": "MainCamera", "components": [{"type": "Camera"}]},
        {"id": "ctrl", "components": [{"type": "CameraRectCtrl", "Camera": ["cam"]}]}]})");
    // The first size is 1.6 in landscape, the second has another class, and the third has the rate
    // 1.6 again but in portrait, so neither of the last two may act.
    const std::tuple<int, int, bool> cases[] = {{1280, 800, true}, {1920, 1080, false}, {800, 1280, false}};
    for (auto [w, h, acts] : cases) {
        screen(w, h);
        ASSERT_TRUE(rt.loadSceneNow("S"));
        frames(1);
        auto vp = rt.find("cam")->get<engine::Camera>()->viewport();
        // Comparing the match with the expected flag covers both directions: the viewport must be
        // set in the first case and must not be in the others.
        EXPECT_EQ(vp == (engine::ViewportRect{0, 0.13f, 1, 0.75f}), acts) << w << "x" << h;
    }
}

TEST_F(Fitting, ScreenRateObjectWidensOnWideScreensAndLogsTheMode) {
    rt.scenes().registerText("S", R"({"objects": [{"id": "Board", "scale": [1, 1, 1], "components": [{"type": "ScreenRateObject"}]}]})");
    screen(1080, 1920);
    ASSERT_TRUE(rt.loadSceneNow("S"));
    frames(1);
    EXPECT_TRUE(logged("ScreenRateObject:: Board CameraSetting Portrait Mode Width=1080 Height=1920"));
    EXPECT_EQ(rt.find("Board")->transform().localScale, engine::Vec3(10, 5.7f, 1));
    // A square screen counts as neither orientation, so the scale keeps its authored 1, 1, 1.
    screen(1280, 1280);
    ASSERT_TRUE(rt.loadSceneNow("S"));
    frames(1);
    EXPECT_TRUE(logged("ScreenRateObject::CameraSetting - Width = Height.........Same"));
    EXPECT_EQ(rt.find("Board")->transform().localScale, engine::Vec3(1, 1, 1));
}

TEST_F(Fitting, ScreenToMoveObjectPicksTheCoordinateOfTheScreensShapeOnItsAxisOnly) {
    rt.scenes().registerText("S", R"({"objects": [{"id": "Pic", "components": [
        {"type": "UiRect", "anchoredPosition": [5, 6, 7]},
        {"type": "ScreenToMoveObject", "isVertical": false, "objectPosY_16by10": -10, "objectPosY_16by9": 30}]}]})");
    screen(1920, 1080);
    ASSERT_TRUE(rt.loadSceneNow("S"));
    frames(1);
    // With isVertical false the value goes to x, despite the Y in the field's name, and y and z
    // keep their authored 6 and 7.
    EXPECT_EQ(rt.find("Pic")->get<engine::UiRect>()->anchoredPosition, engine::Vec3(30, 6, 7));
    // The logged position is the one from before the move.
    EXPECT_TRUE(logged("ScreenToMoveObject :: ScreenToMovePos - Pic position2d=(5.0, 6.0) screen height=1080 width=1920 screenRate="));
    screen(1280, 800);
    ASSERT_TRUE(rt.loadSceneNow("S"));
    frames(1);
    EXPECT_EQ(rt.find("Pic")->get<engine::UiRect>()->anchoredPosition.x, -10);
}

TEST_F(Fitting, ScreenToMoveObjectRateStretchesAuthoredCoordinatesOnLessWideScreens) {
    // Builds the scene around one authored value, loads it for a screen of w x h and returns the
    // height at which the object ends up.
    auto place = [&](float authored, int w, int h) {
        screen(w, h);
        rt.scenes().registerText("S", R"({"objects": [{"id": "Obj", "position": [0, 0, 0], "components": [
            {"type": "ScreenToMoveObject_Rate", "isLocalPositoin_3D": true, "objectPos_16by9": )" +
                                          std::to_string(authored) + "}]}]}");
        // An ASSERT would not compile here, because it returns without a value and this lambda
        // returns a number.
        EXPECT_TRUE(rt.loadSceneNow("S"));
        frames(1);
        return rt.find("Obj")->transform().localPosition.y;
    };
    // A positive value is scaled by height over width: 0.5625 is 9 / 16 and 0.625 is 800 / 1280,
    // which gives 111.1. A negative one is scaled by width over height, which gives -90.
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
    scaler.matchWidthOrHeight = 1;
    ScreenRatio::Fit(ScreenRatio::Rate(rt.app(), 0), &cam, &scaler);
    EXPECT_TRUE(logged("16:9"));
    // A 16:9 band across 1080 pixels is 607.5 high, about 0.316 of the 1920, which leaves about
    // 0.342 free above and below.
    const float band = 1080.0f * 9 / 16 / 1920;
    EXPECT_EQ(cam.viewport(), (engine::ViewportRect{0, (1 - band) / 2, 1, band}));
    // Matched on width, the scale factor is 1080 / 800 = 1.35.
    EXPECT_FLOAT_EQ(scaler.scaleFactor() * 800, 1080) << "the 800-wide box fills the width";
    EXPECT_EQ(scaler.referenceResolution, engine::Vec2(800, 450));
    // Landscape, the same rate changes nothing.
    screen(1920, 1080);
    // The portrait fit changed both the match and the viewport, so they are reset before checking
    // that landscape leaves them alone.
    scaler.matchWidthOrHeight = 1;
    cam.setViewport({0, 0, 1, 1});
    ScreenRatio::Fit(ScreenRatio::Rate(rt.app(), 0), &cam, &scaler);
    EXPECT_EQ(cam.viewport(), (engine::ViewportRect{0, 0, 1, 1}));
    EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, 1);
}

}  // namespace
