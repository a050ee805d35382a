#include "framework/util/random_range.hpp"

#include "framework/util/random_help.hpp"

#include <limits>

namespace Brindlework {

float FloatRange::Randomized() const
{
    return Engine::Random::Range(_min, _max);
}

float FloatRange::RandomizedRandomSign() const
{
    const float value = Randomized();
    return static_cast<float>(RandomHelp::Sign()) * value;
}

int IntRange::Randomized() const
{
    if (_max < std::numeric_limits<int>::max()) {
        return Engine::Random::Range(_min, _max + 1);
    }
    // One past the largest whole number cannot be passed, so draw from [min - 1, max) and let the number below the
    // start stand for the largest, which keeps every value equally likely. The whole range is drawn as two halves.
    constexpr int lowest = std::numeric_limits<int>::min();
    if (_min == lowest) {
        return Engine::Random::Range(0, 2) != 0 ? IntRange(0, _max).Randomized() : Engine::Random::Range(lowest, 0);
    }
    const int value = Engine::Random::Range(_min - 1, _max);
    return value == _min - 1 ? _max : value;
}

int IntRange::RandomizedRandomSign() const
{
    const int value = Randomized();
    if (RandomHelp::Sign() > 0 || value == std::numeric_limits<int>::min()) {
        return value;
    }
    return -value;
}

} // namespace Brindlework
