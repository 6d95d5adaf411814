// The trace scene controller: which letter opens and is saved, switching letters, the reward and the
// move to the next letter, blocked buttons, leaving, fitting, and the localised texts and title.

#include <algorithm>
#include <set>

#include "TraceFixture.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/app/Application.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "shell/LoadingCtrl.hpp"
#include "trace/TraceTitleSizeControl.hpp"

namespace {

// Adds short readers for the controller's state, the labels and the saved numbers. Those that go
// through control need load() first.
class TraceScene : public TraceFixture {
protected:
    engine::Object* trace() const { return control->objNowTrace.get(); }
    // An empty name stands for no open letter, so one comparison covers both outcomes.
    std::string traceName() const { return trace() ? trace()->name() : ""; }
    // Returns a copy, so a colour read before a frame can be compared with the one after it.
    engine::Color label(int button) const {
        return control->objButton[button]->getInChildren<engine::UiText>(true)->color;
    }
    engine::Object& character() const { return control->aniResult->object(); }
    // Tells a key that was not written from one saved as 0, which is a real value for both the
    // letter and MainButtonType.
    bool hasKey(const std::string& key) { return rt.prefs().hasKey(key); }
    int saved(const std::string& key) { return rt.prefs().getInt(key); }
    // The letter being traced is done: its trace object tells the controller, as its celebration ends.
    void letterDone() { control->CompleteTrace(); }
    const engine::Color red{1, 0, 0, 1}, black{0, 0, 0, 1};
};

TEST_F(TraceScene, AFirstVisitCreatesTheScenesKeyWithZeroAndOpensLetterZero) {
    load({.name = "HangulTrace_01"});
    EXPECT_TRUE(logged("LoadUserData :: ActiveScene = HangulTrace_01 SaveUserDataName=TraceNumber_01"));
    EXPECT_TRUE(logged("PlayerPrefsDataControl::LoadPrefsData - TraceNumber_01 Created..."));
    EXPECT_EQ(control->sceneIndex, 1);
    EXPECT_EQ(control->objButton.size(), 3u);
    // The first frame writes the key, but the letter itself follows 0.2 seconds later, so trace()
    // is still null here.
    frames(1);
    EXPECT_EQ(saved("TraceNumber_01"), 0);
    EXPECT_EQ(trace(), nullptr);
    run(0.2);
    EXPECT_EQ(traceName(), "Letter_00");
    EXPECT_EQ(trace()->parent()->name(), "TracePoint");
    EXPECT_EQ(label(0), red);
    EXPECT_EQ(label(1), black);
}

TEST_F(TraceScene, TheSavedLetterOpensAndANumberPastTheRowOpensNothingAndIsSavedAgain) {
    struct Case {
        int saved;
        const char* opens;
    };
    // The row has letters 0 to 2. Saved 2 opens Letter_02 and colours the labels; saved 7 opens
    // nothing, leaves the labels as built, and 7 stays in the key.
    for (const Case& c : {Case{2, "Letter_02"}, Case{7, ""}}) {
        SCOPED_TRACE(c.saved);
        // Must be set before load(), because the controller reads it then or in its first frame.
        rt.prefs().setInt("TraceNumber_00", c.saved);
        // The fixture is reused for each case, so lines of the previous case must not satisfy the
        // checks of this one.
        log->clear();
        load();
        // Read before the first frame, while the controller has not coloured any label yet.
        const engine::Color asBuilt = label(0);
        frames(1);
        EXPECT_TRUE(logged("PlayerPrefsDataControl::SavePrefsData2 - TraceNumber_00 Saved... keyValue=" + std::to_string(c.saved)));
        run(0.3);
        EXPECT_EQ(traceName(), c.opens);
        EXPECT_EQ(saved("TraceNumber_00"), c.saved);
        const bool opened = *c.opens != '\0';
        EXPECT_EQ(label(2), opened ? red : asBuilt);
        EXPECT_EQ(label(0), opened ? black : asBuilt);
    }
}

TEST_F(TraceScene, PressingAnotherLetterRemovesTheOpenOneAtOnceAndShowsTheNewOneAFifthOfASecondLater) {
    rt.prefs().setInt("TraceNumber_00", 1);
    // Waiting for the finger matters: during the demonstration the buttons are blocked and OnTouch
    // would only log.
    openFirstStroke({.letters = 4});
    ASSERT_EQ(traceName(), "Letter_01");
    // A Ref turns null once its object is destroyed. It shows the two steps of removal: inactive
    // and dropped by the controller within the call, gone after the next frame.
    engine::Ref<engine::Object> old = control->objNowTrace;
    // Called directly, because tapButton would run two frames and hide what happens within the
    // call.
    control->OnTouch(3);
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->activeSelf());
    EXPECT_EQ(trace(), nullptr);
    EXPECT_EQ(saved("TraceNumber_00"), 3);
    EXPECT_EQ(label(3), red);
    EXPECT_EQ(label(1), black);
    frames(1);
    EXPECT_FALSE(old);
    // At 60 frames a second, 0.2 seconds is 12 frames. One has run already and this runs 10 more,
    // so the letter is still missing; the single frame below is the twelfth.
    run(0.2 - 2.0 / 60);
    EXPECT_EQ(trace(), nullptr);
    frames(1);
    EXPECT_EQ(traceName(), "Letter_03");
}

TEST_F(TraceScene, TheRewardShowsForItsLengthThenTheNextLetterOpensAndTheLastWrapsToTheFirst) {
    // From 0 the next letter is 1; from 2, the last of three, (2 + 1) % 3 = 0 wraps to the first.
    for (int open : {0, 2}) {
        SCOPED_TRACE(open);
        rt.prefs().setInt("TraceNumber_00", open);
        log->clear();
        openFirstStroke();
        control->isTouchButton = false;  // as the finished letter leaves them
        letterDone();
        const std::string line = "CompleteTrace :: btnNowIndex=" + std::to_string(open) + " rndAniValue=";
        ASSERT_TRUE(logged(line));
        EXPECT_TRUE(character().activeSelf());
        EXPECT_EQ(countLogged("Sound :: Result_"), 1);
        // Stops one frame short of 3 seconds, so the checks on both sides pin the reward's length
        // to the exact frame.
        run(3 - 1.0 / 60);
        EXPECT_TRUE(character().activeSelf());
        EXPECT_EQ(control->btnNowIndex, open);
        frames(1);
        const int next = (open + 1) % 3;
        EXPECT_FALSE(character().activeSelf());
        EXPECT_EQ(control->btnNowIndex, next);
        EXPECT_EQ(saved("TraceNumber_00"), next);
        // The reward's last frame selects and saves the next letter, which then has its own 0.2
        // second delay.
        EXPECT_EQ(trace(), nullptr);
        run(0.2);
        EXPECT_EQ(traceName(), twoDigits("Letter_", next));
    }
}

TEST_F(TraceScene, TheDanceAndSoundAreDrawnAtRandomWithinTheirRanges) {
    openFirstStroke();
    std::set<int> dances;
    // If the six dances are equally likely, 60 draws miss one of them with a chance of about
    // 0.0001, so the check for all six at the end is practically stable.
    for (int i = 0; i < 60; ++i) {
        // Makes the line logged by CompleteTrace the first record, which front() below relies on.
        log->clear();
        letterDone();
        const std::string& line = log->records().front().text;
        // 12 and 14 are the lengths of "rndAniValue=" and "rndSoundValue="; stoi reads from there
        // and stops at the first character that is not part of the number.
        const int dance = std::stoi(line.substr(line.find("rndAniValue=") + 12));
        const int sound = std::stoi(line.substr(line.find("rndSoundValue=") + 14));
        EXPECT_TRUE(dance >= 0 && dance <= 5) << line;
        EXPECT_TRUE(sound == 0 || sound == 1) << line;
        dances.insert(dance);
        // Ends the reward so that each draw starts afresh. No frame runs in the loop, so the
        // letter stays open throughout.
        control->stopSequence("ActiveResult");
    }
    EXPECT_EQ(dances.size(), 6u);
}

TEST_F(TraceScene, DanceFourRaisesAndEnlargesTheCharacterForTheRewardOnly) {
    struct Case {
        int dance;
        float y, scale;
    };
    for (const Case& c : {Case{4, 22, 1.3f}, Case{2, 0, 1}}) {
        SCOPED_TRACE(c.dance);
        openFirstStroke();
        // CompleteTrace would draw a random dance, so the test starts ActiveResult itself and has
        // to switch the character on first.
        character().setActive(true);
        control->startSequence("ActiveResult", control->ActiveResult(c.dance, 1));
        auto* rect = character().get<engine::UiRect>();
        // No frame has run since startSequence, so this also shows that the sequence carries out
        // its first part at once.
        EXPECT_FLOAT_EQ(rect->anchoredPosition.y, c.y);
        EXPECT_FLOAT_EQ(character().transform().localScale.x, c.scale);
        EXPECT_FLOAT_EQ(character().transform().localScale.z, c.scale);
        EXPECT_FLOAT_EQ(control->aniResult->GetFloat("DanceState"), static_cast<float>(c.dance));
        EXPECT_EQ(countLogged("Sound :: Result_01 plays trace_reward_01"), 1);
        run(3);
        EXPECT_FALSE(character().activeSelf());
        EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 0);
        EXPECT_FLOAT_EQ(character().transform().localScale.y, 1);
        // The second case expects exactly one line for Result_01 again, so the first case's line
        // has to go.
        log->clear();
    }
}

TEST_F(TraceScene, InTestModeNothingIsReadOrSavedAndNoLetterOpensUntilAButtonIsPressed) {
    // A saved 2 makes both halves visible: it must not open Letter_02, and it must still be 2
    // after Letter_01 was opened.
    rt.prefs().setInt("TraceNumber_00", 2);
    load({.isTest = true});
    // Well past the 0.2 seconds after which a letter would otherwise open.
    run(1);
    EXPECT_EQ(trace(), nullptr);
    EXPECT_FALSE(logged("LoadUserData"));
    tapButton(1);
    run(0.3);
    EXPECT_EQ(traceName(), "Letter_01");
    EXPECT_EQ(saved("TraceNumber_00"), 2);
    EXPECT_FALSE(logged("SaveUserData"));
    EXPECT_FALSE(logged("TraceNumber_00"));
}

TEST_F(TraceScene, BlockedOrLeavingButtonsOnlySaySoWhileBackAndHomeAlwaysLeave) {
    load();
    // One frame is inside the delay before the letter opens, so objNowTrace is still null for the
    // calls below.
    frames(1);
    // No letter yet: sound and guide have nothing to act on.
    control->OnSound();
    control->OnGuide();
    EXPECT_TRUE(logged("TraceButtonControl :: OnSound - objNowTrace is null........"));
    EXPECT_TRUE(logged("TraceButtonControl :: OnGuide - objNowTrace is null........"));
    run(0.3);
    ASSERT_NE(trace(), nullptr);  // its demonstration blocks the buttons now
    // The demonstration may already have spoken, so the test compares with this count instead of
    // zero.
    const size_t speech = trace()->get<engine::AudioSource>()->history().size();
    tapButton(2);
    control->OnSound();
    control->OnGuide();
    EXPECT_TRUE(logged("TraceButtonControl :: OnTouch - TouchButton Disable!!!........index=2"));
    EXPECT_TRUE(logged("TraceButtonControl :: OnSound - TouchButton Disable!!!"));
    EXPECT_TRUE(logged("TraceButtonControl :: OnGuide - TouchButton Disable!!!"));
    EXPECT_EQ(traceName(), "Letter_00");
    EXPECT_EQ(trace()->get<engine::AudioSource>()->history().size(), speech);
    EXPECT_EQ(saved("TraceNumber_00"), 0);

    control->OnBack();
    EXPECT_TRUE(control->isGoMain);
    control->isTouchButton = true;  // even with the letter waiting, nothing but leaving works now
    // The same OnSound message was logged above, so without clearing, the check below would pass
    // on the old line.
    log->clear();
    control->OnTouch(1);
    control->OnSound();
    EXPECT_TRUE(logged("TraceButtonControl :: OnTouch - TouchButton Disable!!!........index=1"));
    EXPECT_TRUE(logged("TraceButtonControl :: OnSound - TouchButton Disable!!!"));
    // Leaving takes half a second: the key is absent one frame before and holds 1 one frame later.
    // OnBack saves 1, OnHome 0.
    run(0.5 - 1.0 / 60);
    EXPECT_FALSE(hasKey("MainButtonType"));
    frames(1);
    EXPECT_EQ(saved("MainButtonType"), 1);
    EXPECT_EQ(rt.findComponent<LoadingCtrl>()->loadSceneName, "Main");
}

TEST_F(TraceScene, HomeLeavesForTheMainButtonsHalfASecondLater) {
    openFirstStroke();
    control->OnHome();
    run(0.5);
    EXPECT_EQ(saved("MainButtonType"), 0);
    // The loading display is set to 1 second (viewTime_LoadingAni), so 1.1 seconds leaves a small
    // margin for the change of scene.
    run(1.1);
    EXPECT_EQ(rt.sceneName(), "Main");
}

TEST_F(TraceScene, SoundSpeaksTheOpenLetterAndGuideShowsItAgainWhileTheLetterWaits) {
    openFirstStroke();
    auto* speech = trace()->get<engine::AudioSource>();
    // Taken after the demonstration, so only the play caused by OnSound is counted.
    const int spoken = speech->playCount();
    control->OnSound();
    EXPECT_EQ(speech->playCount(), spoken + 1);
    control->OnGuide();
    // Checked with no frame in between: OnGuide blocks the buttons and takes the finger away
    // within the call, so a second press cannot slip in.
    EXPECT_FALSE(control->isTouchButton);
    EXPECT_FALSE(letter()->isInputUser);
    EXPECT_TRUE(letter()->isSequenceRunning("StartGuideAni"));
}

TEST_F(TraceScene, TheRateIsMeasuredOnlyWhenTheMenuHasNotAndIsLoggedBeforeItsClass) {
    struct Case {
        int w, h;
        // 0 means not measured yet, so the controller divides width by height. Any other value is
        // kept: 1.6 on a 1920 x 1080 screen gives 16:10 and 800 x 665, not the 16:9 result.
        float preset;
        const char* number;
        const char* name;
        engine::Vec2 reference;
    };
    const Case cases[] = {{1920, 1080, 0, "1.7777778", "16:9", {1920, 1080}},
                          {1920, 1080, 1.6f, "1.6", "16:10", {800, 665}},
                          {1024, 768, 0, "1.3333334", "4:3", {1200, 800}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt.app().screenWidth = c.w;
        rt.app().screenHeight = c.h;
        // A static member outlives the scene, so each case must set it, or it would keep the rate
        // of the case before.
        MainTouchControl::screenRate = c.preset;
        log->clear();
        load();
        EXPECT_FLOAT_EQ(MainTouchControl::screenRate, c.preset != 0 ? c.preset : static_cast<float>(c.w) / c.h);
        std::vector<std::string> lines;
        for (auto& r : log->records()) lines.push_back(r.text);
        // Matches the whole line, and the class name must be the very next record. Both iterators
        // are checked against the end before the second is read.
        auto number = std::find(lines.begin(), lines.end(), c.number);
        ASSERT_NE(number, lines.end());
        ASSERT_NE(number + 1, lines.end());
        EXPECT_EQ(*(number + 1), c.name);
        EXPECT_EQ(control->CanvasScale->referenceResolution, c.reference);
    }
    EXPECT_EQ(control->MCam->viewport(), (engine::ViewportRect{0, 0.126f, 1, 0.75f}));
}

TEST_F(TraceScene, EnglishAndVietnameseTextsComeFromTheTableAtTheirSizesAndPlaces) {
    struct Case {
        const char* device;
        std::string table, scene;
        const char* caption;  // text 1
        const char* font1;
        int size0, size1, size2;
        float x;  // of every text, from the language's positions
    };
    // Korean keeps the texts, font and size 30 built into the scene. English and Vietnamese change
    // texts 0 and 1 to 45 or 55, while text 2 stays at 30. The last two rows differ only in table
    // and scene name, which shows that these choose the caption.
    const Case cases[] = {
        {"Korean", "trace_00", "trace1", "글1", "", 30, 30, 30, 0},
        {"English", "trace_00", "trace1", "14 basic consonants", "NanumSquareRoundB", 45, 45, 30, 10},
        {"Vietnamese", "trace_00", "trace1", "14 phụ âm cơ bản", "DejaVuSans-Bold", 55, 55, 30, 20},
        {"Vietnamese", "trace_02", "trace3", "5 phụ âm đôi và 11 nguyên âm ghép", "DejaVuSans-Bold", 55, 55, 30, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + c.scene);
        // Set before load(), so the scene already starts in this language.
        rt.app().systemLanguage = c.device;
        load({.table = c.table, .tableScene = c.scene});
        frames(1);
        auto text = [&](int i) { return control->TMtext[i]->get<engine::UiText>(); };
        EXPECT_EQ(text(1)->text, c.caption);
        EXPECT_EQ(text(1)->font ? text(1)->font->name : "", c.font1);
        EXPECT_EQ(text(0)->fontSize, c.size0);
        EXPECT_EQ(text(1)->fontSize, c.size1);
        EXPECT_EQ(text(2)->fontSize, c.size2);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(control->TMtext[i]->get<engine::UiRect>()->anchoredPosition.x, c.x) << i;
    }
}

TEST_F(TraceScene, TheTitleTakesTheKoreanSizeInKoreanAndTheOtherSizeInEveryOtherLanguage) {
    for (const char* device : {"Korean", "English", "Vietnamese"}) {
        SCOPED_TRACE(device);
        rt.app().systemLanguage = device;
        // Loads the project's own scene instead of the built one, which has no
        // TraceTitleSizeControl. control stays null here, so helpers that use it cannot be called.
        ASSERT_TRUE(rt.loadSceneNow(std::string("HangulTrace_02")));
        frames(1);
        auto* sizer = rt.findComponent<TraceTitleSizeControl>();
        ASSERT_NE(sizer, nullptr);
        auto* title = sizer->TitleObj.get();
        const bool korean = std::string(device) == "Korean";
        EXPECT_EQ(title->get<engine::UiRect>()->size, korean ? sizer->KorTitleSize : sizer->EngTitleSize);
        // Any device other than Korean or English falls to _vi, which is right only for the three
        // listed above; a fourth language needs its own branch.
        const std::string suffix = korean ? "_ko" : std::string(device) == "English" ? "_en" : "_vi";
        EXPECT_EQ(title->get<engine::UiImage>()->sprite->name, "trace_title_02" + suffix);
    }
}

}  // namespace
