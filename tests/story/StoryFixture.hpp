#pragma once
// Story scenes built in code: a controller on a camera 10 units in front of its targets, dialogs that
// hide themselves after a set time, the hand, glow and star under the controller as the content
// names them, and a finger that taps the screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/TouchControl.hpp"
#include "engine/anim/ClipPlayer.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Camera.hpp"
#include "story/StoryDialog.hpp"
#include "support/TestRuntime.hpp"

class StoryTest : public TestRuntime {
  protected:
    StoryTest() { TouchControl::ResetStaticFields(); }

    // The controller's object: a camera looking along +z from 10 units before the origin.
    engine::Object& makeRoot() {
        engine::Object& root = rt.createObject("Story");
        root.transform().localPosition = {0, 0, -10};
        root.add<engine::Camera>();
        return root;
    }
    // A dialog that stays for `seconds`, hidden until the controller shows it.
    engine::Ref<engine::Object> dialog(engine::Object& parent, const std::string& name,
                                       float seconds = 0.5f) {
        engine::Object& o = rt.createObject(name, &parent);
        auto& d = o.add<StoryDialog>();
        d.showTime = seconds;
        d.afterVoiceTime = 0;
        o.setActive(false);
        return o.ref();
    }
    std::vector<engine::Ref<engine::Object>> dialogs(engine::Object& parent, int count,
                                                     float seconds = 0.5f) {
        std::vector<engine::Ref<engine::Object>> out;
        for (int i = 0; i < count; ++i) out.push_back(dialog(parent, "Dialog_" + std::to_string(i), seconds));
        return out;
    }
    // A box of one unit around `at`, seen at screen point(at).
    engine::Object& target(engine::Object& parent, const std::string& name, engine::Vec3 at,
                           bool tagged = true) {
        engine::Object& o = rt.createObject(name, &parent);
        o.transform().setPosition(at);
        o.add<engine::BoxCollider>();
        if (tagged) o.setTag("TargetPoint");
        return o;
    }
    engine::Object& child(engine::Object& parent, const std::string& name) {
        return rt.createObject(name, &parent);
    }
    // The hand hint as the content lays it out: a tapping hand ("UI_effhand") and its tap effect.
    engine::Object& makeHand(engine::Object& parent, const std::string& name) {
        engine::Object& h = rt.createObject(name, &parent);
        engine::Object& ani = rt.createObject("UI_effhand", &h);
        auto& clip = ani.add<engine::ClipPlayer>();
        clip.clips = {{"Tap", 1, true, nullptr}};
        clip.clip = "Tap";
        rt.createObject("UI_effhand_eff_01", &h);
        return h;
    }

    // The screen pixel of a world point, through the story's camera.
    engine::Vec2 screenOf(const engine::Camera& camera, engine::Vec3 world) {
        const engine::Vec3 p = camera.worldToScreenPoint(world);
        return {p.x, p.y};
    }
    void tap(engine::Vec2 at) {
        engine::Touch t;
        t.fingerId = 0;
        t.phase = engine::TouchPhase::Began;
        t.position = at;
        rt.input().addTouch(t);
        rt.frame(1.0 / 60);
        t.phase = engine::TouchPhase::Ended;
        rt.input().addTouch(t);
        rt.frame(1.0 / 60);
    }
    // The log lines containing `needle` appear in this order (each after the last one matched).
    ::testing::AssertionResult logsInOrder(const std::vector<std::string>& needles) const {
        size_t from = 0;
        const auto& records = log->records();
        for (const std::string& n : needles) {
            size_t i = from;
            while (i < records.size() && records[i].text.find(n) == std::string::npos) ++i;
            if (i == records.size()) return ::testing::AssertionFailure() << "no \"" << n << "\" in order";
            from = i + 1;
        }
        return ::testing::AssertionSuccess();
    }
};
