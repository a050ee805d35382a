#pragma once

#include "engine/core/math/random.hpp"

#include <algorithm>
#include <vector>

namespace Brindlework::RandomHelp {

/// 1 or -1, with equal chance.
int Sign();

/// The numbers from 0 to `length` - 1, shuffled. A negative length is a `std::length_error`.
std::vector<int> Range(int length);

/// Swaps each element with one drawn from the whole list, so some orders are a little likelier than others.
template <class List>
List& Shuffle(List& list)
{
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        std::iter_swap(list.begin() + i, list.begin() + Engine::Random::Range(0, count));
    }
    return list;
}

} // namespace Brindlework::RandomHelp
