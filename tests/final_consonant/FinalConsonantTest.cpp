// The final-consonant scene as it ships: the app's scene and its pack from the app's data folder.

#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "final_consonant/F_Consonant_Ctrl.hpp"
#include "games/game03/Game03_SoundCtrl.hpp"
#include "support/ContentScene.hpp"

namespace {

// Drives the consonant scene through its controller and checks the outcome in two ways: by the
// controller's own objects after some game time has run, and by the log, whose records carry the
// game time of each sound. SetUp seeds the random picks, opens the scene and keeps the controller
// and the start time, so a test can measure from there. Tests act by calling TextClick, OnBack or
// OnHome directly, then advance time with run. A tap is taken while no presentation is on, so a
// test that taps again must first let the last one finish.
class FinalConsonant : public ContentScene {
protected:
    void SetUp() override {
        // Seeded before the scene opens, so whatever is drawn at random from then on comes out the
        // same in each run.
        seed(7);
        ASSERT_NO_FATAL_FAILURE(open("Final_Consonant_00"));
        frames(3);
        ctrl = rt.findComponent<F_Consonant_Ctrl>();
        ASSERT_NE(ctrl, nullptr) << "the pack's root is placed";
        start = rt.time().time;
    }
    // Game times at which CLIP was played, from `since`.
    std::vector<double> played(const std::string& clip, double since = 0) const {
        // A record counts when it starts with the sound prefix and ends with the clip's whole
        // name. The space and verb in front of the name stop a clip from matching as the tail of a
        // longer name, and matching at the end stops it from matching as the beginning of one.
        std::vector<double> out;
        for (const auto& r : log->records())
            if (r.time >= since && r.text.find("Sound :: ") == 0 && r.text.ends_with(" plays " + clip)) out.push_back(r.time);
        return out;
    }
    // Reads x alone and lets it stand for the whole scale.
    float scaleOf(const engine::Ref<engine::Object>& o) { return o->transform().localScale.x; }

    F_Consonant_Ctrl* ctrl = nullptr;
    double start = 0;
};

TEST_F(FinalConsonant, ATapPresentsOneExampleOfThatLetterWithItsTiming) {
    const F_Consonant_Answer& answer = *ctrl->AnswerCtrl;
    const double t0 = rt.time().time;
    // Letters count from 0 but their word lists from 1, so tap 3 draws from the lists numbered 4.
    // One index, ran, picks the word, its card and its voice, which keeps the three lists
    // parallel.
    ctrl->TextClick(3);
    EXPECT_TRUE(ctrl->OnTouch);
    const int r = ctrl->ran;
    ASSERT_GE(r, 0);
    ASSERT_LT(r, static_cast<int>(answer.EasyWord4.size()));
    EXPECT_EQ(ctrl->AnswerSpriteObj->get<engine::UiImage>()->sprite, answer.EasyWord4[r]);
    EXPECT_EQ(ctrl->AnswerCardImage->get<engine::UiImage>()->sprite, answer.EasyWordImage4[r]);
    const std::string voice = answer.EasyWord4Sound[r]->name;
    EXPECT_EQ(ctrl->BottomTextObj[3]->get<engine::UiText>()->color, ctrl->TextMaterial[1]);
    // Past the last cue at 5.0 seconds, with time for everything to go back to rest.
    run(6.2);

    auto at = [&](const std::string& clip) {
        // A clip that was not played gives -1, which lies outside the tolerance of each cue below,
        // the one at 0 included.
        const auto t = played(clip, t0);
        return t.empty() ? -1.0 : t.front() - t0;
    };
    EXPECT_NEAR(at("Bomb"), 0, 0.02);
    EXPECT_NEAR(at("ui_touchinduce_002"), 3.0, 0.02);
    EXPECT_NEAR(at("event_obj_decresc"), 5.0, 0.02);
    const auto voices = played(voice, t0);
    ASSERT_EQ(voices.size(), 2u) << "the word is said twice";
    EXPECT_NEAR(voices[0] - t0, 1.0, 0.02);
    EXPECT_NEAR(voices[1] - t0, 3.5, 0.02);

    // Back at rest: the card ready to fill again, the letter at rest, the star back.
    EXPECT_FALSE(ctrl->OnTouch);
    EXPECT_TRUE(ctrl->isQuestion);
    EXPECT_FLOAT_EQ(ctrl->AnswerCardImage->get<engine::UiImage>()->fillAmount, 0);
    EXPECT_FLOAT_EQ(scaleOf(ctrl->AnswerCardImage), 1);
    EXPECT_FLOAT_EQ(scaleOf(ctrl->AnswerSpriteObj), 0);
    EXPECT_FLOAT_EQ(scaleOf(ctrl->BottomTextObj[3]), F_Consonant_Ctrl::kRestScale);
    EXPECT_EQ(ctrl->BottomTextObj[3]->get<engine::UiText>()->color, ctrl->TextMaterial[0]);
    EXPECT_TRUE(ctrl->StarObj->activeSelf());
    EXPECT_NEAR(scaleOf(ctrl->StarObj), 1, 1e-4);
}

TEST_F(FinalConsonant, TapsBackAndHomeAreIgnoredDuringAPresentation) {
    ctrl->TextClick(0);
    const int r = ctrl->ran;
    run(1);
    ctrl->TextClick(5);
    ctrl->OnBack();
    ctrl->OnHome();
    // An unchanged index alone proves little, since a second draw could land on the same number.
    // The single logged click shows that the second tap was turned away before it drew.
    EXPECT_EQ(ctrl->ran, r);
    EXPECT_EQ(countLogged("Click"), 1);
    EXPECT_TRUE(log->contains("OnBack - TouchButton Disable!!!"));
    EXPECT_TRUE(log->contains("OnHome - TouchButton Disable!!!"));
    // Leaving takes half a second from an accepted press, so a home press that had slipped through
    // would have changed the scene by now.
    run(2);
    EXPECT_EQ(rt.sceneName(), "Final_Consonant_00");
}

TEST_F(FinalConsonant, HomeLeavesHalfASecondLaterAndASecondPressIsIgnored) {
    ctrl->OnHome();
    ctrl->OnHome();
    EXPECT_EQ(countLogged("OnHome - TouchButton Disable!!!"), 1);
    EXPECT_EQ(played("ui_GameFeedback01").size(), 1u);
    // The two waits straddle the half second: nothing is saved at 0.45, and it is saved by 0.55.
    run(0.45);
    EXPECT_FALSE(log->contains("MainButtonType Saved"));
    run(0.1);
    EXPECT_TRUE(log->contains("MainButtonType Saved"));
    run(2);
    EXPECT_EQ(rt.sceneName(), "Main");
}

TEST_F(FinalConsonant, TheLettersInviteATapAfterTheIdleTimeAndATapStopsThem) {
    const float idle = ctrl->IdleGuideTime;
    ASSERT_GT(idle, 1);
    run(idle - 0.2);
    EXPECT_TRUE(played("event_bubblecrash_001").empty());
    run(0.3);
    ASSERT_EQ(played("event_bubblecrash_001").size(), 1u);
    EXPECT_NEAR(played("event_bubblecrash_001")[0] - start, idle, 0.05);
    // Letters bounce 0.6 seconds apart. This moment is about 0.9 seconds after the first bounce
    // began, so the second letter is some 0.3 seconds into its own.
    run(0.8);  // the second letter is on its way up
    EXPECT_GT(scaleOf(ctrl->BottomTextObj[1]), F_Consonant_Ctrl::kRestScale);
    ctrl->TextClick(4);
    // No frame runs between the tap and these checks, so the tap itself has to put the other
    // letters back to rest size. The tapped letter is left out because its own presentation may
    // scale it.
    for (int i = 0; i < 6; ++i)
        if (i != 4) {
            EXPECT_FLOAT_EQ(scaleOf(ctrl->BottomTextObj[i]), F_Consonant_Ctrl::kRestScale) << i;
        }
    const size_t bounces = played("event_bubblecrash_001").size();
    run(6.5);
    EXPECT_EQ(played("event_bubblecrash_001").size(), bounces) << "the bounce stopped for good";
    // The next invitation counts from the end of the presentation.
    const double ended = rt.time().time;
    run(idle + 0.2);
    ASSERT_GT(played("event_bubblecrash_001", ended).size(), 0u);
    // The presentation finished a little before `ended` was read, so the next invitation comes in
    // slightly less than the full idle time. A countdown that restarted later than the
    // presentation's end would fail here.
    EXPECT_LT(played("event_bubblecrash_001", ended)[0] - ended, idle);
}

TEST_F(FinalConsonant, EveryExampleOfALetterComesUpAndRepeatsArePossible) {
    std::set<int> seen;
    bool repeated = false;
    // No index is negative, so the first draw cannot pass for a repeat.
    int last = -1;
    for (int i = 0; i < 30; ++i) {
        ctrl->TextClick(2);
        seen.insert(ctrl->ran);
        repeated |= ctrl->ran == last;
        last = ctrl->ran;
        // The wait must cover the whole presentation. A tap during one is ignored and leaves ran
        // as it was, which would look like a repeated draw.
        run(6);
    }
    EXPECT_EQ(seen.size(), ctrl->AnswerCtrl->EasyWord3.size());
    EXPECT_TRUE(repeated);
}

TEST_F(FinalConsonant, EachSetButtonOpensItsOwnLettersAndTogetherTheyTeachTheSevenFinalSounds) {
    struct Case {
        int set;
        std::vector<std::string> letters;
    };
    const Case cases[] = {{0, {"ㄱ", "ㄴ", "ㄷ"}}, {1, {"ㄹ", "ㅁ", "ㅂ", "ㅇ"}}};
    std::vector<std::string> taught;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        // Set before the load, because the choice of set decides which letters the scene shows as
        // it starts.
        PlayerPrefsDataControl::Final_ConsonantIndex = c.set;
        std::string error;
        ASSERT_TRUE(rt.loadSceneNow("Final_Consonant_00", &error)) << error;
        frames(3);
        // The load replaced the scene, so the controller found in SetUp must not be used any more.
        ctrl = rt.findComponent<F_Consonant_Ctrl>();
        ASSERT_NE(ctrl, nullptr);
        std::vector<std::string> shown;
        for (size_t i = 0; i < ctrl->BottomTextObj.size(); ++i) {
            engine::Object* letter = ctrl->BottomTextObj[i].get();
            // Hidden letters are skipped but still take up an index, so i stays the letter's true
            // position for ForLetter.
            if (!letter->activeInHierarchy()) continue;
            shown.push_back(letter->get<engine::UiText>()->text);
            // Every letter shown has words to present, each with its card and voice.
            const auto lists = ctrl->AnswerCtrl->ForLetter(static_cast<int>(i));
            ASSERT_NE(lists.words, nullptr);
            EXPECT_FALSE(lists.words->empty()) << shown.back();
            EXPECT_EQ(lists.cards->size(), lists.words->size()) << shown.back();
            EXPECT_EQ(lists.voices->size(), lists.words->size()) << shown.back();
        }
        EXPECT_EQ(shown, c.letters);
        taught.insert(taught.end(), shown.begin(), shown.end());
        // The invitation bounces the letters on screen, one after another, and no hidden one.
        const double from = rt.time().time;
        // With three letters the bounces fall at idle, idle + 0.6 and idle + 1.2, and the wait
        // ends at idle + 1.9. A bounce wasted on a hidden letter would fall at idle + 1.8, inside
        // the wait, and spoil the count.
        run(ctrl->IdleGuideTime + 0.6 * static_cast<double>(c.letters.size()) + 0.1);
        EXPECT_EQ(played("event_bubblecrash_001", from).size(), c.letters.size());
    }
    EXPECT_EQ(taught, (std::vector<std::string>{"ㄱ", "ㄴ", "ㄷ", "ㄹ", "ㅁ", "ㅂ", "ㅇ"}));
}

TEST_F(FinalConsonant, TheSoundPlayerFindsClipsByTheirExactName) {
    Game03_SoundCtrl& sound = *ctrl->SoundCtrl;
    sound.EffectPlay(sound.EffectSound[1], "bomb");
    EXPECT_TRUE(log->contains("SceneCtrl::LoadObject:: Sound - bomb is not there...."));
    EXPECT_FALSE(sound.EffectSound[1]->get<engine::AudioSource>()->isPlaying());
    // The same source as the failed call, so the checks that follow also show that a missing clip
    // leaves it usable.
    sound.EffectLoopPlay(sound.EffectSound[1], "Bomb");
    auto* source = sound.EffectSound[1]->get<engine::AudioSource>();
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(source->clip->name, "Bomb");
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
