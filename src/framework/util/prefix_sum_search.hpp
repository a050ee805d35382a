#pragma once

#include <algorithm>
#include <span>

namespace Quorbel::Util::PrefixSumSearch {

/// The index of the first running total that reaches the target: the last index when none does, 0 when there are none.
inline int FindInPrefixSumArray(std::span<const float> prefSumArray, float target)
{
    if (prefSumArray.empty()) {
        return 0;
    }
    return static_cast<int>(std::lower_bound(prefSumArray.begin(), prefSumArray.end() - 1, target) -
                            prefSumArray.begin());
}

} // namespace Quorbel::Util::PrefixSumSearch
