#pragma once
// A set of items that fly out one after another, each to its own place, when the story content
// calls ActionStartMove; hidden until then, and left at their places afterwards.

#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"

class MoveToItems : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Object>> Items;
    std::vector<engine::Ref<engine::Object>> items_movePoint;
    float moveTime = 0.5f;
    float moveTime_delayGap = 0.05f;
    engine::Ref<engine::AudioSource> sndMove;

    void onFirstFrame() override;

    void ActionStartMove();
    void EndMoveItems();
};
