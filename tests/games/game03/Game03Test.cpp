// Game 3 played through its controller on a small scene made here: eight bubbles flying through a
// trigger zone, two monsters, hearts, obstacles, the health bar and the panels. Taps are the bubbles'
// own button calls, made when the physics says the bubble is where the test wants it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <unistd.h>
#include <set>

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2DWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "games/game03/BubbleMoving.hpp"
#include "games/game03/Game03_MainCtrl.hpp"
#include "games/game03/Game03_MonsterSet.hpp"
#include "games/game03/Game03_QuestionCtrl.hpp"
#include "games/game03/Game03_SoundCtrl.hpp"
#include "shell/PlayerPrefsDataControl.hpp"
#include "shell/StorageSoundAndImage.hpp"
#include "support/TestRuntime.hpp"

using engine::Object;

namespace {

// The name is what the sound log prints after "plays", so the tests find a clip by it.
std::shared_ptr<engine::AudioClip> clip(const std::string& name) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = name;
    c->length = 0.5;
    return c;
}

// A controller with one looping state. Its name is all that sets one look apart from another, and
// the tests read it back from the animator.
std::shared_ptr<engine::AnimatorController> look(const std::string& name) {
    std::string error;
    auto c = engine::AnimatorController::parse(R"({"states": [{"name": "Idle", "length": 1, "loop": true}]})", name, error);
    c->name = name;
    return c;
}

// The fixture builds the scene in code, drives it through the controller's own calls, and reads
// results from three places: the controller's fields, the animators' request history and the log
// of played sounds. Nothing is built in SetUp(), so each test calls build() itself, with its own
// list length or after changing the prefs store.
class Game03 : public TestRuntime {
protected:
    void SetUp() override {
        // Static fields outlive a test, so they are reset before the next scene is built.
        PlayerPrefsDataControl::ResetStaticFields();
        // A fixed seed makes the random choices repeat from run to run.
        seed(3);
        rt.system<engine::Physics2DWorld>().setGravity({0, 0});
    }

    Object& make(const std::string& name, Object* parent = nullptr) {
        Object& o = rt.createObject(name);
        if (parent) o.setParent(parent, false);
        return o;
    }

    // The scene; `listLength` texts in each question list.
    void build(size_t listLength = 14) {
        Object& root = make("Game_03");
        // The root stays inactive while objects and references are filled in, and is switched on
        // only at the end of build(). The controller checks its lists when it starts, so anything
        // added after that point would come too late.
        root.setActive(false);
        ctrl = &root.add<Game03_MainCtrl>();
        auto& q = root.add<Game03_QuestionCtrl>();
        auto& s = root.add<Game03_SoundCtrl>();
        auto& m = root.add<Game03_MonsterSet>();
        auto& store = root.add<StorageSoundAndImage>();
        q.MainCtrl = ctrl->ref<Game03_MainCtrl>();
        ctrl->QuestionCtrl = q.ref<Game03_QuestionCtrl>();
        ctrl->SoundCtrl = s.ref<Game03_SoundCtrl>();
        ctrl->MonsterCtrl = m.ref<Game03_MonsterSet>();
        s.storageObject = store.ref<StorageSoundAndImage>();

        const char* kinds[] = {"C", "V", "S"};
        for (size_t i = 0; i < listLength; ++i) {
            // Every text is different across the three lists, so comparing a bubble's label with
            // CurrentQuestion is enough to tell right from wrong.
            q.ConsonantQuestion.push_back(std::string("C") + std::to_string(i));
            q.VowelQuestion.push_back(std::string("V") + std::to_string(i));
            q.Consonant_VowelQuestion.push_back(std::string("S") + std::to_string(i));
        }
        for (const char* k : kinds)
            for (size_t i = 0; i < listLength; ++i) {
                // Voices are added in the same order as the texts, so entry i of a voice list
                // belongs to entry i of its question list.
                auto& voices = k[0] == 'C' ? s.ConsonantSound : k[0] == 'V' ? s.VowelSound : s.Vowel_ConsonantSound;
                voices.push_back(clip(std::string("voice_") + k + std::to_string(i)));
            }
        for (const char* name : {"event_bubblecrash_001", "ui_GameFeedback01", "event_obj_decresc", "event_burst",
                                 "event_sillysound", "event_e103_w3_small", "event_fanfare_002", "event_magic01",
                                 "event_appear_003", "B-53", "B-68"})
            store.soundClip.push_back(clip(name));
        // These prefixes must match the entries of MonsterName below, because a line's clip name
        // is the monster's name plus a suffix, as in "Octo_Hit01".
        for (const char* monster : {"Octo", "Squid"})
            for (const char* suffix : {"_Appear", "_Touch01", "_Touch02", "_Smile01", "_OutTouch1", "_OutTouch2", "_Hit01",
                                       "_Hp90", "_Hp70", "_Hp30", "_Finish01", "_finish_fail"})
                store.soundClip.push_back(clip(std::string(monster) + suffix));
        for (int i = 0; i < 4; ++i) {
            // The object names reach the sound log: questionVoices() looks for "Ch3", the last of
            // these four.
            Object& ch = make("Ch" + std::to_string(i), &root);
            ch.add<engine::AudioSource>();
            s.EffectSound.push_back(ch.ref());
        }
        Object& bgm = make("Music", &root);
        bgm.add<engine::AudioSource>();
        s.BGMSound = bgm.ref();

        Object& play = make("Play", &root);
        for (int n = 1; n <= 2; ++n) {
            Object& mon = make("Monster" + std::to_string(n), &play);
            // The resting place below the play area. The monster rises from here at the start and
            // must be back at -540 after returning to the selection panel.
            mon.transform().localPosition = {0, -540, 0};
            Object& body = make("Body", &mon);
            body.add<engine::Animator>();
            body.add<engine::Button>().setEnabled(false);
            Object& eyes = make("Eyes", &body);
            eyes.add<engine::Animator>();
            auto& objs = n == 1 ? m.Monster1Obj : m.Monster2Obj;
            // The order matters: the whole monster first, then its body, then its eyes.
            objs = {mon.ref(), body.ref(), eyes.ref()};
            // Four looks for each monster, named by monster and index: "body21" is the second
            // monster's look 1, the one after the starting look "body20".
            for (int k = 0; k < 4; ++k) {
                (n == 1 ? m.Monster1Body : m.Monster2Body).push_back(look("body" + std::to_string(n) + std::to_string(k)));
                (n == 1 ? m.Monster1Eyes : m.Monster2Eyes).push_back(look("eyes" + std::to_string(n) + std::to_string(k)));
            }
            m.MonsterMiniImage.push_back(std::make_shared<engine::Sprite>());
        }
        m.MonsterName = {"Octo", "Squid"};

        Object& zone = make("TouchZone", &play);
        zone.setTag(BubbleMoving::kZoneTag);
        // The zone is 200 wide, reaching 100 to each side of its centre, and tall enough to be
        // crossed at any height the bubbles fly. With a radius of 40, a bubble touches it once its
        // centre is within 140 sideways.
        zone.add<engine::BoxCollider2D>().size = {200, 1000};
        zone.get<engine::BoxCollider2D>()->isTrigger = true;
        for (int i = 0; i < 8; ++i) {
            Object& b = make("Bubble" + std::to_string(i), &play);
            b.setActive(false);
            // The starting place, far to the left of the zone. A bubble that is finished with is
            // hidden and put back exactly here.
            b.transform().localPosition = {-630, 0, 0};
            b.add<engine::Rigidbody2D>().gravityScale = 0;
            b.add<engine::CircleCollider2D>().radius = 40;
            // Both the bubble and the zone are triggers, so they report the overlap without
            // pushing each other.
            b.get<engine::CircleCollider2D>()->isTrigger = true;
            b.add<engine::Animator>();
            auto& bubble = b.add<BubbleMoving>();
            Object& label = make("Text", &b);
            bubble.GetText = label.add<engine::UiText>().ref<engine::UiText>();
            bubble.MainCtrl = ctrl->ref<Game03_MainCtrl>();
            bubble.BubbleIndex = i;
            ctrl->BubbleBend.push_back(b.ref());
        }
        for (int i = 0; i < 3; ++i) {
            Object& ob = make("Obstacle" + std::to_string(i), &play);
            ob.setActive(false);
            ctrl->Objstcle.push_back(ob.ref());
            Object& marker = make("Marker" + std::to_string(i), &play);
            // Each marker has its own x (0, 100, 200), so a test can tell by x alone whether the
            // obstacles took different markers.
            marker.transform().localPosition = {100.0f * static_cast<float>(i), 50, 0};
            marker.transform().setLocalEulerAngles({0, 0, 10.0f * static_cast<float>(i)});
            ctrl->ObjstclePos.push_back(marker.ref());
            Object& heart = make("Heart" + std::to_string(i), &root);
            ctrl->LifeHeart.push_back(heart.add<engine::UiImage>().ref<engine::UiImage>());
            Object& fx = make("Clear" + std::to_string(i), &root);
            fx.setActive(false);
            ctrl->ClearEffect.push_back(fx.ref());
        }
        Object& hit = make("Bending", &root);
        hit.setActive(false);
        ctrl->Bending = hit.ref();
        ctrl->BendParent = play.ref();
        ctrl->ScoreText = make("Score", &root).add<engine::UiText>().ref<engine::UiText>();
        Object& best = make("Best", &root);
        best.add<engine::UiText>();
        ctrl->BestScoreObj = best.ref();
        ctrl->MonsterHp = make("Hp", &root).add<engine::UiImage>().ref<engine::UiImage>();
        ctrl->MiniHpImage = make("Mini", &root).add<engine::UiImage>().ref<engine::UiImage>();
        for (auto* panel : {&ctrl->PopUpObj, &ctrl->SelectPanel, &ctrl->ResultPanel, &ctrl->PausePanel})
            *panel = make("Panel", &root).ref();
        // All four panels were made active; with these two switched off, the scene opens on the
        // selection panel.
        ctrl->ResultPanel->setActive(false);
        ctrl->PausePanel->setActive(false);
        // Each pair of sprites holds the plain look at index 0 and the chosen look at index 1.
        for (int i = 0; i < 2; ++i) {
            ctrl->StepSprite.push_back(std::make_shared<engine::Sprite>());
            ctrl->MonsterSprite.push_back(std::make_shared<engine::Sprite>());
            ctrl->LevelSprite.push_back(std::make_shared<engine::Sprite>());
        }
        for (int i = 0; i < 3; ++i) {
            ctrl->StepBtn.push_back(make("StepBtn", &root).add<engine::UiImage>().ref<engine::UiImage>());
            ctrl->LevelBtn.push_back(make("LevelBtn", &root).add<engine::UiImage>().ref<engine::UiImage>());
            if (i < 2) ctrl->MonsterBtn.push_back(make("MonsterBtn", &root).add<engine::UiImage>().ref<engine::UiImage>());
        }
        Object& result = make("ResultScore", &root);
        ctrl->ResultScoreText = result.add<engine::UiText>().ref<engine::UiText>();
        ctrl->ResultScoreObj = result.ref();
        root.setActive(true);
        // Lets the newly activated components start before a test uses them.
        frames(2);
    }

    // Needs a running game with all three hearts, since it makes exactly three misses. It waits
    // for the result panel and then 3 seconds more, so the result has time to count up before a
    // test presses a button there.
    void loseGame() {
        for (int miss = 0; miss < 3; ++miss) {
            tap(false, true);
            run(1);
        }
        ASSERT_TRUE(runUntil([&] { return ctrl->ResultPanel->activeSelf(); }, 4));
        run(3);
    }

    // Picks the three choices and presses start; returns once the first wave is flying.
    void start(int step, int monster, int level) {
        ctrl->SelectElement("StepBtn_" + std::to_string(step));
        ctrl->SelectElement("MonsterBtn_" + std::to_string(monster));
        ctrl->SelectElement("LevelBtn_" + std::to_string(level));
        ctrl->Btn_Click("StartBtn");
        run(3.1);  // the button's second, the 2-second rise
    }

    // Returns the first active bubble that matches, or null when none does at this moment.
    BubbleMoving* bubble(bool right, bool inside) {
        for (const auto& ref : ctrl->BubbleBend) {
            Object* o = ref.get();
            if (!o || !o->activeSelf()) continue;
            auto* b = o->get<BubbleMoving>();
            // A bubble that has been dealt with has an empty label. Without the last check it
            // would pass as a wrong bubble, because an empty text also differs from the question.
            if ((b->GetText->text == ctrl->CurrentQuestion) == right && b->IsCheckBoxIn == inside && !b->GetText->text.empty())
                return b;
        }
        return nullptr;
    }
    // Runs until a bubble of that kind is flying where asked (inside or outside the zone).
    BubbleMoving* awaitBubble(bool right, bool inside, double most = 12) {
        // One look per frame at 60 frames a second, so the default of 12 seconds is 720 tries.
        // That is longer than a whole wave, which lasts about 9 seconds when nobody taps.
        for (int i = 0; i < static_cast<int>(most * 60); ++i) {
            // IsTouch is set while an earlier tap is being resolved, and a tap made then is
            // ignored, so a matching bubble is handed out only once it is clear.
            if (BubbleMoving* b = bubble(right, inside); b && !ctrl->IsTouch) return b;
            frames(1);
        }
        return nullptr;
    }
    // The click follows the search with no frame in between, so the bubble is still on the side of
    // the zone where it was found. A failed assertion here leaves only this helper; the calling
    // test goes on.
    void tap(bool right, bool inside) {
        BubbleMoving* b = awaitBubble(right, inside);
        ASSERT_NE(b, nullptr) << "no " << (right ? "right" : "wrong") << " bubble " << (inside ? "inside" : "outside");
        b->BubbleClick();
    }
    // Returns the log time of every play of this clip, on whichever channel. The space before
    // "plays" and the match at the end of the line make the clip's whole name count, not a part of
    // it.
    std::vector<double> played(const std::string& what) const {
        std::vector<double> out;
        for (const auto& r : log->records())
            if (r.text.find("Sound :: ") == 0 && r.text.ends_with(" plays " + what)) out.push_back(r.time);
        return out;
    }
    // A question is voiced once as its wave begins, so these times also mark the waves.
    std::vector<double> questionVoices() const {
        std::vector<double> out;
        for (const auto& r : log->records())
            if (r.text.find("Sound :: Ch3 plays voice_") == 0) out.push_back(r.time);
        return out;
    }
    // Looks through the recorded requests rather than the current state, so a trigger still counts
    // after the animator has used it up.
    bool triggered(const engine::Ref<Object>& o, const std::string& name) const {
        const auto& h = o->get<engine::Animator>()->history();
        return std::any_of(h.begin(), h.end(), [&](const auto& r) {
            return r.request == engine::Animator::Request::SetTrigger && r.name == name;
        });
    }
    int bubblesShown() const {
        int n = 0;
        for (const auto& ref : ctrl->BubbleBend) n += ref->activeSelf();
        return n;
    }

    Game03_MainCtrl* ctrl = nullptr;
};

TEST_F(Game03, TenHitsInARowScore550DefeatTheMonsterAndSaveTheBestAtEveryLevel) {
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        // Clearing the log makes the count of cheers below belong to this level alone.
        log->clear();
        if (level == 1) build();
        else {
            // Replay is pressed and the level picked in the same frame. The button acts about a
            // second later, so the new game already starts with the new level.
            ctrl->Btn_Click("Result_Replay");
            ctrl->SelectElement("LevelBtn_" + std::to_string(level));
            run(3.1);
        }
        if (level == 1) start(2, 2, 1);
        EXPECT_EQ(ctrl->BubbleNumber, Game03_MainCtrl::BubblesOf(level));
        EXPECT_EQ(ctrl->Monstername, "Squid");
        std::vector<float> bars;
        std::vector<std::string> looks;
        std::set<std::string> asked;
        for (int hit = 1; hit <= 10; ++hit) {
            asked.insert(ctrl->CurrentQuestion);
            tap(true, true);
            // Half a second lets the hit resolve and the health bar and look settle before they
            // are sampled.
            run(0.5);
            bars.push_back(ctrl->MonsterHp->fillAmount);
            looks.push_back(ctrl->Body->get<engine::Animator>()->controller->name);
        }
        // Ten hits in a row earn 10, 20 and so on up to 100, which adds up to 550.
        EXPECT_EQ(ctrl->CurrentScore, 550);
        EXPECT_EQ(ctrl->CurrentCorrect, 10);
        EXPECT_GE(asked.size(), 9u) << "the first set's entries 1..9, then a new set";
        // Each hit takes a tenth of the bar, so one hit leaves 0.9 and ten leave nothing.
        EXPECT_NEAR(bars[0], 0.9, 0.02);
        EXPECT_NEAR(bars[9], 0, 1e-6);
        // The looks change after the 1st, 3rd and 7th hits.
        EXPECT_EQ(looks[0], "body21");
        // The lists count from 0, so looks[1] is the look after the second hit, where nothing
        // changes.
        EXPECT_EQ(looks[1], "body21");
        EXPECT_EQ(looks[2], "body22");
        EXPECT_EQ(looks[6], "body23");
        EXPECT_TRUE(triggered(ctrl->Body, "End"));
        EXPECT_EQ(bubblesShown(), 0);
        // 0.2 + 0.8 s, 2 s to sink, the fanfare's 2 s.
        ASSERT_TRUE(runUntil([&] { return ctrl->ResultPanel->activeSelf(); }, 6));
        EXPECT_TRUE(ctrl->ClearEffect[0]->activeSelf());
        ASSERT_TRUE(runUntil([&] { return !ctrl->ResultScoreText->text.empty(); }, 1));
        // The first text that is not empty is the value the count starts from. From the second
        // level on this also shows that the earlier "550" was cleared, or the wait would end on
        // it.
        EXPECT_EQ(ctrl->ResultScoreText->text, "450") << "a score of 550 counts up from 450";
        run(4);
        EXPECT_EQ(ctrl->ResultScoreText->text, "550");
        EXPECT_EQ(played("B-53").size(), 1u) << "above 250 cheers";
        // Each level keeps its best score under its own key, so every round has to store 550 anew.
        EXPECT_EQ(rt.prefs().getInt(Game03_MainCtrl::BestScoreKey(level)), 550);
        EXPECT_EQ(ctrl->BestScoreObj->get<engine::UiText>()->text, "550");
        EXPECT_FALSE(ctrl->IsMenuTouch);
    }
}

// Follows one game to its loss. The score goes 0, 10, 30, 25, 35 and ends at 30.
TEST_F(Game03, MissesBreakTheComboCostFiveNeverBelowZeroAndTheThirdEndsTheGame) {
    build();
    start(1, 1, 3);
    tap(false, true);  // a miss at 0 stays 0
    run(1);
    EXPECT_EQ(ctrl->CurrentScore, 0);
    tap(true, true);
    run(0.5);
    tap(true, true);
    run(0.5);
    // 10 for the first hit and 20 for the second in a row.
    EXPECT_EQ(ctrl->CurrentScore, 30);
    tap(false, true);
    run(1);
    EXPECT_EQ(ctrl->CurrentScore, 25);
    EXPECT_EQ(ctrl->ComboNum, 0);
    tap(true, true);
    run(0.5);
    EXPECT_EQ(ctrl->CurrentScore, 35) << "the next hit after a miss scores 10 again";
    EXPECT_EQ(ctrl->RemainHeart, 1);
    // Obstacles appear from the last to the first: two misses have shown 2 and 1, and 0 waits for
    // the third. The hearts go in the same order.
    EXPECT_TRUE(ctrl->Objstcle[2]->activeSelf());
    EXPECT_TRUE(ctrl->Objstcle[1]->activeSelf());
    EXPECT_FALSE(ctrl->Objstcle[0]->activeSelf());

    tap(false, true);
    // Taken before any frame runs, so the delay of the failure line is measured from the tap
    // itself.
    const double third = rt.time().time;
    run(0.4);
    EXPECT_TRUE(ctrl->Objstcle[0]->activeSelf());
    std::set<float> markers;
    for (const auto& o : ctrl->Objstcle) markers.insert(o->transform().localPosition.x);
    EXPECT_EQ(markers.size(), 3u) << "three different markers";
    // Counted while the loss is still playing out. A wave started in the next 3 seconds would add
    // a voice and break the comparison below.
    const size_t voices = questionVoices().size();
    run(3);
    const auto fail = played("Octo_finish_fail");
    ASSERT_EQ(fail.size(), 1u);
    EXPECT_NEAR(fail[0] - third, 0.3 + 0.2, 0.05);
    EXPECT_EQ(questionVoices().size(), voices) << "no new wave after the lost game";
    EXPECT_EQ(bubblesShown(), 0);
    EXPECT_TRUE(ctrl->ResultPanel->activeSelf());
    // Each miss adds 0.075 to the scale: 1 + 3 * 0.075 = 1.225.
    EXPECT_NEAR(ctrl->Octupus->transform().localScale.x, 1.225, 1e-4) << "grown once per miss";
    run(2);
    // The losing miss costs points as well: 35 - 5 = 30.
    EXPECT_EQ(ctrl->ResultScoreText->text, "30");
    EXPECT_EQ(played("B-68").size(), 1u);
    // Lost hearts end hidden or transparent.
    EXPECT_FLOAT_EQ(ctrl->LifeHeart[0]->color.a, 0);
    EXPECT_FALSE(ctrl->LifeHeart[1]->object().activeSelf());
    EXPECT_FALSE(ctrl->LifeHeart[2]->object().activeSelf());
}

TEST_F(Game03, ARightBubbleOutsideTheZoneAddsFiveAndKeepsTheComboAWrongOneOnlySmiles) {
    build();
    start(3, 1, 1);
    tap(true, true);
    run(0.5);
    // Repeated so that any hidden cost would add up. After three such taps the score, hearts and
    // combo are still those of the one hit, and the smile line has played each time.
    for (int i = 0; i < 3; ++i) {
        BubbleMoving* wrong = awaitBubble(false, false);
        ASSERT_NE(wrong, nullptr);
        wrong->BubbleClick();
        frames(2);
    }
    EXPECT_EQ(ctrl->CurrentScore, 10);
    EXPECT_EQ(ctrl->RemainHeart, 3);
    EXPECT_EQ(ctrl->ComboNum, 1);
    EXPECT_EQ(played("Octo_OutTouch1").size(), 3u);

    const std::string before = ctrl->CurrentQuestion;
    BubbleMoving* right = awaitBubble(true, false);
    ASSERT_NE(right, nullptr);
    right->BubbleClick();
    right->BubbleClick();  // a second tap while the first is resolved is ignored
    // 10 from the hit plus 5 for the touch outside. If the second tap counted, this would be 20.
    EXPECT_EQ(ctrl->CurrentScore, 15);
    EXPECT_EQ(right->GetText->text, "");
    EXPECT_EQ(played("Octo_OutTouch2").size(), 1u);
    run(0.25);
    // The bubble leaves play within a quarter of a second and is back at the place build() gave
    // it, ready for another wave.
    EXPECT_FALSE(right->object().activeSelf());
    EXPECT_EQ(right->object().transform().localPosition.x, -630);
    EXPECT_EQ(right->object().transform().localPosition.y, 0);
    run(0.3);
    EXPECT_NE(ctrl->CurrentQuestion, before) << "the wave ends and a new one asks";
    tap(true, true);
    run(0.5);
    // 15 + 20, the second hit in the row. A broken combo would have given 15 + 10 = 25.
    EXPECT_EQ(ctrl->CurrentScore, 35) << "the combo survived the tap outside";
}

// Nobody taps here, so a wave ends only by its own timing. The time between two question voices is
// the level's full period.
TEST_F(Game03, WithoutTapsEachLevelAsksAgainOnItsOwnBeat) {
    struct Case {
        int level;
        double period;
    };
    for (const Case c : {Case{1, 8.9}, Case{2, 8.6}, Case{3, 8.8}}) {
        SCOPED_TRACE(c.level);
        log->clear();
        if (c.level == 1) {
            build();
            start(1, 1, 1);
        } else {
            ctrl->SelectElement("LevelBtn_" + std::to_string(c.level));
            // A game runs until ten hits or three misses; a new one starts afresh here.
            ctrl->Init();
            ctrl->GameStart();
            run(2.1);
        }
        // Drops the voice of the wave already flying, so only voices from the next wave on are
        // counted.
        log->clear();
        // Three periods and a half second more hold at least three voices, wherever in a wave the
        // clock starts.
        run(3 * c.period + 0.5);
        const auto t = questionVoices();
        ASSERT_GE(t.size(), 3u);
        // The tolerance of 0.05 s is three frames.
        EXPECT_NEAR(t[1] - t[0], c.period, 0.05);
        EXPECT_NEAR(t[2] - t[1], c.period, 0.05);
        // Right bubbles that fly past untouched cost neither a heart nor points.
        EXPECT_EQ(ctrl->RemainHeart, 3);
        EXPECT_EQ(ctrl->CurrentScore, 0);
    }
}

TEST_F(Game03, ReplayAndBackKeepTheChoicesAndTheirSprites) {
    build();
    start(2, 2, 3);
    loseGame();
    ctrl->Btn_Click("Result_Replay");
    run(3.5);
    EXPECT_FALSE(ctrl->ResultPanel->activeSelf());
    EXPECT_EQ(ctrl->Monstername, "Squid");
    // Level 3 flies 8 bubbles, all that the scene has, so the level choice outlived the lost game.
    EXPECT_EQ(ctrl->BubbleNumber, 8);
    EXPECT_EQ(ctrl->RemainHeart, 3);
    EXPECT_EQ(ctrl->CurrentScore, 0);
    EXPECT_GT(bubblesShown(), 0);
    loseGame();
    ctrl->Btn_Click("Result_Back");
    // Just past the second that a button waits before it acts.
    run(1.1);
    EXPECT_TRUE(ctrl->SelectPanel->activeSelf());
    EXPECT_FALSE(ctrl->ResultPanel->activeSelf());
    EXPECT_EQ(ctrl->Step, 2);
    EXPECT_EQ(ctrl->MonsterNum, 2);
    EXPECT_EQ(ctrl->LevelNum, 3);
    // Step 2 is button index 1 and carries the chosen sprite, index 1; the button beside it must
    // show the plain one.
    EXPECT_EQ(ctrl->StepBtn[1]->sprite, ctrl->StepSprite[1]);
    EXPECT_EQ(ctrl->StepBtn[0]->sprite, ctrl->StepSprite[0]);
    EXPECT_EQ(ctrl->MonsterBtn[1]->sprite, ctrl->MonsterSprite[1]);
    EXPECT_EQ(ctrl->LevelBtn[2]->sprite, ctrl->LevelSprite[1]);
    EXPECT_EQ(ctrl->Octupus->transform().localPosition.y, -540);
    EXPECT_FALSE(ctrl->Objstcle[0]->activeSelf());
}

// A wrong bubble in the zone: the heart fades, the monster grows and the bubble pulses, each easing out
// quadratically (half the time gone is three quarters of the way), as every tween of the game does
// where no curve is named.
TEST_F(Game03, AMissEasesOutQuadratically) {
    build();
    start(1, 1, 1);
    BubbleMoving* wrong = awaitBubble(false, true);
    ASSERT_NE(wrong, nullptr);
    // Read before the tap, because the growth is added to whatever scale the monster has then.
    const float grownFrom = ctrl->Octupus->transform().localScale.x;
    wrong->BubbleClick();
    frames(6);  // 0.1 s: half the heart's 0.2 s fade and of the bubble's 0.2 s pulse, a tenth of the growth
    // The easing is 1 - (1 - t)^2, which gives 0.75 at half time and 0.19 at a tenth. So the heart
    // is at 0.25, the bubble at 1 + 0.15 = 1.15, and the monster has gained 0.075 * 0.19 =
    // 0.01425. A linear tween would miss all three values.
    struct Case {
        const char* what;
        float value, expected;
    } cases[] = {{"heart alpha", ctrl->LifeHeart[2]->color.a, 1 - 0.75f},
                 {"bubble scale", wrong->object().transform().localScale.x, 1 + 0.2f * 0.75f},
                 {"monster scale", ctrl->Octupus->transform().localScale.x, grownFrom + 0.075f * 0.19f}};
    for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-3) << c.what;
}

TEST_F(Game03, TheResultCountsUpAndCheersOnlyAbove250) {
    struct Case {
        int score;
        int first;
        const char* cheer;
    };
    build();
    ctrl->LevelNum = 1;
    // The larger scores start 100 below their goal (250 from 150, 251 from 151), while 35 starts
    // at 1 and 0 has nothing to count. 250 and 251 sit on either side of the cheer's limit.
    for (const Case c : {Case{35, 1, "B-68"}, Case{250, 150, "B-68"}, Case{251, 151, "B-53"}, Case{0, 0, "B-68"}}) {
        SCOPED_TRACE(c.score);
        log->clear();
        // Higher than every case, so none of them is a new best and only the count and the cheer
        // are in play.
        ctrl->BestScore = 1000;
        ctrl->StartScoreEvent(c.score);
        EXPECT_EQ(ctrl->ResultScoreText->text, std::to_string(c.first));
        // How many frames each value stays: one for a fast tick, six for a slow one (0.1 s).
        std::map<std::string, int> shown;
        for (int f = 0; f < 60 * 6; ++f) {
            // Counted before the frame advances, so the starting value gets its first frame too.
            ++shown[ctrl->ResultScoreText->text];
            frames(1);
        }
        EXPECT_EQ(ctrl->ResultScoreText->text, std::to_string(c.score));
        // The count slows for the last stretch: 25 still passes in one frame, while 26 and 34,
        // nine and one below the goal, stay for six.
        if (c.score == 35) {
            EXPECT_EQ(shown["25"], 1);
            EXPECT_EQ(shown["26"], 6);
            EXPECT_EQ(shown["34"], 6);
        }
        EXPECT_EQ(played(c.cheer).size(), 1u);
        EXPECT_EQ(played(std::string(c.cheer) == "B-53" ? "B-68" : "B-53").size(), 0u);
    }
}

TEST_F(Game03, TheBestScoreSurvivesARestartAndOnlyAHigherScoreRaisesIt) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("game03_best_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Set before build(), so the controller works with the file's store from its start.
    rt.setPrefs(engine::PrefsStore::openFile(dir / "prefs.db"));
    build();
    ctrl->LevelNum = 2;
    ctrl->Btn_Click("StartBtn");
    run(1.1);
    EXPECT_TRUE(rt.prefs().hasKey("Game03_BestScore2")) << "created with 0 at game start";
    EXPECT_EQ(ctrl->BestScore, 0);
    // Watches every frame for 5 seconds, because the pulse grows and shrinks again and its end
    // alone would show nothing.
    auto result = [&](int score) {  // the largest size the best score's text reached
        ctrl->StartScoreEvent(score);
        float most = 0;
        for (int f = 0; f < 60 * 5; ++f) {
            most = std::max(most, ctrl->BestScoreObj->transform().localScale.x);
            frames(1);
        }
        return most;
    };
    // The order of these calls matters: 120 raises the best from 0, then 120 again and 80 are
    // measured against that 120.
    EXPECT_GT(result(120), 1.1f);
    EXPECT_EQ(ctrl->BestScore, 120);
    EXPECT_FLOAT_EQ(result(120), 1) << "an equal score does not pulse it";
    EXPECT_FLOAT_EQ(result(80), 1);
    EXPECT_EQ(rt.prefs().getInt("Game03_BestScore2"), 120);
    EXPECT_EQ(ctrl->BestScoreObj->get<engine::UiText>()->text, "120");
    // Another launch reads the file.
    rt.setPrefs(engine::PrefsStore::openMemory());
    // The first runtime was moved to a memory store just before, so the value can reach this
    // second one only through the file.
    engine::Runtime again;
    again.setPrefs(engine::PrefsStore::openFile(dir / "prefs.db"));
    EXPECT_EQ(again.prefs().getInt("Game03_BestScore2"), 120);
    // A key is created when a game of its level starts, and level 1 was never started here.
    EXPECT_EQ(again.prefs().hasKey("Game03_BestScore1"), false);
    std::filesystem::remove_all(dir);
}

TEST_F(Game03, ASceneWithListsTooShortIsRefusedWithAClearMessage) {
    // All three lists hold 7 texts, and the message names the consonant list.
    build(7);
    EXPECT_TRUE(log->contains("Game03_MainCtrl :: the scene cannot be played: ConsonantQuestion holds 7 texts, fewer than 10"));
    EXPECT_TRUE(log->contains("GoBack"));
    ctrl->Btn_Click("StartBtn");
    run(2);
    EXPECT_EQ(bubblesShown(), 0);
}

TEST_F(Game03, PauseFreezesTheWaveAndTheMonsterIsTalkative) {
    build();
    start(1, 1, 1);
    const std::string question = ctrl->CurrentQuestion;
    ctrl->Btn_Click("Pause_Btn");
    // The pause button also waits about a second, so the world is still moving for most of this
    // run and freezes near its end.
    run(1.1);
    ASSERT_FLOAT_EQ(rt.time().timeScale, 0);
    EXPECT_TRUE(ctrl->PausePanel->activeSelf());
    // Read only after the freeze; a position taken earlier would differ for good reason.
    const engine::Vec3 at = ctrl->BubbleBend[0]->transform().localPosition;
    // More than two of level 1's 8.9-second waves, so a wave timer that ignored the pause would
    // have changed the question.
    run(20);
    EXPECT_EQ(ctrl->BubbleBend[0]->transform().localPosition.x, at.x);
    EXPECT_EQ(ctrl->CurrentQuestion, question);
    ctrl->PauseNo();
    // Resuming needs no frame and no button delay: the time scale is back as soon as the call
    // returns.
    EXPECT_FLOAT_EQ(rt.time().timeScale, 1);
    run(0.5);
    EXPECT_NE(ctrl->BubbleBend[0]->transform().localPosition.x, at.x);

    // Two clicks in a row give two different lines, one each, and the second also sets off the
    // eyes' "Touch2".
    ctrl->OctupusClick();
    ctrl->OctupusClick();
    EXPECT_EQ(played("Octo_Touch01").size(), 1u);
    EXPECT_EQ(played("Octo_Touch02").size(), 1u);
    EXPECT_TRUE(triggered(ctrl->Eyes, "Touch2"));
}

}  // namespace
