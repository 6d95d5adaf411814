/*
 * Runs small stories built in code and checks what StoryStage and StoryDialog do to the objects
 * around them. A stage acts when its story becomes active: it hides the scene's canvas and fits
 * the camera and canvas to the screen, and it gives the scene back once the closing dialog has
 * finished. A dialog also acts on becoming active, picking its words by language and silencing the
 * line its Speaker was saying. The tests therefore fill in the fields first, then activate the
 * object and advance time.
 */
#include <gtest/gtest.h>

#include "StoryFixture.hpp"
#include "engine/app/Application.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/UiRect.hpp"
#include "shell/PlayerPrefsDataControl.hpp"
#include "common/Speaker.hpp"
#include "story/StoryStage.hpp"

namespace {

TEST_F(StoryTest, TheSceneHidesWhileTheStoryIsUpAndComesBackAfterItsClosingDialog) {
    engine::Object& sceneCanvas = rt.createObject("Canvas");
    sceneCanvas.add<engine::Canvas>();
    auto& group = sceneCanvas.add<engine::CanvasGroup>();
    group.alpha = 0.8f;

    engine::Object& story = rt.createObject("Story_Test");
    // Kept inactive until closingDialog is set, so the stage already knows its dialog when it
    // comes up.
    story.setActive(false);
    auto closing = dialog(story, "Closing", 1.0f);
    story.add<StoryStage>().closingDialog = closing;
    story.setActive(true);
    // No frame has run since setActive, so the hiding has to happen during activation itself.
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_FALSE(group.blocksRaycasts);

    // A closing dialog that has not been shown yet must not end the story.
    run(0.5);
    ASSERT_TRUE(rt.findPath("Story_Test"));
    closing.get()->setActive(true);
    run(0.5);
    ASSERT_TRUE(rt.findPath("Story_Test"));
    // 0.5 + 0.6 = 1.1 s since the closing dialog appeared, just past its 1.0 s.
    run(0.6);
    EXPECT_FALSE(rt.findPath("Story_Test"));
    // The canvas gets back the 0.8 it had before, not a plain 1.
    EXPECT_FLOAT_EQ(group.alpha, 0.8f);
    EXPECT_TRUE(group.blocksRaycasts);
    EXPECT_TRUE(logsInOrder({"StoryStage :: Story_Test begins", "StoryDialog :: Closing finished",
                             "StoryStage :: Story_Test ends"}));
}

// The story's 16:9 picture stays whole: narrower screens widen the view to its width, wider ones keep
// its height; a world unit stays 100 canvas units.
TEST_F(StoryTest, TheStoryFitsItsPictureToTheScreen) {
    struct Case {
        int w, h;
        float halfHeight;
    };
    // The picture is 4.5 units high and 8 wide, so its half width is 4. At 1024x768 the aspect is
    // 4/3 and 4 / (4/3) = 3; at 1080x1920 it is 9/16, giving 4 * 16/9. The two wider shapes keep
    // 2.25.
    for (const Case c : {Case{1024, 768, 3.0f}, Case{1920, 1080, 2.25f}, Case{2340, 1080, 2.25f},
                         Case{1080, 1920, 4 * 16.0f / 9}}) {
        rt.app().screenWidth = c.w;
        rt.app().screenHeight = c.h;
        engine::Object& story = rt.createObject("Story");
        story.setActive(false);
        auto& camera = story.add<engine::Camera>();
        camera.orthographic = true;
        engine::Object& canvas = rt.createObject("Canvas", &story);
        auto& scaler = canvas.add<engine::CanvasScaler>();
        story.add<StoryStage>();
        story.setActive(true);
        EXPECT_NEAR(camera.orthographicSize, c.halfHeight, 1e-4f) << c.w << "x" << c.h;
        // The full height is twice halfHeight at 100 canvas units per world unit, so 3.0 gives
        // 600. The x stays 800 whatever the shape.
        EXPECT_NEAR(scaler.referenceResolution.y, c.halfHeight * 200, 1e-2f);
        EXPECT_EQ(scaler.referenceResolution.x, 800.0f);
        rt.destroy(story);
        rt.frame(1.0 / 60);
    }
}

TEST_F(StoryTest, ADialogSpeaksAndShowsTheChildsLanguage) {
    struct Case {
        int language;
        const char* text;
    };
    engine::Object& bubble = rt.createObject("Bubble");
    engine::Object& text = rt.createObject("Text", &bubble);
    text.add<engine::UiRect>();
    auto& words = text.add<engine::UiText>();
    bubble.setActive(false);
    auto& d = bubble.add<StoryDialog>();
    d.texts = {"안녕", "Hello", ""};
    d.showTime = 0.5f;
    // LanguageNum is static and outlives the test, so it is put back at the end. The loop uses
    // EXPECT, not ASSERT, so a failed check still reaches that line.
    const int saved = PlayerPrefsDataControl::LanguageNum;
    // A language without its own words falls back to Korean.
    for (const Case c : {Case{0, "안녕"}, Case{1, "Hello"}, Case{2, "안녕"}}) {
        PlayerPrefsDataControl::LanguageNum = c.language;
        // The words are chosen anew at each activation, before a frame runs.
        bubble.setActive(true);
        EXPECT_EQ(words.text, c.text);
        // 0.45 s is just inside the 0.5 s showTime and 0.55 s just outside. The bubble hiding
        // itself is what lets the next pass activate it again.
        run(0.45);
        EXPECT_TRUE(bubble.activeSelf());
        run(0.1);
        EXPECT_FALSE(bubble.activeSelf());
    }
    PlayerPrefsDataControl::LanguageNum = saved;
}

// One character never says two lines at once: a line begun while another still sounds cuts it, bubble
// and all, and the cut line going away later leaves the new one sounding.
TEST_F(StoryTest, ACharactersNewLineCutsTheOneItIsSaying) {
    engine::Object& witch = rt.createObject("Witch");
    auto& speaker = witch.add<Speaker>();
    // The clip is given nothing but a length, which sets how long the line sounds. The line is
    // hidden again before a frame runs, so it starts when the test shows it.
    auto line = [&](const std::string& name, double seconds) -> engine::Object& {
        engine::Object& o = rt.createObject(name);
        auto& source = o.add<engine::AudioSource>();
        auto& d = o.add<StoryDialog>();
        auto clip = std::make_shared<engine::AudioClip>();
        clip->length = seconds;
        d.voices = {clip};
        d.sndVoice = source.ref<engine::AudioSource>();
        d.speaker = speaker.ref<Speaker>();
        d.afterVoiceTime = 0;
        o.setActive(false);
        return o;
    };
    engine::Object& question = line("Question", 3);
    engine::Object& reply = line("Reply", 1);
    engine::Object& other = line("OtherWitch", 3);
    other.get<StoryDialog>()->speaker = {};  // someone else's line is not hers to cut
    question.setActive(true);
    other.setActive(true);
    run(0.5);
    // The old sound must stop within this call; its bubble is given until the next frame to go.
    reply.setActive(true);
    EXPECT_FALSE(question.get<engine::AudioSource>()->isPlaying());
    EXPECT_TRUE(reply.get<engine::AudioSource>()->isPlaying());
    run(1.0 / 60);
    EXPECT_FALSE(question.activeSelf()) << "the cut line's bubble goes with it";
    EXPECT_TRUE(log->contains("StoryDialog :: Question cut"));
    EXPECT_TRUE(reply.get<engine::AudioSource>()->isPlaying()) << "the cut line going away leaves the new one";
    EXPECT_TRUE(other.activeSelf());
    EXPECT_TRUE(other.get<engine::AudioSource>()->isPlaying());
    // A line that has ended is no longer cut by anything: the next line just begins.
    run(1.5);
    EXPECT_FALSE(reply.activeSelf());
    // The question was cut earlier, and that must not carry over: shown again, it plays as a new
    // line.
    question.setActive(true);
    run(0.5);
    EXPECT_TRUE(question.activeSelf());
    EXPECT_TRUE(question.get<engine::AudioSource>()->isPlaying());
}

}  // namespace
