#pragma once
// A story content's cue: calls an operation by name on the components of `target` (as a named
// message: a missing receiver is no error) each time its object is shown, or once at its first frame.
// A dialog carries one to move the story on while it speaks (the auto-hint dialog sends the hand).

#include <string>

#include "engine/core/Component.hpp"

class StoryCall : public engine::Component {
  public:
    engine::Ref<engine::Object> target;
    std::string op;
    // Once at the first frame instead of at every showing.
    bool isAtFirstFrame = false;

    void onEnable() override;
    void onFirstFrame() override;

    void Call();
};
