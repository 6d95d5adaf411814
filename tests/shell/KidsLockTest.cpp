// The grown-up checks: the multiplication question in front of an outside link and the picture held
// for three seconds, each on a small scene of its own; then the real menu under random taps.

#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <random>
#include <set>

#include "ShellFixture.hpp"
#include "engine/app/Application.hpp"
#include "engine/core/Random.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/PointerEventSystem.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "shell/KidsLockControl.hpp"
#include "shell/KidsLockPopupCtrl.hpp"
#include "shell/MainTouchControl.hpp"

namespace {

// Common ground for the checks: a recording link opener, a small scene with a menu and two sounds,
// and a list of the addresses that were opened. Derived fixtures add their own objects to that
// scene or load another one.
class Checks : public ShellFixture {
  protected:
    Checks() {
        // Static fields outlive a scene and a test, so what an earlier test left in them has to go
        // before a menu is loaded.
        MainTouchControl::ResetStaticFields();
        // No browser starts: an address that reaches the opener is only noted in opened, and the
        // returned true reports success to the caller.
        rt.app().links.setOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The given text is spliced into the JSON array after a comma, so it must hold at least one
    // object and start without a comma of its own. It can refer to the ids menu, a and b, which
    // are declared ahead of it.
    void load(const std::string& objects) {
        rt.scenes().registerText("Lock",
                                 R"({"objects": [{"id": "menu", "components": [{"type": "MainTouchControl"}]},
            {"id": "a", "name": "A", "components": [{"type": "AudioSource", "clip": "voice"}]},
            {"id": "b", "name": "B", "components": [{"type": "AudioSource", "clip": "voice"}]}, )" +
                                     objects + "]}");
        std::string why;
        // A failed ASSERT leaves only this helper, not the test that called it; menu then stays
        // null.
        ASSERT_TRUE(rt.loadSceneNow("Lock", &why)) << why;
        menu = rt.findComponent<MainTouchControl>();
        frames(1);
    }
    MainTouchControl* menu = nullptr;
    std::vector<std::string> opened;
};

// ---------------------------------------------------------------- the multiplication question

class Multiplication : public Checks {
  protected:
    // Builds the lock inactive and leaves its first activation to show(), so the first question
    // comes about the same way as later ones. The question is declared before the answers, and
    // question() and label() rely on that order of children.
    void open(int buttons = 4) {
        std::string objects =
            R"({"id": "lock", "name": "KidsLock", "active": false, "components": [{"type": "KidsLockControl",
            "objGameController": "menu", "objQuestion": "question", "sndTouch": "a", "sndFail": "b",
            "textLinkURL": "https://example.org/shop", "objesAnswerButton": [)";
        for (int i = 0; i < buttons; ++i) objects += fmt::format(R"({}"answer{}")", i ? ", " : "", i);
        objects += R"(]}]},
            {"id": "question", "parent": "lock", "components": [{"type": "UiRect"}, {"type": "UiText"},
                {"type": "ScaleObject", "objScale": "question", "showTime": 0.4}]})";
        // Doubled braces are literal braces to fmt, and {0} repeats the same number: i = 2 gives
        // answer2 and, below it, label2, whose name is Txt_Name like that of the other labels.
        for (int i = 0; i < buttons; ++i)
            objects += fmt::format(
                R"(, {{"id": "answer{0}", "parent": "lock", "components": [{{"type": "UiRect"}}]}},
                {{"id": "label{0}", "name": "Txt_Name", "parent": "answer{0}", "components": [{{"type": "UiRect"}}, {{"type": "UiText"}}]}})",
                i);
        load(objects);
        lockObject = rt.findPath("KidsLock");
        lock = lockObject->get<KidsLockControl>();
        show();
    }
    // Plays the part of whoever opens the lock: the popup flag is raised by hand, so a test that
    // later finds it false knows that closing the lock cleared it. For a new question the lock
    // must have been inactive before.
    void show() {
        menu->isActivePopup = true;
        lockObject->setActive(true);
    }
    std::string question() const {
        return rt.findPath("KidsLock")->children()[0]->get<engine::UiText>()->text;
    }
    // Child 0 of the lock is the question, so answer i is child 1 + i.
    std::string label(int i) const {
        return lockObject->children()[1 + i]->findChild("Txt_Name")->get<engine::UiText>()->text;
    }
    engine::Object* lockObject = nullptr;
    KidsLockControl* lock = nullptr;
};

// Draws many questions and checks the same rules on each one. For 7 X 8 the product is 56, the
// range runs from 50 to 60, and the four labels are different numbers from 50 to 59, one of them
// 56.
TEST_F(Multiplication, EveryOpeningAsksTwoDifferentFactorsAndOffersTheProductsDecade) {
    open();
    std::set<std::string> questions;
    // Both starting values lie beyond any product of two factors from 2 to 9, so the first
    // question replaces them.
    int smallest = 100, largest = 0;
    for (int n = 0; n < 400; ++n) {
        const auto& q = lock->aryNumQuestion;
        ASSERT_EQ(q.size(), 2u);
        EXPECT_NE(q[0], q[1]);
        for (int f : q) EXPECT_TRUE(f >= 2 && f <= 9) << f;
        // numValue is one of the two factors, but it may stand on either side of the X.
        EXPECT_TRUE(q[0] == lock->numValue || q[1] == lock->numValue);
        const int product = q[0] * q[1];
        EXPECT_EQ(lock->rightAnswer, product);
        EXPECT_EQ(question(), fmt::format("{} X {} = ?", q[0], q[1]));
        // Integer division drops the last digit: 56 / 10 * 10 is 50, and a product of 6 gives 0,
        // so its answers are single digits.
        EXPECT_EQ(lock->startRandomAnswer, product / 10 * 10);
        EXPECT_EQ(lock->endRandomAnswer, product / 10 * 10 + 10);
        ASSERT_EQ(lock->aryNumAnswer.size(), 4u);
        // A set drops duplicates, so four entries left over means that no two buttons show the
        // same number.
        EXPECT_EQ(std::set<int>(lock->aryNumAnswer.begin(), lock->aryNumAnswer.end()).size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(lock->aryNumAnswer[i] / 10, product / 10);
            EXPECT_EQ(label(i), std::to_string(lock->aryNumAnswer[i]));
        }
        EXPECT_EQ(lock->aryNumAnswer[lock->rightAnswerIndex], product);
        EXPECT_TRUE(lock->isActiveTouch);
        smallest = std::min(smallest, product);
        largest = std::max(largest, product);
        questions.insert(question());
        // Hiding and showing again is what makes the next pass a new opening with a new question.
        lockObject->setActive(false);
        show();
    }
    // With different factors from 2 to 9 the extremes are 2 X 3 = 6 and 8 X 9 = 72. Reaching both
    // shows that the draw covers the ends of the range and doesn't just stay inside it.
    EXPECT_EQ(smallest, 6);
    EXPECT_EQ(largest, 72);
    // Texts are compared, so 3 X 4 and 4 X 3 count as two questions; 56 different texts are
    // possible.
    EXPECT_GT(questions.size(), 20u) << "a new question at every opening";
}

// Time is counted at 60 frames a second: the link opens on frame 60 and the lock closes on frame
// 90, and the frame before each is checked too, so a shift of one frame either way fails.
TEST_F(Multiplication, TheRightAnswerShowsTheProductOpensTheLinkOnceAfterASecondAndClosesHalfASecondLater) {
    open();
    const int right = lock->rightAnswerIndex;
    lock->OnTouchAnswer(right);
    // No frame passes between these taps, so the first answer must shut out further ones at once
    // and not at the next update.
    lock->OnTouchAnswer(right);  // a second tap: ignored
    lock->OnTouchAnswer((right + 1) % 4);
    EXPECT_EQ(countLogged("KidsLockControl :: OnTouchAnswer - index = "), 1);
    EXPECT_EQ(question(), fmt::format("{} X {} = {}", lock->aryNumQuestion[0], lock->aryNumQuestion[1],
                                      lock->rightAnswer));
    frames(59);
    EXPECT_TRUE(opened.empty());
    frames(1);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/shop"});
    frames(29);
    EXPECT_TRUE(lockObject->activeSelf());
    frames(1);
    EXPECT_FALSE(lockObject->activeSelf());
    EXPECT_FALSE(menu->isActivePopup);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(logged("Sound :: A plays voice"));
}

// The closing comes on frame 60 here, 10 + 49 + 1, with no half second after it as there is for a
// right answer.
TEST_F(Multiplication, AWrongAnswerPulsesTheQuestionOpensNothingAndClosesAfterASecond) {
    open();
    auto* question = lockObject->children()[0];
    // One step on, wrapping round at four, is a wrong button wherever the right one stands.
    lock->OnTouchAnswer((lock->rightAnswerIndex + 1) % 4);
    lock->OnTouchAnswer(lock->rightAnswerIndex);  // too late to count
    // The pulse is set to 0.4 seconds, which is 24 frames, so after 10 frames the question is
    // caught while it is still enlarged.
    frames(10);
    EXPECT_GT(question->transform().localScale.x, 1.01f) << "the question pulses";
    frames(49);
    EXPECT_TRUE(lockObject->activeSelf());
    frames(1);
    EXPECT_FALSE(lockObject->activeSelf());
    EXPECT_FALSE(menu->isActivePopup);
    // Two more seconds leave time for a delayed opening to show itself; a right answer opens its
    // link after one.
    frames(120);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(logged("Sound :: B plays voice"));
}

// The answer follows the closing within the same frame, when the lock may still be on its way out.
// Waiting 120 frames goes well past the 60 a link would take.
TEST_F(Multiplication, ClosingOpensNothingEvenWhenTheRightAnswerFollows) {
    open();
    lock->OnTouchClose();
    lock->OnTouchAnswer(lock->rightAnswerIndex);
    frames(120);
    EXPECT_TRUE(logged("KidsLockControl :: OnTouchClose..."));
    EXPECT_FALSE(lockObject->activeSelf());
    EXPECT_TRUE(opened.empty());
}

// A decade holds ten numbers, so eleven different answers can't be drawn. The lock must then
// refuse taps altogether, whatever value rightAnswerIndex holds.
TEST_F(Multiplication, MoreButtonsThanTheDecadeHoldsAskNothingThatCanBeAnswered) {
    open(11);
    EXPECT_TRUE(
        logged("KidsLockControl :: SetMultiplyValues - no answers could be drawn for 11 buttons........"));
    EXPECT_FALSE(lock->isActiveTouch);
    lock->OnTouchAnswer(lock->rightAnswerIndex);
    frames(120);
    EXPECT_TRUE(opened.empty());
}

// ---------------------------------------------------------------- the picture held for three seconds

class Pictures : public Checks {
  protected:
    // Gives picture g the name pic followed by g and a height of g * 10, so that a test can tell
    // from a sprite or a position alone which of the 24 was put in a slot.
    void SetUp() override {
        std::string images, gaps, names;
        for (int g = 0; g < 24; ++g) {
            images += fmt::format(R"({}"pic{}")", g ? ", " : "", g);
            gaps += fmt::format("{}{}", g ? ", " : "", g * 10);
        }
        // The sprites are registered ahead of load(), because the scene refers to them by name.
        for (int g = 0; g < 24; ++g) {
            auto s = std::make_shared<engine::Sprite>();
            s->name = "pic" + std::to_string(g);
            rt.assets().add(s);
        }
        // The sub board starts with the text "old" so that clearing it can be seen. The button
        // named passed calls OnTouch_Main with 4 on the menu, which lets a test read from
        // mainButtonType that a completed hold pressed it.
        load(
            R"({"id": "holder", "components": [{"type": "KidsLockPopupCtrl", "textBoard": "board", "textSubBoard": "sub",
                   "panelMain": "panel", "objSelect": ["s0", "s1", "s2"], "selectImages": [)" +
            images + R"(], "selectImages_GapY": [)" + gaps +
            R"(], "sndRight": "a", "sndWrong": "b", "panelProgress": "progress",
                   "changeBar": "bar", "objGameController": "menu", "btnSuccess": "passed"}]},
            {"id": "panel", "parent": "holder", "active": false},
            {"id": "board", "parent": "panel", "components": [{"type": "UiRect"}, {"type": "UiText"}]},
            {"id": "sub", "parent": "panel", "components": [{"type": "UiRect"}, {"type": "UiText", "text": "old"}]},
            {"id": "s0", "parent": "panel", "components": [{"type": "UiRect"}, {"type": "UiImage"}]},
            {"id": "s1", "parent": "panel", "components": [{"type": "UiRect"}, {"type": "UiImage"}]},
            {"id": "s2", "parent": "panel", "components": [{"type": "UiRect"}, {"type": "UiImage"}]},
            {"id": "progress", "parent": "panel", "components": [{"type": "UiRect"}]},
            {"id": "bar", "parent": "progress", "components": [{"type": "UiRect"}, {"type": "UiImage"}]},
            {"id": "passed", "components": [{"type": "Button", "onClick": [{"target": "menu", "component": "MainTouchControl",
                "op": "OnTouch_Main", "arg": 4}]}]})");
        popup = rt.findComponent<KidsLockPopupCtrl>();
        panel = popup->panelMain.get();
    }
    float bar() const { return popup->changeBar->fillAmount; }
    // Both slots are read from the popup at each call, so they follow the newest question. The
    // wrong one is the next slot, wrapping round: with 2 right it is 0.
    int right() const { return popup->subSelectIndex_Right; }
    int wrong() const { return (popup->subSelectIndex_Right + 1) % 3; }
    // A finger on a picture: down, then `seconds` of frames at the given time scale.
    void hold(int index, double seconds) {
        popup->OnTouched(index, true, true);
        // Adding 0.5 rounds to the nearest frame, since 2.9 * 60 may come out just under 174 and
        // would be cut to 173. The finger stays down afterwards; lifting it is up to the test.
        frames(static_cast<int>(seconds * 60 + 0.5));
    }
    KidsLockPopupCtrl* popup = nullptr;
    engine::Object* panel = nullptr;
};

// The 24 pictures form three categories of eight, and an offered index counts within its category.
// Index 5 in category 2 is picture 5 + 2 * 8 = 21, thus sprite pic21 at height 210.
TEST_F(Pictures, EachOpeningOffersThreePicturesOfANewCategoryAndNamesTheOneToHold) {
    // No category has the number -1, so the first opening can't fail the comparison with the one
    // before.
    int previous = -1;
    for (int n = 0; n < 200; ++n) {
        popup->ActivePopup(0);
        ASSERT_TRUE(panel->activeSelf());
        const int c = popup->mainSelectIndex;
        EXPECT_TRUE(c >= 0 && c < 3);
        EXPECT_NE(c, previous) << "never the same category twice in a row";
        previous = c;
        const auto& offered = popup->subSelectIndexes;
        ASSERT_EQ(offered.size(), 3u);
        EXPECT_EQ(std::set<int>(offered.begin(), offered.end()).size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const int g = offered[i] + c * 8;
            EXPECT_TRUE(offered[i] >= 0 && offered[i] < 8);
            EXPECT_EQ(popup->objSelect[i]->get<engine::UiImage>()->sprite->name, "pic" + std::to_string(g));
            EXPECT_EQ(popup->objSelect[i]->get<engine::UiRect>()->anchoredPosition,
                      engine::Vec3(0, g * 10, 0));
        }
        ASSERT_TRUE(right() >= 0 && right() < 3);
        const std::string name = KidsLockPopupCtrl::DefaultNames()[offered[right()] + c * 8];
        EXPECT_EQ(popup->textBoard->text, name + " 을(를)\n3초이상 눌러주세요.");
        // The scene put "old" here, so an empty text shows that opening the popup cleared it.
        EXPECT_EQ(popup->textSubBoard->text, "");
        EXPECT_TRUE(menu->isActivePopup) << "the back key rests";
        popup->OnClose();
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_FALSE(menu->isActivePopup);
    }
}

// The hold has to count unscaled time: at a scale of 0 a timer on game time would never move, and
// at 0.25 it would take twelve seconds.
TEST_F(Pictures, ThreeSecondsOfRealTimePassWhateverTheGameClockDoes) {
    for (float scale : {1.0f, 0.25f, 0.0f}) {
        rt.time().timeScale = scale;
        popup->ActivePopup(0);
        hold(right(), 1.5);
        // 90 of 180 frames fill half the bar; the tolerance of 0.02 is worth between three and
        // four frames.
        EXPECT_NEAR(bar(), 0.5f, 0.02f) << scale;
        // This makes 178 frames, just short of three seconds, and the next three make 181. The
        // small margin on both sides absorbs rounding in the summed frame times.
        frames(88);
        EXPECT_TRUE(panel->activeSelf()) << scale;
        frames(3);
        EXPECT_FALSE(panel->activeSelf()) << scale << ": passed";
        EXPECT_EQ(bar(), 1);
        EXPECT_FALSE(popup->isActiveProgressBar);
        EXPECT_FALSE(menu->isActivePopup);
        EXPECT_EQ(menu->mainButtonType, 4) << scale << ": the passed check opens what it guards";
        popup->OnTouched(right(), false, true);  // the finger lifts afterwards: nothing more happens
        EXPECT_FALSE(panel->activeSelf());
    }
    EXPECT_EQ(countLogged("TouchWait Completed......."), 3);
}

// The popup is opened once for all three cases, so the right and wrong slots stay the same and the
// log lines checked at the end can be built from them.
TEST_F(Pictures, LettingGoAt2Point9SlidingOffOrAWrongPictureStartsTheHoldOver) {
    popup->ActivePopup(0);
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the popup and
        // both slots are handed in.
        void (*interrupt)(KidsLockPopupCtrl&, int right, int wrong);
    };
    const Case cases[] = {
        {"let go", [](KidsLockPopupCtrl& p, int r, int) { p.OnTouched(r, false, true); }},
        {"slid off", [](KidsLockPopupCtrl& p, int r, int) { p.OnTouched(r, false, false); }},
        {"wrong picture", [](KidsLockPopupCtrl& p, int, int w) { p.OnTouched(w, true, true); }},
    };
    for (const Case& c : cases) {
        hold(right(), 2.9);
        c.interrupt(*popup, right(), wrong());
        EXPECT_FALSE(popup->isActiveProgressBar) << c.what;
        EXPECT_EQ(popup->waitSelectTime, 0) << c.what;
        EXPECT_EQ(bar(), 0) << c.what;
        // Only 0.1 seconds were missing, so a hold that was still running would complete within
        // these 30 frames.
        frames(30);
        EXPECT_TRUE(panel->activeSelf()) << c.what;
        // If the earlier 2.9 seconds still counted, the total of 4.9 would pass; two seconds alone
        // must not.
        hold(right(), 2.0);  // from nothing again: not yet enough
        EXPECT_TRUE(panel->activeSelf()) << c.what;
        popup->OnTouched(right(), false, true);
    }
    EXPECT_TRUE(
        logged("KidsLockPopupCtrl:: OnTouched Exit......Out of RightIndex=" + std::to_string(right())));
    EXPECT_TRUE(logged("KidsLockPopupCtrl:: OnTouched...... Worng Index=" + std::to_string(wrong()) +
                       " isTouchDown=True"));
    // Of the three interruptions only the wrong picture plays the fail sound.
    EXPECT_EQ(countLogged("Sound :: B plays voice"), 1);
    EXPECT_EQ(countLogged("TouchWait Completed"), 0);
    // Sliding off a wrong picture, or off the right one when no hold runs, changes nothing and says nothing.
    popup->OnTouched(wrong(), false, false);
    // The single line counted below comes from the "slid off" case above; these two calls must not
    // add another.
    popup->OnTouched(right(), false, false);
    EXPECT_EQ(countLogged("Out of RightIndex"), 1);
}

// State 1 shows the panel without drawing pictures, so a hold of four seconds, longer than the
// check needs, has nothing to complete. A state the popup doesn't know is only logged.
TEST_F(Pictures, WithoutAQuestionThePanelOnlyShows) {
    popup->ActivePopup(1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(popup->subSelectIndexes.empty());
    hold(0, 4);
    EXPECT_TRUE(panel->activeSelf());
    popup->OnClose();
    EXPECT_TRUE(panel->activeSelf()) << "only the picture question closes itself";
    popup->ActivePopup(7);
    EXPECT_TRUE(logged("KidsLockPopupCtrl::ActivePopup - no popup state 7........"));
    popup->ActiveDownLoadObject(false);
    EXPECT_FALSE(popup->panelProgress->activeSelf());
}

}  // namespace

namespace {

// The real menu under a child's random taps, short and long, anywhere on the screen. From time to
// time a grown-up has opened the links panel, so the links themselves are tapped too. No link may
// open unless the multiplication check was answered right just before.
class RealMenu : public Checks {
  protected:
    void SetUp() override {
        rt.setContentRoot(HANGUL_CONTENT_DIR);
        rt.scenes().forget("Main");
    }
    // Loading replaces the scene's objects, so both pointers are fetched again here; those from
    // before a reload must not be used.
    void loadMenu() {
        std::string why;
        ASSERT_TRUE(rt.loadSceneNow("Main", &why)) << why;
        menu = rt.findComponent<MainTouchControl>();
        lock = menu->KidsLock->get<KidsLockControl>();
    }
    // The buttons shown now: half of the taps go near one of them, or the screen would be mostly background.
    std::vector<engine::Vec2> buttonsShown() const {
        std::vector<engine::Vec2> out;
        std::vector<engine::Object*> todo = rt.roots();
        // A depth-first walk with its own stack. Children are pushed only for active objects, so
        // checking activeSelf on each one is enough to leave out whatever sits under a hidden
        // parent.
        while (!todo.empty()) {
            engine::Object* o = todo.back();
            todo.pop_back();
            if (!o->activeSelf()) continue;
            if (auto* rect = o->get<engine::UiRect>(); rect && o->get<engine::Button>())
                out.push_back(rect->screenCentre());
            todo.insert(todo.end(), o->children().begin(), o->children().end());
        }
        return out;
    }
    MainTouchControl* menu = nullptr;
    KidsLockControl* lock = nullptr;
};

// The rule is checked after each frame and not just at the end: the number of opened links may
// never exceed the number of right answers logged so far.
TEST_F(RealMenu, UnderRandomTapsNoLinkOpensWithoutARightAnswer) {
    // The engine's generator draws the questions and the second one the taps; with both seeded, a
    // failing run can be repeated.
    engine::Random::shared().seed(5);
    std::mt19937 taps(20261225);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(taps); };
    loadMenu();
    // The place reached in the log. It is kept across calls of step, so a record is counted once
    // however many frames follow.
    size_t seen = 0;
    int rightAnswers = 0, linkTaps = 0, checksShown = 0;
    bool lockWasShown = false;
    auto step = [&](int n) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            if (rt.sceneName() != "Main") loadMenu();  // a tap started an activity: back to the menu
            const auto& records = log->records();
            for (; seen < records.size(); ++seen) {
                const std::string& line = records[seen].text;
                static const std::string answer = "KidsLockControl :: OnTouchAnswer - index = ";
                // Finding the prefix at position 0 means that the line starts with it, and the
                // number after it is the tapped button. The log is read after each single frame,
                // while rightAnswerIndex still belongs to the question that was answered.
                if (line.rfind(answer, 0) == 0 &&
                    std::stoi(line.substr(answer.size())) == lock->rightAnswerIndex)
                    ++rightAnswers;
                linkTaps += line.rfind("MainTouchControl::OnTouch_SubTown - index=", 0) == 0;
            }
            ASSERT_LE(static_cast<int>(opened.size()), rightAnswers)
                << "a link opened without a right answer";
            const bool shown = menu->KidsLock->activeSelf();
            // Counts openings and not frames: only the change from hidden to shown adds one.
            checksShown += shown && !lockWasShown;
            lockWasShown = shown;
        }
    };
    for (int tap = 0; tap < 600; ++tap) {
        // Happens at taps 50, 150 and so on up to 550, and only when the main menu is showing with
        // no popup over it.
        if (tap % 100 == 50 && menu->isActiveMain && !menu->isActivePopup) menu->OnTouch_Main(4);
        engine::Vec2 at{static_cast<float>(uniform(0, 1919)), static_cast<float>(uniform(0, 1079))};
        // Half of the taps take the centre of a random button and move it by up to 30 pixels each
        // way, so some land on its edge or beside it. With no button shown the random point stays.
        if (const auto near = buttonsShown(); uniform(0, 1) && !near.empty())
            at = near[uniform(0, static_cast<int>(near.size()) - 1)] +
                 engine::Vec2{static_cast<float>(uniform(-30, 30)), static_cast<float>(uniform(-30, 30))};
        rt.input().setPointer(at, true);
        // One press in ten lasts 150 to 240 frames, 2.5 to 4 seconds, so some long presses fall
        // short of the three-second hold and others complete it.
        step(uniform(0, 9) == 0 ? uniform(150, 240) : uniform(1, 12));
        rt.input().setPointer(at, false);
        step(uniform(1, 15));
        // A failed ASSERT inside step leaves only the lambda, so the test has to stop itself here.
        if (HasFatalFailure()) return;
    }
    // If no link was tapped or no check appeared, the rule above would hold without having been
    // tried, so both must have happened.
    EXPECT_GT(linkTaps, 0);
    EXPECT_GT(checksShown, 0);
    std::cout << "link taps " << linkTaps << ", checks shown " << checksShown << ", right answers "
              << rightAnswers << ", links opened " << opened.size() << "\n";
}

}  // namespace

namespace {

TEST_F(RealMenu, TheChecksSpeakTheDevicesLanguage) {
    struct Case {
        const char* device;
        const char* title;
        const char* font;
        const char* firstName;
        const char* boardStart;
    };
    const Case cases[] = {
        {"Korean", "보호자 확인", "NanumSquareRoundB", "샌드위치", "{0} 그림을"},
        {"English", "For grown-ups", "NanumSquareRoundB", "sandwich", "Press and hold the {0}"},
        {"Vietnamese", "Dành cho người lớn", "NanumSquareRoundB", "bánh mì kẹp", "Hãy nhấn giữ hình {0}"}};
    for (const Case& c : cases) {
        // The language is set before the menu loads, and the scene is loaded anew for each case,
        // so texts and fonts are chosen for that device from the start.
        rt.app().systemLanguage = c.device;
        loadMenu();
        auto* title = rt.findPath("Canvas/KidsLock/KidsLockFrame/KidsLock_Title")->get<engine::UiText>();
        EXPECT_EQ(title->text, c.title) << c.device;
        EXPECT_EQ(title->font->name, c.font) << c.device;
        auto* popup = rt.findComponent<KidsLockPopupCtrl>();
        // An ASSERT, since the next check reads the first name; 24 is one name for each picture.
        ASSERT_EQ(popup->selectNames.size(), 24u);
        EXPECT_EQ(popup->selectNames[0], c.firstName) << c.device;
        // Only the beginning is compared. The {0} is still in the message at this point: it is the
        // place for the picture's name.
        EXPECT_EQ(popup->strBoardMessage.at(0).rfind(c.boardStart, 0), 0u)
            << c.device << ": " << popup->strBoardMessage[0];
        EXPECT_EQ(popup->textBoard->font->name, c.font) << c.device;
    }
}

}  // namespace
