/*
 * Plays the witch touch stories on scenes built in code and checks the controllers through their
 * state, the objects shown and the order of the log lines. The typed tests run the same story
 * against two single-touch controllers, with Family supplying the dialog slots and scene types in
 * which they differ; a second fixture covers the controller with several items. A test builds the
 * scene, calls GameStart, waits until isInputUser says touches are taken, and then taps, idles or
 * sends the hand. Times are simulated, so the run lengths are chosen around the dialogs' 0.5 s
 * default and the hint delays.
 */
#include <gtest/gtest.h>

#include "StoryFixture.hpp"
#include "engine/anim/ClipPlayer.hpp"
#include "story/WitchMultiTouchController.hpp"
#include "story/WitchOneTouchController.hpp"
#include "story/WitchTouchController.hpp"

namespace {

using engine::Object;
using engine::Vec3;

// Plain pointers into objects the runtime owns: they are of no use once root has been destroyed,
// so a test that rebuilds the scene takes a new Single.
template <typename T>
struct Single {
    T* control = nullptr;
    Object* root = nullptr;
    Object* item = nullptr;
    Object* hand = nullptr;
    Object* glow = nullptr;
    Object* star = nullptr;
    Object* point = nullptr;
};

// The differences between the two single-touch controllers that the tests read.
template <typename T>
struct Family;
// kSlots is the size of DialogData, and kReply, kReminder and kAuto are indexes into it; the
// closing dialog is the last slot. kTouching is the scene type in which the controller waits for a
// touch.
template <>
struct Family<WitchTouchController> {
    static constexpr int kSlots = 5, kReply = 1, kReminder = 2, kAuto = 3;
    static constexpr auto kTouching = WitchTouchScene::Start;
    static constexpr const char* kRequestLine = nullptr;  // no request dialog
};
template <>
struct Family<WitchOneTouchController> {
    // One slot more than the other family, which moves the reply, reminder and auto-hint indexes
    // up by one.
    static constexpr int kSlots = 6, kReply = 2, kReminder = 3, kAuto = 4;
    static constexpr auto kTouching = WitchOneTouchScene::TouchWait;
    static constexpr const char* kRequestLine = "Game TouchWait~~~~~~~~~~~~~~~";
};

// The typed tests reach these members through this->, because there the fixture is a base class
// that depends on the type parameter.
template <typename T>
class WitchSingleTest : public StoryTest {
  protected:
    // Sets up the scene and then runs one frame, after which the controller has hidden the hand,
    // glow and star. DialogData and pointAutoSelected are filled in before that frame.
    Single<T> build() {
        Single<T> s;
        s.root = &this->makeRoot();
        s.hand = &this->makeHand(*s.root, "UI_effhand_touch");
        s.glow = &this->child(*s.root, "Rura_Touch_Wait_eff_big");
        s.star = &this->child(*s.root, "eff_starstamp_scale");
        // Away from the item at the origin, so a star stamped at its own place can be told from
        // one stamped on the item.
        s.star->transform().setPosition({2, 1, 0});
        // Starts untagged and with its collider off; by the time touches are taken the controller
        // must have made it a target that can be hit.
        s.item = &this->target(*s.root, "CheckBox", {0, 0, 0}, false);
        s.item->template get<engine::BoxCollider>()->setEnabled(false);
        s.point = &this->makeHand(*s.root, "AutoPoint");
        s.point->transform().setPosition({1, 0, 0});
        s.control = &s.root->template add<T>();
        s.control->DialogData = this->dialogs(*s.root, Family<T>::kSlots);
        s.control->pointAutoSelected = s.point->ref();
        this->rt.frame(1.0 / 60);
        return s;
    }
    // Until the hand and glow are up and touches are taken.
    void open(Single<T>& s) {
        s.control->GameStart();
        // At most 300 frames, 5 s of story time, so a controller that never opens fails the test
        // instead of hanging it.
        for (int i = 0; i < 300 && !s.control->isInputUser; ++i) this->rt.frame(1.0 / 60);
        // A failed ASSERT leaves just this helper; the calling test carries on.
        ASSERT_TRUE(s.control->isInputUser);
    }
    engine::Vec2 centre(Single<T>& s, Vec3 at = {0, 0, 0}) {
        return this->screenOf(*s.root->template get<engine::Camera>(), at);
    }
    // Counts shown stars by name rather than looking at s.star, so a second stamp on the same root
    // would show up as 2.
    int stars(Single<T>& s) {
        int n = 0;
        for (Object* c : s.root->children())
            if (c->name() == "eff_starstamp_scale" && c->activeSelf()) ++n;
        return n;
    }
};

using SingleTypes = ::testing::Types<WitchTouchController, WitchOneTouchController>;
TYPED_TEST_SUITE(WitchSingleTest, SingleTypes);

// Follows one story from opening to closing: the touch must shut off input, hints and collider at
// once, and the reply must be over before the closing dialog appears.
TYPED_TEST(WitchSingleTest, TouchOnTheTargetStampsRepliesAndCloses) {
    auto s = this->build();
    EXPECT_FALSE(s.hand->activeSelf());
    EXPECT_FALSE(s.glow->activeSelf());
    EXPECT_FALSE(s.star->activeSelf());
    this->open(s);
    EXPECT_TRUE(s.hand->activeSelf());
    EXPECT_TRUE(s.glow->activeSelf());
    EXPECT_EQ(s.item->tag(), "TargetPoint");
    EXPECT_EQ(s.control->sceneType, Family<TypeParam>::kTouching);

    this->tap(this->centre(s));
    EXPECT_EQ(s.control->sceneType, TypeParam::SCENE_TYPE::Success);
    EXPECT_FALSE(s.control->isInputUser);
    EXPECT_FALSE(s.hand->activeSelf());
    EXPECT_FALSE(s.glow->activeSelf());
    EXPECT_FALSE(s.item->template get<engine::BoxCollider>()->enabled());
    EXPECT_EQ(this->stars(s), 1);
    // 1.7 s after the tap the 0.5 s reply has ended, while the closing dialog, also 0.5 s long, is
    // still up to be seen.
    this->run(1.0);
    this->run(0.5 + 0.1 + 0.1);
    EXPECT_EQ(s.control->sceneType, TypeParam::SCENE_TYPE::GameEnd);
    EXPECT_TRUE(s.control->DialogData.back().get()->activeSelf());
    std::vector<std::string> expected = {"ActiveDialog type=Start",
                                         "Game Start~~~~~~~~~~~~~~~",
                                         "EffHandTouch Enable",
                                         "CheckTouchInput :: Ray hit object=CheckBox",
                                         "EffHandTouch Disable",
                                         "EffTouchWait Disable",
                                         "Game End :: effectSelected....Position is effectSelected-Position",
                                         "ActiveDialog type=Success",
                                         "Success~~~~~~~~~~~~~~~",
                                         "ActiveDialog type=GameEnd",
                                         "Game End~~~~~~~~~~~~~~~"};
    // Position 2 is right after "Game Start" and before the hand is enabled. logsInOrder allows
    // other lines in between, so the list needs just the ones whose order matters.
    if (Family<TypeParam>::kRequestLine)
        expected.insert(expected.begin() + 2, Family<TypeParam>::kRequestLine);
    EXPECT_TRUE(this->logsInOrder(expected));
    // The target cannot be touched twice.
    this->tap(this->centre(s));
    EXPECT_EQ(this->countLogged("Success~~~~~~~~~~~~~~~"), 1);
    EXPECT_EQ(this->stars(s), 1);
}

TYPED_TEST(WitchSingleTest, StarAtTheItemWhenAsked) {
    auto s = this->build();
    this->open(s);
    // Set after the opening, and the item is moved too, so the controller has to read both when
    // the touch comes. The new place differs from the star's own x of 2.
    s.control->isItemPosition_EffetSelected = true;
    s.item->transform().setPosition({0.2f, 0.1f, 0});
    this->tap(this->centre(s, {0.2f, 0.1f, 0}));
    EXPECT_EQ(this->countLogged("Position is Item-Position"), 1);
    for (Object* c : s.root->children())
        if (c->name() == "eff_starstamp_scale" && c->activeSelf()) {
            EXPECT_NEAR(c->transform().position().x, 0.2f, 1e-4f);
        }
}

// Touches that must change nothing: the hand and the glow stay, the story waits on.
TYPED_TEST(WitchSingleTest, TouchesThatDoNothing) {
    struct Case {
        const char* what;
        bool paused;
        bool untagged;
        Vec3 at;
    };
    const Case cases[] = {
        {"an object that is not a target", false, true, {0, 0, 0}},
        {"a touch on nothing", false, false, {3, 1.5f, 0}},
        {"a touch while paused", true, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = this->build();
        this->open(s);
        // The camera looks along +z from z = -10, so a box at z = -1 stands in front of the item
        // and takes the ray first: an untagged object shields the target behind it.
        if (c.untagged) this->target(*s.root, "Cloud", {0, 0, -1}, false);
        if (c.paused) this->rt.time().timeScale = 0;
        this->tap(this->centre(s, c.at));
        // The cases share one runtime, so the pause must not leak into the next one.
        this->rt.time().timeScale = 1;
        EXPECT_EQ(s.control->sceneType, Family<TypeParam>::kTouching);
        EXPECT_TRUE(s.control->isInputUser);
        EXPECT_TRUE(s.hand->activeSelf());
        EXPECT_TRUE(s.glow->activeSelf());
        // Removes this scene so that the next case starts with a single controller and a single
        // item.
        this->rt.destroy(*s.root);
        this->rt.frame(1.0 / 60);
    }
}

// The runs bracket the two hints: no reminder by 9 s, one by 11 s, and with HINT2_WAITTIME at 3
// the auto hint by 14.1 s. isSwiperHint is true from the reminder until the auto hint begins.
TYPED_TEST(WitchSingleTest, IdleChildGetsTheReminderThenTheAutoHint) {
    auto s = this->build();
    s.control->HINT2_WAITTIME = 3;
    s.control->GameStart();
    this->run(9.0);
    EXPECT_EQ(this->countLogged("ActiveDialog type=Wait01"), 0);
    this->run(2.0);
    EXPECT_EQ(this->countLogged("ActiveDialog type=Wait01"), 1);
    EXPECT_EQ(s.control->sceneType, Family<TypeParam>::kTouching);
    EXPECT_TRUE(s.control->isSwiperHint);
    EXPECT_TRUE(s.hand->activeSelf());
    this->run(3.1);
    EXPECT_EQ(this->countLogged("ActiveDialog type=AutoWait01"), 1);
    EXPECT_FALSE(s.control->isSwiperHint);
    // The dialog before the auto hint plays, then the hint touches for the child.
    EXPECT_FALSE(s.hand->activeSelf());
    // Long enough for the 0.5 s auto dialog to finish; success then comes without a tap.
    this->run(1.0);
    EXPECT_TRUE(this->logsInOrder(
        {"ActiveDialog type=Wait01", "Dialog_" + std::to_string(Family<TypeParam>::kReminder) + " finished",
         "ActiveDialog type=AutoWait01", "Dialog_" + std::to_string(Family<TypeParam>::kAuto) + " finished",
         "Success~~~~~~~~~~~~~~~"}));
    EXPECT_EQ(this->stars(s), 1);
}

TYPED_TEST(WitchSingleTest, WithoutAutoDialogTheHintFollowsTheReminderAtOnce) {
    auto s = this->build();
    s.control->HINT2_WAITTIME = 0;
    // An empty slot must not stall the story: the controller logs that the scene is null and goes
    // straight on to the hint.
    s.control->DialogData[Family<TypeParam>::kAuto] = nullptr;
    s.control->GameStart();
    this->run(11.0);
    ASSERT_EQ(this->countLogged("ActiveDialog type=Wait01"), 1);
    EXPECT_EQ(this->countLogged("AutoHint Start..............This Scene is Null...."), 1);
    EXPECT_EQ(s.control->sceneType, TypeParam::SCENE_TYPE::Success);
    // The reminder and the hint came one fixed step apart.
    const auto& records = this->log->records();
    // Starting both at -1 makes the strict comparison below fail if neither line was logged.
    double reminder = -1, hint = -1;
    for (const auto& r : records) {
        if (r.text == "ActiveDialog type=Wait01") reminder = r.time;
        if (r.text == "ActiveDialog type=AutoWait01") hint = r.time;
    }
    EXPECT_GT(hint, reminder);
    // One fixed step of 0.02 s plus one frame of 1/60 s, about 0.037 s, with a little room for
    // rounding.
    EXPECT_LE(hint - reminder, 0.02 + 1.0 / 60 + 1e-6);
}

TYPED_TEST(WitchSingleTest, TouchDuringTheReminderIsTaken) {
    auto s = this->build();
    s.control->HINT2_WAITTIME = 5;
    // 3 s instead of 0.5 keeps the reminder on screen at 11 s, and the 5 s HINT2_WAITTIME keeps
    // the auto hint from getting in before the tap.
    s.control->DialogData[Family<TypeParam>::kReminder].get()->template get<StoryDialog>()->showTime = 3;
    s.control->GameStart();
    this->run(11.0);
    ASSERT_TRUE(s.control->DialogData[Family<TypeParam>::kReminder].get()->activeSelf());
    this->tap(this->centre(s));
    EXPECT_EQ(s.control->sceneType, TypeParam::SCENE_TYPE::Success);
}

// MoveHand plays in two stages of about a second: the hand glides to AutoPoint at x = 1 without
// its tap effect, then the hand there taps and success follows. The checks at 1.05 s and 2.1 s
// fall just after each stage.
TYPED_TEST(WitchSingleTest, TheHandGlidesRestsAndTouches) {
    auto s = this->build();
    this->open(s);
    s.control->MoveHand();
    EXPECT_FALSE(s.hand->findChild("UI_effhand_eff_01")->activeSelf());
    this->run(1.05);
    // Arrived: the gliding hand goes, the hand on the target taps.
    EXPECT_FALSE(s.hand->activeSelf());
    EXPECT_NEAR(s.hand->transform().position().x, 1.0f, 1e-4f);
    EXPECT_TRUE(s.point->findChild("UI_effhand_eff_01")->activeSelf());
    EXPECT_TRUE(s.point->findChild("UI_effhand")->template get<engine::ClipPlayer>()->isPlaying());
    EXPECT_NE(s.control->sceneType, TypeParam::SCENE_TYPE::Success);
    this->run(1.05);
    EXPECT_FALSE(s.point->activeSelf());
    EXPECT_EQ(s.control->sceneType, TypeParam::SCENE_TYPE::Success);
}

// The content sends the hand while the auto-hint dialog still speaks: the hand touches first, and the
// closing dialog still waits for the reply.
TYPED_TEST(WitchSingleTest, AHandSentDuringTheAutoHintDialogStillGetsTheReplyFirst) {
    auto s = this->build();
    s.control->HINT2_WAITTIME = 0;
    // At 4 s the auto dialog is still speaking when MoveHand is called.
    s.control->DialogData[Family<TypeParam>::kAuto].get()->template get<StoryDialog>()->showTime = 4;
    this->open(s);
    this->run(10.5);
    ASSERT_EQ(s.control->sceneType, TypeParam::SCENE_TYPE::AutoWait01);
    s.control->MoveHand();
    this->run(2.1);
    EXPECT_EQ(s.control->sceneType, TypeParam::SCENE_TYPE::Success);
    this->run(4.0);
    EXPECT_TRUE(this->logsInOrder({"ActiveDialog type=AutoWait01", "ActiveDialog type=Success",
                                   "Dialog_" + std::to_string(Family<TypeParam>::kReply) + " finished",
                                   "ActiveDialog type=GameEnd"}));
    // The hand has already brought success, so the end of the auto dialog must not start it a
    // second time.
    EXPECT_EQ(this->countLogged("ActiveDialog type=Success"), 1);
}

TYPED_TEST(WitchSingleTest, GameStartAgainRestartsTheOpeningAndNonNeverCounts) {
    auto s = this->build();
    // Past the 11 s by which a started story has given its reminder: before GameStart no waiting
    // time builds up.
    this->run(12.0);
    EXPECT_EQ(s.control->waitTime, 0.0f);
    EXPECT_EQ(this->countLogged("ActiveDialog"), 0);
    s.control->GameStart();
    this->run(0.3);
    s.control->GameStart();
    this->run(0.3);
    // Shown afresh: it is still up 0.3 s after the second start although 0.6 s have passed.
    EXPECT_TRUE(s.control->DialogData[0].get()->activeSelf());
    EXPECT_EQ(this->countLogged("Game Start~~~~~~~~~~~~~~~"), 2);
}

// ---------------------------------------------------------------- several things to touch

class WitchMultiTest : public StoryTest {
  protected:
    // Two items at x = -1 and x = 1, each with a glow and star of its own. With sequential set,
    // replies go by the order of touches instead of by item. The test never fills touchItems; the
    // controller has done so by the end of the frame.
    void build(bool sequential = false) {
        root = &makeRoot();
        handObj = &this->makeHand(*root, "UI_effhand_touch");
        for (int i = 0; i < 2; ++i) {
            Object& item =
                target(*root, "CheckBox_" + std::to_string(i), {i == 0 ? -1.0f : 1.0f, 0, 0}, false);
            child(item, "Rura_Touch_Wait_eff_scale");
            child(item, "eff_starstamp_scale");
            items.push_back(&item);
        }
        control = &root->add<WitchMultiTouchController>();
        control->DialogData = dialogs(*root, 6);
        control->SuccessDialog = {dialog(*root, "Reply_A"), dialog(*root, "Reply_B")};
        control->isSelectIndex_Sequential = sequential;
        rt.frame(1.0 / 60);
    }
    // Unlike open(), this does not call GameStart, so it also serves to wait for touches to reopen
    // after a reply.
    void waitForTouches() {
        for (int i = 0; i < 300 && !control->isInputUser; ++i) rt.frame(1.0 / 60);
        ASSERT_TRUE(control->isInputUser);
    }
    engine::Vec2 at(int item) {
        return screenOf(*root->get<engine::Camera>(),
                        items[static_cast<size_t>(item)]->transform().position());
    }
    bool glowing(int item) {
        return items[static_cast<size_t>(item)]->findChild("Rura_Touch_Wait_eff_scale")->activeSelf();
    }

    Object* root = nullptr;
    Object* handObj = nullptr;
    // In the order of creation, which is also the order of selectIndex, isTouched and
    // SuccessDialog.
    std::vector<Object*> items;
    WitchMultiTouchController* control = nullptr;
};

// Touching an item plays its reply and returns to TouchWait while another is left; once
// successCount reaches the two items, the story goes to GameEnd instead.
TEST_F(WitchMultiTest, EachItemOnceThenTheClosingDialog) {
    build();
    EXPECT_EQ(control->touchItems.size(), 2u);
    EXPECT_EQ(control->GameCamera.size(), 2u);
    EXPECT_FALSE(glowing(0));
    control->GameStart();
    waitForTouches();
    EXPECT_TRUE(glowing(0));
    EXPECT_TRUE(glowing(1));
    EXPECT_EQ(countLogged("Game Start~~~~~~~~~~~~~~~"), 2);  // the request logs the opening line too

    tap(at(1));
    EXPECT_EQ(control->selectIndex, 1);
    EXPECT_EQ(control->isTouched, (std::vector<int>{0, 1}));
    // The item not touched loses its glow as well while the reply plays, and gets it back when
    // touches reopen.
    EXPECT_FALSE(glowing(0));
    run(0.9);
    // Reply by the item touched: item 1's.
    EXPECT_TRUE(root->findChild("Reply_B")->activeSelf());
    run(0.6);
    EXPECT_EQ(control->successCount, 1);
    EXPECT_EQ(control->sceneType, WitchOneTouchScene::TouchWait);
    waitForTouches();
    EXPECT_TRUE(glowing(0));
    EXPECT_FALSE(glowing(1));

    // The item already touched is not taken again.
    tap(at(1));
    EXPECT_EQ(control->sceneType, WitchOneTouchScene::TouchWait);
    EXPECT_TRUE(control->isInputUser);

    tap(at(0));
    run(0.9);
    EXPECT_TRUE(root->findChild("Reply_A")->activeSelf());
    run(0.8);
    EXPECT_EQ(control->successCount, 2);
    EXPECT_EQ(control->sceneType, WitchOneTouchScene::GameEnd);
    EXPECT_TRUE(control->DialogData[5].get()->activeSelf());
}

TEST_F(WitchMultiTest, SequentialRepliesFollowTheTouchOrder) {
    build(true);
    control->GameStart();
    waitForTouches();
    tap(at(1));
    // Item 1 is touched first, so the first reply plays; without the flag the same touch gives
    // Reply_B.
    run(0.9);
    EXPECT_TRUE(root->findChild("Reply_A")->activeSelf());
}

TEST_F(WitchMultiTest, TheAutoHintPicksAnItemNotTouchedOrGivesUp) {
    build();
    control->HINT2_WAITTIME = 0;
    control->DialogData[4] = nullptr;
    control->GameStart();
    waitForTouches();
    // With item 0 used up, the hint's random draw has one valid result left, item 1, which makes
    // the checks below exact.
    tap(at(0));
    run(1.5);
    waitForTouches();
    run(10.5);
    ASSERT_EQ(countLogged("AutoHint Start"), 1);
    EXPECT_EQ(control->selectIndex, 1);
    EXPECT_EQ(control->isTouched, (std::vector<int>{1, 1}));

    // Nothing left: the draws give up instead of freezing the game.
    control->SwiperHintStart();
    EXPECT_TRUE(logsInOrder({"CheckSwiperHint :: random Time Out...............",
                             "SwiperHintStart :: TargetPoint Index is Nothing.............selectIndex=-1"}));
    EXPECT_EQ(control->selectIndex, -1);
}

}  // namespace
