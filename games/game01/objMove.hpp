#pragma once
// A letter tile: drifts about the play area pushed by a small force, bounces off the walls, bounces
// when tapped and pops on the third tap, and can be dragged onto the fish. Its letter is the one
// GameManager dealt to its slot (`index`); it tells GameManager when a finger holds it.

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/PointerEvents.hpp"

class GameManager;
class MonsterFish;
class SoundManager;
class TouchObj_Drop;

class objMove : public engine::Component,
                public engine::PointerClickHandler,
                public engine::BeginDragHandler,
                public engine::DragHandler,
                public engine::EndDragHandler,
                public engine::Collision2DHandler {
public:
    engine::Ref<GameManager> GManager;
    engine::Ref<MonsterFish> Fish;
    engine::Ref<TouchObj_Drop> TouchObj_DropZone;
    engine::Ref<engine::Rigidbody2D> rb;
    int index = 0;
    int MoveX = 0;
    int MoveY = 0;
    float Force = 10;
    engine::Vec2 MoveVector{0, 0};
    engine::Vec2 ObjPostion{0, 0};
    engine::Vec2 CurPostion{0, 0};
    engine::Vec2 Objvelocity{0, 0};
    bool Picking = false;
    engine::Ref<SoundManager> Sound_Manager;
    int Touch_Count = 0;
    engine::Ref<engine::AudioSource> Sound;
    // The bonus heart's tile: it stands still in the middle, pulsing.
    bool IsSkill = false;

    // Where a released tile may stay (its local position, bounds included).
    static constexpr float kAreaLeft = -478, kAreaRight = 479, kAreaBottom = -36.6f, kAreaTop = 126;

    void onEnable() override;
    void onDisable() override;
    void onFirstFrame() override;
    void onFixedStep() override;

    void onPointerClick(engine::PointerEventData& e) override;
    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;

    void TouchObj_Init();
    void pung_repostion();

    // Collider, pointer-hit blocking and Picking as they are between drags.
    void Settle();
    // The letter of its slot (-1 without a game).
    int Letter() const;
    // A finger holds it.
    bool TouchOn() const;
    engine::Vec2 localPosition() const;
    void setLocalPosition(engine::Vec2 p);

private:
    engine::Sequence SkillOn();
    engine::Sequence ActiveEff();
    engine::Sequence TouchAni();
    engine::Sequence RandomMove();
    void SayLetter(SoundManager& sound) const;
    void setColliderOn(bool on);
    void setBlocksHits(bool on);
};
