#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// A seeded pseudo-random source with its own generator (xoshiro128**, state seeded by
/// splitmix64), so a seed gives the same sequence on every machine, compiler and standard
/// library. The sequence for a seed is stable: recorded runs and tests depend on it, so changing
/// the generator, the seeding or how a call turns raw numbers into its result is a breaking
/// change. Each call below draws a documented number of raw values. Not thread-safe; cheap to
/// copy (16 bytes of state), and a copy continues the same sequence independently.
class Random {
public:
    /// Starts the sequence of `seed` (any value, 0 included).
    explicit Random(std::uint64_t seed);

    /// Restarts as if constructed with `seed`.
    void Reseed(std::uint64_t seed);

    /// Next raw 32-bit value, uniform over all of them. Draws 1.
    [[nodiscard]] std::uint32_t NextUInt();
    /// Uniform integer in [minInclusive, maxExclusive), without modulo bias; `minInclusive` when
    /// maxExclusive <= minInclusive (and then draws nothing). Usually draws 1, rarely more.
    [[nodiscard]] int Range(int minInclusive, int maxExclusive);
    /// Uniform float between the bounds, both included (either order); both bounds exactly
    /// reachable. Draws 1.
    [[nodiscard]] float Range(float minInclusive, float maxInclusive);
    /// Uniform float in [0, 1], both included, in steps of 1 / (2^24 - 1). Draws 1.
    [[nodiscard]] float Value();

private:
    std::array<std::uint32_t, 4> _state{};
};

}  // namespace engine
