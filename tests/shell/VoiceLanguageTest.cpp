// The voices follow the device's language: a LocalizedVoice source and the sound shelf's lookup by
// name pick the clip of that language, and keep the Korean one where a language has none.
#include "ShellFixture.hpp"
#include "engine/app/Application.hpp"
#include "engine/audio/AudioSource.hpp"
#include "shell/LocalizedVoice.hpp"
#include "shell/StorageSoundAndImage.hpp"

namespace {

class VoiceLanguage : public ShellFixture {
  public:
    VoiceLanguage() {
        for (const char* name : {"hint", "hint_en", "hint_vi", "cheer", "cheer_en", "tone"}) {
            auto clip = std::make_shared<engine::AudioClip>();
            clip->name = name;
            clip->length = 1;
            rt.assets().add(clip);
        }
    }
    void load(const std::string& device) {
        rt.app().systemLanguage = device;
        // The voice is listed before its source, as the scene tools write it, and the source plays as
        // the scene opens: it must already have the language's clip.
        rt.scenes().registerText("Voices", R"({"objects": [
          {"id": "hint", "components": [{"type": "LocalizedVoice", "voices": ["hint", "hint_en", "hint_vi"]},
                                        {"type": "AudioSource", "clip": "hint", "playOnAwake": true}]},
          {"id": "shelf", "components": [{"type": "StorageSoundAndImage",
                                          "soundClip": ["tone", "cheer", "cheer_en"]}]}]})");
        std::string error;
        ASSERT_TRUE(rt.loadSceneNow("Voices", &error)) << error;
    }
};

TEST_F(VoiceLanguage, EachDevicePicksItsClipAndFallsBackToKorean) {
    struct Case {
        const char* device;
        const char* hint;   // what the source played as the scene opened
        const char* cheer;  // what the shelf gives for "cheer"
    };
    for (const Case& c : {Case{"Korean", "hint", "cheer"}, Case{"English", "hint_en", "cheer_en"},
                          Case{"Vietnamese", "hint_vi", "cheer"}, Case{"French", "hint_en", "cheer_en"}}) {
        SCOPED_TRACE(c.device);
        load(c.device);
        const auto* source = rt.findPath("hint")->get<engine::AudioSource>();
        ASSERT_EQ(source->history().size(), 1u);
        EXPECT_EQ(source->history()[0].clip, c.hint);
        const auto* shelf = rt.findPath("shelf")->get<StorageSoundAndImage>();
        const int at = shelf->IndexOf("cheer");
        ASSERT_GE(at, 0);
        EXPECT_EQ(shelf->soundClip[static_cast<size_t>(at)]->name, c.cheer);
        // A clip with no languages of its own is itself in every language; a missing one is none.
        EXPECT_EQ(shelf->IndexOf("tone"), 0);
        EXPECT_EQ(shelf->IndexOf("cheer_e"), -1);
    }
}

}  // namespace
