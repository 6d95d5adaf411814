#pragma once
// The drop zone on the fish: judges a dropped tile, watches the question's clock run out, and runs
// the right-answer, wrong-answer and time-over sequences; GameManager's rules keep the score, the
// grapes and the question count. Taps on the fish make it wriggle; a tile carried over it makes it
// open up.

#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/ui/PointerEvents.hpp"

class GameManager;
class MonsterFish;
class SoundManager;

class TouchObj_Drop : public engine::Component,
                      public engine::PointerClickHandler,
                      public engine::PointerEnterHandler,
                      public engine::PointerExitHandler,
                      public engine::DropHandler {
public:
    engine::Ref<::GameManager> GameManager;
    std::vector<engine::Ref<engine::Object>> Touch_Obj;
    int Touch_Obj_index = 0;
    std::vector<engine::Vec2> Obj_Postion;
    engine::Ref<MonsterFish> Fish;
    engine::Ref<SoundManager> Sound_Manager;
    std::vector<engine::Ref<engine::Object>> Waterdrop_pung;
    std::vector<engine::Ref<engine::Animator>> pung_Ani;
    bool AniPlay = false;
    float Anitime = 0;
    engine::Ref<engine::Object> ComboText;

    static constexpr float kTapLockTime = 0.8f;

    void onFirstFrame() override;
    void onFixedStep() override;
    void onLateFrame() override;

    void onPointerClick(engine::PointerEventData& e) override;
    void onPointerEnter(engine::PointerEventData& e) override;
    void onPointerExit(engine::PointerEventData& e) override;
    void onDrop(engine::PointerEventData& e) override;

    void Init();
    // The time-over sequence, started when the open question's clock runs out.
    void StartTimeOver();
    // Pops slot i: the pop effect shows where the tile is (nothing for a tile already off).
    void Pop(int slot);
    void ParkPop(int slot);
    void ParkPopLater(int slot, float seconds);

private:
    engine::Sequence Answer();
    engine::Sequence NotAnswer();
    engine::Sequence TimeOver();
    engine::Sequence ParkAfter(int slot, float seconds);
    // Every tile in play pops, stops, goes off and home.
    void ClearTiles(bool stopBodies);
    void ParkPops();
    engine::Object* Tile(int slot) const;
    void Next();
    void ShowGrapes();
};
