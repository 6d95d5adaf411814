/*
 * Writes a whole scene as JSON text, loads it through the base fixture's loadText and drives it
 * with a simulated pointer. load() calls traceScene(), which registers one letterTemplate() per
 * letter in the runtime before returning the scene text, so the templates exist by the time the
 * controller wants them. load() then stores the controller in control, while letter(), point() and
 * ground() search the running scene on each call, because letters come and go. The pointer helpers
 * need a loaded scene, and point() and ground() also need an open letter. Each pointer change
 * costs one frame, which tests with exact timing must count.
 */
#pragma once
// A small trace scene built in code on the project's content (its sprites, sounds, fonts and tables):
// a row of letter buttons, a scene controller and, as letter templates, rows of touch points 100 units
// apart whose stroke sizes a test chooses. The pointer presses, slides and lifts on objects by name.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "engine/ui/UiRect.hpp"
#include "support/ContentScene.hpp"
#include "trace/TouchUI_MainControl.hpp"
#include "trace/TraceButtonControl.hpp"

// Stays outside TraceFixture because the `= {}` default arguments of load and openFirstStroke need
// these member initialisers, which a nested struct could not offer until the enclosing class is
// complete. Tests fill it with designated initialisers, so a caller must name fields in this
// order.
struct TraceSceneOptions {
    // The number at the end reaches the save key: HangulTrace_01 gives sceneIndex 1 and the key
    // TraceNumber_01.
    std::string name = "HangulTrace_00";
    int letters = 3;
    // Shared by all letters of the scene. {3, 2} gives each letter a Touch_00 with Img_00 to
    // Img_02 and a Touch_01 with Img_00 and Img_01.
    std::vector<int> points = {3};  // point counts of each letter's strokes
    // When true, the controller neither reads nor saves progress, and no letter opens until a
    // button is pressed.
    bool isTest = false;
    std::string table = "trace_00";
    std::string tableScene = "trace1";
};

class TraceFixture : public ContentScene {
public:
    using json = nlohmann::json;

    using SceneOptions = TraceSceneOptions;

    // Leaving the trace scene ends in a scene named Main, so a minimal one with its own loading
    // object is registered before any test body runs.
    TraceFixture() {
        rt.scenes().registerText("Main", R"({"objects": [{"id": "loading", "tag": "Loading", "components": [
            {"type": "LoadingCtrl", "objsLoading": ["panel"], "viewTime_LoadingAni": 1}]},
            {"id": "panel", "parent": "loading", "components": [{"type": "UiRect"}, {"type": "UiImage"}]}]})");
    }

    // A JSON list: braces around a single value would copy it instead.
    template <typename... T>
    static json arr(T&&... items) {
        // Each item is wrapped with parentheses before the push, so an item that is itself a list
        // stays one element. arr(rect()) is a list of one component, and the fold keeps the order
        // of the arguments.
        json a = json::array();
        (a.push_back(json(std::forward<T>(items))), ...);
        return a;
    }
    static json component(const std::string& type, json fields = json::object()) {
        // fields is the function's own copy, so adding the type leaves the caller's object
        // unchanged.
        fields["type"] = type;
        return fields;
    }
    static json rect(double x = 0, double y = 0, double w = 600, double h = 600) {
        return component("UiRect", {{"anchoredPosition", {x, y, 0}}, {"size", {w, h}}});
    }

    // Letter template `name`: stroke k is a row of points[k] squares of 100 at y = 200 - 120 k, from
    // x = -250 to the right. The strokes are written to the file last first, as a scene may list them.
    static std::string letterTemplate(const std::string& name, const std::vector<int>& points) {
        json objects = json::array();
        // The root's name is what tests compare to learn which letter is open. objTouchInArea
        // refers to an id listed further down, so references may point forward, while each parent
        // is listed before its children.
        objects.push_back({{"id", "trace"}, {"name", name}, {"components", {
            rect(),
            component("TouchUI_MainControl", {{"objTouchInArea", "outline"}, {"effectComplete", "Trace_Effect"},
                                              {"imgTouchAni", {"trace_point_wait", "trace_point_reach", "trace_point_done",
                                                               "trace_point_rest"}}}),
            component("AudioSource", {{"clip", "letter_giyeok"}})}}});
        // Index -1 keeps the ground apart from the points, whose indices start at 0.
        objects.push_back({{"id", "ground"}, {"name", "Ground"}, {"parent", "trace"},
                           {"components", {rect(), component("TouchUIObject", {{"mainControl", "trace"}, {"index", -1}})}}});
        // The one image in the template that does not switch raycastTarget off. ground() returns
        // this object, not its parent.
        objects.push_back({{"id", "paper"}, {"name", "Paper"}, {"parent", "ground"},
                           {"components", {rect(), component("UiImage", {{"sprite", "trace_box"}})}}});
        objects.push_back({{"id", "outline"}, {"name", "Outline"}, {"parent", "trace"}, {"components", {
            rect(), component("ChangeSprite", {{"imageBasic", arr("letter")}, {"spriteBasic", arr("trace_outline_00_00")},
                                               {"spriteChange", arr("trace_outline_00_00_on")}, {"enabled", false}})}}});
        objects.push_back({{"id", "letter"}, {"name", "Letter"}, {"parent", "outline"}, {"components", {
            rect(), component("UiImage", {{"sprite", "trace_outline_00_00"}, {"raycastTarget", false}})}}});
        objects.push_back({{"id", "strokes"}, {"name", "Strokes"}, {"parent", "trace"}, {"components", arr(rect())}});
        // k is a signed int because the loop counts down past 0: an unsigned k would satisfy k >=
        // 0 forever. With an empty list k starts at -1 and no stroke is written.
        for (int k = static_cast<int>(points.size()) - 1; k >= 0; --k) {
            // Point names repeat from stroke to stroke, so the ids carry the stroke too: stroke 1,
            // point 2 is s1p2, named Img_02.
            const std::string stroke = "s" + std::to_string(k);
            objects.push_back({{"id", stroke}, {"name", twoDigits("Touch_", k)}, {"tag", "TargetPoint"},
                               {"parent", "strokes"}, {"components", arr(rect())}});
            // Stroke 1, point 2 lies at x = -250 + 200 = -50, y = 200 - 120 = 80. Neighbours in a
            // row touch edge to edge, rows are 20 apart, and six points use up the paper's width
            // of 600.
            for (int j = 0; j < points[k]; ++j)
                objects.push_back({{"id", stroke + "p" + std::to_string(j)}, {"name", twoDigits("Img_", j)},
                                   {"tag", "TargetInPoint"}, {"parent", stroke}, {"components", {
                    rect(-250 + 100 * j, 200 - 120 * k, 100, 100),
                    component("UiImage", {{"sprite", "trace_point_rest"}, {"raycastTarget", false}}),
                    component("Animation", {{"clips", json::array({json{{"name", "Pop"}, {"length", 0.3}}})}, {"clip", "Pop"},
                                            {"playAutomatically", false}, {"enabled", false}}),
                    component("TouchUIObject", {{"index", j}})}}});
        }
        return json{{"objects", objects}}.dump();
    }

    std::string traceScene(const SceneOptions& o) {
        // Ids tie the scene together: the controller names the character before it is listed, but
        // a parent comes before its children here as well.
        json objects = json::array();
        objects.push_back({{"id", "camera"}, {"tag", "MainCamera"}, {"components", arr(component("Camera"))}});
        objects.push_back({{"id", "events"}, {"components", arr(component("EventSystem"))}});
        // Tests see English texts take NanumSquareRoundB and Vietnamese ones DejaVuSans-Bold, the
        // last entry of this list.
        objects.push_back({{"id", "localize"}, {"tag", "LocalizeControl"}, {"components", arr(component("MainLocalizeControl", {
            {"filename", o.table}, {"SceneName", o.tableScene},
            {"NationFont", {"NanumSquareRoundB", "NanumSquareRoundB", "DejaVuSans-Bold"}}}))}});
        objects.push_back({{"id", "storage"}, {"tag", "SoundStorage"}});
        // Adds an object with a single AudioSource. It appends to objects by reference, so a call
        // must come after the entry of its parent.
        auto sound = [&](const std::string& id, const std::string& name, const std::string& parent, const std::string& clip) {
            objects.push_back({{"id", id}, {"name", name}, {"parent", parent},
                               {"components", arr(component("AudioSource", {{"clip", clip}}))}});
        };
        sound("basic", "Basic", "storage", "trace_basic");
        for (int k = 0; k < 12; ++k)
            sound("active" + std::to_string(k), twoDigits("Active_", k), "storage", twoDigits("trace_active_", k));
        sound("one", "CompleteOne", "storage", "trace_complete_one");
        sound("all", "CompleteAll", "storage", "trace_complete_all");
        objects.push_back({{"id", "results"}});
        sound("result0", "Result_00", "results", "trace_reward_00");
        sound("result1", "Result_01", "results", "trace_reward_01");
        // This reference resolution is only the starting value; the controller replaces it to suit
        // the screen, for example with 1200 x 800 at 4:3.
        objects.push_back({{"id", "canvas"}, {"name", "Canvas"}, {"tag", "Canvas"}, {"components", {
            component("Canvas"), component("CanvasScaler", {{"referenceResolution", {1920, 1080}}, {"matchWidthOrHeight", 0.5}}),
            component("UiRect", {{"size", {1920, 1080}}})}}});
        objects.push_back({{"id", "tracePoint"}, {"name", "TracePoint"}, {"parent", "canvas"}, {"components", arr(rect(0, -10))}});
        // Created as arrays, not left null, so that a scene with letters = 0 still writes an empty
        // list of prefabs.
        json prefabs = json::array(), texts = json::array(), positions = json::array(), en = json::array(), vi = json::array();
        for (int i = 0; i < o.letters; ++i) {
            const std::string name = twoDigits("Letter_", i);
            // A side effect besides the returned text: the controller opens letters by these
            // names, so they must be registered before the scene runs.
            rt.scenes().registerText("templates/" + name, letterTemplate(name, o.points));
            prefabs.push_back(name);
        }
        // The x value marks the language: 0 from TMPosition, 10 from En_TMPosition, 20 from
        // Vit_TMPosition. The y values agree (300, 340, 380), so a test can tell from x alone
        // which list was applied.
        for (int i = 0; i < 3; ++i) {
            const std::string id = "text" + std::to_string(i);
            objects.push_back({{"id", id}, {"name", id}, {"parent", "canvas"}, {"components", {
                rect(0, 300 + 40 * i, 600, 40), component("UiText", {{"text", "글" + std::to_string(i)}, {"fontSize", 30}})}}});
            texts.push_back(id);
            positions.push_back({0, 300 + 40 * i, 0});
            en.push_back({10, 300 + 40 * i, 0});
            vi.push_back({20, 300 + 40 * i, 0});
        }
        objects.push_back({{"id", "controller"}, {"name", "TraceButtonControl"}, {"tag", "MainControl"}, {"parent", "canvas"},
                           {"components", {rect(0, -455, 1900, 140), component("TraceButtonControl", {
            {"pointTrace", "tracePoint"}, {"prefabTrace", prefabs}, {"aniResult", "character"},
            {"sndsResult", arr("result0", "result1")}, {"isTest", o.isTest}, {"MCam", "camera"}, {"LocalizeCtrl", "localize"},
            {"TMtext", texts}, {"TMPosition", positions}, {"En_TMPosition", en}, {"Vit_TMPosition", vi}})}}});
        // Button i passes its own index to OnTouch, so button and letter numbers must stay in step
        // with the prefabs list above.
        for (int i = 0; i < o.letters; ++i) {
            const std::string id = "btn" + std::to_string(i);
            objects.push_back({{"id", id}, {"name", twoDigits("Btn_", i)}, {"parent", "controller"}, {"components", {
                rect(-600 + 130 * i, 0, 110, 110), component("UiImage", {{"sprite", "trace_button"}}),
                component("Button", {{"onClick", json::array({json{{"target", "controller"}, {"component", "TraceButtonControl"},
                                                                  {"op", "OnTouch"}, {"arg", i}}})}})}}});
            // The label is the text whose colour shows whether this button's letter is the open
            // one.
            objects.push_back({{"id", id + "label"}, {"name", "Label"}, {"parent", id},
                               {"components", {rect(0, 0, 110, 110), component("UiText", {{"text", "ㄱ"}})}}});
        }
        objects.push_back({{"id", "resultPoint"}, {"parent", "canvas"}, {"components", arr(rect(690, -40, 400, 400))}});
        // Starts inactive; the reward switches it on and off again. Its y of 0 is the resting
        // height that a raised dance must return to.
        objects.push_back({{"id", "character"}, {"name", "ResultCharacter"}, {"parent", "resultPoint"}, {"active", false},
                           {"components", {rect(0, 0, 360, 360), component("UiImage", {{"sprite", "trace_reward"}}),
                                           component("Animator", {{"controller", "trace_reward"}})}}});
        objects.push_back({{"id", "loading"}, {"tag", "Loading"}, {"parent", "canvas"}, {"components", arr(
            component("LoadingCtrl", {{"objsLoading", arr("loadingPanel")}, {"viewTime_LoadingAni", 1}}))}});
        objects.push_back({{"id", "loadingPanel"}, {"parent", "loading"}, {"components", {rect(), component("UiImage")}}});
        return json{{"objects", objects}}.dump();
    }

    // Loads the scene; the controller's creation step runs, its first frame has not.
    void load(const SceneOptions& o = {}) {
        // A fatal assertion leaves only the function it stands in, so without this wrapper a
        // failed loadText would still go on to the lookup below.
        ASSERT_NO_FATAL_FAILURE(loadText(o.name, traceScene(o)));
        control = rt.findComponent<TraceButtonControl>();
        ASSERT_NE(control, nullptr);
    }

    TouchUI_MainControl* letter() const { return rt.findComponent<TouchUI_MainControl>(); }
    // False while no letter is open, so it can be polled from before the letter appears.
    bool waitingForFinger() const { return letter() && letter()->isInputUser; }
    // Opens the scene's first letter and runs its demonstration until the first stroke takes the finger.
    void openFirstStroke(const SceneOptions& o = {}) {
        load(o);
        // Covers both the short delay before the letter opens and its demonstration. It does not
        // suit isTest scenes, where no letter opens by itself.
        ASSERT_TRUE(runUntil([&] { return waitingForFinger(); }));
    }

    engine::Object& point(int stroke, int index) const {
        // point(1, 2) looks up Strokes/Touch_01/Img_02. Going by name makes the reversed order of
        // the strokes in the template harmless, and a wrong index throws with a readable message.
        engine::Object* o = letter()->object().findChild("Strokes/" + twoDigits("Touch_", stroke) + "/" + twoDigits("Img_", index));
        if (!o) throw std::runtime_error("no point " + std::to_string(index) + " in stroke " + std::to_string(stroke));
        return *o;
    }
    engine::Object& ground() const { return *letter()->object().findChild("Ground/Paper"); }

    // The pointer, as a finger: down, slid onto other objects, lifted; one frame each.
    void press(engine::Object& o) { pointer(o, true); }
    // The same call as press: what makes it a slide is that the pointer was already held in the
    // frame before.
    void slide(engine::Object& o) { pointer(o, true); }
    void lift(engine::Object& o) { pointer(o, false); }
    // Takes two frames, one held and one released over the same button.
    void tapButton(int index) {
        engine::Object& button = *control->objButton.at(index);
        press(button);
        lift(button);
    }
    // Does not press first or lift at the end. After press(point(0, 0)), slideAlong(0, {1, 2})
    // takes two frames and leaves the pointer held on point 2.
    void slideAlong(int stroke, std::initializer_list<int> indices) {
        for (int i : indices) slide(point(stroke, i));
    }

    // 7 becomes "07" and 11 stays "11". Meant for n from 0 up.
    static std::string twoDigits(const std::string& prefix, int n) {
        return prefix + (n < 10 ? "0" : "") + std::to_string(n);
    }

    // Not owned. Null until load() and replaced by each load, since the controller belongs to its
    // scene.
    TraceButtonControl* control = nullptr;

private:
    void pointer(engine::Object& o, bool held) {
        auto* r = o.get<engine::UiRect>();
        ASSERT_NE(r, nullptr) << o.name();
        rt.input().setPointer(r->screenCentre(), held);
        // The frame lets the scene see this pointer state before the next call replaces it;
        // without it, a press followed by a lift would leave only the lift.
        frames(1);
    }
};
