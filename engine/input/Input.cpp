/*
 * Makes queued input current; touches and the back key last one frame, pointer state persists.
 */
#include "engine/input/Input.hpp"

namespace engine {

void Input::beginFrame() {
    touches_.swap(nextTouches_);
    nextTouches_.clear();
    heldBefore_ = held_;
    held_ = nextHeld_;
    pointer_ = nextPointer_;
    backDown_ = nextBack_;
    nextBack_ = false;
}

}  // namespace engine
