#pragma once

#include "framework/prelude.hpp"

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

} // namespace Quorbel::Rerudar
