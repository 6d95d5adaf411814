#include "common/SimpleMath.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

// Scripts see "no list" as null and a list as a list.
template <>
struct engine::Codec<std::optional<std::vector<int>>> {
    static constexpr const char* name = "list or null";
    static Value encode(const std::optional<std::vector<int>>& xs) {
        return xs ? Codec<std::vector<int>>::encode(*xs) : Value();
    }
};

namespace {

constexpr double kSlotBudgetSeconds = 3;
// A frame of zero length (the first one, or the game paused by time scale 0) must still spend
// budget, or an impossible request would never give up. Frames that have a length are charged exactly
// that, so a faster frame rate allows more draws, and requests met at 60 frames a second are met at
// 120 or 1000 too.
constexpr double kZeroFrameDrawCost = 1.0 / 60;

std::int64_t spanOf(int min, int max) { return static_cast<std::int64_t>(max) - min; }

// Draws for one slot until `accept` takes a value. A value `skip` refuses is drawn again at once and
// costs nothing. False when the slot's budget ran out; `value` is then the last draw.
template <typename Skip, typename Accept>
bool drawSlot(int min, int max, double cost, Skip skip, Accept accept, int& value) {
    double budget = 0;
    for (;;) {
        value = engine::Random::shared().range(min, max);
        if (skip(value)) continue;
        budget += cost;
        if (budget > kSlotBudgetSeconds) return false;
        if (accept(value)) return true;
    }
}

bool takenBefore(const std::vector<int>& slots, size_t slot, int value) {
    return std::find(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(slot), value) !=
           slots.begin() + static_cast<std::ptrdiff_t>(slot);
}

}  // namespace

double SimpleMath::DrawCost() {
    engine::Runtime* rt = engine::Runtime::currentOrNull();
    const double frame = rt ? rt->time().deltaTime : 0.0;
    // Negative or NaN cannot come from the clocks, but would never give up either.
    return frame > 0 ? frame : kZeroFrameDrawCost;
}

std::nullopt_t SimpleMath::StopLoop(int min, int max, int arrayCount) {
    engine::log(" SetRandomValue :: Stop Loop!!!  min=" + std::to_string(min) + " max=" + std::to_string(max) +
                " arrayCount=" + std::to_string(arrayCount));
    return std::nullopt;
}

std::optional<std::vector<int>> SimpleMath::SetRandomValue(int min, int max, int arrayCount) {
    return SetRandomValues_ExceptArray(min, max, arrayCount, {});
}

std::optional<std::vector<int>> SimpleMath::SetRandomValues_ExceptOne(int min, int max, int arrayCount,
                                                                      int exceptOneValue) {
    if (arrayCount < 0) return StopLoop(min, max, arrayCount);
    if (arrayCount == 0) return std::vector<int>{};
    if (max <= min) return StopLoop(min, max, arrayCount);
    // Only the excepted value to draw from: every draw would be skipped for ever.
    if (arrayCount > 1 && spanOf(min, max) == 1 && min == exceptOneValue) return StopLoop(min, max, arrayCount);

    std::vector<int> slots(static_cast<size_t>(arrayCount));
    const size_t exceptSlot = static_cast<size_t>(engine::Random::shared().range(0, arrayCount));
    slots[exceptSlot] = exceptOneValue;
    const double cost = DrawCost();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (i == exceptSlot) continue;
        int value = 0;
        if (!drawSlot(min, max, cost, [&](int v) { return v == exceptOneValue; },
                      [&](int v) { return !takenBefore(slots, i, v); }, value))
            return StopLoop(min, max, arrayCount);
        slots[i] = value;
    }
    return slots;
}

std::optional<std::vector<int>> SimpleMath::SetRandomValues_ExceptArray(int min, int max, int arrayCount,
                                                                       std::vector<int> exceptValues) {
    if (arrayCount < 0) return StopLoop(min, max, arrayCount);
    if (arrayCount == 0) return std::vector<int>{};
    if (max <= min) return StopLoop(min, max, arrayCount);
    std::sort(exceptValues.begin(), exceptValues.end());
    exceptValues.erase(std::unique(exceptValues.begin(), exceptValues.end()), exceptValues.end());
    const auto excludedInRange =
        std::count_if(exceptValues.begin(), exceptValues.end(), [&](int v) { return v >= min && v < max; });
    if (excludedInRange >= spanOf(min, max)) return StopLoop(min, max, arrayCount);

    std::vector<int> slots(static_cast<size_t>(arrayCount));
    const double cost = DrawCost();
    for (size_t i = 0; i < slots.size(); ++i) {
        int value = 0;
        if (!drawSlot(min, max, cost,
                      [&](int v) { return std::binary_search(exceptValues.begin(), exceptValues.end(), v); },
                      [&](int v) { return !takenBefore(slots, i, v); }, value))
            return StopLoop(min, max, arrayCount);
        slots[i] = value;
    }
    return slots;
}

int SimpleMath::SetRandomOtherValue(int min, int max, int compareValue) {
    int value = VALUE_NULL;
    const bool found = max > min && drawSlot(min, max, DrawCost(), [](int) { return false; },
                                             [&](int v) { return v != compareValue; }, value);
    if (found) return value;
    engine::log(" SetRandomValue :: Stop Loop!!!  min=" + std::to_string(min) + " max=" + std::to_string(max) +
                " compareValue=" + std::to_string(compareValue) + " returnValue=" + std::to_string(value));
    return VALUE_NULL;
}

HANGUL_REGISTER(SimpleMath) {
    using S = SimpleMath;
    type.property("VALUE_NULL", &S::ValueNull)
        .op("SetRandomValue", &S::SetRandomValue)
        .op("SetRandomValues_ExceptOne", &S::SetRandomValues_ExceptOne)
        .op("SetRandomValues_ExceptArray", &S::SetRandomValues_ExceptArray)
        .op("SetRandomOtherValue", &S::SetRandomOtherValue);
}
