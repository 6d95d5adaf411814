/*
 * Walks the registered players once a frame, in the order they were added. Since a player may add
 * or remove others while it runs, a removal during the walk only blanks its slot.
 */
#include "engine/anim/AnimationSystem.hpp"

#include <algorithm>

namespace engine {

void AnimationSystem::step(Runtime&) {
    stepping_ = true;
    // Players enabled during the walk wait for the next frame; those disabled are skipped.
    const size_t n = players_.size();
    for (size_t i = 0; i < n; ++i)
        if (Animated* a = players_[i]) a->animate();
    stepping_ = false;
    if (removed_) {
        // Closes the gaps the walk left, keeping the order of the rest.
        players_.erase(std::remove(players_.begin(), players_.end(), nullptr), players_.end());
        removed_ = false;
    }
}

void AnimationSystem::add(Animated& a) {
    if (std::find(players_.begin(), players_.end(), &a) == players_.end()) players_.push_back(&a);
}

void AnimationSystem::remove(Animated& a) {
    auto it = std::find(players_.begin(), players_.end(), &a);
    if (it == players_.end()) return;
    // Erasing here would shift later players down and the running loop would skip one.
    if (stepping_) {
        *it = nullptr;
        removed_ = true;
    } else {
        players_.erase(it);
    }
}

size_t AnimationSystem::count() const {
    return static_cast<size_t>(
        std::count_if(players_.begin(), players_.end(), [](auto* p) { return p != nullptr; }));
}

}  // namespace engine
