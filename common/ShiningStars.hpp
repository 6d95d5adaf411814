#pragma once
// A row of stars that light one by one in a random order, 0.3 s apart, and stay lit: the welcome of
// the menu and of the final-consonant board.

#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Sequence.hpp"

namespace engine {
class Object;
}

class ShiningStars {
public:
    static constexpr double kStep = 0.3;

    // Runs as the caller's own sequence; `stars` must live as long as it (a field of the caller).
    static engine::Sequence LightInTurn(const std::vector<engine::Ref<engine::Object>>& stars);
};
