// UI layout, hit testing, the order of pointer events, buttons and text size markup.

#include <gtest/gtest.h>

#include "engine/app/Application.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/PointerEventSystem.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "support/TestRuntime.hpp"

using engine::Object;
using engine::Vec2;

namespace {

// One list for all EventLog components. The scene loader creates them from JSON, so a test can't
// hand them a list of its own; sharing one also keeps the order of events between different
// objects.
std::vector<std::string>& events() {
    static std::vector<std::string> e;
    return e;
}

// Writes every pointer event it gets as "<object>.<event>".
class EventLog : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerClickHandler,
                 public engine::PointerEnterHandler,
                 public engine::PointerExitHandler,
                 public engine::BeginDragHandler,
                 public engine::DragHandler,
                 public engine::EndDragHandler,
                 public engine::DropHandler {
public:
    // Changed only by Count, through a button's binding; a pointer click on the object itself goes
    // to the event list instead.
    int clicks = 0;
    void add(const char* what) { events().push_back(object().name() + "." + what); }
    void onPointerDown(engine::PointerEventData&) override { add("down"); }
    void onPointerUp(engine::PointerEventData&) override { add("up"); }
    void onPointerClick(engine::PointerEventData&) override { add("click"); }
    void onPointerEnter(engine::PointerEventData&) override { add("enter"); }
    void onPointerExit(engine::PointerEventData&) override { add("exit"); }
    void onBeginDrag(engine::PointerEventData&) override { add("begin-drag"); }
    void onDrag(engine::PointerEventData&) override { add("drag"); }
    void onEndDrag(engine::PointerEventData&) override { add("end-drag"); }
    void onDrop(engine::PointerEventData&) override { add("drop"); }
    // Adds its argument, so the total shows both that the call came and that the bound number came
    // with it.
    void Count(int n) { clicks += n; }
};

}  // namespace

// Lets scene text name the component "EventLog" and a button binding name its operation "Count".
// Both are found by these strings, so renaming one here means changing the scenes below too.
HANGUL_REGISTER(EventLog) { type.op("Count", &EventLog::Count); }

namespace {

// A 1920 x 1080 layout shown on a 960 x 540 screen: canvas units are half a pixel.
constexpr const char* kScene = R"({"objects": [
  {"id": "events", "components": [{"type": "EventSystem", "pixelDragThreshold": 10}]},
  {"id": "canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [1920, 1080]}, {"type": "UiRect"}]},
  {"id": "A", "parent": "canvas", "components": [{"type": "UiRect", "anchoredPosition": [-200, 0, 0], "size": [300, 300]}, {"type": "UiImage"}, {"type": "EventLog"}]},
  {"id": "B", "parent": "canvas", "components": [{"type": "UiRect", "anchoredPosition": [200, 0, 0], "size": [300, 300]}, {"type": "UiImage"}, {"type": "EventLog"}]},
  {"id": "Over", "parent": "canvas", "components": [{"type": "UiRect", "anchoredPosition": [200, 0, 0], "size": [100, 100]}, {"type": "UiImage", "raycastTarget": false}]},
  {"id": "Button", "parent": "canvas", "components": [{"type": "UiRect", "anchoredPosition": [0, 400, 0], "size": [200, 100]}, {"type": "UiImage"},
      {"type": "Button", "onClick": [{"target": "A", "component": "EventLog", "op": "Count", "arg": 2}]}]},
  {"id": "Strip", "parent": "canvas", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [-100, 80]}]}
]})";

class Ui : public TestRuntime {
protected:
    void SetUp() override {
        // The list is static and outlives each test, so events of an earlier test would otherwise
        // stand in front of this one's.
        events().clear();
        rt.app().screenWidth = 960;
        rt.app().screenHeight = 540;
        // A fatal failure inside a helper ends only the helper. The macro passes it on, so SetUp
        // stops as well and the test doesn't run without its scene.
        ASSERT_NO_FATAL_FAILURE(loadText("S", kScene));
    }
    // Screen pixels of a canvas point (canvas origin at the centre, half a pixel per unit).
    static Vec2 at(float x, float y) { return {480 + x / 2, 270 + y / 2}; }
    // Adds one touch and runs one frame, so each phase of a gesture is handled in a frame of its
    // own, in the order of the calls.
    void touch(engine::TouchPhase phase, Vec2 p, int finger = 0) {
        rt.input().addTouch({finger, phase, p, {0, 0}});
        rt.frame(1.0 / 60);
    }
};

TEST_F(Ui, RectsFollowAnchorsPivotsScaleAndTheCanvasScaler) {
    auto* a = rt.findPath("canvas/A")->get<engine::UiRect>();
    Vec2 c[4];
    a->screenCorners(c);
    // Corner 0 is the bottom left and corner 2 the top right: A is 300 wide around x = -200, so it
    // runs from -350 to -50.
    EXPECT_EQ(c[0], at(-350, -150));
    EXPECT_EQ(c[2], at(-50, 150));
    auto* strip = rt.findPath("canvas/Strip")->get<engine::UiRect>();
    // With anchors at both sides, size is added to the distance between them: 1920 - 100 = 1820.
    // That leaves 50 units, or 25 pixels, at the left, and the pivot at the bottom puts the strip
    // on the screen's lower edge.
    EXPECT_FLOAT_EQ(strip->width(), 1820) << "stretched across the canvas, less 100";
    strip->screenCorners(c);
    EXPECT_EQ(c[0], Vec2(25, 0));
    rt.findPath("canvas/A")->transform().localScale = {2, 2, 1};
    // The doubled half width is 300, so 290 from the centre is inside and 310 outside. No frame
    // runs after the scale is set, so the test needs the new rect at once.
    EXPECT_TRUE(a->containsScreenPoint(at(-200 - 290, 0))) << "scaled about its pivot";
    EXPECT_FALSE(a->containsScreenPoint(at(-200 - 310, 0)));
}

TEST_F(Ui, TheTopmostTargetUnderThePointerIsHitAndNonTargetsLetItThrough) {
    auto& sys = rt.system<engine::PointerEventSystem>();
    EXPECT_EQ(sys.raycast(at(200, 0)), rt.findPath("canvas/B")) << "'Over' is drawn on top but takes no pointer";
    // A ends at x = -50 and B begins at 50, so the centre of the canvas lies in the gap between
    // them.
    EXPECT_EQ(sys.raycast(at(0, 0)), nullptr);
    rt.findPath("canvas/B")->setActive(false);
    EXPECT_EQ(sys.raycast(at(200, 0)), nullptr);
}

TEST_F(Ui, APressAndReleaseOnOneElementClicks) {
    touch(engine::TouchPhase::Began, at(-200, 0));
    touch(engine::TouchPhase::Stationary, at(-200, 0));
    touch(engine::TouchPhase::Ended, at(-200, 0));
    // The finger resting for a frame adds nothing. Enter comes before down and exit after click,
    // since a lifted finger is no longer over anything.
    EXPECT_EQ(events(), (std::vector<std::string>{"A.enter", "A.down", "A.up", "A.click", "A.exit"}));
}

// The threshold is 10 screen pixels. 8 units are 4 pixels and start nothing; 40 units are 20
// pixels and bring begin-drag and the first drag in one frame. Over B the drag still goes to A,
// which was pressed. At the release A gets up, B the drop, and only then A its end-drag, so a drop
// handler runs while the drag is still open. There is no click.
TEST_F(Ui, DraggingOntoAnotherElementDropsBeforeTheDragEnds) {
    touch(engine::TouchPhase::Began, at(-200, 0));
    touch(engine::TouchPhase::Moved, at(-200 + 8, 0));  // 4 pixels: under the threshold
    touch(engine::TouchPhase::Moved, at(-200 + 40, 0));
    touch(engine::TouchPhase::Moved, at(200, 0));
    touch(engine::TouchPhase::Ended, at(200, 0));
    EXPECT_EQ(events(), (std::vector<std::string>{"A.enter", "A.down", "A.begin-drag", "A.drag", "A.exit", "B.enter",
                                                  "A.drag", "A.up", "B.drop", "A.end-drag", "B.exit"}));
}

// The drag is dropped silently: A gets no up, exit or end-drag, neither when the system goes off
// nor when it comes back. A full press on B while it is off leaves no trace either.
TEST_F(Ui, SwitchingTheEventSystemOffBlocksEveryEventAndForgetsADragInProgress) {
    touch(engine::TouchPhase::Began, at(-200, 0));
    touch(engine::TouchPhase::Moved, at(-200 + 40, 0));
    rt.findPath("events")->setActive(false);
    touch(engine::TouchPhase::Moved, at(200, 0));
    touch(engine::TouchPhase::Ended, at(200, 0));
    touch(engine::TouchPhase::Began, at(200, 0));
    touch(engine::TouchPhase::Ended, at(200, 0));
    EXPECT_EQ(events(), (std::vector<std::string>{"A.enter", "A.down", "A.begin-drag", "A.drag"}));
    events().clear();
    rt.findPath("events")->setActive(true);
    touch(engine::TouchPhase::Began, at(200, 0));
    touch(engine::TouchPhase::Ended, at(200, 0));
    EXPECT_EQ(events(), (std::vector<std::string>{"B.enter", "B.down", "B.up", "B.click", "B.exit"}));
    // An event system that leaves with its scene leaves the next scene's events alone.
    rt.scenes().registerText("T", kScene);
    ASSERT_TRUE(rt.loadSceneNow("T"));
    // Loading the second scene takes away the first one's event system. That must not count as
    // switching it off, or the new scene would ignore the pointer.
    EXPECT_FALSE(rt.system<engine::PointerEventSystem>().paused());
}

// The binding passes 2, so a single click brings the count to 2; a lost argument or a second call
// would give another number.
TEST_F(Ui, ButtonsCallTheirBoundOperationWithItsArgument) {
    auto* a = rt.findPath("canvas/A")->get<EventLog>();
    touch(engine::TouchPhase::Began, at(0, 400));
    touch(engine::TouchPhase::Ended, at(0, 400));
    EXPECT_EQ(a->clicks, 2);
    // Released somewhere else: no click.
    touch(engine::TouchPhase::Began, at(0, 400));
    // The finger is lifted over A. The count stays at 2, since a click needs press and release on
    // the same element.
    touch(engine::TouchPhase::Ended, at(-200, 0));
    EXPECT_EQ(a->clicks, 2);
}

TEST_F(Ui, ThePrimaryPointerDrivesEventsWhenThereAreNoTouches) {
    rt.input().setPointer(at(-200, 0), true);
    rt.frame(1.0 / 60);
    rt.input().setPointer(at(-200, 0), false);
    rt.frame(1.0 / 60);
    // A further frame with the pointer up and no new input: the list must still hold a single
    // click.
    rt.frame(1.0 / 60);
    EXPECT_EQ(events(), (std::vector<std::string>{"A.enter", "A.down", "A.up", "A.click", "A.exit"}));
}

// Count takes a number, but this binding gives none. The mismatch is found while loading and not
// at the first press, and the message leads to the place in the scene: first object, first
// component, entry 0 of onClick.
TEST_F(Ui, ABadButtonBindingIsASceneError) {
    rt.scenes().registerText("Bad", R"({"objects": [{"id": "b", "components": [
        {"type": "Button", "onClick": [{"target": "b", "component": "EventLog", "op": "Count"}]}]}]})");
    std::string error;
    EXPECT_FALSE(rt.loadSceneNow("Bad", &error));
    EXPECT_NE(error.find("/objects/0/components/0/onClick: [0]: EventLog has no operation Count taking no argument"),
              std::string::npos)
        << error;
}

// A signed size is added to the size around it and an unsigned one replaces it; a closing tag
// returns to the size before. In the second case 30 becomes 50, then 50 - 20 = 30, then 50 again
// and at last 30. A closing tag with nothing open and a size that is no number stay in the text,
// and a tag left open lasts to the end.
TEST(UiTextRuns, SizeMarkupChangesTheSizeOfItsRunOnly) {
    engine::Runtime rt;
    auto& t = rt.createObject("T").add<engine::UiText>();
    t.fontSize = 30;
    struct Case {
        const char* text;
        std::vector<engine::UiText::Run> runs;
    };
    const Case cases[] = {
        {"<size=+10>큰</size> 글자", {{"큰", 40}, {" 글자", 30}}},
        {"a<size=50>b<size=-20>c</size>d</size>e", {{"a", 30}, {"b", 50}, {"c", 30}, {"d", 50}, {"e", 30}}},
        {"</size>x", {{"</size>x", 30}}},
        {"<size=big>x", {{"<size=big>x", 30}}},
        {"<size=+5>open", {{"open", 35}}},
    };
    for (const Case& c : cases) {
        t.text = c.text;
        auto runs = t.runs();
        // Ends the test when the counts differ, because the loop below uses one index for both
        // lists and would read past the shorter one.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text;
            EXPECT_EQ(runs[i].size, c.runs[i].size) << c.text;
        }
    }
}

}  // namespace
