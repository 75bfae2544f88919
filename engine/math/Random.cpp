#include "engine/math/Random.h"

#include <algorithm>

namespace engine {

namespace {

// splitmix64: spreads any seed, 0 included, over the whole state.
std::uint64_t SplitMix64(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

constexpr float UnitSteps = 16777215.f;  // 2^24 - 1: every step is exact in a float

}  // namespace

Random::Random(std::uint64_t seed) {
    Reseed(seed);
}

void Random::Reseed(std::uint64_t seed) {
    std::uint64_t mixer = seed;
    const std::uint64_t first = SplitMix64(mixer);
    const std::uint64_t second = SplitMix64(mixer);
    _state = {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(first >> 32),
              static_cast<std::uint32_t>(second), static_cast<std::uint32_t>(second >> 32)};
    // xoshiro never leaves the all-zero state; splitmix practically never produces it.
    if (_state[0] == 0 && _state[1] == 0 && _state[2] == 0 && _state[3] == 0) {
        _state[0] = 1;
    }
}

std::uint32_t Random::NextUInt() {
    // xoshiro128** 1.1
    const std::uint32_t result = RotateLeft(_state[1] * 5u, 7) * 9u;
    const std::uint32_t shifted = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= shifted;
    _state[3] = RotateLeft(_state[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The span fits 32 unsigned bits even for the widest int range.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift maps a raw value onto [0, span); rejecting the few raw values of the short
    // last bucket removes the bias.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    const auto offset = static_cast<std::int64_t>(product >> 32);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + offset);
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float t = Value();
    // The two-weight form hits both bounds exactly and cannot overflow for bounds of opposite
    // sign; the clamp removes a rounding step past either bound in between.
    const float value = (1.f - t) * minInclusive + t * maxInclusive;
    const float lo = std::min(minInclusive, maxInclusive);
    const float hi = std::max(minInclusive, maxInclusive);
    return std::clamp(value, lo, hi);
}

float Random::Value() {
    return static_cast<float>(NextUInt() >> 8) / UnitSteps;
}

}  // namespace engine
