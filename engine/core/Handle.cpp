/*
 * Gives targets a slot and takes it back; freed indices are reused last in, first out, so a handle
 * is told apart by its generation.
 */
#include "engine/core/Handle.hpp"

namespace engine {

HandleTable& HandleTable::instance() {
    static HandleTable table;
    return table;
}

HandleId HandleTable::acquire(void* target) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(Slot{});
    }
    slots_[index].target = target;
    return HandleId{index, slots_[index].generation};
}

void HandleTable::release(HandleId id) {
    if (id.index == 0 || id.index >= slots_.size()) return;
    Slot& s = slots_[id.index];
    if (s.generation != id.generation) return;
    s.target = nullptr;
    // After this, handle {5, 1} resolves to nothing, and the slot's next user gets {5, 2}.
    ++s.generation;
    free_.push_back(id.index);
}

}  // namespace engine
