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
    // The canvas runs from -200 to 200 across and -100 to 100 up. Edge reaches x = 220 and so
    // leaves the screen; Cover is listed after Under and hides it; TextA (-90 to 10) and TextB
    // (-10 to 90) share 20 units. Backdrop takes no touches, so it stands in nobody's way. Veil
    // stretches over the whole canvas and Popup comes after it; both start inactive.
    void SetUp() override {
        rt.app().screenWidth = 400;
        rt.app().screenHeight = 200;
        rt.scenes().registerText("S", R"({"objects": [
          {"id": "canvas", "name": "Canvas", "components": [{"type": "Canvas"}, {"type": "UiRect", "size": [400, 200]}]},
          {"id": "backdrop", "name": "Backdrop", "parent": "canvas", "components": [
            {"type": "UiRect", "size": [400, 200]}, {"type": "UiImage", "raycastTarget": false}]},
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
        // A fatal failure in SetUp keeps the test body from running, so no test looks up paths in
        // a scene that didn't load.
        ASSERT_TRUE(rt.loadSceneNow("S", &error)) << error;
    }
    // The path is dereferenced unchecked, so it must name an object of the scene. An inactive one
    // is found too, as the Popup case relies on.
    bool onScreen(const char* path, std::string& why) { return engine::ScreenCheck::OnScreen(rt, *rt.findPath(path), why); }
    // Starts from an empty list at each call, so a test can change the scene and ask again.
    std::vector<std::string> layout() {
        std::vector<std::string> faults;
        engine::ScreenCheck::Layout(rt, faults);
        return faults;
    }
    engine::Runtime rt;
};

// The touch is tried at the element's centre. Under lies wholly on screen but its centre belongs
// to Cover, so it fails, and the reason names the object in the way by its path.
TEST_F(Check, AnElementMustLieWholeOnScreenAndBeWhatAFingerAtItsCentreTouches) {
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

// The faults come in a fixed order here: the two buttons in scene order, then the pair of texts,
// reported once under the first of them. Label sits on its button without being a fault, since it
// isn't a button itself.
TEST_F(Check, TheLayoutListsEveryFaultAndLeavesWhatIsBehindAVeilAlone) {
    const std::vector<std::string> faults = layout();
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_NE(faults[0].find("Canvas/Edge"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("Canvas/Under"), std::string::npos) << faults[1];
    EXPECT_NE(faults[2].find("'Canvas/TextA'"), std::string::npos) << faults[2];
    EXPECT_NE(faults[2].find("overlap"), std::string::npos) << faults[2];

    // A popup over a veil: what lies behind the veil is not the child's to press now.
    rt.findPath("Canvas/Veil")->setActive(true);
    rt.findPath("Canvas/Popup")->setActive(true);
    // With the veil on, Edge, Under and the two texts are no longer reported, and Popup, drawn
    // after the veil, can be reached. The message after << is evaluated only when the check fails,
    // so front() is never called on an empty list.
    EXPECT_TRUE(layout().empty()) << layout().front();
    // A popup button out of reach is still a fault.
    rt.findPath("Canvas/Popup")->transform().localScale = {5, 1, 1};
    // Five times as wide, the popup spans 500 units on a 400-pixel screen. The veil still silences
    // the other three, so this is the only fault.
    ASSERT_EQ(layout().size(), 1u);
    EXPECT_NE(layout()[0].find("Canvas/Popup"), std::string::npos);
}

// One small scene per case: a canvas matched on height (800 x 450 unless the case changes the
// reference, as the 4:3 class does), on a screen of the case's shape and dpi; the faults the layout
// check finds.
std::vector<std::string> faultsOf(const std::string& objects, int w, int h, float dpi = 160, const char* reference = "[800, 450]") {
    // A runtime of its own for each call, so no case sees the scene or the screen of another.
    engine::Runtime rt;
    rt.app().screenWidth = w;
    rt.app().screenHeight = h;
    rt.app().dpi = dpi;
    // The objects text is pasted straight behind the canvas object, so each piece has to begin
    // with its own comma. Matching on height makes the scale screen height / reference height:
    // 1080 / 450 = 2.4 pixels a unit.
    rt.scenes().registerText("S", R"({"objects": [
      {"id": "canvas", "name": "Canvas", "components": [{"type": "Canvas"},
        {"type": "CanvasScaler", "referenceResolution": )" + std::string(reference) +
                                        R"(, "matchWidthOrHeight": 1}, {"type": "UiRect"}]})" + objects + "]}");
    std::string error;
    // GoogleTest's ASSERT macros return without a value and can't be used in a function that
    // returns one, so a failed load is recorded here and the function goes on.
    EXPECT_TRUE(rt.loadSceneNow("S", &error)) << error;
    std::vector<std::string> faults;
    engine::ScreenCheck::Layout(rt, faults);
    return faults;
}

// One text for all faults lets a test search for a phrase without knowing which entry holds it. No
// faults give an empty text.
std::string joined(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    return all;
}

// A background the size of the 16:9 box, and the same one bleeding to the screen's edges.
const std::string kBox = R"(, {"id": "bg", "parent": "canvas", "components": [{"type": "UiRect", "size": [800, 450]},
                                {"type": "UiImage", "raycastTarget": false}]})";
// Also the base of the button and text cases below: it fills the screen at every shape, so no
// clear-colour fault mixes with the one a case is about.
const std::string kBleed = R"(, {"id": "bg", "parent": "canvas", "components": [{"type": "UiRect", "size": [800, 450]},
                                {"type": "UiImage", "raycastTarget": false, "bleed": true}]})";

// The rect is a whole component in JSON, put first in the list. The id is fixed, so a scene can
// hold one such button; under the canvas its path is Canvas/B.
std::string button(const std::string& rect, const std::string& parent = "canvas") {
    return R"(, {"id": "b", "name": "B", "parent": ")" + parent + R"(", "components": [)" + rect +
           R"(, {"type": "UiImage"}, {"type": "Button"}]})";
}

// The percentage is the share of the screen that nothing opaque covers. On 2340 x 1080 the box is
// 1920 pixels wide, so 420 / 2340 = 17.9 % is left. On 1024 x 768 with a reference height of 800
// the scale is 0.96, the box 768 x 432 pixels, and 57.8 % is left.
TEST(LayoutCheck, EveryPartOfTheScreenShowsTheScene) {
    // The half-transparent case cuts the last three characters off kBox, the brackets that close
    // the image, its list and the object, to add a colour, then closes them again. Editing the end
    // of kBox means keeping this cut in step.
    struct Case {
        const char* what;
        std::string objects;
        int w, h;
        const char* fault;  // "" for none
        const char* reference = "[800, 450]";
    } cases[] = {
        {"nothing drawn", "", 1920, 1080, "clear colour over 100.0 %"},
        {"the box on 16:9", kBox, 1920, 1080, ""},
        {"the box in the 4:3 class's reference: bars all round", kBox, 1024, 768, "clear colour over 57.8 %", "[1200, 800]"},
        {"the box on 19.5:9: bars at the sides", kBox, 2340, 1080, "clear colour over 17.9 %"},
        {"a half-transparent box does not hide the bars", kBox.substr(0, kBox.size() - 3) + R"(, "color": [1, 1, 1, 0.5]}]})", 1920,
         1080, "clear colour"},
        {"a bleeding background on 4:3", kBleed, 1024, 768, "", "[1200, 800]"},
        {"a bleeding background upright", kBleed, 1080, 1920, ""},
        {"a camera's viewport counts as the scene's", R"(, {"id": "cam", "components": [{"type": "Camera"}]})", 2340, 1080, ""},
    };
    for (const Case& c : cases) {
        // The dpi is passed only to reach the reference behind it; none of these scenes has a
        // button or a text to measure.
        const std::string all = joined(faultsOf(c.objects, c.w, c.h, 160, c.reference));
        if (*c.fault)
            EXPECT_NE(all.find(c.fault), std::string::npos) << c.what << ": " << all;
        else
            EXPECT_TRUE(all.empty()) << c.what << ": " << all;
    }
}

TEST(LayoutCheck, ButtonsAreAFingerWideAndTextsReadableAtTheScreensDpi) {
    // 1920 x 1080: 2.4 pixels a unit. 9 mm is 57 pixels at 160 dpi, 142 at 400; 2.5 mm 16 and 39.
    const std::string small = kBleed + button(R"({"type": "UiRect", "size": [22, 22]})");
    // 22 units x 2.4 = 52.8 pixels, reported as 53 and below the 57 needed at 160 dpi.
    EXPECT_NE(joined(faultsOf(small, 1920, 1080)).find("'Canvas/B' is 53 x 53 pixels, smaller than a finger"), std::string::npos);
    // At 120 dpi 9 mm is only 43 pixels, so the same 53-pixel button is big enough.
    EXPECT_TRUE(faultsOf(small, 1920, 1080, 120).empty()) << joined(faultsOf(small, 1920, 1080, 120));
    // A badge on a bigger button: a finger that misses it lands on the button.
    const std::string badge = kBleed + button(R"({"type": "UiRect", "size": [60, 60]})") +
                              R"(, {"id": "badge", "parent": "b", "components": [{"type": "UiRect", "size": [10, 10]}, {"type": "UiImage"}, {"type": "Button"}]})";
    // The badge is 24 pixels wide, far below a finger, but the button it is a child of is 144.
    EXPECT_TRUE(faultsOf(badge, 1920, 1080).empty()) << joined(faultsOf(badge, 1920, 1080));

    const std::string text = kBleed + R"(, {"id": "t", "name": "T", "parent": "canvas", "components": [{"type": "UiRect", "size": [200, 40]},
        {"type": "UiText", "text": "Apple", "fontSize": 20, "resizeTextForBestFit": true, "resizeTextMinSize": 7}]})";
    // With best fit on, the smallest size the text may shrink to is what counts, not its fontSize
    // of 20: 7 x 2.4 = 16.8 pixels, just above the 16 needed at 160 dpi.
    EXPECT_TRUE(faultsOf(text, 1920, 1080).empty()) << joined(faultsOf(text, 1920, 1080));  // 7 units: 17 pixels
    EXPECT_NE(joined(faultsOf(text, 1920, 1080, 400)).find("'Canvas/T' may be drawn at 17 pixels, below 2.5 mm"), std::string::npos);
}

// The phone's screen is 975 units wide and the box 800. The first button lies 20 units from the
// box's edges, but anchored to the middle. The second keeps 20 units, or 48 pixels, to the
// screen's edges; the third 1 unit, or 2.4 pixels, where 2 mm is about 13. The fourth is anchored
// to the top right, yet its near side is 270 units away.
TEST(LayoutCheck, EdgeButtonsKeepToTheScreensCorners) {
    // On a 2340 x 1080 phone the 16:9 box leaves 210 pixels at each side.
    struct Case {
        const char* what;
        std::string rect;
        const char* fault;
    } cases[] = {
        {"in the box's top-left corner, anchored to the box", R"({"type": "UiRect", "anchoredPosition": [-350, 175, 0], "size": [60, 60]})",
         "is placed in the layout's corner, not anchored to the screen's"},
        {"anchored to the screen's top-left corner", R"({"type": "UiRect", "anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [50, -50, 0], "size": [60, 60]})",
         ""},
        {"anchored there but touching the edge", R"({"type": "UiRect", "anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [31, -50, 0], "size": [60, 60]})",
         "within 2 mm of the screen's edge"},
        {"anchored there but far from it", R"({"type": "UiRect", "anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-300, -50, 0], "size": [60, 60]})",
         "is not in its corner"},
        {"in the middle of the box's top, which is no corner", R"({"type": "UiRect", "anchoredPosition": [0, 175, 0], "size": [60, 60]})", ""},
    };
    for (const Case& c : cases) {
        // The bleeding background covers the 210 pixels at each side, which would otherwise be
        // reported in every case, also in those that expect no fault.
        const std::string all = joined(faultsOf(kBleed + button(c.rect), 2340, 1080));
        if (*c.fault)
            EXPECT_NE(all.find(c.fault), std::string::npos) << c.what << ": " << all;
        else
            EXPECT_TRUE(all.empty()) << c.what << ": " << all;
    }
    // A popup's close button in the same place belongs to its frame, not to the screen.
    const std::string frame = kBleed + R"(, {"id": "frame", "parent": "canvas", "components": [{"type": "UiRect", "size": [760, 420]}, {"type": "UiImage"}]})" +
                              button(R"({"type": "UiRect", "anchoredPosition": [-330, 170, 0], "size": [60, 60]})", "frame");
    // The button is 20 units inside the 760-unit frame and is the frame's child, so the rule for
    // the screen's corners passes it over although it lies near the box's corner.
    EXPECT_TRUE(faultsOf(frame, 2340, 1080).empty()) << joined(faultsOf(frame, 2340, 1080));
}

}  // namespace
