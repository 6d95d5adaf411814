#pragma once
// Blinks a set of objects: every `cycleTime` each object in `Item` flips its active flag; with
// `ActionCount` above 0 it stops by itself after that many flips (and the count stays spent: a new
// start blinks until ActionEnd_Flickering). Stopping makes every item active.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

class FlickeringObject : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Object>> Item;
    float cycleTime = 0.2f;
    int ActionCount = -1;  // -1: no limit
    bool isActive = false;
    float waitTime = 0;

    void onFirstFrame() override;
    void onFrame() override;

    void ActionStart_Flickering();
    void ActionEnd_Flickering();
};
