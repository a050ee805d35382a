#pragma once

#include <algorithm>

namespace Engine {

/// Sorts a short list by a key, keeping equal items in their order. It stands in for `std::stable_sort`, in which Clang
/// finds a deprecated call of libstdc++ 12 and so fails the build.
void StableSortBy(auto& items, auto key)
{
    for (auto next = items.begin(); next != items.end(); ++next) {
        std::rotate(std::ranges::upper_bound(items.begin(), next, key(*next), {}, key), next, next + 1);
    }
}

} // namespace Engine
