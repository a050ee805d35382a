#pragma once

#include "engine/core/math/random.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

/// Picks from lists. Having nothing to pick from is a `std::out_of_range`.
namespace Brindlework::ListHelper {

template <class T>
T GetLast(const std::vector<T>& list)
{
    return list.at(list.size() - 1);
}

template <class T>
T GetAndRemoveLast(std::vector<T>& list)
{
    T last = std::move(list.at(list.size() - 1));
    list.pop_back();
    return last;
}

template <class T>
std::vector<T> ConcatArrays(const std::vector<std::vector<T>>& arrays)
{
    std::vector<T> all;
    for (const std::vector<T>& array : arrays) {
        all.insert(all.end(), array.begin(), array.end());
    }
    return all;
}

template <class T>
T GetRandom(const std::vector<T>& list)
{
    return list.at(static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size()))));
}

/// An element and the list it is in. Every element of every list is equally likely.
template <class T>
std::pair<T, std::vector<T>&> SelectRandomFromLists(std::vector<std::vector<T>>& lists)
{
    int total = 0;
    for (const std::vector<T>& list : lists) {
        total += static_cast<int>(list.size());
    }
    auto index = static_cast<std::size_t>(Engine::Random::Range(0, total));
    for (std::vector<T>& list : lists) {
        if (index < list.size()) {
            return {list[index], list};
        }
        index -= list.size();
    }
    throw std::out_of_range("There is no element to select");
}

/// The index and the value of the largest element; of several, the first.
template <class T>
std::pair<int, T> GetMax(const std::vector<T>& values)
{
    const auto index = std::max_element(values.begin(), values.end()) - values.begin();
    return {static_cast<int>(index), values.at(static_cast<std::size_t>(index))};
}

} // namespace Brindlework::ListHelper
