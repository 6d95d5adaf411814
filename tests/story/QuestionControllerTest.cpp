/*
 * Two question controllers are run through their dialogs, touch waits and idle times. The first
 * leads itself from the opening to the question and, after three right replies, to the end; the
 * second only notes that a dialog finished and waits for the next call. SetUp builds a root with
 * dialogs and a hidden hand, adds the controller and steps one frame. Tests then play the
 * content's part by calling ActiveDialog and IsActiveTouchWait, or by sending touches, and read
 * the state, the hand and the log.
 */
#include <gtest/gtest.h>

#include "StoryFixture.hpp"
#include "story/GameController_000_c1_game1.hpp"
#include "story/GameController_e000_w1_game1.hpp"

namespace {

using Loop = GameController_000_c1_game1::SCENE_TYPE;
using Twin = GameController_e000_w1_game1::SCENE_TYPE;

class QuestionLoopTest : public StoryTest {
  protected:
    void SetUp() override {
        root = &makeRoot();
        control = &root->add<GameController_000_c1_game1>();
        control->DialogData = dialogs(*root, 10);
        hand = &child(*root, "Hand");
        hand->setActive(false);
        control->EffHandTouch = {hand->ref()};
        rt.frame(1.0 / 60);
    }
    // Waits up to 300 frames, which is 5 s, for the hand that marks the question as open. A failed
    // ASSERT leaves this helper only, not the calling test.
    void untilHand() {
        for (int i = 0; i < 300 && !hand->activeSelf(); ++i) rt.frame(1.0 / 60);
        ASSERT_TRUE(hand->activeSelf());
    }
    // The content's judgement of a right answer.
    void answer(Loop reply) {
        // Closing the touch wait comes first and hides the hand at once, while the reply dialog
        // starts 0.2 s later.
        control->IsActiveTouchWait(false);
        control->ActiveDialog(reply, 0.2f);
    }
    engine::Object* root = nullptr;
    engine::Object* hand = nullptr;
    GameController_000_c1_game1* control = nullptr;
};

// Success01 and Success02 count alike towards the three replies, so the order used here mixes
// them.
TEST_F(QuestionLoopTest, ThreeRepliesClearAndEndWhicheverReplyEachUsed) {
    control->GameStart();
    const Loop replies[] = {Loop::Success02, Loop::Success01, Loop::Success02};
    for (Loop reply : replies) {
        untilHand();
        EXPECT_EQ(control->sceneType, Loop::Question01);
        answer(reply);
        EXPECT_FALSE(hand->activeSelf());
        run(0.8);
    }
    run(1.2);
    EXPECT_EQ(control->SuccessCount, 3);
    EXPECT_EQ(control->sceneType, Loop::TheEnd);
    EXPECT_TRUE(logsInOrder(
        {"ActiveDialog type=Start01", "ActiveDialog type=Question01", "EffHandTouch Enable index=0",
         "EffHandTouch Disable Index=0", "ActiveDialog type=Success02", "ActiveDialog type=Question01",
         "ActiveDialog type=Success01", "ActiveDialog type=Question01", "ActiveDialog type=Success02",
         "ActiveDialog type=Clear", "ActiveDialog type=GameEnd"}));
    EXPECT_EQ(countLogged("StoryDialog :: Dialog_9 finished"), 1);
    EXPECT_FALSE(control->isStart_WaitTime);
    // The story reached TheEnd through GameEnd without logging the closing line, so this direct
    // call accounts for the single one.
    control->ActiveDialog(Loop::TheEnd);
    EXPECT_EQ(countLogged("Game End~~~~~~~~~~~~~~~"), 1);
}

TEST_F(QuestionLoopTest, IdleQuestionRemindsKeepsTheHandThenAutoAnswers) {
    control->GameStart();
    untilHand();
    // Idle time has two steps. At 10 s the reminder plays but state and hand stay; at 15 s the
    // automatic answer becomes the state and takes the hand away.
    run(10.1);
    EXPECT_EQ(countLogged("ActiveDialog type=Wait01"), 1);
    EXPECT_EQ(control->sceneType, Loop::Question01);
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_GT(control->playTime, 10.0f);
    run(5.0);
    EXPECT_EQ(countLogged("ActiveDialog type=AutoWait01"), 1);
    EXPECT_EQ(control->sceneType, Loop::AutoWait01);
    EXPECT_FALSE(hand->activeSelf());
    run(0.6);
    EXPECT_TRUE(control->isActiveStart);
}

TEST_F(QuestionLoopTest, AnActiveChildNeverGetsTheAutoAnswerAndFailsChangeNothing) {
    control->GameStart();
    untilHand();
    // A wrong answer every 8 s: the content shows its own fail and starts a new idle stretch.
    for (int i = 0; i < 4; ++i) {
        // 32 s pass in total, far beyond both limits, but each fail resets the idle time after 8
        // s, so neither the reminder at 10 s nor the automatic answer is reached.
        run(8.0);
        control->ActiveDialog(i % 2 ? Loop::fail02 : Loop::fail01);
        control->IsActiveTouchWait(true);
        EXPECT_EQ(control->sceneType, Loop::Question01);
        EXPECT_EQ(control->waitTime, 0.0f);
    }
    EXPECT_EQ(countLogged("ActiveDialog type=Wait01"), 0);
    EXPECT_EQ(countLogged("ActiveDialog type=AutoWait01"), 0);
    EXPECT_TRUE(control->isStart_WaitTime);
}

// Unlike the first controller, this one takes a single hand reference and eleven dialogs. It also
// follows touches on objects, so the root needs a target at the origin and a second object two
// units to the right.
class QuestionTwinTest : public StoryTest {
  protected:
    void SetUp() override {
        root = &makeRoot();
        right = &target(*root, "Right", {0, 0, 0});
        target(*root, "Cloud", {2, 0, 0}, false);
        control = &root->add<GameController_e000_w1_game1>();
        control->DialogData = dialogs(*root, 11);
        hand = &child(*root, "Hand");
        hand->setActive(false);
        control->EffHandTouch = hand->ref();
        rt.frame(1.0 / 60);
    }
    engine::Vec2 at(engine::Vec3 p) { return screenOf(*root->get<engine::Camera>(), p); }
    engine::Object* root = nullptr;
    engine::Object* right = nullptr;
    engine::Object* hand = nullptr;
    GameController_e000_w1_game1* control = nullptr;
};

TEST_F(QuestionTwinTest, TouchesOpenAfterTheQuestionAndATargetIsHeldUntilReleased) {
    control->ActiveDialog(Twin::Start01, 0.1f);
    run(0.8);
    // Only notes the end of its dialogs: no next step by itself, and no touches before the question.
    EXPECT_EQ(control->sceneType, Twin::Start01);
    EXPECT_TRUE(control->isActiveStart);
    tap(at({0, 0, 0}));
    EXPECT_FALSE(control->isMove);
    control->ActiveDialog(Twin::Question01);
    run(0.6);
    EXPECT_TRUE(control->isInputUser);
    // A tap on the cloud is not accepted, and input stays open for another try.
    tap(at({2, 0, 0}));
    EXPECT_TRUE(control->isInputUser);

    // The touch is sent in phases here, not as a tap, so that the held state between Began and
    // Ended can be checked. Accepting the target closes input at once.
    engine::Touch t;
    t.phase = engine::TouchPhase::Began;
    t.position = at({0, 0, 0});
    rt.input().addTouch(t);
    rt.frame(1.0 / 60);
    EXPECT_TRUE(control->isMove);
    EXPECT_FALSE(control->isInputUser);
    EXPECT_EQ(control->hitObject.get(), right);
    t.phase = engine::TouchPhase::Ended;
    rt.input().addTouch(t);
    rt.frame(1.0 / 60);
    EXPECT_FALSE(control->isMove);

    // Fail dialogs show without changing the state; the end settles in TheEnd.
    control->ActiveDialog(Twin::Fail02);
    EXPECT_TRUE(control->DialogData[7].get()->activeSelf());
    EXPECT_EQ(control->sceneType, Twin::Question01);
    control->ActiveDialog(Twin::GameEnd);
    EXPECT_EQ(control->sceneType, Twin::TheEnd);
    EXPECT_TRUE(control->DialogData[10].get()->activeSelf());
}

TEST_F(QuestionTwinTest, IdleTimeCountsInTheOpeningState) {
    struct Case {
        Twin state;
        int reminders;
    };
    // This controller counts idle time in the opening state and not during the question, so only
    // Start01 brings the reminder and the automatic answer.
    for (const Case c : {Case{Twin::Question01, 0}, Case{Twin::Start01, 1}}) {
        // The framework has already run SetUp once before the body. Calling it again gives each
        // case a new root, controller and hand, and points the members at them.
        SetUp();
        log->clear();
        control->ActiveDialog(c.state);
        control->IsActiveTouchWait(true);
        run(10.2);
        EXPECT_EQ(countLogged("ActiveDialog type=Wait01"), c.reminders);
        run(5.0);
        EXPECT_EQ(countLogged("ActiveDialog type=AutoWait"), c.reminders);
        // The hand stays up in the question, where nothing answers for the child; in the opening
        // state the automatic answer has hidden it.
        EXPECT_EQ(hand->activeSelf(), c.reminders == 0);
    }
}

}  // namespace
