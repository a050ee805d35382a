#pragma once

#include <cstdint>

namespace Engine {

/// A pseudo-random sequence (SplitMix64). Equal seeds give equal draws on every platform, which the standard
/// distributions do not promise.
class RandomGenerator final {
public:
    explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

    /// A whole number from [min, max); `min` when that range is empty.
    int Range(int min, int max);

    /// A number from [min, max].
    float Range(float min, float max);

private:
    std::uint32_t Next();

    std::uint64_t _state;
};

/// Draws from the application's own generator, which a scripted run seeds.
namespace Random {

int Range(int min, int max);
float Range(float min, float max);

} // namespace Random
} // namespace Engine
