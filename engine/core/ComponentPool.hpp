#pragma once
// Where components live. The frame walks every component that has a per-frame step, so components
// made one after another (a scene's, a template's) are kept side by side in memory, in blocks of one
// size class each, instead of scattered between their objects and names. Sanitizer builds use the
// ordinary heap so that a use after free is still caught.

#include <cstddef>

namespace engine {

class ComponentPool {
public:
    static void* allocate(std::size_t size);
    static void release(void* p, std::size_t size) noexcept;
};

}  // namespace engine
