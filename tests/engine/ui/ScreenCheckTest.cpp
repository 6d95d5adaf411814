// The on-screen and layout checks behind the runner's expect-on-screen and expect-layout.

#include <gtest/gtest.h>

#include "engine/app/Application.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "engine/ui/ScreenCheck.hpp"

namespace {

// A 400 x 200 screen, canvas units = pixels, origin of the canvas at the screen's centre.
class Check : public ::testing::Test {
protected:
    // The canvas is as large as the screen, so a canvas point (x, y) is pixel (x + 200, y + 100).
    // Inside, at x -150 and 60 wide, covers pixels 20 to 80 across.
    void SetUp() override {
        rt.app().screenWidth = 400;
        rt.app().screenHeight = 200;
        // Later siblings lie over earlier ones. Cover (80 wide) hides all of Under (60 wide) at
        // the same centre. TextA spans x -90 to 10 and TextB -10 to 90, so they share 20 units.
        // Veil and Popup start inactive and come last, which puts them over the rest once switched
        // on.
        rt.scenes().registerText("S", R"({"objects": [
          {"id": "canvas", "name": "Canvas", "components": [{"type": "Canvas"}, {"type": "UiRect", "size": [400, 200]}]},
          {"id": "inside", "name": "Inside", "parent": "canvas", "components": [
            {"type": "UiRect", "anchoredPosition": [-150, 0, 0], "size": [60, 60]}, {"type": "UiImage"}, {"type": "Button"}]},
          {"id": "label", "name": "Label", "parent": "inside", "components": [
            {"type": "UiRect", "size": [60, 20]}, {"type": "UiText", "text": "Go"}]},
          {"id": "edge", "name": "Edge", "parent": "canvas", "components": [
            {"type": "UiRect", "anchoredPosition": [190, 0, 0], "size": [60, 60]}, {"type": "UiImage"}, {"type": "Button"}]},
          {"id": "under", "name": "Under", "parent": "canvas", "components": [
            {"type": "UiRect", "anchoredPosition": [0, 0, 0], "size": [60, 60]}, {"type": "UiImage"}, {"type": "Button"}]},
          {"id": "cover", "name": "Cover", "parent": "canvas", "components": [
            {"type": "UiRect", "anchoredPosition": [0, 0, 0], "size": [80, 80]}, {"type": "UiImage"}]},
          {"id": "textA", "name": "TextA", "parent": "canvas", "components": [
            {"type": "UiRect", "anchoredPosition": [-40, 80, 0], "size": [100, 30]}, {"type": "UiText", "text": "a"}]},
          {"id": "textB", "name": "TextB", "parent": "canvas", "components": [
            {"type": "UiRect", "anchoredPosition": [40, 80, 0], "size": [100, 30]}, {"type": "UiText", "text": "b"}]},
          {"id": "veil", "name": "Veil", "parent": "canvas", "active": false, "components": [
            {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, {"type": "UiImage"}]},
          {"id": "popup", "name": "Popup", "parent": "canvas", "active": false, "components": [
            {"type": "UiRect", "size": [100, 60]}, {"type": "UiImage"}, {"type": "Button"}]}
        ]})");
        std::string error;
        ASSERT_TRUE(rt.loadSceneNow("S", &error)) << error;
    }
    // Dereferences the lookup at once, so the path must exist in the scene. An inactive object
    // such as Popup is still found by its path.
    bool onScreen(const char* path, std::string& why) { return engine::ScreenCheck::OnScreen(rt, *rt.findPath(path), why); }
    std::vector<std::string> layout() {
        std::vector<std::string> faults;
        engine::ScreenCheck::Layout(rt, faults);
        return faults;
    }
    engine::Runtime rt;
};

TEST_F(Check, AnElementMustLieWholeOnScreenAndBeWhatAFingerAtItsCentreTouches) {
    // `why` is only a part of the expected reason, so the wording around it may change. Edge shows
    // that a centre on screen isn't enough: its centre is at pixel 390, but its right side reaches
    // 420 on a screen 400 wide.
    struct Case {
        const char* path;
        bool ok;
        const char* why;
    } cases[] = {{"Canvas/Inside", true, ""},
                 {"Canvas/Inside/Label", false, "is over it"},  // the button takes the touch, not its label
                 {"Canvas/Edge", false, "not inside the 400 x 200 screen"},
                 {"Canvas/Under", false, "'Canvas/Cover' is over it"},
                 {"Canvas/Popup", false, "is not active"}};
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(onScreen(c.path, why), c.ok) << c.path;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.path << ": " << why;
    }
}

TEST_F(Check, TheLayoutListsEveryFaultAndLeavesWhatIsBehindAVeilAlone) {
    const std::vector<std::string> faults = layout();
    // An assertion that stops the test, because the checks below index the list. Label is no fault
    // here, although the single-element check refuses it.
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_NE(faults[0].find("Canvas/Edge"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("Canvas/Under"), std::string::npos) << faults[1];
    EXPECT_NE(faults[2].find("'Canvas/TextA'"), std::string::npos) << faults[2];
    EXPECT_NE(faults[2].find("overlap"), std::string::npos) << faults[2];

    // A popup over a veil: what lies behind the veil is not the child's to press now.
    rt.findPath("Canvas/Veil")->setActive(true);
    // Popup follows Veil in the scene, so it lies over it and stays reachable, while Edge, Under
    // and both texts are now behind the stretched veil.
    rt.findPath("Canvas/Popup")->setActive(true);
    // The message after << is evaluated only on failure, so front() isn't called on an empty list.
    EXPECT_TRUE(layout().empty()) << layout().front();
    // A popup button out of reach is still a fault.
    rt.findPath("Canvas/Popup")->transform().localScale = {5, 1, 1};
    // Five times 100 is 500 units, or 250 to each side of the centre where the screen has only
    // 200.
    ASSERT_EQ(layout().size(), 1u);
    EXPECT_NE(layout()[0].find("Canvas/Popup"), std::string::npos);
}

}  // namespace
