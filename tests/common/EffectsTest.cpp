// The scene effects: blinking objects, zooms with a sound, a particle effect faded by its count or
// its tint, clap lines, appearing and shining stars.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ClapEffScript.hpp"
#include "common/EffectFadeInOutParticle.hpp"
#include "common/EffectZoomInOut_Sound.hpp"
#include "common/FlickeringObject.hpp"
#include "common/ParticleFadeOut.hpp"
#include "common/Particle_Scale.hpp"
#include "common/StarApearScript.hpp"
#include "common/StarShine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "engine/ui/UiImage.hpp"
#include "support/TestRuntime.hpp"

namespace {

// Plays the controller's part: ParticleFadeOut reaches its object by controllerName and tells it
// when a fade has ended. Each call is noted with the frame it came in, so one comparison checks
// both order and timing, as with in@50.
class FadeListener : public engine::Component {
  public:
    std::vector<std::string> heard;
    void EndFadeIn() { heard.push_back("in@" + std::to_string(runtime().time().frameCount)); }
    void EndFadeOut() { heard.push_back("out@" + std::to_string(runtime().time().frameCount)); }
};

}  // namespace

// Makes the type known by name so that the scene JSON can create it, and publishes both methods as
// ops under their names. It stands between two unnamed namespaces, outside both.
HANGUL_REGISTER(FadeListener) {
    type.op("EndFadeIn", &FadeListener::EndFadeIn).op("EndFadeOut", &FadeListener::EndFadeOut);
}

namespace {

class EffectScene : public TestRuntime {
  protected:
    // Gives null once the object is gone, so callers that use the result at once need it to exist.
    engine::Object* obj(const char* path) { return rt.findPath(path); }
};

TEST_F(EffectScene, FlickeringTogglesItsItemsTheCountedTimesAndEndsWithAllShown) {
    load(
        R"({"id": "blinker", "components": [{"type": "FlickeringObject", "Item": ["a", "b"], "ActionCount": 4}]},
            {"id": "a"}, {"id": "b", "active": false})");
    auto* f = obj("blinker")->get<FlickeringObject>();
    frames(1);
    f->ActionStart_Flickering();
    std::vector<int> flips;
    bool was = obj("a")->activeSelf();
    // Sixty frames reach to where a fifth flip would fall, so the list also shows that the
    // blinking stops after four. i + 1 counts frames from the start.
    for (int i = 0; i < 60; ++i) {
        frames(1);
        if (obj("a")->activeSelf() != was) flips.push_back(i + 1), was = !was;
    }
    // Four flips, 12 frames (0.2 s) apart, which leave them as they were; then all are shown.
    EXPECT_EQ(flips, (std::vector<int>{12, 24, 36, 48}));
    EXPECT_FALSE(f->isActive);
    EXPECT_TRUE(obj("a")->activeSelf());
    EXPECT_TRUE(obj("b")->activeSelf()) << "b started hidden and is shown at the end";
    EXPECT_EQ(f->ActionCount, 0) << "the count stays spent";
}

TEST_F(EffectScene, ALoopingZoomGoesInAndOutTheCountedTimesPlayingItsSoundAtEachZoomIn) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "pop";
    clip->length = 0.1;
    rt.assets().add(clip);
    load(R"({"id": "zoom", "scale": [2, 2, 2], "components": [{"type": "AudioSource", "clip": "pop"},
              {"type": "EffectZoomInOut_Sound", "zoomInRate": 1.5, "zoomOutRate": 1, "playTime": 0.25, "bLoop": true,
               "loopCount": 2, "easeType": "Linear", "sndZoom": "zoom"}]})");
    auto* z = obj("zoom")->get<EffectZoomInOut_Sound>();
    frames(1);
    z->ActionStart();
    std::vector<float> turns;  // the scale where it turns round
    float last = 2, dir = 0;
    for (int i = 0; i < 90; ++i) {
        frames(1);
        const float s = obj("zoom")->transform().localScale.x;
        const float d = s > last ? 1 : s < last ? -1 : 0;
        // Standing still (d = 0) is passed over, and a change of direction notes the scale it
        // happened at. The first move notes the starting 2, the top is 2 x 1.5 = 3, and the last
        // return to 2 is no turn, which is why it is checked apart.
        if (d != 0 && d != dir) turns.push_back(last), dir = d;
        last = s;
    }
    EXPECT_EQ(turns, (std::vector<float>{2, 3, 2, 3})) << "in, out, in, out";
    EXPECT_FLOAT_EQ(last, 2) << "it ends zoomed out";
    EXPECT_EQ(z->effectPlayCount, 2);
    int plays = 0;
    // The comparison adds 1 for a one-shot and 0 for any other request.
    for (auto& r : obj("zoom")->get<engine::AudioSource>()->history())
        plays += r.request == engine::AudioSource::Request::PlayOneShot;
    EXPECT_EQ(plays, 2);
}

TEST_F(EffectScene, AParticleFadeRaisesTheCountFrameByFrameAndTellsItsController) {
    load(R"({"id": "boss", "components": [{"type": "FadeListener"}]},
            {"id": "sparks", "components": [{"type": "ParticleSystem", "maxParticles": 50, "emissionRate": 1000},
              {"type": "ParticleFadeOut", "controllerName": "boss"}]},
            {"id": "lonely", "components": [{"type": "ParticleFadeOut"}]})");
    auto* fade = obj("sparks")->get<ParticleFadeOut>();
    auto* ps = obj("sparks")->get<engine::ParticleSystem>();
    // Read straight after loading, before any frame: by then the component has taken the system's
    // 50 as its goal and set the system to 0, from where the count climbs by one a frame.
    EXPECT_EQ(fade->fadeMax, 50) << "taken from its own system";
    EXPECT_EQ(ps->maxParticles, 0);
    frames(49);
    EXPECT_EQ(ps->maxParticles, 49);
    frames(1);
    EXPECT_EQ(ps->maxParticles, 50);
    EXPECT_EQ(obj("boss")->get<FadeListener>()->heard, std::vector<std::string>{"in@50"});
    fade->FadeOut();
    EXPECT_EQ(countLines("sparks FadeOut MaxParticles........."), 1);
    frames(50);
    EXPECT_EQ(ps->maxParticles, 0);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(obj("boss")->get<FadeListener>()->heard, (std::vector<std::string>{"in@50", "out@100"}));
    // Without a particle system it says so every frame and does nothing else.
    EXPECT_EQ(countLines("particle is Null................."), 100);
    // Without a controllerName there is nobody to tell, and that is logged instead.
    obj("lonely")->get<ParticleFadeOut>()->EndFadeIn();
    EXPECT_EQ(countLines("EndFadeIn :: controller is Null............"), 1);
}

TEST_F(EffectScene, TheTintPulsesBetweenItsLimitsOrBlinksEverySpeedSeconds) {
    load(
        R"({"id": "glow", "components": [{"type": "ParticleSystem"}, {"type": "EffectFadeInOutParticle", "speed": 2,
               "minAlphaValue": 0.2, "maxAlphaValue": 0.8}]},
            {"id": "blink", "components": [{"type": "ParticleSystem"}, {"type": "EffectFadeInOutParticle", "speed": 0.25,
               "bBlinkEffectMode": true, "bAutoPlay": false, "maxAlphaValue": 0.9}]})");
    auto tint = [&](const char* path) {
        return obj(path)->get<engine::ParticleSystem>()->sharedMaterial()->getColor("_TintColor").a;
    };
    // From 0.2 at 2 a second: at the top after 18 frames, at the bottom 18 later, then up again.
    std::vector<float> alpha;
    // alpha[k] is read after k + 1 frames, so the 18th frame is alpha[17]. alpha[39] is four
    // frames past the bottom, which is 4 x 2 / 60 above 0.2.
    for (int i = 0; i < 40; ++i) {
        frames(1);
        alpha.push_back(tint("glow"));
    }
    EXPECT_NEAR(alpha[0], 0.2f + 2.0f / 60, 1e-5);
    EXPECT_NEAR(alpha[17], 0.8f, 1e-5);
    EXPECT_NEAR(alpha[35], 0.2f, 1e-5);
    EXPECT_NEAR(alpha[39], 0.2f + 8.0f / 60, 1e-4);

    auto* b = obj("blink")->get<EffectFadeInOutParticle>();
    // bAutoPlay is off, so the blinking waits for this call. In this mode speed is the time
    // between changes: 0.25 s is 15 frames, and each sample is taken just before the next 15 are
    // run, giving 0, 0.9, 0, 0.9.
    b->FadeIn();
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        seen.push_back(tint("blink"));
        frames(15);
    }
    EXPECT_EQ(seen, (std::vector<float>{0, 0.9f, 0, 0.9f}));
    b->SetTintColorAlphaValue(0.5f);
    EXPECT_FLOAT_EQ(tint("blink"), 0.5f);
}

TEST_F(EffectScene, ALiveClapEffectRunsOneCycleAndIsGone) {
    load(
        R"({"id": "clap", "components": [{"type": "ClapEffScript", "isLive": true, "Clapset1": "l1", "Clapset2": "l2",
               "Clapset3": "l3", "Clapset4": "l4"}]},
            {"id": "l1", "parent": "clap", "position": [0, 1, 0], "scale": [0.1, 0.1, 0.1]}, {"id": "l2", "parent": "clap"},
            {"id": "l3", "parent": "clap"}, {"id": "l4", "parent": "clap"})");
    // This frame and the next five make the 0.1 s, and twelve more the 0.3 s. The lines have to be
    // looked at in between, because the effect removes its whole object at the end of the cycle.
    frames(1);
    frames(5);  // 0.1 s: grown and hidden
    EXPECT_GT(obj("clap/l1")->transform().localScale.x, 0.1f);
    // The line started at y = 1, so a larger y means it has moved outwards.
    EXPECT_GT(obj("clap/l1")->transform().localPosition.y, 1);
    EXPECT_FALSE(obj("clap/l1")->activeSelf());
    frames(12);  // past 0.3 s
    EXPECT_EQ(rt.findPath("clap"), nullptr);
}

TEST_F(EffectScene, StarsAppearEvery43FramesAndShineWhileShown) {
    load(R"({"id": "cloud", "components": [{"type": "SpriteRenderer"}, {"type": "StarApearScript"}]},
            {"id": "star", "active": false, "components": [{"type": "UiRect"}, {"type": "UiImage", "color": [1, 1, 1, 0]}, {"type": "StarShine"}]})");
    auto* a = obj("cloud")->get<StarApearScript>();
    int restarts = 0;
    // 86 is twice 43, so exactly two restarts fit. A restart is told by _fCloudAlpha standing at
    // 255 once the frame is over.
    for (int i = 0; i < 86; ++i) {
        frames(1);
        restarts += a->_fCloudAlpha == 255;
    }
    EXPECT_EQ(restarts, 2);
    EXPECT_FLOAT_EQ(obj("cloud")->get<engine::SpriteRenderer>()->sharedMaterial()->color().r, 255);

    engine::Object* star = obj("star");
    star->setActive(true);
    // No frame has run since setActive(), so the scale is set to 0 by the activation itself.
    EXPECT_EQ(star->transform().localScale.x, 0) << "it is made small";
    frames(90);
    EXPECT_FLOAT_EQ(star->transform().localScale.x, 1);
    EXPECT_FLOAT_EQ(star->get<engine::UiImage>()->color.a, 1);
    frames(90);
    EXPECT_FLOAT_EQ(star->transform().localScale.x, 0);
    frames(45);
    EXPECT_GT(star->transform().localScale.x, 0.5f) << "and grows again";
    // Hidden while partly grown, the star goes back to 0 in both size and alpha instead of staying
    // as it was.
    star->setActive(false);
    frames(30);
    EXPECT_EQ(star->transform().localScale.x, 0);
    EXPECT_EQ(star->get<engine::UiImage>()->color.a, 0);
}

TEST_F(EffectScene, ScalingTrailsMultipliesTheWidthsOfEveryActiveTrailBelow) {
    load(
        R"({"id": "fx", "components": [{"type": "Particle_Scale"}, {"type": "TrailRenderer", "startWidth": 2, "endWidth": 1}]},
            {"id": "tail", "parent": "fx", "components": [{"type": "TrailRenderer", "startWidth": 1, "endWidth": 0.5}]},
            {"id": "off", "parent": "fx", "active": false, "components": [{"type": "TrailRenderer", "startWidth": 1}]})");
    // The factor reaches the object's own trail as well as its child's: a start width of 2 becomes
    // 1 and an end width of 0.5 becomes 0.25. The object off is inactive and keeps its 1, so a
    // trail hidden at the time of the call stays at its old width.
    obj("fx")->get<Particle_Scale>()->ScaleTrailRenderers(0.5f);
    EXPECT_FLOAT_EQ(obj("fx")->get<engine::TrailRenderer>()->startWidth, 1);
    EXPECT_FLOAT_EQ(obj("fx/tail")->get<engine::TrailRenderer>()->endWidth, 0.25f);
    EXPECT_FLOAT_EQ(obj("fx/off")->get<engine::TrailRenderer>()->startWidth, 1);
}

}  // namespace
