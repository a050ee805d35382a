#pragma once

#include "framework/prelude.hpp"

#include <concepts>

namespace Quorbel::Rerudar {

/// Values of one kind, each kept between its lower and upper limit.
template <class TKey, class TData>
class IResourcesService {
public:
    virtual ~IResourcesService() = default;

    virtual const ReactiveProperty<TData>& GetValue(TKey resType) const = 0;
    virtual TData GetMaxLimit(TKey resType) const = 0;
    virtual TData GetMinLimit(TKey resType) const = 0;
    /// Returns the value stored, which the upper limit may have lowered.
    virtual TData SetValue(TKey resType, TData value) = 0;
    /// Saturates at the upper limit, and returns the new value.
    virtual TData Increase(TKey resType, TData deltaValue) = 0;
    /// Stops at the lower limit, and returns the new value.
    virtual TData Decrease(TKey resType, TData deltaValue) = 0;
};

/// `current + delta`, or `limit` where the sum would pass it. An amount already above the limit, as one loaded before
/// the limit was lowered, also gives the limit rather than a wrapped number.
template <std::unsigned_integral T>
constexpr T CappedAdd(T current, T delta, T limit)
{
    return current >= limit || limit - current < delta ? limit : current + delta;
}

/// `current - delta`, or `floor` where the difference would pass it. An amount already below the floor also gives the
/// floor.
template <std::unsigned_integral T>
constexpr T CappedSubtract(T current, T delta, T floor)
{
    return current <= floor || current - floor < delta ? floor : current - delta;
}

} // namespace Quorbel::Rerudar
