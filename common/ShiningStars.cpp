/*
 * Gets a random order of all the star indexes from SimpleMath, then shows one star per step; if
 * the draw gives up, none is lit.
 */
#include "common/ShiningStars.hpp"

#include "common/SimpleMath.hpp"
#include "engine/core/Object.hpp"

engine::Sequence ShiningStars::LightInTurn(const std::vector<engine::Ref<engine::Object>>& stars) {
    const int n = static_cast<int>(stars.size());
    const std::optional<std::vector<int>> order = SimpleMath::SetRandomValue(0, n, n);
    if (!order) co_return;
    for (int i : *order) {
        engine::show(stars[i], true);
        co_await engine::WaitFor{kStep, false};
    }
}
