/*
 * Draws signs and shuffled number lists from the engine's generator.
 */
#include "framework/util/random_help.hpp"

#include <numeric>
#include <stdexcept>

namespace Brindlework::RandomHelp {

int Sign()
{
    return Engine::Random::Range(0, 2) != 0 ? 1 : -1;
}

std::vector<int> Range(int length)
{
    // Checked before the cast below, which would turn -1 into an enormous size.
    if (length < 0) {
        throw std::length_error("A range cannot have a negative length");
    }
    std::vector<int> numbers(static_cast<std::size_t>(length));
    std::iota(numbers.begin(), numbers.end(), 0);
    Shuffle(numbers);
    return numbers;
}

} // namespace Brindlework::RandomHelp
