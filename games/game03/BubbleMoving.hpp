#pragma once
// One letter bubble of Game 3. Showing it launches it: it takes its slot's text and flies across the
// screen from its side, bobbing up or down, and hides itself on the far side. The touch zone's trigger
// tells it when it is inside; a tap then means a hit or a miss, and outside the zone a right bubble
// earns a little and a wrong one only makes the monster smile.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/ui/UiText.hpp"

class Game03_MainCtrl;

class BubbleMoving : public engine::Component, public engine::Trigger2DHandler {
public:
    static constexpr float kEdgeX = 630;
    static constexpr const char* kZoneTag = "Game3TouchZone";
    static constexpr const char* kFlight = "BubbleFlight";

    engine::Ref<engine::UiText> GetText;
    int SideNum = 0;
    int InitXpos = 0;
    int InitYpos = 0;
    long BubbleSequence = 0;  // the running flight's tween id, 0 when none
    engine::Ref<Game03_MainCtrl> MainCtrl;
    int BubbleIndex = 0;
    bool IsCheckBoxIn = false;
    float MoveTime = 7;

    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter2D(const engine::Collision2D& other) override;
    void onTriggerExit2D(const engine::Collision2D& other) override;

    void BubbleClick();
    void Init();
    void SequenceCreate();
    void KillFlight();

    // Flight steps, called by its tweens.
    void FlightX(float x);
    void FlightY(float y);
    void FlightEnd();
    void PopEnd();

private:
    engine::Sequence DelayDisable();
    void Trigger(const std::string& name, bool reset);
};
