/*
 * Gives each test its own runtime stocked with small assets and a "Main" scene, and lets it search
 * what was logged. The constructor resets the static fields, hooks the sink into the log, then
 * fills the asset store and registers the scene, so a test can step frames straight away. The sink
 * belongs to the fixture but hangs on the shared log, so construction and destruction must pair
 * up.
 */
#pragma once
// A runtime with in-memory preferences, a captured log and a fresh launch's static fields.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "shell/PlayerPrefsDataControl.hpp"

class ShellFixture : public ::testing::Test {
public:
    ShellFixture() {
        PlayerPrefsDataControl::ResetStaticFields();
        engine::Log::instance().addSink(log);
        for (const char* name : {"k", "e", "v", "pic"}) {
            auto s = std::make_shared<engine::Sprite>();
            s->name = name;
            s->width = s->height = 8;
            rt.assets().add(s);
        }
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = "voice";
        clip->length = 1.5;
        rt.assets().add(clip);
        // The scene every switch ends in.
        rt.scenes().registerText("Main", R"({"objects": [)" + overlay() + "]}");
    }
    // Without this the log, which outlives the test, would go on feeding this sink during later
    // tests.
    ~ShellFixture() override { engine::Log::instance().removeSink(log); }

    // The overlay objects every scene carries, as scene-file entries.
    static std::string overlay(double viewTime = 1) {
        // The entries come without enclosing brackets so that a caller can splice them into a
        // longer object list.
        return R"({"id": "loading", "tag": "Loading", "components": [{"type": "LoadingCtrl", "objsLoading": ["loadingImage"],
                   "viewTime_LoadingAni": )" +
               std::to_string(viewTime) + R"(}]},
               {"id": "loadingImage", "parent": "loading", "components": [{"type": "UiRect"}, {"type": "UiImage"}]})";
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(1.0 / 60);
    }
    bool logged(const std::string& text) const { return log->contains(text); }
    int countLogged(const std::string& text) const {
        int n = 0;
        // Counts records, not occurrences: a line holding the text twice adds one.
        for (auto& r : log->records()) n += r.text.find(text) != std::string::npos;
        return n;
    }

    std::shared_ptr<engine::MemoryLogSink> log = std::make_shared<engine::MemoryLogSink>();
    engine::Runtime rt;
};
