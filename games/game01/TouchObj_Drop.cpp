/*
 * Ends game 1's questions and leads on to the next one. A tile dropped on this object, or the
 * clock running out, starts one of three sequences: Answer, NotAnswer or TimeOver. Each reports to
 * GameManager's rules, clears the tiles with a pop effect, parks the effects outside the view,
 * counts the question and then calls Next, which starts another question or the game over. Tiles,
 * pop effects, animators and home positions share one slot index, but their lists may differ in
 * length, so each is range-checked on its own.
 */
#include "games/game01/TouchObj_Drop.hpp"

#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/Physics2DWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "games/game01/GameManager.hpp"
#include "games/game01/MonsterFish.hpp"
#include "games/game01/SoundManager.hpp"
#include "shell/ProgressRecorder.hpp"

using engine::log;
using Clip = SoundManager::Clip;

namespace {

// Parked objects wait outside the view.
const engine::Vec2 kParked{2000, 0};

// UI objects are moved through their anchored position, others through their local position. The
// depth becomes 0 either way, which is why tiles use placeKeepingDepth instead.
void place(engine::Object& o, engine::Vec2 p) {
    if (auto* r = o.get<engine::UiRect>()) r->anchoredPosition = {p.x, p.y, 0};
    else o.transform().localPosition = {p.x, p.y, 0};
}

// A tile keeps its depth when it goes home.
void placeKeepingDepth(engine::Object& o, engine::Vec2 p) { engine::place(o, {p.x, p.y, engine::placeOf(o).z}); }

}  // namespace

// The length of pung_Ani decides how many slots are filled. A slot without a pop object gets an
// empty reference, which Pop skips.
void TouchObj_Drop::onFirstFrame() {
    for (size_t i = 0; i < pung_Ani.size(); ++i) {
        engine::Object* pop = i < Waterdrop_pung.size() ? Waterdrop_pung[i].get() : nullptr;
        auto* a = pop ? pop->getInChildren<engine::Animator>(true) : nullptr;
        pung_Ani[i] = engine::Ref<engine::Animator>(a);
    }
}

void TouchObj_Drop::Init() { Touch_Obj_index = 0; }

void TouchObj_Drop::onFixedStep() {
    ::GameManager* game = GameManager.get();
    if (!game || !game->TimeIsUp()) return;
    game->TimeOut();
    StartTimeOver();
}

// Runs the tap lock set by onPointerClick. Anitime goes back to 0 on release so that the next lock
// lasts its full time.
void TouchObj_Drop::onLateFrame() {
    if (!AniPlay) return;
    Anitime += runtime().time().deltaTime;
    if (Anitime >= kTapLockTime) {
        AniPlay = false;
        Anitime = 0;
    }
}

void TouchObj_Drop::onPointerClick(engine::PointerEventData&) {
    ::GameManager* game = GameManager.get();
    if (!game || !game->GameStart || AniPlay) return;
    AniPlay = true;
    if (MonsterFish* fish = Fish.get()) fish->Animation("Fish_Touch", 0.8f);
    if (SoundManager* s = Sound_Manager.get()) s->Sound_call(Clip::FishTap, Clip::FishTap2, 0, 0);
}

void TouchObj_Drop::onPointerEnter(engine::PointerEventData& e) {
    // Only a dragged object opens the fish; a pointer that merely passes over it does nothing.
    if (!e.dragging || !e.pointerDrag) return;
    if (MonsterFish* fish = Fish.get()) {
        // The touch reaction is cleared first, so that it and the open mouth are not both set to
        // 1.
        fish->SetParameter("Fish_Touch", -1);
        fish->SetParameter("Spraddle", 1);
    }
    if (SoundManager* s = Sound_Manager.get()) s->Sound_call(Clip::Enter, Clip::Enter2, 0, 0);
}

void TouchObj_Drop::onPointerExit(engine::PointerEventData&) {
    if (MonsterFish* fish = Fish.get()) fish->SetParameter("Spraddle", -1);
}

void TouchObj_Drop::onDrop(engine::PointerEventData& e) {
    ::GameManager* game = GameManager.get();
    if (!game) return;
    if (game->GameStart) {
        engine::Object* dropped = e.pointerDrag.get();
        // Whatever is not the answer's tile counts as a wrong answer, an empty pointerDrag
        // included.
        if (dropped && game->IsAnswer(*dropped)) startSequence("Answer", Answer());
        else startSequence("NotAnswer", NotAnswer());
        if (SoundManager* s = Sound_Manager.get())
            if (engine::AudioSource* tick = s->TicToc_Sound.get()) tick->Stop();
        if (engine::Object* heart = game->Heart.get(); heart && heart->activeSelf()) heart->setActive(false);
    }
    ShowGrapes();
}

engine::Object* TouchObj_Drop::Tile(int slot) const {
    ::GameManager* game = GameManager.get();
    if (!game || slot < 0 || static_cast<size_t>(slot) >= game->TouchObj.size()) return nullptr;
    return game->TouchObj[static_cast<size_t>(slot)].get();
}

void TouchObj_Drop::ShowGrapes() {
    if (::GameManager* game = GameManager.get()) game->RefreshGrapes();
}

// Must run while the tile is still active and in place: an inactive tile gets no pop, and the
// effect is placed where the tile stands now.
void TouchObj_Drop::Pop(int slot) {
    engine::Object* tile = Tile(slot);
    if (!tile || !tile->activeSelf()) return;
    if (slot >= 0 && static_cast<size_t>(slot) < Waterdrop_pung.size())
        if (engine::Object* pop = Waterdrop_pung[static_cast<size_t>(slot)].get()) place(*pop, engine::Physics2DWorld::placeOf(*tile));
    if (slot >= 0 && static_cast<size_t>(slot) < pung_Ani.size())
        if (engine::Animator* a = pung_Ani[static_cast<size_t>(slot)].get()) a->SetTrigger("pung");
}

void TouchObj_Drop::ParkPop(int slot) {
    if (slot >= 0 && static_cast<size_t>(slot) < Waterdrop_pung.size())
        if (engine::Object* pop = Waterdrop_pung[static_cast<size_t>(slot)].get()) place(*pop, kParked);
}

engine::Sequence TouchObj_Drop::ParkAfter(int slot, float seconds) {
    co_await wait(seconds);
    ParkPop(slot);
}

void TouchObj_Drop::ParkPopLater(int slot, float seconds) { startSequence("pung_repostion", ParkAfter(slot, seconds)); }

// Without a game the count is 0 and nothing is parked. Slots beyond the end of Waterdrop_pung are
// skipped in ParkPop.
void TouchObj_Drop::ParkPops() {
    ::GameManager* game = GameManager.get();
    const int n = game ? game->hangul_Word_ArrCount : 0;
    for (int i = 0; i < n; ++i) ParkPop(i);
}

// The order matters for each tile: pop first, then switch off, then send home. Switched off
// earlier, the tile would get no pop; moved earlier, the pop would show at its home position. A
// slot with no entry in Obj_Postion is still cleared but stays where it is.
void TouchObj_Drop::ClearTiles(bool stopBodies) {
    ::GameManager* game = GameManager.get();
    if (!game) return;
    for (int i = 0; i < game->hangul_Word_ArrCount; ++i) {
        engine::Object* tile = Tile(i);
        if (!tile) continue;
        Pop(i);
        if (stopBodies)
            if (engine::Rigidbody2D* body = tile->get<engine::Rigidbody2D>()) body->setVelocity({0, 0});
        // Switched off, a tile settles (its collider back on, touchable again) and leaves the question.
        tile->setActive(false);
        if (static_cast<size_t>(i) < Obj_Postion.size()) placeKeepingDepth(*tile, Obj_Postion[static_cast<size_t>(i)]);
    }
}

// The three sequences call CountQuestion before this, so IsOver is asked after the question just
// ended has been counted.
void TouchObj_Drop::Next() {
    ::GameManager* game = GameManager.get();
    if (!game) return;
    if (game->IsOver()) game->StartGameOver();
    else game->StartQuestion();
}

// The waits add up to 0.5 + 0.2 + 0.4 + 1.5 = 2.6 seconds from the start to Next, and
// Touch_Obj_index is reset 1 second after that.
engine::Sequence TouchObj_Drop::Answer() {
    ::GameManager* game = GameManager.get();
    SoundManager* sound = Sound_Manager.get();
    if (!game) co_return;
    if (sound) sound->PlaySound(Clip::Right);
    // The cast drops the fraction, so a PlayTime of 7.9 would be passed as 7.
    game->RightAnswer(static_cast<int>(game->PlayTime));
    // Copied once RightAnswer has run and kept across the waits, so both caption steps decide on
    // the same value. A combo of 2 shows "2 Combo!", while 1 shows nothing.
    const int combo = game->Combo;
    if (combo >= 2)
        if (engine::Object* caption = ComboText.get()) {
            if (auto* text = caption->get<engine::UiText>()) text->text = std::to_string(combo) + " Combo!";
            if (auto* a = caption->get<engine::Animator>()) a->SetTrigger("On");
        }
    ClearTiles(true);
    co_await wait(0.5);

    ParkPops();
    co_await wait(0.2);

    if (MonsterFish* fish = Fish.get()) fish->Animation("Eat", 1.9f);
    if (sound) sound->PlaySound(Clip::FishEats);
    if (engine::Object* caption = ComboText.get()) {
        if (combo >= 2)
            if (auto* a = caption->get<engine::Animator>()) a->SetTrigger("On");
        place(*caption, kParked);
    }
    co_await wait(0.4);

    // The label changes 1.1 seconds into the sequence (0.5 + 0.2 + 0.4), once the fish has begun
    // to eat, although RightAnswer was called at the start.
    game->ShowNumber(game->Score_Text, game->Score);
    game->CountQuestion();
    if (sound) sound->Sound_call(Clip::Points, Clip::Points2, 0, 0);
    co_await wait(1.5);

    Next();
    co_await wait(1);
    Touch_Obj_index = 0;
}

// Reaches Next after 0.5 + 1.5 = 2 seconds, sooner than Answer, as there is no eating or score
// step.
engine::Sequence TouchObj_Drop::NotAnswer() {
    ::GameManager* game = GameManager.get();
    SoundManager* sound = Sound_Manager.get();
    if (!game) co_return;
    if (sound) sound->PlaySound(Clip::Wrong);
    // The miss is recorded before the rules are told and before Next moves on, while AskedLetter
    // still belongs to this question.
    ProgressRecorder::current().AnswerMissed("Game_01", game->AskedLetter());
    game->WrongAnswer();
    ClearTiles(true);
    if (MonsterFish* fish = Fish.get()) fish->Animation("NoAnswer", 1.1f);
    co_await wait(0.5);

    if (sound) sound->Sound_call(Clip::Angry, Clip::Angry2, 0, 0);
    ParkPops();
    game->CountQuestion();
    co_await wait(1.5);

    Next();
    co_await wait(1);
    Touch_Obj_index = 0;
}

void TouchObj_Drop::StartTimeOver() { startSequence("TimeOver", TimeOver()); }

engine::Sequence TouchObj_Drop::TimeOver() {
    ::GameManager* game = GameManager.get();
    SoundManager* sound = Sound_Manager.get();
    if (!game) co_return;
    // A time-out does not pass through onDrop, so the heart, the grapes and the ticking sound are
    // dealt with here.
    if (engine::Object* heart = game->Heart.get(); heart && heart->activeSelf()) heart->setActive(false);
    ShowGrapes();
    // Unlike the two drop sequences, this one switches the EventSystem object off, and it does not
    // switch it on again itself.
    if (engine::Object* events = game->EventSystem.get()) events->setActive(false);
    if (sound)
        if (engine::AudioSource* tick = sound->TicToc_Sound.get()) tick->Stop();
    if (MonsterFish* fish = Fish.get()) fish->Animation("TimeOver", 0.8f);
    if (sound) sound->Sound_call(Clip::Angry, Clip::Angry2, 0, 0);
    // Passing false leaves the tiles' velocities as they are; both drop sequences set them to
    // zero.
    ClearTiles(false);
    co_await wait(0.5);

    ParkPops();
    game->CountQuestion();
    co_await wait(1.5);

    Next();
    co_await wait(1);
    Touch_Obj_index = 0;
}

HANGUL_REGISTER(TouchObj_Drop) {
    using T = TouchObj_Drop;
    type.field("GameManager", &T::GameManager)
        .field("Touch_Obj", &T::Touch_Obj)
        .field("Touch_Obj_index", &T::Touch_Obj_index)
        .field("Obj_Postion", &T::Obj_Postion)
        .field("Fish", &T::Fish)
        .field("Sound_Manager", &T::Sound_Manager)
        .field("Waterdrop_pung", &T::Waterdrop_pung)
        .field("pung_Ani", &T::pung_Ani)
        .field("AniPlay", &T::AniPlay)
        .field("Anitime", &T::Anitime)
        .field("ComboText", &T::ComboText)
        .op("Init", &T::Init);
}
