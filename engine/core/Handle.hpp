#pragma once
// Weak handles: an index into one process-wide slot table plus the slot's generation. When a target
// is destroyed its slot's generation moves on, so every handle to it reads empty from then on.

#include <cstdint>
#include <vector>

namespace engine {

struct HandleId {
    std::uint32_t index = 0;       // 0 is never used, so a default handle is empty
    std::uint32_t generation = 0;
    bool operator==(const HandleId&) const = default;
};

class HandleTable {
public:
    static HandleTable& instance();
    HandleId acquire(void* target);
    void release(HandleId id);
    void* resolve(HandleId id) const {
        if (id.index == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.target : nullptr;
    }

private:
    struct Slot {
        void* target = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_{Slot{}};
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
