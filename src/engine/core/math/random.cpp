/*
 * Draws numbers by advancing one 64-bit state per draw and scaling the upper 32 bits of the mixed
 * result. The free functions share the runtime's generator, so each draw shifts the ones that
 * follow.
 */
#include "engine/core/math/random.hpp"

#include "engine/core/runtime.hpp"

#include <cmath>
#include <limits>

namespace Engine {

int RandomGenerator::Range(int min, int max)
{
    if (max <= min) {
        return min;
    }
    // Widened before subtracting, as the span of two ints may not fit an int. From 1 to 7 the
    // width is 6, and a draw of 2^31 gives 6 * 2^31 >> 32 = 3, hence 4.
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * width >> 32U));
}

float RandomGenerator::Range(float min, float max)
{
    const double amount = static_cast<double>(Next()) / std::numeric_limits<std::uint32_t>::max();
    return std::lerp(min, max, static_cast<float>(amount));
}

std::uint32_t RandomGenerator::Next()
{
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15U;
    bits = (bits ^ bits >> 30U) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ bits >> 27U) * 0x94D049BB133111EBU;
    return static_cast<std::uint32_t>((bits ^ bits >> 31U) >> 32U);
}

int Random::Range(int min, int max)
{
    return Runtime::Get<RandomGenerator>().Range(min, max);
}

float Random::Range(float min, float max)
{
    return Runtime::Get<RandomGenerator>().Range(min, max);
}

} // namespace Engine
