#pragma once
// Random draws for the activities: distinct values for a row of cards, a set that must contain the
// right answer once, a set that avoids some values, one value other than the last. Every draw comes
// from the shared generator, so a seeded run repeats. A request that cannot be met gives up (logged)
// instead of freezing the game: the draws for one result slot are allowed about three seconds' worth
// of frame time between them.

#include <optional>
#include <vector>

class SimpleMath {
public:
    // What SetRandomOtherValue returns when it gives up.
    static constexpr int VALUE_NULL = -999;
    static int ValueNull() { return VALUE_NULL; }

    // `arrayCount` distinct values in [min, max), or no list when it gives up.
    static std::optional<std::vector<int>> SetRandomValue(int min, int max, int arrayCount);
    // `exceptOneValue` at a random place, the other slots distinct values in [min, max) other than it.
    static std::optional<std::vector<int>> SetRandomValues_ExceptOne(int min, int max, int arrayCount, int exceptOneValue);
    // `arrayCount` distinct values in [min, max), none of them in `exceptValues`.
    static std::optional<std::vector<int>> SetRandomValues_ExceptArray(int min, int max, int arrayCount,
                                                                      std::vector<int> exceptValues);
    // A value in [min, max) other than `compareValue`, or VALUE_NULL when it gives up.
    static int SetRandomOtherValue(int min, int max, int compareValue);

private:
    // How much one draw spends of a slot's budget.
    static double DrawCost();
    static std::nullopt_t StopLoop(int min, int max, int arrayCount);
};
