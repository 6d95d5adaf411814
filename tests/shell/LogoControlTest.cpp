/*
 * Plays the opening logo on a small scene and counts frames at 60 a second. The title pulses while
 * the train waits for its delay; the train's arrival starts the fade, and the end of the fade
 * leads to the scene Main. Pictures are chosen by the device's language when the scene loads.
 */
#include "ShellFixture.hpp"
#include "engine/app/Application.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/UiImage.hpp"
#include "shell/AppearUIObject.hpp"
#include "shell/LogoControl.hpp"

namespace {

// A small logo scene: title, train (slides 40 units in steps of 10, recoil 20% of 50), fade, voice.
std::string logoScene(const std::string& logoFields, const std::string& trainFields = "") {
    // Extra fields must begin with a comma, as they are appended to an open JSON object. They come
    // last, so a field that is already there, such as gapMove, appears twice and the later value
    // is the one meant to count.
    return R"({"objects": [)" + ShellFixture::overlay() + R"(,
        {"id": "voice", "components": [{"type": "AudioSource", "clip": "voice"}]},
        {"id": "title", "components": [{"type": "UiRect"}, {"type": "UiImage", "sprite": "v"}]},
        {"id": "train", "components": [{"type": "UiRect", "anchoredPosition": [-40, 5, 0], "size": [50, 20]},
             {"type": "UiImage"},
             {"type": "AppearUIObject", "isActiveAwake": false, "gapMove": 10, "posArrival": [0, 99, 0])" +
           trainFields + R"(}]},
        {"id": "fade", "components": [{"type": "UiRect"}, {"type": "UiImage", "color": [0, 0, 0, 0]}]},
        {"id": "logo", "components": [{"type": "LogoControl", "objTrain": "train", "objTitle": "title",
             "sndZumzumHangul": "voice", "scaleTitle": [1.2, 1.2, 1], "objFadeOut": "fade",
             "ChangeObj": ["title"], "KorSprite": ["k"], "EngSprite": ["e"])" +
           logoFields + "}]}]}";
}

class Logo : public ShellFixture {
protected:
    void load(const std::string& logoFields = "", const std::string& trainFields = "") {
        rt.scenes().registerText("Logo", logoScene(logoFields, trainFields));
        ASSERT_TRUE(rt.loadSceneNow("Logo"));
        logo = rt.findComponent<LogoControl>();
        title = rt.findPath("title");
    }
    LogoControl* logo = nullptr;
    engine::Object* title = nullptr;
};

TEST_F(Logo, PicturesFollowTheLanguageAndVietnameseKeepsTheScenesOwn) {
    // French stands for any language without pictures of its own here and gets the English one.
    const std::pair<const char*, const char*> cases[] = {{"Korean", "k"}, {"English", "e"}, {"French", "e"}, {"Vietnamese", "v"}};
    for (auto [language, sprite] : cases) {
        rt.app().systemLanguage = language;
        load();
        EXPECT_EQ(title->get<engine::UiImage>()->sprite->name, sprite) << language;
        EXPECT_EQ(logo->LanguageNumber, rt.prefs().getInt("Language"));
    }
}

TEST_F(Logo, TheTitlePulsesTwiceInFourHalfSecondTweensThenRestsAtScaleOne) {
    load();
    frames(1);  // first frame: the voice and the first tween start
    EXPECT_EQ(rt.findPath("voice")->get<engine::AudioSource>()->playCount(), 1);
    frames(29);
    EXPECT_NEAR(title->transform().localScale.x, 1.2f, 1e-4) << "up after 0.5 s (the tween's first step is in its start frame)";
    EXPECT_EQ(logo->count, 1);
    // 1 + 29 + 90 = 120 frames are four tweens of 30 frames each: up, down, up, down.
    frames(90);
    EXPECT_EQ(logo->count, 4);
    EXPECT_EQ(title->transform().localScale, engine::Vec3(1, 1, 1));
    EXPECT_EQ(rt.system<engine::TweenSystem>().countFor(*title), 0);
}

TEST_F(Logo, WithNoPulsesTheTitleGrowsOnceAndSnapsBack) {
    // The first tween runs even with a pulse count of 0; its end on frame 30 already puts the
    // scale back to 1.
    load(R"(, "maxCount_Title": 0)");
    frames(31);
    EXPECT_EQ(logo->count, 1);
    EXPECT_EQ(title->transform().localScale, engine::Vec3(1, 1, 1));
    frames(60);
    EXPECT_EQ(title->transform().localScale, engine::Vec3(1, 1, 1));
}

TEST_F(Logo, TheLargestPulseCountKeepsPulsingInsteadOfOverflowing) {
    load(R"(, "maxCount_Title": 2147483647)");
    // Four tweens end by frame 120, and one frame later the fifth must be running. Twice the pulse
    // count is 4294967294, which does not fit in an int.
    frames(121);
    EXPECT_EQ(logo->count, 4);
    EXPECT_EQ(rt.system<engine::TweenSystem>().countFor(*title), 1) << "2 x the count is past an int, and still more pulses";
    // Sets the counter to its upper limit; one more finished tween must leave it there instead of
    // wrapping to a negative number.
    logo->count = 2147483647;
    logo->EndScaleTitle();
    EXPECT_EQ(logo->count, 2147483647);
}

TEST_F(Logo, TheTrainEntersAfterItsDelayAndTheFadeTakesFortyFramesThenGoesHome) {
    load();
    auto* train = rt.findPath("train")->get<AppearUIObject>();
    frames(60);
    EXPECT_FALSE(train->isMove) << "delayTime_Train has not passed yet";
    frames(1);
    EXPECT_TRUE(train->isMove);
    // From the next frame: 4 steps in, 1 recoil back (10 units), 1 forward again.
    frames(6);
    EXPECT_TRUE(train->isAbleToTouch);
    EXPECT_TRUE(logo->isFadeOut) << "the logo notices in the same frame";
    auto* fade = rt.findPath("fade")->get<engine::UiImage>();
    EXPECT_NEAR(fade->color.a, 0.01f, 1e-6);
    // Each frame adds 0.01, and the first step was taken in the frame of arrival, so 39 more make
    // 0.40. The frame after that ends the fade and stores the button type.
    frames(39);
    EXPECT_NEAR(fade->color.a, 0.40f, 1e-5);
    // Asks for the key itself, because the value stored later is 0 and could be mistaken for a
    // missing entry.
    EXPECT_FALSE(rt.prefs().hasKey("MainButtonType"));
    frames(1);
    EXPECT_FALSE(logo->isFadeOut);
    EXPECT_NEAR(fade->color.a, 0.40f, 1e-5) << "never darker than 0.4";
    EXPECT_EQ(rt.prefs().getInt("MainButtonType"), 0);
    frames(59);
    EXPECT_EQ(rt.sceneName(), "Logo");
    frames(1);
    EXPECT_EQ(rt.sceneName(), "Main");
}

TEST_F(Logo, ATrainThatNeverArrivesKeepsTheLogoForever) {
    // With steps of 0 the train never gets nearer, so the logo goes on waiting; ten seconds of
    // frames change nothing.
    load("", R"(, "gapMove": 0)");
    frames(600);
    EXPECT_EQ(rt.sceneName(), "Logo");
    EXPECT_TRUE(logo->isCheck);
}

}  // namespace
