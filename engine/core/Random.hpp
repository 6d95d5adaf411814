#pragma once
// The one shared random generator. Seeded by the runner (`--seed`, `seed N`) so a run repeats exactly.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static Random& shared();

    void seed(std::uint64_t seed);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine_{20261222};
};

}  // namespace engine
