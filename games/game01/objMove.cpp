/*
 * Drives one letter tile from being switched on until it is popped or switched off. Enabling
 * chooses between a drifting tile, whose random direction is pushed as a force on every fixed
 * step, and the bonus tile, which is stopped and pulses. A drag runs through begin, move and end,
 * with Picking holding the drift back meanwhile; a move can also cancel the drag. Disabling clears
 * what a drag left behind and reports to GameManager, so a tile can vanish in mid-drag and still
 * come back usable.
 */
#include "games/game01/objMove.hpp"


#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/Physics2DWorld.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "games/game01/GameManager.hpp"
#include "games/game01/MonsterFish.hpp"
#include "games/game01/SoundManager.hpp"
#include "games/game01/TouchObj_Drop.hpp"

using Clip = SoundManager::Clip;

namespace {

// The anchored position that puts a rect's pivot on a screen point: the point read in the parent's
// frame, less where the pivot sits in that frame now.
engine::Vec2 anchoredAt(const engine::UiRect& r, engine::Vec2 screen) {
    const engine::Transform& t = r.object().transform();
    // The tile's own rotation and scale are divided out so that the offset comes in the parent's
    // units. Left in the frame of a tile scaled 1.1, the offset would come out 1.1 times too
    // small.
    glm::mat4 local = glm::mat4_cast(t.localRotation);
    local = glm::scale(local, t.localScale);
    const glm::mat4 pivotFrame = r.frameToScreen() * glm::inverse(local);  // the pivot's frame, parent-aligned
    const engine::Vec4 offset = glm::inverse(pivotFrame) * engine::Vec4(screen, 0, 1);
    // The offset is relative to where the pivot is now: at x 100 with the finger 30 units to the
    // right, the result is 130.
    return engine::Vec2(r.anchoredPosition) + engine::Vec2(offset);
}

}  // namespace

engine::Vec2 objMove::localPosition() const { return engine::Physics2DWorld::placeOf(object()); }

void objMove::setLocalPosition(engine::Vec2 p) {
    // A UI tile is placed by its anchored position and any other by its transform; z is kept in
    // both cases.
    if (auto* r = object().get<engine::UiRect>()) r->anchoredPosition = {p.x, p.y, r->anchoredPosition.z};
    else object().transform().localPosition = {p.x, p.y, object().transform().localPosition.z};
}

void objMove::setColliderOn(bool on) {
    if (auto* c = object().get<engine::Collider2D>()) c->setEnabled(on);
}

void objMove::setBlocksHits(bool on) {
    if (auto* g = object().get<engine::CanvasGroup>()) g->blocksRaycasts = on;
}

// Both the end of a drag and onDisable come here, so a tile switched off while carried does not
// return without its collider or deaf to taps.
void objMove::Settle() {
    setColliderOn(true);
    setBlocksHits(true);
    Picking = false;
}

int objMove::Letter() const {
    GameManager* game = GManager.get();
    return game ? game->LetterIn(index) : -1;
}

// The hold is kept in GameManager as a single reference, so this is true for one tile at most.
bool objMove::TouchOn() const {
    GameManager* game = GManager.get();
    return game && game->HeldTile.get() == &object();
}

void objMove::SayLetter(SoundManager& sound) const {
    GameManager* game = GManager.get();
    sound.LetterSound(game ? game->EntireStageNum : -1, Letter());
}

// Force is set to 10 here, whatever value it was given before.
void objMove::onFirstFrame() {
    if (auto* body = object().get<engine::Rigidbody2D>()) rb = engine::Ref<engine::Rigidbody2D>(body);
    Force = 10;
}

// Runs at each switch-on, so the tap count starts again from 0. SkillOn loops without end and is
// therefore stopped before either branch starts anything.
void objMove::onEnable() {
    GameManager* game = GManager.get();
    if (game) game->TileHeld(object(), false);
    stopSequence("SkillOn");
    Touch_Count = 0;
    IsSkill = game && game->HeartUsed;
    if (IsSkill) {
        MoveVector = {0, 0};
        // rb may not be filled yet, since onFirstFrame does that, so the body is looked up
        // directly.
        if (auto* body = object().get<engine::Rigidbody2D>()) body->setVelocity({0, 0});
        setLocalPosition({0, 0});
        startSequence("SkillOn", SkillOn());
    } else {
        TouchObj_Init();
        startSequence("ActiveEff", ActiveEff());
    }
}

// The pulse or a tap may have left the tile at another size. It is put at 1.1, from which
// ActiveEff shrinks it to 0.95 and then settles it at 1.
void objMove::onDisable() {
    Settle();
    object().transform().localScale = {1.1f, 1.1f, 1};
    if (GameManager* game = GManager.get()) game->TileLeft(object());
}

// Before the game has started no direction is drawn, and MoveVector stays as it was.
void objMove::TouchObj_Init() {
    GameManager* game = GManager.get();
    if (!game || !game->GameStart) return;
    ObjPostion = {0, 0};
    startSequence("RandomMove", RandomMove());
}

engine::Sequence objMove::RandomMove() {
    GameManager* game = GManager.get();
    const bool hard = game && game->HardMode;
    const int lo = hard ? -10 : -7, hi = hard ? 10 : 7;  // -10..9 or -7..6
    auto& random = engine::Random::shared();
    int x = random.range(lo, hi), y = random.range(lo, hi);
    // A few redraws keep most tiles off the axes; a zero may still stand.
    for (int again = 0; again < 5 && (x == 0 || y == 0); ++again) {
        // Both numbers are drawn again even when one of them is zero: (0, 4) gives up its 4 too.
        x = random.range(lo, hi);
        y = random.range(lo, hi);
    }
    // MoveX and MoveY keep the direction as drawn; the walls later turn MoveVector alone.
    MoveX = x;
    MoveY = y;
    MoveVector = {static_cast<float>(x), static_cast<float>(y)};
    // This wait is what makes the function a coroutine; the direction is already set by then.
    co_await nextFrame();
}

engine::Sequence objMove::ActiveEff() {
    engine::scaleTo(object(), {0.95f, 0.95f, 1}, 0.2f);
    co_await wait(0.2);
    engine::scaleTo(object(), {1, 1, 1}, 0.2f);
    co_await wait(0.3);
}

engine::Sequence objMove::SkillOn() {
    for (;;) {
        // Each tween is given 1.5 s but the next starts after 1 s, while the last still has half a
        // second to run.
        engine::scaleTo(object(), {1, 1, 1}, 1.5f);
        co_await wait(1);
        engine::scaleTo(object(), {1.2f, 1.2f, 1}, 1.5f);
        co_await wait(1);
    }
}

engine::Sequence objMove::TouchAni() {
    engine::scaleTo(object(), {0.9f, 0.9f, 1}, 0.1f);
    co_await wait(0.1);
    engine::scaleTo(object(), {1, 1, 1}, 0.2f);
    co_await wait(0.2);
}

void objMove::onFixedStep() {
    // Without this the drift would pull a carried tile away from the finger. The bonus tile needs
    // no such test, as its MoveVector is zero.
    if (Picking) return;
    if (engine::Rigidbody2D* body = rb.get()) body->AddRelativeForce(MoveVector * Force);
}

// A wall turns the push only when it points into that wall, so a second contact does not send the
// tile back: at Up_Wall a y of 5 becomes -5, and another hit leaves it at -5.
void objMove::onCollisionEnter2D(const engine::Collision2D& c) {
    if (c.otherTag == "Up_Wall") {
        if (MoveVector.y >= 0) MoveVector.y = -MoveVector.y;
    } else if (c.otherTag == "Down_Wall") {
        if (MoveVector.y <= 0) MoveVector.y = -MoveVector.y;
    } else if (c.otherTag == "Left_Wall") {
        if (MoveVector.x <= 0) MoveVector.x = -MoveVector.x;
    } else if (c.otherTag == "Right_Wall") {
        if (MoveVector.x >= 0) MoveVector.x = -MoveVector.x;
    } else if (c.otherTag == "Target_Obj") {
        if (engine::AudioSource* s = Sound.get()) s->Play();
    }
}

void objMove::onPointerClick(engine::PointerEventData&) {
    Touch_Count += 1;
    startSequence("TouchAni", TouchAni());
    SoundManager* sound = Sound_Manager.get();
    if (sound) sound->PlaySound(Clip::TileTap);
    if (sound) SayLetter(*sound);
    GameManager* game = GManager.get();
    // The count must be exactly 3, and the last tile on the list is not popped. A tile spared on
    // its third tap does not pop on the fourth; its count restarts when it is next enabled.
    if (!game || Touch_Count != 3 || game->Touchobj_list.size() <= 1) return;

    if (sound) sound->PlaySound(Clip::TilePop);
    // Place and answer are read before the switch-off, because onDisable tells GameManager that
    // the tile has left.
    const engine::Vec2 at = localPosition();
    const bool wasAnswer = game->IsAnswer(object());
    object().setActive(false);
    if (TouchObj_Drop* drop = TouchObj_DropZone.get()) {
        if (index >= 0 && static_cast<size_t>(index) < drop->Waterdrop_pung.size())
            if (engine::Object* pop = drop->Waterdrop_pung[static_cast<size_t>(index)].get())
                if (auto* r = pop->get<engine::UiRect>()) r->anchoredPosition = {at.x, at.y, 0};
        if (index >= 0 && static_cast<size_t>(index) < drop->pung_Ani.size())
            if (engine::Animator* a = drop->pung_Ani[static_cast<size_t>(index)].get()) a->SetTrigger("pung");
    }
    // A switched-off tile's own delayed calls stop with it, so the drop zone parks the pop.
    if (TouchObj_Drop* drop = TouchObj_DropZone.get()) drop->ParkPopLater(index, 0.5f);
    // Done last, when the popped tile is already off and reported as gone.
    if (wasAnswer) game->PassAnswerOn();
}

void objMove::pung_repostion() {
    if (TouchObj_Drop* drop = TouchObj_DropZone.get()) drop->ParkPop(index);
}

void objMove::onBeginDrag(engine::PointerEventData&) {
    if (MonsterFish* fish = Fish.get()) fish->Animation("Fish_Touch", 0.8f);
    if (GameManager* game = GManager.get()) game->TileHeld(object(), true);
    if (TouchObj_Drop* drop = TouchObj_DropZone.get()) drop->Touch_Obj_index = index;
    // Kept as the place to return to if the tile is released outside the play area.
    ObjPostion = localPosition();
    // With its collider off, the carried tile does not bump into walls or other tiles.
    setColliderOn(false);
    Picking = true;
    if (engine::Rigidbody2D* body = rb.get()) {
        Objvelocity = body->velocity();
        body->setVelocity({0, 0});
    }
    // The tile lies under the finger, so it must let pointer hits through for the fish beneath to
    // receive the drop.
    setBlocksHits(false);
    if (SoundManager* sound = Sound_Manager.get()) {
        sound->PlaySound(Clip::DragBegin);
        SayLetter(*sound);
    }
}

void objMove::onDrag(engine::PointerEventData& e) {
    // Read before the move, so it stays one drag step behind the finger; onEndDrag puts the tile
    // there.
    CurPostion = localPosition();
    if (auto* r = object().get<engine::UiRect>()) setLocalPosition(anchoredAt(*r, e.position));
    GameManager* game = GManager.get();
    // The drag is cut off while PlayTime still has 1 left, not at zero, and also when Settle has
    // cleared Picking in the middle of it.
    if ((game && game->PlayTime <= 1) || !Picking) {
        // Cancelled: no more moves and no end of drag; the time-over puts the tile right.
        e.pointerDrag = nullptr;
        e.dragging = false;
    }
}

void objMove::onEndDrag(engine::PointerEventData&) {
    if (GameManager* game = GManager.get()) game->TileHeld(object(), false);
    const engine::Vec2 p = localPosition();
    // The point of release decides: (200, 50) lies inside and the tile stays at its last drag
    // step, while (200, 130) is above 126 and sends it back to where the drag began.
    if (p.x >= kAreaLeft && p.x <= kAreaRight && p.y >= kAreaBottom && p.y <= kAreaTop) {
        setLocalPosition(CurPostion);
        CurPostion = {0, 0};
    } else {
        if (SoundManager* sound = Sound_Manager.get()) sound->PlaySound(Clip::DragBack);
        setLocalPosition(ObjPostion);
    }
    // Comes after the placing, so the collider wakes up at the final position and not where the
    // finger let go.
    Settle();
}

HANGUL_REGISTER(objMove) {
    using T = objMove;
    // The strings stand apart from the C++ members, so renaming a member leaves its registered
    // name unchanged.
    type.field("GManager", &T::GManager)
        .field("Fish", &T::Fish)
        .field("TouchObj_DropZone", &T::TouchObj_DropZone)
        .field("rb", &T::rb)
        .field("index", &T::index)
        .field("MoveX", &T::MoveX)
        .field("MoveY", &T::MoveY)
        .field("Force", &T::Force)
        .field("MoveVector", &T::MoveVector)
        .field("ObjPostion", &T::ObjPostion)
        .field("CurPostion", &T::CurPostion)
        .field("Objvelocity", &T::Objvelocity)
        .field("Picking", &T::Picking)
        .field("Sound_Manager", &T::Sound_Manager)
        .field("Touch_Count", &T::Touch_Count)
        .field("Sound", &T::Sound)
        .field("IsSkill", &T::IsSkill)
        .op("TouchObj_Init", &T::TouchObj_Init)
        .op("pung_repostion", &T::pung_repostion);
}
