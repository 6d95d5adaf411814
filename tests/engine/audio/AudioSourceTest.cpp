// Sound sources keep their own clock on unscaled time: a clip plays for its length (or on, looping),
// a pause holds the clock of everything on the source, and every request is kept for the mixer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "engine/scene/AssetStore.hpp"
#include "support/TestRuntime.hpp"

using engine::AudioClip;
using engine::AudioSource;

namespace {

// A name and a length are enough here, because the source measures playback by the clip's length.
std::shared_ptr<AudioClip> clipOf(const std::string& name, double length) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->length = length;
    return c;
}

class AudioFixture : public TestRuntime {
protected:
    // The base class and the members below are initialised before this body runs, so the runtime,
    // both clips and the source already exist.
    AudioFixture() {
        // Only the chime goes into the asset store, where the call by name in the last test has to
        // find it. The other tests pass clips by pointer.
        rt.assets().add(chime);
        src.clip = song;
    }

    std::shared_ptr<AudioClip> song = clipOf("song", 1);
    std::shared_ptr<AudioClip> chime = clipOf("chime", 0.25);
    engine::Object& radio = rt.createObject("Radio");
    AudioSource& src = radio.add<AudioSource>();
};

TEST_F(AudioFixture, AClipPlaysForItsLengthOnUnscaledTime) {
    src.Play();
    EXPECT_TRUE(log->contains("Sound :: Radio plays song"));
    frames(30);
    EXPECT_NEAR(src.playbackTime(), 0.5, 1e-9);
    frames(29);
    EXPECT_TRUE(src.isPlaying());
    frames(1);
    EXPECT_FALSE(src.isPlaying()) << "sixty frames of 1/60 s make its second";

    src.Play();
    // With scaled time stopped, sixty frames still use up the one-second song, since the source
    // counts unscaled time.
    rt.time().timeScale = 0;
    frames(60);
    EXPECT_FALSE(src.isPlaying()) << "a paused game does not hold a voice";
}

TEST_F(AudioFixture, ALoopingClipPlaysOnWithItsTimeWrappingButAnEmptyOneDoesNot) {
    src.loop = true;
    src.Play();
    // 150 frames make 2.5 s, which is two full rounds of the one-second song and 0.5 s into the
    // third.
    frames(150);
    EXPECT_TRUE(src.isPlaying());
    EXPECT_NEAR(src.playbackTime(), 0.5, 1e-6);
    src.Stop();
    EXPECT_FALSE(src.isPlaying());

    // Loop is still on here, but a clip of length 0 has no time to wrap around in, so it ends at
    // once.
    src.clip = clipOf("silence", 0);
    src.Play();
    EXPECT_FALSE(src.isPlaying());
}

TEST_F(AudioFixture, APauseHoldsTheClockOfTheClipAndOfItsOneShots) {
    src.Play();
    frames(30);
    src.Pause();
    EXPECT_FALSE(src.isPlaying());
    // These two seconds would outlast the half second that is left, so the clip survives only
    // because its clock stands still. After UnPause it needs exactly its other thirty frames.
    frames(120);
    EXPECT_NEAR(src.playbackTime(), 0.5, 1e-9);
    src.UnPause();
    EXPECT_TRUE(src.isPlaying());
    frames(29);
    EXPECT_TRUE(src.isPlaying());
    frames(1);
    EXPECT_FALSE(src.isPlaying());

    // A one-shot on its own pauses too, and one asked for while paused waits for UnPause.
    src.Stop();
    src.PlayOneShot(chime);
    frames(5);
    src.Pause();
    EXPECT_FALSE(src.isPlaying());
    frames(60);
    src.UnPause();
    frames(9);
    EXPECT_TRUE(src.isPlaying()) << "ten of its fifteen frames were left";
    frames(1);
    EXPECT_FALSE(src.isPlaying());

    src.PlayOneShot(chime);
    src.Pause();
    frames(30);
    // The first chime has been held for thirty frames by now and this one for none. If UnPause
    // moved both starts by the whole pause, this one would end thirty frames late. Instead both
    // finish fifteen frames after UnPause.
    src.PlayOneShot(chime);
    src.UnPause();
    frames(14);
    EXPECT_TRUE(src.isPlaying());
    frames(1);
    EXPECT_FALSE(src.isPlaying()) << "the chime asked for while paused started at UnPause, not before";

    src.Pause();
    src.UnPause();
    EXPECT_FALSE(src.isPlaying()) << "pausing silence does nothing";
}

TEST_F(AudioFixture, OneShotsPlayAlongsideAndEveryRequestKeepsItsVolume) {
    src.volume = 0.5f;
    src.PlayOneShot(chime, 0.5f);
    EXPECT_TRUE(src.isPlaying());
    frames(14);
    EXPECT_TRUE(src.isPlaying());
    frames(1);
    EXPECT_FALSE(src.isPlaying());

    src.volume = 2;
    src.Play();
    src.PlayOneShot(chime, -1);
    src.PlayOneShot(nullptr);
    src.Stop();
    EXPECT_FALSE(src.isPlaying()) << "stop ends the one-shots too";

    struct Want {
        AudioSource::Request request;
        const char* clip;
        float volume;
    };
    // The recorded volume is the source's volume times the one-shot's own, kept within 0 to 1: 0.5
    // times 0.5 gives 0.25, a source volume of 2 counts as 1, and -1 gives 0. A null clip is still
    // recorded, under an empty name.
    const Want want[] = {{AudioSource::Request::PlayOneShot, "chime", 0.25f},
                         {AudioSource::Request::Play, "song", 1},
                         {AudioSource::Request::PlayOneShot, "chime", 0},
                         {AudioSource::Request::PlayOneShot, "", 1},
                         {AudioSource::Request::Stop, "song", 1}};
    // This must be fatal, because the loop below indexes the history by the size of the table.
    ASSERT_EQ(src.history().size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(src.history()[i].request, want[i].request);
        EXPECT_EQ(src.history()[i].clip, want[i].clip);
        EXPECT_FLOAT_EQ(src.history()[i].volume, want[i].volume);
    }
    // The song was asked for after fifteen frames, and 15/60 is 0.25 s.
    EXPECT_NEAR(src.history()[1].time, 0.25, 1e-9);
    // Play and the three one-shots count, the null one included, but Stop does not.
    EXPECT_EQ(src.playCount(), 4);
}

// An hour of play asks one source for thousands of sounds; it keeps the newest few for the mixer
// and still counts every play.
TEST_F(AudioFixture, AnHourOfRequestsKeepsTheNewestAndCountsThemAll) {
    constexpr int kPlays = 5000;
    for (int i = 0; i < kPlays; ++i) {
        src.PlayOneShot(chime, static_cast<float>(i % 10) / 10);
        // Pausing an already paused source is recorded too, so each round adds two entries and the
        // total comes to 10000.
        src.Pause();
    }
    const auto& h = src.history();
    EXPECT_EQ(src.playCount(), kPlays);
    EXPECT_EQ(h.total(), 2u * kPlays);
    ASSERT_EQ(h.size(), engine::RecentRecords<AudioSource::Record>::kKept);
    // Indexes count from the first request ever made, so the oldest kept entry has as many before
    // it as were dropped.
    EXPECT_EQ(h.firstIndex(), h.total() - h.size());
    EXPECT_EQ(h.back().request, AudioSource::Request::Pause);
    // The newest entry is the last Pause, so the last play is one before it. Its round was 4999,
    // and 4999 % 10 / 10 gives the volume 0.9.
    const AudioSource::Record& lastPlay = h[h.size() - 2];
    EXPECT_EQ(lastPlay.request, AudioSource::Request::PlayOneShot);
    EXPECT_FLOAT_EQ(lastPlay.volume, 0.9f);
}

TEST_F(AudioFixture, DisablingSilencesAndPlayOnAwakePlaysAgainOnEnable) {
    src.loop = true;
    src.playOnAwake = true;
    src.Play();
    src.PlayOneShot(chime);
    src.setEnabled(false);
    EXPECT_FALSE(src.isPlaying());
    src.setEnabled(true);
    EXPECT_TRUE(src.isPlaying());
    // Two plays were asked for directly, and the third is the one that enabling makes through
    // playOnAwake.
    EXPECT_EQ(src.playCount(), 3);
}

TEST_F(AudioFixture, OperationsByNameTakeClipNames) {
    // Both arguments are text: the first is resolved to a clip by its name, the second is
    // converted to the float volume.
    std::vector<engine::Value> args{engine::Value("chime"), engine::Value("0.5")};
    std::string error;
    ASSERT_TRUE(engine::callOperation(src, "PlayOneShot", args, engine::runtimeDecodeContext(), nullptr, &error)) << error;
    EXPECT_EQ(src.history().back().clip, "chime");
    EXPECT_FLOAT_EQ(src.history().back().volume, 0.5f);
    engine::Value playing;
    ASSERT_TRUE(engine::callOperation(src, "isPlaying", {}, engine::runtimeDecodeContext(), &playing, &error)) << error;
    EXPECT_TRUE(playing.asBool());
}

}  // namespace
