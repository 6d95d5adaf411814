// The window's mixer follows what the sources asked for: plays at the recorded volume, stops,
// pauses, falls silent with its source, and runs silent without a device. SDL's dummy audio driver
// stands in for a sound card; the clips are seconds long, or loop, so they outlast each test.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "app/window/SoundPlayer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "support/TestRuntime.hpp"

namespace {

constexpr const char* kScene = R"({"objects": [
  {"id": "voice", "components": [{"type": "AudioSource", "clip": "menu_voice_final_00", "volume": 0.5}]},
  {"id": "click", "components": [{"type": "AudioSource", "clip": "click", "loop": true}]},
  {"id": "spare", "components": [{"type": "AudioSource", "clip": "menu_voice_final_01"}]}
]})";

// Fixture for the tests that need a working mixer: each one gets a freshly loaded kScene and its
// own player.
class Sound : public TestRuntime {
protected:
    void SetUp() override {
        // Has to come before the player is built, because SDL reads the variable when audio is
        // started; the final 1 overwrites any value already set.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        rt.setContentRoot(HANGUL_CONTENT_DIR);
        ASSERT_NO_FATAL_FAILURE(loadText("S", kScene));
        player = std::make_unique<window::SoundPlayer>();
        ASSERT_TRUE(player->hasDevice()) << SDL_GetError();
    }
    // Releases the player while rt still exists.
    void TearDown() override { player.reset(); }
    // The name has to be an object of kScene that carries an AudioSource, since both lookups are
    // dereferenced unchecked.
    engine::AudioSource& source(const char* name) { return *rt.findPath(name)->get<engine::AudioSource>(); }
    // Requests on a source reach the mixer only through update, so the tests call this between
    // asking for something and looking at the channels.
    void frame() {
        rt.frame(1.0 / 60);
        player->update(rt);
    }

    std::unique_ptr<window::SoundPlayer> player;
};

TEST_F(Sound, PlayPlaysAtTheRecordedVolumeAndStopHaltsEverythingOfTheSource) {
    engine::AudioSource& voice = source("voice");
    voice.Play();
    frame();
    ASSERT_EQ(player->channelsOf(voice).size(), 1u);
    // Remembered so that the one-shot's channel can be told from the clip's below.
    const int main = player->channelsOf(voice)[0];
    // A volume of -1 only queries. MIX_MAX_VOLUME is 128, so the recorded 0.5 gives 64.
    EXPECT_EQ(Mix_Volume(main, -1), MIX_MAX_VOLUME / 2);

    voice.PlayOneShot(voice.clip, 0.5f);
    frame();
    ASSERT_EQ(player->channelsOf(voice).size(), 2u);
    for (int ch : player->channelsOf(voice)) {
        if (ch != main) {
            // 0.5 * 0.5 * 128 = 32.
            EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME / 4) << "the source's volume times the one-shot's";
        }
    }

    voice.Play();
    frame();
    EXPECT_EQ(player->channelsOf(voice).size(), 2u) << "playing again restarts the clip, the one-shot plays on";
    // Counts over all mixer channels, so a first play that was dropped from channelsOf but left
    // sounding would show up here as 3.
    EXPECT_EQ(Mix_Playing(-1), 2) << "the first play of the clip was halted";

    voice.Stop();
    frame();
    EXPECT_TRUE(player->channelsOf(voice).empty());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Sound, PauseHoldsEveryChannelOfTheSourceUntilUnPause) {
    engine::AudioSource& voice = source("voice");
    engine::AudioSource& click = source("click");
    voice.Play();
    voice.PlayOneShot();
    click.Play();
    frame();
    voice.Pause();
    frame();
    ASSERT_EQ(player->channelsOf(voice).size(), 2u);
    for (int ch : player->channelsOf(voice)) EXPECT_TRUE(Mix_Paused(ch));
    EXPECT_FALSE(Mix_Paused(player->channelsOf(click)[0])) << "other sources play on";

    voice.PlayOneShot();
    frame();
    ASSERT_EQ(player->channelsOf(voice).size(), 3u);
    for (int ch : player->channelsOf(voice)) EXPECT_TRUE(Mix_Paused(ch)) << "a one-shot on a paused source waits";

    // This has to release three channels, including the one-shot that was requested during the
    // pause.
    voice.UnPause();
    frame();
    for (int ch : player->channelsOf(voice)) EXPECT_FALSE(Mix_Paused(ch));
}

TEST_F(Sound, ASourceFallsSilentWhenSwitchedOffOrDestroyed) {
    engine::AudioSource& voice = source("voice");
    engine::AudioSource& click = source("click");
    voice.Play();
    click.Play();
    frame();
    rt.findPath("voice")->setActive(false);
    frame();
    EXPECT_TRUE(player->channelsOf(voice).empty());

    // What it asked for while away is past when it comes back.
    voice.Play();
    // Lets the player see the Play while the object is still inactive; otherwise the request would
    // first be met after reactivation.
    frame();
    rt.findPath("voice")->setActive(true);
    frame();
    EXPECT_TRUE(player->channelsOf(voice).empty());

    // The click loops, so it cannot have ended by itself. The reference to it is not to be used
    // after this, hence the check on the mixer's total instead of channelsOf.
    rt.destroy(*rt.findPath("click"));
    frame();
    EXPECT_EQ(Mix_Playing(-1), 0) << "a destroyed source's sound stops with it";
}

// A source keeps only its newest requests; the mixer, which reads them by their count since the
// start, acts on each new one once however many went before.
TEST_F(Sound, EveryNewRequestIsActedOnOnceAfterTheOldestWereDropped) {
    engine::AudioSource& voice = source("voice");
    const std::size_t kept = engine::RecentRecords<engine::AudioSource::Record>::kKept;
    // Each round makes two requests, 6 * kept in all, so the history overflows several times.
    for (std::size_t i = 0; i < 3 * kept; ++i) {
        voice.Play();
        voice.Stop();
        // Updating on rounds 0, 7, 14 and so on leaves 14 requests to take in at once between
        // updates.
        if (i % 7 == 0) frame();
    }
    frame();
    ASSERT_EQ(voice.history().size(), kept);
    EXPECT_TRUE(player->channelsOf(voice).empty()) << "the last request was a stop";
    // The history is already full, so its size stays the same and cannot reveal this new request.
    voice.PlayOneShot(voice.clip);
    frame();
    EXPECT_EQ(player->channelsOf(voice).size(), 1u);
    frame();
    EXPECT_EQ(player->channelsOf(voice).size(), 1u) << "not played a second time";
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(Sound, AChannelTakenOverByAnotherSourceIsNotTheFirstSourcesToStop) {
    engine::AudioSource& voice = source("voice");
    engine::AudioSource& spare = source("spare");
    voice.Play();
    frame();
    const int ch = player->channelsOf(voice)[0];
    // Halts the channel directly in SDL_mixer, without the player being told.
    Mix_HaltChannel(ch);  // the clip ran out
    spare.Play();
    frame();
    ASSERT_EQ(player->channelsOf(spare).size(), 1u);
    EXPECT_EQ(player->channelsOf(spare)[0], ch) << "the freed channel is the first free one";
    // The stop arrives when voice's old channel number already belongs to spare; halting by
    // remembered number alone would cut off the wrong sound.
    voice.Stop();
    frame();
    EXPECT_TRUE(Mix_Playing(ch));
    EXPECT_EQ(player->channelsOf(spare).size(), 1u);
}

// Stands outside the fixture, whose SetUp insists on a device, and so builds its own runtime and
// scene.
TEST(SoundWithoutDevice, SaysSoOnceAndRunsSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture capture;
    {
        engine::Runtime rt;
        rt.setContentRoot(HANGUL_CONTENT_DIR);
        rt.scenes().registerText("S", kScene);
        ASSERT_TRUE(rt.loadSceneNow("S"));
        window::SoundPlayer player;
        EXPECT_FALSE(player.hasDevice());
        auto& voice = *rt.findPath("voice")->get<engine::AudioSource>();
        // Several updates with a fresh request each, so a message logged per update or per play
        // would be counted more than once.
        for (int i = 0; i < 3; ++i) {
            voice.Play();
            rt.frame(1.0 / 60);
            player.update(rt);
        }
        EXPECT_TRUE(player.channelsOf(voice).empty());
    }
    // Checked after the player and runtime are gone, so their destruction is covered by the count
    // too.
    EXPECT_EQ(capture.countLines("SoundPlayer :: no audio device; running silent"), 1);
    // The environment belongs to the whole process and outlives this test.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
