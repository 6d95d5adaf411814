#pragma once
// A runtime with in-memory preferences, a captured log, a fresh launch's prefs fields and the
// sprites, voice and main scene the shell's components look for.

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
#include "support/TestRuntime.hpp"

class ShellFixture : public TestRuntime {
public:
    ShellFixture() {
        PlayerPrefsDataControl::ResetStaticFields();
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

    // The overlay objects every scene carries, as scene-file entries.
    static std::string overlay(double viewTime = 1) {
        // The entries come without enclosing brackets so that a caller can splice them into a
        // longer object list.
        return R"({"id": "loading", "tag": "Loading", "components": [{"type": "LoadingCtrl", "objsLoading": ["loadingImage"],
                   "viewTime_LoadingAni": )" +
               std::to_string(viewTime) + R"(}]},
               {"id": "loadingImage", "parent": "loading", "components": [{"type": "UiRect"}, {"type": "UiImage"}]})";
    }
};
