/*
 * Runs a letter quiz on top of a question controller, with quizLoop taken first if both are set.
 * Each frame it polls that controller's state and answers by starting dialogs or switching
 * touches. Child touches and auto-answers both end in Choose, which compares the card with
 * RightCard and asks for the matching reply. ShowRound has to run before a card can be found,
 * because roundIndex starts at -1; it also clears isAnswered, the flag that shuts a round to
 * further answers.
 */
#include "story/StoryQuiz.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "story/WitchTouchCore.hpp"

using engine::log;
using Loop = GameController_000_c1_game1::SCENE_TYPE;
using Twin = GameController_e000_w1_game1::SCENE_TYPE;

namespace {

// Climbs the parent chain from o. An object counts as within itself, which is why CardOfRound
// rules out the round object separately; a null o gives false.
bool within(const engine::Object* o, const engine::Object* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// The controller's hand: the loop's first entry, the twin's one.
bool handShown(const GameController_000_c1_game1& quiz) {
    return !quiz.EffHandTouch.empty() && quiz.EffHandTouch.front().get() &&
           quiz.EffHandTouch.front().get()->activeSelf();
}

}  // namespace

void StoryQuiz::onCreate() {
    // A camera set in the scene wins; otherwise the one on this object is used for the touch ray.
    if (!GameCamera) GameCamera = engine::Ref<engine::Camera>(object().get<engine::Camera>());
    // The star is a template and stays hidden. Stamp copies it and turns on the copy.
    story::show(effectSelected, false);
}

void StoryQuiz::onFirstFrame() {
    for (auto& round : rounds) story::show(round, false);
    // The loop's first round is not shown here: LoopFrame does it once the controller reaches
    // Question01. The twin has no such step, so round 0 is laid out before its question is
    // started.
    if (GameController_000_c1_game1* quiz = quizLoop.get()) {
        quiz->GameStart();
    } else if (GameController_e000_w1_game1* twin = quizTwin.get()) {
        ShowRound(0);
        twin->ActiveDialog(Twin::Question01, 0.3f);
    }
}

void StoryQuiz::onFrame() {
    if (GameController_000_c1_game1* quiz = quizLoop.get())
        LoopFrame(*quiz);
    else if (GameController_e000_w1_game1* twin = quizTwin.get())
        TwinFrame(*twin);
}

void StoryQuiz::ShowRound(int index) {
    roundIndex = index;
    isAnswered = false;
    // An index outside the list leaves all rounds hidden. With three rounds and index 1, rounds 0
    // and 2 go off and round 1 comes on.
    for (size_t i = 0; i < rounds.size(); ++i) story::show(rounds[i], static_cast<int>(i) == index);
    log("StoryQuiz :: round " + std::to_string(index));
}

// Null before the first round or when the round has no entry in rightCards. Choose then judges a
// touched card as wrong, and the auto-answer does nothing.
engine::Object* StoryQuiz::RightCard() const {
    return roundIndex >= 0 && roundIndex < static_cast<int>(rightCards.size())
               ? rightCards[static_cast<size_t>(roundIndex)].get()
               : nullptr;
}

engine::Object* StoryQuiz::CardOfRound(engine::Object* hit) const {
    if (!hit || roundIndex < 0 || roundIndex >= static_cast<int>(rounds.size())) return nullptr;
    engine::Object* round = rounds[static_cast<size_t>(roundIndex)].get();
    // The hit object itself is returned, not a parent of it, so the collider must sit on the very
    // object listed in rightCards.
    return round && hit != round && within(hit, round) ? hit : nullptr;
}

void StoryQuiz::Stamp(engine::Object& card) {
    engine::Object* star = effectSelected.get();
    if (!star) return;
    // The star belongs to its round: it goes with the round's cards, off the next round's letters.
    engine::Object* round = roundIndex >= 0 && roundIndex < static_cast<int>(rounds.size())
                                ? rounds[static_cast<size_t>(roundIndex)].get()
                                : nullptr;
    engine::Object& copy = runtime().copy(*star, round ? round : star->parent());
    engine::Vec3 at = card.transform().position();
    // x and y come from the card, z from the template, so the star keeps its authored depth.
    at.z = star->transform().position().z;
    copy.transform().setPosition(at);
    copy.setActive(true);
}

float StoryQuiz::SayName(engine::Object& card) {
    auto* name = card.get<engine::AudioSource>();
    if (!name || !name->clip) return 0;
    name->PlayOneShot();
    // A clip of 1.2 s gives 1.3 s; a card without a clip returned 0 above, which Choose reads as
    // nothing to wait for.
    return static_cast<float>(name->clip->length) + kAfterName;
}

void StoryQuiz::Choose(engine::Object& card) {
    if (isAnswered) return;
    const bool right = &card == RightCard();
    log(std::string("StoryQuiz :: ") + (right ? "right" : "wrong") + " card " + card.name());
    // The touched card says its letter's name; what the character says next waits for it.
    const float said = SayName(card);
    if (right) {
        // Set before the reply is requested, so a second touch or the auto-answer check in a later
        // frame cannot choose again.
        isAnswered = true;
        Stamp(card);
        // A silent card still gets a pause of 0.5 s, while a name of 1.2 s makes the reply wait
        // 1.3 s.
        const float delay = std::max(0.5f, said);
        if (GameController_000_c1_game1* quiz = quizLoop.get()) {
            quiz->IsActiveTouchWait(false);
            // The two praise dialogs alternate: rounds 0 and 2 get Success01, round 1 gets
            // Success02.
            quiz->ActiveDialog(roundIndex % 2 == 0 ? Loop::Success01 : Loop::Success02, delay);
        } else if (GameController_e000_w1_game1* twin = quizTwin.get()) {
            twin->IsActiveTouchWait(false);
            twin->ActiveDialog(Twin::Success01, delay);
        }
        return;
    }
    // isAnswered stays false on this path, so the child can try the same round again.
    if (engine::AudioSource* s = sndWrong.get()) s->PlayOneShot();
    if (GameController_000_c1_game1* quiz = quizLoop.get()) {
        if (said > 0) quiz->ActiveDialog(Loop::fail01, said);
        else quiz->ActiveDialog(Loop::fail01);
        quiz->IsActiveTouchWait(true);
    } else if (GameController_e000_w1_game1* twin = quizTwin.get()) {
        if (said > 0) twin->ActiveDialog(Twin::Fail01, said);
        else twin->ActiveDialog(Twin::Fail01);
        twin->IsActiveTouchWait(true);
        // TwinFrame does the reopening. For a name of 1.2 s chosen at game time 20, it waits until
        // after 21.4 before it looks at the Fail01 dialog.
        reopen_ = true;
        // A little past the line's start, so the check never sees it before it has begun.
        reopenAfter_ = runtime().time().time + said + kAfterName;
    }
}

void StoryQuiz::LoopFrame(GameController_000_c1_game1& quiz) {
    // roundIndex is -1 at first, so a SuccessCount of 0 already differs and lays out round 0.
    // Later a changed count brings the next round, and the match afterwards keeps ShowRound from
    // running each frame.
    if (quiz.sceneType == Loop::Question01 && roundIndex != quiz.SuccessCount) ShowRound(quiz.SuccessCount);
    // The visible hand serves as the sign that the controller is accepting touches.
    if (quiz.sceneType == Loop::Question01 && handShown(quiz) && !isAnswered)
        if (engine::Object* card = CardOfRound(story::touchedObject(runtime(), GameCamera.get())))
            Choose(*card);
    // The auto-answer dialog has played: the right card is chosen for the child.
    if (quiz.sceneType == Loop::AutoWait01 && quiz.isActiveStart && !isAnswered)
        if (engine::Object* card = RightCard()) Choose(*card);
    // The clamp turns a roundIndex of -1 into 0, which would otherwise become a huge unsigned
    // index.
    if (quiz.sceneType == Loop::Clear)
        story::show(rounds[static_cast<size_t>(std::max(roundIndex, 0))], false);
}

void StoryQuiz::TwinFrame(GameController_e000_w1_game1& quiz) {
    // asked_ lets this happen once, even if the controller comes back to Question01.
    if (quiz.sceneType == Twin::Question01 && quiz.isActiveStart && !asked_) {
        asked_ = true;
        quiz.IsActiveTouchWait(true);
        quiz.ActiveDialog(Twin::Start01);
    }
    // Reacts to the frame in which isMove turns true, so one touch is judged once however long the
    // flag stays up. wasMove_ must be updated after this test.
    if (quiz.isMove && !wasMove_)
        if (engine::Object* card = CardOfRound(quiz.hitObject.get())) Choose(*card);
    wasMove_ = quiz.isMove;
    // After "not that one" the cards take touches again.
    if (reopen_ && runtime().time().time > reopenAfter_ && !quiz.isMove && story::dialogFinished(quiz.DialogData, static_cast<int>(Twin::Fail01))) {
        reopen_ = false;
        // The auto-answer may have settled the round in the meantime; touches then stay closed.
        if (!isAnswered) quiz.isInputUser = true;
    }
    if (quiz.sceneType == Twin::AutoWait && quiz.isActiveStart && !isAnswered)
        if (engine::Object* card = RightCard()) Choose(*card);
    // The state remains Success01 during the 0.3 s delay, so without closing_ the ending would be
    // requested again each frame.
    if (quiz.sceneType == Twin::Success01 && quiz.isActiveStart && !closing_) {
        closing_ = true;
        quiz.ActiveDialog(Twin::GameEnd, 0.3f);
    }
}

HANGUL_REGISTER(StoryQuiz) {
    using T = StoryQuiz;
    type.field("quizLoop", &T::quizLoop)
        .field("quizTwin", &T::quizTwin)
        .field("GameCamera", &T::GameCamera)
        .field("rounds", &T::rounds)
        .field("rightCards", &T::rightCards)
        .field("effectSelected", &T::effectSelected)
        .field("sndWrong", &T::sndWrong)
        .field("roundIndex", &T::roundIndex)
        .field("isAnswered", &T::isAnswered);
}
