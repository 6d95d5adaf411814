#pragma once
// A scene on the project's content (as it ships, or built in code on its sprites, sounds and tables),
// opened from the state a launch starts in and played through the pointer as a child plays it: taps
// and drags on the middle of what the screen shows.

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/app/Application.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "shell/MainTouchControl.hpp"
#include "shell/PlayerPrefsDataControl.hpp"
#include "support/TestRuntime.hpp"

// The static fields as a fresh launch has them: the prefs' cache and the menu's place.
inline void resetLaunchState() {
    PlayerPrefsDataControl::ResetStaticFields();
    MainTouchControl::ResetStaticFields();
}

class ContentScene : public TestRuntime {
protected:
    ContentScene() {
        resetLaunchState();
        rt.setContentRoot(HANGUL_CONTENT_DIR);
    }

    // Scene `name` from the content, in `language` when one is given (as the system names it).
    void open(const std::string& name, const std::string& language = "") {
        if (!language.empty()) rt.app().systemLanguage = language;
        std::string error;
        ASSERT_TRUE(rt.loadSceneNow(name, &error)) << error;
    }
    bool until(const std::function<bool()>& done, double limit) { return runUntil(done, limit); }

    engine::Object& at(const std::string& path) const {
        engine::Object* o = rt.findPath(path);
        if (!o) throw std::runtime_error("no " + path);
        return *o;
    }
    bool shown(const std::string& path) const { return rt.findPath(path) && rt.findPath(path)->activeInHierarchy(); }
    static engine::Vec2 centre(const engine::Object& o) { return o.get<engine::UiRect>()->screenCentre(); }
    std::string sprite(const engine::Object& o) const {
        const auto* image = o.get<engine::UiImage>();
        return image && image->sprite ? image->sprite->name : "";
    }
    std::string sprite(const std::string& path) const { return sprite(at(path)); }
    std::string text(const engine::Ref<engine::UiText>& t) const { return t.get() ? t.get()->text : "?"; }

    // The pointer held or lifted at `p`, for one frame.
    void pointer(engine::Vec2 p, bool held) {
        rt.input().setPointer(p, held);
        frame();
    }
    // A finger's tap on the middle of a UI element: down one frame, up the next.
    void tap(const engine::Object& o) {
        const engine::Vec2 p = centre(o);
        pointer(p, true);
        pointer(p, false);
    }
    void tap(const std::string& path) { tap(at(path)); }
    // Picks `o` up where it is now and carries it in `steps` moves to `to`, releasing there.
    void drag(const engine::Object& o, engine::Vec2 to, int steps = 24) {
        const engine::Vec2 from = centre(o);
        pointer(from, true);
        for (int k = 1; k <= steps; ++k) pointer(from + (to - from) * (static_cast<float>(k) / steps), true);
        pointer(to, false);
    }
};
